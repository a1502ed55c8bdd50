#!/usr/bin/env bash
# Link launcher for the static program (see app/CMakeLists.txt): runs the link
# command it is given, with each shared library that the command names by its
# path (as CMake names found libraries) replaced by the static archive beside it.
# A library without one is left as it is, and the linker then says so.
set -euo pipefail
args=()
for arg in "$@"; do
  if [[ $arg == /*.so && -f ${arg%.so}.a ]]; then
    arg=${arg%.so}.a
  fi
  args+=("$arg")
done
exec "${args[@]}"
