# The build-time tools that turn Debian packages' font data into the program's
# data files. A build for another machine (the web page, through emscripten)
# cannot run the tools it would compile, so it runs those of a build for this
# machine instead: scripts/web.sh makes them first and names their folder.
if(CMAKE_CROSSCOMPILING)
  set(MATHSOL_NATIVE_TOOLS_DIR "" CACHE PATH
    "Folder of mathsol_make_driver and the other build-time tools, built for this machine")
  if(NOT EXISTS "${MATHSOL_NATIVE_TOOLS_DIR}/mathsol_make_driver")
    message(FATAL_ERROR "MATHSOL_NATIVE_TOOLS_DIR must name the folder of the build-time tools "
      "of a build for this machine (scripts/web.sh makes them)")
  endif()
  foreach(tool mathsol_make_driver mathsol_make_stroke_font mathsol_make_text_font)
    add_executable(${tool} IMPORTED GLOBAL)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${MATHSOL_NATIVE_TOOLS_DIR}/${tool})
  endforeach()
else()
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
endif()

# mathsol_make_data_file(OUTPUT TOOL INPUT WHAT): the rule that makes the data
# file OUTPUT from the font file INPUT with the build-time tool TOOL, saying
# "Making the WHAT file NAME". OUTPUT's folder is made as well.
function(mathsol_make_data_file output tool input what)
  cmake_path(GET output PARENT_PATH folder)
  cmake_path(GET output FILENAME name)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${tool} ${input} ${output}
    DEPENDS ${tool} ${input}
    COMMENT "Making the ${what} file ${name}")
endfunction()
