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
ninja -C "$construction" -j4 ui_commentaire_figures cle_maison >/dev/null
programme="$construction/bench/ui_commentaire_figures"

if [ $# -ge 2 ]; then
  QT_QPA_PLATFORM=offscreen "$programme" "$2"
else
  cle=$(mktemp --suffix=.txt)
  trap 'rm -f "$cle"' EXIT
  # The repository's own generated key in an author's house style: 100,000 lines, 20 sub-keys.
  "$construction/bench/cle_maison" 100000 "$cle"
  QT_QPA_PLATFORM=offscreen "$programme" "$cle"
fi
