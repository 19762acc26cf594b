// The main window's customisable toolbar: its image list (also given to the menu commands),
// the settings file "Arbolys.ini", what the window does with it each time it becomes active,
// and the two commands of the menu "Aide" that restore and customise the toolbar.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/toolbar/TToolBarPerso.h"

class QMainWindow;

namespace arbolys {
class Journal;
}

namespace arbolys::ui {

class ListeImages;

class BarreFenetrePrincipale final : public QObject {
  Q_OBJECT
 public:
  // Builds the image list, gives every action of `fenetre` that names a picture (property
  // "image") its picture, and puts the toolbar, hidden, along the window's top edge. Log lines
  // go to `journal`.
  BarreFenetrePrincipale(QMainWindow* fenetre, arbolys::Journal& journal);
  ~BarreFenetrePrincipale() override;

  TToolBarPerso* ToolBarPerso1() const { return barre_.data(); }
  const ListeImages& ImageList1() const { return *images_; }
  // The initial settings text, line for line.
  static QStringList INI();
  int Tag() const { return tag_; }

  // The program file: a settings file older than it is rebuilt. The running program by default
  // (its settings in its folder when writable, else in the user's configuration folder); a
  // program given here (tests) has its settings beside it.
  void fixerProgramme(const QString& cheminProgramme) { programme_ = cheminProgramme; }
  QString cheminProgramme() const;
  // Worked out anew each time.
  QString cheminFichierIni() const;

  void FormActivate();
  void BarrediconeInitiale1Click();
  void Paramtrerlabarredicone1Click();

 private:
  // Writes the initial text and reloads; false (after a message) when the file cannot be
  // written or read.
  bool reconstruire(const QString& chemin);
  bool charger();
  bool ouvrirALActivation(const QString& chemin);
  void montrerSelonFichier(const QString& chemin);
  void journal(const QString& ligne);

  QMainWindow* fenetre_;
  arbolys::Journal& journal_;
  std::unique_ptr<ListeImages> images_;
  QPointer<TToolBarPerso> barre_;  // goes with this object: it draws from `images_`
  QString programme_;
  int tag_ = 0;
};

}  // namespace arbolys::ui
