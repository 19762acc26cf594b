#include "core/export/Exportation.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/export/ImportKeyBase.h"
#include "core/export/Impression.h"
#include "core/export/PageHtml.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

// ---- bracketed --------------------------------------------------------------------------

constexpr std::size_t LargeurLigne = 72;

std::string ligneAPoints(const std::string& debut, const std::string& fin) {
  const std::size_t occupe = largeur(debut) + largeur(fin) + 2;
  const std::size_t points = occupe + 3 <= LargeurLigne ? LargeurLigne - occupe : 3;
  std::string l = debut;
  l += ' ';
  l.append(points, '.');
  l += ' ';
  l += fin;
  return l;
}

std::string completer(std::string s, std::size_t n) {
  const std::size_t l = largeur(s);
  if (l < n) s.append(n - l, ' ');
  return s;
}

// The plain-text forms: the title, then each section (its heading comments, its heading when the key
// has sub-keys, then the body that `corps(section, out)` writes), then the comments after the last couplet.
template <class Corps>
std::string texteParSections(const ModeleCle& m, const OptionsExport& o, Corps corps) {
  std::string out;
  if (!o.titre.empty()) out += o.titre + "\n\n";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    if (k > 0) out += '\n';
    for (const std::size_t l : s.commentairesTitre) out += u8(m.texteCommentaire(l)) + "\n";
    if (avecEntetes(m)) out += enteteSection(m, k) + "\n\n";
    corps(s, out);
  }
  for (const std::size_t l : m.lignesFinales) out += u8(m.texteCommentaire(l)) + "\n";
  return out;
}

std::string crochets(const ModeleCle& m, const OptionsExport& o) {
  return texteParSections(m, o, [&](const Section& s, std::string& out) {
    std::size_t large = 0;
    for (const Couplet& c : s.couplets)
      for (std::size_t i = 0; i < c.branches.size(); ++i) large = std::max(large, largeur(etiquette(s, c, i, o)));
    for (const Couplet& c : s.couplets) {
      for (std::size_t i = 0; i < c.branches.size(); ++i) {
        const Branche& b = c.branches[i];
        for (const std::size_t l : b.commentaires) out += u8(m.texteCommentaire(l)) + "\n";
        std::string debut = completer(etiquette(s, c, i, o), large) + " " + u8(b.texte);
        out += ligneAPoints(debut, cibleImprimee(m, s, b)) + "\n";
      }
    }
  });
}

// ---- indented ---------------------------------------------------------------------------

constexpr std::size_t ProfondeurMax = 40;  // deeper leads are not indented further

std::string indentee(const ModeleCle& m, const OptionsExport& o) {
  return texteParSections(m, o, [&](const Section& s, std::string& out) {
    std::vector<char> ecrit(s.couplets.size(), 0);
    struct Etape {
      std::size_t couplet, branche, profondeur;
    };
    for (std::size_t racine = 0; racine < s.couplets.size(); ++racine) {
      if (ecrit[racine]) continue;
      ecrit[racine] = 1;
      std::vector<Etape> pile{{racine, 0, 0}};
      while (!pile.empty()) {
        Etape& e = pile.back();
        const Couplet& c = s.couplets[e.couplet];
        if (e.branche >= c.branches.size()) {
          pile.pop_back();
          continue;
        }
        const std::size_t i = e.branche++;
        const std::size_t profondeur = e.profondeur;
        const Branche& b = c.branches[i];
        const std::string marge(2 * std::min(profondeur, ProfondeurMax), ' ');
        for (const std::size_t l : b.commentaires) out += marge + u8(m.texteCommentaire(l)) + "\n";
        // Leads far apart in an indented key are paired by their number, each lead carrying it.
        const std::string marque =
            (o.branches == StyleBranches::Tirets && i > 0) ? u8(c.numero) + "." : etiquette(s, c, i, o);
        std::string debut = marge + marque + " " + u8(b.texte);
        if (b.cible == Cible::Couplet && b.couplet != Aucun && !ecrit[b.couplet]) {
          out += debut + "\n";
          ecrit[b.couplet] = 1;
          pile.push_back({b.couplet, 0, profondeur + 1});
        } else {
          out += ligneAPoints(debut, cibleImprimee(m, s, b)) + "\n";
        }
      }
    }
  });
}

// ---- Markdown ---------------------------------------------------------------------------

std::string echapperMarkdown(std::string_view t) {
  std::string r;
  r.reserve(t.size() + 8);
  for (const char c : t) {
    if (c == '&') {  // "&amp;" stays as written, never read as an entity
      r += "&amp;";
      continue;
    }
    if (std::string_view("\\`*_[]<>|#~").find(c) != std::string_view::npos) r += '\\';
    r += c;
  }
  return r;
}

// A paragraph of its own: a start that Markdown would read as a list item or a rule is escaped.
std::string paragrapheMarkdown(std::string_view t) {
  std::string r = echapperMarkdown(t);
  std::size_t chiffres = 0;
  while (chiffres < r.size() && texte::estChiffre(r[chiffres])) ++chiffres;
  if (chiffres > 0 && chiffres < r.size() && (r[chiffres] == '.' || r[chiffres] == ')')) r.insert(chiffres, "\\");
  else if (!r.empty() && std::string_view("-+=").find(r[0]) != std::string_view::npos) r.insert(0, "\\");
  return r;
}

std::string markdown(const ModeleCle& m, const OptionsExport& o) {
  std::string out;
  if (!o.titre.empty()) out += "# " + echapperMarkdown(o.titre) + "\n\n";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    for (const std::size_t l : s.commentairesTitre) out += paragrapheMarkdown(u8(m.texteCommentaire(l))) + "\n\n";
    if (avecEntetes(m)) out += "## " + echapperMarkdown(enteteSection(m, k)) + "\n\n";
    for (const Couplet& c : s.couplets) {
      for (std::size_t i = 0; i < c.branches.size(); ++i) {
        const Branche& b = c.branches[i];
        for (const std::size_t l : b.commentaires) {
          if (i > 0) out += '\n';
          out += paragrapheMarkdown(u8(m.texteCommentaire(l))) + "\n\n";
        }
        out += "- **" + echapperMarkdown(etiquette(s, c, i, o)) + "** " + echapperMarkdown(u8(b.texte)) + " \u2026 ";
        const std::string cible = echapperMarkdown(cibleImprimee(m, s, b));
        out += b.cible == Cible::Nom ? "*" + cible + "*" : "**" + cible + "**";
        out += '\n';
      }
      out += '\n';
    }
  }
  for (const std::size_t l : m.lignesFinales) out += paragrapheMarkdown(u8(m.texteCommentaire(l))) + "\n\n";
  return out;
}

// ---- LaTeX ------------------------------------------------------------------------------

// ASCII specials escaped; Windows-1252 letters kept as UTF-8 (inputenc reads them); the few
// characters inputenc does not know are written as commands.
std::string echapperLatex(std::string_view cp) {
  std::string r;
  r.reserve(cp.size() + 16);
  for (const char c : cp) {
    const auto o = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': r += "\\textbackslash{}"; continue;
      case '{': r += "\\{"; continue;
      case '}': r += "\\}"; continue;
      case '$': r += "\\$"; continue;
      case '&': r += "\\&"; continue;
      case '%': r += "\\%"; continue;
      case '#': r += "\\#"; continue;
      case '_': r += "\\_"; continue;
      case '^': r += "\\textasciicircum{}"; continue;
      case '~': r += "\\textasciitilde{}"; continue;
      case '<': r += "\\textless{}"; continue;
      case '>': r += "\\textgreater{}"; continue;
      case '|': r += "\\textbar{}"; continue;
      case '"': r += "\\textquotedbl{}"; continue;
      case '\t': r += ' '; continue;
      default: break;
    }
    if (o < 0x20 || o == 0x7F) continue;
    switch (o) {
      case 0x81:
      case 0x8D:
      case 0x8F:
      case 0x90:
      case 0x9D: continue;                              // unassigned
      case 0x88: r += "\\textasciicircum{}"; continue;  // modifier circumflex
      case 0x98: r += "\\textasciitilde{}"; continue;   // small tilde
      case 0xA0: r += '~'; continue;                    // no-break space
      case 0xAD: r += "\\-"; continue;                  // soft hyphen
      default: break;
    }
    r += u8(std::string_view(&c, 1));
  }
  return r;
}

std::string latex(const ModeleCle& m, const OptionsExport& o) {
  std::string out =
      "% Clé de détermination, écrite par Arbolys. Compiler avec pdflatex.\n"
      "\\documentclass[a4paper,11pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[T1]{fontenc}\n"
      "\\usepackage{textcomp}\n"
      "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
      "\\setlength{\\textwidth}{16cm}\n"
      "\\setlength{\\oddsidemargin}{0cm}\n"
      "\\setlength{\\textheight}{24cm}\n"
      "\\setlength{\\topmargin}{-1cm}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\setlength{\\parskip}{2pt}\n"
      "\\newcommand{\\branche}[3]{\\par\\hangindent=3em\\hangafter=1\\makebox[3em][l]{#1}#2\\nobreak"
      "\\leaders\\hbox to 0.7em{\\hss.\\hss}\\hfill\\nobreak\\hbox{ #3}\\par}\n"
      "\\newcommand{\\commentaire}[1]{\\par\\smallskip{\\small\\itshape #1}\\par\\smallskip}\n"
      "\\begin{document}\n";
  if (!o.titre.empty()) out += "\\section*{" + echapperLatex(cp1252::depuisUtf8(o.titre)) + "}\n";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    for (const std::size_t l : s.commentairesTitre)
      out += "\\commentaire{" + echapperLatex(m.texteCommentaire(l)) + "}\n";
    if (avecEntetes(m)) {
      std::string entete = m.nomSection(k);
      if (!s.titre.empty()) entete += cp1252::W(" – ") + s.titre;
      out += "\\subsection*{" + echapperLatex(entete) + "}\n";
    }
    for (const Couplet& c : s.couplets) {
      out += "\\medskip\n";
      for (std::size_t i = 0; i < c.branches.size(); ++i) {
        const Branche& b = c.branches[i];
        for (const std::size_t l : b.commentaires)
          out += "\\commentaire{" + echapperLatex(m.texteCommentaire(l)) + "}\n";
        std::string cible = echapperLatex(cp1252::depuisUtf8(cibleImprimee(m, s, b)));
        if (b.cible == Cible::Nom) cible = "\\textit{" + cible + "}";
        out += "\\branche{" + echapperLatex(cp1252::depuisUtf8(etiquette(s, c, i, o))) + "}{" + echapperLatex(b.texte) +
               "}{" + cible + "}\n";
      }
    }
  }
  for (const std::size_t l : m.lignesFinales) out += "\\commentaire{" + echapperLatex(m.texteCommentaire(l)) + "}\n";
  out += "\\end{document}\n";
  return out;
}

// ---- KeyBase ------------------------------------------------------------------------------

bool estEtiquetteCle(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}

// True when the comment line `l` carries the shortcut of the lead after it.
bool estRaccourci(const ModeleCle& m, std::size_t l) {
  const std::string& ligne = (*m.cle)[l];
  return texte::commencePar(ligne, m.reglages.Rem) && m.texteCommentaire(l).starts_with(PrefixeRaccourci);
}

// The shortcut of a lead: its comment line just before it, when it ends on a name.
std::string raccourci(const ModeleCle& m, const Branche& b) {
  if (b.cible != Cible::Nom || b.commentaires.empty() || !estRaccourci(m, b.commentaires.back())) return {};
  return m.texteCommentaire(b.commentaires.back()).substr(PrefixeRaccourci.size());
}

// What a "to" cell holding `texte` would be read back as, other than a name.
struct LectureVers {
  const std::unordered_set<std::string>* sousCles;
  std::string_view devient;

  bool ambigu(const Section& s, std::string_view t, const std::unordered_set<std::string>& etiquettes) const {
    if (t.empty() || t[0] == '\'' || celluleAFormule(t) || estEtiquetteCle(t)) return true;
    if (!devient.empty() && t.starts_with(devient)) return true;
    if (t.back() == '}' && t.find('{') != std::string_view::npos) return true;
    (void)s;
    return etiquettes.count(std::string(t)) > 0 || sousCles->count(std::string(t)) > 0;
  }
};

// The names of the keys in the "subkey" column (Windows-1252): the sub-key's title when the
// table can carry it as it is, else "Clé N: title" ("Clé N" without a title).
std::vector<std::string> nomsKeyBase(const ModeleCle& m) {
  std::vector<std::string> noms(m.sections.size());
  std::unordered_map<std::string, int> vus;
  std::unordered_set<std::string> nomsAtteints;
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    if (k > 0) ++vus[m.sections[k].titre];
    for (const Couplet& c : m.sections[k].couplets) {
      nomsAtteints.insert(c.numero);
      for (const Branche& b : c.branches)
        if (b.cible == Cible::Nom) nomsAtteints.insert(b.nom);
    }
  }
  const std::string prefixe = cp1252::W("Clé ");
  for (std::size_t k = 1; k < m.sections.size(); ++k) {
    const std::string& t = m.sections[k].titre;
    const bool tel = !t.empty() && vus[t] == 1 && !nomsAtteints.count(t) && !celluleAFormule(t) && t[0] != '\'' &&
                     !estEtiquetteCle(t) && !t.starts_with(prefixe) &&
                     !(!m.reglages.Devient.empty() && t.starts_with(m.reglages.Devient)) &&
                     !(t.back() == '}' && t.find('{') != std::string::npos);
    noms[k] = tel ? t : m.nomSection(k) + (t.empty() ? std::string() : ": " + t);
  }
  return noms;
}

void champ(std::string& out, std::string_view valeur, char separateur, bool toujoursCiter) {
  const bool citer = toujoursCiter || valeur.find_first_of("\"\t\r\n") != std::string_view::npos ||
                     valeur.find(separateur) != std::string_view::npos;
  if (!citer) {
    out += valeur;
    return;
  }
  out += '"';
  for (const char c : valeur) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// A cell as a spreadsheet will show it: one "'" before what it would take as a formula.
std::string sansFormule(std::string v) {
  if (celluleAFormule(v)) v.insert(0, 1, '\'');
  return v;
}

bool avecRaccourcis(const ModeleCle& m) {
  for (const Section& s : m.sections)
    for (const Couplet& c : s.couplets)
      for (const Branche& b : c.branches)
        if (!raccourci(m, b).empty()) return true;
  return false;
}

std::string keybase(const ModeleCle& m, bool csv, bool sansEntete) {
  const char sep = csv ? ',' : '\t';
  const std::vector<std::string> noms = nomsKeyBase(m);
  const bool sousCles = m.sections.size() > 1;
  const bool raccourcis = avecRaccourcis(m);
  std::unordered_set<std::string> nomsSousCles(noms.begin() + 1, noms.end());
  const LectureVers lecture{&nomsSousCles, m.reglages.Devient};
  std::string out;
  out.reserve(m.cle->size() * 64);
  std::vector<std::string> champs;
  const auto ligne = [&] {
    for (std::size_t i = 0; i < champs.size(); ++i) {
      if (i > 0) out += sep;
      champ(out, champs[i], sep, csv);
    }
    out += '\n';
  };
  // KeyBase reads a "shortcut" or "subkey" column only under its heading.
  if (!sansEntete || sousCles || raccourcis) {
    champs = {"from", "statement", "to"};
    if (raccourcis) champs.push_back("shortcut");
    if (sousCles) champs.push_back("subkey");
    ligne();
  }
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    std::unordered_set<std::string> etiquettes;
    for (const Couplet& c : s.couplets) etiquettes.insert(c.numero);
    for (const Couplet& c : s.couplets) {
      for (const Branche& b : c.branches) {
        std::string vers;
        switch (b.cible) {
          case Cible::Couplet: vers = b.couplet != Aucun ? s.couplets[b.couplet].numero : b.numeroCible; break;
          case Cible::Nom: vers = lecture.ambigu(s, b.nom, etiquettes) ? "'" + b.nom : b.nom; break;
          case Cible::SousCle: vers = b.sousCle != Aucun ? noms[b.sousCle] : m.reglages.Devient + b.numeroCible; break;
          case Cible::Vide: break;
        }
        champs.clear();
        champs.push_back(sansFormule(u8(c.numero)));
        champs.push_back(sansFormule(u8(b.texte)));
        champs.push_back(u8(vers));
        if (raccourcis) champs.push_back(sansFormule(u8(raccourci(m, b))));
        if (sousCles) champs.push_back(sansFormule(u8(noms[k])));
        ligne();
      }
    }
  }
  return out;
}

// Comment lines and odd lines, which no table carries (a shortcut's line excepted).
std::size_t lignesHorsTableau(const ModeleCle& m) {
  std::size_t n = m.lignesFinales.size();
  for (const Section& s : m.sections) {
    n += s.commentairesTitre.size();
    for (const Couplet& c : s.couplets)
      for (const Branche& b : c.branches) n += b.commentaires.size() - (raccourci(m, b).empty() ? 0 : 1);
  }
  return n;
}

}  // namespace

const std::vector<std::string>& nomsFormats() {
  static const std::vector<std::string> noms{"bracketed", "indented", "markdown",   "html",
                                             "latex",     "keybase",  "keybase-csv"};
  return noms;
}

std::optional<FormatExport> formatParNom(std::string_view nom) {
  static const FormatExport formats[] = {FormatExport::Crochets,  FormatExport::Indentee, FormatExport::Markdown,
                                         FormatExport::Html,      FormatExport::Latex,    FormatExport::KeyBase,
                                         FormatExport::KeyBaseCsv};
  for (std::size_t i = 0; i < nomsFormats().size(); ++i)
    if (nomsFormats()[i] == nom) return formats[i];
  return std::nullopt;
}

std::optional<StyleBranches> styleParNom(std::string_view nom) {
  if (nom == "dashes") return StyleBranches::Tirets;
  if (nom == "letters") return StyleBranches::Lettres;
  if (nom == "primes") return StyleBranches::Primes;
  return std::nullopt;
}

std::string extensionFormat(FormatExport format) {
  switch (format) {
    case FormatExport::Crochets:
    case FormatExport::Indentee: return ".txt";
    case FormatExport::Markdown: return ".md";
    case FormatExport::Html: return ".html";
    case FormatExport::Latex: return ".tex";
    case FormatExport::KeyBase: return ".tsv";
    case FormatExport::KeyBaseCsv: return ".csv";
  }
  return ".txt";
}

std::string exporter(const ModeleCle& modele, const OptionsExport& optionsDonnees) {
  // A title is one line: its line breaks and other control characters become spaces.
  OptionsExport options = optionsDonnees;
  for (char& c : options.titre)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  for (std::size_t i = 0; (i = options.titre.find("  ", i)) != std::string::npos;) options.titre.erase(i, 1);
  switch (options.format) {
    case FormatExport::Crochets: return crochets(modele, options);
    case FormatExport::Indentee: return indentee(modele, options);
    case FormatExport::Markdown: return markdown(modele, options);
    case FormatExport::Html: return pageHtml(modele, options);
    case FormatExport::Latex: return latex(modele, options);
    case FormatExport::KeyBase: return keybase(modele, false, options.sansEntete);
    case FormatExport::KeyBaseCsv: return keybase(modele, true, options.sansEntete);
  }
  return {};
}

std::vector<std::string> pertesExport(const ModeleCle& modele, const OptionsExport& options) {
  std::vector<std::string> pertes;
  if (options.format != FormatExport::KeyBase && options.format != FormatExport::KeyBaseCsv) return pertes;
  const std::size_t n = lignesHorsTableau(modele);
  if (n > 0)
    pertes.push_back(cp1252::W("le tableau ne peut pas garder les commentaires : ") + std::to_string(n) +
                     cp1252::W(n == 1 ? " ligne non écrite" : " lignes non écrites"));
  if (options.sansEntete && (modele.sections.size() > 1 || avecRaccourcis(modele)))
    pertes.push_back(
        cp1252::W("les colonnes « subkey » et « shortcut » demandent une ligne d'en-tête : le tableau en a une"));
  return pertes;
}

EcritureLignes ecrireExport(const std::string& chemin, std::string_view texte) {
  return ecrireLignesPar(chemin, [&](const auto& ajouter) {
    std::size_t debut = 0;
    while (debut < texte.size()) {
      std::size_t fin = texte.find('\n', debut);
      if (fin == std::string_view::npos) fin = texte.size();
      ajouter(texte.substr(debut, fin - debut));
      debut = fin + 1;
    }
  });
}

}  // namespace arbolys::exportation
