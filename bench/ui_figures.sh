#!/bin/sh
# Figures of the desktop program on the generated key of about 100,000 lines (offscreen):
# opening the key, "Lancer" with the predefined orders, opening the history window; then the
# same on a key of one line of 50 MB (a raw line, then a couplet of the house style with a
# 50 MB text), with the longest time without events and the peak memory.
# Usage: bench/ui_figures.sh [BUILD_DIR]   (default: build/figures, configured if needed)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-"$racine/build/figures"}
if [ ! -f "$construction/build.ninja" ]; then
  cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$construction" -j4 ui_figures cle_maison >/dev/null

cle=$(mktemp --suffix=.txt)
longue=$(mktemp --suffix=.txt)
trap 'rm -f "$cle" "$longue"' EXIT
# The repository's own generated key in an author's house style: 100,000 lines, 20 sub-keys.
"$construction/bench/cle_maison" 100000 "$cle"
QT_QPA_PLATFORM=offscreen "$construction/bench/ui_figures" "$cle"

echo
echo "One line of 50 MB ('x' repeated, no break):"
head -c 50000000 /dev/zero | tr '\0' x >"$longue"
QT_QPA_PLATFORM=offscreen "$construction/bench/ui_figures" "$longue"

echo
echo "One couplet line with a 50 MB text (1 TEXT<TAB>Rosa):"
{
  printf '1 '
  yes 'feuilles opposees velues ' | tr -d '\n' | head -c 50000000
  printf '\tRosa\r\n'
} >"$longue"
QT_QPA_PLATFORM=offscreen "$construction/bench/ui_figures" "$longue"
