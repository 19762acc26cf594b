/*
 * Reads a key typed as plain text lines and rewrites it as key lines of the form "couplet,target $
 * text $ name", trying one layout (a Disposition pairing a Structure with a way of running lines
 * on). preparer measures every line once: indentation, label, page furniture, title. lireRenvois
 * (numbered couplets that point to each other) or lireEmboite (leads nested under leads) turns the
 * lines into a Construction of sections, couplets and leads. evaluer then scores that reading,
 * finds its first fault, describes it and writes the key lines. lireAuMieux runs every layout on
 * the same prepared text and keeps the best score.
 */
#include "core/lecture/LecteurCle.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "core/lecture/LignesLues.h"
#include "core/text/Cp1252.h"

namespace arbolys::lecture {

namespace {

// ---------------------------------------------------------------------------------------------
// The lines, read once for every reading.

struct Ligne {
  std::size_t numero = 0;  // from 1
  int retrait = 0;         // columns before the text (a tab counts to the next multiple of 8)
  std::string contenu;     // the text, UTF-8, without indentation and trailing blanks
  // Left at its default for empty lines; label, furniture and title are read only from non-empty
  // content.
  Etiquette etiquette;
  std::string mobilier, mobilierAnglais;  // why it is page furniture
  // Only an unlabelled line can be a title.
  bool titre = false;
  std::size_t largeur = 0;  // characters of the whole line
};

// A byte at 0x80 or above that pointUtf8 consumes as a one-byte sequence means the line is not
// UTF-8; ASCII bytes pass.
bool valideUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 0;
    const auto u = static_cast<unsigned char>(s[i]);
    pointUtf8(s, i, n);
    if (u >= 0x80 && n == 1) return false;
    i += n;
  }
  return true;
}

// No-break and thin spaces become spaces, full-width punctuation its ASCII form.
std::string normaliser(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 0;
    const char32_t c = pointUtf8(s, i, n);
    // Carriage returns are dropped as well, so CRLF text reads like LF text; every other character
    // is copied byte for byte.
    if (c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0x2009) r += ' ';
    else if (c == 0xFF0E) r += '.';
    else if (c == 0xFF1B) r += ';';
    else if (c == 0xFF1A) r += ':';
    else if (c == 0xFF0C) r += ',';
    else if (c == '\r') {
    } else r.append(s.substr(i, n));
    i += n;
  }
  return r;
}

// `cp1252` is decided for the whole text: one line that is not UTF-8 makes every line be read as
// Windows-1252, and evaluer converts the written key back.
struct Texte {
  std::vector<Ligne> lignes;
  bool cp1252 = false;
  std::size_t largeur = 0;  // the widest line
};

Texte preparer(const Cle& source) {
  Texte t;
  for (const std::string& l : source) {
    if (!valideUtf8(l)) {
      t.cp1252 = true;
      break;
    }
  }
  t.lignes.reserve(source.size());
  // Tabs advance to the next multiple of 8: " \tx" gives column 1, then (1/8+1)*8 = 8.
  for (std::size_t k = 0; k < source.size(); ++k) {
    Ligne l;
    l.numero = k + 1;
    const std::string s = normaliser(t.cp1252 ? cp1252::versUtf8(source[k]) : source[k]);
    std::size_t i = 0;
    int colonne = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
      colonne = s[i] == '\t' ? (colonne / 8 + 1) * 8 : colonne + 1;
      ++i;
    }
    l.retrait = colonne;
    l.contenu = rogne(std::string_view(s).substr(i));
    // Width counts characters, not bytes, plus the indentation: "abc" at column 8 is 11 wide; the
    // widest line sets the right-hand column for ligneDeFin.
    l.largeur = static_cast<std::size_t>(colonne) + caracteres(l.contenu);
    if (!l.contenu.empty()) {
      l.etiquette = lireEtiquette(l.contenu);
      l.mobilier = mobilier(l.contenu, &l.mobilierAnglais);
      l.titre = l.etiquette.genre == Etiquette::Aucune && estTitre(l.contenu);
    }
    t.largeur = std::max(t.largeur, l.largeur);
    t.lignes.push_back(std::move(l));
  }
  return t;
}

// ---------------------------------------------------------------------------------------------
// Leads as read, before the structure.

struct Item {
  Etiquette etiquette;
  int retrait = 0;
  int retraitDerniere = 0;  // indentation of its last line
  std::size_t ligne = 0;    // first line, from 1
  std::string texte, fin;
  GenreFin genre = GenreFin::Aucune;
  Separateur separateur = Separateur::Aucun;
  // Column in the source line where the end-point starts; suiteDeFin aligns continuation lines
  // against it.
  std::size_t colonneFin = 0;
  // Set by couperFin when the text shows its end-point should follow on a later line.
  bool attendFin = false;
  std::vector<std::string> avant;  // comment lines read before it
  // Nested readings.
  std::vector<std::size_t> enfants;
  bool suiteAutorisee = true;
};

// A hyphen after a letter, followed by a lower-case start, keeps the two parts together: "bifur-"
// and "cate" give "bifur-cate", while other pieces are joined with one space.
void joindre(std::string& t, std::string_view suite) {
  if (suite.empty()) return;
  if (t.empty()) {
    t = suite;
    return;
  }
  // A word cut at the end of a line: the hyphen stays, the space goes.
  std::size_t n = 0;
  const bool coupe = t.size() >= 2 && t.back() == '-' && std::isalpha(static_cast<unsigned char>(t[t.size() - 2])) &&
                     estMinusculeU(pointUtf8(suite, 0, n));
  if (!coupe) t += ' ';
  t += suite;
}

// Text arriving after an end-point proves that end-point was text, so it is folded back before
// couperFin splits the new piece; the end-point column is measured from the line start by adding
// `colonneCorps`.
void ajouterTexte(Item& it, std::string_view corps, int colonneCorps, bool nombreNu) {
  if (!it.fin.empty()) {
    // What looked like the end-point runs on: it was text.
    joindre(it.texte, it.fin);
    it.fin.clear();
    it.genre = GenreFin::Aucune;
  }
  const Coupe c = couperFin(corps, nombreNu);
  joindre(it.texte, c.texte);
  it.attendFin = c.attendFin;
  if (c.genre != GenreFin::Aucune) {
    it.fin = c.fin;
    it.genre = c.genre;
    it.separateur = c.separateur;
    it.colonneFin = static_cast<std::size_t>(colonneCorps) + c.colonne;
  } else if (c.separateur != Separateur::Aucun) {
    it.separateur = c.separateur;
  }
}

// Returns the text after at least three leading dots or spaces, else empty: ". . . Carex" gives
// "Carex", while ".x" gives "".
std::string sansPointsDebut(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == '.' || s[i] == ' ')) ++i;
  return i >= 3 ? std::string(s.substr(i)) : std::string();
}

// The line is the end-point of `it`, alone on its line (right-hand column, or after leader dots).
bool ligneDeFin(const Ligne& l, const Item& it, std::size_t largeur) {
  // Labelled lines are refused, except a number indented 24 or more, as a pointer standing alone
  // in the right-hand column.
  if (l.etiquette.genre != Etiquette::Aucune && !(l.etiquette.genre == Etiquette::Nombre && l.retrait >= 24))
    return false;
  const std::string apresPoints = sansPointsDebut(l.contenu);
  // After leader dots, the rest alone decides.
  if (!apresPoints.empty()) return genreFin(apresPoints) != GenreFin::Aucune;
  if (genreFin(l.contenu) == GenreFin::Aucune) return false;
  if (it.attendFin) return true;
  // The line must end within 10 characters of the widest line: widest 80 and width 72 give 82 >=
  // 80.
  const bool aDroite = l.largeur + 10 >= largeur;
  return l.retrait >= 24 && l.retrait >= it.retrait + 12 && aDroite;
}

// The end-point goes on below the end-point of `it` ("Thamnolia Ach. (Cerania" / "S. F. Gray).").
bool suiteDeFin(const Ligne& l, const Item& it) {
  // Example: an end-point at column 40 continues on an unnumbered line indented 38 or more.
  return !it.fin.empty() && l.etiquette.genre != Etiquette::Nombre && it.colonneFin >= 20 &&
         static_cast<std::size_t>(l.retrait) + 2 >= it.colonneFin;
}

// A new end-point replaces the old one, which joins the text; when no separator was seen, the gap
// counts as spaces.
void poserFin(Item& it, const Ligne& l) {
  std::string f = sansPointsDebut(l.contenu);
  if (f.empty()) f = l.contenu;
  if (!it.fin.empty()) joindre(it.texte, it.fin);
  it.fin = rogne(f);
  it.genre = genreFin(it.fin);
  if (it.separateur == Separateur::Aucun) it.separateur = Separateur::Espaces;
  it.colonneFin = static_cast<std::size_t>(l.retrait);
  it.attendFin = false;
}

bool debutMinuscule(std::string_view s) {
  while (!s.empty() && (s[0] == '_' || s[0] == '=' || s[0] == '"')) s.remove_prefix(1);
  std::size_t n = 0;
  const char32_t c = pointUtf8(s, 0, n);
  return estMinusculeU(c) || (c >= '0' && c <= '9') || c == '(';
}

// A sentence left open: ending in ',', '-' or '(' or on a short word such as " and" or " de";
// "leaves green and" counts, "Nota" does not, since the word must follow a space.
bool finSansPoint(std::string_view t) {
  const std::string s = rogne(t);
  if (s.empty()) return false;
  const char c = s.back();
  if (c == ',' || c == '-' || c == '(') return true;
  for (std::string_view m : {" and", " or", " of", " to", " with", " et", " ou", " de", " the", " a"}) {
    if (s.size() > m.size() && s.compare(s.size() - m.size(), m.size(), m) == 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// The key built, before it is written.

struct Branche {
  std::string texte, nom;
  // A lead either points to a couplet (`cible`) or ends on `nom`; `rompu` marks a pointer whose
  // number names no couplet of its section, the number text then kept in `nom`.
  long cible = 0;  // couplet number reached, 0 for none
  bool rompu = false;
  std::size_t ligne = 0;
  std::vector<std::string> avant;
};

struct CoupletLu {
  long numero = 0;
  std::vector<Branche> branches;
};

struct Section {
  std::string titre;
  std::vector<std::string> avant;
  std::map<long, CoupletLu> couplets;
  // Couplets of one section; numbers repeat across sections.
  long debut = 0;  // the couplet the key starts with
};

struct Construction {
  std::vector<Section> sections;
  std::vector<std::string> apres;  // comments after the last lead
  std::vector<LigneDouteuse> douteuses;
  std::size_t commentaires = 0;
  // Counts keyed by name that feed the description: majoritaire picks the commonest label and
  // separator, finsEnMots orders the end kinds.
  std::map<std::string, std::size_t> etiquettes, separateurs, fins;
};

std::string commentaire(const std::string& marque, const Ligne& l) { return marque + l.contenu; }

void noterDouteuse(Construction& c, const Ligne& l) {
  // Only lines with a furniture reason are listed as doubtful.
  if (!l.mobilier.empty()) c.douteuses.push_back({l.numero, l.mobilier, l.mobilierAnglais});
}

// These keys must match those of separateurEnMots.
const char* nomSeparateur(Separateur s) {
  switch (s) {
    case Separateur::Points: return "points";
    case Separateur::Tabulation: return "tab";
    case Separateur::Espaces: return "espaces";
    case Separateur::Tiret: return "tiret";
    case Separateur::DeuxPoints: return "deux-points";
    case Separateur::Rien: return "rien";
    case Separateur::Aucun: return "aucun";
  }
  return "aucun";
}

std::string nomEtiquette(const Etiquette& e) {
  if (e.genre == Etiquette::Aucune) return "aucune";
  if (e.genre == Etiquette::Nombre) return e.second ? "1'" : "1";
  return e.classe;
}

void compterItem(Construction& c, const Item& it) {
  // A separator is counted only for a lead that has an end-point or a separator.
  ++c.etiquettes[nomEtiquette(it.etiquette)];
  if (!it.fin.empty() || it.separateur != Separateur::Aucun) ++c.separateurs[nomSeparateur(it.separateur)];
}

// ---------------------------------------------------------------------------------------------
// Numbered couplets with pointers.

bool etiquetteDeCouplet(const Etiquette& e) {
  // Roman labels count only when made of 'I' alone.
  return e.genre == Etiquette::Nombre || e.genre == Etiquette::Tiret ||
         (e.genre == Etiquette::Romain && e.valeur.find_first_not_of('I') == std::string::npos);
}

long numeroDe(const Etiquette& e) {
  if (e.genre == Etiquette::Romain) return std::stol(std::string(e.valeur.size(), '1'));
  return e.numero;
}

Construction lireRenvois(const Texte& t, const Disposition& /*d*/, const std::string& marque) {
  Construction c;
  // Every couplet number some line ends on: a label that is one of them is a couplet.
  std::set<long> vises;
  for (const Ligne& l : t.lignes) {
    const Coupe k =
        couperFin(std::string_view(l.contenu).substr(std::min(l.contenu.size(), l.etiquette.longueur)), true);
    if (k.genre == GenreFin::Numero) vises.insert(std::atol(k.fin.c_str() + k.fin.find_first_of("0123456789")));
  }
  struct Lue {
    Item item;
    std::size_t section;
    long couplet;
  };
  std::vector<Lue> lues;
  std::vector<std::string> enAttente;
  std::vector<std::string> titresEnAttente;
  std::size_t section = 0;
  long couplet = 0, plusGrand = 0;
  // Leads per (section, couplet); a key present here means that couplet exists, which pointers are
  // checked against.
  std::map<std::pair<std::size_t, long>, std::size_t> nombreBranches;
  c.sections.emplace_back();
  for (const Ligne& l : t.lignes) {
    if (l.contenu.empty()) continue;
    Item* courant = lues.empty() ? nullptr : &lues.back().item;
    // Furniture becomes a pending comment unless it can be the end-point still missing from the
    // open lead.
    if (!l.mobilier.empty() && !(courant && courant->fin.empty() && ligneDeFin(l, *courant, t.largeur))) {
      noterDouteuse(c, l);
      enAttente.push_back(commentaire(marque, l));
      continue;
    }
    // End-point lines and their continuations attach to the open lead unless they carry a couplet
    // label.
    if (courant && (ligneDeFin(l, *courant, t.largeur) || suiteDeFin(l, *courant)) &&
        !etiquetteDeCouplet(l.etiquette)) {
      if (suiteDeFin(l, *courant)) courant->fin += " " + l.contenu;
      else poserFin(*courant, l);
      continue;
    }
    const Etiquette& e = l.etiquette;
    bool nouvelle = false;
    long numero = couplet;
    if (etiquetteDeCouplet(e)) {
      if (e.genre == Etiquette::Tiret) {
        nouvelle = couplet > 0;
      } else {
        numero = numeroDe(e);
        // A number counts as a couplet only when plausible: example, with couplet 5 open, 7 the
        // largest and 12 never pointed to, a line "12 ..." under a lead without end-point is not a
        // couplet and runs on as text.
        const bool plausible = numero == couplet || vises.count(numero) || numero == plusGrand + 1 || numero == 1 ||
                               courant == nullptr || !courant->fin.empty();
        nouvelle = plausible;
      }
    }
    if (nouvelle) {
      if (e.genre != Etiquette::Tiret) {
        // Couplet 1 again after a whole key: the next key of the text.
        if (numero == 1 && !e.second && nombreBranches.count({section, 1}) && couplet != 1) {
          ++section;
          c.sections.emplace_back();
          plusGrand = 0;
          if (!titresEnAttente.empty()) c.sections.back().titre = titresEnAttente.back();
        }
        couplet = numero;
        plusGrand = std::max(plusGrand, numero);
      }
      if (e.ocr)
        c.douteuses.push_back({l.numero, "chiffres lus dans des lettres (OCR)", "digits read from letters (OCR)"});
      Lue n;
      n.item.etiquette = e;
      n.item.retrait = l.retrait;
      n.item.ligne = l.numero;
      // Pending comments go before this lead; pending titles are dropped once a lead follows.
      n.item.avant = std::move(enAttente);
      enAttente.clear();
      titresEnAttente.clear();
      ajouterTexte(n.item, std::string_view(l.contenu).substr(e.longueur), l.retrait, true);
      n.section = section;
      n.couplet = couplet;
      ++nombreBranches[{section, couplet}];
      lues.push_back(std::move(n));
      continue;
    }
    // A line with no couplet label.
    if (courant == nullptr || l.titre) {
      if (l.titre) titresEnAttente.push_back(l.contenu);
      enAttente.push_back(commentaire(marque, l));
      continue;
    }
    // An open lead not awaiting its end-point takes the line as more text.
    if (courant->fin.empty() && !courant->attendFin) {
      ajouterTexte(*courant, l.contenu, l.retrait, true);
    } else if (!courant->fin.empty() && nombreBranches[{section, couplet}] == 1) {
      // Only the first lead of the couplet is numbered: the second starts here.
      Lue n;
      n.item.retrait = l.retrait;
      n.item.ligne = l.numero;
      n.item.avant = std::move(enAttente);
      enAttente.clear();
      ajouterTexte(n.item, l.contenu, l.retrait, true);
      n.section = section;
      n.couplet = couplet;
      ++nombreBranches[{section, couplet}];
      lues.push_back(std::move(n));
    } else {
      enAttente.push_back(commentaire(marque, l));
      if (l.titre || estTitre(l.contenu)) titresEnAttente.push_back(l.contenu);
    }
  }
  c.apres = std::move(enAttente);
  // Couplets and their targets.
  std::set<std::pair<std::size_t, long>> ciblesExplicites;
  for (Lue& n : lues) {
    if (n.item.genre == GenreFin::Numero) {
      const long v = std::atol(n.item.fin.c_str() + n.item.fin.find_first_of("0123456789"));
      if (nombreBranches.count({n.section, v})) ciblesExplicites.insert({n.section, v});
    }
  }
  for (std::size_t k = 0; k < lues.size(); ++k) {
    Lue& n = lues[k];
    compterItem(c, n.item);
    Section& s = c.sections[n.section];
    CoupletLu& cp = s.couplets[n.couplet];
    cp.numero = n.couplet;
    if (s.debut == 0) s.debut = n.couplet;
    Branche b;
    b.texte = n.item.texte;
    b.ligne = n.item.ligne;
    b.avant = n.item.avant;
    // A numeric end-point pointing into its own section becomes a target, else a broken pointer.
    if (n.item.genre == GenreFin::Numero) {
      const long v = std::atol(n.item.fin.c_str() + n.item.fin.find_first_of("0123456789"));
      if (nombreBranches.count({n.section, v})) {
        b.cible = v;
        ++c.fins["renvoi"];
      } else {
        b.nom = n.item.fin;
        b.rompu = true;
      }
    } else if (n.item.genre != GenreFin::Aucune) {
      b.nom = n.item.fin;
      ++c.fins[n.item.genre == GenreFin::Liste ? "liste" : "nom"];
    } else if (!n.item.fin.empty()) {
      b.nom = n.item.fin;
      ++c.fins["nom"];
    } else if (k + 1 < lues.size() && lues[k + 1].section == n.section && lues[k + 1].couplet != n.couplet &&
               !ciblesExplicites.count({n.section, lues[k + 1].couplet})) {
      // No end-point: the couplet printed next depends on this lead.
      b.cible = lues[k + 1].couplet;
      ++c.fins["suivant"];
    }
    cp.branches.push_back(std::move(b));
  }
  for (Section& s : c.sections)
    if (s.debut == 0 && !s.couplets.empty()) s.debut = s.couplets.begin()->first;
  return c;
}

// ---------------------------------------------------------------------------------------------
// Nested keys: groups of leads under leads.

std::string cleDeGroupe(const Etiquette& e, Structure s) {
  if (e.genre == Etiquette::Aucune) return {};
  if (s == Structure::EmboiteParGenre) return e.classe;
  return e.classe + ":" + e.valeur;
}

// Three passes: lines become items (leads with their text and end-points), items form a tree
// through a stack of open labels, then single-child chains are merged, lone top leads become a
// heading and the groups are numbered into couplets.
Construction lireEmboite(const Texte& t, const Disposition& d, const std::string& marque) {
  Construction c;
  std::vector<Item> items;
  std::vector<std::string> enAttente;
  // Far from any real indentation, so the first line always differs from it by more than one
  // column.
  int retraitPrecedent = -100;
  for (const Ligne& l : t.lignes) {
    if (l.contenu.empty()) continue;
    const int precedent = retraitPrecedent;
    Item* courant = items.empty() ? nullptr : &items.back();
    const bool ouvert = courant && courant->fin.empty();
    if (!l.mobilier.empty() && !(ouvert && ligneDeFin(l, *courant, t.largeur))) {
      noterDouteuse(c, l);
      enAttente.push_back(commentaire(marque, l));
      continue;
    }
    // A continuation of the end-point is tested first, but a line that is itself an end-point line
    // is not appended.
    if (courant && suiteDeFin(l, *courant) && !ligneDeFin(l, *courant, t.largeur)) {
      courant->fin += " " + l.contenu;
      continue;
    }
    if (courant && ligneDeFin(l, *courant, t.largeur)) {
      poserFin(*courant, l);
      continue;
    }
    // End-points alone on their line do not count: the indentation of the text lines does.
    retraitPrecedent = l.retrait;
    const Etiquette& e = l.etiquette;
    bool suite = false;
    if (courant && e.genre == Etiquette::Aucune) {
      // A lead awaiting its end-point does not take text; the line opens a new lead.
      if (courant->attendFin) {
        suite = false;
      } else if (debutMinuscule(l.contenu)) {
        // A lower-case start runs on the lead, even past what looked like its end-point.
        suite = true;
      } else if (!ouvert) {
        suite = false;
      } else if (d.suites == Suites::Paragraphes) {
        const std::string fin = rogne(courant->texte);
        const bool phraseFinie = !fin.empty() && (fin.back() == '.' || fin.back() == ':' || fin.back() == ';' ||
                                                  courant->separateur == Separateur::Tiret);
        // In paragraphs, an unfinished sentence goes on when the line is indented within one
        // column of the lead's last line: a lead ending "leaves" with its last line at 4 takes a
        // line at 5.
        suite = !phraseFinie && std::abs(l.retrait - courant->retraitDerniere) <= 1;
      } else {
        // Otherwise the lead must end without a stop and the line be indented deeper than the
        // lead.
        suite = finSansPoint(courant->texte) && l.retrait > courant->retrait;
      }
    }
    if (suite) {
      ajouterTexte(*courant, l.contenu, l.retrait, false);
      courant->retraitDerniere = l.retrait;
      continue;
    }
    // A centred line with no end-point, indented otherwise than the line before it: a heading of
    // the page, not a lead.
    const bool centre = e.genre == Etiquette::Aucune && l.retrait >= 10 && std::abs(l.retrait - precedent) > 1 &&
                        std::abs(static_cast<long>(l.retrait) - static_cast<long>(t.largeur - l.largeur)) <= 8 &&
                        couperFin(l.contenu, false).separateur == Separateur::Aucun;
    // Deeper under an open unlabelled lead, a line is that lead's sub-lead, centred or not.
    const bool sousBranche = ouvert && courant->etiquette.genre == Etiquette::Aucune && l.retrait > courant->retrait;
    if (e.genre == Etiquette::Aucune && (l.titre || (centre && !sousBranche))) {
      enAttente.push_back(commentaire(marque, l));
      continue;
    }
    Item n;
    n.etiquette = e;
    n.retrait = l.retrait;
    n.retraitDerniere = l.retrait;
    n.ligne = l.numero;
    n.avant = std::move(enAttente);
    enAttente.clear();
    // The label length is added so the end-point column is measured in the source line.
    ajouterTexte(n, std::string_view(l.contenu).substr(e.longueur), l.retrait + static_cast<int>(e.longueur), false);
    items.push_back(std::move(n));
  }
  c.apres = std::move(enAttente);

  // The tree: a label already open closes what is under it; a new label opens a group under
  // the last labelled lead; unlabelled leads nest by indentation.
  struct Ouvert {
    std::size_t item;
    std::string cle;
    int retrait;
  };
  std::vector<Ouvert> pile;
  std::vector<std::size_t> racines;
  // Couplet numbers printed as labels: an end-point that is one of them is a pointer misread.
  std::set<long> numerosImprimes;
  for (const Item& it : items)
    if (it.etiquette.genre == Etiquette::Nombre) numerosImprimes.insert(it.etiquette.numero);
  for (std::size_t k = 0; k < items.size(); ++k) {
    const Item& it = items[k];
    std::string cle = cleDeGroupe(it.etiquette, d.structure);
    // A dash takes the key on top of the stack, so it reads as a sibling of the last lead.
    if (it.etiquette.genre == Etiquette::Tiret && !pile.empty()) cle = pile.back().cle;
    if (!cle.empty()) {
      std::size_t p = pile.size();
      while (p > 0 && pile[p - 1].cle != cle) --p;
      if (p > 0) pile.resize(p - 1);
      else
        while (!pile.empty() && pile.back().cle.empty()) pile.pop_back();
    } else {
      while (!pile.empty() && pile.back().cle.empty() && pile.back().retrait > it.retrait + 1) pile.pop_back();
      if (!pile.empty() && pile.back().cle.empty() && std::abs(pile.back().retrait - it.retrait) <= 1) pile.pop_back();
    }
    if (pile.empty()) racines.push_back(k);
    else items[pile.back().item].enfants.push_back(k);
    pile.push_back({k, cle, it.retrait});
  }

  // A lead with one sub-lead is one lead.
  std::function<void(std::size_t)> fondre = [&](std::size_t k) {
    while (items[k].enfants.size() == 1) {
      const std::size_t e = items[k].enfants.front();
      Item& p = items[k];
      Item& f = items[e];
      if (!p.fin.empty()) joindre(p.texte, p.fin);
      // A name heading the sub-lead's paragraph stays its end-point.
      if (f.enfants.empty() && f.fin.empty()) {
        f.fin = nomEnTete(f.texte);
        f.genre = f.fin.empty() ? GenreFin::Aucune : GenreFin::Nom;
      }
      joindre(p.texte, f.texte);
      for (std::string& a : f.avant) p.avant.push_back(std::move(a));
      p.fin = f.fin;
      p.genre = f.genre;
      p.enfants = f.enfants;
    }
    for (std::size_t e : items[k].enfants) fondre(e);
  };
  for (std::size_t r : racines) fondre(r);
  // One lead at the top heading everything: a title, kept as a comment.
  std::vector<std::string> tete;
  // Repeats while a single root has children, so several heading levels can become comments.
  while (racines.size() == 1 && !items[racines.front()].enfants.empty()) {
    Item& r = items[racines.front()];
    for (std::string& a : r.avant) tete.push_back(std::move(a));
    tete.push_back(marque + rogne(r.texte + " " + r.fin));
    ++c.commentaires;
    racines = r.enfants;
  }

  // Numbers: printed ones where every group carries one number, else depth first in print order.
  c.sections.emplace_back();
  Section& s = c.sections.back();
  s.avant = std::move(tete);
  std::vector<std::pair<std::vector<std::size_t>, long>> groupes;  // leads, number
  // Groups are numbered depth first as printed: roots [A, B], A's children [C, D], C's children
  // [E, F] give 1, 2, 3, then 4 for B's children.
  std::function<void(const std::vector<std::size_t>&)> numeroter = [&](const std::vector<std::size_t>& g) {
    groupes.push_back({g, static_cast<long>(groupes.size() + 1)});
    for (std::size_t k : g)
      if (!items[k].enfants.empty()) numeroter(items[k].enfants);
  };
  if (!racines.empty()) numeroter(racines);
  // Printed numbers are used only for EmboiteParValeur and only when every group's first lead has
  // a number label and no number repeats.
  bool imprimes = d.structure == Structure::EmboiteParValeur;
  std::set<long> vus;
  for (const auto& [g, n] : groupes) {
    const Etiquette& e = items[g.front()].etiquette;
    if (e.genre != Etiquette::Nombre || !vus.insert(e.numero).second) imprimes = false;
  }
  std::map<std::size_t, long> numeroDuGroupeDe;  // first lead of a group -> number
  for (auto& [g, n] : groupes) {
    if (imprimes) n = items[g.front()].etiquette.numero;
    numeroDuGroupeDe[g.front()] = n;
  }
  for (const auto& [g, n] : groupes) {
    CoupletLu& cp = s.couplets[n];
    cp.numero = n;
    if (s.debut == 0) s.debut = n;
    for (std::size_t k : g) {
      const Item& it = items[k];
      compterItem(c, it);
      Branche b;
      b.texte = it.texte;
      b.ligne = it.ligne;
      b.avant = it.avant;
      if (!it.enfants.empty()) {
        // A lead with sub-leads points to the number of their group; its own end-point stays as
        // text.
        b.cible = numeroDuGroupeDe[it.enfants.front()];
        if (!it.fin.empty()) joindre(b.texte, it.fin);
      } else {
        const std::string tete = nomEnTete(it.texte);
        std::string bas;
        for (char ch : it.fin) bas += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // An end-point that is a number or starts with "page" or "p." is read as a page reference;
        // with a name heading the paragraph it becomes "name, reference".
        const bool page = it.genre == GenreFin::Numero || bas.rfind("page", 0) == 0 || bas.rfind("p.", 0) == 0;
        if (!tete.empty() && (it.fin.empty() || page)) {
          b.nom = it.fin.empty() ? tete : tete + ", " + it.fin;
          ++c.fins["nom en tête"];
        } else if (!it.fin.empty()) {
          b.nom = it.fin;
          // A numeric end-point equal to a printed label is a misread pointer and is marked
          // broken.
          if (it.genre == GenreFin::Numero &&
              numerosImprimes.count(std::atol(it.fin.c_str() + it.fin.find_first_of("0123456789"))))
            b.rompu = true;
          ++c.fins[it.genre == GenreFin::Nom ? "nom" : "liste"];
        }
      }
      cp.branches.push_back(std::move(b));
    }
  }
  return c;
}

// ---------------------------------------------------------------------------------------------
// Writing and scoring.

std::string ligneBranche(long couplet, const Branche& b) {
  // Example: couplet 3 pointing to 5 gives "3,5 $ text"; a lead with no target and a name adds " $
  // name", so a broken pointer writes its number as the name.
  std::string r = std::to_string(couplet) + "," + std::to_string(b.cible) + " $ " + b.texte;
  if (b.cible == 0 && !b.nom.empty()) r += " $ " + b.nom;
  return r;
}

bool nomVraisemblable(const std::string& nom) {
  // A name over 100 characters or with more than 12 spaces is counted as doubtful.
  return !nom.empty() && caracteres(nom) <= 100 && std::count(nom.begin(), nom.end(), ' ') <= 12;
}

std::string majoritaire(const std::map<std::string, std::size_t>& m) {
  // Ties keep the first key in map order; an empty map gives "aucun".
  std::string r = "aucun";
  std::size_t n = 0;
  for (const auto& [k, v] : m)
    if (v > n) {
      n = v;
      r = k;
    }
  return r;
}

std::string etiquettesEnMots(const std::string& e, bool anglais) {
  if (e == "aucune") return anglais ? "none (indentation)" : "aucune (retrait)";
  if (e == "1") return "1. 2. 3.";
  if (e == "1'") return "1 / 1'";
  if (e == "-") return anglais ? "1 / dash" : "1 / tiret";
  return e;
}

std::string separateurEnMots(const std::string& s, bool anglais) {
  static const std::map<std::string, std::pair<const char*, const char*>> mots = {
      {"points", {"points de conduite", "leader dots"}},
      {"tab", {"tabulation", "tab"}},
      {"espaces", {"suite d'espaces", "run of spaces"}},
      {"tiret", {"tiret", "dash"}},
      {"deux-points", {"deux-points", "colon"}},
      {"rien", {"rien", "nothing"}},
      {"aucun", {"rien", "nothing"}},
  };
  const auto it = mots.find(s);
  const auto& p = it == mots.end() ? mots.at("aucun") : it->second;
  return anglais ? p.second : p.first;
}

std::string finsEnMots(const std::map<std::string, std::size_t>& fins, bool anglais) {
  static const std::map<std::string, std::pair<const char*, const char*>> mots = {
      {"renvoi", {"numéro de couplet", "couplet number"}},
      {"suivant", {"couplet suivant", "next couplet"}},
      {"nom", {"nom", "name"}},
      {"liste", {"numéros d'espèces", "species numbers"}},
      {"nom en tête", {"nom en tête de paragraphe", "name heading a paragraph"}},
  };
  std::string r;
  std::vector<std::pair<std::size_t, std::string>> tri;
  for (const auto& [k, v] : fins) tri.push_back({v, k});
  // Sorted by count, most first; equal counts come in reverse key order, and kinds without wording
  // are skipped.
  std::sort(tri.rbegin(), tri.rend());
  for (const auto& [v, k] : tri) {
    const auto it = mots.find(k);
    if (it == mots.end()) continue;
    if (!r.empty()) r += ", ";
    r += anglais ? it->second.second : it->second.first;
  }
  return r.empty() ? (anglais ? "none" : "aucune") : r;
}

Lecture evaluer(Construction&& c, const Disposition& d, const Texte& t, const std::string& marque,
                const std::string& sousCle) {
  Lecture r;
  r.disposition = d;
  r.douteuses = std::move(c.douteuses);
  struct Faute {
    std::size_t ligne;
    std::string fr, en;
  };
  std::vector<Faute> fautes;
  std::size_t nomsDouteux = 0;
  // Starts from the heading leads lireEmboite turned into comments.
  std::size_t comment = c.commentaires;
  // Lines of text left out of the key; titles and page furniture are expected there.
  auto compterComment = [&](const std::string& l) {
    // A comment holding only its marker is not counted, nor titles and page furniture.
    if (l.size() <= marque.size()) return;
    const std::string_view texte = std::string_view(l).substr(marque.size());
    if (!estTitre(texte) && mobilier(texte).empty()) ++comment;
  };
  for (std::size_t k = 0; k < c.sections.size(); ++k) {
    Section& s = c.sections[k];
    for (const std::string& a : s.avant) compterComment(a);
    if (s.couplets.empty()) continue;
    // Counts, per couplet number of this section, the leads that point to it.
    std::map<long, std::size_t> atteint;
    for (auto& [n, cp] : s.couplets) {
      ++r.couplets;
      if (cp.branches.size() == 1) {
        ++r.coupletsSeuls;
        fautes.push_back({cp.branches.front().ligne, "couplet " + std::to_string(n) + " d'une seule branche",
                          "couplet " + std::to_string(n) + " has one lead"});
      }
      for (const Branche& b : cp.branches) {
        ++r.branches;
        for (const std::string& a : b.avant) compterComment(a);
        if (b.cible != 0) {
          ++atteint[b.cible];
        } else if (b.rompu) {
          ++r.renvoisRompus;
          fautes.push_back(
              {b.ligne, "renvoie au couplet " + b.nom + ", absent", "points to couplet " + b.nom + ", missing"});
        } else if (b.nom.empty()) {
          ++r.sansFin;
          fautes.push_back({b.ligne, "branche sans fin ni sous-couplet", "lead with no end-point and no sub-couplet"});
        } else {
          ++r.noms;
          if (!nomVraisemblable(b.nom)) ++nomsDouteux;
        }
      }
    }
    for (const auto& [n, cp] : s.couplets) {
      const std::size_t a = atteint.count(n) ? atteint[n] : 0;
      // The start couplet needs no lead pointing to it.
      if (n != s.debut && a == 0) {
        ++r.nonAtteints;
        fautes.push_back({cp.branches.front().ligne, "couplet " + std::to_string(n) + " atteint par aucune branche",
                          "couplet " + std::to_string(n) + " reached from no lead"});
      }
      if (a >= 2) ++r.atteintsDeuxFois;
    }
  }
  for (const std::string& a : c.apres) compterComment(a);
  r.commentaires = comment;
  // Each name earns 3 and each couplet 1; faults cost 2 to 4. Example: 10 names and 9 couplets
  // with nothing wrong score 39.
  r.score = 3.0 * static_cast<double>(r.noms) + static_cast<double>(r.couplets) - 4.0 * static_cast<double>(r.sansFin) -
            4.0 * static_cast<double>(r.renvoisRompus) - 3.0 * static_cast<double>(r.coupletsSeuls) -
            2.0 * static_cast<double>(r.nonAtteints) - 2.0 * static_cast<double>(r.atteintsDeuxFois) -
            1.0 * static_cast<double>(comment) - 2.0 * static_cast<double>(nomsDouteux);
  const double bons = static_cast<double>(r.noms);
  // With 10 names, 2 leads without end-point and 2 counted comments, mauvais is 2 + 1 = 3 and
  // confidence 10 / 16 = 0.625.
  const double mauvais =
      static_cast<double>(r.sansFin + r.renvoisRompus + r.coupletsSeuls + r.nonAtteints + nomsDouteux) +
      0.5 * static_cast<double>(r.atteintsDeuxFois + comment);
  r.confiance = bons <= 0 ? 0.0 : bons / (bons + 2.0 * mauvais);
  if (!fautes.empty()) {
    // The reported break is the fault on the earliest line; on equal lines the first recorded
    // wins.
    const auto f = std::min_element(fautes.begin(), fautes.end(),
                                    [](const Faute& x, const Faute& y) { return x.ligne < y.ligne; });
    r.ligneRupture = f->ligne;
    r.rupture = f->fr;
    r.ruptureAnglais = f->en;
  }
  // The description.
  const std::string e = majoritaire(c.etiquettes), s = majoritaire(c.separateurs);
  r.description = "étiquettes " + etiquettesEnMots(e, false) + ", fin de branche : " + separateurEnMots(s, false) +
                  ", fins : " + finsEnMots(c.fins, false);
  r.descriptionAnglais = "labels " + etiquettesEnMots(e, true) + ", lead end: " + separateurEnMots(s, true) +
                         ", end-points: " + finsEnMots(c.fins, true);

  // The key, couplets in number order, the leads of a couplet together.
  Cle& cle = r.cle;
  for (std::size_t k = 0; k < c.sections.size(); ++k) {
    Section& sec = c.sections[k];
    for (std::string& a : sec.avant) cle.push_back(std::move(a));
    // Every section after the first opens with a sub-key line: section 1 untitled gives marker,
    // "1,0 $ Clé 2".
    if (k > 0)
      cle.push_back(sousCle + std::to_string(k) + ",0 $ " +
                    (sec.titre.empty() ? "Clé " + std::to_string(k + 1) : sec.titre));
    // Couplets come out in number order, whatever their print order.
    for (auto& [n, cp] : sec.couplets) {
      for (Branche& b : cp.branches) {
        for (std::string& a : b.avant) cle.push_back(std::move(a));
        cle.push_back(ligneBranche(n, b));
      }
    }
  }
  for (std::string& a : c.apres) cle.push_back(std::move(a));
  // A text read as Windows-1252 is given back in that encoding.
  if (t.cp1252)
    for (std::string& l : cle) l = cp1252::depuisUtf8(l);
  return r;
}

Lecture lirePrepare(const Texte& t, const Disposition& d, const std::string& marque, const std::string& sousCle) {
  Construction c = d.structure == Structure::Renvois ? lireRenvois(t, d, marque) : lireEmboite(t, d, marque);
  return evaluer(std::move(c), d, t, marque, sousCle);
}

}  // namespace

// Needs at least two names and a confidence of at least 0.5.
bool Lecture::coherente() const { return noms >= 2 && confiance >= 0.5; }

std::vector<Disposition> dispositions() {
  std::vector<Disposition> r;
  // Every structure paired with every way of running on, by enum value from 0 to the last.
  for (int s = 0; s <= DerniereStructure; ++s)
    for (int u = 0; u <= DerniereSuites; ++u) r.push_back({static_cast<Structure>(s), static_cast<Suites>(u)});
  return r;
}

Lecture lire(const Cle& lignes, const Disposition& d, const std::string& marqueCommentaire,
             const std::string& marqueSousCle) {
  return lirePrepare(preparer(lignes), d, marqueCommentaire, marqueSousCle);
}

Lecture lireAuMieux(const Cle& lignes, const std::string& marqueCommentaire, const std::string& marqueSousCle) {
  const Texte t = preparer(lignes);
  Lecture meilleure;
  bool premiere = true;
  // The text is prepared once for all layouts; only a strictly higher score replaces the kept
  // reading, so on ties the earlier layout wins.
  for (const Disposition& d : dispositions()) {
    Lecture l = lirePrepare(t, d, marqueCommentaire, marqueSousCle);
    if (premiere || l.score > meilleure.score) meilleure = std::move(l);
    premiere = false;
  }
  return meilleure;
}

}  // namespace arbolys::lecture
