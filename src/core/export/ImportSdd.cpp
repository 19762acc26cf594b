/*
 * Reads an SDD document into imported keys. One walk collects the data set's taxon names by id and
 * every identification key. Keys referenced by some `Subkey` are moved after the others, and each
 * key's leads are regrouped into couplets by the lead they follow. Each lead becomes a branch
 * ending on a name, on another key's index or on its own children's couplet, and
 * `ecrireClesImportees` writes the result with the sub-key mark `devient`.
 */
#include <libxml/tree.h>

#include <algorithm>
#include <unordered_map>

#include "core/export/ConstructionImport.h"
#include "core/export/ImportXml.h"
#include "core/export/LectureXml.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

using namespace xml;

// The text of the first child `nom` without a language, else of the first one.
std::string texteSansLangue(const xmlNode* n, const char* nom) {
  const xmlNode* premier = nullptr;
  for (const xmlNode* c = n->children; c != nullptr; c = c->next) {
    if (!nomEst(c, nom)) continue;
    if (premier == nullptr) premier = c;
    // The `lang` attribute is looked up in the XML namespace, so only `xml:lang` marks a
    // translated label or statement; a plain `lang` attribute does not.
    if (xmlGetNsProp(const_cast<xmlNode*>(c), reinterpret_cast<const xmlChar*>("lang"), XML_XML_NAMESPACE) == nullptr)
      return texteDe(c);
  }
  return premier != nullptr ? texteDe(premier) : std::string();
}

std::string libelle(const xmlNode* n) {
  const xmlNode* r = enfant(n, "Representation");
  return r != nullptr ? texteSansLangue(r, "Label") : std::string();
}

// One `Lead` as read: `parent` is the id of the lead it follows, empty for a first lead; a
// `TaxonName` child wins over a `Subkey` child.
struct Lead {
  std::string id, parent, texte, nom, sousCle;
  bool versNom = false, versSousCle = false;
};

}  // namespace

ImportKeyBase importerSdd(std::string_view octets, std::string_view devient) {
  ImportKeyBase r;
  Document doc = lireDocument(octets, r.erreur);
  if (!doc) return r;
  std::unordered_map<std::string, std::string> noms;  // TaxonName id -> its label
  std::vector<xmlNode*> cles;
  parcourir(xmlDocGetRootElement(doc.get()), [&](xmlNode* n) {
    // Only names and keys directly inside their list elements count; with duplicate ids the first
    // name is kept.
    if (nomEst(n, "TaxonName") && n->parent != nullptr && nomEst(n->parent, "TaxonNames"))
      noms.try_emplace(attribut(n, "id"), libelle(n));
    else if (nomEst(n, "IdentificationKey") && n->parent != nullptr && nomEst(n->parent, "IdentificationKeys"))
      cles.push_back(n);
  });
  if (cles.empty()) {
    r.erreur = cp1252::W("le document ne contient aucune clé (IdentificationKey)");
    return r;
  }
  // Keys that are some lead's sub-key come after the others, the first of which is the main key.
  std::unordered_map<std::string, bool> sousCles;
  for (xmlNode* k : cles)
    parcourir(k, [&](xmlNode* n) {
      if (nomEst(n, "Subkey")) sousCles[attribut(n, "ref")] = true;
    });
  // Document order holds within both groups; if every key is some lead's sub-key, nothing moves
  // and the first key of the file stays the main one.
  std::stable_partition(cles.begin(), cles.end(), [&](xmlNode* k) { return !sousCles.count(attribut(k, "id")); });
  std::unordered_map<std::string, std::size_t> indexCle;
  // Indices are taken after the reordering, because branches point at a sub-key by its place in
  // `resultat`; a duplicate id resolves to its first key.
  for (std::size_t k = 0; k < cles.size(); ++k) indexCle.try_emplace(attribut(cles[k], "id"), k);

  std::vector<CleImportee> resultat(cles.size());
  for (std::size_t k = 0; k < cles.size(); ++k) {
    resultat[k].titre = libelle(cles[k]);
    std::vector<Lead> leads;
    std::unordered_map<std::string, bool> parents;
    if (const xmlNode* liste = enfant(cles[k], "Leads")) {
      for (const xmlNode* l = liste->children; l != nullptr; l = l->next) {
        if (!nomEst(l, "Lead")) continue;
        Lead lead;
        lead.id = attribut(l, "id");
        if (const xmlNode* p = enfant(l, "Parent")) lead.parent = attribut(p, "ref");
        lead.texte = texteSansLangue(l, "Statement");
        if (const xmlNode* t = enfant(l, "TaxonName")) {
          lead.versNom = true;
          const auto it = noms.find(attribut(t, "ref"));
          // A reference missing from `TaxonNames` falls back to the raw reference as the name.
          lead.nom = it != noms.end() ? it->second : attribut(t, "ref");
        } else if (const xmlNode* s = enfant(l, "Subkey")) {
          lead.versSousCle = true;
          lead.sousCle = attribut(s, "ref");
        }
        // Every parent id is recorded, the empty one too, so a lead whose id is here has leads
        // following it.
        parents[lead.parent] = true;
        leads.push_back(std::move(lead));
      }
    }
    // Couplets: the leads of one parent, the parentless first, the others in order of appearance.
    std::stable_partition(leads.begin(), leads.end(), [](const Lead& l) { return l.parent.empty(); });
    std::vector<std::string> ordre;
    std::unordered_map<std::string, std::vector<const Lead*>> parCouplet;
    // The pointers hold because `leads` no longer changes. With L1 and L2 parentless, L3 and L4
    // under L1 and L5 under L2, the couplets come out as " " (L1, L2), "L1" (L3, L4), "L2" (L5).
    for (const Lead& l : leads) {
      auto& v = parCouplet[l.parent];
      if (v.empty()) ordre.push_back(l.parent);
      v.push_back(&l);
    }
    for (const std::string& couplet : ordre) {
      for (const Lead* l : parCouplet[couplet]) {
        BrancheImportee b;
        b.couplet = couplet.empty() ? std::string(" ") : couplet;
        b.texte = l->texte;
        if (l->versNom) {
          b.vers = VersImporte::Nom;
          b.cible = l->nom;
        } else if (l->versSousCle) {
          const auto it = indexCle.find(l->sousCle);
          // A sub-key reference naming no key of the file leaves the branch's target at its
          // default.
          if (it != indexCle.end()) {
            b.vers = VersImporte::SousCle;
            b.sousCle = it->second;
          }
        } else if (!l->id.empty() && parents.count(l->id)) {
          b.vers = VersImporte::Couplet;
          b.cible = l->id;
        }
        resultat[k].branches.push_back(std::move(b));
      }
    }
  }
  return ecrireClesImportees(resultat, devient);
}

}  // namespace arbolys::exportation
