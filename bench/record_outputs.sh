#!/usr/bin/env bash
# Runs a built mathsol on a fixed set of inputs and keeps what each run gave:
# standard output, standard error and the exit status. Two such records, of two
# builds, compared with `diff -r` show whether a change kept the program's
# behaviour byte for byte.
#
# usage: bench/record_outputs.sh MATHSOL OUT_DIR
#
# The inputs: the program fuzzer's seeds, the benchmarks' workloads (calculation
# round trips, the restart loop, the mixed session of every menu) and long random
# sessions of every menu, on the road and off it (bench/mixed_session.py).
set -euo pipefail
cd "$(dirname "$0")/.."
mathsol=$(realpath "${1:?usage: bench/record_outputs.sh MATHSOL OUT_DIR}")
out=${2:?usage: bench/record_outputs.sh MATHSOL OUT_DIR}
mkdir -p "$out/keys"

for seed in fuzz/seeds/program/*; do
  cp "$seed" "$out/keys/seed_$(basename "$seed")"
done
awk 'BEGIN { printf " YA\n"; for (i = 0; i < 50000; i++) printf "1\n3\n1 2 3\ny"
  printf "1\n3\n1 2 3\nnn" }' >"$out/keys/calc_trips"
awk 'BEGIN { for (i = 0; i < 100000; i++) printf " ny"; printf " nn" }' >"$out/keys/restarts"
bench/mixed_session.py --choices 3001 --seed 1 >"$out/keys/mixed"
for seed in 2 3 4 5 6 7 8 9; do
  bench/mixed_session.py --choices 2000 --seed "$seed" >"$out/keys/session_$seed"
  bench/mixed_session.py --choices 500 --seed "$seed" --noise 0.1 >"$out/keys/noisy_$seed"
  bench/mixed_session.py --choices 300 --seed "$seed" --noise 0.4 >"$out/keys/wild_$seed"
done

for keys in "$out"/keys/*; do
  name=$(basename "$keys")
  status=0
  "$mathsol" <"$keys" >"$out/$name.stdout" 2>"$out/$name.stderr" || status=$?
  echo "$status" >"$out/$name.status"
done
