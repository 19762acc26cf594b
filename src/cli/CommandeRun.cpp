#include "Commandes.h"

namespace arbolys::cli {

void ajouterCommandeRun(CLI::App& app, int& code) {
  (void)app;
  (void)code;
}

}  // namespace arbolys::cli
