#!/usr/bin/env bash
# Builds the program and the benchmarks in a Release build and prints every
# figure of bench/README.md: start-up against its floor, calculation-menu
# throughput against the C library's scanf and printf, peak memory over many
# restarts and sub-menu loops, and the title screens' time per frame.
#
# usage: bench/run.sh [BUILD_DIR [CMAKE_OPTIONS...]]     (default build-bench)
# e.g. bench/run.sh build-bench-shared -DMATHSOL_STATIC=OFF for a shared link.
# Runs are pinned to one processor when taskset is there (less noise).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMATHSOL_TESTS=OFF \
  -DMATHSOL_BENCHMARKS=ON "$@" >/dev/null
ninja -C "$build" >/dev/null

mathsol=$build/bin/mathsol
bench=$build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$(($(nproc) - 1))")

# run_process's figures: "runs N  median X us  mean ...  peak RSS K KiB  status S".
measure() { "${pin[@]}" "$bench/bench_run_process" "$@"; }
field() { sed -n "s/.* $1 \([0-9.]*\) .*/\1/p"; }

# Both programs on the same keys: same output, same status, or the figures mean nothing.
same_run() {
  local keys=$1 a=$2 b=$3 sa=0 sb=0
  "$a" <"$keys" >"$work/a.out" 2>/dev/null || sa=$?
  "$b" <"$keys" >"$work/b.out" 2>/dev/null || sb=$?
  if [[ $sa != "$sb" ]] || ! cmp -s "$work/a.out" "$work/b.out"; then
    echo "bench/run.sh: $a and $b differ on the same keys (status $sa, $sb)" >&2
    exit 1
  fi
}

# Keys of COUNT turns: PREFIX, then TURN COUNT times (awk turns \n into a line end).
make_keys() {
  local file=$1 prefix=$2 turn=$3 count=$4
  awk -v p="$prefix" -v t="$turn" -v n="$count" 'BEGIN {
    printf "%s", p; for (i = 0; i < n; i++) printf "%s", t }' >"$file"
}

# A run whose output must show marker exactly count times, ending with status 1.
check_count() {
  local keys=$1 marker=$2 count=$3 status=0
  "$mathsol" <"$keys" >"$work/out" 2>/dev/null || status=$?
  local seen
  seen=$(grep -a -o -F "$marker" "$work/out" | wc -l)
  if [[ $status != 1 || $seen != "$count" ]]; then
    echo "bench/run.sh: $keys: status $status, \"$marker\" $seen times, not $count" >&2
    exit 1
  fi
}

echo "== start-up: printf ' N' | mathsol, whole process (2000 runs each)"
printf ' N' >"$work/startup"
same_run "$work/startup" "$bench/bench_startup_floor" "$mathsol"
floor=$(measure 2000 "$work/startup" "$bench/bench_startup_floor")
prog=$(measure 2000 "$work/startup" "$mathsol")
echo "floor (static C, same bytes): $floor"
echo "mathsol:                      $prog"
awk -v f="$(field median <<<"$floor")" -v p="$(field median <<<"$prog")" \
  'BEGIN { printf "start-up: %.2fx the floor (median; target at most 1.5x)\n", p / f }'

echo
echo "== throughput: 50,000 calculation-menu round trips (item 1, three operands, yes), output to /dev/null"
trips=50000
make_keys "$work/calc" ' YA\n' '1\n3\n1 2 3\nY' $((trips - 1))
printf '1\n3\n1 2 3\nNN' >>"$work/calc"
same_run "$work/calc" "$bench/bench_stdio_calc" "$mathsol"
prog=$(measure 5 "$work/calc" "$mathsol")
libc=$(measure 5 "$work/calc" "$bench/bench_stdio_calc")
echo "mathsol:              $prog"
echo "scanf/printf program: $libc"
awk -v n=$trips -v p="$(field median <<<"$prog")" -v c="$(field median <<<"$libc")" 'BEGIN {
  printf "mathsol: %.0f round trips/s; scanf/printf: %.0f round trips/s; mathsol at %.2fx their speed (target at least 1x)\n",
    n / (p * 1e-6), n / (c * 1e-6), c / p }'

echo
echo "== memory: peak resident memory after N turns (target: at most +1 MiB from 1 to 100,000)"
printf '%-34s %10s %10s %10s %10s\n' "turns of" 1 1000 100000 growth
row() {
  local name=$1 prefix=$2 turn=$3 marker=$4 first=""
  local line
  line=$(printf '%-34s' "$name")
  for n in 1 1000 100000; do
    make_keys "$work/mem" "$prefix" "$turn" "$n"
    check_count "$work/mem" "$marker" "$n"
    local kib
    kib=$(measure 3 "$work/mem" "$mathsol" | field RSS)
    [[ -z $first ]] && first=$kib
    line+=$(printf ' %7s KiB' "$kib")
  done
  line+=$(printf ' %+6d KiB' $((kib - first)))
  echo "$line"
}
# Each restart: the title screen's key, no at the start question, yes to start over.
row "main restarts (' nY')" '' ' nY' 'Do you want to start the application ?'
row "calculation: item 1, 3 operands" ' YA\n' '1\n3\n1 2 3\nY' 'The addition result is'
row "strings: item 1, a word" ' YD\n' '1\nhello\nY' 'The length of the string is=5'
row "linked lists: stack of one" ' YB\n' '1\n5\nn\nY' '5-> '
# The number-base menu has no prompts of its own: each turn goes round main, and
# after a restart the main menu's %c takes the line end left pending, which leads
# to the start-again prompt (yes) first. The prefix leaves a line end pending too.
row "number bases: via main (restart)" ' YX\nY' ' YY YC\n1\n10\nNY' 'The bianry number is as follows'

echo
echo "== graphics: the title screens into the framebuffer, time per frame (target at most 10 ms)"
"${pin[@]}" "$bench/bench_title_screens" --benchmark_min_time=1 2>/dev/null | grep BM_
