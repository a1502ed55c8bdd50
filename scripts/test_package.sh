#!/usr/bin/env bash
# Tests the Debian package as a user gets it: makes it (scripts/package.sh),
# unpacks it with dpkg-deb -x into a temporary folder, runs the unpacked program
# through a typical session on a pipe and compares its bytes and status with
# those of build/'s program, checks the man page, the copyright file and the
# version, and runs lintian, which must report no error. Run by scripts/test.sh
# after build/ is built.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "test_package.sh: $*" >&2
  exit 1
}

[ -x build/bin/mathsol ] || fail "build/bin/mathsol is missing: run scripts/setup.sh test first"
deb=$(scripts/package.sh)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
# The package installs below the prefix usr/ of the unpacked tree.
prefix=$tmp/root/usr
unpacked=$prefix/bin/mathsol

# The title screens' key, yes, the calculation menu, addition of 3 and 4, no, no.
session=$' YA\n1\n2\n3 4\nNN'
run_session() {
  local status=0
  printf '%s' "$session" | "$1" >"$2" 2>&1 || status=$?
  echo "$status"
}
expected_status=$(run_session build/bin/mathsol "$tmp/expected")
status=$(run_session "$unpacked" "$tmp/got")
grep -q 'The addition result is 7' "$tmp/expected" || fail "build/bin/mathsol did not add 3 and 4"
cmp "$tmp/expected" "$tmp/got" || fail "the unpacked program's output differs from build/bin/mathsol's"
[ "$status" = "$expected_status" ] ||
  fail "the unpacked program ended with status $status, build/bin/mathsol with $expected_status"

version=$(dpkg-deb -f "$deb" Version)
[ "$("$unpacked" --version | head -n 1)" = "mathsol $version" ] ||
  fail "the unpacked program's --version does not say the package's version $version"

page=$prefix/share/man/man1/mathsol.1.gz
gzip -t "$page" || fail "no compressed man page"
for file in $(gzip -dc "$page" | grep -o '/[^ ]*/c/tc/bgi/[a-z0-9.]*'); do
  [[ $file == /usr/share/mathsol/* && -f $tmp/root$file ]] ||
    fail "the man page names $file, which the package does not hold"
done

copyright=$prefix/share/doc/mathsol/copyright
if ! grep -q '^MIT License$' "$copyright" || ! grep -q 'CC BY-SA 4.0' "$copyright"; then
  fail "the copyright file lacks the licence or the fonts' terms"
fi

lintian --fail-on error "$deb" || fail "lintian reports errors in $deb"
echo "test_package.sh: $(basename "$deb") unpacked runs as build/bin/mathsol does; lintian: no error"
