#include <algorithm>
#include <map>
#include <vector>

#include "core/text/Echappement.h"
#include "core/export/Exportation.h"
#include "core/export/ExportXml.h"
#include "core/export/Impression.h"

namespace arbolys::exportation {

namespace {

std::string representation(const std::string& libelleUtf8) {
  return "<Representation><Label>" + echappement::xml(libelleUtf8) + "</Label></Representation>";
}

}  // namespace

// A couplet is the set of leads whose Parent is the lead that goes to it; the first couplet
// of a key has no Parent. A couplet reached by several leads hangs under the first of them
// in reading order (the other leads end nowhere: SDD has one parent a lead), and so does a
// couplet that no lead reaches, under nothing, among the first couplet's leads.
std::string exporterSdd(const ModeleCle& m, const OptionsExport& o) {
  std::string out;
  out.reserve(m.cle->size() * 160);
  const std::string titre = o.titre.empty() ? std::string("Cl\xC3\xA9 de d\xC3\xA9termination") : o.titre;
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\">\n"
      "<TechnicalMetadata created=\"2000-01-01T00:00:00\"><Generator name=\"Arbolys\" version=\"1\"/>"
      "</TechnicalMetadata>\n<Dataset xml:lang=\"fr\">\n" +
      representation(titre) + "\n";
  // The names, each once.
  std::map<std::string, std::size_t> noms;
  for (const Section& s : m.sections)
    for (const Couplet& c : s.couplets)
      for (const Branche& b : c.branches)
        if (b.cible == Cible::Nom) noms.try_emplace(b.nom, noms.size() + 1);
  if (!noms.empty()) {
    std::vector<const std::string*> parNumero(noms.size() + 1);
    for (const auto& [nom, n] : noms) parNumero[n] = &nom;
    out += "<TaxonNames>\n";
    for (std::size_t n = 1; n < parNumero.size(); ++n)
      out += "<TaxonName id=\"t" + std::to_string(n) + "\">" + representation(u8(*parNumero[n])) + "</TaxonName>\n";
    out += "</TaxonNames>\n";
  }
  out += "<IdentificationKeys>\n";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    if (k == 0 && s.couplets.empty()) continue;
    const std::string idCle = "k" + std::to_string(k);
    std::string libelle = u8(m.nomSection(k));
    if (k > 0 && !s.titre.empty()) libelle += ": " + u8(s.titre);
    out += "<IdentificationKey id=\"" + idCle + "\">" + representation(libelle) + "\n<Leads>\n";
    // The lead under which each couplet hangs.
    std::vector<std::string> parent(s.couplets.size());
    std::vector<char> place(s.couplets.size(), 0);
    if (!s.couplets.empty()) place[0] = 1;
    std::vector<std::pair<const Couplet*, std::size_t>> ordre;
    for (std::size_t c = 0; c < s.couplets.size(); ++c)
      for (std::size_t i = 0; i < s.couplets[c].branches.size(); ++i) ordre.emplace_back(&s.couplets[c], i);
    std::sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
      return a.first->branches[a.second].ligne < b.first->branches[b.second].ligne;
    });
    const auto idBranche = [&](const Branche& b) { return idCle + "-l" + std::to_string(b.ligne + 1); };
    // Leads that carry a couplet: the first to reach it, unless it is the first couplet.
    std::vector<const Branche*> porteur(s.couplets.size(), nullptr);
    for (const auto& [c, i] : ordre) {
      const Branche& b = c->branches[i];
      if (b.cible == Cible::Couplet && b.couplet != Aucun && !place[b.couplet]) {
        place[b.couplet] = 1;
        porteur[b.couplet] = &b;
      }
    }
    for (const auto& [c, i] : ordre) {
      const Branche& b = c->branches[i];
      const std::size_t indexCouplet = static_cast<std::size_t>(c - s.couplets.data());
      out += "<Lead id=\"" + idBranche(b) + "\">";
      if (porteur[indexCouplet] != nullptr) out += "<Parent ref=\"" + idBranche(*porteur[indexCouplet]) + "\"/>";
      out += "<Statement>" + echappement::xml(u8(b.texte)) + "</Statement>";
      if (b.cible == Cible::Nom) out += "<TaxonName ref=\"t" + std::to_string(noms[b.nom]) + "\"/>";
      else if (b.cible == Cible::SousCle && b.sousCle != Aucun)
        out += "<Subkey ref=\"k" + std::to_string(b.sousCle) + "\"/>";
      out += "</Lead>\n";
    }
    out += "</Leads>\n</IdentificationKey>\n";
  }
  out += "</IdentificationKeys>\n</Dataset>\n</Datasets>\n";
  return out;
}

}  // namespace arbolys::exportation
