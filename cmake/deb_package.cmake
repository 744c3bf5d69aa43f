# Run by cpack on the staged tree of the Debian package, before it is packed:
# a game's program lies in /usr/games, manual pages and the changelog are
# compressed, and the package carries its copyright file and changelog.
# CPACK_TEMPORARY_DIRECTORY is the staged root; CPACK_TAMBERLOCK_SOURCE_DIR the source tree.

set(root ${CPACK_TEMPORARY_DIRECTORY}/usr)
if(NOT EXISTS ${root}/bin/tamberlock)
  message(FATAL_ERROR "no usr/bin/tamberlock in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/tamberlock ${root}/games/tamberlock)
file(REMOVE_RECURSE ${root}/bin)  # held the program alone

find_program(GZIP gzip REQUIRED)
set(doc ${root}/share/doc/tamberlock)
file(MAKE_DIRECTORY ${doc})
file(COPY ${CPACK_TAMBERLOCK_SOURCE_DIR}/dist/copyright DESTINATION ${doc})
file(COPY ${CPACK_TAMBERLOCK_SOURCE_DIR}/dist/changelog DESTINATION ${doc})
file(GLOB pages ${root}/share/man/man6/*.6)
# -n: no name or time stamp in the file, so the same tree packs the same.
foreach(f ${doc}/changelog ${pages})
  execute_process(COMMAND ${GZIP} -9nf ${f} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${f} failed")
  endif()
endforeach()
