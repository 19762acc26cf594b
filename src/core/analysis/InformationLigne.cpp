/*
 * Sorts one line into heading, jump or name and fills the four fields the walk window shows,
 * cutting the line with TLigneCle and partiesNom.
 */
#include "core/analysis/InformationLigne.h"

#include "core/analysis/TLigneCle.h"
#include "core/text/Cp1252.h"
#include "core/text/Texte.h"

namespace arbolys {

namespace {
// What follows the first "$"; the whole text when it holds none.
std::string apresDollar(std::string_view s) {
  return texte::finDepuis(s, static_cast<long long>(texte::pos("$", s)) + 1);
}
}  // namespace

const std::string& InformationLigne::DoitAller() {
  static const std::string t = cp1252::W("Doit aller au n°...");
  return t;
}
const std::string& InformationLigne::RenvoiSousCle() {
  static const std::string t = cp1252::W("Renvois à une clé secondaire");
  return t;
}
const std::string& InformationLigne::DebutSousCle() {
  static const std::string t = cp1252::W("Début de clé secondaire");
  return t;
}
const std::string& InformationLigne::Terminee() {
  static const std::string t = cp1252::W("Détermination terminée");
  return t;
}

InformationLigne InformationLigne::de(std::string_view ligne, std::string_view devient) {
  const TLigneCle decoupe = TLigneCle::decouper(ligne);
  InformationLigne info;
  info.indice = decoupe.indice;
  // The heading test comes first, so a heading is never read as a jump, even when it holds a
  // renvoi.
  if (texte::commencePar(ligne, devient)) {
    info.status = DebutSousCle();
    info.destination = "--";
    info.texte = apresDollar(ligne);
  } else if (decoupe.renvoi != "0") {
    info.status = texte::commencePar(decoupe.renvoi, devient) ? RenvoiSousCle() : DoitAller();
    info.destination = decoupe.renvoi;
    info.texte = apresDollar(ligne);
  } else {
    info.status = Terminee();
    const PartiesNom parties = partiesNom(ligne);
    info.texte = parties.description;
    info.destination = parties.nom;
  }
  return info;
}

}  // namespace arbolys
