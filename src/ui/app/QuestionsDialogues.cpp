/*
 * Answers the engine's questions with the program's dialogs. QuestionsDialogues sends a line
 * without a number to TRetourLigne, a send-back to a yes/no box and a probable error to TErreur,
 * and shows suspect lines through the Vue callbacks when they are set. QuestionsRelayees hands
 * each call to the window's thread through executerSurFilFenetre and returns the answer it got
 * there. If nothing sets the answer, its preset value is returned: Fermer, no, or Abandonner.
 */
#include "ui/app/QuestionsDialogues.h"

#include "ui/actions/TRetourLigne.h"
#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"
#include "ui/common/TravailDeFond.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/TErreur.h"

namespace arbolys::ui {

QuestionsDialogues::QuestionsDialogues(QWidget* parent, TRetourLigne& retourLigne, TErreur& erreur, Vue vue)
    : parent_(parent), retourLigne_(retourLigne), erreur_(erreur), vue_(std::move(vue)) {}

arbolys::ChoixLigneSansNumero QuestionsDialogues::ligneSansNumero(const arbolys::QuestionLigneSansNumero& question) {
  return retourLigne_.demander(question);
}

bool QuestionsDialogues::confirmerRenvoi(const std::string& message) {
  return BoiteMessage::ouiNon(parent_, versQString(message)) == BoiteMessage::Oui;
}

void QuestionsDialogues::montrerLigneSuspecte(std::size_t index) {
  if (vue_.montrer) vue_.montrer(index);
}

arbolys::ChoixErreur QuestionsDialogues::erreurProbable(const std::string& avant, std::string& phrase,
                                                        const std::string& apres, std::size_t index) {
  // A line too long to lay out is corrected by its head, where its numbers are: the dialog
  // shows and edits its first characters, and the rest of the line is kept as it is. Its
  // neighbours are shown cut the same way.
  const auto montree = [](const std::string& ligne) {
    return ligneACouper(ligne.size()) ? ligneAffichee(ligne, LongueurDansMessage) : versQString(ligne);
  };
  // The head is LongueurDansMessage characters when the line must be cut, else the whole line.
  const std::size_t tete = ligneACouper(phrase.size()) ? LongueurDansMessage : phrase.size();
  QString texte = versQString(std::string_view(phrase).substr(0, tete));
  // The rest of the cut line as displayed, taken after the head's characters, is passed beside the
  // editable text.
  const QString suite = tete < phrase.size() ? montree(phrase).mid(texte.size()) : QString();
  const arbolys::ChoixErreur choix = erreur_.demander(montree(avant), texte, montree(apres), suite);
  if (choix == arbolys::ChoixErreur::Corriger) {
    // Only the head's bytes are replaced, with the edit converted back to Windows-1252; the bytes
    // from tete on stay as they were, even if the edit changes the head's length.
    phrase.replace(0, tete, versCp1252(texte));
    // Called after phrase holds the corrected line, so the view receives the whole line.
    if (vue_.corrigee) vue_.corrigee(index, phrase);
  }
  return choix;
}

arbolys::ChoixLigneSansNumero QuestionsRelayees::ligneSansNumero(const arbolys::QuestionLigneSansNumero& question) {
  arbolys::ChoixLigneSansNumero choix = arbolys::ChoixLigneSansNumero::Fermer;
  // The lambda captures locals by reference, which holds because the relay waits for the window's
  // answer before returning.
  executerSurFilFenetre([&] { choix = questions_.ligneSansNumero(question); });
  return choix;
}

bool QuestionsRelayees::confirmerRenvoi(const std::string& message) {
  bool oui = false;
  executerSurFilFenetre([&] { oui = questions_.confirmerRenvoi(message); });
  return oui;
}

void QuestionsRelayees::montrerLigneSuspecte(std::size_t index) {
  executerSurFilFenetre([&] { questions_.montrerLigneSuspecte(index); });
}

arbolys::ChoixErreur QuestionsRelayees::erreurProbable(const std::string& avant, std::string& phrase,
                                                       const std::string& apres, std::size_t index) {
  arbolys::ChoixErreur choix = arbolys::ChoixErreur::Abandonner;
  executerSurFilFenetre([&] { choix = questions_.erreurProbable(avant, phrase, apres, index); });
  return choix;
}

}  // namespace arbolys::ui
