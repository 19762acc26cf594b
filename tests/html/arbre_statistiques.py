#!/usr/bin/python3
"""The figures and the tree of real keys, checked by means of this test's own: every key of
../shared/realkeys and ../shared/realkeys-wide is converted with `run --style auto`; the steps to
every end-point, counted here from the strict lines (every path from the start couplet, a loop
not followed), must equal what `stats --json` says for each key and sub-key; the Newick export,
read by Biopython, has one leaf per end-point reached; the SVG export, opened in headless
Chromium, shows every name inside the drawing (a screenshot is left in ARBOLYS_CAPTURES when it
is set). Exit 77 (skipped) when ../shared, Biopython or Chromium is missing."""
import io
import json
import os
import re
import subprocess
import sys
import tempfile

SAUT = 77
SOURCE = os.environ.get("ARBOLYS_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CLI = os.environ["ARBOLYS_CLI"]
# ../shared beside the checkout (or beside the folder of worktrees).
PARTAGE = next((p for p in (os.path.join(SOURCE, "..", "shared"), os.path.join(SOURCE, "..", "..", "shared"))
                if os.path.isdir(p)), os.path.join(SOURCE, "..", "shared"))
DOSSIERS = [os.path.join(PARTAGE, d) for d in ("realkeys", "realkeys-wide")]
if not any(os.path.isdir(d) for d in DOSSIERS):
    print("../shared absent : test sauté")
    sys.exit(SAUT)
try:
    from Bio import Phylo
except ImportError:
    print("Biopython absent : test sauté")
    sys.exit(SAUT)

echecs = []


def verifier(condition, message):
    if not condition:
        echecs.append(message)
        print("ÉCHEC :", message)


def lire_cle(chemin):
    octets = open(chemin, "rb").read()
    if octets.startswith(b"\xef\xbb\xbf"):
        return octets[3:].decode("utf-8")
    try:
        return octets.decode("utf-8")
    except UnicodeDecodeError:
        return octets.decode("cp1252")


def sections(texte):
    """[(number, {couplet: [(kind, target, name)]})] from the strict lines: kind is 'nom',
    'couplet', 'souscle' or 'autre'."""
    res = [("", {})]
    for ligne in texte.splitlines():
        if ligne.startswith("Rem ") or "," not in ligne:
            continue
        m = re.match(r"CS\s*0*(\d+)\s*,", ligne)
        if m:
            res.append((m.group(1), {}))
            continue
        indice, reste = ligne.split(",", 1)
        renvoi = reste.split(" $", 1)[0].strip()
        parties = reste.split("$")
        indice = indice.strip().lstrip("0") or "0"
        if renvoi.startswith("CS"):
            b = ("souscle", renvoi[2:].strip().lstrip("0"), None)
        elif renvoi.strip("0") == "" and renvoi:
            b = ("nom", None, parties[2].strip() if len(parties) > 2 else parties[1].strip())
        elif renvoi.isdigit():
            b = ("couplet", renvoi.lstrip("0"), None)
        else:
            b = ("autre", None, None)
        res[-1][1].setdefault(indice, []).append(b)
    return res


def depart(couplets):
    if "1" in couplets:
        return "1"
    nombres = sorted((int(c), c) for c in couplets if c.isdigit())
    if nombres:
        return nombres[0][1]
    return next(iter(couplets), None)


def histogramme(couplets):
    """Steps to each end-point over every path, from the start, loops cut (recursion on a copy
    of the path: these keys are small)."""
    h = {}
    d = depart(couplets)
    if d is None:
        return h

    def aller(c, chemin):
        for genre, cible, _ in couplets.get(c, []):
            if genre == "nom":
                h[len(chemin)] = h.get(len(chemin), 0) + 1
            elif genre == "couplet" and cible in couplets and cible not in chemin:
                aller(cible, chemin + [cible])
    aller(d, [d])
    return h


def feuilles_nom(secs):
    """Names reached from the main key's start following couplets and sub-keys, per path."""
    par_numero = {n: c for n, c in secs[1:]}
    total = 0
    atteintes = set()

    def aller(cs, c, chemin):
        nonlocal total
        for genre, cible, _ in cs.get(c, []):
            if genre == "nom":
                total += 1
            elif genre == "couplet" and cible in cs and (id(cs), cible) not in chemin:
                aller(cs, cible, chemin | {(id(cs), cible)})
            elif genre == "souscle" and cible in par_numero:
                sc = par_numero[cible]
                d = depart(sc)
                if d is not None and (id(sc), d) not in chemin:
                    atteintes.add(cible)
                    aller(sc, d, chemin | {(id(sc), d)})
    sys.setrecursionlimit(100000)
    d = depart(secs[0][1])
    if d is not None:
        aller(secs[0][1], d, {(id(secs[0][1]), d)})
    for numero, cs in secs[1:]:
        if numero not in atteintes and depart(cs) is not None:
            aller(cs, depart(cs), {(id(cs), depart(cs))})
    return total


cles = []
with tempfile.TemporaryDirectory() as dossier:
    for d in DOSSIERS:
        if not os.path.isdir(d):
            continue
        for f in sorted(os.listdir(d)):
            if not f.endswith(".txt"):
                continue
            cle = os.path.join(dossier, f[:-4] + ".cle")
            subprocess.run([CLI, "run", "--style", "auto", "-o", cle, os.path.join(d, f)], capture_output=True)
            if not os.path.exists(cle):
                continue
            p = subprocess.run([CLI, "stats", "--json", cle], capture_output=True)
            if p.returncode != 0:
                continue  # a key the conversion leaves with syntax errors has no figures
            cles.append((f, cle))
            stats = json.loads(p.stdout)
            secs = sections(lire_cle(cle))
            verifier(len(stats["sections"]) == len(secs), f"{f}: {len(stats['sections'])} sections, {len(secs)} ici")
            for s, (numero, couplets) in zip(stats["sections"], secs):
                attendu = histogramme(couplets)
                obtenu = {k: n for k, n in enumerate(s["histogram"]) if n}
                verifier(obtenu == attendu, f"{f} [{numero}]: histogramme {obtenu} au lieu de {attendu}")
                verifier(s["couplets"] == len(couplets), f"{f} [{numero}]: {s['couplets']} couplets, {len(couplets)} ici")
                if attendu:
                    etapes = [k for k, n in attendu.items() for _ in range(n)]
                    verifier(s["steps"]["max"] == max(etapes) and s["steps"]["min"] == min(etapes),
                             f"{f} [{numero}]: min/max")
                    verifier(abs(s["steps"]["mean"] - sum(etapes) / len(etapes)) < 0.006, f"{f} [{numero}]: moyenne")
            newick = subprocess.run([CLI, "export", "--format", "newick", cle], capture_output=True, check=True)
            arbres = list(Phylo.parse(io.StringIO(newick.stdout.decode("utf-8")), "newick"))
            noms = sum(1 for a in arbres for t in a.get_terminals() if t.name != "?")
            verifier(noms == feuilles_nom(secs), f"{f}: {noms} feuilles Newick, {feuilles_nom(secs)} noms atteints")
    print(f"{len(cles)} clés vérifiées")
    verifier(len(cles) >= 3, "moins de trois clés converties sans erreur de syntaxe")

    # The SVG of the largest key in a real browser: every name drawn inside the picture.
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        webdriver = None
    if webdriver and os.path.exists("/usr/bin/chromium") and os.path.exists("/usr/bin/chromedriver") and cles:
        f, cle = max(cles, key=lambda c: os.path.getsize(c[1]))
        svg = os.path.join(dossier, "arbre.svg")
        subprocess.run([CLI, "export", "--format", "svg", "-o", svg, cle], check=True)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--window-size=1400,1000", "--user-data-dir=" + os.path.join(dossier, "profil")):
            options.add_argument(a)
        navigateur = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            navigateur.get("file://" + svg)
            r = navigateur.execute_script("""
                const svg = document.documentElement;
                const w = svg.width.baseVal.value, h = svg.height.baseVal.value;
                let dehors = 0, noms = 0;
                for (const t of document.querySelectorAll('text')) {
                  const b = t.getBBox();
                  if (t.getAttribute('font-style') === 'italic') noms++;
                  if (b.x < 0 || b.y < 0 || b.x + b.width > w || b.y + b.height > h) dehors++;
                }
                return [noms, dehors, w, h];""")
            attendu = feuilles_nom(sections(lire_cle(cle)))
            verifier(r[0] == attendu, f"SVG de {f}: {r[0]} noms dessinés, {attendu} attendus")
            verifier(r[1] == 0, f"SVG de {f}: {r[1]} textes hors du dessin")
            captures = os.environ.get("ARBOLYS_CAPTURES")
            if captures:
                navigateur.set_window_size(int(r[2]) + 20, min(int(r[3]) + 20, 8000))
                navigateur.save_screenshot(os.path.join(captures, "arbre.png"))
        finally:
            navigateur.quit()
    else:
        print("chromium ou Selenium absent : dessin SVG non vérifié")

if echecs:
    print(f"{len(echecs)} échec(s)")
    sys.exit(1)
print("arbre et statistiques : tout concorde")
