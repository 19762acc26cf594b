// arbolys-cli: the batch front end of the Arbolys engine.
#include <csignal>
#include <iostream>
#include <new>
#include <string>

#include "cli/Commandes.h"
#include "cli/SortieTerminal.h"
#include "core/Version.h"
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

// "--lang en" (or "--lang=en") anywhere on the line: the language is needed before CLI11 reads
// the rest, since the sub-commands run while it parses.
arbolys::traduction::Langue langueDemandee(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--lang" && i + 1 < argc && std::string(argv[i + 1]) == "en") || a == "--lang=en")
      return arbolys::traduction::Langue::Anglais;
  }
  return arbolys::traduction::Langue::Francais;
}

// "apply, check, run, sort": the sub-commands, for the messages.
std::string nomsDesCommandes(CLI::App& app) {
  std::string noms;
  for (const CLI::App* c : app.get_subcommands([](const CLI::App*) { return true; })) {
    noms += (noms.empty() ? "" : ", ") + c->get_name();
  }
  return noms;
}

// CLI11 says "A subcommand is required" both when none is given and when the word given is
// none of them: the tool says which.
std::string commandeManquanteOuInconnue(CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string mot = argv[i];
    if (!mot.empty() && mot[0] != '-') {
      return "commande inconnue « " + arbolys::cli::pourTerminal(mot) + " » (commandes : " + nomsDesCommandes(app) +
             ")";
    }
  }
  return "commande manquante (commandes : " + nomsDesCommandes(app) + ")";
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file size limit the system would kill the tool in the middle of a save, leaving its
  // temporary file behind and saying nothing; ignored, the write fails and the reason is told.
  std::signal(SIGXFSZ, SIG_IGN);
  // Interrupted (Ctrl+C, kill), a save removes its temporary file before the tool ends.
  arbolys::supprimerTemporairesSurSignal();
  CLI::App app{"Arbolys : mise en forme et vérification de clés de détermination", "arbolys-cli"};
  app.set_version_flag("--version", std::string("arbolys-cli ") + ARBOLYS_VERSION + " (" + ARBOLYS_TEXTE_VERSION + ")");
  app.require_subcommand(1);
  // The language of the messages and reports; the data (keys, logs, JSON) is the same in both.
  std::string langue = "fr";
  app.add_option("--lang", langue, "Langue des messages et des rapports : fr (défaut) ou en")
      ->check(CLI::IsMember({"fr", "en"}));
  app.fallthrough();
  const auto choisie = langueDemandee(argc, argv);
  arbolys::traduction::fixerLangue(choisie);
  const bool anglais = choisie == arbolys::traduction::Langue::Anglais;
  int code = 0;
  arbolys::cli::ajouterCommandeApply(app, code);
  arbolys::cli::ajouterCommandeRun(app, code);
  arbolys::cli::ajouterCommandeCheck(app, code);
  arbolys::cli::ajouterCommandeSort(app, code);
  arbolys::cli::ajouterCommandeRenumber(app, code);
  arbolys::cli::ajouterCommandeExport(app, code);
  arbolys::cli::ajouterCommandeImport(app, code);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    const int aide = app.exit(e);
    return arbolys::cli::sortieStandardEnOrdre() ? aide : 2;
  } catch (const CLI::CallForVersion& e) {
    const int version = app.exit(e);
    return arbolys::cli::sortieStandardEnOrdre() ? version : 2;
  } catch (const CLI::RequiredError& e) {
    if (app.get_subcommands().empty()) {
      std::cerr << "arbolys-cli : " << commandeManquanteOuInconnue(app, argc, argv) << " ; voir arbolys-cli --help\n";
    } else {
      std::cerr << "arbolys-cli : " << enFrancais(e) << " (" << arbolys::cli::pourTerminal(e.what())
                << ") ; voir arbolys-cli --help\n";
    }
    return 2;
  } catch (const CLI::ParseError& e) {
    if (anglais) std::cerr << "arbolys-cli: " << arbolys::cli::pourTerminal(e.what()) << "; see arbolys-cli --help\n";
    else
      std::cerr << "arbolys-cli : " << enFrancais(e) << " (" << arbolys::cli::pourTerminal(e.what())
                << ") ; voir arbolys-cli --help\n";
    return 2;
  } catch (const arbolys::cli::ArgumentInvalide& e) {
    std::cerr << "arbolys-cli : " << e.what() << "\n";
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << (anglais ? "arbolys-cli: not enough memory to process this file\n"
                          : "arbolys-cli : mémoire insuffisante pour traiter ce fichier\n");
    return 2;
  } catch (const std::exception& e) {
    std::cerr << (anglais ? "arbolys-cli: internal error: " : "arbolys-cli : erreur interne : ")
              << arbolys::cli::pourTerminal(e.what()) << "\n";
    return 2;
  }
  if (!arbolys::cli::sortieStandardEnOrdre()) return 2;
  return code;
}
