// arbolys-cli: the batch front end of the Arbolys engine.
#include <iostream>

#include "Commandes.h"

#ifndef ARBOLYS_VERSION
#define ARBOLYS_VERSION "0"
#endif

int main(int argc, char** argv) {
  CLI::App app{"Arbolys : mise en forme et vérification de clés de détermination", "arbolys-cli"};
  app.set_version_flag("--version", std::string("arbolys-cli ") + ARBOLYS_VERSION + " (Version 1.03.06   (2007))");
  app.require_subcommand(1);
  int code = 0;
  arbolys::cli::ajouterCommandeApply(app, code);
  arbolys::cli::ajouterCommandeRun(app, code);
  arbolys::cli::ajouterCommandeCheck(app, code);
  arbolys::cli::ajouterCommandeSort(app, code);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "arbolys-cli : " << e.what() << " (voir --help)\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "arbolys-cli : erreur interne : " << e.what() << "\n";
    return 2;
  }
  return code;
}
