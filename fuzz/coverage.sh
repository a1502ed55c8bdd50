#!/usr/bin/env bash
# Line coverage of the fuzz corpora: runs every input of each target's corpus
# once in a build with clang's source-based coverage and prints, for each
# target, the coverage of the project's files it links (llvm-profdata and
# llvm-cov from the clang the build uses). Usage:
#   fuzz/coverage.sh COVERAGE_BUILD [CORPUS_BUILD [TARGET...]]
# COVERAGE_BUILD is configured like the asan preset with the coverage flags:
#   cmake -S . -B build-cov -G Ninja -DCMAKE_C_COMPILER=clang \
#     -DCMAKE_CXX_COMPILER=clang++ -DMATHSOL_FUZZ=ON -DMATHSOL_TESTS=OFF \
#     "-DCMAKE_CXX_FLAGS=-fprofile-instr-generate -fcoverage-mapping" \
#     "-DCMAKE_C_FLAGS=-fprofile-instr-generate -fcoverage-mapping" \
#     "-DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate"
#   ninja -C build-cov <targets>
# The corpora are CORPUS_BUILD/fuzz/corpus/TARGET (default build-asan, where
# fuzz/run.sh grows them). The per-file reports go to COVERAGE_BUILD/coverage/.
set -euo pipefail
cd "$(dirname "$0")/.."

cov=${1:?usage: fuzz/coverage.sh COVERAGE_BUILD [CORPUS_BUILD [TARGET...]]}
corpora=${2:-build-asan}/fuzz/corpus
shift $(($# >= 2 ? 2 : 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(program_fuzzer driver_file_fuzzer stroke_font_fuzzer
  hershey_fuzzer terminal_keys_fuzzer pictures_fuzzer command_line_fuzzer web_core_fuzzer)
profdata=${LLVM_PROFDATA:-llvm-profdata}
llvm_cov=${LLVM_COV:-llvm-cov}
out=$cov/coverage
mkdir -p "$out"
# The project's own files: not the system's, not the fuzz targets or tests themselves.
ignore="^(/usr/|$PWD/(fuzz|tests|build[^/]*)/)"

printf '%-22s %8s %14s\n' target inputs "line coverage"
for t in "${targets[@]}"; do
  bin=$cov/fuzz/$t
  [ -x "$bin" ] || { echo "fuzz/coverage.sh: $bin is missing" >&2; exit 2; }
  [ -d "$corpora/$t" ] || { echo "fuzz/coverage.sh: no corpus $corpora/$t" >&2; exit 2; }
  rm -f "$out/$t".*.profraw
  LLVM_PROFILE_FILE="$out/$t.%p.profraw" ASAN_OPTIONS=detect_leaks=0 \
    "$bin" -runs=0 "$corpora/$t" >"$out/$t.log" 2>&1
  "$profdata" merge -sparse "$out/$t".*.profraw -o "$out/$t.profdata"
  "$llvm_cov" report "$bin" -instr-profile="$out/$t.profdata" \
    -ignore-filename-regex="$ignore" >"$out/$t.txt"
  inputs=$(find "$corpora/$t" -type f | wc -l)
  total=$(awk '$1 == "TOTAL" { print $(NF-3) }' "$out/$t.txt")
  printf '%-22s %8s %14s\n' "$t" "$inputs" "$total"
done
