#!/usr/bin/env bash
# Installs the Debian packages that mathsol needs and that are missing, then
# configures and builds it in build/. Usage: scripts/setup.sh [build|test]
#   build: what building and running the program needs
#   test:  that and what the test suite needs
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-build}
build_packages=(g++ cmake ninja-build pkg-config libncurses-dev libpng-dev libsixel-dev
  libfreetype-dev fonts-pc hershey-fonts-data)
test_packages=(libgtest-dev libvterm-dev clang libclang-rt-14-dev libbenchmark-dev strace
  clang-format)

packages=("${build_packages[@]}")
[ "$kind" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

tests=OFF
[ "$kind" = test ] && tests=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATHSOL_TESTS=$tests >/dev/null
ninja -C build
