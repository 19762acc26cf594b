#!/bin/sh
# Figures of the desktop program on the generated key of about 100,000 lines (offscreen):
# opening the key, "Lancer" with the predefined orders, opening the history window.
# Usage: bench/ui_figures.sh [BUILD_DIR]   (default: build/figures, configured if needed)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-"$racine/build/figures"}
if [ ! -f "$construction/build.ninja" ]; then
  cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$construction" -j4 arbolys_ui arbolys_core >/dev/null

programme="$construction/ui_figures"
c++ -std=c++20 -O2 -fPIC -o "$programme" "$racine/bench/ui_figures.cpp" \
  -I"$racine/src/ui" -I"$racine/src/core" \
  "$construction/src/ui/libarbolys_ui.a" "$construction/src/core/libarbolys_core.a" \
  $(pkg-config --cflags --libs Qt6Widgets Qt6Svg)

cle=$(mktemp --suffix=.txt)
trap 'rm -f "$cle"' EXIT
python3 "$racine/../shared/tools/genkey.py" 50000 --subkeys 20 --comments -o "$cle"
QT_QPA_PLATFORM=offscreen "$programme" "$cle"
