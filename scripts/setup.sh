#!/usr/bin/env bash
# Installs the Debian packages that mathsol needs and that are missing, then
# configures and builds it. Each step it takes says so on one line of standard
# error; a step with nothing to do says nothing.
#
# Usage: scripts/setup.sh [build|test|package|web]
#   build    (the default) what building and running the program needs; builds
#            the program in build/ (scripts/run.sh)
#   test     that and what the test suite needs; builds everything in build/,
#            with the tests (scripts/test.sh)
#   package  that and what making the Debian package needs: the Build-Depends
#            of debian/control (scripts/package.sh builds it); nothing is built
#   web      what building the web page and its browser tests need (scripts/web.sh
#            builds it, scripts/test_web.sh tests it); nothing is built here
#
# build/ is shared by run.sh and test.sh, and neither undoes the other: build
# configures a new build/ without the tests but leaves a configured one as it
# is and builds only the program there, while test turns the tests on.
#
# When another apt (an upgrade just after boot) holds apt's locks, it is waited
# for, up to APT_LOCK_SECONDS (600) seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="Usage: scripts/setup.sh [build|test|package|web]"
case $# in
  0) kind=build ;;
  1) kind=$1 ;;
  *) kind=many ;;
esac
case $kind in
  build | test | package | web) ;;
  -h | --help)
    echo "$usage"
    exit 0
    ;;
  *)
    echo "scripts/setup.sh: unknown argument(s): $*" >&2
    echo "$usage" >&2
    exit 2
    ;;
esac

build_packages=(
  g++
  cmake
  ninja-build
  pkg-config
  libncurses-dev
  ncurses-term
  libpng-dev
  libfreetype-dev
  fonts-pc
  hershey-fonts-data
)
test_packages=(
  libgtest-dev
  libvterm-dev
  clang
  libclang-rt-14-dev
  libbenchmark-dev
  strace
  dpkg-dev
  debhelper
  lintian
  autopkgtest
  mandoc
  clang-format
)
# What the package's build needs is debian/control's Build-Depends; these read it.
package_packages=(
  dpkg-dev
  debhelper
)
# The web page: emscripten, whose tools run on nodejs; the browser tests:
# chromium, and npm for Playwright. A nodejs from elsewhere that brings its own
# npm is kept.
web_packages=(
  emscripten
  nodejs
  chromium
)
command -v npm >/dev/null || web_packages+=(npm)

packages=("${build_packages[@]}")
[ "$kind" = test ] && packages+=("${test_packages[@]}" "${web_packages[@]}")
[ "$kind" = package ] && packages+=("${package_packages[@]}")
[ "$kind" = web ] && packages+=("${web_packages[@]}")

lock_seconds=${APT_LOCK_SECONDS:-600}
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

apt_get() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout="$lock_seconds" "$@"
}

# apt-get update takes the package lists' lock, which DPkg::Lock::Timeout does
# not wait for: while another apt holds it, try again.
update_package_lists() {
  local deadline=$((SECONDS + lock_seconds)) said=false
  until apt_get update -qq >"$log" 2>&1; do
    if ! grep -q 'Could not get lock' "$log" || ((SECONDS >= deadline)); then
      cat "$log" >&2
      return 1
    fi
    $said || echo "setup: waiting for another apt to release the package lists" >&2
    said=true
    sleep 5
  done
}

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "setup: installing ${missing[*]} (apt-get; this may take minutes)" >&2
  quiet_apt_get install "${missing[@]}"
}

# The Build-Depends of debian/control that are missing, by apt-get build-dep.
install_build_depends() {
  local unmet
  unmet=$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p')
  [ -z "$unmet" ] && return
  echo "setup: installing the Build-Depends $unmet (apt-get build-dep)" >&2
  quiet_apt_get build-dep ./
}

# quiet_apt_get COMMAND ARGS...: apt-get COMMAND -y after apt-get update, its
# output shown only when it fails.
quiet_apt_get() {
  local command=$1
  shift
  log=$(mktemp)
  update_package_lists || {
    rm -f "$log"
    return 1
  }
  if ! apt_get "$command" -y -qq --no-install-recommends "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# configure DIR WHAT CMAKE-ARGS...: configures DIR with Ninja (CMake's own
# messages dropped, its warnings and errors shown).
configure() {
  local dir=$1 what=$2
  shift 2
  echo "setup: configuring $dir ($what)" >&2
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

tests_on() { grep -qx 'MATHSOL_TESTS:BOOL=ON' build/CMakeCache.txt 2>/dev/null; }

install_missing
case $kind in
  build)
    [ -f build/CMakeCache.txt ] ||
      configure build "RelWithDebInfo" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATHSOL_TESTS=OFF
    scripts/build.sh build mathsol
    ;;
  test)
    if [ ! -f build/CMakeCache.txt ]; then
      configure build "RelWithDebInfo, with the tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMATHSOL_TESTS=ON
    elif ! tests_on; then
      configure build "the tests turned on" -DMATHSOL_TESTS=ON
    fi
    scripts/build.sh build
    ;;
  package) install_build_depends ;;
  web) ;;
esac
