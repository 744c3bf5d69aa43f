# The installed game: the program, its level pack, the desktop entry, the
# AppStream metadata, the icon at every usual size and the manual page, laid
# out as the program looks for them (bin/ and share/tamberlock/ side by side,
# see src/frontend/startup/game_files.h). `cpack -G DEB` packs the same tree.

set(TL_APP_ID io.github.tamberlock.Tamberlock)

# The icon, drawn by the sprite art code at every size.
add_executable(tamberlock-icon tools/program_icon.cpp)
target_link_libraries(tamberlock-icon PRIVATE tl_media_sdl)
set(TL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(TL_ICONS)
foreach(size 16 32 48 64 128 256)
  list(APPEND TL_ICONS ${TL_ICON_DIR}/hicolor/${size}x${size}/apps/${TL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${TL_ICONS}
  COMMAND tamberlock-icon ${TL_ICON_DIR} ${TL_APP_ID}
  DEPENDS tamberlock-icon
  COMMENT "Drawing the program's icon")

# The manual page, whose options and controls are those --help prints.
add_executable(tamberlock-manpage tools/manual_page.cpp)
target_link_libraries(tamberlock-manpage PRIVATE tl_frontend)
set(TL_MANPAGE ${CMAKE_BINARY_DIR}/tamberlock.6)
add_custom_command(OUTPUT ${TL_MANPAGE}
  COMMAND tamberlock-manpage ${TL_MANPAGE} ${TL_RELEASE_DATE}
  DEPENDS tamberlock-manpage
  COMMENT "Writing the manual page")

set(TL_METAINFO ${CMAKE_BINARY_DIR}/${TL_APP_ID}.metainfo.xml)
configure_file(dist/${TL_APP_ID}.metainfo.xml.in ${TL_METAINFO} @ONLY)
set(TL_DESKTOP ${CMAKE_SOURCE_DIR}/dist/${TL_APP_ID}.desktop)

add_custom_target(tl_install_files ALL DEPENDS ${TL_ICONS} ${TL_MANPAGE})

install(TARGETS tamberlock RUNTIME DESTINATION bin)
install(DIRECTORY levels/ DESTINATION share/tamberlock/levels FILES_MATCHING PATTERN "*.tlv")
install(FILES ${TL_DESKTOP} DESTINATION share/applications)
install(FILES ${TL_METAINFO} DESTINATION share/metainfo)
install(DIRECTORY ${TL_ICON_DIR}/hicolor DESTINATION share/icons)
install(FILES ${TL_MANPAGE} DESTINATION share/man/man6)

# A Debian package of the same tree, under /usr, the program in /usr/games
# (cmake/deb_package.cmake moves it there and adds the copyright file and
# the changelog); its library dependencies are read from the program by
# dpkg-shlibdeps (package dpkg-dev).
set(CPACK_PACKAGE_NAME tamberlock)
set(CPACK_PACKAGE_VERSION ${TL_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down tank game: defend the house against waves of enemy tanks")
set(CPACK_PACKAGE_DESCRIPTION "Tamberlock is a top-down 2D tank game. Enemy tanks enter along the top
edge of the field in waves, and the player's tank defends the house at the
bottom. Two players can play together on one computer, or on two over the
network.")
set(TL_MAINTAINER "The Tamberlock developers <tamberlock@example.org>" CACHE STRING
    "The Maintainer field of the Debian package: a name and an address in angle brackets")
set(CPACK_PACKAGE_CONTACT ${TL_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_package.cmake)
set(CPACK_TAMBERLOCK_SOURCE_DIR ${CMAKE_SOURCE_DIR})  # for the script above
set(CPACK_VERBATIM_VARIABLES ON)

# The changelog's newest entry must name the version the package carries.
file(STRINGS dist/changelog TL_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT TL_CHANGELOG_TOP MATCHES "^tamberlock \\(${TL_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog begins with '${TL_CHANGELOG_TOP}', not version ${TL_VERSION}")
endif()
include(CPack)
