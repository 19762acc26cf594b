/*
 * Reads and writes the one-line text form of a toolbar entry. Parts are cut out by the positions
 * of the "¯" and "®" marker bytes and of the "| " separator, using the 1-based texte::pos and
 * texte::copie. A pos result of 0 is treated as not found. The same helpers build a button's hint
 * from a command label, and accelerator marks are dropped when entries are compared.
 */
#include "core/toolbar/EntreeBarre.h"

#include "core/text/Cp1252.h"
#include "core/text/Texte.h"
#include "core/toolbar/EntierDecimal.h"

namespace arbolys {

namespace {

std::string repete(std::string_view motif, int fois) {
  std::string r;
  for (int i = 0; i < fois; ++i) r += motif;
  return r;
}

// Delphi-style Copy over 1-based positions, as the entry formats were defined with it.
std::string copie(std::string_view s, long long debut, long long longueur) { return texte::copie(s, debut, longueur); }

constexpr std::string_view SeparateurMenu = "| ";

std::string apresSeparateurMenu(std::string_view s, long long longueurMax) {
  const std::size_t p = texte::pos(SeparateurMenu, s);
  // With no "| ", copying starts at position 2, so the label loses its first character. Otherwise
  // it starts two past the separator, skipping both its characters.
  if (p == 0) return copie(s, 2, longueurMax);
  return copie(s, static_cast<long long>(p) + 2, longueurMax);
}

}  // namespace

const std::string& texteEspace() {
  // Built once, on the first call, and compared byte for byte by genreEntree.
  static const std::string t = cp1252::W("= = Séparateur") + repete(" =", 17);
  return t;
}

const std::string& texteLigneVerticale() {
  static const std::string t = "---- Ligne " + std::string(43, '-');
  return t;
}

GenreEntree genreEntree(std::string_view entree) {
  if (entree == texteEspace()) return GenreEntree::Espace;
  if (entree == texteLigneVerticale()) return GenreEntree::Ligne;
  return GenreEntree::Commande;
}

// For example, composerEntree("Ouvrir", 3, 12) gives "Ouvrir ¯3®12". positionCommande,
// textePicture and changerImage read that form back.
std::string composerEntree(std::string_view label, int position, int image) {
  std::string r(label);
  r += ' ';
  r += MarqueCommande;
  r += std::to_string(position);
  r += MarqueImage;
  r += std::to_string(image);
  return r;
}

// On "Ouvrir ¯3®12", ¯ is at 8 and ® at 10, so it copies from 9 a length of 10 - 8 - 1 = 1, which
// is "3". entierDecimal then accepts or rejects it.
std::optional<int> positionCommande(std::string_view entree) {
  const auto p1 = static_cast<long long>(texte::pos(std::string_view(&MarqueCommande, 1), entree));
  const auto p2 = static_cast<long long>(texte::pos(std::string_view(&MarqueImage, 1), entree));
  return entierDecimal(copie(entree, p1 + 1, p2 - p1 - 1));
}

// On "Ouvrir ¯3®12", ® is at 10, so it copies from 11 and gets "12".
std::string textePicture(std::string_view entree) {
  const auto p2 = static_cast<long long>(texte::pos(std::string_view(&MarqueImage, 1), entree));
  return copie(entree, p2 + 1, 255);
}

std::string changerImage(std::string_view entree, int image) {
  const auto p2 = static_cast<long long>(texte::pos(std::string_view(&MarqueImage, 1), entree));
  // On "Ouvrir ¯3®12" with image 5, it keeps the first 9 characters and appends "®5", giving
  // "Ouvrir ¯3®5".
  std::string r = p2 == 0 ? copie(entree, 1, 254) : copie(entree, 1, p2 - 1);
  r += MarqueImage;
  r += std::to_string(image);
  return r;
}

std::string menuDeLEntree(std::string_view entree) {
  // Gaps and dividers hold no "|": their hint is empty.
  const auto p = static_cast<long long>(texte::pos("|", entree));
  return copie(entree, 1, p - 1);
}

// For "&Fichier =>| Ouvrir ¯3®12", apres is "Ouvrir ¯3®12" with ¯ at 8. A length of p - 2 = 6
// drops the blank before the marker, giving "Ouvrir".
std::string texteAffiche(std::string_view entree) {
  const std::string apres = apresSeparateurMenu(entree, static_cast<long long>(entree.size()));
  const auto p = static_cast<long long>(texte::pos(std::string_view(&MarqueCommande, 1), apres));
  return copie(apres, 1, p - 2);
}

std::string bulleBouton(std::string_view label, std::string_view raccourci, std::string_view aideMenu,
                        bool avecRaccourci, bool avecAide) {
  // The label's menu prefix (up to "| ") is cut off, so the hint shows the command's own caption.
  std::string bulle = apresSeparateurMenu(label, 255);
  if (avecRaccourci && !raccourci.empty()) {
    bulle += " (";
    bulle += raccourci;
    bulle += ')';
  }
  if (avecAide && !aideMenu.empty()) {
    bulle += '\n';
    bulle += aideMenu;
  }
  return bulle;
}

// A single '&' is dropped and "&&" becomes one '&'. For example, "Save && &Quit" gives "Save &
// Quit". A lone '&' at the end is dropped.
std::string texteSansAccelerateurs(std::string_view texte) {
  std::string visible;
  visible.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != '&') {
      visible += texte[i];
    } else if (i + 1 < texte.size() && texte[i + 1] == '&') {
      visible += '&';
      ++i;
    }
  }
  return visible;
}

bool memesEntreesVisibles(std::string_view a, std::string_view b) {
  return texteSansAccelerateurs(a) == texteSansAccelerateurs(b);
}

}  // namespace arbolys
