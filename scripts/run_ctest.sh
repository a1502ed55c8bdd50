#!/usr/bin/env bash
# Runs a build folder's tests with ctest, in parallel (CMAKE_BUILD_PARALLEL_LEVEL
# jobs, or one per processor), and says so on one progress line of standard
# error, "testing DIR: DONE/TOTAL" (scripts/ninja_progress.sh), instead of a line
# per passing test. A failing test is shown in full (its name, its output), and
# ctest's summary after it. Exits with ctest's status.
# Usage: scripts/run_ctest.sh DIR [CTEST-ARGS...]
set -euo pipefail
dir=${1:?usage: scripts/run_ctest.sh DIR [CTEST-ARGS...]}
shift
here=$(dirname "$0")

# ctest's lines: "    Start  94: Name", and at each end " 12/274 Test  #94: Name ....   Passed
# 0.01 sec". A passing end becomes a progress figure; other ends and the rest stay.
passed='^ *([0-9]+)/([0-9]+) Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
chatter='^( +Start +[0-9]+: |Test project |Internal ctest changing into directory: |$)'
ctest --test-dir "$dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure "$@" \
  </dev/null 2>&1 | while IFS= read -r line; do
  if [[ $line =~ $passed ]]; then
    echo "[${BASH_REMATCH[1]}/${BASH_REMATCH[2]}] "
  elif ! [[ $line =~ $chatter ]]; then
    printf '%s\n' "$line"
  fi
done | "$here/ninja_progress.sh" "testing $dir"
