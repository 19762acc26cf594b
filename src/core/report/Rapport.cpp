/*
 * Keeps the log, the history and the observer in step for the two kinds of report. SignalerLigne
 * moves `simple` and logs the line to treat; SignalerEtape logs the finished step, writes a
 * separator and a snapshot of the key into the history when it is active, then raises `Total`.
 */
#include "core/report/Rapport.h"

#include <algorithm>

#include "core/text/Cp1252.h"

namespace arbolys {

// Clamped at 0: a key of 0 lines passes size - 1 = -1, which is stored as 0.
void Rapport::fixerMaximumSimple(long long maximum) { simpleMaximum = std::max(0LL, maximum); }

void Rapport::SignalerLigne(long long n) {
  simplePosition = n;
  journal.ajouterLigneATraiter(n);
  if (observateur_) observateur_->ligneSignalee(n);
}

void Rapport::SignalerEtape(std::string_view nom, const Cle& cle) {
  static const std::string finEtape = cp1252::W(", réalisé dans les lignes plus haut");
  static const std::string tirets(27, '-');
  std::string ligneJournal;
  ligneJournal.reserve(nom.size() + finEtape.size() + 2);
  ligneJournal += '"';
  ligneJournal += nom;
  ligneJournal += '"';
  ligneJournal += finEtape;
  journal.ajouter(std::move(ligneJournal));

  if (historiqueActif) {
    historique.ajouter("");
    historique.ajouter(tirets + "Etape faite : " + std::string(nom) + " n\xB0" + std::to_string(totalPosition) +
                       tirets);
    historique.ajouter("");
    historique.commencerInstantane();
  }
  const std::size_t n = cle.size();
  // Each line of the key is signalled once more, so `simple` ends at size - 1 and the log gets one
  // entry per line; with the history on, the lines go in after commencerInstantane and so make up
  // this step's snapshot.
  for (std::size_t i = 0; i < n; ++i) {
    SignalerLigne(static_cast<long long>(i));
    if (historiqueActif) historique.ajouterLigneCle(cle[i]);
  }

  // The maximum grows when the position reaches it, so the position never passes it: at position
  // 23 with maximum 23, the maximum becomes 24 before the position does.
  if (totalPosition >= totalMaximum) ++totalMaximum;
  ++totalPosition;
  if (observateur_) observateur_->etapeSignalee(std::string(nom));
}

void Rapport::signalerOrdre(const std::string& texte) {
  if (observateur_) observateur_->ordreEnCours(texte);
}

}  // namespace arbolys
