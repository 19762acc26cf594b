// What the printed forms share: labels of leads, targets as printed, sub-key headings, the
// words the program writes around the key in the output's language. UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/Exportation.h"
#include "core/export/ModeleCle.h"
#include "core/export/Nommage.h"

namespace arbolys::exportation {

// The words of the exports, in one language (UTF-8).
struct Libelles {
  const char* code;           // "fr", "en"
  const char* babel;          // LaTeX babel option
  const char* clePrincipale;  // "Clé principale"
  const char* cle;            // "Clé " before a sub-key number
  const char* titreDefaut;    // the HTML page's title when none is given
  const char* cleInteractive;
  const char* aide;
  const char* etapePrecedente;
  const char* recommencer;
  const char* cheminParcouru;
  const char* aucunChoix;
  const char* nomsPossibles;
  const char* nomsEcartes;
  const char* chercher;
  const char* cleComplete;
  const char* commentaireLatex;
  const char* figure;
};
const Libelles& libelles(Langue langue);
// The options' language (set by `exporter` before any form is written).
const Libelles& libelles(const OptionsExport& o);

std::string u8(std::string_view cp);
// Characters of a UTF-8 text.
std::size_t largeur(std::string_view utf8);
// Label of lead `k` of a couplet: "1.", "–", "1a.", "1'.", with the back-reference when asked.
std::string etiquette(const Section& s, const Couplet& c, std::size_t k, const OptionsExport& o);
// How a section is named: "Clé principale", "Clé 2" / "Main key", "Key 2".
std::string nomSection(const ModeleCle& m, std::size_t k, const OptionsExport& o);
// What a lead leads to, as plain printed text: a couplet number, a name without its marks,
// "Clé 2", "?" for nothing.
std::string cibleImprimee(const ModeleCle& m, const Section& s, const Branche& b, const OptionsExport& o);
// "Clé 2 – title".
std::string enteteSection(const ModeleCle& m, std::size_t k, const OptionsExport& o);
bool avecEntetes(const ModeleCle& m);
// A name reached, as printed: its runs (the name, then the authority and the remark upright).
std::vector<Segment> segmentsCible(std::string_view nomCp1252);

}  // namespace arbolys::exportation
