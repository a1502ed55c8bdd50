#!/usr/bin/env bash
# Reads a build's output (ninja's, with NINJA_STATUS='[%f/%t] ') on standard
# input and shows it as one line of standard error with a progress figure,
# "WHAT: DONE/TOTAL": rewritten in place on a terminal, each quarter
# on its own line otherwise. Every other line goes to standard error as it is,
# or, with --others FILE, to FILE only (a log). Without it, ninja's and
# CMake's chatter goes nowhere.
# Usage: ... | scripts/ninja_progress.sh WHAT [--others FILE]
set -euo pipefail
what=${1:?usage: scripts/ninja_progress.sh WHAT [--others FILE]}
others=""
[ "${2:-}" = --others ] && others=${3:?--others needs a file}

tty=false
[ -t 2 ] && tty=true
open_line=false   # a progress line without its line end is on the terminal
quarter=-1

progress() {
  local done=$1 total=$2
  ((done > 0)) || return 0   # "[0/1] Install the project" and the like
  if $tty; then
    printf '\r%s: %d/%d' "$what" "$done" "$total" >&2
    open_line=true
  elif ((done * 4 / total > quarter)); then
    quarter=$((done * 4 / total))
    printf '%s: %d/%d\n' "$what" "$done" "$total" >&2
  fi
}

end_line() {
  if $open_line; then
    printf '\n' >&2
    open_line=false
  fi
}

# other LINE: a line that is not ninja's status, to where the others go.
other() {
  if [ -n "$others" ]; then
    printf '%s\n' "$1" >>"$others"
  else
    end_line
    printf '%s\n' "$1" >&2
  fi
}

chatter='^(ninja: Entering directory|ninja: no work to do\.$|-- )'
status_line='^\[([0-9]+)/([0-9]+)\] '
while IFS= read -r line; do
  if [[ $line =~ $status_line ]]; then
    progress "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    [ -z "$others" ] || printf '%s\n' "$line" >>"$others"
  elif [[ -z $others && $line =~ $chatter ]]; then
    :  # ninja's own chatter, and CMake's when ninja runs it again
  else
    other "$line"
  fi
done
end_line
