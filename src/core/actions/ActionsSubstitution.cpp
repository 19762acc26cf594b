#include "core/actions/ActionsSubstitution.h"

#include <algorithm>

#include "core/text/Cp1252.h"

namespace arbolys {

namespace {

// After the symbols have become tabs, a run of two or more tabs marks the gap before the
// renvoi. Removing the first tab of the line again and again while two tabs touch anywhere
// deletes every tab before the last such run and shrinks that run to one tab; the tabs after
// it stay. Done here in one pass instead of one removal at a time.
void garderLaDerniereSerieDeTabulations(std::string& ligne) {
  const std::size_t paire = ligne.rfind("\t\t");
  if (paire == std::string::npos) return;
  // `paire + 1` is a tab of the last run; everything before it loses its tabs.
  const auto avant = ligne.begin() + static_cast<std::ptrdiff_t>(paire + 1);
  const auto fin = std::remove(ligne.begin(), avant, texte::Tab);
  ligne.erase(fin, avant);
}

// The number between the marks: `debutI`, digits (possibly none), `FinI`. Only the first
// opening mark of the line is examined.
void remplacerAutourDuNombre(std::string& ligne, const TParametresActions& p) {
  if (ligne.empty() || texte::commencePar(ligne, p.Rem)) return;
  if (!texte::contient(ligne, p.debutI) || !texte::contient(ligne, p.FinI)) return;
  const std::size_t ouverture = ligne.find(p.debutI);
  const std::size_t debutNombre = ouverture + p.debutI.size();  // 0-based
  if (debutNombre >= ligne.size()) return;                      // the mark ends the line
  std::size_t finNombre = debutNombre;
  while (finNombre < ligne.size() && texte::estChiffre(ligne[finNombre])) ++finNombre;
  if (ligne.compare(finNombre, p.FinI.size(), p.FinI) != 0) return;

  std::string resultat;
  resultat.reserve(ligne.size() + p.debutD.size() + p.FinD.size());
  resultat.append(ligne, 0, debutNombre);
  resultat += p.debutD;
  resultat.append(ligne, debutNombre, finNombre - debutNombre);
  resultat += p.FinD;
  resultat.append(ligne, finNombre + p.FinI.size(), std::string::npos);
  ligne.swap(resultat);
}

// Occurrences starting at 1-based position `depuis` or later are replaced; the characters
// before it are kept as they are, even when an occurrence straddles the boundary.
void remplacerApresPosition(std::string& ligne, const std::string& a, const std::string& b, long long depuis) {
  if (depuis > static_cast<long long>(ligne.size())) return;  // nothing from that position on
  if (depuis <= 1) {
    texte::remplacerTout(ligne, a, b);
    return;
  }
  std::string fin = texte::finDepuis(ligne, depuis);
  if (texte::remplacerTout(fin, a, b) == 0) return;
  ligne.resize(static_cast<std::size_t>(depuis - 1));
  ligne += fin;
}

}  // namespace

void actionRemplacementSimple(ContexteAction& c) {
  const TParametresActions& p = c.p;
  pourChaqueLigne(c, [&](std::string& ligne) { texte::remplacerTout(ligne, p.Remplacer2, p.Par2); });
  c.SignalerEtape("remplace ... par ...");
}

void actionTransformeEnTabulation(ContexteAction& c) {
  const TParametresActions& p = c.p;
  pourChaqueLigne(c, [&](std::string& ligne) {
    texte::remplacerTout(ligne, p.tabulation, std::string_view("\t", 1));
    garderLaDerniereSerieDeTabulations(ligne);
  });
  c.SignalerEtape("Remplace les symboles en tabulation");
}

// Reports no step: it leaves nothing in the log's step lines nor in the history.
void actionRemplaceAvecNombre(ContexteAction& c) {
  const TParametresActions& p = c.p;
  pourChaqueLigne(c, [&](std::string& ligne) { remplacerAutourDuNombre(ligne, p); });
}

void actionSupprimer(ContexteAction& c) {
  const TParametresActions& p = c.p;
  pourChaqueLigne(c, [&](std::string& ligne) { texte::supprimerTout(ligne, p.Supprime); });
  c.SignalerEtape("supprime le texte");
}

void actionRemplaceSiEnFin(ContexteAction& c) {
  const TParametresActions& p = c.p;
  pourChaqueLigne(c, [&](std::string& ligne) { remplacerApresPosition(ligne, p.remplacerfin, p.parfin, p.FinNbcar); });
  c.SignalerEtape(cp1252::W("remplace ... par ... (à la fin)"));
}

void actionRemplaceSiEnDebut(ContexteAction& c) {
  const TParametresActions& p = c.p;
  // A limit of 0 or less admits no occurrence (and must not reach remplacerTout, for which
  // a negative limit means none).
  if (p.DebutNbCar >= 1) {
    pourChaqueLigne(
        c, [&](std::string& ligne) { texte::remplacerTout(ligne, p.remplacerdebut, p.pardebut, p.DebutNbCar); });
  } else {
    pourChaqueLigne(c, [](std::string&) {});
  }
  c.SignalerEtape(cp1252::W("remplace ... par ...(au début)"));
}

}  // namespace arbolys
