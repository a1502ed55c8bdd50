#!/usr/bin/env bash
# The web page's tests in a real browser: builds build-web/mathsol.html
# (scripts/web.sh), installs the pinned Playwright (web/package-lock.json; no
# browser is downloaded) and runs web/tests/ in the chromium found on PATH, or
# the one MATHSOL_CHROMIUM names. The title screen is compared with the PNG that
# the native test run writes; when there is none yet, that test is run first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh

png=build/tests/pc/second_title_screen.png
if [ ! -f "$png" ]; then
  scripts/setup.sh test >/dev/null
  scripts/run_ctest.sh build -R '^TitleScreens\.' >/dev/null
fi

cd web
# npm's report only when it fails; the tests as dots, and every failure in full.
log=$(mktemp)
if ! PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
MATHSOL_TITLE_PNG="$PWD/../$png" npx playwright test --reporter=dot
