// What the fuzz target "rapport" does with one input, shared with the test that replays the
// kept inputs (tests/cli/FuzzRapport_test.cpp): the reports of check on the key must be strict
// JSON and valid UTF-8 without control characters, and the sort must only permute the lines
// (the leading zeros of numbers apart) and leave a sorted key as it is.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "EntreesFuzz.h"
#include "JsonStrict.h"
#include "cli/RapportCheck.h"

namespace arbolys::fuzz {

inline std::string executerRapport(std::string_view donnees) {
  EntreeDecoupee e = decouperEntree(donnees);
  TParametresActions p;
  if (e.entete.size() > 0) p.Rem = e.entete[0];
  if (e.entete.size() > 1) p.Devient = e.entete[1];
  int maxi = 0;
  if (e.entete.size() > 2 && texte::lireEntier(e.entete[2], maxi)) p.fixerMaxi(maxi);

  const std::string json = cli::rapportCheckJson(e.cle, p);
  if (const std::string faute = jsonStrict(json); !faute.empty()) return "JSON : " + faute;
  const std::string lisible = cli::rapportCheckLisible(e.cle, p);
  if (!utf8Strict(lisible)) return "rapport lisible : UTF-8 invalide";
  for (const char c : lisible) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\n' && c != '\t') || u == 0x7F) return "rapport lisible : caractère de contrôle";
  }
  if (lisible.find("\xC2\x80") != std::string::npos || lisible.find("\xC2\x9B") != std::string::npos) {
    return "rapport lisible : contrôle C1";
  }

  Cle triee = e.cle;
  Journal journal;
  TrierCle(triee, p.Devient, journal);
  // The sort drops the leading zeros of numbers on purpose: lines are compared in that form.
  const auto sansZeros = [](Cle c) {
    for (auto& l : c) {
      if (triReecritFidelement(l)) l = EnleveZeros(AjouteZeros(l));
    }
    std::sort(c.begin(), c.end());
    return c;
  };
  if (sansZeros(e.cle) != sansZeros(triee)) return "le tri ne fait pas que changer l'ordre des lignes";
  Cle deuxFois = triee;
  TrierCle(deuxFois, p.Devient, journal);
  if (deuxFois != triee) return "trier une clé triée la change";
  return {};
}

}  // namespace arbolys::fuzz
