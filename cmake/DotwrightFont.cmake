# dotwright_add_font(<name> PROJECT <font.lcd> FORMAT <target> [NAME <id>] [CHARS <text>]
#                    [LANG <language>] OUTPUT <file>)
#
# Exports a Dotwright project as source at build time with `dotwright-cli export`, and again
# whenever the project changes. <name> becomes an interface library: a target that links it is
# built after the export and finds OUTPUT on its include path. PROJECT is relative to the current
# source folder, OUTPUT to the current build folder. FORMAT, NAME and LANG are the export's
# --target, --name and --lang; CHARS, the characters to export, is handed over as a UTF-8 file
# (--chars-file), so any text can be given.
function(dotwright_add_font name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROJECT;FORMAT;NAME;CHARS;LANG;OUTPUT" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "dotwright_add_font(${name}): unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  foreach(required PROJECT FORMAT OUTPUT)
    if(NOT arg_${required})
      message(FATAL_ERROR "dotwright_add_font(${name}): ${required} is required")
    endif()
  endforeach()
  if(TARGET ${name})
    message(FATAL_ERROR "dotwright_add_font(${name}): a target of that name exists already")
  endif()

  cmake_path(ABSOLUTE_PATH arg_PROJECT BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
             OUTPUT_VARIABLE project)
  cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE
             OUTPUT_VARIABLE output)
  cmake_path(GET output PARENT_PATH output_dir)

  set(arguments export "${project}" --target "${arg_FORMAT}")
  if(DEFINED arg_NAME)
    list(APPEND arguments --name "${arg_NAME}")
  endif()
  if(DEFINED arg_LANG)
    list(APPEND arguments --lang "${arg_LANG}")
  endif()
  set(depends "${project}" "$<TARGET_FILE:Dotwright::cli>")
  if(DEFINED arg_CHARS)
    # Written only when the text changes, so an unchanged text does not export again.
    set(chars_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.chars.txt")
    set(written "")
    if(EXISTS "${chars_file}")
      file(READ "${chars_file}" written)
    endif()
    if(NOT "${written}" STREQUAL "${arg_CHARS}")
      file(WRITE "${chars_file}" "${arg_CHARS}")
    endif()
    list(APPEND arguments --chars-file "${chars_file}")
    list(APPEND depends "${chars_file}")
  endif()

  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${output_dir}"
    COMMAND Dotwright::cli ${arguments} -o "${output}"
    DEPENDS ${depends}
    COMMENT "Exporting ${arg_PROJECT} as ${arg_FORMAT} source"
    VERBATIM)
  add_custom_target(${name}_export DEPENDS "${output}")
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_export)
  target_include_directories(${name} INTERFACE "${output_dir}")
endfunction()
