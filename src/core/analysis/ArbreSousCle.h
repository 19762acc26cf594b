// The extract and the tree of one sub-key: its couplet lines in key order, and every couplet
// line as a node under the line that leads to its couplet.
//
// Each couplet j from 1 to the largest indice is placed in turn; a new node goes first among
// its siblings (so the lines of one couplet show in the reverse of their key order), under the
// node of the first line of the range that leads to its couplet, or as the first root when that
// line has no node yet. The lines are grouped by indice and the parents found through an
// IndexRenvois, so a large sub-key costs near-linear time; any size of range is taken in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/ReglagesAnalyse.h"
#include "core/analysis/IndexRenvois.h"
#include "core/analysis/PlageSousCle.h"
#include "core/analysis/ProgressionAnalyse.h"
#include "core/analysis/TLigneCle.h"
#include "core/text/Texte.h"

namespace arbolys {

struct NoeudArbre {
  std::string texte;      // the whole line with "Titre complet", else its indice
  std::size_t ligne = 0;  // line index in the key
  int image = 0;          // 0 ordinary line, 1 line leading to a sub-key, 2 line ending on a name
  static constexpr std::size_t SansParent = static_cast<std::size_t>(-1);
  std::size_t parent = SansParent;   // index in `noeuds`
  std::size_t rang = 0;              // position among its siblings, as shown
  std::vector<std::size_t> enfants;  // indices in `noeuds`, in the order shown
};

struct LigneExtrait {
  std::size_t ligne = 0;
  GenreLigne genre = GenreLigne::VersLigne;
};

class ArbreSousCle {
 public:
  // `sousClesClick` for item `element` of the sub-keys list.
  static ArbreSousCle construire(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t element,
                                 const ReglagesAnalyse& parametres, bool titreComplet, const IndexRenvois& index,
                                 const ProgressionAnalyse& progression = {});

  std::size_t numero = 0;  // line number of the sub-key's item (the caption shows it with "-")
  PlageSousCle plage;
  std::vector<LigneExtrait> extrait;
  // "Extrait de la clé : " and the item, once a couplet line has been read; nothing otherwise
  // (the label then keeps its previous text).
  std::optional<std::string> libelleExtrait;
  long long plusGrandIndice = -1;
  // The tree's nodes, their roots in the order shown, and the counters.
  std::vector<NoeudArbre> noeuds;
  std::vector<std::size_t> racines;
  int commentaires = 0;
  // The message to show: the largest indice above `Maxi` (no tree then), or an indice that is
  // not a whole number (the building stopped; `echec` is set, nothing below the extract holds).
  std::optional<std::string> message;
  bool echec = false;

  std::size_t nombreNoeuds() const { return noeuds.size(); }
  // "Commentaires : N" and "Lignes prises en compte : nodes / extract lines".
  std::string libelleCommentaires() const;
  std::string libelleLignes() const;

  // "Attention erreur sur les renvois, supérieur au maximum à la valeur que vous avez annoncé".
  static const std::string& MessageMaxi();
  // Image of a line: 2 when it holds ",0 $", then 1 when it holds "," and the marker.
  static int imageLigne(std::string_view ligne, std::string_view devient);
  // A line of the range that the extract takes: not empty, not a comment, first character a digit.
  static bool estLigneCouplet(std::string_view ligne, std::string_view rem);

 private:
  void lirePremierePasse(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t element,
                         const ReglagesAnalyse& parametres, const IndexRenvois& index,
                         const ProgressionAnalyse& progression);
  void batirArbre(const Cle& cle, const ReglagesAnalyse& parametres, bool titreComplet, const IndexRenvois& index,
                  const ProgressionAnalyse& progression);
};

}  // namespace arbolys
