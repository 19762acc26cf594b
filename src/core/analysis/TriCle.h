// The sort of the transformed key ("Trier"): inside each run of lines between two sub-key
// headings, the lines are put in ascending order of couplet number, then of renvoi, then of
// text; the headings keep their places.
#pragma once

#include <string>
#include <string_view>

#include "core/report/Journal.h"
#include "core/text/Texte.h"

namespace arbolys {

// "indice,renvoi $ rest" with indice and renvoi written on five characters ("12,3 $ x" gives
// "00012,00003 $ x"), so that a text comparison orders the numbers.
std::string AjouteZeros(std::string_view ligne);
// The reverse of AjouteZeros: a whole number loses its leading zeros ("00012" gives "12"),
// any other indice or renvoi loses its leading "0" characters ("0CS 2" gives "CS 2").
std::string EnleveZeros(std::string_view ligne);

// True when the sort writes the line back without the leading zeros of its fields (ligneTriee):
// the line is in key line form (a "," before the first " $") and neither its indice nor its
// renvoi is longer than five characters (the padding keeps only the last five).
bool triReecritFidelement(std::string_view ligne);
// The line as the sort writes it back. When triReecritFidelement: an indice or renvoi written in
// digits only loses its leading zeros, one digit staying ("007" gives "7", "000" gives "0"); any
// other loses its leading "0" characters ("0CS 2" gives "CS 2"); an empty one stays empty and a
// sign stays with its digits ("-05"). Any other line comes back as it is. Only "0" characters are
// ever taken out, and a line written back is written back unchanged.
std::string ligneTriee(std::string_view ligne);

// Sorts `cle` in place. `devient` is the sub-key marker: a line that begins with it is a
// heading and stays where it is; an empty marker makes the whole key one run. Lines that the
// rewriting could not give back faithfully take their place by their padded form but come
// out with their own text. The order compares base letters regardless of case first (accented
// Windows-1252 letters beside their base letter, "œ" as "oe"), then case, then bytes; the sort
// is stable. Logs "Je vais trier" and "Le tri semble avoir réussit".
void TrierCle(Cle& cle, std::string_view devient, Journal& journal);

}  // namespace arbolys
