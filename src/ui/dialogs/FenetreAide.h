// The help window: the program's HTML help, opened at the anchor of a context (1 = contents,
// 2 to 8 = the fields of the actions dialog).
#pragma once

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace arbolys::ui {

class FenetreAide : public QWidget {
  Q_OBJECT
 public:
  explicit FenetreAide(QWidget* parent = nullptr);

  // Shows the help at the anchor "contexte-<n>" (a context outside 1..8 opens the contents).
  // A missing help file is reported in a message box and nothing is shown. Asked while a modal
  // dialog is open, the help stands over that dialog and takes input until it closes.
  void ouvrir(int contexte);

  // The help folder: beside an installed program (../share/arbolys/help), then "help" beside
  // the program, then the help built into the program (":/help").
  static QString dossierAide();
  // dossierAide() + "/index.html" (French), or + "/en/index.html" when the interface is in
  // English and that file exists.
  static QString fichierAide();
  // Test seam: an imposed help folder (an empty text goes back to the search above).
  static void fixerDossierAide(const QString& dossier);

  QTextBrowser* navigateur() const { return navigateur_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void suivreDialogueModal();
  void changerDeParent(QWidget* parent);
  void centrerSurSonProprietaire();

  QTextBrowser* navigateur_ = nullptr;
  QPointer<QWidget> proprietaire_;   // the owner to go back to
  QPointer<QWidget> dialogueSuivi_;  // the modal dialog the help stands over, if any
};

}  // namespace arbolys::ui
