// Message boxes with a seam for the tests: a test queues the next answers, the boxes then
// return them without showing anything, and every text shown is recorded.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace arbolys::ui {

class BoiteMessage {
 public:
  enum Reponse { Ok, Oui, Non, Annuler, Reessayer, Fermee, Autre };

  // A message with only an OK button.
  static Reponse information(QWidget* parent, const QString& texte, const QString& titre = QString());
  static Reponse erreur(QWidget* parent, const QString& texte, const QString& titre = QString());
  // The overwrite question: Yes, Cancel, Retry.
  static Reponse ouiAnnulerReessayer(QWidget* parent, const QString& texte, const QString& titre = QString());
  // Save / discard / cancel before closing: Yes, No, Cancel.
  static Reponse ouiNonAnnuler(QWidget* parent, const QString& texte, const QString& titre = QString());
  // A message with an OK button (the default) and a second button captioned `autre`, whose
  // answer is Autre.
  static Reponse informationOuAutre(QWidget* parent, const QString& texte, const QString& autre,
                                    const QString& titre = QString());
  // A question with Yes and No (question icon).
  static Reponse ouiNon(QWidget* parent, const QString& texte, const QString& titre = QString());

  // Test seam (a ReponsesDeTest queue).
  static void ajouterReponse(Reponse r);    // queued answers, used first in, first out
  static void activerModeTest(bool actif);  // in test mode a box with no queued answer returns Ok/Oui
  static QStringList textesMontres();       // every text asked since the last effacer()
  static void effacer();

 private:
  static Reponse montrer(QWidget* parent, int icone, const QString& titre, const QString& texte, int boutons,
                         Reponse parDefautTest, const QString& autre = QString());
};

}  // namespace arbolys::ui
