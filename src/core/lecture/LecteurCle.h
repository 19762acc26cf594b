// The reader of printed keys: finds the parts of a key in its own text (labels, where a lead
// ends, end-points, indentation, continuation lines, page furniture, several keys in one text,
// polytomies) and writes the strict key (`indice,renvoi $ text`, `n,0 $ text $ name`, sub-keys
// headed `CSn,0 $ heading`, every other line kept as a comment).
//
// A reading is one `Disposition` (how couplets are told apart, how leads are separated); each
// reading is built into a key and scored on that key (couplets of two leads, every couplet
// reached once from the start, no missing target, no empty name, name-like end-points, few lines
// left as comments). `lireAuMieux` tries every reading and keeps the most coherent one.
//
// Blank lines carry nothing (a run drops them before its orders): the reader reads the same key
// with or without them. Lines may be UTF-8 or Windows-1252 (a key where some line is not valid UTF-8 is read as
// Windows-1252); the key written is in the same encoding as the lines read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys::lecture {

// How the couplets of a printed key are told apart.
enum class Structure : int {
  // Numbered couplets: each lead ends on the number of another couplet or on a name; a lead with
  // no end-point leads to the couplet printed right after it.
  Renvois = 0,
  // Nested: the same label before every lead of a group (A. ... A., 5. ... 5'.); a new label
  // opens a group under the last lead; unlabelled leads nest by their indentation.
  EmboiteParValeur = 1,
  // Nested: the leads of a group carry labels of one kind ([*], [*][*]; a., b.; alpha, beta;
  // DIVISION A., DIVISION B.); unlabelled leads nest by their indentation.
  EmboiteParGenre = 2,
};
inline constexpr int DerniereStructure = 2;

// How the lines of a lead are told from the start of the next lead.
enum class Suites : int {
  // A lead runs on until its end-point or a label; a line that starts with a capital starts a
  // new lead when the lead's text ends a sentence or when it is indented otherwise.
  Paragraphes = 0,
  // Every line starts a lead, unless it starts in lower case or the lead's text stops on a
  // comma or a linking word and the line is indented further.
  UneLigne = 1,
};
inline constexpr int DerniereSuites = 1;

struct Disposition {
  Structure structure = Structure::Renvois;
  Suites suites = Suites::Paragraphes;
  bool operator==(const Disposition&) const = default;
};

// A line left out of the structure that the reader is not sure of.
struct LigneDouteuse {
  std::size_t ligne = 0;  // from 1
  std::string raison;     // French
  std::string raisonAnglais;
};

struct Lecture {
  Disposition disposition;
  Cle cle;  // the strict key
  std::vector<LigneDouteuse> douteuses;
  // Counted on the key built.
  std::size_t couplets = 0, branches = 0, noms = 0;  // couplets, leads, leads ending on a name
  std::size_t sansFin = 0;                           // leads with no end-point and no sub-couplet
  std::size_t renvoisRompus = 0;                     // leads pointing to a couplet the key does not have
  std::size_t coupletsSeuls = 0;                     // couplets of one lead
  std::size_t nonAtteints = 0;                       // couplets reached from no lead (sub-key starts left out)
  std::size_t atteintsDeuxFois = 0;                  // couplets reached from two leads or more
  std::size_t commentaires = 0;                      // lines of text left as comments (page furniture left out)
  double score = 0;                                  // higher is more coherent
  double confiance = 0;                              // 0 .. 1
  // Where the reading breaks first (line from 1, 0 when it does not): the first lead with no
  // end-point, pointer to nowhere or couplet of one lead.
  std::size_t ligneRupture = 0;
  std::string rupture, ruptureAnglais;
  // What was read, in words: labels, lead end, end-points.
  std::string description, descriptionAnglais;
  // True when the reading gives a key worth keeping.
  bool coherente() const;
};

// One reading of `lignes`. `marqueCommentaire` begins every comment line ("Rem "), `marqueSousCle`
// every sub-key heading ("CS").
Lecture lire(const Cle& lignes, const Disposition& d, const std::string& marqueCommentaire = "Rem ",
             const std::string& marqueSousCle = "CS");
// Every reading tried, the most coherent kept.
Lecture lireAuMieux(const Cle& lignes, const std::string& marqueCommentaire = "Rem ",
                    const std::string& marqueSousCle = "CS");
// Every disposition the reader tries, in the order it tries them.
std::vector<Disposition> dispositions();

}  // namespace arbolys::lecture
