#include "Commandes.h"

namespace arbolys::cli {

void ajouterCommandeCheck(CLI::App& app, int& code) {
  (void)app;
  (void)code;
}

}  // namespace arbolys::cli
