#include "core/actions/ActionsNettoyage.h"

#include <algorithm>
#include <vector>

#include "core/text/Cp1252.h"

namespace arbolys {

namespace {

constexpr char Blanc = ' ';
constexpr char Tab = texte::Tab;

// Only the space character counts as a blank: a tab stops the trimming.
void retirerBlancsAuxBouts(std::string& ligne) {
  const std::size_t dernier = ligne.find_last_not_of(Blanc);
  if (dernier == std::string::npos) {
    ligne.clear();
    return;
  }
  ligne.erase(dernier + 1);
  ligne.erase(0, ligne.find_first_not_of(Blanc));
}

// Removing the blank after the first tab that is followed by one, again and again, takes
// away every blank of a run that directly follows a tab: a blank goes when the last
// character kept is a tab. Done in place: the characters kept are written over the line.
void retirerBlancsApresTab(std::string& ligne) {
  std::size_t garde = 0;
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    const char ch = ligne[i];
    if (ch == Blanc && garde > 0 && ligne[garde - 1] == Tab) continue;
    ligne[garde++] = ch;
  }
  ligne.resize(garde);
}

// Likewise every blank of a run that directly precedes a tab goes.
void retirerBlancsAvantTab(std::string& ligne) {
  std::size_t garde = 0;
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    const char ch = ligne[i];
    if (ch == Tab) {
      while (garde > 0 && ligne[garde - 1] == Blanc) --garde;
    }
    ligne[garde++] = ch;
  }
  ligne.resize(garde);
}

// Every run of tabs shrinks to one tab.
void fusionnerTabs(std::string& ligne) {
  const auto fin = std::unique(ligne.begin(), ligne.end(), [](char a, char b) { return a == Tab && b == Tab; });
  ligne.erase(fin, ligne.end());
}

void nettoyerAutourDesTabs(std::string& ligne, const TParametresActions& p) {
  retirerBlancsApresTab(ligne);
  retirerBlancsAvantTab(ligne);
  fusionnerTabs(ligne);
  // A line of the source key's comments gets the comment prefix; the sign stays after it.
  if (texte::commencePar(ligne, p.Com)) ligne.insert(0, p.Rem);
}

bool estLigneVide(const std::string& ligne) { return ligne.empty() || ligne == " "; }

}  // namespace

void actionSupprimeLesEspaces(ContexteAction& c) {
  pourChaqueLigne(c, retirerBlancsAuxBouts);
  c.SignalerEtape(cp1252::W("Supprime les espaces en début et fin de ligne"));
}

void actionSupprimeEspaceAvantTab(ContexteAction& c) {
  const TParametresActions& p = c.p;
  pourChaqueLigne(c, [&](std::string& ligne) { nettoyerAutourDesTabs(ligne, p); });
  c.SignalerEtape(cp1252::W("supprime les espaces après une tabulation et double tabulation"));
}

void actionSupprimeToutesTabs(ContexteAction& c) {
  pourChaqueLigne(c,
                  [](std::string& ligne) { ligne.erase(std::remove(ligne.begin(), ligne.end(), Tab), ligne.end()); });
  c.SignalerEtape("supprime le tabulation");
}

void actionSupprimeTabsDebut(ContexteAction& c) {
  pourChaqueLigne(c, [](std::string& ligne) { ligne.erase(0, std::min(ligne.find_first_not_of(Tab), ligne.size())); });
  c.SignalerEtape(cp1252::W("supprime le tabulation en début de ligne"));
}

void actionSupprimeTabsFin(ContexteAction& c) {
  pourChaqueLigne(c, [](std::string& ligne) {
    const std::size_t dernier = ligne.find_last_not_of(Tab);
    ligne.erase(dernier == std::string::npos ? 0 : dernier + 1);
  });
  c.SignalerEtape("supprime le tabulation en fin de ligne");
}

// Walks from the last line to the first, so a removal never moves a line still to be tested.
// The blank lines are only marked during the walk and dropped together at its end, which gives
// the same key without shifting the rest of the key once per removed line.
void actionSupprimeLignesVides(ContexteAction& c) {
  const std::size_t n = c.cle.size();
  std::vector<bool> aRetirer(n, false);
  for (std::size_t i = n; i-- > 0;) {
    c.SignalerLigne(i);
    aRetirer[i] = estLigneVide(c.cle[i]);
  }
  std::size_t garde = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (aRetirer[i]) continue;
    if (garde != i) c.cle[garde] = std::move(c.cle[i]);
    ++garde;
  }
  c.cle.resize(garde);
  c.SignalerEtape("supprime les lignes vides");
}

}  // namespace arbolys
