#include "core/actions/ActionLignesSansNumero.h"

#include <algorithm>
#include <utility>

#include "core/text/Cp1252.h"

namespace arbolys {

namespace {

using texte::commencePar;

// Rules 1 to 5: lines that keep their place whatever the choice. Returns true when the line
// has been dealt with (left as it is, or made a comment from the source key's comment sign).
bool traiterLigneReconnue(std::string& ligne, const TParametresActions& p) {
  if (ligne.size() < 2) return true;
  if (texte::estChiffre(ligne.front())) return true;
  if (commencePar(ligne, p.Devient) || commencePar(ligne, p.Est)) return true;
  if (commencePar(ligne, p.Com)) {
    ligne = p.Rem + ligne + texte::Tab;
    return true;
  }
  return commencePar(ligne, p.Rem);
}

void supprimerLigne(Cle& cle, std::size_t t) { cle[t].clear(); }

// The line above moves down into line t, followed by line t: a run of lines without number
// gathers into its last line. The text is moved, not copied, so a long run stays linear.
void remonterLigne(Cle& cle, std::size_t t) {
  if (t == 0) return;
  joindreSuite(cle[t - 1], cle[t]);
  cle[t] = std::move(cle[t - 1]);
  cle[t - 1].clear();
}

void prendreMemeNumero(Cle& cle, std::size_t t, const std::string& debut) {
  if (t == 0) return;
  if (commencePar(cle[t], debut)) {
    cle[t].insert(0, PrefixeNumero(cle[t - 1]));
  } else {
    joindreSuite(cle[t - 1], cle[t]);
    cle[t].clear();
  }
}

void mettreEnCommentaire(std::string& ligne, const std::string& Rem, std::string_view apresRem) {
  std::erase(ligne, texte::Tab);
  std::string commentaire;
  commentaire.reserve(Rem.size() + apresRem.size() + ligne.size());
  commentaire.append(Rem).append(apresRem).append(ligne);
  ligne = std::move(commentaire);
}

void demanderALUtilisateur(ContexteAction& c, std::size_t i) {
  Cle& cle = c.cle;
  QuestionLigneSansNumero question;
  question.avant = i > 0 ? cle[i - 1] : std::string();
  question.ligne = cle[i];
  question.apres = i + 1 < cle.size() ? cle[i + 1] : std::string();
  question.index = i;
  question.remonterPermis = i > 0;
  appliquerChoixLigneSansNumero(cle, i, c.questions.ligneSansNumero(question), c.p);
}

void traiterLigneSansNumero(ContexteAction& c, std::size_t i) {
  switch (c.p.SiPasNb) {
    case SiPasNbSupprime: supprimerLigne(c.cle, i); break;
    case SiPasNbRemonte: remonterLigne(c.cle, i); break;
    case SiPasNbMemeNumero: prendreMemeNumero(c.cle, i, c.p.debut); break;
    case SiPasNbCommentaire: mettreEnCommentaire(c.cle[i], c.p.Rem, ""); break;
    case SiPasNbDemande: demanderALUtilisateur(c, i); break;
    default: break;  // no choice selected
  }
}

}  // namespace

void joindreSuite(std::string& ligne, std::string_view suite) {
  const auto blanc = [](char c) { return c == ' ' || c == texte::Tab; };
  // A letter byte: ASCII letters, and any byte of a character beyond ASCII (accented letters
  // in UTF-8 or Windows-1252).
  const auto lettre = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
  };
  const bool sansBlanc = ligne.empty() || suite.empty() || blanc(ligne.back()) || blanc(suite.front());
  const bool coupure =
      ligne.size() >= 2 && ligne.back() == '-' && lettre(ligne[ligne.size() - 2]) && lettre(suite.front());
  if (!sansBlanc && !coupure) ligne.push_back(' ');
  ligne.append(suite);
}

std::string PrefixeNumero(std::string_view p) {
  std::size_t d = 0;
  while (d < p.size() && texte::estChiffre(p[d])) ++d;
  if (d == 0) return {};
  return std::string(p.substr(0, std::min(d + 1, p.size())));
}

void appliquerChoixLigneSansNumero(Cle& cle, std::size_t t, ChoixLigneSansNumero choix, const TParametresActions& p) {
  if (t >= cle.size()) return;
  switch (choix) {
    case ChoixLigneSansNumero::Supprimer: supprimerLigne(cle, t); break;
    case ChoixLigneSansNumero::Remonter: remonterLigne(cle, t); break;
    case ChoixLigneSansNumero::MemeNumero: prendreMemeNumero(cle, t, p.debut); break;
    // Unlike the choice "Considère la ligne comme un commentaire", the button puts a blank
    // after the comment prefix.
    case ChoixLigneSansNumero::Remarque: mettreEnCommentaire(cle[t], p.Rem, " "); break;
    case ChoixLigneSansNumero::Fermer: break;
  }
}

void actionPasDeNumeroAuDebut(ContexteAction& c) {
  const std::size_t n = c.cle.size();
  for (std::size_t i = 0; i < n; ++i) {
    c.SignalerLigne(i);
    if (!traiterLigneReconnue(c.cle[i], c.p)) traiterLigneSansNumero(c, i);
  }
  c.SignalerEtape(cp1252::W("Gestion des lignes ne commençant pas par un numéro"));
}

}  // namespace arbolys
