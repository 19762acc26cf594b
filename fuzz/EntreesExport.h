// The export target: a key comes in (the bytes as a KeyBase table, tab- then comma-separated,
// and as key lines), is renumbered twice and written in every format the export API lists;
// what a format can be read back from is read back and, when the key is in the strict line form
// and the format loses nothing of it (pertesExport), written again to the same text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "EntreesFuzz.h"
#include "core/export/Exportation.h"
#include "core/export/ImportKeyBase.h"
#include "core/export/ModeleCle.h"
#include "core/export/Renumerotation.h"

namespace arbolys::fuzz {

// True when `t` is well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF).
inline bool utf8Valide(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    char32_t v = 0;
    if (c < 0x80) n = 0, v = c;
    else if (c >= 0xC2 && c <= 0xDF) n = 1, v = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, v = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, v = c & 0x07;
    else return false;
    if (n > 0 && i + n >= t.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto s = static_cast<unsigned char>(t[i + k]);
      if ((s & 0xC0) != 0x80) return false;
      v = (v << 6) | (s & 0x3F);
    }
    if ((n == 2 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) || (n == 3 && (v < 0x10000 || v > 0x10FFFF)))
      return false;
    i += n + 1;
  }
  return true;
}

// The key read back from a text `format` wrote, for the formats that can be read back.
inline std::optional<Cle> relireExport(exportation::FormatExport format, std::string_view texte,
                                       const ReglagesAnalyse& reglages) {
  using exportation::FormatExport;
  if (format != FormatExport::KeyBase && format != FormatExport::KeyBaseCsv) return std::nullopt;
  exportation::ImportKeyBase lu =
      exportation::importerKeyBase(texte, format == FormatExport::KeyBaseCsv, reglages.Devient, reglages.Rem);
  if (!lu.reussi) return std::nullopt;
  return std::move(lu.cle);
}

// True when a "$" stands inside a heading, a lead's text, its target or its name: the line form
// cuts a line at " $", so no reading gives such a text back as it was.
inline bool dollarDansUnTexte(const exportation::ModeleCle& modele) {
  const auto dollar = [](const std::string& t) { return t.find('$') != std::string::npos; };
  for (const exportation::Section& s : modele.sections) {
    if (dollar(s.titre)) return true;
    for (const exportation::Couplet& c : s.couplets)
      for (const exportation::Branche& b : c.branches)
        if (dollar(b.texte) || dollar(b.renvoi) || dollar(b.nom)) return true;
  }
  return false;
}

// True when a lead aims at a sub-key by a number that is not the marker followed by digits: a
// table gives such a target back as a name.
inline bool cibleSousCleIllisible(const exportation::ModeleCle& modele) {
  const std::string& marque = modele.reglages.Devient;
  if (marque.empty()) return false;
  for (const exportation::Section& s : modele.sections)
    for (const exportation::Couplet& c : s.couplets)
      for (const exportation::Branche& b : c.branches) {
        const std::string r = exportation::rogner(b.renvoi);
        if (r.rfind(marque, 0) != 0) continue;
        const std::string chiffres = exportation::rogner(r.substr(marque.size()));
        if (chiffres.empty() || chiffres.find_first_not_of("0123456789") != std::string::npos) return true;
      }
  return false;
}

// One key through renumbering and every format.
inline std::string exporterPartout(const Cle& cle, const ReglagesAnalyse& reglages) {
  using namespace exportation;
  const Renumerotation une = renumeroter(cle, reglages);
  if (une.cle.size() != cle.size()) return "la renumérotation change le nombre de lignes";
  const Renumerotation deux = renumeroter(une.cle, reglages);
  if (deux.cle != une.cle) return "une clé renumérotée change à la renumérotation suivante";
  if (!utf8Valide(texteTable(une))) return "table de renumérotation hors UTF-8";
  const ModeleCle modele = ModeleCle::construire(une.cle, reglages);
  // Only a key in the strict line form is compared with what is read back.
  const bool stricte = VerifierSyntaxe(une.cle, reglages.Rem, reglages.Devient).empty() && !dollarDansUnTexte(modele) &&
                       !cibleSousCleIllisible(modele);
  for (const std::string& nom : nomsFormats()) {
    const std::optional<FormatExport> format = formatParNom(nom);
    if (!format) return "format listé sans nom reconnu : " + nom;
    OptionsExport options;
    options.format = *format;
    options.titre = "Cl\xC3\xA9 <&>";
    const std::string texte = exporter(modele, options);
    const bool sansPerte = pertesExport(modele, options).empty();
    if (!utf8Valide(texte)) return "export " + nom + " hors UTF-8";
    const std::optional<Cle> relue = relireExport(*format, texte, reglages);
    if (!relue || !stricte || !sansPerte) continue;
    // What the format carries comes back: the key read back writes the same text.
    const ModeleCle modeleRelu = ModeleCle::construire(*relue, reglages);
    if (exporter(modeleRelu, options) != texte) return "export " + nom + " relu puis réécrit autrement";
    const Renumerotation relueUne = renumeroter(*relue, reglages);
    if (renumeroter(relueUne.cle, reglages).cle != relueUne.cle) return "clé relue instable à la renumérotation";
  }
  return {};
}

// The bytes as a KeyBase table (tab-separated, then comma-separated) and as key lines.
inline std::string executerExport(std::string_view donnees) {
  const ReglagesAnalyse reglages;
  for (const bool csv : {false, true}) {
    exportation::ImportKeyBase lu = exportation::importerKeyBase(donnees, csv, reglages.Devient, reglages.Rem);
    if (!lu.reussi) continue;
    const std::string probleme = exporterPartout(lu.cle, reglages);
    if (!probleme.empty()) return probleme;
  }
  return exporterPartout(decouperLignes(donnees), reglages);
}

}  // namespace arbolys::fuzz
