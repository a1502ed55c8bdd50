#!/usr/bin/env bash
# Checks that every tracked C and C++ file is formatted as the committed
# .clang-format says (clang-format 14; CLANG_FORMAT names another binary).
# Lists the files that are not and exits 1; `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "scripts/check_format.sh: $format not found (scripts/setup.sh test installs it)" >&2
  exit 2
fi

# One clang-format for all files: it names every place it would change as
# "FILE:LINE:COLUMN: error: code should be clang-formatted".
report=$(git ls-files -z -- '*.c' '*.cpp' '*.h' |
  xargs -0 -r "$format" --dry-run -Werror 2>&1 >/dev/null) && exit 0

pattern='s/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p'
files=$(printf '%s\n' "$report" | sed -n "$pattern" | sort -u)
if [ -z "$files" ]; then
  printf '%s\n' "$report" >&2  # clang-format failed otherwise: say how
  exit 2
fi
echo "Not formatted as .clang-format says:" >&2
printf '%s\n' "$files" | sed 's/^/  /' >&2
exit 1
