/*
 * Builds the model of a key from its lines. `construire` reads each line once: it opens a section
 * at each line starting with the sub-key mark, groups leads into couplets by the number before the
 * comma, and holds comment and other lines until the next lead or heading claims them. A second
 * pass resolves couplet targets within their section and sub-key targets by section number, and
 * sets each couplet's parent. The model keeps a pointer to the lines, which `texteCommentaire`
 * reads later, so the key must outlive the model.
 */
#include "core/export/ModeleCle.h"

#include <unordered_map>

#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

bool queDesChiffres(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (!texte::estChiffre(c)) return false;
  return true;
}

// Digits and "/" only (empty included), as the checks read a couplet number.
bool chiffresOuBarre(std::string_view s) {
  for (const char c : s)
    if (!texte::estChiffre(c) && c != '/') return false;
  return true;
}

// A lead as the checks read one: a couplet number, then a renvoi of digits and "/" or holding
// the sub-key mark, before the first " $".
bool ligneDeCle(std::string_view ligne, std::string_view devient) {
  // A lead needs a non-empty number before the first comma and " $" after it: "3,5 $text" and "3,
  // $text" pass, "a,b $x" fails.
  const std::size_t virgule = ligne.find(',');
  const std::size_t blanc = ligne.find(" $");
  if (virgule == std::string_view::npos || virgule == 0 || blanc == std::string_view::npos || blanc < virgule)
    return false;
  const std::string_view renvoi = ligne.substr(virgule + 1, blanc - virgule - 1);
  return chiffresOuBarre(ligne.substr(0, virgule)) &&
         ((!devient.empty() && renvoi.find(devient) != std::string_view::npos) || chiffresOuBarre(renvoi));
}

// Fills the description, the target and the name of a lead from its line.
void lireBranche(std::string_view ligne, std::string_view devient, Branche& b) {
  const std::size_t virgule = ligne.find(',');
  const std::size_t blanc = ligne.find(" $");
  const std::size_t dollar = ligne.find('$');
  // `renvoi` stays empty unless a comma comes before the first " $".
  if (virgule != std::string_view::npos && blanc != std::string_view::npos && blanc > virgule)
    b.renvoi = std::string(ligne.substr(virgule + 1, blanc - virgule - 1));
  const std::string_view reste = dollar == std::string_view::npos ? std::string_view() : ligne.substr(dollar + 1);
  const std::size_t marque = devient.empty() ? std::string::npos : b.renvoi.find(devient);
  // The mark is looked for anywhere in the renvoi, and the sub-key number is what follows it.
  if (marque != std::string::npos) {
    b.cible = Cible::SousCle;
    b.numeroCible = normaliserNumero(std::string_view(b.renvoi).substr(marque + devient.size()));
    b.texte = rogner(reste);
  } else if (normaliserNumero(b.renvoi) == "0") {
    b.cible = Cible::Nom;
    const std::size_t second = reste.find('$');
    if (second == std::string_view::npos) {
      b.nom = rogner(reste);
    } else {
      b.texte = rogner(reste.substr(0, second));
      b.nom = rogner(reste.substr(second + 1));
    }
  } else if (rogner(b.renvoi).empty()) {
    b.cible = Cible::Vide;
    b.texte = rogner(reste);
  } else {
    b.cible = Cible::Couplet;
    b.numeroCible = normaliserNumero(b.renvoi);
    b.texte = rogner(reste);
  }
}

}  // namespace

std::string normaliserNumero(std::string_view numero) {
  std::string n = rogner(numero);
  if (!queDesChiffres(n)) return n;
  // At least one digit stays: "007" gives "7" and "000" gives "0", while "12/3" is only trimmed.
  std::size_t i = 0;
  while (i + 1 < n.size() && n[i] == '0') ++i;
  return n.substr(i);
}

ModeleCle ModeleCle::construire(const Cle& cle, const ReglagesAnalyse& reglages) {
  ModeleCle m;
  m.cle = &cle;
  m.reglages = reglages;
  // Section 0, the main key, exists from the start, and `numeros` keeps one couplet index per
  // section.
  m.sections.emplace_back();
  std::vector<std::unordered_map<std::string, std::size_t>> numeros(1);
  std::vector<std::size_t> enAttente;  // lines waiting for the line they stand before
  const std::string& rem = reglages.Rem;
  const std::string& devient = reglages.Devient;

  for (std::size_t i = 0; i < cle.size(); ++i) {
    const std::string& ligne = cle[i];
    // Comment lines and lines without a comma wait for the next lead or heading.
    if (texte::commencePar(ligne, rem) || ligne.find(',') == std::string::npos) {
      enAttente.push_back(i);
      continue;
    }
    if (!texte::commencePar(ligne, devient) && !ligneDeCle(ligne, devient)) {
      enAttente.push_back(i);  // passes the syntax check by the comment mark it holds, as "note Rem a,b"
      continue;
    }
    if (texte::commencePar(ligne, devient)) {
      Section s;
      const std::size_t virgule = ligne.find(',');
      // The comma exists here, since lines without one were set aside above.
      s.numero = normaliserNumero(std::string_view(ligne).substr(devient.size(), virgule - devient.size()));
      const std::size_t dollar = ligne.find('$');
      if (dollar != std::string::npos) s.titre = rogner(std::string_view(ligne).substr(dollar + 1));
      s.ligneTitre = i;
      s.commentairesTitre = std::move(enAttente);
      enAttente.clear();
      m.sections.push_back(std::move(s));
      numeros.emplace_back();
      continue;
    }
    Section& s = m.sections.back();
    auto& index = numeros.back();
    const std::string numero = normaliserNumero(std::string_view(ligne).substr(0, ligne.find(',')));
    // Couplets are made in order of first appearance within the section; a number met again adds
    // its lead to the couplet already made.
    auto [it, nouveau] = index.try_emplace(numero, s.couplets.size());
    if (nouveau) {
      s.couplets.emplace_back();
      s.couplets.back().numero = numero;
    }
    Branche b;
    b.ligne = i;
    b.commentaires = std::move(enAttente);
    enAttente.clear();
    lireBranche(ligne, devient, b);
    s.couplets[it->second].branches.push_back(std::move(b));
  }
  // Lines after the last lead or heading belong to none of them.
  m.lignesFinales = std::move(enAttente);

  // Targets: couplets within the same section, sub-keys by their number.
  std::unordered_map<std::string, std::size_t> sousCles;
  // The main key has no number to be reached by, and a repeated sub-key number resolves to its
  // first section.
  for (std::size_t k = 1; k < m.sections.size(); ++k) sousCles.try_emplace(m.sections[k].numero, k);
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    Section& s = m.sections[k];
    for (std::size_t c = 0; c < s.couplets.size(); ++c) {
      for (Branche& b : s.couplets[c].branches) {
        if (b.cible == Cible::Couplet) {
          const auto it = numeros[k].find(b.numeroCible);
          // A number with no couplet in this section leaves the target unresolved.
          if (it == numeros[k].end()) continue;
          b.couplet = it->second;
          // The first lead, in couplet order, that points at a couplet becomes its parent, and a
          // couplet pointing at itself is not its own parent. With couplet 1 leading to 2, couplet
          // 2's parent is couplet 1's index.
          if (s.couplets[b.couplet].parent == Aucun && b.couplet != c) s.couplets[b.couplet].parent = c;
        } else if (b.cible == Cible::SousCle) {
          const auto it = sousCles.find(b.numeroCible);
          if (it != sousCles.end()) b.sousCle = it->second;
        }
      }
    }
  }
  return m;
}

std::string ModeleCle::texteCommentaire(std::size_t ligne) const {
  const std::string& l = (*cle)[ligne];
  // A comment line loses its mark; other held lines are only trimmed.
  if (texte::commencePar(l, reglages.Rem)) return rogner(std::string_view(l).substr(reglages.Rem.size()));
  return rogner(l);
}

std::string ModeleCle::nomSection(std::size_t section) const {
  // The name is always French, whatever the export's language.
  if (section == 0) return cp1252::W("Clé principale");
  return cp1252::W("Clé ") + sections[section].numero;
}

}  // namespace arbolys::exportation
