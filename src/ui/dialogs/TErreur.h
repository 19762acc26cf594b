// "Erreur probable sur ligne ...": a line whose renvoi equals its indice, shown with its
// neighbours so that the user can correct it.
#pragma once

#include <QDialog>

#include "core/report/Questions.h"
#include "ui/dialogs/ReponsesDeTest.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace arbolys::ui {

// A queued answer of the error dialog: the choice and, with Corriger, the corrected phrase.
struct ReponseErreur {
  arbolys::ChoixErreur choix;
  QString phraseCorrigee;
};

class TErreur : public QDialog, public AvecReponsesDeTest<TErreur, ReponseErreur> {
  Q_OBJECT
 public:
  explicit TErreur(QWidget* parent = nullptr);

  // Shows the three lines and waits. With Corriger, `phrase` goes out as the corrected text;
  // otherwise it is left as it came in. `suite` (the marker of a line too long to show, whose
  // head alone is `phrase`) is shown after the phrase in the corrected line, never edited.
  arbolys::ChoixErreur demander(const QString& avant, QString& phrase, const QString& apres,
                                const QString& suite = QString());

  QLabel* labelAvant() const { return avant_; }
  QLineEdit* champPhrase() const { return phrase_; }
  QLabel* labelApres() const { return Apres_; }
  QLabel* labelCorrection() const { return correction_; }
  QPushButton* boutonCorriger() const { return Corriger_; }
  QPushButton* boutonAbandonner() const { return Abandonner_; }
  QPushButton* boutonAbandonTotal() const { return Abandon_; }

  // A queued answer is returned without showing the dialog; with Corriger and a non-empty
  // `phraseCorrigee`, that text becomes the phrase, as if the user had typed it.
  static void ajouterReponse(arbolys::ChoixErreur choix, const QString& phraseCorrigee = QString());

 public slots:
  void phraseChange(const QString& texte);

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  void montrerDebutDeLaPhrase();
  void remplir(const QString& avant, const QString& phrase, const QString& apres);
  void Panel1Resize();

  QLabel* Label1_ = nullptr;
  QLabel* avant_ = nullptr;
  QFrame* Panel1_ = nullptr;
  QLineEdit* phrase_ = nullptr;
  QLabel* Apres_ = nullptr;
  QLabel* correction_ = nullptr;
  QPushButton* Corriger_ = nullptr;
  QPushButton* Abandonner_ = nullptr;
  QPushButton* Abandon_ = nullptr;
  QString suite_;
  bool place_ = false;  // centred once, at its first showing
};

}  // namespace arbolys::ui
