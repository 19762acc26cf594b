// The reader of printed keys beside the library of house styles: the reading it finds on a key
// is offered as one more style, whose orders are the one order "Lecture de clé imprimée" with
// the reading's parameters, and ranked with the others by the same rules.
#pragma once

#include <string>

#include "core/lecture/LecteurCle.h"
#include "core/run/Styles.h"

namespace arbolys {

// The identifier of the reader's style in a ranking.
inline constexpr const char* IdentifiantLecteur = "lecture";

struct StyleLecteur {
  Style style;               // identifiant "lecture"; nom and description in Windows-1252
  lecture::Lecture lecture;  // the reading kept, on the lines read
  bool partiel = false;      // read on the first lines of a long key only
};

// The order text of a reading: "Lecture de clé imprimée(S^U)" (Windows-1252).
std::string ordreLecture(const lecture::Disposition& d);

// The reader run on `source` (on its first `reglages.echantillon` lines when it is longer), the
// reading kept made into a style.
StyleLecteur styleDuLecteur(const Cle& source, const ReglagesClassement& reglages = {});

// A reading less sure than this does not take the place of a library style that reads the key
// (no syntax error, names reached).
inline constexpr double ConfianceRemplacement = 0.75;

// The library's styles and the reader's, ranked on `source` as classerStyles does, except that a
// reading less sure than ConfianceRemplacement, or with more faults than the best library style
// that reads the key, ranks after that style; the reader's style is the last of `styles` after
// the call.
std::vector<EvaluationStyle> classerAvecLecteur(const Cle& source, std::vector<Style>& styles, StyleLecteur& lecteur,
                                                bool garderCles, const ReglagesClassement& reglages = {});

}  // namespace arbolys
