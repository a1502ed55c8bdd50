#!/usr/bin/env bash
# Sets up, builds and runs mathsol.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >/dev/null
exec build/bin/mathsol "$@"
