# Runs one simulator scenario and compares what the simulator prints with what
# the scenario expects.
#
#   cmake -DSIM=path/to/tamberlock-sim -DSCENARIO=path/to/NAME [-DOUT_DIR=dir] [-DUPDATE=ON] -P run_scenario.cmake
#
# NAME.sim is the script. It runs in the scenario's folder with --levels levels
# and the seed of its "# seed N" line (1 without one). NAME.jsonl is the
# expected standard output. A scenario that ends in a script error has a
# NAME.stderr with the expected error line and must exit with status 2; any
# other must exit with 0 and print nothing to standard error. The actual output
# lands in OUT_DIR; UPDATE=ON writes it over the expected files instead.
foreach(var SIM SCENARIO)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(dir "${SCENARIO}" DIRECTORY)
get_filename_component(name "${SCENARIO}" NAME)
set(script "${SCENARIO}.sim")

set(seed 1)
file(STRINGS "${script}" seed_lines REGEX "^# seed [0-9]+$")
if(seed_lines)
  list(GET seed_lines 0 seed_line)
  string(REGEX REPLACE "^# seed " "" seed "${seed_line}")
endif()

execute_process(COMMAND "${SIM}" --levels levels --seed ${seed}
                WORKING_DIRECTORY "${dir}"
                INPUT_FILE "${script}"
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)

set(want_status 0)
set(want_err "")
if(EXISTS "${SCENARIO}.stderr")
  set(want_status 2)
  file(READ "${SCENARIO}.stderr" want_err)
endif()

if(UPDATE)
  file(WRITE "${SCENARIO}.jsonl" "${out}")
  if(want_status EQUAL 2 OR NOT status EQUAL 0)
    file(WRITE "${SCENARIO}.stderr" "${err}")
  endif()
  message(STATUS "${name}: exit status ${status}, expected files written")
  return()
endif()

set(failed "")
if(NOT status STREQUAL want_status)
  string(APPEND failed "exit status ${status}, expected ${want_status}\n")
endif()
if(NOT err STREQUAL want_err)
  string(APPEND failed "standard error:\n${err}expected:\n${want_err}\n")
endif()
file(READ "${SCENARIO}.jsonl" want_out)
if(NOT out STREQUAL want_out)
  if(NOT OUT_DIR)
    set(OUT_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  set(actual "${OUT_DIR}/${name}.jsonl")
  file(WRITE "${actual}" "${out}")
  string(APPEND failed "standard output differs from ${SCENARIO}.jsonl (actual output in ${actual})\n")
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND "${DIFF}" "${SCENARIO}.jsonl" "${actual}" OUTPUT_VARIABLE difference)
    string(SUBSTRING "${difference}" 0 4000 difference)
    string(APPEND failed "${difference}\n")
  endif()
endif()

if(failed)
  message(FATAL_ERROR "scenario ${name}:\n${failed}")
endif()
