/*
 * Builds one sub-key's extract and tree in two passes over its range of the key. `construire` runs
 * the first pass, which keeps the couplet lines and the largest indice, then builds the tree only
 * when that pass did not fail and the indice is between 1 and `Maxi`. When the index already holds
 * facts for the current `Rem` and `Devient`, the lines are not parsed again. The optional
 * progression callback is called once per line in the first pass and once per node in the second.
 */
#include "core/analysis/ArbreSousCle.h"

#include <algorithm>

#include "core/text/ErreurEntier.h"
#include "core/text/Cp1252.h"

namespace arbolys {

const std::string& ArbreSousCle::MessageMaxi() {
  // Built once on first call and shared by every tree afterwards.
  static const std::string t =
      cp1252::W("Attention erreur sur les renvois, supérieur au maximum à la valeur que vous avez annoncé");
  return t;
}

std::string ArbreSousCle::libelleCommentaires() const { return "Commentaires : " + std::to_string(commentaires); }

std::string ArbreSousCle::libelleLignes() const {
  return "Lignes prises en compte : " + std::to_string(noeuds.size()) + " / " + std::to_string(extrait.size());
}

int ArbreSousCle::imageLigne(std::string_view ligne, std::string_view devient) {
  int image = 0;
  if (texte::contient(ligne, ",0 $")) image = 2;
  // A comma followed at once by the marker outranks ",0 $": with marker "S", "3,S2 $" gives 1.
  if (!devient.empty()) {
    for (auto v = ligne.find(','); v != std::string_view::npos; v = ligne.find(',', v + 1)) {
      if (ligne.substr(v + 1, devient.size()) == devient) return 1;
    }
  }
  return image;
}

bool ArbreSousCle::estLigneCouplet(std::string_view ligne, std::string_view rem) {
  return !ligne.empty() && !texte::commencePar(ligne, rem) && texte::estChiffre(ligne.front());
}

ArbreSousCle ArbreSousCle::construire(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t element,
                                      const ReglagesAnalyse& parametres, bool titreComplet, const IndexRenvois& index,
                                      const ProgressionAnalyse& progression) {
  ArbreSousCle a;
  // An item past the end of the list gives an empty tree whose `plusGrandIndice` stays -1.
  if (element >= sousCles.size()) return a;
  a.numero = numeroLigneElement(sousCles[element]);
  a.plage = PlageSousCle::deSousCle(sousCles, element, cle.size());
  a.lirePremierePasse(cle, sousCles, element, parametres, index, progression);
  if (a.echec) return a;
  if (parametres.Maxi < a.plusGrandIndice) {
    a.message = MessageMaxi();
    return a;
  }
  // With no couplet line `plusGrandIndice` stays -1, so no tree is built.
  if (a.plusGrandIndice > 0) a.batirArbre(cle, parametres, titreComplet, index, progression);
  return a;
}

void ArbreSousCle::lirePremierePasse(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t element,
                                     const ReglagesAnalyse& parametres, const IndexRenvois& index,
                                     const ProgressionAnalyse& progression) {
  // The facts the index read for these parameters spare searching the lines again.
  const bool faitsLus = index.faitsPour(parametres.Rem, parametres.Devient);
  extrait.reserve(plage.taille());
  for (std::size_t i = plage.debut; i < plage.fin; ++i) {
    const std::string& ligne = cle[i];
    // The index path tests the comment fact instead of the `Rem` prefix, so both paths take the
    // same lines.
    const bool couplet = faitsLus
                             ? !ligne.empty() && !index.aLeFait(i, faits::Commentaire) && texte::estChiffre(ligne[0])
                             : estLigneCouplet(ligne, parametres.Rem);
    if (couplet) {
      const std::string_view indice = index.indice(i);
      // A number past 32 bits reads clamped, as in the orders: it is then above Maxi.
      const std::optional<int> valeur = texte::lireEntierBorne(indice);
      // The first indice that is not a whole number stops the pass. Later lines are neither read
      // nor reported to the progression callback.
      if (!valeur) {
        message = ErreurEntier(std::string(indice)).what();
        echec = true;
        break;
      }
      plusGrandIndice = std::max<long long>(plusGrandIndice, *valeur);
      extrait.push_back({i, faitsLus ? index.genre(i) : genreLigne(ligne, parametres.Rem, parametres.Devient)});
    }
    if (progression) progression(i - plage.debut + 1, plage.taille());
  }
  // The label is set only when a couplet line was kept, so an empty extract leaves it unset.
  if (!extrait.empty()) libelleExtrait = cp1252::W("Extrait de la clé : ") + sousCles[element];
}

void ArbreSousCle::batirArbre(const Cle& cle, const ReglagesAnalyse& parametres, bool titreComplet,
                              const IndexRenvois& index, const ProgressionAnalyse& progression) {
  const bool faitsLus = index.faitsPour(parametres.Rem, parametres.Devient);
  // The lines of each couplet j (indice written exactly as j's decimal text), and the comments.
  struct Place {
    long long j;
    std::size_t ligne;
    bool operator<(const Place& autre) const { return j != autre.j ? j < autre.j : ligne < autre.ligne; }
  };
  std::vector<Place> places;
  places.reserve(plage.taille());
  for (std::size_t i = plage.debut; i < plage.fin; ++i) {
    if (faitsLus ? index.aLeFait(i, faits::Commentaire) : texte::commencePar(cle[i], parametres.Rem)) {
      ++commentaires;
      continue;
    }
    const std::string_view indice = index.indice(i);
    // At most ten digits fit in a long long. An indice with a leading zero, such as "07", never
    // becomes a node, although the first pass counted it.
    if (indice.empty() || indice.size() > 10 || indice.front() == '0') continue;
    long long j = 0;
    bool chiffres = true;
    for (const char c : indice) {
      if (!texte::estChiffre(c)) {
        chiffres = false;
        break;
      }
      j = j * 10 + (c - '0');
    }
    // Indices above the largest one found in the first pass are dropped.
    if (chiffres && j <= plusGrandIndice) places.push_back({j, i});
  }
  // By couplet, then in line order.
  std::sort(places.begin(), places.end());

  // The parents first (each is a node made before), so that every node's children are counted
  // and placed at once: a new node goes first among its siblings.
  constexpr std::size_t SansParent = NoeudArbre::SansParent;
  // Maps a line offset in the range to its node. A line not placed yet reads `SansParent`.
  std::vector<std::size_t> noeudDeLigne(plage.taille(), SansParent);
  std::vector<std::size_t> parents(places.size(), SansParent);
  std::vector<std::size_t> nombreEnfants(places.size() + 1, 0);  // the last one counts the roots
  for (std::size_t k = 0; k < places.size(); ++k) {
    const auto [j, i] = places[k];
    // Couplet 1 is always a root. For any other couplet, the parent is found only when the leading
    // line already holds a node, which means it belongs to a smaller couplet or is an earlier line
    // of the same one. Otherwise the node becomes a root.
    if (j > 1) {
      const auto ligneParent = index.premiereDansDe(i, plage.debut, plage.fin);
      if (ligneParent) parents[k] = noeudDeLigne[*ligneParent - plage.debut];
    }
    noeudDeLigne[i - plage.debut] = k;
    ++nombreEnfants[parents[k] == SansParent ? places.size() : parents[k]];
  }

  noeuds.resize(places.size());
  // The counts are exact, so every sibling vector is sized once and filled by index, with no
  // insertion.
  racines.resize(nombreEnfants[places.size()]);
  for (std::size_t k = 0; k < places.size(); ++k) noeuds[k].enfants.resize(nombreEnfants[k]);
  for (std::size_t k = 0; k < places.size(); ++k) {
    const std::size_t i = places[k].ligne;
    NoeudArbre& n = noeuds[k];
    if (titreComplet) n.texte = cle[i];
    else n.texte = index.indice(i);
    n.ligne = i;
    n.image = faitsLus ? index.image(i) : imageLigne(cle[i], parametres.Devient);
    n.parent = parents[k];
    std::vector<std::size_t>& freres = n.parent == SansParent ? racines : noeuds[n.parent].enfants;
    std::size_t& restants = nombreEnfants[n.parent == SansParent ? places.size() : n.parent];
    // Slots are handed out from the end. If three siblings are placed in the order a, b, c, they
    // get ranks 2, 1 and 0, so the newest shows first.
    n.rang = --restants;
    freres[n.rang] = k;
    // The total given to the callback is the size of the extract, which may differ from the number
    // of nodes.
    if (progression) progression(k + 1, extrait.size());
  }
}

}  // namespace arbolys
