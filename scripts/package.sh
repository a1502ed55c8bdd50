#!/usr/bin/env bash
# Makes mathsol's Debian packages with dpkg-buildpackage from debian/ and prints
# the path of mathsol's .deb, relative to the folder it was called from.
#
# Usage: scripts/package.sh [DIR]
#   DIR (build-package/ of the source tree) gets a copy of the source, as
#   DIR/mathsol-VERSION/ (the files git tracks or would track, as they are in
#   the working tree), and the build's results beside it: the .deb packages
#   (mathsol and its -dbgsym), .buildinfo and .changes, and build.log, the
#   build's whole output. Standard error gets a progress line, and the log's end
#   when the build fails. The copy is cleaned after a build (debian/rules clean).
#
# The Build-Depends are installed when missing (scripts/setup.sh package).
# DEB_BUILD_OPTIONS is handed on (nocheck: the test suite is not built or run);
# CMAKE_BUILD_PARALLEL_LEVEL, or else the number of processors, is the jobs.
# Install the package with: apt install ./build-package/mathsol_VERSION_ARCH.deb
set -euo pipefail
caller=$PWD
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m -- "${1:-$root/build-package}")
cd "$root"
scripts/setup.sh package </dev/null

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
src=$out/mathsol-$version
log=$out/build.log
deb=$out/mathsol_${version}_$arch.deb

# shown PATH: PATH as the caller names it, relative to its folder where PATH is
# below it.
shown() {
  local relative
  relative=$(realpath -m --relative-to="$caller" "$1")
  if [[ $relative == ../* ]]; then echo "$1"; else echo "$relative"; fi
}

rm -rf "$src"
mkdir -p "$src"
rm -f "$out"/mathsol*_"$version"_"$arch".{deb,buildinfo,changes}
scripts/copy_source.sh "$src"

echo "package: building mathsol $version with dpkg-buildpackage (log: $(shown "$log"))" >&2
: >"$log"
status=0
(cd "$src" && NINJA_STATUS='[%f/%t] ' dpkg-buildpackage -us -uc -b \
  -J"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" </dev/null 2>&1) |
  scripts/ninja_progress.sh "building $(shown "$src")" --others "$log" ||
  status=$?
if [ "$status" -ne 0 ] || [ ! -f "$deb" ]; then
  tail -n 60 "$log" >&2
  echo "package: dpkg-buildpackage failed (status $status); the whole log: $(shown "$log")" >&2
  exit 1
fi
# The build tree goes; the source stays, for autopkgtest (scripts/test_package.sh).
(cd "$src" && debian/rules clean >>"$log" 2>&1)
realpath -m --relative-to="$caller" "$deb"
