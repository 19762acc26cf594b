/*
 * Builds one self-contained HTML page from a key model: an interactive key run by an embedded
 * script, followed by the complete bracketed key. pageHtml first groups the figures by section,
 * couplet and lead with placerFigure. It then writes the head with inline style and a
 * content-security policy limited to inline style, inline script and data: images, the printable
 * key from cleImprimable, a JSON block from donnees, and finally the script that reads that block.
 * The printable key and the script share element ids: each figure image is written once, with id
 * "figN", and the script clones it for the interactive view. Texts from the model are Windows-1252
 * and go through u8 before escaping wherever the code calls it.
 */
#include "core/export/PageHtml.h"

#include <unordered_set>

#include "core/export/Figures.h"
#include "core/export/Impression.h"
#include "core/text/Cp1252.h"
#include "core/text/Echappement.h"

namespace arbolys::exportation {

namespace {

using echappement::Json;

// Runs as JSON: [["text",1],["text",0]], 1 for emphasis (texts in Windows-1252).
void segmentsJson(std::string& j, const std::vector<Segment>& v) {
  // Each run becomes a two-item array of the UTF-8 text and 1 or 0; an empty run list gives "[]".
  j += '[';
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0) j += ',';
    j += '[';
    echappement::ajouterChaineJson(j, u8(v[i].texte), Json::Script);
    j += v[i].emphase ? ",1]" : ",0]";
  }
  j += ']';
}

// Lets donnees omit the "e" field for leads without emphasis, in which case the script shows the
// plain "t" text.
bool avecEmphase(const std::vector<Segment>& v) {
  for (const Segment& s : v)
    if (s.emphase) return true;
  return false;
}

// The keys a reader starts from: the main key when it has couplets, then every sub-key that no
// other key leads to (parallel keys, groups), then any left unreachable (keys leading only to
// each other).
std::vector<std::size_t> departs(const ModeleCle& m) {
  const std::size_t n = m.sections.size();
  // vers lists, for each section, the sections its leads go to; links of a section to itself are
  // ignored. visee marks every section that some other section targets.
  std::vector<std::vector<std::size_t>> vers(n);
  std::vector<char> visee(n, 0);
  for (std::size_t k = 0; k < n; ++k)
    for (const Couplet& c : m.sections[k].couplets)
      for (const Branche& b : c.branches)
        if (b.cible == Cible::SousCle && b.sousCle != Aucun && b.sousCle != k) {
          vers[k].push_back(b.sousCle);
          visee[b.sousCle] = 1;
        }
  std::vector<std::size_t> r;
  std::vector<char> atteinte(n, 0);
  // A depth-first walk that marks every section reachable from depart, so the second pass below
  // does not start again from inside a reached group.
  const auto parcourir = [&](std::size_t depart) {
    std::vector<std::size_t> pile{depart};
    atteinte[depart] = 1;
    while (!pile.empty()) {
      const std::size_t k = pile.back();
      pile.pop_back();
      for (const std::size_t v : vers[k])
        if (!atteinte[v]) {
          atteinte[v] = 1;
          pile.push_back(v);
        }
    }
  };
  // First pass: the main key, when it has couplets, and every untargeted section that has couplets
  // become starts, in index order.
  for (std::size_t k = 0; k < n; ++k)
    if (!m.sections[k].couplets.empty() && (k == 0 || !visee[k])) {
      r.push_back(k);
      parcourir(k);
    }
  // Second pass: sections left unreached can only be reached from each other. The first of such a
  // group in index order becomes a start and marks the rest: when sections 1 and 2 lead only to
  // each other, 1 is added and 2 is not.
  for (std::size_t k = 0; k < n; ++k)
    if (!m.sections[k].couplets.empty() && !atteinte[k]) {
      r.push_back(k);
      parcourir(k);
    }
  // When no section has couplets, section 0 is still given, so the script always has a start.
  if (r.empty()) r.push_back(0);
  return r;
}

// {"L":{words},"depart":[keys],"noms":[[name,runs]],"cles":[{"nom":..,"titre":..,"couplets":[{"n":"1",
//  "b":[{"t":text,"e":runs,"g":"c|n|s|x","v":..,"r":[notes],"f":[{"i":image,"l":caption}]}]}]}]}
void donnees(std::string& j, const ModeleCle& m, const OptionsExport& o,
             const std::vector<std::vector<std::vector<std::vector<std::size_t>>>>& figures) {
  const bool anglais = o.langue == Langue::Anglais;
  j += "{\"L\":";
  j += anglais
           ? R"({"locale":"en","couplet":"couplet","resultat":"Result","impasse":"Dead end","trouve":"Name found: ",)"
             R"("aucuneSuite":"This lead leads to no couplet","aucunCouplet":"no couplet","autres":"more",)"
             R"("pasSur":"? Not sure: follow both leads","pasSurCourt":"not sure","choisirCle":"Choose a key",)"
             R"("plusieurs":"Several possibilities","aucunNom":"No name matches.","et":"and"})"
           : R"({"locale":"fr","couplet":"couplet","resultat":"R\u00e9sultat","impasse":"Impasse",)"
             R"("trouve":"Nom trouv\u00e9 : ","aucuneSuite":"Cette branche ne m\u00e8ne \u00e0 aucun couplet",)"
             R"("aucunCouplet":"aucun couplet","autres":"autres","pasSur":"? Pas s\u00fbr : suivre les deux branches",)"
             R"("pasSurCourt":"pas s\u00fbr","choisirCle":"Choisissez une cl\u00e9",)"
             R"("plusieurs":"Plusieurs possibilit\u00e9s","aucunNom":"Aucun nom ne correspond.","et":"et"})";
  j += ",\"depart\":[";
  const std::vector<std::size_t> d = departs(m);
  for (std::size_t i = 0; i < d.size(); ++i) j += (i > 0 ? "," : "") + std::to_string(d[i]);
  j += "],\"noms\":[";
  {
    std::unordered_set<std::string> vus;
    bool premier = true;
    for (const Section& s : m.sections)
      for (const Couplet& c : s.couplets)
        for (const Branche& b : c.branches) {
          if (b.cible != Cible::Nom) continue;
          std::string nu = sansEmphase(b.nom);
          if (!vus.insert(nu).second) continue;
          if (!premier) j += ',';
          premier = false;
          j += '[';
          echappement::ajouterChaineJson(j, u8(nu), Json::Script);
          j += ',';
          segmentsJson(j, segmentsCible(b.nom));
          j += ']';
        }
  }
  j += "],\"cles\":[";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    if (k > 0) j += ',';
    j += "{\"nom\":";
    echappement::ajouterChaineJson(j, nomSection(m, k, o), Json::Script);
    j += ",\"titre\":";
    echappement::ajouterChaineJson(j, u8(sansEmphase(s.titre)), Json::Script);
    j += ",\"couplets\":[";
    for (std::size_t c = 0; c < s.couplets.size(); ++c) {
      const Couplet& couplet = s.couplets[c];
      if (c > 0) j += ',';
      j += "{\"n\":";
      echappement::ajouterChaineJson(j, u8(couplet.numero), Json::Script);
      j += ",\"b\":[";
      for (std::size_t i = 0; i < couplet.branches.size(); ++i) {
        const Branche& b = couplet.branches[i];
        if (i > 0) j += ',';
        // "t" always holds the text without marks; "e" is written only when the lead has emphasis.
        const std::vector<Segment> segments = segmentsEmphase(b.texte);
        j += "{\"t\":";
        std::string nu;
        for (const Segment& sg : segments) nu += sg.texte;
        echappement::ajouterChaineJson(j, u8(nu), Json::Script);
        if (avecEmphase(segments)) {
          j += ",\"e\":";
          segmentsJson(j, segments);
        }
        // Each target gets a "g" code: "c" carries a couplet index within the same section, and
        // "s" a section index. "n" carries the bare name; "x" carries the printed target text,
        // which covers empty renvois and couplets or sub-keys that were not found.
        if (b.cible == Cible::Couplet && b.couplet != Aucun) {
          j += ",\"g\":\"c\",\"v\":" + std::to_string(b.couplet);
        } else if (b.cible == Cible::SousCle && b.sousCle != Aucun) {
          j += ",\"g\":\"s\",\"v\":" + std::to_string(b.sousCle);
        } else if (b.cible == Cible::Nom) {
          j += ",\"g\":\"n\",\"v\":";
          echappement::ajouterChaineJson(j, u8(sansEmphase(b.nom)), Json::Script);
        } else {
          j += ",\"g\":\"x\",\"v\":";
          echappement::ajouterChaineJson(j, cibleImprimee(m, s, b, o), Json::Script);
        }
        // "r" holds the comment lines standing before the lead, marks removed; the script shows
        // them above its button.
        if (!b.commentaires.empty()) {
          j += ",\"r\":[";
          for (std::size_t r = 0; r < b.commentaires.size(); ++r) {
            if (r > 0) j += ',';
            echappement::ajouterChaineJson(j, u8(sansEmphase(m.texteCommentaire(b.commentaires[r]))), Json::Script);
          }
          j += ']';
        }
        // figures is empty when no figure was given, so it is indexed only after that check; each
        // "f" entry pairs the image index, used to find the "figN" element, with its caption.
        if (!figures.empty() && !figures[k][c][i].empty()) {
          j += ",\"f\":[";
          bool premiere = true;
          for (const std::size_t f : figures[k][c][i]) {
            if (!premiere) j += ',';
            premiere = false;
            j += "{\"i\":" + std::to_string(f) + ",\"l\":";
            echappement::ajouterChaineJson(j, o.figures[f].legende, Json::Script);
            j += '}';
          }
          j += ']';
        }
        j += '}';
      }
      j += "]}";
    }
    j += "]}";
  }
  j += "]}";
}

// Builds the id "k<section>-c<couplet>"; each couplet div carries it, and every couplet link in
// the printable key points to it.
std::string ancre(std::size_t section, std::size_t couplet) {
  return "k" + std::to_string(section) + "-c" + std::to_string(couplet);
}

// Runs (Windows-1252) as escaped HTML, emphasis in <i>.
void ajouterSegmentsHtml(std::string& h, const std::vector<Segment>& v) {
  // Each run is escaped separately after conversion to UTF-8; emphasised runs are wrapped in <i>.
  for (const Segment& s : v) {
    if (s.emphase) h += "<i>";
    echappement::ajouterHtml(h, u8(s.texte));
    if (s.emphase) h += "</i>";
  }
}
void ajouterRicheHtml(std::string& h, std::string_view cp) { ajouterSegmentsHtml(h, segmentsEmphase(cp)); }

// A comment line is printed as an italic note paragraph, its emphasis marks turned into <i>.
void noteHtml(std::string& h, const ModeleCle& m, std::size_t l) {
  h += "<p class=\"note\">";
  ajouterRicheHtml(h, m.texteCommentaire(l));
  h += "</p>\n";
}

// The bracketed key as HTML, each target a link to its couplet or sub-key, figures under their
// lead (each image once in the page: the interactive key shows the same elements' images).
void cleImprimable(std::string& h, const ModeleCle& m, const OptionsExport& o,
                   const std::vector<std::vector<std::vector<std::vector<std::size_t>>>>& figures) {
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    // The section div id "k<index>" is the anchor that links to a sub-key point to.
    h += "<div class=\"section\" id=\"k" + std::to_string(k) + "\">\n";
    for (const std::size_t l : s.commentairesTitre) noteHtml(h, m, l);
    // Section headings are written only when avecEntetes holds for the model.
    if (avecEntetes(m)) h += "<h3>" + echappement::html(enteteSection(m, k, o)) + "</h3>\n";
    for (std::size_t c = 0; c < s.couplets.size(); ++c) {
      const Couplet& couplet = s.couplets[c];
      h += "<div class=\"couplet\" id=\"";
      h += ancre(k, c);
      h += "\">\n";
      for (std::size_t i = 0; i < couplet.branches.size(); ++i) {
        const Branche& b = couplet.branches[i];
        for (const std::size_t l : b.commentaires) noteHtml(h, m, l);
        h += "<p class=\"ligne\"><span class=\"etiq\">";
        h += echappement::html(etiquette(s, couplet, i, o));
        h += "</span><span class=\"texte\">";
        ajouterRicheHtml(h, b.texte);
        h += "</span><span class=\"points\"></span>";
        // A resolved couplet target becomes a link showing that couplet's number; an unresolved
        // one falls to the last branch and is printed as plain text.
        if (b.cible == Cible::Couplet && b.couplet != Aucun) {
          h += "<a class=\"vers\" href=\"#";
          h += ancre(k, b.couplet);
          h += "\">";
          echappement::ajouterHtml(h, u8(s.couplets[b.couplet].numero));
          h += "</a>";
        } else if (b.cible == Cible::Nom) {
          h += "<span class=\"vers nom\">";
          ajouterSegmentsHtml(h, segmentsCible(b.nom));
          h += "</span>";
        } else {
          const std::string cible = echappement::html(cibleImprimee(m, s, b, o));
          // A resolved sub-key target links to its section div; any other target is printed as a
          // span.
          if (b.cible == Cible::SousCle && b.sousCle != Aucun)
            h += "<a class=\"vers\" href=\"#k" + std::to_string(b.sousCle) + "\">" + cible + "</a>";
          else h += "<span class=\"vers\">" + cible + "</span>";
        }
        h += "</p>\n";
        // Each placed figure is written once, here, with the id "fig<f>" and a data URI source;
        // the interactive key clones this image rather than embedding it again.
        if (!figures.empty()) {
          for (const std::size_t f : figures[k][c][i]) {
            const Figure& fig = o.figures[f];
            h += "<figure class=\"figure\"><img id=\"fig" + std::to_string(f) + "\" alt=\"" +
                 echappement::html(fig.legende) + "\" src=\"" + uriDonnees(fig.chemin) + "\"><figcaption>" +
                 echappement::html(fig.legende) + "</figcaption></figure>\n";
          }
        }
      }
      h += "</div>\n";
    }
    h += "</div>\n";
  }
  for (const std::size_t l : m.lignesFinales) noteHtml(h, m, l);
}

// The print rules hide the interactive section; on narrow screens the dotted leaders are hidden
// and the target moves under the text behind an arrow.
constexpr const char* Style = R"css(
:root { color-scheme: light; --accent: #2d6a4f; --pale: #eef5f1; }
* { box-sizing: border-box; }
body { margin: 0; font: 16px/1.45 "DejaVu Sans", "Segoe UI", Helvetica, Arial, sans-serif; color: #1b1b1b; background: #fff; }
header, main { max-width: 56rem; margin: 0 auto; padding: 0 1rem; }
h1 { font-size: 1.5rem; margin: 1rem 0 .5rem; }
h2 { font-size: 1.25rem; border-bottom: 2px solid var(--accent); padding-bottom: .2rem; margin-top: 1.5rem; }
h3 { font-size: 1.05rem; margin: 1.2rem 0 .4rem; }
#lieu { font-weight: bold; color: var(--accent); margin: .5rem 0; }
#choix { display: flex; flex-direction: column; gap: .5rem; }
#choix .notes { font-style: italic; font-size: .9rem; color: #555; margin: 0; }
button { font: inherit; cursor: pointer; border-radius: .4rem; }
button.branche { text-align: left; padding: .7rem .9rem; border: 1px solid #9bb8a8; background: var(--pale); color: inherit; width: 100%; }
button.branche:hover, button.branche:focus-visible { background: #d6eadf; outline: 3px solid var(--accent); outline-offset: 1px; }
button.branche .num { display: inline-block; min-width: 1.6rem; font-weight: bold; color: var(--accent); }
.commandes { display: flex; flex-wrap: wrap; gap: .5rem; margin: .8rem 0; }
.commandes button { padding: .5rem .9rem; border: 1px solid #888; background: #f4f4f4; }
.commandes button:disabled { opacity: .45; cursor: default; }
#resultat { font-size: 1.15rem; padding: .8rem 1rem; border-left: 5px solid var(--accent); background: var(--pale); }
#chemin { list-style: none; padding-left: .2rem; }
#chemin li, #restants li { margin: .15rem 0; }
#chemin .vers { color: var(--accent); font-weight: bold; }
#restants { columns: 16rem; }
.aide { color: #555; font-size: .9rem; }
.ligne { display: flex; align-items: baseline; margin: .1rem 0; }
.ligne .etiq { flex: 0 0 3.2rem; font-weight: bold; }
.ligne .texte { flex: 0 1 auto; }
.ligne .points { flex: 1 1 1.5rem; border-bottom: 2px dotted #777; margin: 0 .4rem; min-width: 1.5rem; }
.ligne .vers { flex: 0 0 auto; max-width: 45%; text-align: right; }
.groupe { border-left: 3px solid #9bb8a8; padding-left: .6rem; display: flex; flex-direction: column; gap: .5rem; }
.groupe h4 { margin: .3rem 0 0; color: var(--accent); }
button.incertain { align-self: flex-start; padding: .4rem .8rem; border: 1px dashed #777; background: #fff; }
button.incertain:focus-visible, button.trouve:focus-visible { outline: 3px solid var(--accent); outline-offset: 1px; }
.recherche { margin: .8rem 0; }
.recherche input { font: inherit; padding: .4rem .5rem; width: min(100%, 24rem); }
#trouves { list-style: none; padding-left: 0; }
button.trouve { text-align: left; border: 0; background: none; padding: .2rem 0; color: inherit; }
button.trouve .chemin-nom { color: #555; font-size: .9rem; }
details summary { cursor: pointer; font-weight: bold; margin: .8rem 0 .4rem; }
#ecartes { columns: 16rem; color: #666; }
figure.figure { margin: .3rem 0 .6rem 3.2rem; }
figure.figure img { max-width: min(100%, 28rem); max-height: 20rem; height: auto; }
figure.figure figcaption { font-size: .9rem; color: #444; }
.couplet { margin: .45rem 0; }
.note { font-style: italic; color: #444; margin: .4rem 0; }
a { color: var(--accent); }
@media (max-width: 40rem) {
  body { font-size: 17px; }
  .ligne { flex-wrap: wrap; }
  .ligne .etiq { flex-basis: 2.4rem; }
  .ligne .texte { flex: 1 1 70%; }
  .ligne .points { display: none; }
  .ligne .vers { max-width: none; margin-left: 2.4rem; text-align: left; }
  .ligne .vers::before { content: "\2192\00a0"; }
  figure.figure { margin-left: 0; }
}
@media print {
  #interactive { display: none; }
  body { font-size: 11pt; }
  a { color: inherit; text-decoration: none; }
  .couplet { break-inside: avoid; }
}
)css";

// The script keeps only the list of choices, pas, and rebuilds the view by replaying them from
// depart() through avancer. The open positions, the front, are deduplicated by ident. A "not sure"
// choice (i = -1) replaces a position with every target of its couplet. nomsDepuis follows
// couplets and sub-keys depth first to list the reachable names. calculerChemins runs once,
// breadth first, and keeps the first path to each name, so a search result sets pas to that path.
// Digit keys press the matching lead buttons, "?" presses "not sure", Backspace undoes and Escape
// restarts.
constexpr const char* Script = R"js(
(function () {
  "use strict";
  var D = JSON.parse(document.getElementById("donnees").textContent);
  var L = D.L;
  var el = function (id) { return document.getElementById(id); };
  // Maps without a prototype: a name such as "toString" or "__proto__" is a key like any other.
  var formes = Object.create(null);
  D.noms.forEach(function (n) { formes[n[0]] = n[1]; });
  // The choices made: {f: which open position, i: which lead (-1: not sure, both leads)}.
  var pas = [];
  function texte(balise, t, classe) {
    var e = document.createElement(balise);
    e.textContent = t;
    if (classe) e.className = classe;
    return e;
  }
  function riche(parent, segments) {
    segments.forEach(function (s) {
      if (s[1]) parent.appendChild(texte("i", s[0]));
      else parent.appendChild(document.createTextNode(s[0]));
    });
    return parent;
  }
  function nomElement(balise, n, classe) {
    var e = document.createElement(balise);
    if (classe) e.className = classe;
    return riche(e, formes[n] || [[n, 0]]);
  }
  function nomCle(k) {
    var c = D.cles[k];
    return c.titre ? c.nom + " \u2013 " + c.titre : c.nom;
  }
  function depart() {
    return D.depart.length === 1 ? [{ k: D.depart[0], c: 0 }] : [{ menu: true }];
  }
  function cible(k, b) {
    if (b.g === "c") return { k: k, c: b.v };
    if (b.g === "s") return { k: b.v, c: 0 };
    if (b.g === "n") return { nom: b.v };
    return { impasse: b.v };
  }
  function ident(p) {
    return p.menu ? "m" : p.nom !== undefined ? "n" + p.nom : p.impasse !== undefined ? "x" + p.impasse : p.k + ":" + p.c;
  }
  // The open positions after one more choice: the position chosen from is replaced by where its
  // lead (or, when not sure, each of its leads) goes.
  function avancer(front, e) {
    var p = front[e.f], suite;
    if (p.menu) {
      suite = [{ k: D.depart[e.i], c: 0 }];
    } else {
      var br = D.cles[p.k].couplets[p.c].b;
      suite = e.i < 0 ? br.map(function (b) { return cible(p.k, b); }) : [cible(p.k, br[e.i])];
    }
    var r = [], vus = Object.create(null);
    front.slice(0, e.f).concat(suite, front.slice(e.f + 1)).forEach(function (q) {
      var id = ident(q);
      if (!vus[id]) { vus[id] = true; r.push(q); }
    });
    return r;
  }
  function frontiere() {
    var f = depart();
    for (var i = 0; i < pas.length; i++) f = avancer(f, pas[i]);
    return f;
  }
  function aboutissement(k, b) {
    if (b.g === "c") return D.cles[k].couplets[b.v].n;
    if (b.g === "s") return nomCle(b.v);
    return b.v;
  }
  function comparer(a, b) { return a.localeCompare(b, L.locale); }
  // Names reachable from the open positions, sub-keys followed.
  function nomsDepuis(front) {
    var vus = Object.create(null), noms = Object.create(null), liste = [], pile = [];
    function nom(n) { if (!noms[n]) { noms[n] = true; liste.push(n); } }
    front.forEach(function (p) {
      if (p.menu) D.depart.forEach(function (k) { pile.push([k, 0]); });
      else if (p.nom !== undefined) nom(p.nom);
      else if (p.k !== undefined) pile.push([p.k, p.c]);
    });
    while (pile.length) {
      var e = pile.pop(), cle = D.cles[e[0]];
      if (!cle || !cle.couplets[e[1]]) continue;
      var id = e[0] + ":" + e[1];
      if (vus[id]) continue;
      vus[id] = true;
      var br = cle.couplets[e[1]].b;
      for (var i = br.length - 1; i >= 0; i--) {
        var b = br[i];
        if (b.g === "c") pile.push([e[0], b.v]);
        else if (b.g === "s") pile.push([b.v, 0]);
        else if (b.g === "n") nom(b.v);
      }
    }
    return liste.sort(comparer);
  }
  var tous = nomsDepuis(depart());
  function lieuDe(p) {
    if (p.menu) return L.choisirCle;
    if (p.nom !== undefined) return L.resultat;
    if (p.impasse !== undefined) return L.impasse;
    var couplet = D.cles[p.k].couplets[p.c];
    if (!couplet) return nomCle(p.k) + " : " + L.aucunCouplet;
    return (D.cles.length > 1 ? nomCle(p.k) + ", " : "") + L.couplet + " " + couplet.n;
  }
  function bouton(f, i, contenu) {
    var b = document.createElement("button");
    b.type = "button";
    b.className = "branche";
    b.appendChild(texte("span", (i + 1) + ".", "num"));
    b.appendChild(document.createTextNode(" "));
    contenu(b);
    b.addEventListener("click", function () { pas.push({ f: f, i: i }); afficher(true); });
    return b;
  }
  var Limite = 400;
  function remplir(liste, noms) {
    liste.textContent = "";
    noms.slice(0, Limite).forEach(function (n) { liste.appendChild(nomElement("li", n, "nom")); });
    if (noms.length > Limite) liste.appendChild(texte("li", "\u2026 " + L.et + " " + (noms.length - Limite) + " " + L.autres));
  }
  function afficher(focaliser) {
    var front = frontiere();
    var choix = el("choix"), resultat = el("resultat");
    choix.textContent = "";
    resultat.textContent = "";
    resultat.hidden = true;
    var plusieurs = front.length > 1;
    el("lieu").textContent = plusieurs ? L.plusieurs + " (" + front.length + ")" : lieuDe(front[0]);
    if (!plusieurs && front[0].nom !== undefined) {
      resultat.hidden = false;
      resultat.appendChild(document.createTextNode(L.trouve));
      resultat.appendChild(nomElement("strong", front[0].nom, "nom"));
    } else if (!plusieurs && front[0].impasse !== undefined) {
      resultat.hidden = false;
      resultat.textContent = L.aucuneSuite + " (" + front[0].impasse + ").";
    }
    front.forEach(function (p, f) {
      var groupe = choix;
      if (plusieurs) {
        groupe = document.createElement("div");
        groupe.className = "groupe";
        groupe.appendChild(texte("h4", lieuDe(p)));
        choix.appendChild(groupe);
      }
      if (p.menu) {
        D.depart.forEach(function (k, i) {
          groupe.appendChild(bouton(f, i, function (b) { b.appendChild(document.createTextNode(nomCle(k))); }));
        });
      } else if (p.nom !== undefined) {
        if (plusieurs) {
          var r = texte("p", L.trouve, "trouve");
          r.appendChild(nomElement("strong", p.nom, "nom"));
          groupe.appendChild(r);
        }
      } else if (p.impasse !== undefined) {
        if (plusieurs) groupe.appendChild(texte("p", L.aucuneSuite + " (" + p.impasse + ")."));
      } else {
        var couplet = D.cles[p.k].couplets[p.c];
        if (!couplet) return;
        couplet.b.forEach(function (b, i) {
          (b.r || []).forEach(function (r) { groupe.appendChild(texte("p", r, "notes")); });
          groupe.appendChild(bouton(f, i, function (e) {
            if (b.e) riche(e, b.e);
            else e.appendChild(document.createTextNode(b.t));
          }));
          (b.f || []).forEach(function (fig) {
            var image = el("fig" + fig.i);
            if (!image) return;
            var figure = document.createElement("figure");
            figure.className = "figure";
            var copie = image.cloneNode(false);
            copie.removeAttribute("id");
            figure.appendChild(copie);
            figure.appendChild(texte("figcaption", fig.l));
            groupe.appendChild(figure);
          });
        });
        if (couplet.b.length > 1) {
          var incertain = texte("button", L.pasSur, "incertain");
          incertain.type = "button";
          incertain.addEventListener("click", function () { pas.push({ f: f, i: -1 }); afficher(true); });
          groupe.appendChild(incertain);
        }
      }
    });
    var chemin = el("chemin"), q = depart();
    chemin.textContent = "";
    pas.forEach(function (e) {
      var p = q[e.f], li;
      if (p.menu) {
        li = texte("li", "");
        li.appendChild(texte("span", "\u2192 " + nomCle(D.depart[e.i]), "vers"));
      } else {
        var c = D.cles[p.k].couplets[p.c];
        if (e.i < 0) {
          li = texte("li", c.n + ". " + L.pasSurCourt + " ");
          li.appendChild(texte("span", "\u2192 " + c.b.map(function (b) { return aboutissement(p.k, b); }).join(", "), "vers"));
        } else {
          var b = c.b[e.i], vers = texte("span", "\u2192 ", "vers");
          li = texte("li", c.n + ". " + b.t + " ");
          if (b.g === "n") vers.appendChild(nomElement("span", b.v));
          else vers.appendChild(document.createTextNode(aboutissement(p.k, b)));
          li.appendChild(vers);
        }
      }
      chemin.appendChild(li);
      q = avancer(q, e);
    });
    el("chemin-vide").hidden = pas.length > 0;
    var possibles = nomsDepuis(front);
    remplir(el("restants"), possibles);
    el("nombre").textContent = possibles.length;
    var ici = Object.create(null);
    possibles.forEach(function (n) { ici[n] = true; });
    var ecartes = tous.filter(function (n) { return !ici[n]; });
    remplir(el("ecartes"), ecartes);
    el("nombre-ecartes").textContent = ecartes.length;
    el("retour").disabled = pas.length === 0;
    el("recommencer").disabled = pas.length === 0;
    if (focaliser) {
      var premier = choix.querySelector("button");
      (premier || el("retour")).focus();
    }
  }
  // Where each name keys out: the first path found, breadth first, from the start.
  var chemins = null;
  function calculerChemins() {
    chemins = Object.create(null);
    var vus = Object.create(null), file = [];
    function voir(k, c, parent, e) {
      var id = k + ":" + c;
      if (vus[id]) return;
      vus[id] = { p: parent, e: e };
      file.push([k, c]);
    }
    if (D.depart.length === 1) voir(D.depart[0], 0, null, null);
    else D.depart.forEach(function (k, i) { voir(k, 0, null, { f: 0, i: i }); });
    for (var n = 0; n < file.length; n++) {
      var k = file[n][0], c = file[n][1], id = k + ":" + c, couplet = D.cles[k] && D.cles[k].couplets[c];
      if (!couplet) continue;
      couplet.b.forEach(function (b, i) {
        var e = { f: 0, i: i };
        if (b.g === "c") voir(k, b.v, id, e);
        else if (b.g === "s") voir(b.v, 0, id, e);
        else if (b.g === "n" && !chemins[b.v]) chemins[b.v] = { p: id, e: e };
      });
    }
    calculerChemins.vus = vus;
  }
  function cheminVers(n) {
    if (chemins === null) calculerChemins();
    var v = calculerChemins.vus, etapes = [], noeud = chemins[n];
    if (!noeud) return null;
    etapes.push(noeud.e);
    for (var id = noeud.p; id !== null; id = v[id].p) if (v[id].e) etapes.push(v[id].e);
    return etapes.reverse();
  }
  // A path as couplet numbers and lead letters: "1b \u2192 2a".
  function decrire(etapes) {
    var q = depart(), morceaux = [];
    etapes.forEach(function (e) {
      var p = q[e.f];
      if (p.menu) morceaux.push(nomCle(D.depart[e.i]));
      else morceaux.push(D.cles[p.k].couplets[p.c].n + String.fromCharCode(97 + (e.i % 26)));
      q = avancer(q, e);
    });
    return morceaux.join(" \u2192 ");
  }
  el("recherche").addEventListener("input", function () {
    var cherche = el("recherche").value.trim().toLowerCase(), liste = el("trouves");
    liste.textContent = "";
    if (!cherche) return;
    var trouves = tous.filter(function (n) { return n.toLowerCase().indexOf(cherche) >= 0; });
    if (!trouves.length) liste.appendChild(texte("li", L.aucunNom));
    trouves.slice(0, 30).forEach(function (n) {
      var etapes = cheminVers(n), li = document.createElement("li");
      var b = document.createElement("button");
      b.type = "button";
      b.className = "trouve";
      b.appendChild(nomElement("span", n, "nom"));
      if (etapes) b.appendChild(texte("span", " : " + decrire(etapes), "chemin-nom"));
      b.addEventListener("click", function () {
        if (!etapes) return;
        pas = etapes.slice();
        afficher(true);
      });
      li.appendChild(b);
      liste.appendChild(li);
    });
  });
  el("retour").addEventListener("click", function () { pas.pop(); afficher(true); });
  el("recommencer").addEventListener("click", function () { pas = []; afficher(true); });
  document.addEventListener("keydown", function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    if (e.target && /^(INPUT|TEXTAREA|SELECT)$/.test(e.target.tagName)) return;
    if (e.key >= "1" && e.key <= "9") {
      var b = el("choix").querySelectorAll("button.branche")[Number(e.key) - 1];
      if (b) { b.click(); e.preventDefault(); }
    } else if (e.key === "?") {
      var incertain = el("choix").querySelector("button.incertain");
      if (incertain) { incertain.click(); e.preventDefault(); }
    } else if (e.key === "Backspace" && pas.length) {
      pas.pop(); afficher(true); e.preventDefault();
    } else if (e.key === "Escape" && pas.length) {
      pas = []; afficher(true); e.preventDefault();
    }
  });
  el("interactive").hidden = false;
  afficher(false);
})();
)js";

}  // namespace

std::string pageHtml(const ModeleCle& m, const OptionsExport& o) {
  const Libelles& l = libelles(o);
  // An empty title falls back to the default title of the chosen language.
  const std::string titre = o.titre.empty() ? std::string(l.titreDefaut) : o.titre;
  // Figures by section, couplet and lead (indices into o.figures).
  std::vector<std::vector<std::vector<std::vector<std::size_t>>>> figures;
  // Without figures, the table stays empty, which tells cleImprimable and donnees to skip all
  // figure output.
  if (!o.figures.empty()) {
    figures.resize(m.sections.size());
    for (std::size_t k = 0; k < m.sections.size(); ++k) {
      figures[k].resize(m.sections[k].couplets.size());
      for (std::size_t c = 0; c < figures[k].size(); ++c)
        figures[k][c].resize(m.sections[k].couplets[c].branches.size());
    }
    for (std::size_t f = 0; f < o.figures.size(); ++f) {
      std::size_t k = 0, c = 0;
      // placerFigure sets the section and couplet; branche counts leads from 1, hence the minus
      // one. A figure it cannot place is left out of the page.
      if (placerFigure(o.figures[f], m, k, c)) figures[k][c][o.figures[f].branche - 1].push_back(f);
    }
  }
  std::string h;
  // Only a capacity guess from the number of key lines; the page is the same whatever is reserved.
  h.reserve(m.cle != nullptr ? 64 * 1024 + 6 * m.cle->size() * 60 : 64 * 1024);
  h += std::string("<!DOCTYPE html>\n<html lang=\"") + l.code + "\">\n<head>\n<meta charset=\"utf-8\">\n";
  h += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  // The policy blocks every source except inline style, inline script and data: images, which is
  // why figures are embedded as data URIs and nothing is loaded from outside.
  h += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
       "script-src 'unsafe-inline'; img-src data:\">\n";
  h += "<meta name=\"generator\" content=\"Arbolys\">\n";
  h += "<title>" + echappement::html(titre) + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n";
  h += "<header><h1>" + echappement::html(titre) + "</h1></header>\n<main>\n";
  // The interactive section starts hidden, and only the script unhides it, so without scripting
  // the reader sees just the printable key.
  h += "<section id=\"interactive\" hidden aria-labelledby=\"titre-interactif\">\n<h2 id=\"titre-interactif\">";
  h += l.cleInteractive;
  h += "</h2>\n<p class=\"aide\">";
  h += echappement::html(l.aide);
  // The place, choices and result sit in a polite live region, so screen readers announce each new
  // step.
  h += "</p>\n<div aria-live=\"polite\"><p id=\"lieu\"></p>\n<div id=\"choix\"></div>\n<p id=\"resultat\" "
       "hidden></p></div>\n"
       "<div class=\"commandes\"><button type=\"button\" id=\"retour\">";
  h += echappement::html(l.etapePrecedente);
  h += "</button><button type=\"button\" id=\"recommencer\">";
  h += echappement::html(l.recommencer);
  h += "</button></div>\n<div class=\"recherche\"><label for=\"recherche\">";
  h += echappement::html(l.chercher);
  h += "</label> <input id=\"recherche\" type=\"search\" autocomplete=\"off\">\n<ul id=\"trouves\"></ul></div>\n<h3>";
  h += echappement::html(l.cheminParcouru);
  h += "</h3>\n<p id=\"chemin-vide\" class=\"aide\">";
  h += echappement::html(l.aucunChoix);
  h += "</p>\n<ol id=\"chemin\"></ol>\n<h3>";
  h += echappement::html(l.nomsPossibles);
  h += " (<span id=\"nombre\"></span>)</h3>\n<ul id=\"restants\"></ul>\n<details id=\"details-ecartes\"><summary>";
  h += echappement::html(l.nomsEcartes);
  h += " (<span id=\"nombre-ecartes\"></span>)</summary>\n<ul id=\"ecartes\"></ul></details>\n</section>\n";
  h += "<section id=\"imprimable\">\n<h2>";
  h += echappement::html(l.cleComplete);
  h += "</h2>\n";
  // The printable key comes before the script, so the "figN" images and anchors exist when the
  // script looks them up.
  cleImprimable(h, m, o, figures);
  h += "</section>\n</main>\n";
  // The model travels as JSON in a non-executed script element, which the script reads with
  // JSON.parse.
  h += "<script id=\"donnees\" type=\"application/json\">";
  donnees(h, m, o, figures);
  // The script is placed last in the body, so every element it finds by id is already parsed when
  // it runs.
  h += "</script>\n<script>";
  h += Script;
  h += "</script>\n</body>\n</html>\n";
  return h;
}

}  // namespace arbolys::exportation
