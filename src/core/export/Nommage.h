// How the texts of a key are set for publication: emphasis marks, end-points split into a name,
// its authority and a remark, and the language the key is written in. Texts are byte strings
// (Windows-1252 or UTF-8: every rule here looks only at ASCII characters; any other byte counts
// as a letter).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace arbolys::exportation {

// A run of text, set in italics or not.
struct Segment {
  std::string texte;
  bool emphase = false;
};

// Splits a text into plain and emphasised runs. Emphasis is written `_words_` or `*words*`
// (a doubled mark, as in `__init__` or `**`, is text): the opening mark stands at the start or after a
// character that is not a letter or a digit and is followed by a non-blank; the closing mark is
// the same, preceded by a non-blank and followed by the end or a character that is not a letter
// or a digit. The marks are removed; a mark that closes nothing is kept as text. Adjacent runs
// of the same kind are merged; an empty text gives no run.
std::vector<Segment> segmentsEmphase(std::string_view texte);
// The text without its emphasis marks.
std::string sansEmphase(std::string_view texte);

// An end-point split for publication. `nom` is the bare name (no marks, no authority, no
// remark); `segmentsNom` is how it is printed (scientific names in italics, rank words such as
// "subsp." upright); `autorite` and `remarque` are printed upright. Each part is trimmed.
struct PartiesNom {
  std::string nom;
  std::vector<Segment> segmentsNom;
  std::string autorite;
  std::string remarque;
  std::string avantRemarque = " ";  // ", " when a comma stood before the remark
  bool scientifique = false;        // the name reads as a genus or a lower rank (Latin form)
};

// Splits an end-point by general rules:
// - remark: from the first " - " (or en/em dash) standing between words, from a bracketed group
//   that closes the text ("[...]" always, "(...)" unless it reads as an authority: capitalised
//   words, initials, "&", "ex", a year), from a page or figure reference ("p. 118", "pp.",
//   "fig.", "pl."), from "sp. n.", "sp. nov.", "comb. nov.", or from trailing numbers after a
//   comma or after a name of two words or more;
// - name: a capitalised word or an abbreviated genus ("S."), optionally after a rank word
//   ("sect. Tetraphila"), then lower-case epithets, rank words ("subsp.", "var.", "f."), a
//   hybrid sign ("x", "×"), "sp.", "spp.", "cf.", "aff.", quoted cultivar epithets;
// - authority: what stands between the name and the remark.
// A text whose first word is not capitalised, or whose second word is neither an epithet nor
// an authority (a number, say), is one name that is not scientific. Names ending in a family or
// order suffix (-aceae, -idae, -ales ...) are not set in italics. When the author wrote emphasis
// marks in the end-point, they are followed as written.
PartiesNom decouperNom(std::string_view fin);

enum class Langue { Francais, Anglais };

// The language of a set of texts (leads, comments): the one whose common short words ("the",
// "and", "with" / "les", "et", "avec" ...) occur most; French when they are even.
class DetecteurLangue {
 public:
  void ajouter(std::string_view texte);
  Langue langue() const { return anglais_ > francais_ ? Langue::Anglais : Langue::Francais; }

 private:
  long francais_ = 0;
  long anglais_ = 0;
};

}  // namespace arbolys::exportation
