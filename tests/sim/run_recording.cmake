# Plays a recorded game in the simulator and compares the last state the
# simulator prints with the state the recording's "# end" line holds.
#
#   cmake -DSIM=path/to/tamberlock-sim -DRECORDING=path/to/NAME.sim [-DUPDATE=ON] -P run_recording.cmake
#
# The recording runs in its folder with --levels levels. After a deliberate
# change of the rules, UPDATE=ON writes the state the simulator ends in over
# the "# end" line; check first that the game still goes as the recording
# means it to (tamberlock-bot records a level again).
foreach(var SIM RECORDING)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_recording.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(dir "${RECORDING}" DIRECTORY)
execute_process(COMMAND "${SIM}" --levels levels
                WORKING_DIRECTORY "${dir}"
                INPUT_FILE "${RECORDING}"
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the simulator stopped with status ${status}: ${err}")
endif()

string(FIND "${out}" "{\"event\":\"state\"" at REVERSE)
if(at EQUAL -1)
  message(FATAL_ERROR "the recording printed no state")
endif()
string(SUBSTRING "${out}" ${at} -1 state)
string(FIND "${state}" "\n" line_end)
string(SUBSTRING "${state}" 0 ${line_end} state)

file(READ "${RECORDING}" text)
string(FIND "${text}" "\n# end " end_at REVERSE)
if(end_at EQUAL -1)
  message(FATAL_ERROR "the recording has no \"# end\" line")
endif()
math(EXPR value_at "${end_at} + 7")
string(SUBSTRING "${text}" ${value_at} -1 recorded)
string(FIND "${recorded}" "\n" line_end)
string(SUBSTRING "${recorded}" 0 ${line_end} recorded)

if(NOT state STREQUAL recorded)
  if(UPDATE)
    string(SUBSTRING "${text}" 0 ${value_at} head)
    file(WRITE "${RECORDING}" "${head}${state}\n")
    message(STATUS "updated the end of ${RECORDING}")
  else()
    message(FATAL_ERROR "the game ends in another state than recorded:\nrecorded:  ${recorded}\nsimulated: ${state}")
  endif()
endif()
