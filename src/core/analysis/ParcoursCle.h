// A walk through a transformed key, as its user identifies a specimen: at each couplet its
// leads are offered; choosing one goes to the couplet it leads to (in the same sub-key), to
// the first couplet of the sub-key it names, or ends on a name. The path so far can be undone
// step by step, and the names still possible below the current couplet are listed.
//
// The key is read once, lines of the strict form only ("indice,renvoi $ texte"; comments and
// other lines are passed over): a sub-key begins at a line that begins with the marker
// (`Devient`, "CS2,0 $ Graminées" begins sub-key 2); a couplet is the set of lead lines of one
// sub-key that share one indice ("07" and "7" are one couplet). The walk starts at the first
// couplet of the main key (of the first sub-key when the main key has none). Reading is
// linear in the key; the names still possible cost one pass over what lies below the couplet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys {

enum class CibleChoix : std::uint8_t {
  Couplet,  // a couplet of the same sub-key
  SousCle,  // the first couplet of another sub-key
  Nom,      // a name: the walk ends there
  Aucune,   // a couplet or sub-key that does not exist: the lead cannot be followed
};

struct ChoixParcours {
  std::size_t ligne = 0;  // 0-based line of the lead
  std::string texte;      // its text (for a lead ending on a name: the description)
  CibleChoix cible = CibleChoix::Aucune;
  std::string destination;  // the couplet or sub-key number, or the name
};

class ParcoursCle {
 public:
  ParcoursCle(std::shared_ptr<const Cle> cle, std::string rem, std::string devient);

  // No couplet in the key: nothing to walk.
  bool vide() const { return couplets_.empty(); }
  // How many couplets the key holds, all sub-keys together.
  std::size_t nombreCouplets() const { return couplets_.size(); }

  // The couplet the walk stands at ("" at a name or when the key is empty), and its sub-key
  // ("" for the main key).
  std::string coupletCourant() const;
  std::string sousCleCourante() const;
  // The leads of the current couplet, in key order (none at a name).
  std::vector<ChoixParcours> choix() const;
  // Follows lead `k` of choix(); false (nothing changes) when there is none or it leads nowhere.
  bool choisir(std::size_t k);
  // Undoes the last choice; false at the start.
  bool retour();
  void recommencer();

  // At a name: the walk is over.
  bool auNom() const { return !nom_.empty() || auNomVide_; }
  const std::string& nomAtteint() const { return nom_; }
  // The leads chosen so far, in order (0-based lines).
  const std::vector<std::size_t>& chemin() const { return chemin_; }
  // Replays the leads `lignes` from the start, as far as they are leads of the couplets met;
  // returns how many were followed.
  std::size_t rejouer(const std::vector<std::size_t>& lignes);

  // The names reachable from the current couplet (following couplets and sub-keys), each once,
  // in key order; at most `max` of them, `total` set to how many there are.
  std::vector<std::string> nomsPossibles(std::size_t max, std::size_t* total = nullptr) const;

 private:
  struct Couplet {
    std::uint32_t sousCle = 0;
    std::string numero;               // without leading zeros
    std::vector<std::size_t> lignes;  // its leads, in key order
  };
  struct Lecture {
    CibleChoix cible = CibleChoix::Aucune;
    std::string destination;
    std::uint32_t vers = 0;  // couplet index, for Couplet and SousCle
    std::string texte;
  };

  void lire();
  Lecture lireLigne(std::size_t ligne, std::uint32_t sousCle) const;
  void placer();

  std::shared_ptr<const Cle> cle_;
  std::string rem_;
  std::string devient_;
  std::vector<Couplet> couplets_;
  std::vector<std::string> numerosSousCles_;                  // per sub-key ("" for the main key)
  std::vector<std::uint32_t> premierCouplet_;                 // per sub-key, its first couplet (or none)
  std::unordered_map<std::string, std::uint32_t> sousCles_;   // number -> sub-key
  std::unordered_map<std::string, std::uint32_t> parNumero_;  // sub-key + "\n" + number -> couplet
  std::uint32_t depart_ = 0;
  // Where the walk stands.
  std::uint32_t courant_ = 0;
  std::vector<std::size_t> chemin_;
  std::vector<std::uint32_t> coupletsChemin_;  // the couplet of each step of chemin_
  std::string nom_;
  bool auNomVide_ = false;
};

}  // namespace arbolys
