// Random transformed keys for the tests: a main key and sub-keys, each numbered from 1, whose
// lines lead to later couplets, to names, to sub-keys, and, on demand, upward, to themselves,
// nowhere, with indices written "1/2" or "03" or above Maxi, and with texts that hold ",N $",
// "1," or "ERREUR" to trap a search that looks only where the format says it should.
// Every generated key passes the syntax check.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys::test {

struct OptionsGeneration {
  std::uint32_t graine = 1;
  int couplets = 50;  // per (sub-)key
  int sousCles = 0;
  bool commentaires = false;
  bool rompus = false;     // pointers upward, to themselves, nowhere; odd indices
  bool fractions = false;  // some indices "j/2"
  bool arbre = false;      // a sound key: couplet j leads to 2j and 2j + 1, or to names
};

class GenerateurCles {
 public:
  explicit GenerateurCles(const OptionsGeneration& o) : o_(o), alea_(o.graine) {}

  Cle generer() {
    Cle cle;
    section(cle, 1);
    for (int k = 2; k <= o_.sousCles + 1; ++k) {
      if (tirage(10) == 0 && o_.rompus) cle.push_back("CS" + std::to_string(k) + ", $ titre sans fin " + mot());
      else cle.push_back("CS" + std::to_string(k) + ",0 $ " + mot() + " " + mot());
      section(cle, k);
    }
    return cle;
  }

 private:
  int tirage(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

  std::string mot() {
    static const char* const mots[] = {"Feuilles", "fleurs", "tiges", "p\xE9tales", "c\x9Cur", "velues",
                                       "glabres",  "Rosa",   "Viola", "Carex",      "1,",      "ERREUR",
                                       ",0 $ ",    " $ ",    ",",     "Rem",        "a,b",     "x $"};
    return mots[tirage(static_cast<int>(std::size(mots)))];
  }

  std::string texteLibre() {
    std::string t = mot() + " " + mot();
    if (tirage(8) == 0) t += " ," + std::to_string(1 + tirage(o_.couplets + 2)) + " $ " + mot();
    return t;
  }

  std::string indice(int j) {
    if (o_.fractions && tirage(150) == 0) return std::to_string(j) + "/2";
    if (o_.rompus && tirage(60) == 0) return "0" + std::to_string(j);
    if (o_.rompus && tirage(200) == 0) return "0";
    return std::to_string(j);
  }

  std::string renvoi(int j) {
    const int m = o_.couplets;
    if (o_.arbre) {
      // The k-th lead of couplet j: to couplet 2j + k while there is one, else to a name.
      const int vers = 2 * j + branche_++;
      if (vers <= m && branche_ <= 2) return std::to_string(vers);
      if (o_.sousCles > 0 && tirage(25) == 0) return "CS " + std::to_string(2 + tirage(o_.sousCles));
      return "0";
    }
    if (o_.rompus) {
      const int r = tirage(100);
      if (r < 4) return std::to_string(1 + tirage(j));       // upward or itself
      if (r < 6) return std::to_string(j);                   // itself
      if (r < 8) return std::to_string(m + 1 + tirage(20));  // nowhere
      if (r < 9) return std::to_string(100 + tirage(50));    // above Maxi
      if (r < 10) return "00";                               // a name written with two zeros
    }
    if (o_.sousCles > 0 && tirage(25) == 0) return "CS " + std::to_string(2 + tirage(o_.sousCles));
    if (j < m && tirage(3) != 0) return std::to_string(j + 1 + tirage(std::min(6, m - j)));
    return "0";
  }

  std::string ligne(int j) {
    const std::string r = renvoi(j);
    std::string l = indice(j) + "," + r + " $ " + texteLibre();
    if (r == "0") {
      const bool sansNom = tirage(6) == 0;
      // A sound key names a name on every lead that ends on one.
      if (!sansNom || (!o_.rompus && nomVide(l))) l += " $ " + mot() + " " + mot();
    }
    return l;
  }

  // Nothing but blanks after the line's second "$" (after its first when it has one only).
  static bool nomVide(const std::string& l) {
    std::size_t d = l.find('$');
    if (d == std::string::npos) return false;
    const std::size_t second = l.find('$', d + 1);
    if (second != std::string::npos) d = second;
    return l.find_first_not_of(" \t", d + 1) == std::string::npos;
  }

  void section(Cle& cle, int) {
    for (int j = 1; j <= o_.couplets; ++j) {
      const int lignes = tirage(8) == 0 ? 3 : 2;
      branche_ = 0;
      for (int k = 0; k < lignes; ++k) cle.push_back(ligne(j));
      if (o_.commentaires && tirage(12) == 0) {
        cle.push_back(tirage(4) == 0 ? "Rem " + mot() + ",0 $ " + mot() : "Rem voir aussi " + mot());
      }
      if (o_.commentaires && tirage(40) == 0) cle.push_back("note Rem " + mot());
    }
  }

  OptionsGeneration o_;
  std::mt19937 alea_;
  int branche_ = 0;  // leads of the current couplet written so far
};

inline Cle genererCle(const OptionsGeneration& o) { return GenerateurCles(o).generer(); }

}  // namespace arbolys::test
