/*
 * Builds the table of actions once, checks it, and answers lookups by action number.
 * construireTable lists one row per action, with parameter descriptors made by three small
 * helpers. descriptions() keeps that table in a function-local static, and textes() converts its
 * French texts to Windows-1252 once, stored by action number. Every public lookup first tests the
 * number with valide and gives null or a shared empty string out of range. ParametreAction::lire
 * and ::ecrire move one parameter between its order text and its field in TParametresActions
 * through member pointers.
 */
#include "core/actions/CatalogueActions.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <optional>

#include "core/actions/ActionLectureCle.h"
#include "core/actions/ActionLignesSansNumero.h"
#include "core/actions/ActionNumerotation.h"
#include "core/actions/ActionsNettoyage.h"
#include "core/actions/ActionsRenvois.h"
#include "core/actions/ActionsSousCleCommentaire.h"
#include "core/actions/ActionsStyles.h"
#include "core/actions/ActionsSubstitution.h"
#include "core/text/Cp1252.h"
#include "core/text/ErreurEntier.h"

namespace arbolys::catalogue {

namespace {

using P = TParametresActions;

// A Texte descriptor fills only the string member pointer. Its integer pointer and setter stay
// null and its bounds stay 0, and lire and ecrire never read them for this kind.
ParametreAction parametreTexte(const char* nom, std::string P::*champ) {
  return {nom, GenreParametre::Texte, champ, nullptr, nullptr, 0, 0};
}
// With a null setter, as FinNbcar and DebutNbCar pass with INT_MIN..INT_MAX, ecrire stores the
// number exactly as read. The minimum and maximum kept here are not used by ecrire.
ParametreAction parametreEntier(const char* nom, int P::*champ, void (P::*fixer)(int), int minimum, int maximum) {
  return {nom, GenreParametre::Entier, nullptr, champ, fixer, minimum, maximum};
}
// The bounds are always -1..dernier, where -1 means no choice. The clamping itself happens in the
// setter passed in, not through these bounds.
ParametreAction parametreChoix(const char* nom, int P::*champ, void (P::*fixer)(int), int dernier) {
  return {nom, GenreParametre::Choix, nullptr, champ, fixer, -1, dernier};
}

// Rows follow the enum order, and each row lists its parameters in the order the order text writes
// them, separated by '^'. decouper and V_parametresClick in EtatActions pair texts with
// descriptors by that index, so reordering a row's parameters changes how stored orders are read.
// The checks after the list abort on the first call if the table is out of step with the enum.
std::vector<DescriptionAction> construireTable() {
  std::vector<DescriptionAction> t = {
      {RemplacementSimple,
       "Remplacement simple",
       "Remplacer ... par ... (simple)",
       "Simple",
       "Replace ... with ... (simple)",
       "Simple",
       {parametreTexte("Remplacer2", &P::Remplacer2), parametreTexte("Par2", &P::Par2)},
       actionRemplacementSimple},
      {PasDeNumeroAuDebut,
       "Pas de numéro au début",
       "Ligne ne commençant pas par un chiffre",
       "Ligne ne commencant pas par un chiffre",
       "Line not starting with a digit",
       "Line not starting with a digit",
       {parametreChoix("SiPasNb", &P::SiPasNb, &P::fixerSiPasNb, P::DernierSiPasNb),
        parametreTexte("debut", &P::debut)},
       actionPasDeNumeroAuDebut},
      {TransformeEnTabulation,
       "Transforme en tabulation",
       "Transforme en tabulation",
       "Transformer en tabulation",
       "Turn into a tab",
       "Turn into a tab",
       {parametreTexte("tabulation", &P::tabulation)},
       actionTransformeEnTabulation},
      {RemplaceAvecNombre,
       "Remplace par, avec nombre",
       "Remplace ... par ... (chaine avec une valeur numérique)",
       "Avec valeur numérique",
       "Replace ... with ... (text with a number)",
       "With a number",
       {parametreTexte("debutI", &P::debutI), parametreTexte("FinI", &P::FinI), parametreTexte("debutD", &P::debutD),
        parametreTexte("FinD", &P::FinD)},
       actionRemplaceAvecNombre},
      {SousCle,
       "Sous clé",
       "Sous clé",
       "Référencement des sous clés",
       "Sub-key",
       "Sub-key references",
       {parametreTexte("Est", &P::Est), parametreTexte("Devient", &P::Devient)},
       actionSousCle},
      {Supprimer,
       "Supprimer",
       "Supprime le texte",
       "Un texte",
       "Delete the text",
       "A text",
       {parametreTexte("Supprime", &P::Supprime)},
       actionSupprimer},
      {Numerotation,
       "Numérotation",
       "Type de numérotation",
       "Le type de numérotation",
       "Numbering style",
       "The numbering style",
       {parametreChoix("Formatindice", &P::Formatindice, &P::fixerFormatindice, P::DernierFormatindice),
        parametreTexte("Separateur", &P::Separateur)},
       actionNumerotation},
      {Commentaires,
       "Commentaires",
       "Commentaires",
       "Gestion des commentaires",
       "Comments",
       "Comments",
       {parametreTexte("Com", &P::Com), parametreTexte("Rem", &P::Rem)},
       actionCommentaires},
      {LesRenvois,
       "Les renvois",
       "Les renvois",
       "Les renvois",
       "References",
       "References",
       {parametreTexte("renvois", &P::renvois),
        parametreEntier("Maxi", &P::Maxi, &P::fixerMaxi, P::MaxiMin, P::MaxiMax),
        parametreChoix("renvoisactions", &P::renvoisactions, &P::fixerRenvoisactions, P::DernierRenvoisactions)},
       actionLesRenvois},
      {SupprimeLesEspaces,
       "Supprime les espaces",
       "Supprime les espaces en début et fin de ligne",
       "Les espaces (début et fin)",
       "Remove the spaces at the start and end of lines",
       "Spaces (start and end)",
       {},
       actionSupprimeLesEspaces},
      {SupprimeEspaceAvantTabulation,
       "Supprime espace avant tabulation",
       "Supprime les espaces juste après une tabulation et une tabulation s'il y a une double tabulation",
       "L'espace après une tabulation",
       "Remove the spaces just after a tab, and one tab of a double tab",
       "The space after a tab",
       {},
       actionSupprimeEspaceAvantTab},
      {RemplaceSiEnFin,
       "Remplace si en fin de ligne",
       "Remplacer ... par ... si à la fin de ligne",
       "Si après le n° caractère de la ligne",
       "Replace ... with ... at the end of a line",
       "If after character n of the line",
       {parametreTexte("remplacerfin", &P::remplacerfin), parametreTexte("parfin", &P::parfin),
        parametreEntier("FinNbcar", &P::FinNbcar, nullptr, INT_MIN, INT_MAX)},
       actionRemplaceSiEnFin},
      {RemplaceSiEnDebut,
       "Remplace si en début de ligne",
       "Remplacer ... par ... si en début de ligne",
       "Si avant le n° caractère de la ligne",
       "Replace ... with ... at the start of a line",
       "If before character n of the line",
       {parametreTexte("remplacerdebut", &P::remplacerdebut), parametreTexte("pardebut", &P::pardebut),
        parametreEntier("DebutNbCar", &P::DebutNbCar, nullptr, INT_MIN, INT_MAX)},
       actionRemplaceSiEnDebut},
      {SupprimeToutesTabulations,
       "Supprime toutes les tabulations",
       "Supprime toutes les tabulations",
       "Toutes les tabulations",
       "Remove every tab",
       "Every tab",
       {},
       actionSupprimeToutesTabs},
      {SupprimeTabulationsDebut,
       "Supprime les tabulation en début de ligne",
       "Supprime les tabulation en début de ligne",
       "Les tabulations en début de ligne",
       "Remove the tabs at the start of lines",
       "Tabs at the start of lines",
       {},
       actionSupprimeTabsDebut},
      {SupprimeTabulationsFin,
       "Supprime les tabulations en fin de ligne",
       "Supprime les tabulations en fin de ligne",
       "Les tabulations en fin de ligne",
       "Remove the tabs at the end of lines",
       "Tabs at the end of lines",
       {},
       actionSupprimeTabsFin},
      {SupprimeLignesVides,
       "Supprime les lignes vides",
       "Supprime les lignes vides",
       "Les lignes vides",
       "Remove the empty lines",
       "Empty lines",
       {},
       actionSupprimeLignesVides},
      {RenvoisNonMentionnes,
       "Met les renvois non mentionnés",
       "Ajoute les renvois non mentionnés",
       "Les renvois non mentionnés",
       "Add the references never mentioned",
       "References never mentioned",
       {},
       actionRenvoisNonMentionnes},
      {TableauDeCouplets,
       "Tableau de couplets",
       "Lit un tableau de couplets (de, texte, vers)",
       "Tableau de couplets",
       "Read a table of couplets (from, text, to)",
       "Table of couplets",
       {parametreTexte("SeparateurTableau", &P::SeparateurTableau), parametreTexte("Guillemets", &P::Guillemets)},
       actionTableauCouplets},
      {CoupletsEnTexte,
       "Couplets en texte",
       "Lit les couplets d'un texte (étiquettes, suites de lignes, renvois)",
       "Couplets en texte",
       "Read the couplets of a text (labels, lines run on, references)",
       "Couplets as text",
       {parametreChoix("Etiquettes", &P::Etiquettes, &P::fixerEtiquettes, P::DernierEtiquettes),
        parametreChoix("PlaceRenvoi", &P::PlaceRenvoi, &P::fixerPlaceRenvoi, P::DernierPlaceRenvoi)},
       actionCoupletsEnTexte},
      {SousCoupletsSansNumero,
       "Sous-couplets sans numéro",
       "Lit les couplets d'un texte et leurs sous-couplets sans numéro (branches finies par « : »)",
       "Sous-couplets sans numéro",
       "Read the couplets of a text and their unnumbered nested couplets (leads ending with a colon)",
       "Unnumbered nested couplets",
       {parametreChoix("EtiquettesSousCouplets", &P::EtiquettesSousCouplets, &P::fixerEtiquettesSousCouplets,
                       P::DernierEtiquettes),
        parametreChoix("PlaceSousCouplets", &P::PlaceSousCouplets, &P::fixerPlaceSousCouplets, P::DernierPlaceRenvoi)},
       actionSousCoupletsSansNumero},
      {LectureCleImprimee,
       "Lecture de clé imprimée",
       "Lit une clé imprimée (étiquettes, fins de branche et emboîtement trouvés dans le texte)",
       "Clé imprimée",
       "Read a printed key (labels, lead ends and nesting found in the text)",
       "Printed key",
       {parametreChoix("StructureLecture", &P::StructureLecture, &P::fixerStructureLecture,
                       P::DerniereStructureLecture),
        parametreChoix("SuitesLecture", &P::SuitesLecture, &P::fixerSuitesLecture, P::DerniereSuitesLecture)},
       actionLectureCleImprimee},
  };
  // Row n must describe action n: a row out of place would run another action's function.
  if (t.size() != static_cast<std::size_t>(NombreActions)) std::abort();
  // Every lookup indexes the table by action number, so row n must carry action n. If the rows for
  // 2 and 3 were swapped, t[2].action would be 3 and the program aborts here. Otherwise an order
  // for TransformeEnTabulation would run actionRemplaceAvecNombre.
  for (std::size_t n = 0; n < t.size(); ++n)
    if (t[n].action != static_cast<int>(n)) std::abort();
  return t;
}

// The texts of every action, converted once.
struct Textes {
  // Each array is indexed by action number. The three French arrays hold Windows-1252 text, and
  // the two English arrays hold the ASCII text as written in the table.
  std::array<std::string, NombreActions> noms, titres, libelles, titresAnglais, libellesAnglais;
};

// The lambda runs on the first call only. It calls descriptions(), so the table is built and
// checked before any text is converted. Later calls return references to the stored strings, so
// callers may keep them for the whole run.
const Textes& textes() {
  static const Textes t = [] {
    Textes r;
    // Because construireTable has checked that each row's action equals its index, this loop
    // writes each slot of each array exactly once.
    for (const DescriptionAction& d : descriptions()) {
      r.noms[d.action] = cp1252::W(d.nomOrdre);
      r.titres[d.action] = cp1252::W(d.titrePage);
      r.libelles[d.action] = cp1252::W(d.libelleCatalogue);
      r.titresAnglais[d.action] = d.titreAnglais;
      r.libellesAnglais[d.action] = d.libelleAnglais;
    }
    return r;
  }();
  return t;
}

// A static empty string, so the accessors can return a reference that stays valid out of range
// rather than a reference to a temporary.
const std::string& rien() {
  static const std::string vide;
  return vide;
}

// Both AucuneAction and FinActions are rejected: valide(-1) is false, valide(21) is true, and
// valide(22) is false.
bool valide(int action) { return action >= 0 && action < NombreActions; }

}  // namespace

// Entier and Choix both give the decimal number stored in the field, so a choice of none reads
// "-1". Texte gives the field's text as stored.
std::string ParametreAction::lire(const TParametresActions& p) const {
  return genre == GenreParametre::Texte ? p.*texte : std::to_string(p.*entier);
}

// A text parameter is stored verbatim, including an empty text.
void ParametreAction::ecrire(TParametresActions& p, const std::string& valeur) const {
  if (genre == GenreParametre::Texte) {
    p.*texte = valeur;
    return;
  }
  // A whole number of any size, clamped to 32 bits (a setter clamps it further to its range);
  // only a text that is no whole number is refused.
  const std::optional<int> v = arbolys::texte::lireEntierBorne(valeur);
  // The throw comes before any store, so this field keeps its previous value.
  if (!v) throw ErreurEntier(valeur);
  // With a setter the value is clamped by it: for Maxi, "0" becomes 1 and "20000" becomes 9999.
  // For a choice, "7" on Formatindice becomes 5.
  if (fixer) (p.*fixer)(*v);
  else p.*entier = *v;
}

// Built on the first call and kept for the whole run, so pointers and references into it stay
// valid.
const std::vector<DescriptionAction>& descriptions() {
  static const std::vector<DescriptionAction> table = construireTable();
  return table;
}

// The pointer points into the static table. Callers test it for null, which they get for
// AucuneAction and for any number past the last action.
const DescriptionAction* description(int action) {
  return valide(action) ? &descriptions()[static_cast<std::size_t>(action)] : nullptr;
}

// Each of these five accessors returns the text stored by textes() for the action, or the shared
// empty string when valide rejects the number.
const std::string& nomOrdre(int action) { return valide(action) ? textes().noms[action] : rien(); }
const std::string& titrePage(int action) { return valide(action) ? textes().titres[action] : rien(); }
const std::string& libelleCatalogue(int action) { return valide(action) ? textes().libelles[action] : rien(); }
const std::string& titreAnglais(int action) { return valide(action) ? textes().titresAnglais[action] : rien(); }
const std::string& libelleAnglais(int action) { return valide(action) ? textes().libellesAnglais[action] : rien(); }

// False out of range, and false for the rows with an empty parameter list, such as
// SupprimeLignesVides or RenvoisNonMentionnes.
bool aDesParametres(int action) { return valide(action) && !descriptions()[action].parametres.empty(); }

}  // namespace arbolys::catalogue
