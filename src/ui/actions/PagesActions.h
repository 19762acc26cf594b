// The pages of the actions dialog, one per action, and their parameter fields.
// Every field is bound to one member of TParametresActions: an edit writes the value at
// once (clamped as the engine clamps it), and rafraichir() shows the values as they stand
// after a parse or a run.
#pragma once

#include <QHash>
#include <QStackedWidget>

#include "core/actions/TParametresActions.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace arbolys::ui {

class PagesActions : public QStackedWidget {
  Q_OBJECT
 public:
  explicit PagesActions(arbolys::TParametresActions& parametres, QWidget* parent = nullptr);

  // Shows every field with the value of its parameter.
  void rafraichir();
  // Shows the page of an action.
  void montrer(int action);

  // A field by its parameter name ("Remplacer2", "SiPasNb", "Maxi"...), or null.
  QWidget* champ(const QString& nom) const;
  QLineEdit* champTexte(const QString& nom) const;
  QSpinBox* champNombre(const QString& nom) const;
  QButtonGroup* groupeChoix(const QString& nom) const;
  // The fields that carry a help topic; the topic is their property "contexteAide".
  QList<QWidget*> champsAvecAide() const;
  static int contexteAide(const QWidget* champ);
  QLabel* label19() const { return Label19_; }

  // The sentence under the marker of the cross-references page.
  static QString phraseRenvois(const QString& renvois);

 public slots:
  void TabIClick();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void renvoisChange();

 private:
  void creerChamps();
  QWidget* nouvellePage(int action);
  void construirePages();
  void ajouterTabulation(const char* nom);
  QLabel* sousTitre(const QString& texte, QWidget* parent, bool aLaLigne = false);
  QPushButton* boutonTabulation(const QString& nom, QWidget* parent);
  QWidget* phraseAvecNombre(const QString& avant, const QString& apres, const QString& nomNombre, QWidget* parent);

  arbolys::TParametresActions& parametres_;
  QHash<QString, QLineEdit*> textes_;
  QHash<QString, QSpinBox*> nombres_;
  QHash<QString, QButtonGroup*> choix_;
  QHash<QString, QGroupBox*> cadresChoix_;
  QList<QWidget*> pages_;
  QLabel* Label19_ = nullptr;
};

}  // namespace arbolys::ui
