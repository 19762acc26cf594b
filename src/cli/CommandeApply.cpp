#include "Commandes.h"

namespace arbolys::cli {

void ajouterCommandeApply(CLI::App& app, int& code) {
  (void)app;
  (void)code;
}

}  // namespace arbolys::cli
