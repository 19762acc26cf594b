#!/usr/bin/python3
"""The interactive key of an HTML export, driven in a real headless browser (Debian's chromium):
a path clicked down to a name through a sub-key, a step back, the keyboard, a restart; the path
and the names still possible are read on the page. Exit 77 (skipped) when chromium, its driver
or Selenium is missing."""
import os
import subprocess
import sys
import tempfile

SAUT = 77
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    print("Selenium absent : test sauté")
    sys.exit(SAUT)

NAVIGATEUR = "/usr/bin/chromium"
PILOTE = "/usr/bin/chromedriver"
if not (os.path.exists(NAVIGATEUR) and os.path.exists(PILOTE)):
    print("chromium ou chromedriver absent : test sauté")
    sys.exit(SAUT)

SOURCE = os.environ.get("ARBOLYS_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CLI = os.environ["ARBOLYS_CLI"]

echecs = []


def verifier(condition, message):
    if not condition:
        echecs.append(message)
        print("ÉCHEC :", message)


with tempfile.TemporaryDirectory() as dossier:
    page = os.path.join(dossier, "cle.html")
    subprocess.run([CLI, "export", "--format", "html", "--title", "Clé d'essai",
                    os.path.join(SOURCE, "tests", "data", "export", "petite-cle.cle"), "-o", page], check=True)
    options = webdriver.ChromeOptions()
    options.binary_location = NAVIGATEUR
    for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--window-size=1100,1000", "--user-data-dir=" + os.path.join(dossier, "profil")):
        options.add_argument(a)
    navigateur = webdriver.Chrome(service=Service(PILOTE), options=options)
    try:
        navigateur.get("file://" + page)

        def textes(selecteur):
            return [e.text for e in navigateur.find_elements(By.CSS_SELECTOR, selecteur)]

        def choisir(texte):
            for b in navigateur.find_elements(By.CSS_SELECTOR, "#choix button.branche"):
                if b.text.endswith(texte):
                    b.click()
                    return
            verifier(False, "pas de branche « %s » parmi %s" % (texte, textes("#choix button.branche")))

        def lieu():
            return navigateur.find_element(By.ID, "lieu").text

        tous = ["Aster", "Bellis", "Carduus", "Daucus", "Erysimum", "Ranunculus", "Sinapis"]
        verifier(lieu() == "Clé principale, couplet 1", "départ : " + lieu())
        verifier(textes("#restants li") == tous, "noms au départ : %s" % textes("#restants li"))
        verifier(textes("#chemin li") == [], "chemin au départ")

        choisir("Feuilles alternes")
        choisir("Fleurs jaunes")  # into the sub-key
        verifier(lieu() == "Clé 2 – Fleurs jaunes, couplet 1", "dans la sous-clé : " + lieu())
        verifier(textes("#restants li") == ["Erysimum", "Ranunculus", "Sinapis"], "noms de la sous-clé : %s" % textes("#restants li"))
        choisir("Pétales 5")
        choisir("Plante vivace")
        verifier(navigateur.find_element(By.ID, "resultat").text == "Nom trouvé : Ranunculus",
                 "résultat : " + navigateur.find_element(By.ID, "resultat").text)
        verifier(textes("#restants li") == ["Ranunculus"], "nom trouvé : %s" % textes("#restants li"))
        chemin = ["1. Feuilles alternes → 2", "2. Fleurs jaunes → Clé 2 – Fleurs jaunes", "1. Pétales 5 → 2",
                  "2. Plante vivace → Ranunculus"]
        verifier(textes("#chemin li") == chemin, "chemin : %s" % textes("#chemin li"))

        navigateur.find_element(By.ID, "retour").click()
        verifier(lieu() == "Clé 2 – Fleurs jaunes, couplet 2", "après le retour : " + lieu())
        verifier(textes("#chemin li") == chemin[:3], "chemin après le retour : %s" % textes("#chemin li"))
        verifier(textes("#restants li") == ["Ranunculus", "Sinapis"], "noms après le retour : %s" % textes("#restants li"))
        verifier(navigateur.find_element(By.ID, "resultat").get_attribute("hidden") is not None, "résultat resté affiché")

        # The keyboard: digits choose a lead, Backspace steps back, Escape restarts.
        corps = navigateur.find_element(By.TAG_NAME, "body")
        corps.send_keys("1")
        verifier(navigateur.find_element(By.ID, "resultat").text == "Nom trouvé : Sinapis", "touche 1")
        corps.send_keys(Keys.BACKSPACE)
        verifier(len(textes("#chemin li")) == 3, "touche retour arrière")
        focalise = navigateur.switch_to.active_element
        verifier(focalise.get_attribute("class") == "branche", "le focus reste sur une branche")
        corps.send_keys(Keys.ESCAPE)
        verifier(lieu() == "Clé principale, couplet 1" and textes("#chemin li") == [], "touche Échap")
        verifier(textes("#restants li") == tous, "noms après Échap : %s" % textes("#restants li"))

        choisir("Feuilles opposées")
        navigateur.find_element(By.ID, "recommencer").click()
        verifier(textes("#chemin li") == [] and lieu() == "Clé principale, couplet 1", "recommencer")

        # Names that are also properties of every JavaScript object are names like the others.
        speciale = os.path.join(dossier, "proprietes.cle")
        with open(speciale, "w", encoding="cp1252") as f:
            f.write("1,0 $ a $ toString\n1,2 $ b\n2,0 $ c $ constructor\n2,0 $ d $ __proto__\n")
        page2 = os.path.join(dossier, "proprietes.html")
        subprocess.run([CLI, "export", "--format", "html", speciale, "-o", page2], check=True)
        navigateur.get("file://" + page2)
        verifier(sorted(textes("#restants li")) == ["__proto__", "constructor", "toString"],
                 "noms qui sont des propriétés d'objet : %s" % textes("#restants li"))
        navigateur.get("file://" + page)

        capture = os.environ.get("ARBOLYS_CAPTURES")
        if capture:
            choisir("Feuilles alternes")
            choisir("Fleurs jaunes")
            navigateur.save_screenshot(os.path.join(capture, "cle-interactive-bureau.png"))
            navigateur.set_window_size(390, 900)
            navigateur.save_screenshot(os.path.join(capture, "cle-interactive-telephone.png"))
    finally:
        navigateur.quit()

if echecs:
    sys.exit(1)
print("clé interactive : chemin, retour, clavier et noms restants vérifiés")
