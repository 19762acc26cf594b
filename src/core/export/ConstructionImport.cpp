/*
 * Turns imported keys into key lines: one heading line per sub-key, then one line per lead, each
 * passed through versLigneCle, which gathers replaced characters in the result. For each key, the
 * couplet labels are first mapped to numbers. Each lead's line is then written as its couplet's
 * number, a comma, its target and its text, with "$" between fields. The largest all-digit number
 * written is kept in plusGrandNumero.
 */
#include "core/export/ConstructionImport.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/export/ModeleCle.h"
#include "core/export/TexteImporte.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

bool estEtiquette(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}

bool queDesChiffres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A text for a key line: no line break, no tab; without "$" where a "$" would cut it.
std::string pourLigne(std::string_view champ, bool sansDollar) {
  std::string t(champ);
  // A "$" separates a line's fields, so it is dropped from fields that another field follows.
  if (sansDollar) std::erase(t, '$');
  for (char& c : t)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return rogner(t);
}

}  // namespace

ImportKeyBase ecrireClesImportees(const std::vector<CleImportee>& cles, std::string_view devient,
                                  bool principaleAvecEntete) {
  ImportKeyBase r;
  const std::string marque = cp1252::versUtf8(devient);
  const auto ajouter = [&](const std::string& ligneUtf8) { r.cle.push_back(versLigneCle(ligneUtf8, r.remplaces)); };
  for (std::size_t k = 0; k < cles.size(); ++k) {
    const CleImportee& c = cles[k];
    if (k > 0 || principaleAvecEntete) {
      const std::string titre = pourLigne(c.titre, false);
      // Numbering gives the first headed key 2 either way: with a main heading, key k is k+2 (key
      // 0 gives 2); without one, key 1 gives 2.
      ajouter(marque + std::to_string(k + (principaleAvecEntete ? 2 : 1)) + ",0 $" +
              (titre.empty() ? std::string() : " " + titre));
    }
    std::vector<std::string> etiquettes;
    std::unordered_map<std::string, std::string> numeros;
    // Labels keep their own (normalised) numbers only when every label and every couplet target
    // that no label matches are digits and "/".
    bool gardees = true;
    for (const BrancheImportee& b : c.branches) {
      if (numeros.try_emplace(b.couplet).second) etiquettes.push_back(b.couplet);
      gardees = gardees && estEtiquette(b.couplet);
    }
    for (const BrancheImportee& b : c.branches)
      if (b.vers == VersImporte::Couplet && !numeros.count(b.cible)) gardees = gardees && estEtiquette(b.cible);
    if (gardees) {
      for (const std::string& e : etiquettes) numeros[e] = normaliserNumero(e);
    } else {
      // Example: labels "A" and "B" with a lead aiming at unlabelled "2" give pris {2}, so "A"
      // becomes 1 and "B" becomes 3.
      std::set<std::string> pris;  // numbers aimed at without a couplet of that label
      for (const BrancheImportee& b : c.branches)
        if (b.vers == VersImporte::Couplet && !numeros.count(b.cible) && estEtiquette(b.cible))
          pris.insert(normaliserNumero(b.cible));
      std::size_t suivant = 1;
      for (const std::string& e : etiquettes) {
        while (pris.count(std::to_string(suivant))) ++suivant;
        numeros[e] = std::to_string(suivant++);
      }
    }
    // Only all-digit numbers under ten digits are read, so std::stoi cannot overflow an int.
    for (const auto& [e, n] : numeros)
      if (queDesChiffres(n) && n.size() < 10) r.plusGrandNumero = std::max(r.plusGrandNumero, std::stoi(n));
    for (const BrancheImportee& b : c.branches) {
      // Every lead's couplet label was entered in numeros above, so this lookup always finds a
      // number.
      std::string ligne = numeros[b.couplet] + ",";
      switch (b.vers) {
        case VersImporte::Couplet: {
          const auto it = numeros.find(b.cible);
          std::string cible = it != numeros.end() ? it->second : normaliserNumero(pourLigne(b.cible, true));
          if (!estEtiquette(cible)) {  // a couplet that no label of the line form can name
            const std::string t = pourLigne(b.texte, true);
            // The unusable target is kept as the name field of a lead that ends on no couplet.
            ligne += "0 $ " + t + " $ " + pourLigne(b.cible, false);
            break;
          }
          if (queDesChiffres(cible) && cible.size() < 10)
            r.plusGrandNumero = std::max(r.plusGrandNumero, std::stoi(cible));
          ligne += cible + " $ " + pourLigne(b.texte, false);
          break;
        }
        case VersImporte::Nom: {
          const std::string t = pourLigne(b.texte, true);
          const std::string nom = pourLigne(b.cible, false);
          // With no text and a name free of "$", the name is the only field; otherwise the text
          // comes first and the name follows the second "$".
          if (t.empty() && !nom.empty() && nom.find('$') == std::string::npos) ligne += "0 $ " + nom;
          else ligne += "0 $ " + t + " $" + (nom.empty() ? std::string() : " " + nom);
          break;
        }
        case VersImporte::SousCle:
          ligne +=
              marque +
              (b.numeroSousCle.empty() ? std::to_string(b.sousCle + (principaleAvecEntete ? 2 : 1)) : b.numeroSousCle) +
              " $ " + pourLigne(b.texte, false);
          break;
        // No target: the number field after the comma stays empty.
        case VersImporte::Vide: ligne += " $ " + pourLigne(b.texte, false); break;
      }
      ajouter(ligne);
    }
  }
  r.reussi = true;
  return r;
}

}  // namespace arbolys::exportation
