// arbolys-cli check: the syntax check of a transformed key and, when it passes, everything the
// extraction window shows: the names with their error marks, the sub-keys, the entries and
// exits table, the tree of every sub-key and the structural faults (anomalies).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/CodesSortie.h"
#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "cli/RapportCheck.h"
#include "cli/SortieTerminal.h"
#include "core/actions/EtatActions.h"
#include "core/text/ErreurEntier.h"
#include "core/analysis/AnalyseCle.h"
#include "core/export/Couverture.h"
#include "core/export/Figures.h"
#include "core/export/ModeleCle.h"
#include "core/export/Nommage.h"
#include "core/text/Cp1252.h"
#include "core/text/Echappement.h"
#include "core/text/Traduction.h"

namespace arbolys::cli {

namespace {

// The check options as CLI11 fills them. `rem`, `marqueur` and `maxi` stay empty unless they are
// typed, so `lireParametres` overrides only what the user gave. An empty `figures` means the table
// is looked for beside the key file.
struct OptionsCheck {
  std::string fichier;
  std::string configuration;
  bool json = false;
  bool strict = false;
  std::optional<std::string> rem;
  std::optional<std::string> marqueur;
  std::optional<int> maxi;
  std::string listeNoms;  // --names: a list of names to compare with the names reached
  std::string figures;
};

// The parameters start at their initial values; the orders of the configuration are parsed in
// turn (not applied), then the options have the last word.
bool lireParametres(const OptionsCheck& o, TParametresActions& p) {
  // Only the parameters of this state are kept. Each parsed order may change them, and the current
  // action is ignored.
  EtatActions actions;
  if (!o.configuration.empty()) {
    Cle ordres;
    if (!lireFichier(o.configuration, ordres)) return false;
    for (const auto& ordre : ordres) {
      try {
        // The first order that does not parse stops the reading. Its message goes to the user, and
        // check ends with `Echec` before the key is analysed.
        actions.analyser(ordre);
      } catch (const ErreurEntier& e) {
        direSurErreur(e.what());
        return false;
      }
    }
  }
  p = actions.parametres;
  // Options come after the configuration, so `--rem` wins over a `Rem` set by an order of `-c`.
  // Their text is turned into the key's encoding before it replaces the parameter.
  if (o.rem) p.Rem = argumentCp1252(*o.rem);
  if (o.marqueur) p.Devient = argumentCp1252(*o.marqueur);
  // The limits of `--maxi` are already enforced by CLI11 (1 to 9999). `fixerMaxi` is used rather
  // than a plain assignment.
  if (o.maxi) p.fixerMaxi(*o.maxi);
  return true;
}

// ---- JSON ----------------------------------------------------------------------------------

void listeJson(std::string& out, const std::vector<std::string>& textes) {
  // Each text is converted from the key's encoding to UTF-8 before it is escaped, so bytes above
  // 0x7F give valid JSON. An empty list gives `[]`.
  out += '[';
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (i > 0) out += ',';
    echappement::ajouterChaineJson(out, cp1252::versUtf8(textes[i]));
  }
  out += ']';
}

// An absent text is written as JSON `null`, so a reader can tell "no message" from an empty
// message.
void optionnelJson(std::string& out, const std::optional<std::string>& texte) {
  if (texte) echappement::ajouterChaineJson(out, cp1252::versUtf8(*texte));
  else out += "null";
}

// Written without recursion: a key whose couplets follow one another makes a tree as deep as
// the key is long.
void noeudsJson(std::string& out, const ArbreSousCle& a) {
  // There is one frame per open children list: the list and the index of the next child to write.
  struct Cadre {
    const std::vector<std::size_t>* noeuds;
    std::size_t suivant;
  };
  std::vector<Cadre> pile{{&a.racines, 0}};
  out += '[';
  while (!pile.empty()) {
    Cadre& cadre = pile.back();
    // A finished list closes its array. Unless it was the list of roots, it also closes the object
    // of the node that owns it, whose `children` array was left open.
    if (cadre.suivant == cadre.noeuds->size()) {
      out += ']';
      pile.pop_back();
      if (!pile.empty()) out += '}';
      continue;
    }
    if (cadre.suivant > 0) out += ',';
    const NoeudArbre& n = a.noeuds[(*cadre.noeuds)[cadre.suivant++]];
    out += "{\"text\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(n.texte));
    // The node's object is left open after `"children":[`, and its children become the new frame,
    // so they are written before its next sibling. Example: a root A with one child B gives
    // `[{…A,"children":[{…B,"children":[]}]}]`.
    out += ",\"line\":" + std::to_string(n.ligne) + ",\"image\":" + std::to_string(n.image) + ",\"children\":[";
    pile.push_back({&n.enfants, 0});
  }
}

// The same tree as a flat list in the order of a depth-first walk, each node with its own
// number ("id", its place in the list) and its parent's ("parent", null for a root): any JSON
// reader takes it, however deep the tree.
void plateJson(std::string& out, const ArbreSousCle& a) {
  struct Suivant {
    std::size_t noeud;
    long parent;  // -1: a root
  };
  std::vector<Suivant> pile;
  // Roots are pushed in reverse so that the first root is popped first.
  for (auto i = a.racines.rbegin(); i != a.racines.rend(); ++i) pile.push_back({*i, -1});
  // `id` counts nodes in the order they are written, so a node's id is its index in the flat
  // array. Its children, pushed with this id, point back to it.
  long id = 0;
  out += '[';
  while (!pile.empty()) {
    const Suivant s = pile.back();
    pile.pop_back();
    const NoeudArbre& n = a.noeuds[s.noeud];
    if (id > 0) out += ',';
    out += "{\"id\":" + std::to_string(id) + ",\"parent\":" + (s.parent < 0 ? "null" : std::to_string(s.parent)) +
           ",\"text\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(n.texte));
    out += ",\"line\":" + std::to_string(n.ligne) + ",\"image\":" + std::to_string(n.image) + '}';
    // Children are pushed in reverse, so the first child is written next. Example: A with children
    // B and C gives A id 0; B id 1, parent 0; then B's descendants; then C, parent 0.
    for (auto e = n.enfants.rbegin(); e != n.enfants.rend(); ++e) pile.push_back({*e, id});
    ++id;
  }
  out += ']';
}

// `count` is `null` when the column's errors were not counted, and a number (possibly 0) when they
// were.
void colonneJson(std::string& out, const ColonneEntreesSorties& c) {
  out += "{\"count\":";
  out += c.compte ? std::to_string(*c.compte) : "null";
  out += ",\"values\":";
  listeJson(out, c.valeurs);
  out += '}';
}

// The field opens with a comma because it is always written after the `failure` field of the
// report object.
void anomaliesJson(std::string& out, const std::vector<Anomalie>& anomalies) {
  out += ",\"anomalies\":[";
  for (std::size_t i = 0; i < anomalies.size(); ++i) {
    const Anomalie& a = anomalies[i];
    if (i > 0) out += ',';
    out += "{\"kind\":\"";
    out += nomGenre(a.genre);
    out += "\",\"severity\":\"";
    out += nomGravite(a.gravite);
    out += "\",\"subkey\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(a.libelleSousCle));
    out += ",\"lines\":[";
    for (std::size_t k = 0; k < a.lignes.size(); ++k) {
      if (k > 0) out += ',';
      out += std::to_string(a.lignes[k]);
    }
    out += "],\"couplets\":";
    listeJson(out, a.couplets);
    out += ",\"message\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(a.message));
    out += '}';
  }
  out += ']';
}

// What check says about publishing the key: each end-point split into bare name, authority and
// remark, and the problems of the figures table beside the key.
struct Publication {
  // One end-point is a branch that leads to a name: its key line and the name split into its
  // parts.
  struct Fin {
    std::size_t ligne;
    exportation::PartiesNom parties;
  };
  std::vector<Fin> fins;
  std::string tableFigures;  // the table read (empty: none)
  std::vector<exportation::ProblemeFigure> figures;
};

// Every branch of every couplet whose target is a name is collected, then sorted by line. With no
// `--figures` and a key read from a file, the table path derived from the key file is used when
// such a regular file exists. A key from standard input never gets one.
Publication publication(const exportation::ModeleCle& m, std::string tableFigures, const std::string& fichierCle) {
  Publication r;
  for (const exportation::Section& s : m.sections)
    for (const exportation::Couplet& c : s.couplets)
      for (const exportation::Branche& b : c.branches)
        if (b.cible == exportation::Cible::Nom) r.fins.push_back({b.ligne, exportation::decouperNom(b.nom)});
  std::sort(r.fins.begin(), r.fins.end(), [](const auto& a, const auto& b) { return a.ligne < b.ligne; });
  // The `error_code` overload keeps `is_regular_file` from throwing. A path that cannot be
  // inspected counts as no table.
  std::error_code e;
  if (tableFigures.empty() && fichierCle != "-" &&
      std::filesystem::is_regular_file(exportation::cheminTableFigures(fichierCle), e))
    tableFigures = exportation::cheminTableFigures(fichierCle);
  if (tableFigures.empty()) return r;
  Cle lignes;
  if (!lireFichier(tableFigures, lignes)) {
    r.tableFigures = tableFigures;
    r.figures.push_back({0, "illisible", "unreadable"});
    return r;
  }
  // The table's lines are converted to UTF-8 before parsing. The absolute folder of the table is
  // handed to the parser with them.
  for (auto& l : lignes) l = cp1252::versUtf8(l);
  const std::string dossier = std::filesystem::absolute(std::filesystem::path(tableFigures)).parent_path().string();
  r.tableFigures = tableFigures;
  r.figures = exportation::verifierFigures(exportation::lireTableFigures(lignes, dossier), m);
  return r;
}

// The problem is given in English when that is the interface language, in French otherwise.
std::string messageFigure(const exportation::ProblemeFigure& f) {
  return traduction::langue() == traduction::Langue::Anglais ? f.messageAnglais : f.message;
}

// The publication fields of the JSON report.
void publicationJson(std::string& out, const Publication& p) {
  // This opens with a comma: it is appended after the anomalies, inside the report object.
  out += ",\"end_points\":[";
  for (std::size_t i = 0; i < p.fins.size(); ++i) {
    const Publication::Fin& f = p.fins[i];
    if (i > 0) out += ',';
    out += "{\"line\":" + std::to_string(f.ligne) + ",\"name\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(f.parties.nom));
    out += ",\"authority\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(f.parties.autorite));
    out += ",\"remark\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(f.parties.remarque));
    out += '}';
  }
  out += "],\"figures\":[";
  for (std::size_t i = 0; i < p.figures.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"file\":";
    echappement::ajouterChaineJson(out, p.tableFigures);
    out += ",\"line\":" + std::to_string(p.figures[i].ligne) + ",\"message\":";
    echappement::ajouterChaineJson(out, messageFigure(p.figures[i]));
    out += '}';
  }
  out += ']';
}

// Without a `Publication`, as in `rapportCheckJson`, the `end_points` and `figures` fields are
// left out. When syntax fails there is no extraction: `names` and `subkeys` become empty lists and
// `errors` becomes `null`.
std::string json(const AnalyseCle& r, const Publication* p = nullptr) {
  std::string out = "{\"syntax_errors\":[";
  for (std::size_t i = 0; i < r.erreursSyntaxe.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"line\":" + std::to_string(r.erreursSyntaxe[i].index) + ",\"text\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(r.erreursSyntaxe[i].texte));
    out += '}';
  }
  out += "],\"names\":";
  listeJson(out, r.extraction ? r.extraction->lesfins() : std::vector<std::string>{});
  out += ",\"errors\":";
  out += r.extraction ? std::to_string(r.extraction->erreurs()) : "null";
  out += ",\"subkeys\":";
  listeJson(out, r.extraction ? r.extraction->sousCles() : std::vector<std::string>{});
  out += ",\"table\":[";
  if (r.table) {
    // The columns come in pairs per sub-key, lien then vers. `i` steps by 2 and stops when no full
    // pair is left. Example: 4 columns give two objects, from columns 0–1 and 2–3.
    for (std::size_t i = 0; i + 1 < r.table->colonnes.size(); i += 2) {
      if (i > 0) out += ',';
      out += "{\"title\":";
      echappement::ajouterChaineJson(out, cp1252::versUtf8(r.table->colonnes[i].titre));
      out += ",\"lien\":";
      colonneJson(out, r.table->colonnes[i]);
      out += ",\"vers\":";
      colonneJson(out, r.table->colonnes[i + 1]);
      out += '}';
    }
  }
  out += "],\"trees\":[";
  for (std::size_t i = 0; i < r.arbres.size(); ++i) {
    const ArbreSousCle& a = r.arbres[i];
    if (i > 0) out += ',';
    out += "{\"subkey\":";
    // Tree i is labelled with sub-key i of the extraction; the two lists are matched by position.
    echappement::ajouterChaineJson(out, cp1252::versUtf8(r.extraction->sousCles()[i]));
    out += ",\"message\":";
    optionnelJson(out, a.message);
    out += ",\"comments\":" + std::to_string(a.commentaires) + ",\"nodes\":" + std::to_string(a.nombreNoeuds()) +
           ",\"extract\":" + std::to_string(a.extrait.size()) + ",\"roots\":";
    noeudsJson(out, a);
    out += ",\"flat\":";
    plateJson(out, a);
    out += '}';
  }
  out += "],\"failure\":";
  optionnelJson(out, r.echec);
  anomaliesJson(out, r.anomalies);
  if (p != nullptr) publicationJson(out, *p);
  // The text ends with `}\n`. `executerCheck` relies on this to insert the coverage field two
  // characters before the end.
  out += "}\n";
  return out;
}

// ---- Readable report -------------------------------------------------------------------------

std::string compteColonne(const ColonneEntreesSorties& c) {
  // Example: 3 values with a count of 1 give "3 valeurs, 1 erreurs". Without a count, the errors
  // are said to be uncounted.
  return std::to_string(c.valeurs.size()) + cp1252::W(" valeurs, ") +
         (c.compte ? std::to_string(*c.compte) + " erreurs" : cp1252::W("erreurs non comptées"));
}

std::string rapport(const AnalyseCle& r) {
  using cp1252::W;
  std::string t;
  // Report lines are said in the language asked for; key data (names, lines) never is.
  const auto ligne = [&t](const std::string& l) { t += traduction::traduireCp1252(l) + "\n"; };
  const auto donnee = [&t](const std::string& l) { t += l + "\n"; };
  const auto enRetrait = [&t](const std::string& l) { t += "  " + traduction::traduireCp1252(l) + "\n"; };
  // When there are syntax errors, only they and the syntax message are reported; the extraction,
  // which is then absent, is never touched.
  if (!r.syntaxeCorrecte()) {
    ligne(W("Erreurs de syntaxe : ") + std::to_string(r.erreursSyntaxe.size()));
    for (const auto& e : r.erreursSyntaxe)
      donnee(traduction::traduireCp1252("  ligne " + std::to_string(e.index) + " :") + " " + e.texte);
    ligne(Extraction::MessageSyntaxe());
    return t;
  }
  const Extraction& e = *r.extraction;
  ligne(W("Syntaxe correcte."));
  ligne("");
  ligne(W("Liste des noms (") + std::to_string(e.lesfins().size()) + ") :");
  for (const auto& nom : e.lesfins()) donnee("  " + nom);
  ligne(e.libelleErreurs());
  for (std::size_t i = 0; i < e.sousCles().size(); ++i) {
    // Sub-key i uses tree i and columns 2i (lien) and 2i+1 (vers), the same pairing as the JSON
    // table.
    const ArbreSousCle& a = r.arbres[i];
    ligne("");
    donnee(traduction::traduireCp1252(W("Sous clé")) + " " + e.sousCles()[i]);
    ligne(W("  Lien : ") + compteColonne(r.table->colonnes[2 * i]));
    ligne(W("  Vers : ") + compteColonne(r.table->colonnes[2 * i + 1]));
    enRetrait(a.libelleCommentaires());
    ligne(W("  Noeuds de l'arbre : ") + std::to_string(a.nombreNoeuds()));
    enRetrait(a.libelleLignes());
    if (a.message) enRetrait(*a.message);
  }
  if (r.echec) {
    ligne("");
    ligne(W("Échec : ") + *r.echec);
  }
  ligne("");
  ligne("Anomalies (" + std::to_string(r.anomalies.size()) + ") :");
  for (const Anomalie& a : r.anomalies) {
    ligne("  " + std::string(nomGravite(a.gravite)) + " " + std::string(nomGenre(a.genre)) + " [" + a.libelleSousCle +
          "] : " + messageDansLaLangue(a));
  }
  return t;
}

// ---- Coverage of a list of names (--names) -----------------------------------------------------

// `,"coverage":{...}` for the JSON report (names in the key's encoding, as the other fields).
std::string couvertureJson(const exportation::Couverture& c) {
  // This opens with a comma so it can be inserted as one more member of the JSON report object.
  std::string out = ",\"coverage\":{\"covered\":";
  out += c.couverte() ? "true" : "false";
  out += ",\"matched\":" + std::to_string(c.communs) + ",\"missing_from_key\":";
  listeJson(out, c.absentsDeLaCle);
  out += ",\"missing_from_list\":";
  listeJson(out, c.absentsDeLaListe);
  out += ",\"near_misses\":[";
  for (std::size_t i = 0; i < c.proches.size(); ++i) {
    const exportation::PaireProche& p = c.proches[i];
    if (i > 0) out += ',';
    out += "{\"list\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(p.nomListe));
    out += ",\"key\":";
    echappement::ajouterChaineJson(out, cp1252::versUtf8(p.nomCle));
    out += ",\"kind\":\"";
    // Any kind other than `Auteur` and `GenreAbrege` is reported as `spelling`.
    out += p.genre == exportation::GenreProche::Auteur        ? "authority"
           : p.genre == exportation::GenreProche::GenreAbrege ? "abbreviated-genus"
                                                              : "spelling";
    out += "\"}";
  }
  out += "]}";
  return out;
}

// The coverage for the readable report, in UTF-8.
std::string couvertureTexte(const exportation::Couverture& c, bool anglais) {
  using cp1252::versUtf8;
  // French puts a space before the colon and English does not; `dp` is the separator used after
  // every label.
  const char* dp = anglais ? ": " : " : ";
  std::string t = "\n";
  t += anglais ? "Coverage of the list of names" : "Couverture de la liste de noms";
  t += dp;
  t += c.couverte() ? (anglais ? "complete" : "complète") : (anglais ? "incomplete" : "incomplète");
  t += "\n  ";
  t += (anglais ? "names of the list reached" : "noms de la liste atteints") + std::string(dp) +
       std::to_string(c.communs) + "\n";
  auto liste = [&](const char* fr, const char* en, const std::vector<std::string>& noms) {
    t += "  ";
    t += anglais ? en : fr;
    t += " (" + std::to_string(noms.size()) + ")" + (anglais ? ":\n" : " :\n");
    for (const std::string& n : noms) t += "    " + versUtf8(n) + "\n";
  };
  liste("noms de la liste que la clé n'atteint pas", "names of the list the key never reaches", c.absentsDeLaCle);
  liste("noms atteints absents de la liste", "names reached that the list lacks", c.absentsDeLaListe);
  t += "  ";
  t += anglais ? "near misses" : "noms proches";
  t += " (" + std::to_string(c.proches.size()) + ")" + (anglais ? ":\n" : " :\n");
  for (const exportation::PaireProche& p : c.proches)
    t += "    " + versUtf8(p.nomListe) + " ~ " + versUtf8(p.nomCle) + " (" +
         exportation::nomGenreProche(p.genre, anglais) + ")\n";
  return t;
}

// The figures table's problems, one line each, in the report's language (UTF-8).
std::string rapportFigures(const Publication& p) {
  // Nothing is written when no table was given or found. A table with no problems still prints its
  // header with a count of 0.
  if (p.tableFigures.empty()) return {};
  const bool anglais = traduction::langue() == traduction::Langue::Anglais;
  std::string t = "\n" + std::string(anglais ? "Figures (" : "Figures (") + p.tableFigures +
                  ") : " + std::to_string(p.figures.size()) + (anglais ? " problem(s)\n" : " problème(s)\n");
  for (const auto& f : p.figures)
    t += (anglais ? "  line " : "  ligne ") + std::to_string(f.ligne) + " : " + messageFigure(f) + "\n";
  return t;
}

// The steps are: read the key, read the parameters, then build the model for end-points, figures
// and names reached. The model must be built before `analyserCle` takes the key by move. The names
// list is compared only when the syntax is correct.
int executerCheck(const OptionsCheck& o) {
  Cle cle;
  if (!lireFichier(o.fichier, cle)) return Echec;
  TParametresActions p;
  if (!lireParametres(o, p)) return Echec;
  // The key read once into its structure, for the end-points, the figures and the names reached,
  // before the analysis takes the lines.
  std::vector<std::string> nomsAtteints;
  Publication pub;
  {
    // The model lives in its own block, so it is released before the analysis runs. `cle` must not
    // be used after `analyserCle` takes it.
    const exportation::ModeleCle modele = exportation::ModeleCle::construire(cle, ReglagesAnalyse(p));
    pub = publication(modele, o.figures, o.fichier);
    if (!o.listeNoms.empty()) nomsAtteints = exportation::nomsAtteints(modele);
  }
  Cle lignesListe;
  if (!o.listeNoms.empty() && !lireFichier(o.listeNoms, lignesListe)) return Echec;
  const AnalyseCle r = analyserCle(std::move(cle), p);
  std::optional<exportation::Couverture> couverture;
  // When the syntax check fails, `--names` changes neither the output nor the exit status.
  if (!o.listeNoms.empty() && r.syntaxeCorrecte())
    couverture = exportation::comparerNoms(nomsAtteints, exportation::lireListeNoms(lignesListe));
  std::string sortie;
  if (o.json) {
    sortie = json(r, &pub);
    // The JSON ends with `}\n`, so `size() - 2` is just before the closing brace, and coverage
    // becomes the last member.
    if (couverture) sortie.insert(sortie.size() - 2, couvertureJson(*couverture));
  } else {
    // The readable report is built in Windows-1252 and converted. The figures and coverage parts
    // are already UTF-8 and are appended after it.
    sortie = cp1252::versUtf8(rapport(r)) + rapportFigures(pub);
    if (couverture) sortie += couvertureTexte(*couverture, traduction::langue() == traduction::Langue::Anglais);
  }
  // The readable report shows the key's text on the terminal: its control characters are escaped.
  if (!ecrireSortieStandard(o.json ? sortie : pourTerminal(sortie))) return Echec;
  // Syntax errors, a failed analysis or any figures problem give `Fautif` even without `--strict`.
  // The report has already been written by then.
  if (!r.syntaxeCorrecte() || r.echec || !pub.figures.empty()) return Fautif;
  // Under `--strict`, a list of names that the key does not fully cover also gives `Fautif`.
  if (o.strict && couverture && !couverture->couverte()) return Fautif;
  // --strict: a fault that breaks the key fails the check too.
  if (o.strict && (compterErreurs(r.anomalies) > 0 || r.extraction->erreurs() > 0)) return Fautif;
  return Reussi;
}

}  // namespace

// This is the JSON report without publication fields, so no file beside the key is read; the
// rapport fuzz target relies on it.
std::string rapportCheckJson(Cle cle, const TParametresActions& p) { return json(analyserCle(std::move(cle), p)); }

// This is the readable report as the terminal gets it, in UTF-8 with control characters escaped,
// without figures or coverage.
std::string rapportCheckLisible(Cle cle, const TParametresActions& p) {
  return pourTerminal(cp1252::versUtf8(rapport(analyserCle(std::move(cle), p))));
}

// The options object is shared with the callback, which outlives this function. The callback
// stores the exit status in `code`, so `code` must outlive the parsing of `app`.
void ajouterCommandeCheck(CLI::App& app, int& code) {
  auto o = std::make_shared<OptionsCheck>();
  CLI::App* check = app.add_subcommand(
      "check",
      "Vérifie la syntaxe de la clé transformée, puis l'analyse : noms, sous-clés, entrées / sorties, arbres, "
      "anomalies");
  check->add_flag("--json", o->json, "Résultats en JSON (UTF-8)");
  check->add_flag("--strict", o->strict,
                  "Code de sortie 1 aussi pour toute anomalie de gravité « erreur » ou tout nom marqué ERREUR");
  check->add_option("-c,--config", o->configuration, "Liste d'ordres (.cfg) dont les paramètres sont lus");
  check->add_option("--rem", o->rem, "Début d'une ligne de commentaire (paramètre Rem)");
  check->add_option("--marker", o->marqueur, "Marqueur de sous-clé (paramètre Devient)");
  // CLI11 rejects a `--maxi` outside 1 to 9999 before `executerCheck` runs.
  check->add_option("--maxi", o->maxi, "Indice maximum de cette clé (1 à 9999)")->check(CLI::Range(1, 9999));
  check->add_option("--names", o->listeNoms, "Liste de noms (un par ligne) à comparer aux noms atteints par la clé");
  check->add_option("--figures", o->figures,
                    "Table des figures (par défaut, cle.figures.tsv à côté de cle.cle quand elle existe)");
  check->add_option("FILE", o->fichier, "Clé transformée (- pour l'entrée standard)")->required();
  check->callback([o, &code] { code = executerCheck(*o); });
}

}  // namespace arbolys::cli
