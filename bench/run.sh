#!/usr/bin/env bash
# Builds the program and the benchmarks in a Release build and prints every
# figure of bench/README.md: start-up against its floor, calculation-menu
# throughput against a stdio program, the queue against the stack at 1k, 10k and
# 100k elements, peak memory over many restarts and sub-menu loops, the title
# screens' time per frame and the sixel picture of the largest terminal; and,
# when the peers' folder is there (PEERS, ../shared/peers by default), the
# calculation round trips and the restart loop against the hand-written C peers
# and a mixed session of every menu against its floor, with instruction counts
# beside them when valgrind is there.
#
# usage: bench/run.sh [BUILD_DIR [CMAKE_OPTIONS...]]     (default build-bench)
# e.g. bench/run.sh build-bench-shared -DMATHSOL_STATIC=OFF for a shared link.
# RUNS=N sets the start-up runs (2000 by default; the other counts follow it).
# Runs are pinned to one processor when taskset is there (less noise), and each
# comparison takes turns run by run, so that a busy machine weighs on both alike:
# the figure to read is the ratio's median, with its 10th to 90th percentile.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMATHSOL_TESTS=OFF \
  -DMATHSOL_BENCHMARKS=ON "$@" >/dev/null
scripts/build.sh "$build"

mathsol=$build/bin/mathsol
bench=$build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$(($(nproc) - 1))")

runs=${RUNS:-2000}
# run_process's figures: "runs N  median X us  mean ...  peak RSS K KiB  status S",
# with a peer one such line for each, then "ratio median R  p10 A  p90 B".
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

# The ratio line of a comparison, as "R (A to B)".
ratio() { sed -n 's/^ratio median \([0-9.]*\)  p10 \([0-9.]*\)  p90 \([0-9.]*\)$/\1 (\2 to \3)/p'; }

echo "== start-up: printf ' N' | mathsol against a static C writer of the same bytes ($runs runs each, in turns)"
printf ' N' >"$work/startup"
same_run "$work/startup" "$bench/bench_startup_floor" "$mathsol"
result=$(measure "$runs" "$work/startup" "$mathsol" "$bench/bench_startup_floor")
echo "mathsol:                      $(sed -n 1p <<<"$result")"
echo "floor (static C, same bytes): $(sed -n 2p <<<"$result")"
echo "start-up: $(ratio <<<"$result")x the floor's time (target at most 1.25x)"

echo
echo "== throughput: 50,000 calculation-menu round trips (item 1, three operands, yes), output to /dev/null"
trips=50000
trip_runs=$((runs / 20 > 10 ? runs / 20 : 10))
make_keys "$work/calc" ' YA\n' '1\n3\n1 2 3\nY' $((trips - 1))
printf '1\n3\n1 2 3\nNN' >>"$work/calc"
same_run "$work/calc" "$bench/bench_stdio_calc" "$mathsol"
result=$(measure "$trip_runs" "$work/calc" "$mathsol" "$bench/bench_stdio_calc")
echo "mathsol:        $(sed -n 1p <<<"$result")"
echo "stdio program:  $(sed -n 2p <<<"$result")"
awk -v n=$trips -v p="$(sed -n 1p <<<"$result" | field median)" \
  -v c="$(sed -n 2p <<<"$result" | field median)" \
  -v r="$(sed -n 's/^ratio median \([0-9.]*\)  p10 \([0-9.]*\)  p90 \([0-9.]*\)$/\1 \2 \3/p' <<<"$result")" 'BEGIN {
  split(r, q, " ")
  printf "round trips/s: mathsol %.0f, stdio %.0f; mathsol at %.2fx its speed (%.2f to %.2f; target at least 1.25x)\n",
    n / (p * 1e-6), n / (c * 1e-6), 1 / q[1], 1 / q[3], 1 / q[2] }'

# Instructions a run of program on keys takes (valgrind's callgrind: free of the
# machine's noise); empty without valgrind.
instructions() {
  command -v valgrind >/dev/null || return 0
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <"$2" 2>&1 >/dev/null |
    sed -n 's/.*refs: *\([0-9,]*\).*/\1/p' | tr -d ,
}

# "program N per turn, peer M": the instructions of one turn, from runs of few and
# many turns (so that the start-up is not in it), for the program and a peer.
per_turn() {
  local few=$1 many=$2 turns=$3 peer=$4
  [[ -n $(instructions "$mathsol" "$few") ]] || return 0
  awk -v a="$(instructions "$mathsol" "$few")" -v b="$(instructions "$mathsol" "$many")" \
    -v c="$(instructions "$peer" "$few")" -v d="$(instructions "$peer" "$many")" -v n="$turns" \
    -v peer="$(basename "$peer")" \
    'BEGIN { printf "instructions a turn: mathsol %.0f, %s %.0f\n", (b - a) / n, peer, (d - c) / n }'
}

peers=${PEERS:-../shared/peers}
if [[ -d $peers ]]; then
  mkdir -p "$work/peers"
  for peer in handmade_cal stdio_restart handmade_restart; do
    gcc -O2 -o "$work/peers/$peer" "$peers/$peer.c"
  done

  echo
  echo "== 50,000 calculation round trips against the hand-written C peer (handmade_cal.c), output to /dev/null"
  peer_keys() {
    awk -v n="$2" 'BEGIN { printf " YA\n"; for (i = 0; i < n; i++) printf "1\n3\n1 2 3\ny"
      printf "1\n3\n1 2 3\nnn" }' >"$1"
  }
  peer_keys "$work/trips" 50000
  same_run "$work/trips" "$work/peers/handmade_cal" "$mathsol"
  result=$(measure "$trip_runs" "$work/trips" "$mathsol" "$work/peers/handmade_cal")
  echo "mathsol:       $(sed -n 1p <<<"$result")"
  echo "handmade_cal:  $(sed -n 2p <<<"$result")"
  awk -v r="$(sed -n 's/^ratio median \([0-9.]*\)  p10 \([0-9.]*\)  p90 \([0-9.]*\)$/\1 \2 \3/p' <<<"$result")" 'BEGIN {
    split(r, q, " ")
    printf "mathsol at %.2fx its speed (%.2f to %.2f; goal at least 1.0x)\n", 1 / q[1], 1 / q[3], 1 / q[2] }'
  peer_keys "$work/trips_few" 1000
  peer_keys "$work/trips_many" 6000
  per_turn "$work/trips_few" "$work/trips_many" 5000 "$work/peers/handmade_cal"

  echo
  echo "== the restart loop ' ny' x 100,000 + ' nn' against stdio_restart.c and handmade_restart.c"
  restart_keys() { awk -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf " ny"; printf " nn" }' >"$1"; }
  restart_keys "$work/restarts" 100000
  for peer in stdio_restart handmade_restart; do
    same_run "$work/restarts" "$work/peers/$peer" "$mathsol"
    result=$(measure "$trip_runs" "$work/restarts" "$mathsol" "$work/peers/$peer")
    echo "mathsol:           $(sed -n 1p <<<"$result")"
    printf '%-18s %s\n' "$peer:" "$(sed -n 2p <<<"$result")"
    awk -v r="$(sed -n 's/^ratio median \([0-9.]*\)  p10 \([0-9.]*\)  p90 \([0-9.]*\)$/\1 \2 \3/p' <<<"$result")" \
      -v peer="$peer" 'BEGIN { split(r, q, " ")
      printf "mathsol at %.2fx the speed of %s (%.2f to %.2f)\n", 1 / q[1], peer, 1 / q[3], 1 / q[2] }'
  done
  restart_keys "$work/restarts_few" 1000
  restart_keys "$work/restarts_many" 11000
  per_turn "$work/restarts_few" "$work/restarts_many" 10000 "$work/peers/stdio_restart"

  echo
  echo "== a mixed session of 3,001 choices through every menu against its floor (the same bytes by sendfile)"
  python3 bench/mixed_session.py --choices 3001 --seed 1 >"$work/mixed"
  status=0
  "$mathsol" <"$work/mixed" >"$work/mixed.out" 2>/dev/null || status=$?
  export MATHSOL_FLOOR_OUTPUT=$work/mixed.out MATHSOL_FLOOR_STATUS=$status
  same_run "$work/mixed" "$bench/bench_sendfile_floor" "$mathsol"
  result=$(measure "$trip_runs" "$work/mixed" "$mathsol" "$bench/bench_sendfile_floor")
  echo "mathsol:  $(sed -n 1p <<<"$result")"
  echo "floor:    $(sed -n 2p <<<"$result")"
  echo "keys $(wc -c <"$work/mixed") bytes, output $(wc -c <"$work/mixed.out") bytes;" \
    "mathsol $(ratio <<<"$result")x the floor's time (goal at most 2x)"
  [[ -n $(instructions "$mathsol" "$work/mixed") ]] &&
    echo "instructions: mathsol $(instructions "$mathsol" "$work/mixed"), floor $(instructions "$bench/bench_sendfile_floor" "$work/mixed")"
  unset MATHSOL_FLOOR_OUTPUT MATHSOL_FLOOR_STATUS
fi

echo
echo "== lists: a queue and a stack of N elements entered by a script (the queue's time against the stack's)"
# Main-menu letter B, the list's item, the elements 1 to N with "y" and the next
# element on one line, then "n" at the continue question and no at the
# back-to-previous prompt; the keys run out at the back-to-main prompt.
list_keys() {
  awk -v item="$2" -v n="$3" 'BEGIN {
    printf " yB\n%d\n1\n", item
    for (i = 2; i <= n; i++) printf "y%d\n", i
    printf "n\nn" }' >"$1"
}
for n in 1000 10000 100000; do
  list_keys "$work/queue" 2 $n
  list_keys "$work/stack" 1 $n
  # The listing is the last screen: n entries each.
  for list in queue stack; do
    status=0
    "$mathsol" <"$work/$list" >"$work/out" 2>/dev/null || status=$?
    entries=$(awk 'BEGIN { RS = "\f" } { last = $0 } END { print gsub(/[0-9]->/, "", last) }' "$work/out")
    if [[ $status != 1 || $entries != "$n" ]]; then
      echo "bench/run.sh: $list of $n: status $status, $entries entries listed" >&2
      exit 1
    fi
  done
  list_runs=$((n >= 100000 ? 21 : 101))
  result=$(measure "$list_runs" "$work/queue" "$mathsol" "$mathsol" "$work/stack")
  printf '%6d elements: queue median %s us, stack median %s us; queue/stack %sx (target at most 2x)\n' \
    $n "$(sed -n 1p <<<"$result" | field median)" "$(sed -n 2p <<<"$result" | field median)" \
    "$(ratio <<<"$result")"
done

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
# A million restarts: each comes back up as a value, so nothing may grow.
make_keys "$work/mem" '' ' nY' 1000000
check_count "$work/mem" 'Do you want to start the application ?' 1000000
echo "main restarts, 1,000,000: peak $(measure 3 "$work/mem" "$mathsol" | field RSS) KiB"

echo
echo "== graphics: the title screens into the framebuffer, time per frame (target at most 10 ms)"
"${pin[@]}" "$bench/bench_title_screens" --benchmark_min_time=1 2>/dev/null | grep BM_

echo
echo "== the second title screen as a sixel picture, per frame (target at most 10 ms at 1920x1440)"
"${pin[@]}" "$build/bin/bench_present_frame" --benchmark_filter=sixel --benchmark_min_time=1 \
  2>/dev/null | grep sixel
