/*
 * Builds a tree from the model's sections (the main key and its sub-keys) by a depth-first walk
 * from each section's starting couplet, then writes that tree as Newick text or as an SVG drawing.
 * The walk keeps an explicit stack, a per-section flag of the couplets on the current path, so
 * that a branch back to one of them ends in a leaf instead of looping, and a per-section flag of
 * the sub-keys grafted under a branch. Nodes are appended parents first, an order the SVG layout
 * relies on. Past `maxNoeuds` nodes, branches are dropped and `tronque` is set.
 */
#include "core/export/ArbreCle.h"

#include <algorithm>
#include <cstdio>

#include "core/export/Impression.h"
#include "core/text/Echappement.h"

namespace arbolys::exportation {

namespace {

// An empty number is not all digits.
bool queDesChiffres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One open couplet on the walk's stack: its node, its place in the model and the index of the next
// branch to follow.
struct Cadre {
  std::size_t noeud;
  std::size_t section;
  std::size_t couplet;
  std::size_t suivante = 0;
};

}  // namespace

// Picks the smallest all-digit number, comparing length first so "9" comes before "10": numbers
// "10", "9", "2a" give "9". Without an all-digit number, the first couplet; Aucun when the section
// has none.
std::size_t coupletDepart(const Section& section) {
  std::size_t meilleur = Aucun;
  for (std::size_t c = 0; c < section.couplets.size(); ++c) {
    const std::string& n = section.couplets[c].numero;
    if (!queDesChiffres(n)) continue;
    if (meilleur == Aucun) {
      meilleur = c;
      continue;
    }
    const std::string& m = section.couplets[meilleur].numero;
    // On equal numbers the earlier couplet is kept.
    if (n.size() < m.size() || (n.size() == m.size() && n < m)) meilleur = c;
  }
  if (meilleur != Aucun) return meilleur;
  return section.couplets.empty() ? Aucun : 0;
}

ArbreCle construireArbre(const ModeleCle& modele, std::size_t maxNoeuds) {
  ArbreCle arbre;
  const auto& sections = modele.sections;
  // Set while a couplet is open on the stack and cleared when its branches are done, so a couplet
  // may recur on other paths but never under itself.
  std::vector<std::vector<char>> surChemin(sections.size());
  for (std::size_t k = 0; k < sections.size(); ++k) surChemin[k].assign(sections[k].couplets.size(), 0);
  // Sub-keys already grafted under a branch, so the root loop does not start them again.
  std::vector<char> atteinte(sections.size(), 0);
  std::vector<Cadre> pile;

  auto nouveauNoeud = [&](NoeudArbre n) {
    arbre.noeuds.push_back(std::move(n));
    return arbre.noeuds.size() - 1;
  };
  auto ouvrirCouplet = [&](std::size_t section, std::size_t couplet, std::size_t profondeur, bool debut) {
    NoeudArbre n;
    n.genre = NoeudArbre::Genre::Couplet;
    n.section = section;
    n.couplet = couplet;
    n.etiquette = sections[section].couplets[couplet].numero;
    n.debutSousCle = debut;
    n.profondeur = profondeur;
    const std::size_t i = nouveauNoeud(std::move(n));
    surChemin[section][couplet] = 1;
    pile.push_back({i, section, couplet});
    return i;
  };
  auto parcourir = [&]() {
    while (!pile.empty()) {
      Cadre& cadre = pile.back();
      const Couplet& cp = sections[cadre.section].couplets[cadre.couplet];
      if (cadre.suivante == cp.branches.size()) {
        surChemin[cadre.section][cadre.couplet] = 0;
        pile.pop_back();
        continue;
      }
      const Branche& b = cp.branches[cadre.suivante++];
      // Copied before ouvrirCouplet, whose push_back may reallocate the stack and leave `cadre`
      // dangling.
      const std::size_t parent = cadre.noeud;
      const std::size_t section = cadre.section;
      // At the cap, each branch is still consumed, so the loop keeps draining the stack and ends.
      if (arbre.noeuds.size() >= maxNoeuds) {
        arbre.tronque = true;
        continue;
      }
      const std::size_t profondeur = arbre.noeuds[parent].profondeur + 1;
      NoeudArbre feuille;
      feuille.section = section;
      feuille.profondeur = profondeur;
      feuille.genre = NoeudArbre::Genre::Coupure;
      // The leaf stays a Coupure labelled with the renvoi when the target is missing, is already
      // on the path, or is a sub-key without a starting couplet.
      feuille.etiquette = rogner(b.renvoi);
      std::size_t enfant = Aucun;
      if (b.cible == Cible::Nom) {
        feuille.genre = NoeudArbre::Genre::Nom;
        feuille.etiquette = b.nom;
      } else if (b.cible == Cible::Couplet && b.couplet != Aucun && !surChemin[section][b.couplet]) {
        enfant = ouvrirCouplet(section, b.couplet, profondeur, false);
      } else if (b.cible == Cible::SousCle && b.sousCle != Aucun) {
        const std::size_t depart = coupletDepart(sections[b.sousCle]);
        if (depart != Aucun && !surChemin[b.sousCle][depart]) {
          // Only a sub-key actually entered is marked.
          atteinte[b.sousCle] = 1;
          enfant = ouvrirCouplet(b.sousCle, depart, profondeur, true);
        }
      }
      if (enfant == Aucun) enfant = nouveauNoeud(std::move(feuille));
      arbre.noeuds[parent].enfants.push_back(enfant);
    }
  };

  // Section 0 is always a root; a later sub-key is skipped when an earlier root already grafted
  // it.
  for (std::size_t k = 0; k < sections.size(); ++k) {
    if (k > 0 && atteinte[k]) continue;
    const std::size_t depart = coupletDepart(sections[k]);
    if (depart == Aucun) continue;
    if (arbre.noeuds.size() >= maxNoeuds) {
      arbre.tronque = true;
      break;
    }
    // Roots other than the main key are flagged as sub-key starts.
    arbre.racines.push_back(ouvrirCouplet(k, depart, 0, k > 0));
    parcourir();
  }
  return arbre;
}

// ---- Newick ---------------------------------------------------------------------------------

namespace {

std::string etiquetteNewick(std::string_view texte) {
  // Quoting applies when the label is empty or holds a character Newick reserves (a bare "_" would
  // read as a blank): "Poa annua" gives "'Poa annua'"; inner quotes are doubled and line breaks
  // become blanks.
  const bool citer = texte.empty() || texte.find_first_of(" \t()[]':;,_") != std::string_view::npos;
  if (!citer) return std::string(texte);
  std::string s = "'";
  for (const char c : texte) {
    if (c == '\'') s += '\'';
    s += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return s + "'";
}

std::string etiquetteCouplet(const ModeleCle& m, const NoeudArbre& n) {
  if (n.section == 0) return n.etiquette;
  // With marker "CS", sub-key number "2" and couplet "5", the label is "CS2-5".
  return m.reglages.Devient + m.sections[n.section].numero + "-" + n.etiquette;
}

}  // namespace

// Writes each root's tree in post-order as "(child,child)label" and ends each with ";\n".
std::string exporterNewick(const ModeleCle& modele) {
  const ArbreCle arbre = construireArbre(modele);
  std::string out;
  // Iterative post-order: (node, next child).
  std::vector<std::pair<std::size_t, std::size_t>> pile;
  for (const std::size_t racine : arbre.racines) {
    pile.push_back({racine, 0});
    while (!pile.empty()) {
      auto& [i, suivant] = pile.back();
      const NoeudArbre& n = arbre.noeuds[i];
      // A node without children, including a couplet whose branches were all cut, is written as a
      // bare label, a Coupure as '?'.
      if (n.enfants.empty()) {
        if (n.genre == NoeudArbre::Genre::Couplet) out += etiquetteNewick(u8(etiquetteCouplet(modele, n)));
        else if (n.genre == NoeudArbre::Genre::Nom) out += etiquetteNewick(u8(n.etiquette));
        else out += "'?'";
        pile.pop_back();
        continue;
      }
      if (suivant == n.enfants.size()) {
        out += ')';
        out += etiquetteNewick(u8(etiquetteCouplet(modele, n)));
        pile.pop_back();
        continue;
      }
      // The first child opens "(", later ones are separated by ",".
      out += suivant == 0 ? '(' : ',';
      // `suivant` is advanced before the push, which may move the pair it refers to.
      const std::size_t enfant = n.enfants[suivant++];
      pile.push_back({enfant, 0});
    }
    out += ";\n";
  }
  return out;
}

// ---- SVG ------------------------------------------------------------------------------------

namespace {

std::string nombre(double v) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.1f", v);
  return tampon;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is two bytes but counts
// once.
std::size_t largeurTexte(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Line and heading colours of sub-keys, reused in turn; the main key is drawn in #333.
constexpr const char* Couleurs[] = {"#1f5f8b", "#a0522d", "#2e7d32", "#6a1b9a", "#c62828", "#00838f", "#ef6c00"};

}  // namespace

std::string exporterSvg(const ModeleCle& modele, bool anglais, const std::string& titre) {
  const ArbreCle arbre = construireArbre(modele);
  // Dx is the horizontal step per depth, Dy the height of one leaf row, Entete the band kept for
  // the title and legend.
  constexpr double Dx = 30, Dy = 16, Marge = 12, Entete = 40;
  const std::size_t total = arbre.noeuds.size();
  std::vector<double> y(total, 0);
  std::vector<std::string> libelles(total);
  std::size_t rangs = 0, profondeurMax = 0, largeurLibelle = 0, feuillesNom = 0;
  for (std::size_t i = 0; i < total; ++i) {
    const NoeudArbre& n = arbre.noeuds[i];
    profondeurMax = std::max(profondeurMax, n.profondeur);
    if (n.genre == NoeudArbre::Genre::Couplet) {
      libelles[i] = u8(n.etiquette);
    } else {
      libelles[i] = n.genre == NoeudArbre::Genre::Nom ? u8(n.etiquette) : "?";
      feuillesNom += n.genre == NoeudArbre::Genre::Nom;
    }
    if (n.enfants.empty()) {
      // Leaves take rows in array order, which is the walk's order, so the drawing keeps the key's
      // order.
      y[i] = Entete + Marge + Dy * static_cast<double>(rangs++);
      largeurLibelle = std::max(largeurLibelle, std::min<std::size_t>(largeurTexte(libelles[i]), 120));
    }
  }
  // Children stand after their parent in the array: a backward pass places every fork.
  for (std::size_t i = total; i-- > 0;) {
    const NoeudArbre& n = arbre.noeuds[i];
    // Children stand after their parent, so the backward pass sets both ends before the fork lands
    // at their midpoint.
    if (!n.enfants.empty()) y[i] = (y[n.enfants.front()] + y[n.enfants.back()]) / 2;
  }
  auto x = [&](std::size_t i) { return Marge + Dx * static_cast<double>(arbre.noeuds[i].profondeur); };
  // About 7 units per label character, a label counted at most 120 characters.
  const double largeur = Marge * 2 + Dx * static_cast<double>(profondeurMax) + 7.0 * largeurLibelle + 40;
  // At least one row, so an empty tree still has a body.
  const double hauteur = Entete + Marge * 2 + Dy * static_cast<double>(std::max<std::size_t>(rangs, 1));

  std::string out;
  out.reserve(total * 120 + 1024);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + nombre(largeur) + "\" height=\"" + nombre(hauteur) +
         "\" viewBox=\"0 0 " + nombre(largeur) + " " + nombre(hauteur) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"11\">\n";
  out += "<title>";
  echappement::ajouterXml(out, titre.empty() ? (anglais ? "Key as a tree" : "Clé en arbre") : titre);
  out += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out += "<text x=\"" + nombre(Marge) + "\" y=\"22\" font-size=\"15\" font-weight=\"bold\">";
  echappement::ajouterXml(out, titre.empty() ? (anglais ? "Key as a tree" : "Clé en arbre") : titre);
  out += "</text>\n<text x=\"" + nombre(Marge) + "\" y=\"38\" fill=\"#555\">";
  std::string legende = std::to_string(feuillesNom) + (anglais ? " end-points" : " noms atteints");
  if (arbre.tronque) legende += anglais ? " (drawing cut: the key is too large)" : " (dessin coupé : clé trop grande)";
  echappement::ajouterXml(out, legende);
  out += "</text>\n";

  // Lines: one path per colour (the section of the fork).
  const std::size_t nbCouleurs = sizeof Couleurs / sizeof Couleurs[0];
  std::vector<std::string> traces(nbCouleurs + 1);
  for (std::size_t i = 0; i < total; ++i) {
    const NoeudArbre& n = arbre.noeuds[i];
    if (n.enfants.empty()) continue;
    // Section s (s > 0) uses path 1 + (s - 1) % 7: section 8 shares path 1 with section 1.
    std::string& d = traces[n.section == 0 ? 0 : 1 + (n.section - 1) % nbCouleurs];
    const double xp = x(i);
    // A vertical bar from the first to the last child, then a horizontal stroke to each child.
    d += "M" + nombre(xp) + " " + nombre(y[n.enfants.front()]) + "V" + nombre(y[n.enfants.back()]);
    for (const std::size_t e : n.enfants) d += "M" + nombre(xp) + " " + nombre(y[e]) + "H" + nombre(x(e));
  }
  for (std::size_t c = 0; c < traces.size(); ++c) {
    if (traces[c].empty()) continue;
    out += "<path fill=\"none\" stroke=\"";
    out += c == 0 ? "#333" : Couleurs[c - 1];
    out += "\" stroke-width=\"1.2\" d=\"" + traces[c] + "\"/>\n";
  }
  // Labels: couplet numbers at the forks, names at the leaves, sub-key headings at grafts.
  for (std::size_t i = 0; i < total; ++i) {
    const NoeudArbre& n = arbre.noeuds[i];
    // A couplet without children skips this branch and is drawn like a leaf, in red.
    if (n.genre == NoeudArbre::Genre::Couplet && !n.enfants.empty()) {
      out += "<text x=\"" + nombre(x(i) - 2) + "\" y=\"" + nombre(y[i] - 3) +
             "\" font-size=\"9\" fill=\"#777\" text-anchor=\"end\">";
      echappement::ajouterXml(out, libelles[i]);
      out += "</text>\n";
      if (n.debutSousCle) {
        // A sub-key heading takes the colour of its section's lines.
        out += "<text x=\"" + nombre(x(i) + 2) + "\" y=\"" + nombre(y[i] + 10) + "\" font-size=\"10\" fill=\"" +
               Couleurs[(n.section - 1) % nbCouleurs] + "\" font-weight=\"bold\">";
        const Section& s = modele.sections[n.section];
        std::string entete = (anglais ? "Sub-key " : "Clé ") + u8(s.numero);
        if (!s.titre.empty()) entete += (anglais ? ": " : " : ") + u8(s.titre);
        echappement::ajouterXml(out, entete);
        out += "</text>\n";
      }
      continue;
    }
    const bool nom = n.genre == NoeudArbre::Genre::Nom;
    // Names get a dark dot and italic text; cuts and childless couplets are red.
    out += "<circle cx=\"" + nombre(x(i)) + "\" cy=\"" + nombre(y[i]) + "\" r=\"2\" fill=\"" +
           (nom ? "#333" : "#c62828") + "\"/>";
    out += "<text x=\"" + nombre(x(i) + 5) + "\" y=\"" + nombre(y[i] + 4) + "\"";
    if (nom) out += " font-style=\"italic\"";
    else out += " fill=\"#c62828\"";
    out += ">";
    echappement::ajouterXml(out, libelles[i]);
    out += "</text>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace arbolys::exportation
