// arbolys-cli styles: the house styles of the library, one per line (identifier, name,
// description), or the example of one.
#include <iostream>
#include <memory>
#include <string>

#include "cli/CodesSortie.h"
#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "cli/SortieTerminal.h"
#include "cli/StylesCli.h"
#include "core/text/Cp1252.h"

namespace arbolys::cli {

void ajouterCommandeStyles(CLI::App& app, int& code) {
  auto nom = std::make_shared<std::string>();
  CLI::App* styles =
      app.add_subcommand("styles", "Liste les styles de clé de la bibliothèque (ou l'exemple d'un style)");
  styles->add_option("STYLE", *nom, "Style dont montrer les ordres et l'exemple avant/après");
  styles->callback([nom, &code] {
    BibliothequeStyles b;
    if (!chargerBibliotheque(b)) {
      code = Echec;
      return;
    }
    Cle sortie;
    if (nom->empty()) {
      for (const Style& s : b.styles)
        sortie.push_back(s.identifiant + "\t" + nomDansLaLangue(s) + "\t" + descriptionDansLaLangue(s));
    } else {
      const Style* s = trouverStyle(b.styles, argumentCp1252(*nom));
      if (s == nullptr) {
        direSurErreur(cp1252::W("arbolys-cli : style inconnu : ") + argumentCp1252(*nom) +
                      cp1252::W(" (voir arbolys-cli styles)"));
        code = Echec;
        return;
      }
      sortie.push_back(s->identifiant + " : " + s->nom);
      sortie.push_back(s->description);
      sortie.push_back(cp1252::W("Ordres :"));
      for (const std::string& o : s->ordres) sortie.push_back("  " + o);
      sortie.push_back(cp1252::W("Avant :"));
      for (const std::string& l : s->avant) sortie.push_back("  " + l);
      sortie.push_back(cp1252::W("Après :"));
      for (const std::string& l : s->apres) sortie.push_back("  " + l);
    }
    // A listing for the reader: UTF-8, like every text the tool says, with the control
    // characters of the files escaped.
    std::string texte;
    for (const std::string& l : sortie) texte += pourTerminal(cp1252::versUtf8(l)) + '\n';
    code = ecrireSortieStandard(texte) ? Reussi : Echec;
  });
}

}  // namespace arbolys::cli
