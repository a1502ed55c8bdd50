#!/usr/bin/env bash
# Tests the Debian package as Debian would: builds it with its test suite
# (scripts/package.sh); runs lintian on it and on the source package, which may
# report no tag but those that debian/*lintian-overrides silence; checks the man
# page (mandoc -T lint) and the copyright file; builds it again in another
# folder (DEB_BUILD_OPTIONS=nocheck) and checks that the two builds' packages
# are byte for byte the same; and runs its autopkgtest (debian/tests) with the
# null runner: the package is installed on this machine for the tests and
# removed afterwards. Where mathsol is installed already, that step is left
# out, so as not to replace it. Each step is said on a line of standard error;
# the failures in full.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "test_package.sh: $*" >&2
  exit 1
}
step() { echo "test_package: $*" >&2; }

for tool in lintian mandoc autopkgtest; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/setup.sh test installs it"
done
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
tmp=$(mktemp -d)
installs=false   # autopkgtest may have installed mathsol, which goes again at the end
clean_up() {
  if $installs; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq mathsol >/dev/null
    "${sudo[@]}" rm -rf "$tmp/autopkgtest"   # autopkgtest's results, made as root
  fi
  rm -rf "$tmp"
}
trap clean_up EXIT

deb=$(scripts/package.sh)
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
changes=build-package/mathsol_${version}_$arch.changes

# The pipe session of debian/tests must be the one the program in the tree gives.
if [ -x build/bin/mathsol ]; then
  printf ' YA\n1\n2\n3 4\nNN' | build/bin/mathsol >"$tmp/session" || true
  cmp -s "$tmp/session" debian/tests/pipe-session.out ||
    fail "debian/tests/pipe-session.out is not what build/bin/mathsol prints for its session"
fi

# The source package too, made from the same tree.
mkdir -p "$tmp/source/mathsol-$version"
scripts/copy_source.sh "$tmp/source/mathsol-$version"
(cd "$tmp/source/mathsol-$version" && dpkg-source -b . >/dev/null)
dsc=$tmp/source/mathsol_$version.dsc

step "lintian $changes and the source package"
lintian -I --pedantic "$changes" "$dsc" >"$tmp/lintian" 2>&1 || true
grep -v '^running with root privileges is not recommended!$' "$tmp/lintian" >"$tmp/tags" || true
if [ -s "$tmp/tags" ]; then
  cat "$tmp/tags" >&2
  fail "lintian reports tags that debian/mathsol.lintian-overrides does not silence"
fi

dpkg-deb -x "$deb" "$tmp/root"
page=$tmp/root/usr/share/man/man1/mathsol.1.gz
gzip -dc "$page" >"$tmp/mathsol.1" || fail "no compressed man page"
mandoc -T lint -W all "$tmp/mathsol.1" >&2 || fail "mandoc -T lint finds fault with the man page"
grep -q '^\.SH EXAMPLES$' "$tmp/mathsol.1" && grep -q '^\.SH SEE ALSO$' "$tmp/mathsol.1" ||
  fail "the man page lacks EXAMPLES or SEE ALSO"
for file in $(grep -o '/[^ ]*/c/tc/bgi/[a-z0-9.]*' "$tmp/mathsol.1"); do
  [[ $file == /usr/share/mathsol/* && -f $tmp/root$file ]] ||
    fail "the man page names $file, which the package does not hold"
done

# The copyright file: machine-readable, with the fonts' licences in full.
copyright=$tmp/root/usr/share/doc/mathsol/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable (DEP-5)"
# licence_text NAME FILE: the text of FILE's licence NAME, without its name line,
# its tabs as spaces (lintian asks for no tabs in debian/copyright).
licence_text() {
  awk -v name="License: $1" '$0 == name {on = 1; next} on && /^$/ {exit} on' "$2" | expand -t 4
}
licence_text CC-BY-SA-4.0-Int /usr/share/doc/fonts-pc/copyright >"$tmp/cc-by-sa"
licence_text hershey-license /usr/share/doc/hershey-fonts-data/copyright >"$tmp/hershey"
[ -s "$tmp/cc-by-sa" ] && [ -s "$tmp/hershey" ] || fail "the font packages' copyright files name no licence"
licence_text CC-BY-SA-4.0 "$copyright" | cmp -s - "$tmp/cc-by-sa" ||
  fail "the copyright file lacks the text of CC BY-SA 4.0 as fonts-pc has it"
licence_text hershey-license "$copyright" | cmp -s - "$tmp/hershey" ||
  fail "the copyright file lacks the Hershey fonts' conditions as hershey-fonts-data has them"

step "building it again in another folder: the packages must be the same"
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck" scripts/package.sh "$tmp/again" >/dev/null
for package in build-package/mathsol*_"${version}_$arch".deb; do
  cmp "$package" "$tmp/again/${package##*/}" ||
    fail "${package##*/} differs between two builds: the build is not reproducible"
done

if dpkg-query -W -f='${Status}' mathsol 2>/dev/null | grep -q 'ok installed'; then
  step "mathsol is installed on this machine: autopkgtest (which installs the package and removes it) is left out"
else
  step "autopkgtest with the null runner (mathsol installed, then removed)"
  status=0
  installs=true
  "${sudo[@]}" autopkgtest -q -o "$tmp/autopkgtest" "$deb" "build-package/mathsol-$version" \
    -- null >/dev/null 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$tmp/autopkgtest/log" >&2 || true
    fail "autopkgtest failed (status $status)"
  fi
  cat "$tmp/autopkgtest/summary" >&2
fi
echo "test_package.sh: $deb builds, tests, installs and runs; lintian and mandoc quiet; reproducible"
