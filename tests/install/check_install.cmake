# Installs the build into a fresh prefix, checks that every file lies where
# the desktop and the program look for it, and runs the installed program
# from a folder of its own.
#   cmake -DBUILD=dir -DPREFIX=dir -DAPP_ID=id -DVERSION=v -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(expected bin/tamberlock share/tamberlock/levels/level1.tlv share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/man/man6/tamberlock.6)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB shipped ${BUILD}/levels/*.tlv)
file(GLOB installed ${PREFIX}/share/tamberlock/levels/*.tlv)
list(LENGTH shipped n_shipped)
list(LENGTH installed n_installed)
if(NOT n_shipped EQUAL n_installed)
  message(FATAL_ERROR "${n_installed} level files installed of ${n_shipped}")
endif()

# Run from elsewhere: nothing of the game lies in the working directory.
set(elsewhere ${PREFIX}-elsewhere)
file(REMOVE_RECURSE ${elsewhere})
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${PREFIX}/bin/tamberlock --version WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Tamberlock ${VERSION}\n")
  message(FATAL_ERROR "tamberlock --version gave ${rc}: '${out}' '${err}'")
endif()
execute_process(COMMAND ${PREFIX}/bin/tamberlock --no-such-option WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^tamberlock: [^\n]*\n$")
  message(FATAL_ERROR "an unknown option gave ${rc}: '${out}' '${err}'")
endif()
file(REMOVE_RECURSE ${elsewhere})
