// What the extraction and walk windows need from the main window: its transformed key as it
// stands, the current action parameters (`Rem`, `Devient`, `Maxi`), the five colour choices,
// and a way to show a line of the transformed key. Both windows read it at each fill, so a
// change made in the main window shows the next time they are filled.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/actions/TParametresActions.h"
#include "ui/common/CouleursOptions.h"

namespace arbolys::ui {

class ContexteCle {
 public:
  virtual ~ContexteCle() = default;

  // The lines of the transformed key, Windows-1252.
  virtual std::vector<std::string> lignesTransformees() const = 0;
  virtual const arbolys::TParametresActions& parametres() const = 0;
  virtual CouleursOptions couleurs() const = 0;
  // Selects the first 10 characters of line `ligne` of the transformed key, with the lines
  // that follow it scrolled into view, and gives the key the keyboard focus.
  virtual void selectionnerLigneTransformee(std::size_t ligne) = 0;
};

}  // namespace arbolys::ui
