#include "analysis/ArbreSousCle.h"

#include <algorithm>

#include "actions/ErreurEntier.h"
#include "text/Cp1252.h"

namespace arbolys {

const std::string& ArbreSousCle::MessageMaxi() {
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
                                      const TParametresActions& parametres, bool titreComplet,
                                      const IndexRenvois& index, const ProgressionAnalyse& progression) {
  ArbreSousCle a;
  if (element >= sousCles.size()) return a;
  a.numero = numeroLigneElement(sousCles[element]);
  a.plage = PlageSousCle::deSousCle(sousCles, element, cle.size());
  a.lirePremierePasse(cle, sousCles, element, parametres, index, progression);
  if (a.echec) return a;
  if (parametres.Maxi < a.plusGrandIndice) {
    a.message = MessageMaxi();
    return a;
  }
  if (a.plusGrandIndice > 0) a.batirArbre(cle, parametres, titreComplet, index, progression);
  return a;
}

void ArbreSousCle::lirePremierePasse(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t element,
                                     const TParametresActions& parametres, const IndexRenvois& index,
                                     const ProgressionAnalyse& progression) {
  for (std::size_t i = plage.debut; i < plage.fin; ++i) {
    const std::string& ligne = cle[i];
    if (estLigneCouplet(ligne, parametres.Rem)) {
      const std::string_view indice = index.indice(i);
      int valeur = 0;
      if (!texte::lireEntier(indice, valeur)) {
        message = ErreurEntier(std::string(indice)).what();
        echec = true;
        break;
      }
      plusGrandIndice = std::max<long long>(plusGrandIndice, valeur);
      extrait.push_back({i, genreLigne(ligne, parametres.Rem, parametres.Devient)});
    }
    if (progression) progression(i - plage.debut + 1, plage.taille());
  }
  if (!extrait.empty()) libelleExtrait = cp1252::W("Extrait de la clé : ") + sousCles[element];
}

void ArbreSousCle::batirArbre(const Cle& cle, const TParametresActions& parametres, bool titreComplet,
                              const IndexRenvois& index, const ProgressionAnalyse& progression) {
  // The lines of each couplet j (indice written exactly as j's decimal text), and the comments.
  std::vector<std::pair<long long, std::size_t>> lignesParCouplet;
  for (std::size_t i = plage.debut; i < plage.fin; ++i) {
    const std::string& ligne = cle[i];
    if (texte::commencePar(ligne, parametres.Rem)) {
      ++commentaires;
      continue;
    }
    const std::string_view indice = index.indice(i);
    if (indice.empty() || indice.size() > 10 || indice.front() == '0') continue;
    if (!std::all_of(indice.begin(), indice.end(), texte::estChiffre)) continue;
    const long long j = std::stoll(std::string(indice));
    if (j <= plusGrandIndice) lignesParCouplet.emplace_back(j, i);
  }
  // By couplet, then in line order.
  std::sort(lignesParCouplet.begin(), lignesParCouplet.end());
  std::vector<std::size_t> noeudDeLigne(plage.taille(), NoeudArbre::SansParent);
  for (const auto& [j, i] : lignesParCouplet) {
    const std::string& ligne = cle[i];
    const std::string_view s = index.indice(i);
    NoeudArbre n;
    n.texte = titreComplet ? ligne : std::string(s);
    n.ligne = i;
    n.image = imageLigne(ligne, parametres.Devient);
    if (j > 1) {
      const auto parent = index.premiereDans(s, plage.debut, plage.fin);
      if (parent) n.parent = noeudDeLigne[*parent - plage.debut];
    }
    const std::size_t k = noeuds.size();
    noeuds.push_back(std::move(n));
    noeudDeLigne[i - plage.debut] = k;
    if (noeuds[k].parent == NoeudArbre::SansParent) racines.push_back(k);
    else noeuds[noeuds[k].parent].enfants.push_back(k);
    if (progression) progression(noeuds.size(), extrait.size());
  }
  ordonnerCommeAffiche();
}

// Every node was added first among its siblings: the order shown is the reverse of creation.
void ArbreSousCle::ordonnerCommeAffiche() {
  std::reverse(racines.begin(), racines.end());
  for (std::size_t r = 0; r < racines.size(); ++r) noeuds[racines[r]].rang = r;
  for (auto& n : noeuds) {
    std::reverse(n.enfants.begin(), n.enfants.end());
    for (std::size_t r = 0; r < n.enfants.size(); ++r) noeuds[n.enfants[r]].rang = r;
  }
}

}  // namespace arbolys
