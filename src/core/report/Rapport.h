// Progress reporting of the actions and the run: the line indicator `simple`, the step
// indicator `Total`, the log and the history. The main window shows these; the engine keeps
// them so that a run gives the same log and history with or without a window.
#pragma once

#include <string>
#include <string_view>

#include "core/report/Historique.h"
#include "core/report/Journal.h"
#include "core/text/Texte.h"

namespace arbolys {

// Told of every report, so a window can move its progress bars and let events run. It is
// called once per line: an implementation must be cheap and decide by itself (for instance
// by the clock every few hundred calls) when to repaint.
class ObservateurRapport {
 public:
  virtual ~ObservateurRapport() = default;
  virtual void ligneSignalee(long long /*position*/) {}
  virtual void etapeSignalee(const std::string& /*nom*/) {}
  // The text of the order that the run is about to apply (`Label21`).
  virtual void ordreEnCours(const std::string& /*texte*/) {}
};

class Rapport {
 public:
  Journal journal;
  Historique historique;

  // `simple`: progress within one step. An empty key would ask for a maximum of -1; the
  // indicator cannot go below 0, so the maximum stays at 0 then.
  long long simplePosition = 0;
  long long simpleMaximum = 0;
  // `Total`: progress over the steps of a run; its maximum is 23 at start.
  int totalPosition = 0;
  int totalMaximum = 23;

  // The history costs a copy of the key per step; a caller that will never show or write it
  // (the command-line tool without --history) turns it off. The log is kept either way.
  bool historiqueActif = true;

  void fixerObservateur(ObservateurRapport* o) { observateur_ = o; }
  ObservateurRapport* observateur() const { return observateur_; }

  void fixerMaximumSimple(long long maximum);
  // "Ligne N à traiter" in the log, `simple` at N.
  void SignalerLigne(long long n);
  // Step done: log line, separator and snapshot of `cle` in the history, `Total` raised.
  void SignalerEtape(std::string_view nom, const Cle& cle);
  void signalerOrdre(const std::string& texte);

 private:
  ObservateurRapport* observateur_ = nullptr;
};

}  // namespace arbolys
