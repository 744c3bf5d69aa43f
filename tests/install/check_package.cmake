# Packs the build as the Debian package and has Debian's checker look at it:
# no error may be found, and the dependencies are what the program links.
#   cmake -DCPACK=cpack -DLINTIAN=lintian -DBUILD=dir -DOUT=dir -P check_package.cmake

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${OUT}/*.deb)
if(NOT rc EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack -G DEB failed:\n${out}")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error --no-tag-display-limit ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian found errors:\n${out}${err}")
endif()
execute_process(COMMAND dpkg-deb --field ${debs} Depends OUTPUT_VARIABLE depends)
if(depends MATCHES "libgl" OR NOT depends MATCHES "libsdl2")
  message(FATAL_ERROR "the package depends on: ${depends}")
endif()
file(REMOVE_RECURSE ${OUT})
