#include "analysis/VerifierSyntaxe.h"

namespace arbolys {

namespace {
// Digits and "/" (codes 47 to 57), unless the part holds the sub-key marker.
bool partieCorrecte(std::string_view partie, std::string_view devient) {
  if (texte::contient(partie, devient)) return true;
  for (char c : partie) {
    const unsigned char u = texte::code(c);
    if (u < 47 || u > 57) return false;
  }
  return true;
}
}  // namespace

bool ligneSyntaxeCorrecte(std::string_view ligne, std::string_view rem, std::string_view devient) {
  if (texte::contient(ligne, rem)) return true;
  const auto c = static_cast<long long>(texte::pos(",", ligne));
  const auto d = static_cast<long long>(texte::pos(" $", ligne));
  if (c == 0 || d == 0) return false;
  return partieCorrecte(texte::copie(ligne, 1, c - 1), devient) &&
         partieCorrecte(texte::copie(ligne, c + 1, d - c - 1), devient);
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
