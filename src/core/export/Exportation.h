// The key written for publication or exchange, as UTF-8 text: printed forms (bracketed,
// indented, Markdown, LaTeX), a self-contained HTML page with an interactive key, and the
// "from, statement, to" tables that KeyBase imports. Emphasis marks of the key's texts are set
// in italics where the format has them and removed elsewhere; names reached are printed as
// name (italic when scientific), authority and remark (upright), and the tables carry the bare
// name. Sub-keys are kept: headed sections in the
// printed forms, followed into in the interactive key, a "subkey" column in the tables.
// KeyBase tables are written so that importKeyBase gives the key back: a cell a spreadsheet
// would take as a formula gets one "'" before it, and so does a name that would be read back
// as something else (a couplet or sub-key, a shortcut, an empty target); a lead's shortcut
// comes from its "Rem shortcut: X" comment line; a sub-key title that the "subkey" column
// cannot carry as it is becomes "Clé N: title".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/Figures.h"
#include "core/export/ModeleCle.h"
#include "core/export/Nommage.h"
#include "core/text/FichierLignes.h"

namespace arbolys::exportation {

enum class FormatExport { Crochets, Indentee, Markdown, Html, Latex, KeyBase, KeyBaseCsv, TaxPub, Sdd };

enum class StyleBranches {
  Tirets,   // "1." then "–"
  Lettres,  // "1a." then "1b."
  Primes,   // "1." then "1'."
};

struct OptionsExport {
  FormatExport format = FormatExport::Crochets;
  StyleBranches branches = StyleBranches::Tirets;
  bool renvoisArriere = false;  // "3(1)": the couplet that leads here, after the number
  std::string titre;            // UTF-8; the document's title (none when empty), written on one line
  // The language of what the program writes around the key (headings, the page's buttons);
  // unset: the language the key's own texts are written in. The key's texts are never translated.
  std::optional<Langue> langue;
  // Bracketed and indented forms: lines wrapped at this many characters, hanging indents under
  // the text, the leader and the target on the last line of a lead; 0: one line per lead.
  std::size_t largeur = 80;
  std::vector<Figure> figures;  // images beside leads (HTML: embedded; LaTeX: \includegraphics)
  bool sansEntete = false;      // KeyBase tables: no heading line (one is kept for sub-keys and shortcuts)
};

// The formats by their command-line names: bracketed, indented, markdown, html, latex,
// keybase, keybase-csv, taxpub, sdd.
std::optional<FormatExport> formatParNom(std::string_view nom);
std::optional<StyleBranches> styleParNom(std::string_view nom);  // dashes, letters, primes
const std::vector<std::string>& nomsFormats();
// The usual file extension of a format, with its dot (".txt", ".html" ...).
std::string extensionFormat(FormatExport format);

std::string exporter(const ModeleCle& modele, const OptionsExport& options);
// The language of the key's own texts (leads and comments).
Langue langueDeLaCle(const ModeleCle& modele);
// Language names of the command line and the dialog: "fr", "en".
std::optional<Langue> langueParNom(std::string_view nom);
// What `exporter` cannot carry of this key in this format, each said once (Windows-1252,
// French): "le tableau ne peut pas garder les commentaires : 3 lignes non écrites".
std::vector<std::string> pertesExport(const ModeleCle& modele, const OptionsExport& options);

// Writes an exported text to `chemin` ("-" for standard output) the way every file of the
// program is written (temporary file, then rename), each line ending in CR LF.
EcritureLignes ecrireExport(const std::string& chemin, std::string_view texte);

}  // namespace arbolys::exportation
