/*
 * Rewrites a key so that the couplets of each section are renumbered in reading order, and records
 * each old and new number. renumeroter builds the ModeleCle and, section by section, copies the
 * heading comments and the title line. It takes the order from ordreLecture and numbers each
 * couplet by its position. It then emits the lead lines, each after its own comment lines, with
 * reecrire putting in the new indice and renvoi. The model's final lines close the key, and
 * texteTable turns the collected table into text.
 */
#include "core/export/Renumerotation.h"

#include <unordered_map>
#include <utility>

#include "core/export/ModeleCle.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

// An empty string is refused, so a renvoi with no number gets no new number.
bool queDesChiffres(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (!texte::estChiffre(c)) return false;
  return true;
}

// Couplets of a section in their new order: depth first from the first, then the rest.
std::vector<std::size_t> ordreLecture(const Section& s) {
  // Iterative depth-first walk whose stack holds a couplet and the index of its next lead; couplet
  // 0 is the start. If 0 leads to 2 and then 1, and 2 leads to 3, the order is 0, 2, 3, 1.
  const std::size_t n = s.couplets.size();
  std::vector<std::size_t> ordre;
  ordre.reserve(n);
  if (n == 0) return ordre;
  std::vector<char> vu(n, 0);
  std::vector<std::pair<std::size_t, std::size_t>> pile;  // couplet, next lead
  vu[0] = 1;
  ordre.push_back(0);
  pile.emplace_back(0, 0);
  while (!pile.empty()) {
    const std::size_t c = pile.back().first;
    const std::size_t i = pile.back().second;
    if (i >= s.couplets[c].branches.size()) {
      pile.pop_back();
      continue;
    }
    // Advanced before the lead is handled, so this entry goes on with the next lead once its child
    // is popped.
    ++pile.back().second;
    const Branche& b = s.couplets[c].branches[i];
    if (b.cible == Cible::Couplet && b.couplet != Aucun && !vu[b.couplet]) {
      vu[b.couplet] = 1;
      ordre.push_back(b.couplet);
      pile.emplace_back(b.couplet, 0);
    }
  }
  for (std::size_t c = 0; c < n; ++c)
    if (!vu[c]) ordre.push_back(c);
  return ordre;
}

// The line with its indice and, when given, its renvoi replaced.
std::string reecrire(const std::string& ligne, const std::string& indice, const std::string* renvoi) {
  // Only the first comma and the first " $" are looked at. For example, "3,5 $x" with indice "2"
  // and renvoi "4" gives "2,4 $x"; with no renvoi, the "5" is kept.
  const std::size_t virgule = ligne.find(',');
  const std::size_t blanc = ligne.find(" $");
  // With no " $" after the comma, only the indice changes and any renvoi passed is unused.
  if (blanc == std::string::npos || blanc < virgule) return indice + ligne.substr(virgule);
  std::string r = indice;
  r += ',';
  if (renvoi != nullptr) r += *renvoi;
  else r.append(ligne, virgule + 1, blanc - virgule - 1);
  r.append(ligne, blanc, std::string::npos);
  return r;
}

}  // namespace

Renumerotation renumeroter(const Cle& cle, const ReglagesAnalyse& reglages) {
  const ModeleCle m = ModeleCle::construire(cle, reglages);
  Renumerotation r;
  r.cle.reserve(cle.size());
  for (const Section& s : m.sections) {
    for (const std::size_t l : s.commentairesTitre) r.cle.push_back(cle[l]);
    if (s.ligneTitre != Aucun) r.cle.push_back(cle[s.ligneTitre]);
    const std::vector<std::size_t> ordre = ordreLecture(s);
    std::vector<std::string> nouveaux(s.couplets.size());
    // nouveaux is indexed by old couplet index, and the couplet at position k of the order gets
    // k+1.
    for (std::size_t k = 0; k < ordre.size(); ++k) nouveaux[ordre[k]] = std::to_string(k + 1);
    // Renvois to missing couplets: numbers after the last couplet, in order of appearance.
    std::unordered_map<std::string, std::string> absents;
    std::size_t suivant = ordre.size() + 1;
    for (const std::size_t c : ordre) {
      const Couplet& couplet = s.couplets[c];
      r.table.push_back({s.numero, couplet.numero, nouveaux[c]});
      for (const Branche& b : couplet.branches) {
        for (const std::size_t l : b.commentaires) r.cle.push_back(cle[l]);
        const std::string* renvoi = nullptr;
        if (b.cible == Cible::Couplet && b.couplet != Aucun) {
          renvoi = &nouveaux[b.couplet];
        } else if (b.cible == Cible::Couplet && queDesChiffres(b.numeroCible)) {
          // A missing number already seen in this section reuses its new number, so all renvois to
          // it stay equal.
          auto [it, nouveau] = absents.try_emplace(b.numeroCible, std::string());
          if (nouveau) it->second = std::to_string(suivant++);
          renvoi = &it->second;
        }
        r.cle.push_back(reecrire(cle[b.ligne], nouveaux[c], renvoi));
      }
    }
  }
  for (const std::size_t l : m.lignesFinales) r.cle.push_back(cle[l]);
  return r;
}

std::string texteTable(const Renumerotation& r) {
  std::string t = "cle\tancien\tnouveau\n";
  for (const Correspondance& c : r.table) {
    t += cp1252::versUtf8(c.cle);
    t += '\t';
    t += cp1252::versUtf8(c.ancien);
    t += '\t';
    t += c.nouveau;
    t += '\n';
  }
  return t;
}

}  // namespace arbolys::exportation
