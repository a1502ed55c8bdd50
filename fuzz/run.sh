#!/usr/bin/env bash
# Runs every fuzz target for DURATION seconds, all at once, and prints how many
# inputs each ran and whether it stayed clean; beside them, the pseudo-terminal
# campaign against the terminal program (pty_fuzzer) for the same time, its
# failing cases written to BUILD_DIR/fuzz/artifacts/pty_fuzzer/. Usage:
#   fuzz/run.sh DURATION [BUILD_DIR]
# BUILD_DIR (default build-asan) is a build configured with -DMATHSOL_FUZZ=ON
# (see scripts/test.sh). Each target's corpus grows in BUILD_DIR/fuzz/corpus/,
# seeded from fuzz/seeds/ and from the data files the build made; an input that
# crashes, hangs or trips a sanitizer is kept in BUILD_DIR/fuzz/artifacts/.
# Exit status 0 when every target ran clean.
set -euo pipefail
cd "$(dirname "$0")/.."

duration=${1:?usage: fuzz/run.sh DURATION [BUILD_DIR]}
build=${2:-build-asan}
bin=$build/fuzz
bgi=$build/share/mathsol/c/tc/bgi
work=$build/fuzz
# The Hershey fonts beside the one the build reads (every .jhf there is a seed).
jhf=$(sed -n 's/^MATHSOL_GOTHIC_JHF:[A-Z]*=//p' "$build/CMakeCache.txt")

# Each target with the folders of its seeds.
declare -A seeds=(
  [program_fuzzer]="fuzz/seeds/program"
  [driver_file_fuzzer]="$bgi/vga16.drv"
  [stroke_font_fuzzer]="$bgi/gothic.stf"
  [hershey_fuzzer]="$(dirname "${jhf:-/usr/share/hershey-fonts/gothgbt.jhf}")"
  [terminal_keys_fuzzer]="fuzz/seeds/terminal_keys"
  [pictures_fuzzer]="fuzz/seeds/pictures"
  [command_line_fuzzer]="fuzz/seeds/command_line"
  [web_core_fuzzer]="fuzz/seeds/web_core"
)
declare -A options=(
  [program_fuzzer]="-dict=fuzz/program.dict -max_len=4096"
  [driver_file_fuzzer]="-max_len=4096"
  [stroke_font_fuzzer]="-max_len=16384"
  [hershey_fuzzer]="-max_len=65536"
  [terminal_keys_fuzzer]="-dict=fuzz/terminal_keys.dict -max_len=4096"
  [pictures_fuzzer]="-dict=fuzz/pictures.dict -max_len=4096"
  [command_line_fuzzer]="-dict=fuzz/command_line.dict -max_len=1024"
  [web_core_fuzzer]="-dict=fuzz/web_core.dict -max_len=4096"
)
targets=(program_fuzzer driver_file_fuzzer stroke_font_fuzzer hershey_fuzzer terminal_keys_fuzzer
  pictures_fuzzer command_line_fuzzer web_core_fuzzer)

# libFuzzer takes folders of seeds: a seed that is a single file gets one of its own.
seed_folder() {
  local target=$1 src=$2
  if [ -d "$src" ]; then
    echo "$src"
  else
    local dir=$work/seeds/$target
    mkdir -p "$dir"
    cp "$src" "$dir/"
    echo "$dir"
  fi
}

pids=()
for t in "${targets[@]}"; do
  [ -x "$bin/$t" ] || { echo "fuzz/run.sh: $bin/$t is missing (configure with -DMATHSOL_FUZZ=ON)" >&2; exit 2; }
  mkdir -p "$work/corpus/$t" "$work/artifacts/$t"
  seed=$(seed_folder "$t" "${seeds[$t]}")
  # shellcheck disable=SC2086
  "$bin/$t" "$work/corpus/$t" "$seed" ${options[$t]} \
    -max_total_time="$duration" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/$t/" >"$work/$t.log" 2>&1 &
  pids+=($!)
done

[ -x "$bin/pty_fuzzer" ] || { echo "fuzz/run.sh: $bin/pty_fuzzer is missing" >&2; exit 2; }
mkdir -p "$work/artifacts/pty_fuzzer"
"$bin/pty_fuzzer" --seconds "$duration" --out "$work/artifacts/pty_fuzzer" >"$work/pty_fuzzer.log" 2>&1 &
pty_pid=$!

failed=0
printf '%-20s %12s %8s  %s\n' target executions seconds result
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -n1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$t.log" | tail -n1)
  result=clean
  if [ "$status" -ne 0 ]; then
    result="FAILED (status $status, see $work/$t.log and $work/artifacts/$t/)"
    failed=1
  fi
  printf '%-20s %12s %8s  %s\n' "$t" "${runs:-?}" "${secs:-?}" "$result"
done
status=0
wait "$pty_pid" || status=$?
cases=$(sed -n 's/^pty_fuzzer: \([0-9]*\) cases.*/\1/p' "$work/pty_fuzzer.log")
result=clean
if [ "$status" -ne 0 ]; then
  result="FAILED (status $status, see $work/pty_fuzzer.log and $work/artifacts/pty_fuzzer/)"
  failed=1
  cat "$work/pty_fuzzer.log"
fi
printf '%-20s %12s %8s  %s\n' pty_fuzzer "${cases:-?} cases" "$duration" "$result"
if [ "$failed" -ne 0 ]; then
  for t in "${targets[@]}"; do
    grep -q -E 'ERROR: |SUMMARY: |hang: |deadly signal' "$work/$t.log" && tail -n 40 "$work/$t.log"
  done
fi
exit "$failed"
