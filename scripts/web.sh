#!/usr/bin/env bash
# Installs what building the web page needs and is missing, then builds it:
# build-web/mathsol.html, one file with everything inside, to open in a browser
# from disk or from any web server. The data files are made by the build-time
# tools, which emscripten cannot build to run here: they are built for this
# machine first, in build-web-tools/.
#   scripts/web.sh            build the page
#   cmake --install build-web --prefix DIR   puts it in DIR/share/mathsol/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web

# emscripten's tools are scripts for nodejs that need Debian's node modules,
# which a nodejs from elsewhere does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

cmake -S . -B build-web-tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DMATHSOL_TESTS=OFF >/dev/null
ninja -C build-web-tools mathsol_make_driver mathsol_make_stroke_font mathsol_make_text_font
cmake --preset web >/dev/null
cmake --build --preset web
echo "Built build-web/mathsol.html"
