#include "core/export/PageHtml.h"

#include "core/export/Impression.h"
#include "core/text/Cp1252.h"
#include "core/text/Echappement.h"

namespace arbolys::exportation {

namespace {

using echappement::Json;

// {"cles":[{"nom":..,"titre":..,"couplets":[{"n":"1","b":[{"t":text,"g":"c|n|s|x","v":..,"r":[notes]}]}]}]}
void donnees(std::string& j, const ModeleCle& m) {
  j += "{\"cles\":[";
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    if (k > 0) j += ',';
    j += "{\"nom\":";
    echappement::ajouterChaineJson(j, u8(m.nomSection(k)), Json::Script);
    j += ",\"titre\":";
    echappement::ajouterChaineJson(j, u8(s.titre), Json::Script);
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
        j += "{\"t\":";
        echappement::ajouterChaineJson(j, u8(b.texte), Json::Script);
        if (b.cible == Cible::Couplet && b.couplet != Aucun) {
          j += ",\"g\":\"c\",\"v\":" + std::to_string(b.couplet);
        } else if (b.cible == Cible::SousCle && b.sousCle != Aucun) {
          j += ",\"g\":\"s\",\"v\":" + std::to_string(b.sousCle);
        } else if (b.cible == Cible::Nom) {
          j += ",\"g\":\"n\",\"v\":";
          echappement::ajouterChaineJson(j, u8(b.nom), Json::Script);
        } else {
          j += ",\"g\":\"x\",\"v\":";
          echappement::ajouterChaineJson(j, cibleImprimee(m, s, b), Json::Script);
        }
        if (!b.commentaires.empty()) {
          j += ",\"r\":[";
          for (std::size_t r = 0; r < b.commentaires.size(); ++r) {
            if (r > 0) j += ',';
            echappement::ajouterChaineJson(j, u8(m.texteCommentaire(b.commentaires[r])), Json::Script);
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

std::string ancre(std::size_t section, std::size_t couplet) {
  return "k" + std::to_string(section) + "-c" + std::to_string(couplet);
}

// The bracketed key as HTML, each target a link to its couplet or sub-key.
void cleImprimable(std::string& h, const ModeleCle& m, const OptionsExport& o) {
  for (std::size_t k = 0; k < m.sections.size(); ++k) {
    const Section& s = m.sections[k];
    h += "<div class=\"section\" id=\"k" + std::to_string(k) + "\">\n";
    for (const std::size_t l : s.commentairesTitre)
      h += "<p class=\"note\">" + echappement::html(u8(m.texteCommentaire(l))) + "</p>\n";
    if (avecEntetes(m)) h += "<h3>" + echappement::html(enteteSection(m, k)) + "</h3>\n";
    for (std::size_t c = 0; c < s.couplets.size(); ++c) {
      const Couplet& couplet = s.couplets[c];
      h += "<div class=\"couplet\" id=\"";
      h += ancre(k, c);
      h += "\">\n";
      for (std::size_t i = 0; i < couplet.branches.size(); ++i) {
        const Branche& b = couplet.branches[i];
        for (const std::size_t l : b.commentaires)
          h += "<p class=\"note\">" + echappement::html(u8(m.texteCommentaire(l))) + "</p>\n";
        h += "<p class=\"ligne\"><span class=\"etiq\">";
        h += echappement::html(etiquette(s, couplet, i, o));
        h += "</span><span class=\"texte\">";
        echappement::ajouterHtml(h, u8(b.texte));
        h += "</span><span class=\"points\"></span>";
        if (b.cible == Cible::Couplet && b.couplet != Aucun) {
          h += "<a class=\"vers\" href=\"#";
          h += ancre(k, b.couplet);
          h += "\">";
          echappement::ajouterHtml(h, u8(s.couplets[b.couplet].numero));
          h += "</a>";
        } else if (b.cible == Cible::Nom) {
          h += "<span class=\"vers nom\">";
          echappement::ajouterHtml(h, u8(b.nom));
          h += "</span>";
        } else {
          const std::string cible = echappement::html(cibleImprimee(m, s, b));
          if (b.cible == Cible::SousCle && b.sousCle != Aucun)
            h += "<a class=\"vers\" href=\"#k" + std::to_string(b.sousCle) + "\">" + cible + "</a>";
          else h += "<span class=\"vers\">" + cible + "</span>";
        }
        h += "</p>\n";
      }
      h += "</div>\n";
    }
    h += "</div>\n";
  }
  for (const std::size_t l : m.lignesFinales)
    h += "<p class=\"note\">" + echappement::html(u8(m.texteCommentaire(l))) + "</p>\n";
}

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
.nom { font-style: italic; }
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
}
@media print {
  #interactive { display: none; }
  body { font-size: 11pt; }
  a { color: inherit; text-decoration: none; }
  .couplet { break-inside: avoid; }
}
)css";

constexpr const char* Script = R"js(
(function () {
  "use strict";
  var D = JSON.parse(document.getElementById("donnees").textContent);
  var pas = [];
  var el = function (id) { return document.getElementById(id); };
  function texte(balise, t, classe) {
    var e = document.createElement(balise);
    e.textContent = t;
    if (classe) e.className = classe;
    return e;
  }
  function nomCle(k) {
    var c = D.cles[k];
    return c.titre ? c.nom + " \u2013 " + c.titre : c.nom;
  }
  // Where the path of choices leads: {k, c} on a couplet, {nom} on a name, {impasse} else.
  function position() {
    var p = { k: 0, c: 0 };
    for (var i = 0; i < pas.length; i++) {
      var b = D.cles[p.k].couplets[p.c].b[pas[i]];
      if (b.g === "c") p = { k: p.k, c: b.v };
      else if (b.g === "s") p = { k: b.v, c: 0 };
      else if (b.g === "n") p = { nom: b.v };
      else p = { impasse: b.v };
    }
    return p;
  }
  function aboutissement(k, b) {
    if (b.g === "c") return D.cles[k].couplets[b.v].n;
    if (b.g === "s") return nomCle(b.v);
    return b.v;
  }
  // Names reachable from couplet c of key k, sub-keys followed.
  function nomsPossibles(k, c) {
    // Maps without a prototype: a name such as "toString" or "__proto__" is a key like any other.
    var vus = Object.create(null), noms = Object.create(null), liste = [], pile = [[k, c]];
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
        else if (b.g === "n" && !noms[b.v]) { noms[b.v] = true; liste.push(b.v); }
      }
    }
    return liste.sort(function (a, b) { return a.localeCompare(b, "fr"); });
  }
  var Limite = 400;
  function afficher(focaliser) {
    var p = position();
    var choix = el("choix"), resultat = el("resultat");
    choix.textContent = "";
    resultat.hidden = true;
    if (p.nom !== undefined || p.impasse !== undefined) {
      el("lieu").textContent = p.nom !== undefined ? "R\u00e9sultat" : "Impasse";
      resultat.hidden = false;
      resultat.textContent = "";
      if (p.nom !== undefined) {
        resultat.appendChild(document.createTextNode("Nom trouv\u00e9 : "));
        resultat.appendChild(texte("strong", p.nom, "nom"));
      } else {
        resultat.textContent = "Cette branche ne m\u00e8ne \u00e0 aucun couplet (" + p.impasse + ").";
      }
    } else {
      var cle = D.cles[p.k], couplet = cle.couplets[p.c];
      if (!couplet) {
        el("lieu").textContent = nomCle(p.k) + " : aucun couplet";
      } else {
        el("lieu").textContent = (D.cles.length > 1 ? nomCle(p.k) + ", " : "") + "couplet " + couplet.n;
        couplet.b.forEach(function (b, i) {
          (b.r || []).forEach(function (r) { choix.appendChild(texte("p", r, "notes")); });
          var bouton = document.createElement("button");
          bouton.type = "button";
          bouton.className = "branche";
          bouton.dataset.i = i;
          bouton.appendChild(texte("span", (i + 1) + ".", "num"));
          bouton.appendChild(document.createTextNode(" " + b.t));
          bouton.addEventListener("click", function () { pas.push(i); afficher(true); });
          choix.appendChild(bouton);
        });
      }
    }
    var chemin = el("chemin");
    chemin.textContent = "";
    var q = { k: 0, c: 0 };
    pas.forEach(function (i) {
      var b = D.cles[q.k].couplets[q.c].b[i];
      var li = texte("li", D.cles[q.k].couplets[q.c].n + ". " + b.t + " ");
      li.appendChild(texte("span", "\u2192 " + aboutissement(q.k, b), "vers"));
      chemin.appendChild(li);
      if (b.g === "c") q = { k: q.k, c: b.v };
      else if (b.g === "s") q = { k: b.v, c: 0 };
    });
    el("chemin-vide").hidden = pas.length > 0;
    var noms = p.nom !== undefined ? [p.nom] : p.impasse !== undefined ? [] : nomsPossibles(p.k, p.c);
    var restants = el("restants");
    restants.textContent = "";
    noms.slice(0, Limite).forEach(function (n) { restants.appendChild(texte("li", n, "nom")); });
    if (noms.length > Limite) restants.appendChild(texte("li", "\u2026 et " + (noms.length - Limite) + " autres"));
    el("nombre").textContent = noms.length;
    el("retour").disabled = pas.length === 0;
    el("recommencer").disabled = pas.length === 0;
    if (focaliser) {
      var premier = choix.querySelector("button");
      (premier || el("retour")).focus();
    }
  }
  el("retour").addEventListener("click", function () { pas.pop(); afficher(true); });
  el("recommencer").addEventListener("click", function () { pas = []; afficher(true); });
  document.addEventListener("keydown", function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    if (e.target && /^(INPUT|TEXTAREA|SELECT)$/.test(e.target.tagName)) return;
    if (e.key >= "1" && e.key <= "9") {
      var b = el("choix").querySelectorAll("button.branche")[Number(e.key) - 1];
      if (b) { b.click(); e.preventDefault(); }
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
  const std::string titre = o.titre.empty() ? std::string("Cl\u00e9 de d\u00e9termination") : o.titre;
  std::string h;
  h.reserve(m.cle != nullptr ? 64 * 1024 + 6 * m.cle->size() * 60 : 64 * 1024);
  h += "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n";
  h += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  h += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
       "script-src 'unsafe-inline'\">\n";
  h += "<meta name=\"generator\" content=\"Arbolys\">\n";
  h += "<title>" + echappement::html(titre) + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n";
  h += "<header><h1>" + echappement::html(titre) + "</h1></header>\n<main>\n";
  h += "<section id=\"interactive\" hidden aria-labelledby=\"titre-interactif\">\n"
       "<h2 id=\"titre-interactif\">Cl\u00e9 interactive</h2>\n"
       "<p class=\"aide\">Choisissez une branche (touches 1 \u00e0 9 au clavier) ; Retour arri\u00e8re revient "
       "d\u2019une \u00e9tape, \u00c9chap recommence.</p>\n"
       "<div aria-live=\"polite\"><p id=\"lieu\"></p>\n<div id=\"choix\"></div>\n<p id=\"resultat\" hidden></p></div>\n"
       "<div class=\"commandes\"><button type=\"button\" id=\"retour\">\u2190 \u00c9tape pr\u00e9c\u00e9dente</button>"
       "<button type=\"button\" id=\"recommencer\">Recommencer</button></div>\n"
       "<h3>Chemin parcouru</h3>\n<p id=\"chemin-vide\" class=\"aide\">Aucun choix pour l\u2019instant.</p>\n"
       "<ol id=\"chemin\"></ol>\n"
       "<h3>Noms encore possibles (<span id=\"nombre\"></span>)</h3>\n<ul id=\"restants\"></ul>\n"
       "</section>\n";
  h += "<section id=\"imprimable\">\n<h2>Cl\u00e9 compl\u00e8te</h2>\n";
  cleImprimable(h, m, o);
  h += "</section>\n</main>\n";
  h += "<script id=\"donnees\" type=\"application/json\">";
  donnees(h, m);
  h += "</script>\n<script>";
  h += Script;
  h += "</script>\n</body>\n</html>\n";
  return h;
}

}  // namespace arbolys::exportation
