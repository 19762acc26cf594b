// What the extraction and walk windows need from the main window: its transformed key as it
// stands (whole, or as a snapshot for work on another thread), the current action parameters
// (`Rem`, `Devient`, `Maxi`), the five colour choices, a way to show a line of the
// transformed key, and a way to raise `Maxi`. Both windows read it at each fill, so a change made in the main window
// shows the next time they are filled.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/TParametresActions.h"
#include "core/text/Texte.h"
#include "ui/common/CouleursOptions.h"

namespace arbolys::ui {

class ContexteCle {
 public:
  virtual ~ContexteCle() = default;

  // The lines of the transformed key, Windows-1252.
  virtual std::vector<std::string> lignesTransformees() const = 0;
  // The lines of the transformed key as they stand now, for work on another thread: the
  // snapshot is taken here, on the window's thread; the function returned turns it into
  // Windows-1252 bytes on any thread, once (a later change of the key does not change it).
  // By default the lines are read here, whole.
  virtual std::function<arbolys::Cle()> instantaneTransformee() const {
    auto lignes = std::make_shared<arbolys::Cle>(lignesTransformees());
    return [lignes] { return std::move(*lignes); };
  }
  virtual const arbolys::TParametresActions& parametres() const = 0;
  virtual CouleursOptions couleurs() const = 0;
  // Selects the whole line `ligne` of the transformed key, with the lines that follow it
  // scrolled into view, and gives the key the keyboard focus within its window.
  virtual void selectionnerLigneTransformee(std::size_t ligne) = 0;
  // Sets the maximum indice (`Maxi`, 1..9999) of the actions' parameters and of every
  // "Les renvois" order of the order list, so that the next run keeps it too.
  virtual void fixerMaximumRenvois(int maxi) = 0;
};

}  // namespace arbolys::ui
