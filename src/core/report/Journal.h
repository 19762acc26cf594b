// The log: one French line per event, accumulated for the whole program run and written to
// the trace file on demand.
//
// A run logs "Ligne N à traiter" for every line of every step, millions of lines on a large
// key; consecutive such lines are kept as one range so the log costs memory per event kind,
// not per line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys {

class Journal {
 public:
  void ajouter(std::string ligne);
  // "Ligne " + n + " à traiter".
  void ajouterLigneATraiter(long long n);
  void vider();
  // Appends every line of `autre`, in its order (a run kept apart, then joined to the log).
  void ajouter(Journal&& autre);

  std::size_t nombreLignes() const { return total_; }
  std::string ligne(std::size_t i) const;
  std::vector<std::string> lignes() const;
  // Calls `f` with each line in order, without building them all at once.
  void pourChaqueLigne(const std::function<void(std::string_view)>& f) const;

  static std::string texteLigneATraiter(long long n);

 private:
  struct Entree {
    std::string texte;      // a plain line, when not `serie`
    bool serie = false;     // otherwise "Ligne N à traiter" for N from `premier` to `dernier`,
    long long premier = 0;  // counting up or down by one (`pas`)
    long long dernier = 0;
    int pas = 1;
    std::size_t nombre() const;
  };
  std::vector<Entree> entrees_;
  std::vector<std::size_t> debuts_;  // index of the first line of each entry
  std::size_t total_ = 0;
};

}  // namespace arbolys
