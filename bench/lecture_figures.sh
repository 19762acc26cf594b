#!/bin/sh
# Figures of `arbolys-cli run --style auto` (the library of styles and the reader of printed keys)
# beside a plain `run`, each timed as a whole process (wall and CPU seconds, median of RUNS runs):
# on the generated key of about 100,000 lines (50,000 couplets, 20 sub-keys, comments) and on a
# key of 300 leads. The keys come from genkey.py (GENKEY, default ../shared/tools/genkey.py
# beside the repository), else from the repository's own generator (bench/cle_maison).
# Usage: bench/lecture_figures.sh [BUILD_DIR] [RUNS]   (default: build/figures, 5 runs)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-"$racine/build/figures"}
essais=${2:-5}
if [ ! -f "$construction/build.ninja" ]; then
  cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$construction" -j4 arbolys-cli cle_maison >/dev/null
cli="$construction/src/cli/arbolys-cli"
genkey=${GENKEY:-"$racine/../shared/tools/genkey.py"}

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
if [ -f "$genkey" ]; then
  python3 "$genkey" 50000 --subkeys 20 --comments >"$dossier/grande.txt"
  python3 "$genkey" 150 >"$dossier/petite.txt"
else
  "$construction/bench/cle_maison" 100000 "$dossier/grande.txt"
  "$construction/bench/cle_maison" 300 "$dossier/petite.txt"
fi
printf '%s lines and %s lines\n' "$(wc -l <"$dossier/grande.txt")" "$(wc -l <"$dossier/petite.txt")"

# mesurer LABEL COMMAND...: prints the median wall and CPU seconds over the runs (exit status 0
# or 1: a key with syntax errors is still a run).
mesurer() {
  libelle=$1
  shift
  : >"$dossier/temps"
  i=0
  while [ "$i" -lt "$essais" ]; do
    /usr/bin/time -f '%e %U %S %x' -a -o "$dossier/temps" "$@" >/dev/null 2>&1 || true
    i=$((i + 1))
  done
  if awk '$4 > 1 { exit 1 }' "$dossier/temps"; then :; else
    echo "$libelle: the command failed" >&2
    exit 1
  fi
  milieu=$(((essais + 1) / 2))
  mur=$(cut -d' ' -f1 "$dossier/temps" | sort -n | sed -n "${milieu}p")
  cpu=$(awk '{ print $2 + $3 }' "$dossier/temps" | sort -n | sed -n "${milieu}p")
  printf '%-34s wall %s s  cpu %s s\n' "$libelle" "$mur" "$cpu"
}

for cle in grande petite; do
  mesurer "run $cle" "$cli" run "$dossier/$cle.txt" -o "$dossier/sortie.cle"
  mesurer "run --style auto $cle" "$cli" run --style auto "$dossier/$cle.txt" -o "$dossier/sortie.cle"
done
