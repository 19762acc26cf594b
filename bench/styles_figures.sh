#!/bin/sh
# Figures of the house-style ranking with a large library: a copy of arbolys-cli beside a library
# of the shipped styles repeated to COUNT order lists, "run --style auto" on a key of the
# project's generator (1,000 lines); wall time and largest resident size from /usr/bin/time -v.
# Usage: bench/styles_figures.sh [BUILD_DIR] [COUNT]   (default: build, 10000 styles)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-"$racine/build"}
nombre=${2:-10000}
ninja -C "$construction" -j4 arbolys-cli cle_maison >/dev/null

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
mkdir -p "$dossier/copie/styles"
cp "$construction/src/cli/arbolys-cli" "$dossier/copie/"
cp "$racine"/styles/* "$dossier/copie/styles/"
k=0
while [ "$k" -lt "$nombre" ]; do
  for f in "$racine"/styles/*.cfg; do
    [ "$k" -lt "$nombre" ] || break
    cp "$f" "$dossier/copie/styles/$((100000 + k))-copie$k.cfg"
    k=$((k + 1))
  done
done
"$construction/bench/cle_maison" 1000 "$dossier/cle.txt"
/usr/bin/time -v "$dossier/copie/arbolys-cli" run --style auto "$dossier/cle.txt" >/dev/null 2>"$dossier/temps.txt" || true
echo "styles : $(ls "$dossier/copie/styles" | grep -c '\.cfg$')"
grep -E "Elapsed|Maximum resident|Exit status" "$dossier/temps.txt"
