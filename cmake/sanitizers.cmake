# Sanitizer and fuzzing builds.
#
# MATHSOL_SANITIZE builds every target with the address, undefined-behaviour and
# leak sanitizers; any report ends the process with a failure, so a test that
# trips one fails. MATHSOL_FUZZ adds libFuzzer's coverage instrumentation to
# everything and builds the fuzz targets in fuzz/ (clang only); it implies
# MATHSOL_SANITIZE, so that one build serves both the sanitized test run and
# the fuzzers.

if(MATHSOL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MATHSOL_FUZZ needs clang (libFuzzer): configure with CXX=clang++ CC=clang")
  endif()
  set(MATHSOL_SANITIZE ON CACHE BOOL "" FORCE)
endif()

if(MATHSOL_SANITIZE)
  set(mathsol_sanitizer_flags
    -fsanitize=address,undefined
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(${mathsol_sanitizer_flags})
  add_link_options(${mathsol_sanitizer_flags})
endif()

if(MATHSOL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link
    -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/fuzz_coverage_ignorelist.txt)
endif()
