/*
 * Builds, on first use, the settings text of the shipped main toolbar and keeps it for every later
 * call. The text is one section header, the Totals, Raccourci and Aide lines, and then one
 * numbered line per entry, where a null entry becomes a gap and "|" becomes a divider.
 */
#include "core/toolbar/ReglagesInitiaux.h"

#include <iterator>
#include <string>

#include "core/text/Cp1252.h"
#include "core/toolbar/EntreeBarre.h"

namespace arbolys {

namespace {

Cle construireTexteInitial() {
  // The labels are those of the menu when the toolbar was first laid out; only the numbers
  // between "¯" and "®" decide which command a button runs.
  const char* const entrees[] = {
      "&Clé d'origine =>| Efface tout ¯0®0",
      nullptr,
      "&Clé d'origine =>| Ouvre ¯1®1",
      "&Clé d'origine =>| Copier ¯3®2",
      "&Clé d'origine =>| Coller ¯4®3",
      "&Clé d'origine =>| Mettre comme commentaire ¯5®33",
      "&Clé d'origine =>| Chercher ¯6®4",
      "&Clé d'origine =>| Remplacer ... par ... ¯7®5",
      "&Clé d'origine =>| Aller à la ligne ... ¯8®38",
      nullptr,
      "|",
      nullptr,
      "C&lé transformée =>| Sauve sous ... ¯11®11",
      "C&lé transformée =>| Copier ¯12®12",
      "C&lé transformée =>| Chercher ¯13®14",
      "C&lé transformée =>| Aller à la ligne ... ¯14®39",
      "C&lé transformée =>| Extraction ¯16®29",
      "C&lé transformée =>| Trier ¯17®32",
      nullptr,
      "|",
      nullptr,
      "&Transformation =>| Lancer ¯19®20",
      nullptr,
      "|",
      nullptr,
      "&Paramètres =>| Charger ¯23®28",
      "&Paramètres =>| Sauver ¯24®27",
      "&Paramètres =>| Vertical ¯25®23",
      "&Paramètres =>| Horizontal ¯26®25",
  };  // nullptr: a gap; "|": a divider
  // std::size counts the array's 29 elements, so the text holds Totals=29 and keys 0 to 28, gaps
  // and dividers included.
  constexpr int nombre = static_cast<int>(std::size(entrees));
  Cle lignes = {"[Bar Icone 1]", "Totals=" + std::to_string(nombre), "Raccourci=0", "Aide=1"};
  for (int i = 0; i < nombre; ++i) {
    const char* e = entrees[i];
    // A null pointer is tested first because the string comparison needs a valid pointer; any
    // other text goes through cp1252::W.
    const std::string texte = e == nullptr            ? texteEspace()
                              : std::string(e) == "|" ? texteLigneVerticale()
                                                      : cp1252::W(e);
    // The index doubles as the key, so entry 2 is written as "2=" followed by its text.
    lignes.push_back(std::to_string(i) + "=" + texte);
  }
  return lignes;
}

}  // namespace

const Cle& texteInitialBarre() {
  // A function-local static is initialised once, even with concurrent callers, and every caller
  // then shares the same object.
  static const Cle texte = construireTexteInitial();
  return texte;
}

}  // namespace arbolys
