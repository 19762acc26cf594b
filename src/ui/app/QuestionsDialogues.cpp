#include "ui/app/QuestionsDialogues.h"

#include "ui/actions/TRetourLigne.h"
#include "ui/common/Conversion.h"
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
  QString texte = versQString(phrase);
  const arbolys::ChoixErreur choix = erreur_.demander(versQString(avant), texte, versQString(apres));
  if (choix == arbolys::ChoixErreur::Corriger) {
    phrase = versCp1252(texte);
    if (vue_.corrigee) vue_.corrigee(index, phrase);
  }
  return choix;
}

}  // namespace arbolys::ui
