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

        # Every name of a key can be reached by clicking: a key with a sub-key, and a key made of
        # parallel tables (the player starts at the list of them), walked depth first.
        def lire_noms_cle(chemin):
            noms = set()
            with open(chemin, encoding="cp1252") as f:
                for ligne in f:
                    champs = ligne.rstrip("\n").split("$")
                    if len(champs) == 3 and champs[0].split(",")[1].strip().lstrip("0") == "":
                        noms.add(champs[2].strip())
            return noms

        def atteints(page_cle):
            navigateur.get("file://" + page_cle)
            trouves = set()

            def branches():
                return navigateur.find_elements(By.CSS_SELECTOR, "#choix button.branche")

            def descendre(profondeur):
                resultat = navigateur.find_element(By.ID, "resultat")
                if resultat.get_attribute("hidden") is None:
                    texte = resultat.text
                    for prefixe in ("Nom trouvé : ", "Name found: "):
                        if texte.startswith(prefixe):
                            trouves.add(texte[len(prefixe):])
                    return
                if profondeur > 40:
                    return
                for i in range(len(branches())):
                    branches()[i].click()
                    descendre(profondeur + 1)
                    navigateur.find_element(By.ID, "retour").click()

            descendre(0)
            return trouves

        for nom_cle, attendus in (
                ("petite-cle.cle", {"Aster", "Bellis", "Carduus", "Daucus", "Erysimum", "Ranunculus", "Sinapis"}),
                ("tables-paralleles.cle", None)):
            source = os.path.join(SOURCE, "tests", "data", "export", nom_cle)
            sortie = os.path.join(dossier, nom_cle + ".html")
            subprocess.run([CLI, "export", "--format", "html", source, "-o", sortie], check=True)
            if attendus is None:
                attendus = lire_noms_cle(source)
            trouves = atteints(sortie)
            verifier(trouves == attendus, "%s : noms atteints %s, attendus %s" % (nom_cle, sorted(trouves), sorted(attendus)))

        # A key of parallel tables starts at the list of its tables, in the key's language.
        navigateur.get("file://" + os.path.join(dossier, "tables-paralleles.cle.html"))
        verifier(lieu() == "Choose a key", "départ d'une clé de tables : " + lieu())
        verifier(navigateur.find_element(By.TAG_NAME, "html").get_attribute("lang") == "en", "langue de la page")
        verifier([b.text for b in navigateur.find_elements(By.CSS_SELECTOR, "#choix button.branche")] ==
                 ["1. Key 1 – Table I: trees", "2. Key 2 – Table II: herbs"], "liste des tables : %s" % textes("#choix button.branche"))
        verifier(len(textes("#restants li")) == 7, "noms au départ : %s" % textes("#restants li"))
        # "Not sure" follows both leads: both couplets are open, the names of both stay possible.
        choisir("Key 2 – Table II: herbs")
        navigateur.find_element(By.CSS_SELECTOR, "#choix button.incertain").click()
        verifier(lieu().startswith("Several possibilities"), "pas sûr : " + lieu())
        verifier(textes("#restants li") == ["Myosotis arvensis (L.) Hill", "Ranunculus acris L.", "toString",
                                            "Veronica chamaedrys L."], "noms après pas sûr : %s" % textes("#restants li"))
        ecartes = navigateur.find_element(By.ID, "nombre-ecartes").text
        verifier(ecartes == "3", "noms écartés : " + ecartes)
        # The search box: part of a name gives the name and its path; choosing it walks there.
        navigateur.find_element(By.ID, "recommencer").click()
        navigateur.find_element(By.ID, "recherche").send_keys("chamae")
        trouve = navigateur.find_elements(By.CSS_SELECTOR, "#trouves button.trouve")
        verifier([t.text for t in trouve] == ["Veronica chamaedrys L. : Key 2 – Table II: herbs → 1b → 2b → 1a"],
                 "recherche : %s" % [t.text for t in trouve])
        if trouve:
            trouve[0].click()
            verifier(navigateur.find_element(By.ID, "resultat").text == "Name found: Veronica chamaedrys L.",
                     "aller au nom cherché : " + navigateur.find_element(By.ID, "resultat").text)
        navigateur.set_window_size(390, 900)
        capture = os.environ.get("ARBOLYS_CAPTURES")
        if capture:
            navigateur.save_screenshot(os.path.join(capture, "tables-telephone.png"))
        navigateur.set_window_size(1100, 1000)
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
