/*
 * Reads the identification keys of a TaxPub article. Each `table-wrap` with content-type "key"
 * becomes one key, in document order, and its wrap id and inner table ids map to its index so that
 * links between tables resolve. Rows are read cell by cell, with a couplet label carrying over to
 * continuation rows, and each target is classified. Targets that look like plain names are checked
 * again once all of the table's labels are known, then `ecrireClesImportees` writes the keys.
 */
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "core/export/ConstructionImport.h"
#include "core/export/ImportXml.h"
#include "core/export/LectureXml.h"
#include "core/export/ModeleCle.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

using namespace xml;

bool estContinuation(std::string_view etiquette) {
  // An empty label, a hyphen or one of the other marks listed continues the couplet of the row
  // before.
  return etiquette.empty() || etiquette == "-" || etiquette == "\xE2\x80\x93" || etiquette == "\xE2\x80\x94";
}

bool estNumeroCouplet(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}

// A label as printed, without the final "." ("12." is 12).
std::string etiquetteNettoyee(std::string_view e) {
  // Trailing dots and spaces are removed: "12." and "12. " both give "12", and a label of only
  // dots gives an empty string.
  const std::size_t fin = e.find_last_not_of(". ");
  return std::string(fin == std::string_view::npos ? std::string_view() : e.substr(0, fin + 1));
}

std::string titreTable(xmlNode* table) {
  if (xmlNode* caption = enfant(table, "caption")) {
    if (xmlNode* titre = enfant(caption, "title")) return texteDe(titre);
    return texteDe(caption);
  }
  // Without a caption, the nearest enclosing `sec` that has a title names the table; a `sec`
  // without a title is passed over.
  for (xmlNode* n = table->parent; n != nullptr; n = n->parent)
    if (nomEst(n, "sec"))
      if (xmlNode* titre = enfant(n, "title")) return texteDe(titre);
  if (xmlNode* label = enfant(table, "label")) return texteDe(label);
  return {};
}

void lignesDe(xmlNode* n, std::vector<xmlNode*>& lignes) {
  for (xmlNode* e = n->children; e != nullptr; e = e->next) {
    if (e->type != XML_ELEMENT_NODE) continue;
    // Rows of a nested `table-wrap` are left out, since that table is a key of its own; a `tr` is
    // not searched further.
    if (nomEst(e, "tr")) lignes.push_back(e);
    else if (!nomEst(e, "table-wrap")) lignesDe(e, lignes);
  }
}

// The first link to a table inside `n`.
xmlNode* lienTable(xmlNode* n) {
  for (xmlNode* e = n->children; e != nullptr; e = e->next) {
    if (e->type != XML_ELEMENT_NODE) continue;
    // The search is depth-first, so it returns the first `xref` with a non-empty `rid` in document
    // order.
    if (nomEst(e, "xref") && attribut(e, "rid").size() > 0) return e;
    if (xmlNode* l = lienTable(e)) return l;
  }
  return nullptr;
}

}  // namespace

ImportKeyBase importerTaxPub(std::string_view octets, std::string_view devient) {
  ImportKeyBase r;
  Document doc = lireDocument(octets, r.erreur);
  if (!doc) return r;
  std::vector<xmlNode*> tables;
  parcourir(xmlDocGetRootElement(doc.get()), [&](xmlNode* n) {
    if (nomEst(n, "table-wrap") && attribut(n, "content-type") == "key") tables.push_back(n);
  });
  if (tables.empty()) {
    r.erreur = cp1252::W("le document ne contient aucune clé (table-wrap content-type=\"key\")");
    return r;
  }
  std::unordered_map<std::string, std::size_t> parId;
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const std::string id = attribut(tables[k], "id");
    // When ids repeat, the first table keeps the id; both the wrap's id and its inner tables' ids
    // can be link targets.
    if (!id.empty()) parId.try_emplace(id, k);
    parcourir(tables[k], [&](xmlNode* n) {
      if (nomEst(n, "table")) {
        const std::string idTable = attribut(n, "id");
        if (!idTable.empty()) parId.try_emplace(idTable, k);
      }
    });
  }
  // The mark is compared with the document's UTF-8 text, so it is converted from Windows-1252
  // first.
  const std::string marque = cp1252::versUtf8(devient);
  std::vector<CleImportee> cles(tables.size());
  for (std::size_t k = 0; k < tables.size(); ++k) {
    CleImportee& c = cles[k];
    c.titre = titreTable(tables[k]);
    std::vector<xmlNode*> lignes;
    lignesDe(tables[k], lignes);
    std::string couplet;
    std::vector<std::size_t> aVerifier;  // leads whose target may be a label of this table
    for (xmlNode* tr : lignes) {
      std::vector<xmlNode*> cellules;
      for (xmlNode* e = tr->children; e != nullptr; e = e->next)
        if (e->type == XML_ELEMENT_NODE && (nomEst(e, "td") || nomEst(e, "th"))) cellules.push_back(e);
      // Rows of fewer than two cells, and heading rows opening with `th`, are skipped.
      if (cellules.size() < 2 || nomEst(cellules[0], "th")) continue;
      const std::string etiquette = etiquetteNettoyee(texteDe(cellules[0]));
      if (!estContinuation(etiquette)) couplet = etiquette;
      if (couplet.empty()) continue;  // no couplet yet: a heading row
      BrancheImportee b;
      b.couplet = couplet;
      // A two-cell row holds a statement only and keeps the default target.
      if (cellules.size() == 2) {
        b.texte = texteDe(cellules[1]);
        c.branches.push_back(std::move(b));
        continue;
      }
      // Every cell between the label and the last one joins the statement, separated by spaces.
      for (std::size_t i = 1; i + 1 < cellules.size(); ++i) {
        if (!b.texte.empty()) b.texte += ' ';
        b.texte += texteDe(cellules[i]);
      }
      xmlNode* vers = cellules.back();
      const std::string cible = texteDe(vers);
      xmlNode* lien = lienTable(vers);
      // The tests run in order, so a link to a known key table wins over any text in the cell.
      const auto sousCle = lien != nullptr ? parId.find(attribut(lien, "rid")) : parId.end();
      if (sousCle != parId.end()) {
        b.vers = VersImporte::SousCle;
        b.sousCle = sousCle->second;
      } else if (contient(vers, "taxon-name")) {
        b.vers = VersImporte::Nom;
        b.cible = cible;
      } else if (cible.empty()) {
        b.vers = VersImporte::Vide;
      } else if (estNumeroCouplet(etiquetteNettoyee(cible))) {
        b.vers = VersImporte::Couplet;
        b.cible = etiquetteNettoyee(cible);
      } else if (!marque.empty() && cible.starts_with(marque) &&
                 estNumeroCouplet(std::string_view(cible).substr(marque.size()))) {
        // With a mark "K", the target "K2" is sub-key number 2; "K2." fails this test because the
        // rest is not cleaned.
        b.vers = VersImporte::SousCle;
        b.numeroSousCle = cible.substr(marque.size());
      } else {
        b.vers = VersImporte::Nom;  // unless a row of the table has it as its label
        b.cible = cible;
        // The index is taken before the push, so it is this branch's place in `c.branches`.
        aVerifier.push_back(c.branches.size());
      }
      c.branches.push_back(std::move(b));
    }
    std::unordered_map<std::string, bool> etiquettes;
    for (const BrancheImportee& b : c.branches) etiquettes.try_emplace(b.couplet, true);
    for (const std::size_t i : aVerifier) {
      BrancheImportee& b = c.branches[i];
      // A target such as "12a" is no couplet number, but if some row of this table is labelled
      // "12a", the target becomes that couplet.
      if (etiquettes.count(etiquetteNettoyee(b.cible))) {
        b.vers = VersImporte::Couplet;
        b.cible = etiquetteNettoyee(b.cible);
      }
    }
  }
  return ecrireClesImportees(cles, devient);
}

}  // namespace arbolys::exportation
