#!/bin/sh
# Figures of arbolys-cli's renumbering and exports on the generated key of about 100,000 lines:
# each command timed as a whole process (wall and CPU seconds, median of RUNS runs).
# Usage: bench/publication_figures.sh [BUILD_DIR] [RUNS]   (default: build/figures, 5 runs)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-"$racine/build/figures"}
essais=${2:-5}
if [ ! -f "$construction/build.ninja" ]; then
  cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$construction" -j4 arbolys-cli cle_maison >/dev/null
cli="$construction/src/cli/arbolys-cli"

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# The repository's own generated key in an author's house style: 100,000 lines, 20 sub-keys,
# turned into the strict form by the predefined orders.
"$construction/bench/cle_maison" 100000 "$dossier/source.txt"
"$cli" run "$dossier/source.txt" -o "$dossier/cle.cle" 2>/dev/null
printf '%s lines in the transformed key\n' "$(wc -l <"$dossier/cle.cle")"

# mesurer LABEL COMMAND...: prints the median wall and CPU seconds over the runs.
mesurer() {
  libelle=$1
  shift
  : >"$dossier/temps"
  i=0
  while [ "$i" -lt "$essais" ]; do
    /usr/bin/time -f '%e %U %S' -a -o "$dossier/temps" "$@" >/dev/null 2>&1 || {
      echo "$libelle: the command failed" >&2
      exit 1
    }
    i=$((i + 1))
  done
  milieu=$(((essais + 1) / 2))
  mur=$(cut -d' ' -f1 "$dossier/temps" | sort -n | sed -n "${milieu}p")
  cpu=$(awk '{ print $2 + $3 }' "$dossier/temps" | sort -n | sed -n "${milieu}p")
  printf '%-22s wall %s s  cpu %s s\n' "$libelle" "$mur" "$cpu"
}

mesurer "renumber" "$cli" renumber "$dossier/cle.cle" -o "$dossier/renumerotee.cle"
for format in bracketed indented markdown html latex keybase keybase-csv; do
  mesurer "export $format" "$cli" export --format "$format" "$dossier/cle.cle" -o "$dossier/sortie"
done
