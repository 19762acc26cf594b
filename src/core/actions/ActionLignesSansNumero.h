// P1: lines that do not start with a number. In a key typed as plain text the text of a
// couplet line often runs over onto the next line; such lines are emptied, joined to the line
// above, given the number of the line above, turned into comments, or left to the user.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/actions/ContexteAction.h"
#include "core/actions/TParametresActions.h"
#include "core/report/Questions.h"
#include "core/text/Texte.h"

namespace arbolys {

// Choices of `SiPasNb`.
enum SiPasNbChoix : int {
  SiPasNbAucun = -1,
  SiPasNbSupprime = 0,
  SiPasNbRemonte = 1,
  SiPasNbMemeNumero = 2,
  SiPasNbCommentaire = 3,
  SiPasNbDemande = 4,
};

void actionPasDeNumeroAuDebut(ContexteAction& c);

// Line `suite` joined to the end of `ligne`, as a lead's text that ran over onto the next line:
// with one blank between them, unless either side already has a blank or a tab there, either
// is empty, or `ligne` ends with a hyphen between two letters (a word split at the line's end,
// joined back with its hyphen kept, as the author wrote it).
void joindreSuite(std::string& ligne, std::string_view suite);

// The number prefix of a text: its leading digits and the one character after them (the whole
// text when nothing follows the digits); empty when the text does not begin with a digit.
std::string PrefixeNumero(std::string_view p);

// The change made by a button of the "Que faire ?" dialog on line `t`. "Remonter" and
// "Même nurméro que précédent" need a line above and do nothing on the first line; `Fermer`
// (the dialog closed by its frame) and an index outside the key change nothing.
void appliquerChoixLigneSansNumero(Cle& cle, std::size_t t, ChoixLigneSansNumero choix, const TParametresActions& p);

}  // namespace arbolys
