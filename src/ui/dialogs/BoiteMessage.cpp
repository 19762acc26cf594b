/*
 * Every public box goes through montrer, which records the text first. It then returns a queued
 * test answer, else the box's test default in test mode, else the answer from a real QMessageBox.
 * Its standard buttons get captions in the interface's language, and depuisBouton maps Qt's button
 * code to a Reponse. The queue and the recorded texts are function-local statics shared by all
 * boxes until effacer.
 */
#include "ui/dialogs/BoiteMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

namespace {
// A function-local static, created on first use and shared by every box.
ReponsesDeTest<BoiteMessage::Reponse>& reponses() {
  static ReponsesDeTest<BoiteMessage::Reponse> r;
  return r;
}
QStringList& textes() {
  static QStringList t;
  return t;
}

// Any code not listed here maps to Fermee.
BoiteMessage::Reponse depuisBouton(int bouton) {
  switch (bouton) {
    case QMessageBox::Ok: return BoiteMessage::Ok;
    case QMessageBox::Yes: return BoiteMessage::Oui;
    case QMessageBox::No: return BoiteMessage::Non;
    case QMessageBox::Cancel: return BoiteMessage::Annuler;
    case QMessageBox::Retry: return BoiteMessage::Reessayer;
    default: return BoiteMessage::Fermee;
  }
}
}  // namespace

BoiteMessage::Reponse BoiteMessage::montrer(QWidget* parent, int icone, const QString& titre, const QString& texte,
                                            int boutons, Reponse parDefautTest, const QString& autre) {
  // The text is recorded before any test answer is taken, so textesMontres lists every box asked
  // for, shown or not.
  textes().append(texte);
  if (const auto r = reponses().prendre()) return *r;
  // The test default differs per box: Ok for information and erreur, Oui for ouiNon and
  // ouiAnnulerReessayer, Non for ouiNonAnnuler.
  if (reponses().modeTest()) return parDefautTest;
  // An empty title falls back to the application's name.
  QMessageBox boite(static_cast<QMessageBox::Icon>(icone), titre.isEmpty() ? QApplication::applicationName() : titre,
                    texte, static_cast<QMessageBox::StandardButtons>(boutons), parent);
  // Messages quote keys, orders and file names: never read as HTML (an <img> would load a file).
  boite.setTextFormat(Qt::PlainText);
  // The interface's captions whatever the system's language.
  const std::pair<QMessageBox::StandardButton, const char*> libelles[] = {
      {QMessageBox::Yes, QT_TRANSLATE_NOOP("BoiteMessage", "Oui")},
      {QMessageBox::No, QT_TRANSLATE_NOOP("BoiteMessage", "Non")},
      {QMessageBox::Cancel, QT_TRANSLATE_NOOP("BoiteMessage", "Annuler")},
      {QMessageBox::Retry, QT_TRANSLATE_NOOP("BoiteMessage", "Recommencer")}};
  // button() gives null for a button the box does not have, so only the buttons present are
  // recaptioned.
  for (const auto& [bouton, libelle] : libelles) {
    if (QAbstractButton* b = boite.button(bouton)) b->setText(QCoreApplication::translate("BoiteMessage", libelle));
  }
  QAbstractButton* boutonAutre = autre.isEmpty() ? nullptr : boite.addButton(autre, QMessageBox::ActionRole);
  // With an extra button, OK is made both the default and the escape button, so Enter and Escape
  // answer Ok and never Autre.
  if (boutonAutre != nullptr) {
    boite.setDefaultButton(QMessageBox::Ok);
    boite.setEscapeButton(QMessageBox::Ok);
  }
  const int bouton = boite.exec();
  // The extra button has ActionRole, so the code from exec does not identify it; the clicked
  // button is compared instead.
  if (boutonAutre != nullptr && boite.clickedButton() == boutonAutre) return Autre;
  return depuisBouton(bouton);
}

BoiteMessage::Reponse BoiteMessage::information(QWidget* parent, const QString& texte, const QString& titre) {
  return montrer(parent, QMessageBox::Information, titre, texte, QMessageBox::Ok, Ok);
}

BoiteMessage::Reponse BoiteMessage::erreur(QWidget* parent, const QString& texte, const QString& titre) {
  return montrer(parent, QMessageBox::Critical, titre, texte, QMessageBox::Ok, Ok);
}

BoiteMessage::Reponse BoiteMessage::ouiAnnulerReessayer(QWidget* parent, const QString& texte, const QString& titre) {
  return montrer(parent, QMessageBox::Question, titre, texte,
                 QMessageBox::Yes | QMessageBox::Cancel | QMessageBox::Retry, Oui);
}

BoiteMessage::Reponse BoiteMessage::ouiNonAnnuler(QWidget* parent, const QString& texte, const QString& titre) {
  // With no queued answer in test mode, this box answers Non.
  return montrer(parent, QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                 Non);
}

BoiteMessage::Reponse BoiteMessage::informationOuAutre(QWidget* parent, const QString& texte, const QString& autre,
                                                       const QString& titre) {
  return montrer(parent, QMessageBox::Information, titre, texte, QMessageBox::Ok, Ok, autre);
}

BoiteMessage::Reponse BoiteMessage::ouiNon(QWidget* parent, const QString& texte, const QString& titre) {
  return montrer(parent, QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No, Oui);
}

void BoiteMessage::ajouterReponse(Reponse r) { reponses().ajouter(r); }
void BoiteMessage::activerModeTest(bool actif) { reponses().activerModeTest(actif); }
QStringList BoiteMessage::textesMontres() { return textes(); }
// Clears both the recorded texts and the queued answers.
void BoiteMessage::effacer() {
  textes().clear();
  reponses().vider();
}

}  // namespace arbolys::ui
