/*
 * Cuts a key line at its first "," and first " $" into indice, renvoi and text, sorts lines into
 * kinds for the coloured views and the walk window, pads or strips leading zeros of a field, and
 * splits a line ending on a name into description and name. The cuts return views of the line, so
 * the line must outlive them.
 */
#include "core/analysis/TLigneCle.h"

#include "core/text/Texte.h"

namespace arbolys {

IndiceRenvoi indiceEtRenvoi(std::string_view ligne) {
  const auto c = static_cast<long long>(texte::pos(",", ligne));
  const auto d = static_cast<long long>(texte::pos(" $", ligne));
  // With "12,3 $ x": c is 3 and d is 5, so indice is 2 characters from position 1 ("12") and
  // renvoi is 1 character from position 4 ("3").
  return {texte::vue(ligne, 1, c - 1), texte::vue(ligne, c + 1, d - c - 1)};
}

TLigneCle TLigneCle::decouper(std::string_view ligne) {
  TLigneCle l;
  const IndiceRenvoi parties = indiceEtRenvoi(ligne);
  l.indice = parties.indice;
  l.renvoi = parties.renvoi;
  const auto dollar = static_cast<long long>(texte::pos("$", ligne));
  // A line without "$" keeps an empty texte.
  if (dollar > 0) l.texte = texte::finDepuis(ligne, dollar + 1);
  return l;
}

GenreLigne genreLigne(std::string_view ligne, std::string_view rem, std::string_view devient) {
  if (texte::commencePar(ligne, rem)) return GenreLigne::Commentaire;
  const bool versNom = texte::contient(ligne, ",0 $");
  const bool marque = texte::contient(ligne, devient);
  // The order of tests decides: "CS2,0 $ Graminées" with marker "CS" fails this test (it holds the
  // marker) and becomes DebutSousCle below.
  if (versNom && !marque) return GenreLigne::VersNom;
  if (texte::commencePar(ligne, devient) && versNom) return GenreLigne::DebutSousCle;
  if (marque) return GenreLigne::VersSousCle;
  return GenreLigne::VersLigne;
}

GenreLigne genreLigneParcours(std::string_view ligne, std::string_view rem, std::string_view devient) {
  if (texte::commencePar(ligne, rem)) return GenreLigne::Commentaire;
  const bool versNom = texte::contient(ligne, ",0 $");
  const bool marque = texte::contient(ligne, devient);
  if (versNom && !marque) return GenreLigne::VersNom;
  // Unlike genreLigne, ",0 $" is not required here.
  if (texte::commencePar(ligne, devient)) return GenreLigne::DebutSousCle;
  if (marque) return GenreLigne::VersSousCle;
  return GenreLigne::VersLigne;
}

std::string CompleterA5(std::string_view t) {
  std::string s = "00000";
  s.append(t);
  // s always has at least five characters: "12" gives "00012"; a longer field keeps only its last
  // five, "123456" giving "23456".
  return s.substr(s.size() - 5);
}

std::string RetirerZeros(std::string_view t) {
  std::size_t k = 0;
  while (k + 1 < t.size() && t[k] == '0') ++k;
  // "000" gives "0"; an empty text stays empty.
  return std::string(t.substr(k));
}

PartiesNom partiesNom(std::string_view ligne) {
  const auto dollar = ligne.find('$');
  const std::string_view reste = dollar == std::string_view::npos ? ligne : ligne.substr(dollar + 1);
  const auto second = reste.find('$');
  // "1,0 $d$n" gives description "d" and name "n"; with one "$", description is empty.
  if (second == std::string_view::npos) return {{}, reste};
  return {reste.substr(0, second), reste.substr(second + 1)};
}

}  // namespace arbolys
