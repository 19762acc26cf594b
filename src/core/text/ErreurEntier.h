// A parameter that must be a whole number and is not: stops the parse of an order (and the
// run that asked for it) with the French message of the dialog.
#pragma once

#include <stdexcept>
#include <string>

namespace arbolys {

class ErreurEntier : public std::runtime_error {
 public:
  explicit ErreurEntier(const std::string& texte);
  const std::string& texte() const { return texte_; }

 private:
  std::string texte_;
};

}  // namespace arbolys
