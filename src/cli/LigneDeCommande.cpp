/*
 * Builds the CLI11 command line and its help in one of two languages. Descriptions are declared in
 * French. In English each one is swapped for its entry in descriptionsAnglaises by exact match. In
 * French a shared formatter and regrouped headings translate the words CLI11 writes itself. The
 * language is taken from argv by langueDemandee before parsing and passed to
 * construireApplication, which translates only after every sub-command is added.
 */
#include "cli/LigneDeCommande.h"

#include <memory>
#include <regex>
#include <string_view>
#include <unordered_map>

#include "cli/Commandes.h"
#include "cli/SortieTerminal.h"
#include "core/Version.h"

namespace arbolys::cli {

namespace {

using traduction::Langue;

// These constants are both the descriptions given to CLI11 and keys of the English table, so one
// edit reaches both; any other description must match its key character for character or it stays
// in French.
constexpr const char* DescriptionProgramme = "Arbolys : mise en forme et vérification de clés de détermination";
constexpr const char* DescriptionAide = "Affiche cette aide et quitte";
constexpr const char* DescriptionVersion = "Affiche la version du programme et quitte";
constexpr const char* DescriptionLangue = "Langue des messages, des rapports et de l'aide : fr (défaut) ou en";

// The English of every description the command line declares, keyed by its French.
const std::unordered_map<std::string_view, std::string_view>& descriptionsAnglaises() {
  // The table is built once, on the first call; its keys and values view string literals, which
  // live for the whole run, so the views never dangle.
  static const std::unordered_map<std::string_view, std::string_view> table = {
      {DescriptionProgramme, "Arbolys: formatting and checking of identification keys"},
      {DescriptionAide, "Print this help message and exit"},
      {DescriptionVersion, "Display program version information and exit"},
      {DescriptionLangue, "Language of the messages, reports and help: fr (default) or en"},
      // apply
      {"Applique des ordres aux lignes d'un fichier, sans copie ni vérification",
       "Applies orders to the lines of a file, without copy or check"},
      {"Ordre à appliquer (répétable, dans l'ordre donné)", "Order to apply (repeatable, in the order given)"},
      {"Liste d'ordres (.cfg), un ordre par ligne", "Order list (.cfg), one order per line"},
      {"Lignes transformées (sortie standard par défaut)", "Transformed lines (standard output by default)"},
      {"Journal de la transformation", "Log of the transformation"},
      {"Historique des modifications", "History of the changes"},
      {"Fichier de lignes (- pour l'entrée standard)", "File of lines (- for standard input)"},
      // run
      {"Lancement complet : copie, ordres (les 15 ordres prédéfinis sans -c), renvois, syntaxe",
       "Full run: copy, orders (the 15 predefined orders without -c), references, syntax"},
      {"Style de la bibliothèque (voir arbolys-cli styles), ou auto : essaie chaque style et garde le meilleur ; le "
       "classement va sur la sortie d'erreur",
       "Style of the library (see arbolys-cli styles), or auto: tries each style and keeps the best; the ranking "
       "goes to standard error"},
      {"Clé transformée (sortie standard par défaut)", "Transformed key (standard output by default)"},
      {"Clé d'origine (- pour l'entrée standard)", "Source key (- for standard input)"},
      // check
      {"Vérifie la syntaxe de la clé transformée, puis l'analyse : noms, sous-clés, entrées / sorties, arbres, "
       "anomalies",
       "Checks the syntax of the transformed key, then analyses it: names, sub-keys, entries / exits, trees, "
       "anomalies"},
      {"Résultats en JSON (UTF-8)", "Results in JSON (UTF-8)"},
      {"Code de sortie 1 aussi pour toute anomalie de gravité « erreur » ou tout nom marqué ERREUR",
       "Exit status 1 also for any anomaly of severity \"erreur\" or any name marked ERREUR"},
      {"Liste d'ordres (.cfg) dont les paramètres sont lus", "Order list (.cfg) whose parameters are read"},
      {"Début d'une ligne de commentaire (paramètre Rem)", "Start of a comment line (parameter Rem)"},
      {"Marqueur de sous-clé (paramètre Devient)", "Sub-key marker (parameter Devient)"},
      {"Indice maximum de cette clé (1 à 9999)", "Highest indice of this key (1 to 9999)"},
      {"Clé transformée (- pour l'entrée standard)", "Transformed key (- for standard input)"},
      // sort
      {"Trie la clé transformée par numéro de couplet, entre les débuts de sous-clé qui restent en place",
       "Sorts the transformed key by couplet number, between the sub-key starts, which stay in place"},
      {"Marque des sous-clés (Devient)", "Sub-key mark (Devient)"},
      {"Clé triée (sortie standard par défaut)", "Sorted key (standard output by default)"},
      // styles
      {"Liste les styles de clé de la bibliothèque (ou l'exemple d'un style)",
       "Lists the key styles of the library (or the example of one style)"},
      {"Style dont montrer les ordres et l'exemple avant/après", "Style whose orders and before/after example to show"},
      // renumber, export, import
      {"Renumérote les couplets de chaque clé dans l'ordre de lecture et réécrit les renvois",
       "Renumbers the couplets of each key in reading order and rewrites the references"},
      {"Clé renumérotée (sortie standard par défaut)", "Renumbered key (standard output by default)"},
      {"Table des anciens et nouveaux numéros (UTF-8, séparée par des tabulations)",
       "Table of the old and new numbers (UTF-8, tab-separated)"},
      {"Début des lignes de commentaire (Rem)", "Start of the comment lines (Rem)"},
      {"Écrit la clé pour la publier ou l'échanger (UTF-8)", "Writes the key to publish or exchange it (UTF-8)"},
      {"Format : bracketed, indented, markdown, html, latex, keybase, keybase-csv, taxpub, sdd",
       "Format: bracketed, indented, markdown, html, latex, keybase, keybase-csv, taxpub, sdd"},
      {"Repères des branches : dashes (1. / –), letters (1a. / 1b.), primes (1. / 1'.)",
       "Lead marks: dashes (1. / –), letters (1a. / 1b.), primes (1. / 1'.)"},
      {"Numéro du couplet d'où l'on vient : 3(1)", "Number of the couplet one comes from: 3(1)"},
      {"Titre du document", "Title of the document"},
      {"Langue de ce que le programme écrit autour de la clé : fr ou en (par défaut, celle de la clé)",
       "Language of what the program writes around the key: fr or en (by default, the key's own)"},
      {"Largeur des lignes des formes bracketed et indented (0 : pas de coupure)",
       "Width of the lines of the bracketed and indented forms (0: no wrapping)"},
      {"Table des figures (par défaut, cle.figures.tsv à côté de cle.cle quand elle existe)",
       "Figures table (by default, cle.figures.tsv beside cle.cle when it exists)"},
      {"Tableaux KeyBase sans ligne d'en-tête", "KeyBase tables without a heading line"},
      {"Fichier écrit (sortie standard par défaut)", "File written (standard output by default)"},
      {"Lit une clé d'un autre outil (KeyBase, TaxPub, SDD) et écrit la clé transformée",
       "Reads a key of another tool (KeyBase, TaxPub, SDD) and writes the transformed key"},
      {"Format : keybase (tabulations), keybase-csv (virgules), taxpub (article XML), sdd (SDD 1.1)",
       "Format: keybase (tabs), keybase-csv (commas), taxpub (XML article), sdd (SDD 1.1)"},
      {"Fichier lu (- pour l'entrée standard)", "File read (- for standard input)"},
  };
  return table;
}

// The help as CLI11 writes it, with its own words in French: the labels, and the type of
// each option's value ("TEXT", "INT in [1 - 9999]").
class FormateurFrancais : public CLI::Formatter {
 public:
  FormateurFrancais() {
    // CLI11 writes a colon right after a label or a group: French wants a space before it.
    label("Usage", "Utilisation ");
    label("OPTIONS", "OPTIONS");
    label("SUBCOMMAND", "COMMANDE");
    label("SUBCOMMANDS", "COMMANDES");
    label("Positionals", "Arguments ");
    label("REQUIRED", "OBLIGATOIRE");
    label("Env", "Variable");
    label("Needs", "Exige");
    label("Excludes", "Exclut");
  }

  std::string make_option_opts(const CLI::Option* option) const override {
    // These are compiled once for all calls. \b keeps TEXTE from matching again, and U?INT covers
    // INT and UINT: "INT in [1 - 9999]" becomes "ENTIER dans [1 - 9999]".
    static const std::regex texte("\\bTEXT\\b"), entier("\\bU?INT\\b"), reel("\\bFLOAT\\b"), dans(" in \\[");
    std::string r = CLI::Formatter::make_option_opts(option);
    r = std::regex_replace(r, texte, "TEXTE");
    r = std::regex_replace(r, entier, "ENTIER");
    r = std::regex_replace(r, reel, "NOMBRE");
    return std::regex_replace(r, dans, " dans [");
  }
};

// A description with no entry comes back as it is, the view then pointing into `francais`, so
// callers copy it into a std::string within the same expression.
std::string_view enAnglais(const std::string& francais) {
  const auto& table = descriptionsAnglaises();
  const auto it = table.find(francais);
  return it == table.end() ? std::string_view(francais) : it->second;
}

// Every description of `app` and of its sub-commands in English, and CLI11's words left as
// CLI11 writes them.
void passerEnAnglais(CLI::App& app) {
  app.description(std::string(enAnglais(app.get_description())));
  for (CLI::Option* option : app.get_options()) option->description(std::string(enAnglais(option->get_description())));
  for (CLI::App* commande : app.get_subcommands([](CLI::App*) { return true; })) {
    // The group decides under which heading the parent's help lists the sub-command; English uses
    // CLI11's own "Subcommands", without a trailing space.
    commande->group("Subcommands");
    passerEnAnglais(*commande);
  }
}

// The one formatter is shared by every level, so the help of each sub-command is in French too.
void passerEnFrancais(CLI::App& app, const std::shared_ptr<CLI::Formatter>& formateur) {
  app.formatter(formateur);
  for (CLI::Option* option : app.get_options())
    if (option->get_group() == "Options") option->group("Options ");
  for (CLI::App* commande : app.get_subcommands([](CLI::App*) { return true; })) {
    // The same trailing space applies to the heading of the sub-commands.
    commande->group("Commandes ");
    passerEnFrancais(*commande, formateur);
  }
}

void chercherSansAnglais(const CLI::App& app, std::vector<std::string>& manquantes) {
  const auto voir = [&manquantes](const std::string& francais) {
    // Empty descriptions need no English; a description shared by several options is listed once
    // per option.
    if (!francais.empty() && !descriptionsAnglaises().count(francais)) manquantes.push_back(francais);
  };
  voir(app.get_description());
  for (const CLI::Option* option : app.get_options()) voir(option->get_description());
  for (const CLI::App* commande : app.get_subcommands([](const CLI::App*) { return true; }))
    chercherSansAnglais(*commande, manquantes);
}

// "apply, check, run, sort": the sub-commands, for the messages.
std::string nomsDesCommandes(const CLI::App& app) {
  std::string noms;
  // Names follow the order in which CLI11 stores the sub-commands, which is the order they were
  // added.
  for (const CLI::App* c : app.get_subcommands([](const CLI::App*) { return true; }))
    noms += (noms.empty() ? "" : ", ") + c->get_name();
  return noms;
}

}  // namespace

// The raw arguments are scanned from argv[1], before CLI11 parses them. Only the value "en" gives
// English, so "--lang fr", "--lang xx" or a final bare --lang give French. The first English
// request wins: "--lang en --lang fr" is English.
traduction::Langue langueDemandee(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--lang" && i + 1 < argc && std::string(argv[i + 1]) == "en") || a == "--lang=en") return Langue::Anglais;
  }
  return Langue::Francais;
}

void construireApplication(CLI::App& app, int& code, traduction::Langue langue) {
  app.description(DescriptionProgramme);
  // Set before the sub-commands are added: each copies the help flag of its parent.
  app.set_help_flag("-h,--help", DescriptionAide);
  app.set_version_flag("--version", std::string("arbolys-cli ") + ARBOLYS_VERSION + " (" + ARBOLYS_TEXTE_VERSION + ")",
                       DescriptionVersion);
  // A line with no sub-command fails the parse.
  app.require_subcommand(1);
  // The language of the messages and reports; the data (keys, logs, JSON) is the same in both.
  // Read before the parse (langueDemandee); declared here so that CLI11 checks its value.
  app.add_option_function<std::string>(
         "--lang", [](const std::string&) {}, DescriptionLangue)
      ->check(CLI::IsMember({"fr", "en"}));
  // fallthrough lets an option of this level appear after the sub-command name, as in "run --lang
  // en cle.txt"; langueDemandee also accepts this, since it scans every argument.
  app.fallthrough();
  ajouterCommandeApply(app, code);
  ajouterCommandeRun(app, code);
  ajouterCommandeCheck(app, code);
  ajouterCommandeSort(app, code);
  ajouterCommandeStyles(app, code);
  ajouterCommandeRenumber(app, code);
  ajouterCommandeExport(app, code);
  ajouterCommandeImport(app, code);
  // Translation comes last because it walks the sub-commands, so a sub-command added after this
  // line would be missed.
  if (langue == Langue::Anglais) passerEnAnglais(app);
  else passerEnFrancais(app, std::make_shared<FormateurFrancais>());
}

std::vector<std::string> descriptionsSansAnglais(const CLI::App& app) {
  std::vector<std::string> manquantes;
  chercherSansAnglais(app, manquantes);
  return manquantes;
}

std::string commandeManquanteOuInconnue(const CLI::App& app, int argc, const char* const* argv) {
  const bool anglais = traduction::langue() == Langue::Anglais;
  for (int i = 1; i < argc; ++i) {
    const std::string mot = argv[i];
    // The first word that does not start with '-' and is not the value of an option is reported as
    // the unknown command; empty words are passed over.
    if (!mot.empty() && mot[0] != '-') {
      return anglais ? "unknown command \"" + pourTerminal(mot) + "\" (commands: " + nomsDesCommandes(app) + ")"
                     : "commande inconnue « " + pourTerminal(mot) + " » (commandes : " + nomsDesCommandes(app) + ")";
    }
    // The value of an option of the tool itself ("--lang en") is no command.
    const CLI::Option* option = app.get_option_no_throw(mot);
    // An option of the tool itself that takes a value, written without '=', consumes the next
    // word: in "--lang en lancer", "en" is skipped and "lancer" is reported. Flags such as --help
    // have a type size of 0 and skip nothing.
    if (mot.find('=') == std::string::npos && option && option->get_type_size() != 0) ++i;
  }
  // This is reached when every word was an option or an option's value, e.g. "--lang en" alone.
  return anglais ? "missing command (commands: " + nomsDesCommandes(app) + ")"
                 : "commande manquante (commandes : " + nomsDesCommandes(app) + ")";
}

}  // namespace arbolys::cli
