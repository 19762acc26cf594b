/*
 * Computes statistics for each section of a key model and writes them as French or English text or
 * as JSON. calculerStatistiques counts couplets, leads, names and polytomies directly. It then
 * walks every path from the section start twice with parcourirChemins. The first walk fills a
 * histogram of steps, which gives the minimum, mean, median and maximum, compared with a balanced
 * key through moyenneEquilibree. The second walk copies the longest paths. Both walks stop after
 * maxVisites couplet visits, which sets tronque.
 */
#include "core/export/Statistiques.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "core/export/ArbreCle.h"
#include "core/export/Impression.h"
#include "core/text/Echappement.h"

namespace arbolys::exportation {

namespace {

// Every path from the start of section `k`: calls `surNom(etapes, chemin, branche)` for each
// end-point, `chemin` holding the couplets passed; false when `maxVisites` stopped it.
template <typename SurNom>
bool parcourirChemins(const Section& section, std::uint64_t maxVisites, SurNom&& surNom) {
  // Depth-first walk holding the current path and, for each level, the next lead to try. surChemin
  // marks only couplets on the current path, so a couplet reached by two routes is walked once per
  // route, hence the cap. A lead back into the path is skipped, and sub-key leads are not
  // followed.
  const std::size_t depart = coupletDepart(section);
  // A section with no start couplet has no paths and is not reported as stopped.
  if (depart == Aucun) return true;
  std::vector<char> surChemin(section.couplets.size(), 0);
  std::vector<std::size_t> chemin{depart};
  std::vector<std::size_t> suivante{0};
  surChemin[depart] = 1;
  std::uint64_t visites = 1;
  while (!chemin.empty()) {
    const std::size_t c = chemin.back();
    const Couplet& cp = section.couplets[c];
    if (suivante.back() == cp.branches.size()) {
      surChemin[c] = 0;
      chemin.pop_back();
      suivante.pop_back();
      continue;
    }
    const Branche& b = cp.branches[suivante.back()++];
    if (b.cible == Cible::Nom) {
      // The step count is the number of couplets on the path, so a name reached from a lead of the
      // start counts 1.
      surNom(chemin.size(), chemin, b);
    } else if (b.cible == Cible::Couplet && b.couplet != Aucun && !surChemin[b.couplet]) {
      // Returns at once, so the callback has seen only the paths found so far.
      if (++visites > maxVisites) return false;
      surChemin[b.couplet] = 1;
      chemin.push_back(b.couplet);
      suivante.push_back(0);
    }
  }
  return true;
}

std::string decimal(double v) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.2f", v);
  return tampon;
}

}  // namespace

// For n = 5, k = 2 and the sum is 5×2 + 2×(5 − 4) = 12, a mean of 2.4, matching leaf depths 3, 3,
// 2, 2, 2.
double moyenneEquilibree(std::uint64_t n) {
  if (n < 2) return 0;
  // A balanced binary tree of n leaves: k = floor(log2 n) levels full, 2(n - 2^k) leaves one deeper.
  std::uint64_t k = 0;
  while ((std::uint64_t{1} << (k + 1)) <= n) ++k;
  const double somme = static_cast<double>(n * k + 2 * (n - (std::uint64_t{1} << k)));
  return somme / static_cast<double>(n);
}

StatistiquesCle calculerStatistiques(const ModeleCle& modele, std::size_t nbPlusLongs, std::uint64_t maxVisites) {
  StatistiquesCle resultat;
  for (const Section& section : modele.sections) {
    StatistiquesSection s;
    s.numero = section.numero;
    s.titre = section.titre;
    s.couplets = section.couplets.size();
    std::unordered_set<std::string> noms;
    for (const Couplet& c : section.couplets) {
      s.branches += c.branches.size();
      // A couplet with more than two leads counts as one polytomy.
      s.polytomies += c.branches.size() > 2;
      for (const Branche& b : c.branches) {
        if (b.cible == Cible::Nom) {
          ++s.pointsFinaux;
          // Empty names count as end-points but not as distinct names.
          if (!b.nom.empty()) noms.insert(b.nom);
        }
        s.versSousCles += b.cible == Cible::SousCle;
      }
    }
    s.nomsDistincts = noms.size();

    // First pass: the histogram of steps.
    s.tronque = !parcourirChemins(section, maxVisites, [&](std::size_t etapes, const auto&, const Branche&) {
      // The histogram grows only when a longer path appears, so its last entry is non-zero and its
      // index is the maximum.
      if (s.histogramme.size() <= etapes) s.histogramme.resize(etapes + 1, 0);
      ++s.histogramme[etapes];
    });
    std::uint64_t somme = 0;
    for (std::size_t k = 0; k < s.histogramme.size(); ++k) {
      s.chemins += s.histogramme[k];
      somme += s.histogramme[k] * k;
    }
    if (s.chemins > 0) {
      // This is the first non-zero count; index 0 stays zero because every path has at least one
      // step.
      s.minimum = static_cast<std::size_t>(
          std::find_if(s.histogramme.begin(), s.histogramme.end(), [](std::uint64_t n) { return n > 0; }) -
          s.histogramme.begin());
      s.maximum = s.histogramme.size() - 1;
      s.moyenne = static_cast<double>(somme) / static_cast<double>(s.chemins);
      // Median: the mean of the middle value(s) of the sorted steps.
      auto rang = [&](std::uint64_t r) {
        std::uint64_t cumul = 0;
        for (std::size_t k = 0; k < s.histogramme.size(); ++k) {
          cumul += s.histogramme[k];
          if (cumul > r) return static_cast<double>(k);
        }
        return static_cast<double>(s.maximum);
      };
      s.mediane = (rang((s.chemins - 1) / 2) + rang(s.chemins / 2)) / 2;
      s.moyenneEquilibree = moyenneEquilibree(s.chemins);
      // The balanced mean is zero for a single path, and then rapport is left unset.
      if (s.moyenneEquilibree > 0) s.rapport = s.moyenne / s.moyenneEquilibree;
    }

    // Second pass: the longest paths. The threshold keeps the copies to at most nbPlusLongs.
    if (nbPlusLongs > 0 && s.chemins > 0) {
      // The threshold moves down from the maximum while the paths above it plus those at it stay
      // fewer than nbPlusLongs. With 1 path of 5 steps, 2 of 4 and 4 of 3, and nbPlusLongs 4, it
      // stops at 3 with 3 paths above and 1 place left.
      std::size_t seuil = s.maximum;
      std::uint64_t auDessus = 0;  // paths strictly longer than the threshold
      while (seuil > 0 && auDessus + s.histogramme[seuil] < nbPlusLongs) auDessus += s.histogramme[seuil--];
      std::size_t placesAuSeuil = nbPlusLongs - static_cast<std::size_t>(auDessus);
      // This walk takes the same order and stops at the same visit as the first, so the histogram
      // counts still hold for it.
      parcourirChemins(section, maxVisites,
                       [&](std::size_t etapes, const std::vector<std::size_t>& chemin, const Branche& b) {
                         // Paths at the threshold are kept in walk order until the places run out.
                         if (etapes < seuil || (etapes == seuil && placesAuSeuil == 0)) return;
                         if (etapes == seuil) --placesAuSeuil;
                         CheminLong l;
                         l.etapes = etapes;
                         l.nom = b.nom;
                         for (const std::size_t c : chemin) l.couplets.push_back(section.couplets[c].numero);
                         s.plusLongs.push_back(std::move(l));
                       });
      // The sort is stable, so paths of equal length keep their walk order.
      std::stable_sort(s.plusLongs.begin(), s.plusLongs.end(),
                       [](const CheminLong& a, const CheminLong& b) { return a.etapes > b.etapes; });
    }
    resultat.sections.push_back(std::move(s));
  }
  return resultat;
}

std::string texteStatistiques(const StatistiquesCle& stats, bool anglais) {
  std::string out;
  for (const StatistiquesSection& s : stats.sections) {
    if (s.numero.empty()) {
      out += anglais ? "Main key" : "Clé principale";
    } else {
      out += (anglais ? "Sub-key " : "Sous-clé ") + u8(s.numero);
      if (!s.titre.empty()) out += (anglais ? ": " : " : ") + u8(s.titre);
    }
    out += "\n";
    auto ligne = [&](const char* fr, const char* en, const std::string& valeur) {
      out += "  ";
      out += anglais ? en : fr;
      out += anglais ? ": " : " : ";
      out += valeur + "\n";
    };
    ligne("couplets", "couplets", std::to_string(s.couplets));
    ligne("branches", "leads", std::to_string(s.branches));
    ligne("points d'arrivée (noms)", "end-points (names)", std::to_string(s.pointsFinaux));
    ligne("noms distincts", "distinct names", std::to_string(s.nomsDistincts));
    ligne("polytomies", "polytomies", std::to_string(s.polytomies));
    if (s.versSousCles > 0) ligne("branches vers une sous-clé", "leads to a sub-key", std::to_string(s.versSousCles));
    // A section with no path shows only its counts, without steps, histogram or longest paths.
    if (s.chemins == 0) {
      out += anglais ? "  no end-point reached from the start\n" : "  aucun nom atteint depuis le début\n";
      continue;
    }
    ligne("chemins jusqu'à un nom", "paths to an end-point", std::to_string(s.chemins));
    ligne("étapes (min / moyenne / médiane / max)", "steps (min / mean / median / max)",
          std::to_string(s.minimum) + " / " + decimal(s.moyenne) + " / " + decimal(s.mediane) + " / " +
              std::to_string(s.maximum));
    ligne("moyenne d'une clé équilibrée", "mean of a balanced key", decimal(s.moyenneEquilibree));
    ligne("rapport à la clé équilibrée", "ratio to the balanced key", decimal(s.rapport));
    out += anglais ? "  steps: paths\n" : "  étapes : chemins\n";
    // Only lengths that at least one path has are listed.
    for (std::size_t k = 0; k < s.histogramme.size(); ++k)
      if (s.histogramme[k] > 0)
        out += "    " + std::to_string(k) + (anglais ? ": " : " : ") + std::to_string(s.histogramme[k]) + "\n";
    out += anglais ? "  longest paths:\n" : "  chemins les plus longs :\n";
    for (const CheminLong& l : s.plusLongs) {
      out += "    " + std::to_string(l.etapes) + (anglais ? ": " : " : ");
      for (std::size_t i = 0; i < l.couplets.size(); ++i) out += (i ? " > " : "") + u8(l.couplets[i]);
      out += " > " + u8(l.nom) + "\n";
    }
    // The stop note comes after the figures it affects.
    if (s.tronque) out += anglais ? "  (count stopped: too many paths)\n" : "  (compte arrêté : trop de chemins)\n";
  }
  return out;
}

std::string jsonStatistiques(const StatistiquesCle& stats) {
  std::string j = "{\"sections\":[";
  for (std::size_t i = 0; i < stats.sections.size(); ++i) {
    const StatistiquesSection& s = stats.sections[i];
    if (i) j += ',';
    j += "{\"subkey\":";
    echappement::ajouterChaineJson(j, u8(s.numero));
    j += ",\"title\":";
    echappement::ajouterChaineJson(j, u8(s.titre));
    // Every section writes the same fields, even one with no path; decimals get two places through
    // decimal.
    j += ",\"couplets\":" + std::to_string(s.couplets) + ",\"leads\":" + std::to_string(s.branches) +
         ",\"end_points\":" + std::to_string(s.pointsFinaux) +
         ",\"distinct_names\":" + std::to_string(s.nomsDistincts) + ",\"polytomies\":" + std::to_string(s.polytomies) +
         ",\"leads_to_subkeys\":" + std::to_string(s.versSousCles) + ",\"paths\":" + std::to_string(s.chemins) +
         ",\"steps\":{\"min\":" + std::to_string(s.minimum) + ",\"mean\":" + decimal(s.moyenne) +
         ",\"median\":" + decimal(s.mediane) + ",\"max\":" + std::to_string(s.maximum) + "}" +
         ",\"balanced_mean\":" + decimal(s.moyenneEquilibree) + ",\"ratio\":" + decimal(s.rapport) + ",\"histogram\":[";
    // Unlike the text, every entry is written, zeros included, so the index of an entry is its
    // step count.
    for (std::size_t k = 0; k < s.histogramme.size(); ++k) j += (k ? "," : "") + std::to_string(s.histogramme[k]);
    j += "],\"longest\":[";
    for (std::size_t k = 0; k < s.plusLongs.size(); ++k) {
      const CheminLong& l = s.plusLongs[k];
      if (k) j += ',';
      j += "{\"steps\":" + std::to_string(l.etapes) + ",\"couplets\":[";
      for (std::size_t c = 0; c < l.couplets.size(); ++c) {
        if (c) j += ',';
        echappement::ajouterChaineJson(j, u8(l.couplets[c]));
      }
      j += "],\"name\":";
      echappement::ajouterChaineJson(j, u8(l.nom));
      j += '}';
    }
    j += "],\"truncated\":";
    j += s.tronque ? "true" : "false";
    j += '}';
  }
  j += "]}\n";
  return j;
}

}  // namespace arbolys::exportation
