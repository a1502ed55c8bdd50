# Installs the build (BUILD_DIR) to a prefix given only at install time, plainly
# and staged below DESTDIR as a package is made, and checks that each time the
# man page names the data files of that prefix, and that they are there.
# Run as cmake -DBUILD_DIR=... -DWORK_DIR=... -P install_prefix_test.cmake.

function(check_man_page root prefix)
  file(GLOB_RECURSE pages "${root}${prefix}/mathsol.1*")
  list(LENGTH pages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "one man page expected below ${root}${prefix}, found: ${pages}")
  endif()
  set(page "${pages}")
  if(page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -dc "${page}" OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(READ "${page}" text)
  endif()
  string(REGEX MATCHALL "[^ \n]*/c/tc/bgi/[a-z0-9]+\\.[a-z]+" named "${text}")
  if(NOT named)
    message(FATAL_ERROR "${page} names no data file")
  endif()
  foreach(file IN LISTS named)
    string(FIND "${file}" "${prefix}/" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "${page} names ${file}, not a file of ${prefix}")
    endif()
    if(NOT EXISTS "${root}${file}")
      message(FATAL_ERROR "${page} names ${file}, which was not installed")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")

set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
check_man_page("" "${prefix}")

set(ENV{DESTDIR} "${WORK_DIR}/stage")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /opt/mathsol-test
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
check_man_page("${WORK_DIR}/stage" /opt/mathsol-test)

file(REMOVE_RECURSE "${WORK_DIR}")
