// arbolys-cli: the batch front end of the Arbolys engine.
#include <csignal>
#include <iostream>
#include <new>
#include <string>

#include "cli/CodesSortie.h"
#include "cli/LigneDeCommande.h"
#include "cli/SortieTerminal.h"
#include "core/text/Traduction.h"
#include "core/text/FichierLignes.h"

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
  // Interrupted (Ctrl+C, kill), a save removes its temporary file before the tool ends.
  arbolys::supprimerTemporairesSurSignal();
  // The language of the messages, reports and help; the data (keys, logs, JSON) is the same in both.
  const auto choisie = arbolys::cli::langueDemandee(argc, argv);
  arbolys::traduction::fixerLangue(choisie);
  const bool anglais = choisie == arbolys::traduction::Langue::Anglais;
  CLI::App app{"", "arbolys-cli"};
  int code = 0;
  arbolys::cli::construireApplication(app, code, choisie);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    const int aide = app.exit(e);
    return arbolys::cli::sortieStandardEnOrdre() ? aide : arbolys::cli::Echec;
  } catch (const CLI::CallForVersion& e) {
    const int version = app.exit(e);
    return arbolys::cli::sortieStandardEnOrdre() ? version : arbolys::cli::Echec;
  } catch (const CLI::RequiredError& e) {
    if (app.get_subcommands().empty()) {
      std::cerr << (anglais ? "arbolys-cli: " : "arbolys-cli : ")
                << arbolys::cli::commandeManquanteOuInconnue(app, argc, argv)
                << (anglais ? "; see arbolys-cli --help\n" : " ; voir arbolys-cli --help\n");
    } else if (anglais) {
      std::cerr << "arbolys-cli: " << arbolys::cli::pourTerminal(e.what()) << "; see arbolys-cli --help\n";
    } else {
      std::cerr << "arbolys-cli : " << enFrancais(e) << " (" << arbolys::cli::pourTerminal(e.what())
                << ") ; voir arbolys-cli --help\n";
    }
    return arbolys::cli::Echec;
  } catch (const CLI::ParseError& e) {
    if (anglais) std::cerr << "arbolys-cli: " << arbolys::cli::pourTerminal(e.what()) << "; see arbolys-cli --help\n";
    else
      std::cerr << "arbolys-cli : " << enFrancais(e) << " (" << arbolys::cli::pourTerminal(e.what())
                << ") ; voir arbolys-cli --help\n";
    return arbolys::cli::Echec;
  } catch (const arbolys::cli::ArgumentInvalide& e) {
    std::cerr << "arbolys-cli : " << e.what() << "\n";
    return arbolys::cli::Echec;
  } catch (const std::bad_alloc&) {
    std::cerr << (anglais ? "arbolys-cli: not enough memory to process this file\n"
                          : "arbolys-cli : mémoire insuffisante pour traiter ce fichier\n");
    return arbolys::cli::Echec;
  } catch (const std::exception& e) {
    std::cerr << (anglais ? "arbolys-cli: internal error: " : "arbolys-cli : erreur interne : ")
              << arbolys::cli::pourTerminal(e.what()) << "\n";
    return arbolys::cli::Echec;
  }
  if (!arbolys::cli::sortieStandardEnOrdre()) return arbolys::cli::Echec;
  return code;
}
