/*
 * Loads and saves one toolbar's settings in one section of an INI file through FichierIni. Reading
 * looks each key up in lower case in the section's map, turns "Totals" into a bounded count and
 * the two flags into booleans, then fills the entries from the numbered keys. Writing loads the
 * existing file first, so its other keys and sections survive, then sets the section's keys and
 * saves the whole file.
 */
#include "core/toolbar/ReglagesBarre.h"

#include <algorithm>
#include <optional>

#include "core/toolbar/EntierDecimal.h"
#include "core/toolbar/FichierIni.h"

namespace arbolys {

namespace {

const std::string CleTotals = "Totals";
const std::string CleRaccourci = "Raccourci";
const std::string CleAide = "Aide";

// A missing or non-decimal value gives 0 entries; a number is clamped, so "5000" gives
// MaxEntreesBarre (1000) and "-3" gives 0.
int nombreEntrees(const std::optional<std::string>& totals) {
  if (!totals) return 0;
  const std::optional<int> n = entierDecimal(*totals);
  if (!n) return 0;
  return std::clamp(*n, 0, MaxEntreesBarre);
}

// Any value but 0 sets a flag; a missing or empty one leaves it off.
bool drapeau(const std::optional<std::string>& valeur) {
  if (!valeur || valeur->empty()) return false;
  const std::optional<int> n = entierDecimal(*valeur);
  // A value that is not a whole number also sets the flag, because entierDecimal then yields no
  // value: "oui" reads as true.
  return !n || *n != 0;
}

// The lookup is exact, so the key must already be lower case to match the section map; a found
// value comes back as a copy.
std::optional<std::string> chercher(const std::unordered_map<std::string, std::string>& valeurs,
                                    const std::string& cleMinuscule) {
  const auto it = valeurs.find(cleMinuscule);
  if (it == valeurs.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::string texteEntreeManquante() { return "Erreur"; }

ResultatIni LireFichierIni(const std::string& chemin, std::string_view section, ReglagesBarre& reglages) {
  FichierIni::Chargement c = FichierIni::charger(chemin);
  if (!c.reussi) return {false, c.erreur};
  // No file is a success that leaves `reglages` exactly as it was.
  if (!c.existe) return {};
  const auto valeurs = c.fichier.valeursSection(section);  // keys in lower case
  const int n = nombreEntrees(chercher(valeurs, "totals"));
  reglages.raccourci = drapeau(chercher(valeurs, "raccourci"));
  reglages.aide = drapeau(chercher(valeurs, "aide"));
  // The count is read before the entries are cleared, and its clamp bounds this reserve.
  reglages.entrees.clear();
  reglages.entrees.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    reglages.entrees.push_back(chercher(valeurs, std::to_string(i)).value_or(texteEntreeManquante()));
  return {};
}

ResultatIni EcrireFichierIni(const std::string& chemin, std::string_view section, const ReglagesBarre& reglages) {
  // An empty path is a success that neither loads nor writes a file.
  if (chemin.empty()) return {};
  FichierIni::Chargement c = FichierIni::charger(chemin);
  // A file that cannot be loaded is not written over, so its contents stay intact.
  if (!c.reussi) return {false, c.erreur};
  FichierIni& f = c.fichier;
  f.ecrire(section, CleTotals, std::to_string(reglages.entrees.size()));
  f.ecrire(section, CleRaccourci, reglages.raccourci ? "1" : "0");
  f.ecrire(section, CleAide, reglages.aide ? "1" : "0");
  for (std::size_t i = 0; i < reglages.entrees.size(); ++i) f.ecrire(section, std::to_string(i), reglages.entrees[i]);
  ResultatIni r;
  // On failure sauver fills r.erreur, which then reaches the caller with reussi false.
  r.reussi = f.sauver(chemin, r.erreur);
  return r;
}

}  // namespace arbolys
