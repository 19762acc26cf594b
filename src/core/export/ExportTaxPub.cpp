/*
 * Writes a key model as one TaxPub article string: fixed front matter carrying the escaped title,
 * then one `sec` per written section. Each section holds a `table-wrap` whose rows are that
 * section's leads, sorted by source line. Table ids come from idTable both where a table is
 * declared and where a sub-key lead links to it, so each `xref` names the id its target table
 * gets. Model texts pass through u8 before XML escaping, while the option title is escaped as it
 * stands.
 */
#include <algorithm>
#include <vector>

#include "core/text/Echappement.h"
#include "core/export/Exportation.h"
#include "core/export/ExportXml.h"
#include "core/export/Impression.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

// The id of the table of section `k`, which the leads to that sub-key link to.
std::string idTable(const ModeleCle& m, std::size_t k) {
  // The main key gets a fixed id; a sub-key's id is built from its section's numero, so a numero
  // "2" yields "cle-2".
  return k == 0 ? std::string("cle-principale") : "cle-" + echappement::xml(u8(m.sections[k].numero));
}

// The main key is skipped only when it has no couplets; every sub-key is written even when empty,
// so a link to its table always finds it.
bool sectionEcrite(const ModeleCle& m, std::size_t k) { return k > 0 || !m.sections[0].couplets.empty(); }

}  // namespace

std::string exporterTaxPub(const ModeleCle& m, const OptionsExport& o) {
  // An empty option title falls back to a fixed default; the title is not passed through u8, so it
  // is taken as already UTF-8.
  const std::string titre = o.titre.empty() ? std::string("Cl\xC3\xA9 de d\xC3\xA9termination") : o.titre;
  std::string out;
  // About 200 bytes per line of the key, only as a capacity hint.
  out.reserve(m.cle->size() * 200);
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<article xmlns:tp=\"http://www.plazi.org/taxpub\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "xmlns:mml=\"http://www.w3.org/1998/Math/MathML\" article-type=\"research-article\">\n"
      "<front>\n<journal-meta>\n<journal-id journal-id-type=\"publisher-id\">-</journal-id>\n"
      "<issn>0000-0000</issn>\n</journal-meta>\n<article-meta>\n<title-group>\n<article-title>" +
      echappement::xml(titre) +
      "</article-title>\n</title-group>\n<pub-date><year>2000</year></pub-date>\n</article-meta>\n</front>\n<body>\n";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    if (!sectionEcrite(m, k)) continue;
    const Section& s = m.sections[k];
    // Escaped once, the heading serves both as the section title and as the table label.
    const std::string entete = echappement::xml(enteteSection(m, k, o));
    out += "<sec>\n<title>" + entete + "</title>\n";
    out += "<table-wrap id=\"" + idTable(m, k) +
           "\" content-type=\"key\" position=\"anchor\" orientation=\"portrait\">\n<label>" + entete + "</label>\n";
    // Only a titled sub-key gets a caption; the main key never does.
    if (k > 0 && !s.titre.empty()) out += "<caption><title>" + echappement::xml(u8(s.titre)) + "</title></caption>\n";
    out += "<table rules=\"all\">\n<tbody>\n";
    // Leads of every couplet are gathered and sorted by their line, so rows follow the source
    // order even when a couplet's leads are not adjacent.
    std::vector<std::pair<const Couplet*, const Branche*>> ordre;
    for (const Couplet& c : s.couplets)
      for (const Branche& b : c.branches) ordre.emplace_back(&c, &b);
    std::sort(ordre.begin(), ordre.end(),
              [](const auto& a, const auto& b) { return a.second->ligne < b.second->ligne; });
    const Couplet* precedent = nullptr;
    for (const auto& [cp, bp] : ordre) {
      const Couplet& c = *cp;
      const Branche& b = *bp;
      {
        out += "<tr>\n<td rowspan=\"1\" colspan=\"1\">";
        out += precedent != &c ? echappement::xml(u8(c.numero)) : std::string("\xE2\x80\x93");
        precedent = &c;
        out += "</td>\n<td rowspan=\"1\" colspan=\"1\">" + echappement::xml(u8(b.texte)) +
               "</td>\n<td rowspan=\"1\" colspan=\"1\">";
        switch (b.cible) {
          case Cible::Couplet:
            // A resolved couplet index prints the target couplet's number; an unresolved one
            // (Aucun) falls back to the number written in the source.
            out += "<bold>" + echappement::xml(u8(b.couplet != Aucun ? s.couplets[b.couplet].numero : b.numeroCible)) +
                   "</bold>";
            break;
          case Cible::Nom:
            out += "<bold><italic><tp:taxon-name>" + echappement::xml(u8(b.nom)) + "</tp:taxon-name></italic></bold>";
            break;
          case Cible::SousCle:
            // A resolved sub-key becomes a link to its table, labelled by nomSection; an
            // unresolved one prints the Devient prefix before the raw target number, with no link.
            if (b.sousCle != Aucun)
              out += "<bold><xref ref-type=\"table\" rid=\"" + idTable(m, b.sousCle) + "\">" +
                     echappement::xml(u8(m.nomSection(b.sousCle))) + "</xref></bold>";
            else out += "<bold>" + echappement::xml(u8(m.reglages.Devient + b.numeroCible)) + "</bold>";
            break;
          // An empty target leaves the third cell empty but the row is still closed.
          case Cible::Vide: break;
        }
        out += "</td>\n</tr>\n";
      }
    }
    out += "</tbody>\n</table>\n</table-wrap>\n</sec>\n";
  }
  out += "</body>\n</article>\n";
  return out;
}

}  // namespace arbolys::exportation
