#!/usr/bin/env bash
# Installs what building the web page needs and is missing, then builds it:
# build-web/mathsol.html, one file with everything inside, to open in a browser
# from disk or from any web server. The data files are made by the build-time
# tools, which emscripten cannot build to run here: they are built for this
# machine first, in build-web-tools/.
#   scripts/web.sh            build the page (CMAKE_BUILD_PARALLEL_LEVEL: the jobs)
#   cmake --install build-web --prefix DIR   puts it in DIR/share/mathsol/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web

# emscripten's tools are scripts for nodejs that need Debian's node modules,
# which a nodejs from elsewhere does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Configured once each; then only what changed is built, through scripts/build.sh
# (a progress line on standard error, nothing when there is nothing to do).
if [ ! -f build-web-tools/CMakeCache.txt ]; then
  echo "web: configuring build-web-tools (the build-time tools, for this machine)" >&2
  cmake -S . -B build-web-tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DMATHSOL_TESTS=OFF >/dev/null
fi
scripts/build.sh build-web-tools mathsol_make_driver mathsol_make_stroke_font mathsol_make_text_font
if [ ! -f build-web/CMakeCache.txt ]; then
  echo "web: configuring build-web (emscripten)" >&2
  cmake --preset web >/dev/null
fi
scripts/build.sh build-web
