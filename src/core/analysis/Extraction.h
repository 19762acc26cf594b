// The structure of the transformed key as the extraction window shows it: the names reached
// (with the sub-key headings among them), the sub-keys, the path from the top of the key down
// to any name (its chronology) and the error marks of the names whose path is broken.
//
// Everything is plain data; the window only displays it. The lines are looked up through an
// IndexRenvois, so the marking pass over a large key stays near-linear.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/ReglagesAnalyse.h"
#include "core/analysis/IndexRenvois.h"
#include "core/analysis/ProgressionAnalyse.h"
#include "core/analysis/TLigneCle.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/text/Texte.h"

namespace arbolys {

class Extraction {
 public:
  // Keeps its own copy of the key (the window's key may change while the results are shown)
  // and reads `Rem` and `Devient` as they stand now.
  Extraction(Cle cle, const ReglagesAnalyse& parametres);
  // Shares a key that nobody changes any more, instead of copying it (a null pointer stands
  // for an empty key).
  static Extraction partagee(std::shared_ptr<const Cle> cle, const ReglagesAnalyse& parametres);

  // The whole extraction but the table and the trees: the syntax check, the names list, the
  // sub-keys list, the kind of every line and the marking pass. False when the syntax check
  // fails; then only `erreursSyntaxe` is filled and `MessageSyntaxe` is what to show.
  bool FormActivate(const ProgressionAnalyse& progression = {});

  // Marks every name whose path is broken, counting them from 0.
  void Action1Click(const ProgressionAnalyse& progression = {});
  // The path of item `p` of the names list into `Determination`; marks the item when its path
  // does not go back to couplet 1.
  void ChercherChronologie(std::size_t p);
  // A click on item `p` of the names list: the counter restarts at 0 and the path is searched.
  void lesfinsDblClick(std::size_t p);

  const std::vector<LigneErronee>& erreursSyntaxe() const { return erreursSyntaxe_; }
  const std::vector<std::string>& lesfins() const { return lesfins_; }
  const std::vector<std::string>& sousCles() const { return sousCles_; }
  // Line indices of the last chronology, from the top of the key down to the item's line.
  const std::vector<std::size_t>& Determination() const { return determination_; }
  const std::vector<GenreLigne>& genres() const { return genres_; }
  int erreurs() const { return erreurs_; }
  // The counter's label: the count and " erreurs"; shown only while the count is above 0.
  std::string libelleErreurs() const { return std::to_string(erreurs_) + " erreurs"; }
  bool erreursVisibles() const { return erreurs_ > 0; }
  // Valid after a successful FormActivate.
  const IndexRenvois& index() const { return *index_; }
  const Cle& cle() const { return *cle_; }

  static constexpr std::string_view MarqueSousCle = "] SOUS CLE : ";
  static constexpr std::string_view MarqueErreur = " --> ERREUR ";
  // "0] Début de la clé", Windows-1252.
  static const std::string& DebutDeLaCle();
  // "Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue".
  static const std::string& MessageSyntaxe();
  // A heading without its marker, " /" in place of its first ",0 $": "CS5,0 $ Genres" gives
  // "5 / Genres".
  static std::string formeCourte(std::string_view ligne, std::string_view devient);

 private:
  struct Partage {};
  Extraction(Partage, std::shared_ptr<const Cle> cle, const ReglagesAnalyse& parametres);
  void remplirListes();
  void calculerBornes();
  // The line of item `p` of the names list.
  std::size_t ligneElement(std::size_t p) const;
  // The line after `c` on its path up, when there is one.
  std::optional<std::size_t> ligneAuDessus(std::size_t c, std::size_t borne) const;
  // The top line of the path of line `c` climbing no higher than `borne`. Paths from different
  // names meet, so the tops are remembered per line for the bound in use.
  std::size_t sommetChemin(std::size_t c, std::size_t borne);
  void marquer(std::size_t p, std::size_t sommet);

  // Shared and never changed, so that copies of an extraction share the key and its index.
  std::shared_ptr<const Cle> cle_;
  std::string rem_;
  std::string devient_;
  std::shared_ptr<const IndexRenvois> index_;
  std::vector<LigneErronee> erreursSyntaxe_;
  std::vector<std::string> lesfins_;
  std::vector<std::string> sousCles_;
  std::vector<std::size_t> bornes_;      // per name item: the first line its path may climb to
  std::vector<std::size_t> lignesFins_;  // per name item: its line, as its text begins
  std::vector<std::size_t> determination_;
  std::vector<std::size_t> sommets_;  // per line, its path's top for `borneSommets_`
  std::size_t borneSommets_ = 0;
  std::vector<std::size_t> parcours_;  // the climb in progress, kept to spare allocations
  std::vector<GenreLigne> genres_;
  int erreurs_ = 0;
};

}  // namespace arbolys
