# Installs the build tree into a fresh prefix and checks that a desktop finds everything there:
# the programs, the manual Help opens, the launcher entry, the icons and the .lcd file type.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected
  bin/dotwright-cli
  bin/dotwright.html
  share/man/man1/dotwright-cli.1
  share/doc/dotwright/manual/index.html
  share/doc/dotwright/manual/icons/SaveFontProject.svg
  share/applications/dotwright.desktop
  share/mime/packages/dotwright.xml
  share/icons/hicolor/scalable/apps/dotwright.svg
  share/icons/hicolor/scalable/mimetypes/application-x-dotwright-project.svg
  share/cmake/Dotwright/DotwrightConfig.cmake
  share/cmake/Dotwright/DotwrightConfigVersion.cmake
  share/cmake/Dotwright/DotwrightFont.cmake)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/dotwright.png)
endforeach()
if(WITH_PROGRAM)
  list(APPEND expected bin/dotwright)
endif()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# Help opens bin/<program>.html, which must lead to the installed manual.
file(READ ${PREFIX}/bin/dotwright.html redirect)
string(REGEX MATCH "url=([^\"]+)\"" found "${redirect}")
if(NOT found OR NOT EXISTS ${PREFIX}/bin/${CMAKE_MATCH_1})
  message(FATAL_ERROR "bin/dotwright.html does not lead to the manual: ${CMAKE_MATCH_1}")
endif()

# The PNGs really have their sizes: the width stands at bytes 16..19 of the header.
foreach(size 16 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/dotwright.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width_hex)
  math(EXPR w "0x${width_hex}")
  if(NOT w EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${w} wide")
  endif()
endforeach()

execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/dotwright.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out)
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()

# The launcher opens project files: its MimeType is the type the MIME entry gives *.lcd.
file(READ ${PREFIX}/share/applications/dotwright.desktop desktop)
file(READ ${PREFIX}/share/mime/packages/dotwright.xml mime)
string(REGEX MATCH "MimeType=([^;\n]+)" found "${desktop}")
set(type ${CMAKE_MATCH_1})
if(NOT found OR NOT mime MATCHES "type=\"${type}\"" OR NOT mime MATCHES "pattern=\"\\*\\.lcd\"")
  message(FATAL_ERROR "the launcher's type ${type} is not the .lcd type of the MIME entry")
endif()
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  execute_process(COMMAND ${UPDATE_MIME} ${PREFIX}/share/mime RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${PREFIX}/share/mime/${type}.xml)
    message(FATAL_ERROR "update-mime-database does not accept the entry: ${out}")
  endif()
endif()
