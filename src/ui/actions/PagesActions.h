// The pages of the actions dialog, one per action of the engine's table, and their parameter
// fields. The fields come from the table's parameters: an edit writes the value at once
// (clamped as the engine clamps it), and rafraichir() shows the values as they stand after a
// parse or a run. What a page shows beyond its title is its row in `page()`.
#pragma once

#include <QHash>
#include <QStackedWidget>
#include <initializer_list>
#include <utility>

#include "core/actions/TParametresActions.h"

class QButtonGroup;
class QGridLayout;
class QVBoxLayout;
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
  // Shows the page of an action (a catalogue::Action).
  void montrer(int action);

  // Every field is named after its parameter ("Remplacer2", "Maxi"; a choice: its frame and
  // its button group, "SiPasNb").
  // The fields that carry a help topic; the topic is their property "contexteAide".
  QList<QWidget*> champsAvecAide() const;
  static int contexteAide(const QWidget* champ);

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
  // The page of an action: its fields' help topic (0: none) and what fills it under its
  // title (null: "Pas d'option pour cette action").
  struct Page {
    int action;
    int contexteAide;
    void (PagesActions::*remplir)(QWidget* page, QVBoxLayout* l);
  };
  static const Page& page(int action);
  void construirePages();
  void pageRemplacementSimple(QWidget* page, QVBoxLayout* l);
  void pagePasDeNumeroAuDebut(QWidget* page, QVBoxLayout* l);
  void pageTransformeEnTabulation(QWidget* page, QVBoxLayout* l);
  void pageRemplaceAvecNombre(QWidget* page, QVBoxLayout* l);
  void pageSousCle(QWidget* page, QVBoxLayout* l);
  void pageSupprimer(QWidget* page, QVBoxLayout* l);
  void pageNumerotation(QWidget* page, QVBoxLayout* l);
  void pageCommentaires(QWidget* page, QVBoxLayout* l);
  void pageLesRenvois(QWidget* page, QVBoxLayout* l);
  void pageRemplaceSiEnFin(QWidget* page, QVBoxLayout* l);
  void pageRemplaceSiEnDebut(QWidget* page, QVBoxLayout* l);
  void pageTableauDeCouplets(QWidget* page, QVBoxLayout* l);
  void pageCoupletsEnTexte(QWidget* page, QVBoxLayout* l);
  void pageSousCoupletsSansNumero(QWidget* page, QVBoxLayout* l);
  void pageLectureCleImprimee(QWidget* page, QVBoxLayout* l);
  QGridLayout* lignes(QWidget* page, std::initializer_list<std::pair<const char*, const char*>> rangs);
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
