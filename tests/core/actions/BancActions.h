// A bench on which an order is parsed and applied to a small key, recording what the action
// reported. Example texts are written the way authors describe keys: "→" stands for a tab and
// "␣" for a blank where it must be seen; the rest is UTF-8 turned into Windows-1252.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/actions/EtatActions.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/text/Cp1252.h"

namespace arbolys::test {

inline std::string lisible(std::string_view utf8) {
  std::string s(utf8);
  const auto remplacer = [&s](std::string_view signe, char par) {
    for (std::size_t p; (p = s.find(signe)) != std::string::npos;) s.replace(p, signe.size(), 1, par);
  };
  remplacer("→", '\t');
  remplacer("␣", ' ');
  return cp1252::W(s);
}

inline Cle lisibles(const std::vector<std::string>& lignes) {
  Cle cle;
  for (const auto& l : lignes) cle.push_back(lisible(l));
  return cle;
}

// The log line of a finished step.
inline std::string ligneEtape(std::string_view nomUtf8) {
  return "\"" + cp1252::W(nomUtf8) + cp1252::W("\", réalisé dans les lignes plus haut");
}

// Records the reports in the order they come.
class ObservateurEnregistreur : public ObservateurRapport {
 public:
  std::vector<long long> lignes;    // every SignalerLigne, the snapshots' included
  std::vector<std::string> etapes;  // every SignalerEtape
  void ligneSignalee(long long position) override { lignes.push_back(position); }
  void etapeSignalee(const std::string& nom) override { etapes.push_back(nom); }
};

struct BancActions {
  Cle cle;
  EtatActions etat;
  Rapport rapport;
  QuestionsScriptees questions;
  ObservateurEnregistreur observateur;

  BancActions() { rapport.fixerObservateur(&observateur); }

  void analyser(std::string_view ordreUtf8) { etat.analyser(lisible(ordreUtf8)); }
  void RealiseClick() { etat.RealiseClick(cle, rapport, questions); }

  // Parses the order and applies it to `lignes`; gives the transformed key.
  Cle appliquer(std::string_view ordreUtf8, const std::vector<std::string>& lignes) {
    return appliquerCle(ordreUtf8, lisibles(lignes));
  }
  // The same on a key already in Windows-1252.
  Cle appliquerCle(std::string_view ordreUtf8, Cle lignes) {
    cle = std::move(lignes);
    analyser(ordreUtf8);
    RealiseClick();
    return cle;
  }
};

}  // namespace arbolys::test
