#!/usr/bin/env bash
# Sets up, builds and runs mathsol (with the arguments given). What the set-up
# does is said on standard error, a line a step, and only when there is
# something to do; the program's standard input is left for the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build </dev/null
exec build/bin/mathsol "$@"
