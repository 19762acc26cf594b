// arbolys-cli: the batch front end of the Arbolys engine.
#include <csignal>
#include <iostream>

#include "cli/Commandes.h"
#include "core/Version.h"

namespace {

// CLI11 words its errors in English; the tool speaks French, keeping CLI11's detail (which
// names the option or argument at fault).
std::string enFrancais(const CLI::ParseError& e) {
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) return "argument ou option inattendu";
  if (dynamic_cast<const CLI::RequiredError*>(&e)) return "argument ou commande obligatoire manquant";
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) return "nombre de valeurs incorrect";
  if (dynamic_cast<const CLI::ConversionError*>(&e)) return "valeur incorrecte";
  if (dynamic_cast<const CLI::ValidationError*>(&e)) return "valeur refusée";
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) return "options incompatibles";
  return "ligne de commande incorrecte";
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file size limit the system would kill the tool in the middle of a save, leaving its
  // temporary file behind and saying nothing; ignored, the write fails and the reason is told.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"Arbolys : mise en forme et vérification de clés de détermination", "arbolys-cli"};
  app.set_version_flag("--version", std::string("arbolys-cli ") + ARBOLYS_VERSION + " (" + ARBOLYS_TEXTE_VERSION + ")");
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
    std::cerr << "arbolys-cli : " << enFrancais(e) << " (" << e.what() << ") ; voir arbolys-cli --help\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "arbolys-cli : erreur interne : " << e.what() << "\n";
    return 2;
  }
  return code;
}
