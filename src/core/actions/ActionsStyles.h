// Two actions that take a published key in one step, where the line-by-line actions cannot:
//
// - "Tableau de couplets": a table of leads, one lead per row, "from", "statement", "to" (the
//   layout that KeyBase exports), with an optional header row, an optional sub-key column,
//   tab- or comma-separated, fields optionally quoted (a quoted field may hold the separator,
//   doubled quotes and even line breaks).
// - "Couplets en texte": a key typed as running text: couplet labels ("1.", "1'.", "1a",
//   "3(1)", a dash for the second lead), leads running over several lines, the renvoi or the
//   name after leader dots, a tab or a trailing number, or not written at all (indented keys:
//   the lead goes on to the couplet that follows it), headed sub-keys.
// - "Sous-couplets sans numéro": the same, with nested couplets whose leads carry no label
//   (a lead ending with ":" followed by unlabelled leads, as some floras print them).
//
// Both rebuild the transformed key in the key line format: "indice,renvoi $ text",
// "indice,0 $ text $ name", sub-key headings "<Devient>k,0 $ title", lines leading to a
// sub-key "indice,<Devient>k $ text" and comment lines "<Rem>text". Unlike the older actions
// they may change the number of lines.
#pragma once

#include <string>

#include "core/actions/ContexteAction.h"

namespace arbolys {

namespace styles {

// The table of leads read into key lines. `separateur` is the field separator (a tab when
// empty), `guillemet` the quote character (none when empty).
Cle convertirTableau(const Cle& lignes, const std::string& separateur, const std::string& guillemet,
                     const std::string& devient, const std::string& rem);

// Shapes of couplet labels that "Couplets en texte" recognises, besides the plain "12." or
// "12" that every choice takes.
enum class Etiquettes { Primes = 0, Lettres = 1, Tiret = 2, RenvoiArriere = 3, NumeroRepete = 4 };
constexpr int DernierEtiquettes = 4;
// Where the renvoi or the name of a lead is written.
enum class PlaceRenvoi { FinDeLigne = 0, LigneSuivante = 1 };
constexpr int DernierPlaceRenvoi = 1;

Cle convertirCouplets(const Cle& lignes, Etiquettes etiquettes, PlaceRenvoi place, const std::string& devient,
                      const std::string& rem);

// The same, and besides, nested couplets without numbers: the unlabelled lines after a lead
// ending with ":" (or after a colon followed by a capitalised word inside it) are leads taken
// two by two, each ending on a name ("3. Genus.", also inside a line when another sentence
// follows) or with ":", which takes the pair that follows as its own nested couplet. Nested
// couplets are numbered after the largest number of their section; in a key that holds
// nested couplets every couplet's leads are written together, couplets in the order of their
// first lead (a key without keeps its reading order). A lead that ends on nothing
// and goes on to no couplet gets an empty renvoi ("n, $ text"), which the check reports.
// Lines that make no nested couplet (fewer than two leads, a first lead ending on nothing)
// stay lines of their lead.
Cle convertirSousCouplets(const Cle& lignes, Etiquettes etiquettes, PlaceRenvoi place, const std::string& devient,
                          const std::string& rem);

}  // namespace styles

void actionTableauCouplets(ContexteAction& c);
void actionCoupletsEnTexte(ContexteAction& c);
void actionSousCoupletsSansNumero(ContexteAction& c);

}  // namespace arbolys
