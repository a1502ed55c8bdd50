#!/usr/bin/env bash
# Builds a configured build folder with ninja, saying so on one line of standard
# error with a progress figure (rewritten in place on a terminal; each quarter
# on its own line otherwise). What the compiler and ninja say besides goes to
# standard error as it is; a build with nothing to do says nothing.
# Usage: scripts/build.sh DIR [TARGET...]
# CMAKE_BUILD_PARALLEL_LEVEL, when set, is the number of jobs.
set -euo pipefail
dir=${1:?usage: scripts/build.sh DIR [TARGET...]}
shift

tty=false
[ -t 2 ] && tty=true
open_line=false   # a progress line without its line end is on the terminal
quarter=-1

progress() {
  local done=$1 total=$2
  if $tty; then
    printf '\rbuilding %s: %d/%d' "$dir" "$done" "$total" >&2
    open_line=true
  elif ((done * 4 / total > quarter)); then
    quarter=$((done * 4 / total))
    printf 'building %s: %d/%d\n' "$dir" "$done" "$total" >&2
  fi
}

end_line() {
  if $open_line; then
    printf '\n' >&2
    open_line=false
  fi
}

NINJA_STATUS='[%f/%t] ' ninja -C "$dir" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} \
  "$@" </dev/null 2>&1 | {
  status_line='^\[([0-9]+)/([0-9]+)\] '
  while IFS= read -r line; do
    if [[ $line =~ $status_line ]]; then
      progress "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    elif [[ $line == "ninja: Entering directory"* || $line == "ninja: no work to do." ||
      $line == "-- "* ]]; then
      :  # ninja's own chatter, and CMake's when ninja runs it again
    else
      end_line
      printf '%s\n' "$line" >&2
    fi
  done
  end_line
}
