/*
 * Maps an action number to its English page title or its short English label for the actions tree,
 * each through a static array indexed by that number. A number outside 0..NombreActions-1 gives a
 * reference to one shared empty string rather than failing.
 */
#include "core/actions/TitresAnglais.h"

#include <array>

#include "core/actions/CatalogueActions.h"

namespace arbolys::catalogue {

namespace {

// A function-local static, so the empty string returned for a bad number lives as long as the
// program and callers may keep the reference.
const std::string& rien() {
  static const std::string vide;
  return vide;
}

// Guards both lookups: negative numbers and numbers at or past NombreActions are rejected before
// any indexing.
bool valide(int action) { return action >= 0 && action < NombreActions; }

}  // namespace

const std::string& titreAnglais(int action) {
  // Built once on the first call. The number is the index, so entries must stay in the order of
  // the action numbers, and a new action needs an entry here and in the label list.
  static const std::array<std::string, NombreActions> titres = {
      "Replace ... with ... (simple)",
      "Line not starting with a digit",
      "Turn into a tab",
      "Replace ... with ... (text with a number)",
      "Sub-key",
      "Delete the text",
      "Numbering style",
      "Comments",
      "References",
      "Remove the spaces at the start and end of lines",
      "Remove the spaces just after a tab, and one tab of a double tab",
      "Replace ... with ... at the end of a line",
      "Replace ... with ... at the start of a line",
      "Remove every tab",
      "Remove the tabs at the start of lines",
      "Remove the tabs at the end of lines",
      "Remove the empty lines",
      "Add the references never mentioned",
      "Read a table of couplets (from, text, to)",
      "Read the couplets of a text (labels, lines run on, references)",
      "Read the couplets of a text and their unnumbered nested couplets (leads ending with \":\")",
  };
  // The cast is done only after the range check, so a negative number never becomes a huge index.
  return valide(action) ? titres[static_cast<std::size_t>(action)] : rien();
}

const std::string& libelleAnglais(int action) {
  static const std::array<std::string, NombreActions> libelles = {
      "Simple",
      "Line not starting with a digit",
      "Turn into a tab",
      "With a number",
      "Sub-key references",
      "A text",
      "The numbering style",
      "Comments",
      "References",
      "Spaces (start and end)",
      "The space after a tab",
      "If after character n of the line",
      "If before character n of the line",
      "Every tab",
      "Tabs at the start of lines",
      "Tabs at the end of lines",
      "Empty lines",
      "References never mentioned",
      "Table of couplets",
      "Couplets as text",
      "Unnumbered nested couplets",
  };
  return valide(action) ? libelles[static_cast<std::size_t>(action)] : rien();
}

}  // namespace arbolys::catalogue
