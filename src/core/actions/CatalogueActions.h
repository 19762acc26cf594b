// The actions, each described once: the order name that begins its orders, its page title
// and catalogue label in the actions dialog (French, and English for the English interface),
// its parameters in the order of the order text,
// and the function that applies it. The parse, the composition, the dispatch and the dialog's
// pages all read this table.
//
// Adding an action: a value before `FinActions`, its row in CatalogueActions.cpp (same
// place), its function, and its page in ui/actions/PagesActions.cpp.
#pragma once

#include <string>
#include <vector>

#include "core/actions/ContexteAction.h"
#include "core/actions/TParametresActions.h"

namespace arbolys::catalogue {

// The numbers are those of the stored settings and of the dialog's pages.
enum Action : int {
  RemplacementSimple,             // 0
  PasDeNumeroAuDebut,             // 1
  TransformeEnTabulation,         // 2
  RemplaceAvecNombre,             // 3
  SousCle,                        // 4
  Supprimer,                      // 5
  Numerotation,                   // 6
  Commentaires,                   // 7
  LesRenvois,                     // 8
  SupprimeLesEspaces,             // 9
  SupprimeEspaceAvantTabulation,  // 10
  RemplaceSiEnFin,                // 11
  RemplaceSiEnDebut,              // 12
  SupprimeToutesTabulations,      // 13
  SupprimeTabulationsDebut,       // 14
  SupprimeTabulationsFin,         // 15
  SupprimeLignesVides,            // 16
  RenvoisNonMentionnes,           // 17
  TableauDeCouplets,              // 18: reads a whole published table at once
  CoupletsEnTexte,                // 19: reads a whole key typed as running text
  SousCoupletsSansNumero,         // 20: the same, with unnumbered nested couplets
  LectureCleImprimee,             // 21: the reader of printed keys
  FinActions
};

constexpr int NombreActions = FinActions;
constexpr int AucuneAction = -1;

// How a parameter is written in an order text and kept in TParametresActions.
enum class GenreParametre {
  Texte,   // any text, kept as written
  Entier,  // a whole number in minimum..maximum
  Choix,   // the index of a choice, -1 (none) .. maximum
};

struct ParametreAction {
  const char* nom;  // the field's name in TParametresActions and in the dialog ("Remplacer2")
  GenreParametre genre;
  std::string TParametresActions::*texte = nullptr;  // for Texte
  int TParametresActions::*entier = nullptr;         // for Entier and Choix
  void (TParametresActions::*fixer)(int) = nullptr;  // clamps; null: the number is kept as read
  int minimum = 0;
  int maximum = 0;

  // The parameter as an order text writes it.
  std::string lire(const TParametresActions& p) const;
  // Stores the text of an order; throws ErreurEntier when a number is not a whole number.
  void ecrire(TParametresActions& p, const std::string& valeur) const;
};

struct DescriptionAction {
  Action action;
  const char* nomOrdre;          // UTF-8: "Remplacement simple"
  const char* titrePage;         // UTF-8: "Remplacer ... par ... (simple)"
  const char* libelleCatalogue;  // UTF-8: "Simple"
  const char* titreAnglais;      // ASCII: "Replace ... with ... (simple)"
  const char* libelleAnglais;    // ASCII: "Simple"
  std::vector<ParametreAction> parametres;
  void (*realiser)(ContexteAction&);
};

// The table, one row per action, row n describing action n.
const std::vector<DescriptionAction>& descriptions();
// The row of an action; null out of 0..NombreActions-1.
const DescriptionAction* description(int action);

// Windows-1252 texts; empty out of range.
const std::string& nomOrdre(int action);          // "Remplacement simple", ...
const std::string& titrePage(int action);         // "Remplacer ... par ... (simple)", ...
const std::string& libelleCatalogue(int action);  // "Simple", ...
// The same two texts in English (ASCII), shown by the English interface beside the order name,
// which stays French in every language; empty out of range.
const std::string& titreAnglais(int action);    // "Replace ... with ... (simple)", ...
const std::string& libelleAnglais(int action);  // "Simple", ...
bool aDesParametres(int action);

}  // namespace arbolys::catalogue
