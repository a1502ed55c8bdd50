#!/usr/bin/env bash
# Times a queue of COUNT elements (100,000 by default) entered by a script
# through the built program: main-menu letter B, item 2, the elements 1 to COUNT
# with "y" and the next element on one line, then "n". Every append walks the
# queue from its head, so the time grows with the square of COUNT.
#
# usage: bench/queue_append.sh [BINARY] [COUNT]    (BINARY: build/bin/mathsol)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/bin/mathsol}
count=${2:-100000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The title screen's key, yes, B; choice 2; the elements; then "n" at the
# continue question and no at the back-to-previous prompt, and the keys run
# out at the back-to-main prompt (an ordinary end, status 1).
awk -v n="$count" 'BEGIN {
  printf " yB\n2\n1\n"
  for (i = 2; i <= n; i++) printf "y%d\n", i
  printf "n\nn"
}' >"$work/in"

start=$(date +%s.%N)
status=0
"$binary" <"$work/in" >"$work/out" 2>"$work/err" || status=$?
end=$(date +%s.%N)

# The listing is the last screen: what follows the last form feed. 16-bit
# elements wrap, so only the count of entries is checked.
entries=$(awk 'BEGIN { RS = "\f" } { last = $0 } END { print gsub(/->/, "", last) }' "$work/out")
if [[ $status -ne 1 || $entries -ne $count ]]; then
  echo "queue_append: unexpected run: status $status, $entries entries listed" >&2
  exit 1
fi
awk -v n="$count" -v s="$start" -v e="$end" \
  'BEGIN { printf "queue of %d elements through the program: %.2f s\n", n, e - s }'
