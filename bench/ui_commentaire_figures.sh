#!/bin/sh
# Figure of "Mettre comme commentaire" on the whole generated key of about 100,000 lines
# (offscreen).
# Usage: bench/ui_commentaire_figures.sh [BUILD_DIR] [KEY.txt]
#        (default BUILD_DIR: build/figures, configured if needed; default key: generated)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-"$racine/build/figures"}
if [ ! -f "$construction/build.ninja" ]; then
  cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$construction" -j4 arbolys_ui >/dev/null

programme="$construction/ui_commentaire_figures"
c++ -std=c++20 -O2 -fPIC -o "$programme" "$racine/bench/ui_commentaire_figures.cpp" -I"$racine/src" \
  "$construction/src/ui/libarbolys_ui.a" "$construction/src/core/libarbolys_run.a" \
  "$construction/src/core/libarbolys_actions.a" "$construction/src/core/libarbolys_analysis.a" \
  "$construction/src/core/libarbolys_report.a" "$construction/src/core/libarbolys_toolbar.a" \
  "$construction/src/core/libarbolys_text.a" \
  $(pkg-config --cflags --libs Qt6Widgets Qt6Svg)

if [ $# -ge 2 ]; then
  QT_QPA_PLATFORM=offscreen "$programme" "$2"
else
  cle=$(mktemp --suffix=.txt)
  trap 'rm -f "$cle"' EXIT
  python3 "$racine/../shared/tools/genkey.py" 50000 --subkeys 20 --comments -o "$cle"
  QT_QPA_PLATFORM=offscreen "$programme" "$cle"
fi
