// Structural faults of a transformed key ("anomalies"): loops, couplets of one or of many
// leads, renvois to couplets or sub-keys that do not exist, couplets and sub-keys that nothing
// reaches, couplet numbers used twice, couplets whose leads all go to one place, couplets and
// names reached more than once, numbers above `Maxi`, couplets reached only from below, leads
// ending on a name with no name written.
//
// Each sub-key (the range of an item of the sub-keys list; the start of the key is item 0) is
// read apart, over its couplet lines (comments, headings and lines that are not in the strict
// form are passed over). A couplet is the set of lines of a sub-key that share one indice
// (leading zeros aside: "07" and "7" are one couplet); a lead is one such line.
//
// The search is linear in the key: one pass over the lines with a table of the couplets per
// sub-key, and an iterative search of the strongly connected couplets for the loops (no
// recursion: a chain of any length is searched on the heap).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/IndexRenvois.h"
#include "core/analysis/ReglagesAnalyse.h"
#include "core/text/Texte.h"

namespace arbolys {

class Extraction;

// In the order of the report: within one line, anomalies are listed in this order.
enum class GenreAnomalie : std::uint8_t {
  Boucle,
  CoupletUnChoix,
  CoupletPlusieursChoix,
  RenvoiAbsent,
  SousCleAbsente,
  CoupletOrphelin,
  SousCleOrpheline,
  CoupletEnDouble,
  MemeCible,
  CoupletAtteintPlusieursFois,
  NomPlusieursFois,
  DepasseMaxi,
  AtteintParLeBas,
  NomVide,  // a lead ending on a name ("n,0 $ text $") with nothing after its second "$"
};

enum class Gravite : std::uint8_t { Erreur, Avertissement };

struct Anomalie {
  GenreAnomalie genre = GenreAnomalie::Boucle;
  Gravite gravite = Gravite::Erreur;
  std::size_t sousCle = 0;            // item of the sub-keys list (0: the start of the key)
  std::string libelleSousCle;         // that item's text, as the list shows it (Windows-1252)
  std::vector<std::size_t> lignes;    // 0-based line numbers concerned, ascending
  std::vector<std::string> couplets;  // couplets concerned (a loop: in walking order)
  std::string message;                // one French sentence (Windows-1252)
  std::string messageAnglais;         // the same sentence in English (Windows-1252)
};

// The sentence in the language of the front end (traduction::langue()).
const std::string& messageDansLaLangue(const Anomalie& anomalie);

// "boucle", "couplet-un-choix", ... as the JSON writes them.
std::string_view nomGenre(GenreAnomalie genre);
// "erreur" or "avertissement".
std::string_view nomGravite(Gravite gravite);
Gravite graviteDe(GenreAnomalie genre);

// The anomalies of `cle`, whose sub-keys list is `sousCles` and whose facts `index` holds for
// the `Rem` and `Devient` of `parametres`. Sorted by their first line, then by kind.
std::vector<Anomalie> ChercherAnomalies(const Cle& cle, const std::vector<std::string>& sousCles,
                                        const ReglagesAnalyse& parametres, const IndexRenvois& index);
// The same after a successful Extraction::FormActivate (nothing when it failed).
std::vector<Anomalie> ChercherAnomalies(const Extraction& extraction, const ReglagesAnalyse& parametres);

std::size_t compterErreurs(const std::vector<Anomalie>& anomalies);
// The positions in `anomalies` of those that concern line `ligne`.
std::vector<std::size_t> anomaliesDeLaLigne(const std::vector<Anomalie>& anomalies, std::size_t ligne);

}  // namespace arbolys
