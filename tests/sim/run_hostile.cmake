# Plays a hostile recording with the program (--timedemo, headless) or the
# simulator and checks how it ends: the file's "# program:" or "# simulator:"
# line holds the exit status and a text that standard error must hold.
#
#   cmake -DRUN=path/to/tamberlock|path/to/tamberlock-sim -DAS=program|simulator -DRECORDING=FILE -DLEVELS=DIR -P run_hostile.cmake
foreach(var RUN AS RECORDING LEVELS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_hostile.cmake needs -D${var}=...")
  endif()
endforeach()

file(STRINGS "${RECORDING}" expectation REGEX "^# ${AS}: " LIMIT_COUNT 1)
if(NOT expectation MATCHES "^# ${AS}: ([0-9]+) ?(.*)$")
  message(FATAL_ERROR "${RECORDING} has no \"# ${AS}:\" line")
endif()
set(want_status "${CMAKE_MATCH_1}")
set(want_text "${CMAKE_MATCH_2}")

if(AS STREQUAL "program")
  execute_process(COMMAND "${RUN}" --timedemo "${RECORDING}" --levels "${LEVELS}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND "${RUN}" --levels "${LEVELS}" INPUT_FILE "${RECORDING}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT status STREQUAL want_status)
  message(FATAL_ERROR "exit status ${status}, not ${want_status}\nstderr: ${err}")
endif()
string(FIND "${err}" "${want_text}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr does not hold '${want_text}':\n${err}")
endif()
