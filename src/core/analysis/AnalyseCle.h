// Everything the program finds out about a transformed key, in one call shared by the
// command-line check, the extraction window and the analysis fuzz target: the syntax check,
// then (when it passes) the extraction (names, marks, sub-keys, kinds of lines), the table of
// entries and exits, the structural anomalies and the tree of every sub-key.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/Anomalies.h"
#include "core/analysis/ArbreSousCle.h"
#include "core/analysis/EntreesSorties.h"
#include "core/analysis/Extraction.h"
#include "core/analysis/ProgressionAnalyse.h"
#include "core/analysis/ReglagesAnalyse.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/text/Texte.h"

namespace arbolys {

struct OptionsAnalyse {
  // The trees of the sub-keys (with their indices or, with `titreComplet`, their whole lines).
  // A window that builds the tree of the chosen sub-key only turns them off.
  bool arbres = true;
  bool titreComplet = false;
  // Called while the extraction and the trees work, so that a window stays responsive.
  ProgressionAnalyse progression;
};

struct AnalyseCle {
  // Filled when the syntax check fails; then nothing else is.
  std::vector<LigneErronee> erreursSyntaxe;
  // Null when the syntax check fails. Shared so that a window can keep it (and its copy of the
  // key) alive while it shows the results.
  std::shared_ptr<Extraction> extraction;
  std::optional<EntreesSorties> table;
  // The structural faults (ChercherAnomalies), sorted by their first line.
  std::vector<Anomalie> anomalies;
  // One per item of the sub-keys list, when asked.
  std::vector<ArbreSousCle> arbres;
  // The first failure: the table's, else the first tree's that could not be built. Windows-1252.
  std::optional<std::string> echec;

  bool syntaxeCorrecte() const { return erreursSyntaxe.empty(); }
};

// Analyses `cle` with the settings as they stand now.
AnalyseCle analyserCle(Cle cle, const ReglagesAnalyse& reglages, const OptionsAnalyse& options = {});

}  // namespace arbolys
