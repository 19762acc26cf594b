/*
 * Checks every line of the key: a line holding `Rem` anywhere passes; any other needs a "," and a
 * " $", and the indice and renvoi between them must each be made of "/" and digits or hold the
 * sub-key marker. Bad lines are returned with their index, for messageErreurSyntaxe to report.
 */
#include "core/analysis/VerifierSyntaxe.h"

namespace arbolys {

namespace {
// Digits and "/" (codes 47 to 57), unless the part holds the sub-key marker.
bool partieCorrecte(std::string_view partie, std::string_view devient) {
  if (texte::contient(partie, devient)) return true;
  for (char c : partie) {
    const unsigned char u = texte::code(c);
    // Codes 47 to 57 are "/" and "0" to "9"; an empty part passes.
    if (u < 47 || u > 57) return false;
  }
  return true;
}
}  // namespace

bool partiesSyntaxeCorrectes(std::string_view ligne, std::size_t virgule, std::size_t blanc, std::string_view devient) {
  // A line lacking either "," or " $" fails.
  if (virgule == std::string_view::npos || blanc == std::string_view::npos) return false;
  // The renvoi runs from after the comma to the blank; nothing when " $" comes first.
  const std::string_view renvoi =
      blanc > virgule + 1 ? ligne.substr(virgule + 1, blanc - virgule - 1) : std::string_view();
  return partieCorrecte(ligne.substr(0, virgule), devient) && partieCorrecte(renvoi, devient);
}

bool ligneSyntaxeCorrecte(std::string_view ligne, std::string_view rem, std::string_view devient) {
  // Unlike genreLigne, `Rem` counts anywhere in the line, not only at its start.
  if (texte::contient(ligne, rem)) return true;
  return partiesSyntaxeCorrectes(ligne, ligne.find(','), ligne.find(" $"), devient);
}

std::vector<LigneErronee> VerifierSyntaxe(const Cle& cle, std::string_view rem, std::string_view devient) {
  std::vector<LigneErronee> erreurs;
  for (std::size_t i = 0; i < cle.size(); ++i) {
    if (!ligneSyntaxeCorrecte(cle[i], rem, devient)) erreurs.push_back({i, cle[i]});
  }
  return erreurs;
}

std::string messageErreurSyntaxe(std::string_view ligne) {
  std::string m = "erreur de syntaxe : \n";
  m.append(ligne);
  return m;
}

}  // namespace arbolys
