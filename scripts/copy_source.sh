#!/usr/bin/env bash
# Copies the source tree, as it is in the working tree, into DEST (which must
# exist): the files git tracks or would track, or where this is no git
# checkout, everything but the build folders.
# Usage: scripts/copy_source.sh DEST
set -euo pipefail
dest=$(realpath -- "${1:?usage: scripts/copy_source.sh DEST}")
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ]; then printf '%s\0' "$file"; fi   # not one deleted but not yet committed
    done | tar --null -T - -cf -
else
  tar --exclude='./build*' -cf - .
fi | tar -xf - -C "$dest"
