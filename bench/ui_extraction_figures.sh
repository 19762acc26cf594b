#!/bin/sh
# Figures of the extraction and walk windows on the generated key of about 100,000 lines
# (offscreen): the key is run through the predefined orders, with "Les renvois(... ^9999^1)"
# so that no couplet number exceeds the announced maximum, then shown in both windows.
# Usage: bench/ui_extraction_figures.sh [BUILD_DIR] [--grab DIR]
#        (default BUILD_DIR: build/figures, configured if needed)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-"$racine/build/figures"}
[ $# -gt 0 ] && shift
if [ ! -f "$construction/build.ninja" ]; then
  cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$construction" -j4 ui_extraction_figures cle_maison arbolys-cli >/dev/null
programme="$construction/bench/ui_extraction_figures"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# The repository's own generated key in an author's house style: 100,000 lines, 20 sub-keys.
"$construction/bench/cle_maison" 100000 "$travail/cle.txt"
cat > "$travail/ordres.cfg" <<'ORDRES'
Supprime les espaces()
Remplace par, avec nombre(	^ . E.^#	^ . E.)
Remplacement simple(N° ^N°)
Supprime les tabulation en début de ligne()
Supprime espace avant tabulation()
Numérotation(0^.)
Pas de numéro au début(1^-)
Sous clé(Clé N°^CS)
Supprime les lignes vides()
Met les renvois non mentionnés()
Les renvois(... ^9999^1)
Supprime les tabulations en fin de ligne()
Supprime toutes les tabulations()
Supprime les espaces()
Supprimer(#)
ORDRES
"$construction/src/cli/arbolys-cli" run -c "$travail/ordres.cfg" "$travail/cle.txt" -o "$travail/cle.cle" \
  >/dev/null 2>&1 || true
QT_QPA_PLATFORM=offscreen "$programme" "$travail/cle.cle" --maxi 9999 "$@"
