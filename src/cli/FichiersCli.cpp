#include "FichiersCli.h"

#include <cstdio>

#include "text/Cp1252.h"
#include "text/FichierLignes.h"

namespace arbolys::cli {

namespace {

std::string cheminSortie(const std::string& chemin) { return chemin.empty() ? "-" : chemin; }

bool signalerEchec(const EcritureLignes& r) {
  if (!r.reussi) direSurErreur(r.erreur);
  return r.reussi;
}

}  // namespace

void direSurErreur(std::string_view texteCp1252) {
  std::string t = cp1252::versUtf8(texteCp1252);
  t += '\n';
  std::fwrite(t.data(), 1, t.size(), stderr);
  std::fflush(stderr);
}

bool lireFichier(const std::string& chemin, Cle& lignes) {
  LectureLignes r = lireLignes(chemin);
  if (!r.reussi) {
    direSurErreur(r.erreur);
    return false;
  }
  if (r.remplaces > 0) {
    direSurErreur(cp1252::W("arbolys-cli : ") + cp1252::depuisUtf8(chemin) + cp1252::W(" : ") +
                  std::to_string(r.remplaces) +
                  cp1252::W(" caractère(s) sans équivalent Windows-1252 remplacé(s) par « ? »"));
  }
  lignes = std::move(r.lignes);
  return true;
}

bool ecrireSortie(const std::string& chemin, const Cle& lignes) {
  return signalerEchec(ecrireLignes(cheminSortie(chemin), lignes));
}

bool ecrireJournal(const std::string& chemin, const Journal& journal) {
  return signalerEchec(ecrireLignesPar(cheminSortie(chemin), [&](const auto& ajouter) {
    journal.pourChaqueLigne([&](std::string_view ligne) { ajouter(ligne); });
  }));
}

bool ecrireHistorique(const std::string& chemin, const Historique& historique) {
  return signalerEchec(ecrireLignesPar(cheminSortie(chemin), [&](const auto& ajouter) {
    const std::size_t n = historique.nombreLignes();
    for (std::size_t i = 0; i < n; ++i) ajouter(historique.ligne(i));
  }));
}

bool ecrireSorties(const Sorties& sorties, const Cle& cle, const Rapport& rapport) {
  bool ok = ecrireSortie(sorties.cle, cle);
  if (!sorties.journal.empty()) ok = ecrireJournal(sorties.journal, rapport.journal) && ok;
  if (!sorties.historique.empty()) ok = ecrireHistorique(sorties.historique, rapport.historique) && ok;
  return ok;
}

std::string argumentCp1252(const std::string& argument) { return cp1252::depuisUtf8(argument); }

std::vector<std::string> argumentsCp1252(const std::vector<std::string>& arguments) {
  std::vector<std::string> r;
  r.reserve(arguments.size());
  for (const auto& a : arguments) r.push_back(argumentCp1252(a));
  return r;
}

}  // namespace arbolys::cli
