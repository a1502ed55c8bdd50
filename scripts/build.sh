#!/usr/bin/env bash
# Builds a configured build folder with ninja, saying so on one line of standard
# error with a progress figure (scripts/ninja_progress.sh: rewritten in place on
# a terminal; each quarter on its own line otherwise). What the compiler and
# ninja say besides goes to standard error as it is; a build with nothing to do
# says nothing.
# Usage: scripts/build.sh DIR [TARGET...]
# CMAKE_BUILD_PARALLEL_LEVEL, when set, is the number of jobs.
set -euo pipefail
dir=${1:?usage: scripts/build.sh DIR [TARGET...]}
shift
here=$(dirname "$0")
NINJA_STATUS='[%f/%t] ' ninja -C "$dir" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} \
  "$@" </dev/null 2>&1 | "$here/ninja_progress.sh" "building $dir"
