/*
 * Turns a key model into each export format and reports what a format loses. exporter copies the
 * options, fills in a language detected from the key's text when none is given, flattens the title
 * to one line, then dispatches on the format. The two plain-text forms share texteParSections and
 * the word wrapping of Lignes, ecrireSuspendu and ecrireBranche; Markdown and LaTeX escape
 * Windows-1252 text by their own rules; KeyBase writes a tab or comma table through champ. Model
 * texts go through u8 or an escaper before output, while etiquette, cibleImprimee and
 * enteteSection give UTF-8, which LaTeX converts back with depuisUtf8. pertesExport counts the
 * comment lines that the table and XML forms drop.
 */
#include "core/export/Exportation.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/export/ExportXml.h"
#include "core/export/Figures.h"
#include "core/export/ImportKeyBase.h"
#include "core/export/Impression.h"
#include "core/export/PageHtml.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

// ---- bracketed --------------------------------------------------------------------------

constexpr std::size_t LargeurSansCoupure = 72;  // where leaders end when lines are not wrapped

// Splits on spaces only, skipping runs of them, so tabs stay inside words. The views point into
// `t`, which must outlive the result; e.g. "  a  bc " gives {"a", "bc"}, and an all-space text
// gives none.
std::vector<std::string_view> motsDe(std::string_view t) {
  std::vector<std::string_view> v;
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && t[i] == ' ') ++i;
    const std::size_t d = i;
    while (i < t.size() && t[i] != ' ') ++i;
    if (i > d) v.push_back(t.substr(d, i - d));
  }
  return v;
}

// The first `n` characters of a UTF-8 text, in bytes.
std::size_t octetsDe(std::string_view t, std::size_t n) {
  std::size_t i = 0;
  while (i < t.size() && n > 0) {
    // Each step takes one lead byte, then any continuation bytes (10xxxxxx), so a character is
    // never split; e.g. "é a" with n = 2 gives 3 bytes. A text shorter than n characters gives its
    // whole size.
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

// Lines being filled: each line's text and its width in characters.
struct Lignes {
  // Lines built so far; the first starts with the label, later ones with the margin.
  std::vector<std::string> texte;
  std::vector<std::size_t> taille;
  std::size_t retrait = 0;  // margin of the lines after the first
  // Width in characters that no line may pass, except a first line whose label alone is wider.
  std::size_t largeurMax = 0;

  // Later lines sit under the text after `debut`, but at most half the width in, so a long label
  // still leaves room; e.g. a 10-character debut at width 16 gives a margin of 8.
  Lignes(const std::string& debut, std::size_t largeurMax_)
      : texte{debut},
        taille{largeur(debut)},
        retrait(std::min(largeur(debut), largeurMax_ / 2)),
        largeurMax(largeurMax_) {}
  // A new line holds only the margin, and its width counts those spaces.
  void nouvelle() {
    texte.emplace_back(retrait, ' ');
    taille.push_back(retrait);
  }
  // True when the last line holds nothing past `marge` characters.
  bool videDerniere(std::size_t marge) const { return taille.back() <= marge; }
  // Adds a word, on a new line when it does not fit; a word longer than a line is cut.
  void ajouter(std::string_view mot, std::size_t margePremiere) {
    // Because retrait is at most half the width, utile is at least one for any positive width, so
    // the cutting loop below always ends.
    const std::size_t utile = largeurMax - retrait;
    std::size_t n = largeur(mot);
    // A line counts as empty when it holds only its margin: the label width on the first line,
    // retrait on the others.
    const auto vide = [&] { return taille.back() <= (texte.size() == 1 ? margePremiere : retrait); };
    // A too-long word is cut into pieces of exactly utile characters, each on a line of its own;
    // e.g. utile 10 and a 25-character word give pieces of 10 and 10, and the remaining 5 are
    // placed below like any word.
    while (n > utile) {
      if (!vide()) nouvelle();
      const std::size_t o = octetsDe(mot, utile);
      texte.back() += mot.substr(0, o);
      taille.back() += utile;
      mot.remove_prefix(o);
      n = largeur(mot);
    }
    // A word that was an exact multiple of utile leaves nothing, so no empty word is added.
    if (n == 0) return;
    // The word moves to a new line when it would pass the width, counting a separating space
    // unless the line is empty.
    if (taille.back() + (vide() ? 0 : 1) + n > largeurMax) nouvelle();
    if (!vide()) {
      texte.back() += ' ';
      ++taille.back();
    }
    texte.back() += mot;
    taille.back() += n;
  }
};

// A text after `debut`, wrapped at the width with the lines after the first under the text.
void ecrireSuspendu(std::string& out, const std::string& debut, std::string_view texte, std::size_t largeurMax) {
  // A zero width means no wrapping: the whole text follows debut on one line, its spaces kept as
  // given.
  if (largeurMax == 0) {
    out += debut + std::string(texte) + "\n";
    return;
  }
  Lignes l(debut, largeurMax);
  // Words are rejoined with single spaces, so runs of spaces in the text collapse.
  for (const std::string_view mot : motsDe(texte)) l.ajouter(mot, largeur(debut));
  for (const std::string& t : l.texte) out += t + "\n";
}

// One lead: `debut` (the margin and label), its text and its target after a leader of dots.
// With a width, the text is wrapped under itself (hanging indent), and the leader and target
// end the last line (its last words come down when they leave no room); a target too long for
// any line goes on, wrapped, below its leader.
void ecrireBranche(std::string& out, const std::string& debut, std::string_view texte, const std::string& fin,
                   std::size_t largeurMax) {
  // Unwrapped, the leader pads the line to LargeurSansCoupure, counting the two spaces around the
  // dots, and a line already too long still gets three dots. E.g. a 40-character label and text
  // with a 5-character target occupy 47, giving 25 dots and a 72-character line.
  if (largeurMax == 0) {
    std::string l = debut + std::string(texte);
    const std::size_t occupe = largeur(l) + largeur(fin) + 2;
    l += ' ';
    l.append(occupe + 3 <= LargeurSansCoupure ? LargeurSansCoupure - occupe : 3, '.');
    out += l + " " + fin + "\n";
    return;
  }
  const std::size_t margePremiere = largeur(debut);
  Lignes l(debut, largeurMax);
  const std::vector<std::string_view> mots = motsDe(texte);
  for (const std::string_view mot : mots) l.ajouter(mot, margePremiere);
  const std::size_t nFin = largeur(fin);
  const std::size_t place = 5 + nFin;  // " ... target"
  // The common case: the leader (a space, at least three dots, a space) and the target fit after
  // the margin, so they end the last line of text.
  if (l.retrait + place <= largeurMax) {
    // The last line cannot also hold the leader and target, so words from it are moved to a new
    // line.
    if (l.taille.back() + place > largeurMax) {
      // Words of the last line come down, as few as possible, with the leader after them.
      const bool premiere = l.texte.size() == 1;
      const std::string prefixe = premiere ? debut : std::string(l.retrait, ' ');
      // The last line is split back into words after its prefix (debut on the first line, the
      // margin on the others).
      const std::vector<std::string_view> derniers = motsDe(std::string_view(l.texte.back()).substr(prefixe.size()));
      std::size_t j = derniers.size();
      std::size_t tBas = l.retrait;
      while (j > 0) {
        const std::size_t n = largeur(derniers[j - 1]) + (tBas > l.retrait ? 1 : 0);
        if (tBas + n + place > largeurMax) break;
        tBas += n;
        --j;
        if (j < derniers.size() && tBas + place <= largeurMax) break;
      }
      // Words move only if one does and, on the first line, one stays up, so a label is never left
      // without text; otherwise the leader starts a line of its own.
      if (j < derniers.size() && (j > 0 || !premiere)) {
        std::string haut = prefixe;
        for (std::size_t k = 0; k < j; ++k) haut += (k > 0 ? " " : "") + std::string(derniers[k]);
        std::string bas(l.retrait, ' ');
        for (std::size_t k = j; k < derniers.size(); ++k) bas += (k > j ? " " : "") + std::string(derniers[k]);
        l.texte.back() = haut;
        l.taille.back() = largeur(haut);
        l.texte.push_back(bas);
        l.taille.push_back(largeur(bas));
      } else {
        l.nouvelle();
      }
    }
    std::string& t = l.texte.back();
    t += ' ';
    // The dots fill the line exactly: width minus the line, the two spaces and the target. E.g.
    // width 60, a 40-character line and an 8-character target give 10 dots; the branches above
    // leave room for at least three.
    t.append(largeurMax - l.taille.back() - 2 - nFin, '.');
    t += ' ';
    t += fin;
  } else {
    // The target is longer than a line: a leader to the end of the last line, then the target.
    if (l.taille.back() + 4 <= largeurMax) {
      l.texte.back() += ' ';
      l.texte.back().append(largeurMax - l.taille.back() - 1, '.');
    }
    l.nouvelle();
    // The target is then wrapped like the text, from a line holding only the margin.
    for (const std::string_view mot : motsDe(fin)) l.ajouter(mot, margePremiere);
  }
  for (const std::string& t : l.texte) out += t + "\n";
}

// Pads on the right to n characters, not bytes, so labels of unequal width line up; a longer text
// is left as is.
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
    // Sections after the first are set off by a blank line.
    if (k > 0) out += '\n';
    for (const std::size_t l : s.commentairesTitre)
      ecrireSuspendu(out, {}, u8(sansEmphase(m.texteCommentaire(l))), o.largeur);
    // avecEntetes decides once for the whole key whether every section gets a heading.
    if (avecEntetes(m)) out += enteteSection(m, k, o) + "\n\n";
    corps(s, out);
  }
  for (const std::size_t l : m.lignesFinales)
    ecrireSuspendu(out, {}, u8(sansEmphase(m.texteCommentaire(l))), o.largeur);
  return out;
}

std::string crochets(const ModeleCle& m, const OptionsExport& o) {
  return texteParSections(m, o, [&](const Section& s, std::string& out) {
    // The widest label of the section sets the pad, so within a section every lead's text starts
    // at the same column; e.g. labels of widths 2 and 4 are both padded to 4.
    std::size_t large = 0;
    for (const Couplet& c : s.couplets)
      for (std::size_t i = 0; i < c.branches.size(); ++i) large = std::max(large, largeur(etiquette(s, c, i, o)));
    for (const Couplet& c : s.couplets) {
      for (std::size_t i = 0; i < c.branches.size(); ++i) {
        const Branche& b = c.branches[i];
        // Comments before a lead are written as wrapped paragraphs with no margin.
        for (const std::size_t l : b.commentaires)
          ecrireSuspendu(out, {}, u8(sansEmphase(m.texteCommentaire(l))), o.largeur);
        ecrireBranche(out, completer(etiquette(s, c, i, o), large) + " ", u8(sansEmphase(b.texte)),
                      cibleImprimee(m, s, b, o), o.largeur);
      }
    }
  });
}

// ---- indented ---------------------------------------------------------------------------

constexpr std::size_t ProfondeurMax = 40;  // deeper leads are not indented further

std::string indentee(const ModeleCle& m, const OptionsExport& o) {
  // With a width, the margin stops growing at a third of it.
  const std::size_t margeMax = o.largeur == 0 ? 2 * ProfondeurMax : std::min(2 * ProfondeurMax, o.largeur / 3);
  return texteParSections(m, o, [&](const Section& s, std::string& out) {
    // Marks couplets already written, so a couplet reached from several leads, or through a loop,
    // is printed once; later leads to it print their target instead.
    std::vector<char> ecrit(s.couplets.size(), 0);
    struct Etape {
      std::size_t couplet, branche, profondeur;
    };
    // Each couplet not reached from an earlier root starts its own tree at depth 0, so unreachable
    // couplets are still printed.
    for (std::size_t racine = 0; racine < s.couplets.size(); ++racine) {
      if (ecrit[racine]) continue;
      ecrit[racine] = 1;
      // An explicit stack, holding each couplet's next lead, replaces recursion, so a deep key
      // does not exhaust the call stack.
      std::vector<Etape> pile{{racine, 0, 0}};
      while (!pile.empty()) {
        // `e` refers into pile; it is read before push_back, which may reallocate, and must stay
        // so.
        Etape& e = pile.back();
        const Couplet& c = s.couplets[e.couplet];
        if (e.branche >= c.branches.size()) {
          pile.pop_back();
          continue;
        }
        // The lead index is advanced before descending, so the parent resumes at its next lead.
        const std::size_t i = e.branche++;
        const std::size_t profondeur = e.profondeur;
        const Branche& b = c.branches[i];
        // Two spaces per depth level, capped at margeMax.
        const std::string marge(std::min(2 * profondeur, margeMax), ' ');
        for (const std::size_t l : b.commentaires)
          ecrireSuspendu(out, marge, u8(sansEmphase(m.texteCommentaire(l))), o.largeur);
        // Leads far apart in an indented key are paired by their number, each lead carrying it.
        const std::string marque =
            (o.branches == StyleBranches::Tirets && i > 0) ? u8(c.numero) + "." : etiquette(s, c, i, o);
        const std::string texte = u8(sansEmphase(b.texte));
        // A lead to a couplet not yet written gets no target: its child couplet is printed right
        // below it, one level deeper. Any other lead ends with its leader and target.
        if (b.cible == Cible::Couplet && b.couplet != Aucun && !ecrit[b.couplet]) {
          ecrireSuspendu(out, marge + marque + " ", texte, o.largeur);
          ecrit[b.couplet] = 1;
          pile.push_back({b.couplet, 0, profondeur + 1});
        } else {
          ecrireBranche(out, marge + marque + " ", texte, cibleImprimee(m, s, b, o), o.largeur);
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
    // Each Markdown punctuation character in the set gets a backslash; other characters, including
    // UTF-8 multi-byte sequences, pass unchanged.
    if (std::string_view("\\`*_[]<>|#~").find(c) != std::string_view::npos) r += '\\';
    r += c;
  }
  return r;
}

// Runs in Markdown: emphasis as *...*, every other character escaped.
std::string segmentsMarkdown(const std::vector<Segment>& v) {
  std::string r;
  // Asterisks inside an emphasised run are escaped, so they cannot close the emphasis early.
  for (const Segment& s : v) r += s.emphase ? "*" + echapperMarkdown(u8(s.texte)) + "*" : echapperMarkdown(u8(s.texte));
  return r;
}
std::string richeMarkdown(std::string_view cp) { return segmentsMarkdown(segmentsEmphase(cp)); }

// A paragraph of its own (Windows-1252): a start that Markdown would read as a list item or a
// rule is escaped.
std::string paragrapheMarkdown(std::string_view cp) {
  // Takes Windows-1252 and gives escaped UTF-8.
  std::string r = richeMarkdown(cp);
  std::size_t chiffres = 0;
  while (chiffres < r.size() && texte::estChiffre(r[chiffres])) ++chiffres;
  if (chiffres > 0 && chiffres < r.size() && (r[chiffres] == '.' || r[chiffres] == ')')) r.insert(chiffres, "\\");
  else if (!r.empty() && std::string_view("-+=").find(r[0]) != std::string_view::npos) r.insert(0, "\\");
  return r;
}

std::string markdown(const ModeleCle& m, const OptionsExport& o) {
  std::string out;
  // The title is UTF-8, so it is only escaped.
  if (!o.titre.empty()) out += "# " + echapperMarkdown(o.titre) + "\n\n";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    for (const std::size_t l : s.commentairesTitre) out += paragrapheMarkdown(m.texteCommentaire(l)) + "\n\n";
    if (avecEntetes(m)) out += "## " + echapperMarkdown(enteteSection(m, k, o)) + "\n\n";
    for (const Couplet& c : s.couplets) {
      for (std::size_t i = 0; i < c.branches.size(); ++i) {
        const Branche& b = c.branches[i];
        for (const std::size_t l : b.commentaires) {
          // Comments before a lead other than the first add a blank line, which closes the list
          // item above.
          if (i > 0) out += '\n';
          out += paragrapheMarkdown(m.texteCommentaire(l)) + "\n\n";
        }
        // Each lead is a list item: the label in bold, the text, an ellipsis, then the target.
        // Names keep the emphasis from segmentsCible, and other targets are bold.
        out += "- **" + echapperMarkdown(etiquette(s, c, i, o)) + "** " + richeMarkdown(b.texte) + " \u2026 ";
        if (b.cible == Cible::Nom) out += segmentsMarkdown(segmentsCible(b.nom));
        else out += "**" + echapperMarkdown(cibleImprimee(m, s, b, o)) + "**";
        out += '\n';
      }
      // A blank line after each couplet splits the list by couplet.
      out += '\n';
    }
  }
  for (const std::size_t l : m.lignesFinales) out += paragrapheMarkdown(m.texteCommentaire(l)) + "\n\n";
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
    // ASCII specials first: each becomes an escape or a text command, and a tab becomes a space.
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
    // Other control bytes are dropped.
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
    // Any other byte is converted as one Windows-1252 character, so a byte above 0x7F becomes its
    // UTF-8 form.
    r += u8(std::string_view(&c, 1));
  }
  return r;
}

// Runs in LaTeX (Windows-1252 texts): emphasis as \emph, names' italics as \textit.
std::string segmentsLatex(const std::vector<Segment>& v, const char* commande = "\\emph") {
  std::string r;
  for (const Segment& s : v)
    r += s.emphase ? std::string(commande) + "{" + echapperLatex(s.texte) + "}" : echapperLatex(s.texte);
  return r;
}
std::string richeLatex(std::string_view cp) { return segmentsLatex(segmentsEmphase(cp)); }

// The figures of each lead, by section, couplet and lead.
std::vector<std::vector<std::vector<std::vector<const Figure*>>>> figuresParBranche(const ModeleCle& m,
                                                                                    const OptionsExport& o) {
  std::vector<std::vector<std::vector<std::vector<const Figure*>>>> r;
  // An empty result stands for "no figures"; latex checks this before indexing.
  if (o.figures.empty()) return r;
  r.resize(m.sections.size());
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    r[k].resize(m.sections[k].couplets.size());
    for (std::size_t c = 0; c < r[k].size(); ++c) r[k][c].resize(m.sections[k].couplets[c].branches.size());
  }
  for (const Figure& f : o.figures) {
    std::size_t k = 0, c = 0;
    // placerFigure gives the section and couplet; f.branche counts from 1, so lead 1 is index 0. A
    // figure it cannot place is left out.
    if (placerFigure(f, m, k, c)) r[k][c][f.branche - 1].push_back(&f);
  }
  return r;
}

std::string latex(const ModeleCle& m, const OptionsExport& o) {
  const Libelles& lib = libelles(o);
  std::string out = std::string(lib.commentaireLatex) + "\n";
  out +=
      "\\documentclass[a4paper,11pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[T1]{fontenc}\n"
      "\\usepackage{textcomp}\n"
      "\\usepackage{graphicx}\n";
  // babel is loaded only when its language file exists, so a TeX setup without that language still
  // compiles; lmodern below is optional in the same way.
  out += std::string("\\IfFileExists{") + lib.babel + ".ldf}{\\usepackage[" + lib.babel + "]{babel}}{}\n";
  out +=
      "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
      "\\setlength{\\textwidth}{16cm}\n"
      "\\setlength{\\oddsidemargin}{0cm}\n"
      "\\setlength{\\textheight}{24cm}\n"
      "\\setlength{\\topmargin}{-1cm}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\setlength{\\parskip}{2pt}\n"
      "% A lead: label, text, a leader of dots, the target. Lines are ragged; the leader fills the\n"
      "% line it ends; a long target breaks between its words, never past the margin.\n"
      "\\newcommand{\\branche}[3]{\\par{\\hangindent=3em\\hangafter=1\\rightskip=0pt plus 1fil\\parfillskip=0pt"
      "\\noindent\\makebox[3em][l]{#1}#2\\nobreak\\leaders\\hbox to 0.7em{\\hss.\\hss}\\hskip 1.4em plus 1fill"
      "\\nobreak\\hskip 0.3em\\relax #3\\par}}\n"
      "\\newcommand{\\figurebranche}[2]{\\par\\smallskip{\\leftskip=3em\\noindent"
      "\\includegraphics[width=0.45\\linewidth,height=7cm,keepaspectratio]{#1}\\par{\\small #2}\\par}\\smallskip}\n"
      "\\newcommand{\\commentaire}[1]{\\par\\smallskip{\\small\\itshape #1}\\par\\smallskip}\n"
      "\\begin{document}\n";
  // The title is UTF-8, so it goes back to Windows-1252 before the rich-text escaping.
  if (!o.titre.empty()) out += "\\section*{" + richeLatex(cp1252::depuisUtf8(o.titre)) + "}\n";
  const auto figures = figuresParBranche(m, o);
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    for (const std::size_t l : s.commentairesTitre) out += "\\commentaire{" + richeLatex(m.texteCommentaire(l)) + "}\n";
    if (avecEntetes(m)) out += "\\subsection*{" + echapperLatex(cp1252::depuisUtf8(enteteSection(m, k, o))) + "}\n";
    for (std::size_t ci = 0; ci < s.couplets.size(); ++ci) {
      const Couplet& c = s.couplets[ci];
      out += "\\medskip\n";
      for (std::size_t i = 0; i < c.branches.size(); ++i) {
        const Branche& b = c.branches[i];
        for (const std::size_t l : b.commentaires) out += "\\commentaire{" + richeLatex(m.texteCommentaire(l)) + "}\n";
        // Names use the italics of segmentsCible as \textit; other targets come as UTF-8 from
        // cibleImprimee and are converted back before escaping.
        const std::string cible = b.cible == Cible::Nom ? segmentsLatex(segmentsCible(b.nom), "\\textit")
                                                        : echapperLatex(cp1252::depuisUtf8(cibleImprimee(m, s, b, o)));
        out += "\\branche{" + echapperLatex(cp1252::depuisUtf8(etiquette(s, c, i, o))) + "}{" + richeLatex(b.texte) +
               "}{" + cible + "}\n";
        // Figures follow their lead, in the order they appear in the options.
        if (!figures.empty())
          for (const Figure* f : figures[k][ci][i])
            out += "\\figurebranche{" + f->chemin + "}{" + richeLatex(cp1252::depuisUtf8(f->legende)) + "}\n";
      }
    }
  }
  for (const std::size_t l : m.lignesFinales) out += "\\commentaire{" + richeLatex(m.texteCommentaire(l)) + "}\n";
  out += "\\end{document}\n";
  return out;
}

// ---- KeyBase ------------------------------------------------------------------------------

bool estEtiquetteCle(std::string_view s) {
  // Text made only of digits and '/', e.g. "12" or "3/4", as a couplet label would be; empty text
  // is not one.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}

// True when the comment line `l` carries the shortcut of the lead after it.
bool estRaccourci(const ModeleCle& m, std::size_t l) {
  // The line must start with the Rem marker, and its comment text with PrefixeRaccourci.
  const std::string& ligne = (*m.cle)[l];
  return texte::commencePar(ligne, m.reglages.Rem) && m.texteCommentaire(l).starts_with(PrefixeRaccourci);
}

// The shortcut of a lead: its comment line just before it, when it ends on a name.
std::string raccourci(const ModeleCle& m, const Branche& b) {
  // Only a lead ending on a name has a shortcut, and only from its last comment; e.g. comments [a,
  // b], with b a shortcut line, give b's text after the prefix.
  if (b.cible != Cible::Nom || b.commentaires.empty() || !estRaccourci(m, b.commentaires.back())) return {};
  return m.texteCommentaire(b.commentaires.back()).substr(PrefixeRaccourci.size());
}

// What a "to" cell holding `texte` would be read back as, other than a name.
struct LectureVers {
  // Names of the sub-keys as written in the table; the set must outlive this value.
  const std::unordered_set<std::string>* sousCles;
  std::string_view devient;

  // True when a bare name would be read back as something else: empty, starting with a quote, a
  // formula, a label, starting with the Devient prefix, ending in a {...} group, or equal to a
  // couplet number or a sub-key name. keybase then writes it with a leading quote.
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
  // Index 0, the main key, keeps an empty name.
  std::vector<std::string> noms(m.sections.size());
  std::unordered_map<std::string, int> vus;
  std::unordered_set<std::string> nomsAtteints;
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    // Titles of sub-keys are counted, so a title shared by two sub-keys is not used bare.
    if (k > 0) ++vus[m.sections[k].titre];
    for (const Couplet& c : m.sections[k].couplets) {
      // Couplet numbers and names reached by leads are gathered so that no sub-key name can be
      // taken for one of them.
      nomsAtteints.insert(c.numero);
      for (const Branche& b : c.branches)
        if (b.cible == Cible::Nom) nomsAtteints.insert(b.nom);
    }
  }
  const std::string prefixe = cp1252::W("Clé ");
  for (std::size_t k = 1; k < m.sections.size(); ++k) {
    const std::string& t = m.sections[k].titre;
    // A title stands bare only if unique and not starting like a fallback name, and only if no
    // test of LectureVers::ambigu would catch it; e.g. a title "Acari" that no lead names and no
    // other sub-key uses stays "Acari".
    const bool tel = !t.empty() && vus[t] == 1 && !nomsAtteints.count(t) && !celluleAFormule(t) && t[0] != '\'' &&
                     !estEtiquetteCle(t) && !t.starts_with(prefixe) &&
                     !(!m.reglages.Devient.empty() && t.starts_with(m.reglages.Devient)) &&
                     !(t.back() == '}' && t.find('{') != std::string::npos);
    noms[k] = tel ? t : m.nomSection(k) + (t.empty() ? std::string() : ": " + t);
  }
  return noms;
}

// Quotes when asked (CSV always) or when the value holds a quote, tab, CR, LF or the separator;
// inner quotes are doubled, e.g. a"b becomes "a""b".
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

// The leads of a section in the order of their lines (a couplet written in two places stays so).
std::vector<std::pair<const Couplet*, const Branche*>> enOrdreDesLignes(const Section& s) {
  std::vector<std::pair<const Couplet*, const Branche*>> r;
  for (const Couplet& c : s.couplets)
    for (const Branche& b : c.branches) r.emplace_back(&c, &b);
  // Sorting by line keeps the file's order even when a couplet's leads are apart.
  std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.second->ligne < b.second->ligne; });
  return r;
}

// A cell as a spreadsheet will show it: one "'" before what it would take as a formula.
std::string sansFormule(std::string v) {
  // One quote is added only when celluleAFormule finds a formula start.
  if (celluleAFormule(v)) v.insert(0, 1, '\'');
  return v;
}

// Stops at the first lead with a shortcut; otherwise the whole key is scanned.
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
  // The subkey column is needed only when there is more than one section.
  const bool sousCles = m.sections.size() > 1;
  const bool raccourcis = avecRaccourcis(m);
  // noms[0] is the main key's empty name, so it is left out of the set.
  std::unordered_set<std::string> nomsSousCles(noms.begin() + 1, noms.end());
  const LectureVers lecture{&nomsSousCles, m.reglages.Devient};
  std::string out;
  out.reserve(m.cle->size() * 64);
  std::vector<std::string> champs;
  // Writes `champs` as one record: CSV quotes every field, a tab table only those that need it.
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
    // Couplet numbers of this section, against which bare names are checked.
    for (const Couplet& c : s.couplets) etiquettes.insert(c.numero);
    for (const auto& [cp, bp] : enOrdreDesLignes(s)) {
      const Couplet& c = *cp;
      const Branche& b = *bp;
      {
        std::string vers;
        switch (b.cible) {
          // The to cell holds the target couplet's number, or the raw number when unresolved.
          case Cible::Couplet: vers = b.couplet != Aucun ? s.couplets[b.couplet].numero : b.numeroCible; break;
          case Cible::Nom: {  // the bare name, without authority or remark
            const std::string nu = decouperNom(b.nom).nom;
            // A bare name that could be read back as a label, sub-key or formula gets a leading
            // quote.
            vers = lecture.ambigu(s, nu, etiquettes) ? "'" + nu : nu;
            break;
          }
          // A sub-key target is written as that sub-key's name in this table, so it matches the
          // subkey column of its rows; an unresolved one gets Devient before the number.
          case Cible::SousCle: vers = b.sousCle != Aucun ? noms[b.sousCle] : m.reglages.Devient + b.numeroCible; break;
          case Cible::Vide: break;
        }
        champs.clear();
        champs.push_back(sansFormule(u8(c.numero)));
        champs.push_back(sansFormule(u8(sansEmphase(b.texte))));
        champs.push_back(u8(vers));
        if (raccourcis) champs.push_back(sansFormule(u8(raccourci(m, b))));
        // Each row names its own section, empty for the main key.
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

// The order must match formats[] in formatParNom, which pairs names and formats by index.
const std::vector<std::string>& nomsFormats() {
  static const std::vector<std::string> noms{"bracketed", "indented",    "markdown", "html", "latex",
                                             "keybase",   "keybase-csv", "taxpub",   "sdd"};
  return noms;
}

std::optional<FormatExport> formatParNom(std::string_view nom) {
  static const FormatExport formats[] = {FormatExport::Crochets,   FormatExport::Indentee, FormatExport::Markdown,
                                         FormatExport::Html,       FormatExport::Latex,    FormatExport::KeyBase,
                                         FormatExport::KeyBaseCsv, FormatExport::TaxPub,   FormatExport::Sdd};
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
    case FormatExport::TaxPub: return ".xml";
    case FormatExport::Sdd: return ".sdd.xml";
  }
  // Reached only with a value outside the enumeration.
  return ".txt";
}

Langue langueDeLaCle(const ModeleCle& modele) {
  DetecteurLangue d;
  std::size_t n = 0;
  constexpr std::size_t Assez = 4000;  // leads and comments read: plenty to tell the language
  for (const std::size_t l : modele.lignesFinales) d.ajouter(modele.texteCommentaire(l));
  for (const Section& s : modele.sections) {
    d.ajouter(s.titre);
    for (const std::size_t l : s.commentairesTitre) d.ajouter(modele.texteCommentaire(l));
    for (const Couplet& c : s.couplets) {
      for (const Branche& b : c.branches) {
        d.ajouter(b.texte);
        for (const std::size_t l : b.commentaires) d.ajouter(modele.texteCommentaire(l));
        // Counts leads and stops after Assez of them; the final comments are read first, so they
        // are always counted.
        if (++n >= Assez) return d.langue();
      }
    }
  }
  return d.langue();
}

std::optional<Langue> langueParNom(std::string_view nom) {
  if (nom == "fr") return Langue::Francais;
  if (nom == "en") return Langue::Anglais;
  return std::nullopt;
}

std::string exporter(const ModeleCle& modele, const OptionsExport& demandees) {
  OptionsExport options = demandees;
  // A language is detected only when none was asked for.
  if (!options.langue) options.langue = langueDeLaCle(modele);
  // A title is one line: its line breaks and other control characters become spaces.
  for (char& c : options.titre)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  // Runs of spaces then shrink to one: each find removes one space of a pair and looks again from
  // the same place, e.g. "a   b" becomes "a b".
  for (std::size_t i = 0; (i = options.titre.find("  ", i)) != std::string::npos;) options.titre.erase(i, 1);
  switch (options.format) {
    case FormatExport::Crochets: return crochets(modele, options);
    case FormatExport::Indentee: return indentee(modele, options);
    case FormatExport::Markdown: return markdown(modele, options);
    case FormatExport::Html: return pageHtml(modele, options);
    case FormatExport::Latex: return latex(modele, options);
    case FormatExport::KeyBase: return keybase(modele, false, options.sansEntete);
    case FormatExport::KeyBaseCsv: return keybase(modele, true, options.sansEntete);
    case FormatExport::TaxPub: return exporterTaxPub(modele, options);
    case FormatExport::Sdd: return exporterSdd(modele, options);
  }
  // Reached only with a format outside the enumeration.
  return {};
}

std::vector<std::string> pertesExport(const ModeleCle& modele, const OptionsExport& options) {
  std::vector<std::string> pertes;
  const bool tableau = options.format == FormatExport::KeyBase || options.format == FormatExport::KeyBaseCsv;
  // Only the table and XML forms drop comments; every other format reports nothing.
  if (!tableau && options.format != FormatExport::TaxPub && options.format != FormatExport::Sdd) return pertes;
  const std::size_t n = lignesHorsTableau(modele);
  const std::string format = tableau ? "le tableau" : options.format == FormatExport::TaxPub ? "TaxPub" : "SDD";
  if (n > 0)
    pertes.push_back(cp1252::W(format + " ne peut pas garder les commentaires : ") + std::to_string(n) +
                     cp1252::W(n == 1 ? " ligne non écrite" : " lignes non écrites"));
  // Without a heading the subkey and shortcut columns could not be read, so keybase writes one
  // anyway; this note says so.
  if (options.sansEntete && (modele.sections.size() > 1 || avecRaccourcis(modele)))
    pertes.push_back(
        cp1252::W("les colonnes « subkey » et « shortcut » demandent une ligne d'en-tête : le tableau en a une"));
  return pertes;
}

EcritureLignes ecrireExport(const std::string& chemin, std::string_view texte) {
  return ecrireLignesPar(chemin, [&](const auto& ajouter) {
    std::size_t debut = 0;
    // Splits on '\n' and passes each line without it: "a\nb\n" gives "a" and "b", with no empty
    // last line, and an empty text gives no lines.
    while (debut < texte.size()) {
      std::size_t fin = texte.find('\n', debut);
      if (fin == std::string_view::npos) fin = texte.size();
      ajouter(texte.substr(debut, fin - debut));
      debut = fin + 1;
    }
  });
}

}  // namespace arbolys::exportation
