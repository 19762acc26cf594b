#include "core/actions/CatalogueActions.h"

#include <vector>

#include "core/text/Cp1252.h"

namespace arbolys::catalogue {

namespace {

std::vector<std::string> convertir(std::initializer_list<const char*> textes) {
  std::vector<std::string> v;
  for (const char* t : textes) v.push_back(cp1252::W(t));
  return v;
}

const std::vector<std::string>& nomsOrdres() {
  static const auto v = convertir({"Remplacement simple", "Pas de numéro au début", "Transforme en tabulation",
                                   "Remplace par, avec nombre", "Sous clé", "Supprimer", "Numérotation",
                                   "Commentaires", "Les renvois", "Supprime les espaces",
                                   "Supprime espace avant tabulation", "Remplace si en fin de ligne",
                                   "Remplace si en début de ligne", "Supprime toutes les tabulations",
                                   "Supprime les tabulation en début de ligne",
                                   "Supprime les tabulations en fin de ligne", "Supprime les lignes vides",
                                   "Met les renvois non mentionnés", "Tableau de couplets",
                                   "Couplets en texte"});
  return v;
}

const std::vector<std::string>& titres() {
  static const auto v = convertir(
      {"Remplacer ... par ... (simple)", "Ligne ne commençant pas par un chiffre", "Transforme en tabulation",
       "Remplace ... par ... (chaine avec une valeur numérique)", "Sous clé", "Supprime le texte",
       "Type de numérotation", "Commentaires", "Les renvois", "Supprime les espaces en début et fin de ligne",
       "Supprime les espaces juste après une tabulation et une tabulation s'il y a une double tabulation",
       "Remplacer ... par ... si à la fin de ligne", "Remplacer ... par ... si en début de ligne",
       "Supprime toutes les tabulations", "Supprime les tabulation en début de ligne",
       "Supprime les tabulations en fin de ligne", "Supprime les lignes vides",
       "Ajoute les renvois non mentionnés", "Lit un tableau de couplets (de, texte, vers)",
       "Lit les couplets d'un texte (étiquettes, suites de lignes, renvois)"});
  return v;
}

const std::vector<std::string>& libelles() {
  static const auto v = convertir(
      {"Simple", "Ligne ne commencant pas par un chiffre", "Transformer en tabulation", "Avec valeur numérique",
       "Référencement des sous clés", "Un texte", "Le type de numérotation", "Gestion des commentaires",
       "Les renvois", "Les espaces (début et fin)", "L'espace après une tabulation",
       "Si après le n° caractère de la ligne", "Si avant le n° caractère de la ligne", "Toutes les tabulations",
       "Les tabulations en début de ligne", "Les tabulations en fin de ligne", "Les lignes vides",
       "Les renvois non mentionnés", "Tableau de couplets", "Couplets en texte"});
  return v;
}

const std::string& rien() {
  static const std::string vide;
  return vide;
}

bool valide(int action) { return action >= 0 && action < NombreActions; }

}  // namespace

const std::string& nomOrdre(int action) { return valide(action) ? nomsOrdres()[action] : rien(); }
const std::string& titrePage(int action) { return valide(action) ? titres()[action] : rien(); }
const std::string& libelleCatalogue(int action) { return valide(action) ? libelles()[action] : rien(); }

bool aDesParametres(int action) {
  return valide(action) && action != 9 && action != 10 && (action < 13 || action >= 18);
}

}  // namespace arbolys::catalogue
