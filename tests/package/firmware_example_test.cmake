# Installs the build tree into a scratch prefix, builds a copy of the firmware example against it
# with find_package(Dotwright), runs it, then changes the font project and builds again: the
# font source must be exported anew and the program must draw the changed font.
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
set(source ${WORK}/source)
set(build ${WORK}/build)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " line "${ARGN}")
    message(FATAL_ERROR "${line} failed (${rc}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
if(NOT EXISTS ${prefix}/share/cmake/Dotwright/DotwrightConfig.cmake)
  message(FATAL_ERROR "the CMake package is not installed")
endif()
file(COPY ${EXAMPLE}/ DESTINATION ${source})

run(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${build})
if(NOT out MATCHES "Exporting fonts/digits.lcd as ")
  message(FATAL_ERROR "the font was not exported during the build:\n${out}")
endif()
run(${build}/clock_face 0)
set(before "${out}")
if(NOT before MATCHES "#")
  message(FATAL_ERROR "the example drew nothing:\n${before}")
endif()

# Nothing changed: nothing is exported again.
run(${CMAKE_COMMAND} --build ${build})
if(out MATCHES "Exporting")
  message(FATAL_ERROR "an unchanged project was exported again:\n${out}")
endif()

# An edited project (here every pixel inverted) is exported again and reaches the program.
run(${prefix}/bin/dotwright-cli transform ${source}/fonts/digits.lcd invert)
run(${CMAKE_COMMAND} --build ${build})
if(NOT out MATCHES "Exporting fonts/digits.lcd")
  message(FATAL_ERROR "the changed project was not exported again:\n${out}")
endif()
run(${build}/clock_face 0)
if(out STREQUAL before)
  message(FATAL_ERROR "the program still draws the old font:\n${out}")
endif()
