// "Personaliser": the dialog in which the user composes the entries of a customisable toolbar
// from the owner window's menu commands, with gaps, divider lines and pictures.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <vector>

#include "core/toolbar/ListeCommandes.h"

class QAction;
class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QToolButton;

namespace arbolys::ui {

class DessinAspectMenu;
class ListeImages;

class TBarreIconePerso final : public QDialog {
  Q_OBJECT
 public:
  explicit TBarreIconePerso(QWidget* parent = nullptr);

  // Rebuilds the command list from the owner's menus, then fills "Liste des menus" and, the
  // first time pictures are given, the icon view.
  void PreparerListes(QWidget* proprietaire, const ListeImages* images, bool popupAccepte);

  const std::vector<arbolys::LaListe>& commandes() const { return commandes_; }
  // The action behind record `r` of the command list.
  QAction* actionDe(const arbolys::LaListe& r) const;

  // "Aspect du menu" and the two check boxes, filled by the toolbar and read back after Ok.
  void fixerEntrees(const QStringList& entrees);
  QStringList entrees() const;
  bool aideAvecRaccourcis() const;
  bool aideAvecAideDuMenu() const;
  void fixerAides(bool raccourcis, bool aideDuMenu);

  // Tests find the widgets by their object names.

 public slots:
  void listeClick();
  void AjouterClick();
  void InsertClick();
  void SeparateurClick();
  void BarreVerticaleClick();
  void listefinClick();
  void EnleverClick();
  void EffacerClick();
  void hautClick();
  void basClick();
  void IconesClick();
  void ListView1Click(QListWidgetItem* item);

 private:
  QWidget* construireColonneMenus();
  QWidget* construireBoutonsMenus();
  QWidget* construireColonneAspect();
  QWidget* construireBoutonsAspect();
  QWidget* construireBande();
  void construireVueIcones();
  void remplirVueIcones();
  // The entry "Ajouter" and "Insert" make from the selected menu line; empty when none is
  // selected or "Aspect du menu" already holds it.
  QString nouvelleEntree() const;
  int ligneChoisie() const;
  void passerALigneSuivante();
  void ajouterMarque(const QString& marque);
  void selectionnerEntree(int ligne);
  void activerBoutonsAspect(bool actifs);

  std::vector<arbolys::LaListe> commandes_;
  QList<QAction*> actions_;
  const ListeImages* images_ = nullptr;
  bool vueRemplie_ = false;
  bool selectionParProgramme_ = false;

  QSplitter* separateurs_ = nullptr;
  QListWidget* liste_ = nullptr;
  QListWidget* listefin_ = nullptr;
  DessinAspectMenu* dessin_ = nullptr;
  QListWidget* listeImages_ = nullptr;  // the pictures to choose from
  QPushButton* Ajouter_ = nullptr;
  QPushButton* Insert_ = nullptr;
  QPushButton* Enlever_ = nullptr;
  QPushButton* Effacer_ = nullptr;
  QPushButton* Icones_ = nullptr;
  QToolButton* haut_ = nullptr;
  QToolButton* bas_ = nullptr;
  QCheckBox* checkraccourci_ = nullptr;
  QCheckBox* lhint_ = nullptr;
  QPushButton* Ok_ = nullptr;
  QPushButton* Annuler_ = nullptr;
};

}  // namespace arbolys::ui
