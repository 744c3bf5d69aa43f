# The rules (src/game, src/levels) report what happened and never speak the
# wire: no file there names a message type, builds a message text, sends, or
# includes the play layer that does.
#
#   cmake -DSRC=path/to/src -P rules_speak_no_wire.cmake
if(NOT DEFINED SRC)
  message(FATAL_ERROR "rules_speak_no_wire.cmake needs -DSRC=...")
endif()

set(wire_words "Msg[A-Z]" "Fields\\(" "SendGameMessage" "SendToOthers" "BuildEnvelope" "ReadEnvelope"
               "MessageField" "Session" "#include \"play/")
file(GLOB_RECURSE rule_files "${SRC}/game/*" "${SRC}/levels/*")
set(found "")
foreach(file ${rule_files})
  file(STRINGS "${file}" lines)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    foreach(word ${wire_words})
      if(line MATCHES "${word}")
        string(APPEND found "  ${file}:${n}: ${line}\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The rules speak the wire:\n${found}")
endif()
message(STATUS "${CMAKE_CURRENT_LIST_FILE}: src/game and src/levels name no message and send nothing")
