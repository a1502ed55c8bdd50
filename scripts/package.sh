#!/usr/bin/env bash
# Makes mathsol's Debian package and prints its path:
# build-package/mathsol_<version>_<arch>.deb. Installs what is missing,
# builds build-package/ (Release, prefix /usr; scripts/setup.sh package) and
# runs CPack's DEB generator there (cmake/packaging.cmake says what goes in).
# Install it with: apt install ./build-package/mathsol_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package </dev/null
echo "package: making the Debian package (cpack)" >&2
log=$(cd build-package && cpack -G DEB 2>&1) || {
  printf '%s\n' "$log" >&2
  exit 1
}
deb=$(printf '%s\n' "$log" | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
[ -f "$deb" ] || {
  printf '%s\npackage: cpack named no package\n' "$log" >&2
  exit 1
}
echo "$deb"
