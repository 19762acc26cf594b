// arbolys-cli renumber, export and import: a checked key renumbered in reading order, written
// for publication or exchange, and a KeyBase table read back into the strict line form.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "cli/CodesSortie.h"
#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "cli/SortieTerminal.h"
#include "core/analysis/ReglagesAnalyse.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/export/Exportation.h"
#include "core/export/Figures.h"
#include "core/export/ImportKeyBase.h"
#include "core/export/ImportXml.h"
#include "core/export/ModeleCle.h"
#include "core/export/Renumerotation.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"
#include "core/text/ValeursParDefaut.h"

namespace arbolys::cli {

namespace {

// The two text options shared by renumber and export. They keep the text as typed, and reglages()
// converts both to Windows-1252 each time it builds the analysis settings.
struct Marques {
  std::string rem{defaut::Rem};
  std::string marqueur{defaut::Devient};

  ReglagesAnalyse reglages() const { return ReglagesAnalyse(argumentCp1252(rem), argumentCp1252(marqueur), 9999); }
};

// The options are bound to the fields of m, so m must live until parsing is done; both callers
// pass a member of their shared options.
void ajouterMarques(CLI::App* commande, Marques& m) {
  commande->add_option("--rem", m.rem, "Début des lignes de commentaire (Rem)")->capture_default_str();
  commande->add_option("--marker", m.marqueur, "Marque des sous-clés (Devient)")->capture_default_str();
}

// Reads a transformed key and checks its syntax; false (with the messages printed) when it
// cannot be read or fails the check, `code` then holding the exit status.
bool lireCleVerifiee(const std::string& fichier, const ReglagesAnalyse& r, Cle& cle, int& code) {
  if (!lireFichier(fichier, cle)) {
    code = Echec;
    return false;
  }
  // The check uses the comment prefix and sub-key marker taken from the settings, so a key written
  // with other markers fails here.
  const auto erreurs = VerifierSyntaxe(cle, r.Rem, r.Devient);
  if (erreurs.empty()) return true;
  for (const LigneErronee& e : erreurs) direErreurSyntaxe(e.texte);
  direSurErreur(cp1252::W("arbolys-cli : la clé a des erreurs de syntaxe ; rien n'est écrit"));
  // Fautif separates a key that was read but is faulty from one that could not be read at all,
  // which gets Echec.
  code = Fautif;
  return false;
}

// Writes a UTF-8 text (standard output when `chemin` is empty or "-"), each line ending in CR LF.
// On a terminal, its control characters are escaped (pourTerminal); a file or a pipe gets every byte.
bool ecrireTexte(const std::string& chemin, std::string_view texte) {
  // Escaping applies only when standard output is a terminal. With an empty path and output
  // redirected to a file, isatty returns 0 and the bytes go out unchanged; an explicit path is
  // never escaped.
  const bool surTerminal = (chemin.empty() || chemin == "-") && ::isatty(STDOUT_FILENO) == 1;
  // The escaped copy must live in this local because ecrireExport receives a string_view of it.
  const std::string echappe = surTerminal ? pourTerminal(texte) : std::string();
  const EcritureLignes r =
      exportation::ecrireExport(chemin.empty() ? "-" : chemin, surTerminal ? std::string_view(echappe) : texte);
  if (!r.reussi) direSurErreur(r.erreur);
  return r.reussi;
}

// ---- renumber -----------------------------------------------------------------------------

struct OptionsRenumber {
  std::string fichier;
  std::string sortie;
  // An empty path means no table of old and new numbers is written.
  std::string table;
  Marques marques;
};

// The key is read and checked, renumbered, and then written; the optional table follows. Any write
// failure makes the result Echec.
int executerRenumber(const OptionsRenumber& o) {
  const ReglagesAnalyse reglages = o.marques.reglages();
  Cle cle;
  int code = Reussi;
  if (!lireCleVerifiee(o.fichier, reglages, cle, code)) return code;
  const exportation::Renumerotation r = exportation::renumeroter(cle, reglages);
  bool ok = ecrireSortie(o.sortie, r.cle);
  // ecrireTexte comes before && ok so that the table is still written when writing the key has
  // already failed.
  if (!o.table.empty()) ok = ecrireTexte(o.table, exportation::texteTable(r)) && ok;
  return ok ? Reussi : Echec;
}

// ---- export -------------------------------------------------------------------------------

struct OptionsExport {
  std::string fichier;
  std::string sortie;
  std::string format;
  std::string branches = "dashes";
  bool renvoisArriere = false;
  std::string titre;
  std::string langue;
  std::size_t largeur = 80;
  std::string figures;  // the figures table; empty: the one beside the key, when it exists
  bool sansEntete = false;
  Marques marques;
};

// Reads the figures table `chemin` (UTF-8); false, with the message printed, when it cannot be read.
bool lireFigures(const std::string& chemin, exportation::TableFigures& table) {
  // Each line passes through cp1252::versUtf8 before parsing, so lireTableFigures receives UTF-8.
  // It also receives the table's own folder, made absolute.
  Cle lignes;
  if (!lireFichier(chemin, lignes)) return false;
  for (auto& l : lignes) l = cp1252::versUtf8(l);
  const std::filesystem::path dossier = std::filesystem::absolute(std::filesystem::path(chemin)).parent_path();
  table = exportation::lireTableFigures(lignes, dossier.string());
  return true;
}

int executerExport(const OptionsExport& o) {
  exportation::OptionsExport options;
  options.format = *exportation::formatParNom(o.format);  // the option's check lets only known names in
  // As with the format, --leads only accepts dashes, letters or primes, so styleParNom is given a
  // known name.
  options.branches = *exportation::styleParNom(o.branches);
  options.renvoisArriere = o.renvoisArriere;
  options.titre = argumentUtf8(o.titre);
  // Without --lang, options.langue keeps its default value.
  if (!o.langue.empty()) options.langue = exportation::langueParNom(o.langue);
  options.largeur = o.largeur;
  options.sansEntete = o.sansEntete;
  const ReglagesAnalyse reglages = o.marques.reglages();
  Cle cle;
  int code = Reussi;
  if (!lireCleVerifiee(o.fichier, reglages, cle, code)) return code;
  // An explicit --figures always wins. Otherwise, for a key read from a file rather than from "-",
  // the path given by cheminTableFigures is used when it names a regular file. The error_code
  // keeps is_regular_file from throwing, and a failure counts as no table.
  std::string tableFigures = o.figures;
  std::error_code e;
  if (tableFigures.empty() && o.fichier != "-" &&
      std::filesystem::is_regular_file(exportation::cheminTableFigures(o.fichier), e))
    tableFigures = exportation::cheminTableFigures(o.fichier);
  if (!tableFigures.empty()) {
    exportation::TableFigures table;
    // A table that was named or found but cannot be read stops the export with Echec, before
    // anything is written.
    if (!lireFigures(tableFigures, table)) return Echec;
    options.figures = std::move(table.figures);
  }
  const exportation::ModeleCle modele = exportation::ModeleCle::construire(cle, reglages);
  // The output is written first. The losses reported by pertesExport then go to standard error as
  // warnings and leave the status at Reussi.
  if (!ecrireTexte(o.sortie, exportation::exporter(modele, options))) return Echec;
  for (const std::string& perte : exportation::pertesExport(modele, options))
    direSurErreur(cp1252::W("arbolys-cli : ") + perte);
  return Reussi;
}

// ---- import -------------------------------------------------------------------------------

struct OptionsImport {
  std::string fichier;
  std::string sortie;
  std::string format;
  std::string marqueur{defaut::Devient};
  std::string rem{defaut::Rem};
};

int executerImport(const OptionsImport& o) {
  // The file is read as raw bytes rather than as lines, because each importer parses its own
  // format from the bytes.
  const LectureOctets fichier = lireOctets(o.fichier);
  if (!fichier.reussi) {
    direSurErreur(fichier.erreur);
    return Echec;
  }
  const std::string marqueur = argumentCp1252(o.marqueur);
  // IsMember limits --format to four names, so anything other than taxpub or sdd goes to
  // importerKeyBase, with true for keybase-csv only. Only the KeyBase import receives the comment
  // prefix.
  const exportation::ImportKeyBase r =
      o.format == "taxpub" ? exportation::importerTaxPub(fichier.octets, marqueur)
      : o.format == "sdd"
          ? exportation::importerSdd(fichier.octets, marqueur)
          : exportation::importerKeyBase(fichier.octets, o.format == "keybase-csv", marqueur, argumentCp1252(o.rem));
  if (!r.reussi) {
    // The file name is converted from UTF-8 to Windows-1252 so that it can be joined to the other
    // Windows-1252 message parts.
    direSurErreur(cp1252::W("arbolys-cli : ") + cp1252::depuisUtf8(o.fichier) + cp1252::W(" : ") + r.erreur);
    return Echec;
  }
  // Replaced characters only produce a warning; the key is still written.
  if (r.remplaces > 0)
    direSurErreur(cp1252::W("arbolys-cli : ") + std::to_string(r.remplaces) +
                  cp1252::W(" caractère(s) sans équivalent en Windows-1252 remplacé(s) par « ? »"));
  if (!ecrireSortie(o.sortie, r.cle)) return Echec;
  // This warning comes after the write and does not change the status. For example, a highest
  // couplet number of 150 leads to the advice "--maxi 150".
  if (r.plusGrandNumero > 99)
    direSurErreur(cp1252::W("arbolys-cli : la clé a des couplets jusqu'au numéro ") +
                  std::to_string(r.plusGrandNumero) + cp1252::W(" : vérifiez-la avec --maxi ") +
                  std::to_string(r.plusGrandNumero));
  return Reussi;
}

}  // namespace

void ajouterCommandeRenumber(CLI::App& app, int& code) {
  auto o = std::make_shared<OptionsRenumber>();
  CLI::App* c = app.add_subcommand(
      "renumber", "Renumérote les couplets de chaque clé dans l'ordre de lecture et réécrit les renvois");
  c->add_option("-o,--output", o->sortie, "Clé renumérotée (sortie standard par défaut)");
  c->add_option("--table", o->table, "Table des anciens et nouveaux numéros (UTF-8, séparée par des tabulations)");
  ajouterMarques(c, o->marques);
  c->add_option("FILE", o->fichier, "Clé transformée (- pour l'entrée standard)")->required();
  c->callback([o, &code] { code = executerRenumber(*o); });
}

// --format is validated against nomsFormats(), so every value that gets through names a format
// that formatParNom knows. --width accepts 0 to 100000, where 0 means lines are never wrapped.
void ajouterCommandeExport(CLI::App& app, int& code) {
  auto o = std::make_shared<OptionsExport>();
  CLI::App* c = app.add_subcommand("export", "Écrit la clé pour la publier ou l'échanger (UTF-8)");
  c->add_option("--format", o->format,
                "Format : bracketed, indented, markdown, html, latex, keybase, keybase-csv, taxpub, sdd")
      ->required()
      ->check(CLI::IsMember(exportation::nomsFormats()));
  c->add_option("--leads", o->branches,
                "Repères des branches : dashes (1. / –), letters (1a. / 1b.), primes (1. / 1'.)")
      ->check(CLI::IsMember({"dashes", "letters", "primes"}))
      ->capture_default_str();
  c->add_flag("--backrefs", o->renvoisArriere, "Numéro du couplet d'où l'on vient : 3(1)");
  c->add_option("--title", o->titre, "Titre du document");
  c->add_option("--lang", o->langue,
                "Langue de ce que le programme écrit autour de la clé : fr ou en (par défaut, celle de la clé)")
      ->check(CLI::IsMember({"fr", "en"}));
  c->add_option("--width", o->largeur, "Largeur des lignes des formes bracketed et indented (0 : pas de coupure)")
      ->check(CLI::Range(0, 100000))
      ->capture_default_str();
  c->add_option("--figures", o->figures,
                "Table des figures (par défaut, cle.figures.tsv à côté de cle.cle quand elle existe)");
  c->add_flag("--no-header", o->sansEntete, "Tableaux KeyBase sans ligne d'en-tête");
  c->add_option("-o,--output", o->sortie, "Fichier écrit (sortie standard par défaut)");
  ajouterMarques(c, o->marques);
  c->add_option("FILE", o->fichier, "Clé transformée (- pour l'entrée standard)")->required();
  c->callback([o, &code] { code = executerExport(*o); });
}

void ajouterCommandeImport(CLI::App& app, int& code) {
  auto o = std::make_shared<OptionsImport>();
  CLI::App* c =
      app.add_subcommand("import", "Lit une clé d'un autre outil (KeyBase, TaxPub, SDD) et écrit la clé transformée");
  // The four accepted names match the branches in executerImport: taxpub, sdd, and the two KeyBase
  // forms, which differ by separator.
  c->add_option("--format", o->format,
                "Format : keybase (tabulations), keybase-csv (virgules), taxpub (article XML), sdd (SDD 1.1)")
      ->required()
      ->check(CLI::IsMember({"keybase", "keybase-csv", "taxpub", "sdd"}));
  c->add_option("--marker", o->marqueur, "Marque des sous-clés (Devient)")->capture_default_str();
  c->add_option("--rem", o->rem, "Début des lignes de commentaire (Rem)")->capture_default_str();
  c->add_option("-o,--output", o->sortie, "Clé transformée (sortie standard par défaut)");
  c->add_option("FILE", o->fichier, "Fichier lu (- pour l'entrée standard)")->required();
  c->callback([o, &code] { code = executerImport(*o); });
}

}  // namespace arbolys::cli
