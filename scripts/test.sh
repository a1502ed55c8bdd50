#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once in the normal build, once
# in a build with the address, undefined-behaviour and leak sanitizers (clang;
# CMake preset asan, in build-asan/, which also holds the fuzz targets), and
# then a short run of every fuzz target. MATHSOL_FUZZ_SECONDS sets that run's
# length (10 seconds). Last, the Debian package is made, unpacked and run
# (scripts/test_package.sh). Each step shows a progress line and every failure
# in full, not a line per passing test; CMAKE_BUILD_PARALLEL_LEVEL sets the jobs
# of every build and test run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/run_ctest.sh build

cmake --preset asan >/dev/null
scripts/build.sh build-asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# (Not detect_stack_use_after_return: its frames live off the stack, and the
# memory test measures how deep the real stack grows.)
export ASAN_OPTIONS=strict_string_checks=1:check_initialization_order=1
# LeakSanitizer stops the process's threads with ptrace when it exits: where
# ptrace is refused (a container's seccomp rules, or this script itself being
# traced) it cannot check anything, and it makes every sanitized process fail.
# Say so, and keep the address and undefined-behaviour checks.
if build-asan/bin/mathsol </dev/null 2>&1 >/dev/null | grep -q 'LeakSanitizer has encountered a fatal error'; then
  echo "scripts/test.sh: LeakSanitizer cannot run here (ptrace is refused): leak checks are off" >&2
  ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
fi
scripts/run_ctest.sh build-asan
fuzz/run.sh "${MATHSOL_FUZZ_SECONDS:-10}" build-asan
scripts/test_package.sh
scripts/test_web.sh
