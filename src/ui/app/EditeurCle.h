// The text view of a key (source or transformed): no wrap, the tab key types a tab, Arial
// 13 pixels. Lines are addressed from 0; a line break at the very end of the text makes no
// extra line, as in the key files.
//
// Where a command counts characters across lines (a selection of N characters), every line
// break counts 2 characters, as in the CR LF files the keys come from; the helpers below turn
// that count into positions of the view.
//
// A line longer than `LongueurAffichee` characters (ui/common/LigneAffichee.h) is shown cut:
// its first characters, then a marker saying its length. The view keeps the whole line beside
// it, and every accessor below (hence the run, the saves and the commands) gives back the whole
// line, every byte. Typing, pasting, dropping or deleting in a cut line is refused (signal
// `modificationRefusee`); the program's own commands (comment marker, replace, corrections)
// change the whole line; a copy takes it whole.
#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys::ui {

class EditeurCle final : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EditeurCle(QWidget* parent = nullptr);

  // Replaces the whole text (no undo step). A large key goes in by pieces, with
  // `entreMorceaux` called between them so that a long fill can let window events run.
  void fixerLignes(const arbolys::Cle& lignes, const std::function<void()>& entreMorceaux = {});
  // The same, taking the lines' bytes instead of copying them (a 50 MB line costs no copy).
  void fixerLignes(arbolys::Cle&& lignes, const std::function<void()>& entreMorceaux = {});
  // Every line as Windows-1252 bytes; on a large key `entreMorceaux` is called every few
  // thousand lines so that the caller can let window events run.
  arbolys::Cle lignes(const std::function<void()>& entreMorceaux = {}) const;
  int nombreLignes() const;

  // The lines as they stand, taken quickly on the window's thread: a line shown cut is shared
  // with the view, not copied. `enCle` turns them into Windows-1252 bytes, on any thread; the
  // view may change meanwhile without changing the snapshot.
  class Instantane {
   public:
    arbolys::Cle enCle() const;
    std::size_t taille() const { return lignes_.size(); }

   private:
    friend class EditeurCle;
    struct Ligne {
      QString texte;                               // the line, when not cut
      std::shared_ptr<const std::string> entiere;  // the whole line, when cut
    };
    std::vector<Ligne> lignes_;
  };
  // On a large key `entreMorceaux` is called every few thousand lines, as for lignes().
  Instantane instantane(const std::function<void()>& entreMorceaux = {}) const;
  // Line i; empty past the last line.
  QString ligne(int i) const;
  std::string ligneCp1252(int i) const;
  bool estVide() const;

  // Lines `debut` to `fin` (both included, those that exist).
  arbolys::Cle lignes(int debut, int fin) const;
  // Puts `prefixe` in front of the given lines (in increasing order), as one undo step; the
  // caret signals its move once, at the end.
  void prefixerLignes(const std::vector<int>& lignes, const QString& prefixe);

  // Lines [debut, debut + n) become lines [premiere, premiere + nombre) of `lignes`; the rest
  // of the view stays as it is (a document model's change shown in its view).
  void remplacerPlage(int debut, int n, const arbolys::Cle& lignes, std::size_t premiere, std::size_t nombre);

  // Replaces the given lines, each by its new text, as one undo step.
  void remplacerLignes(const std::vector<std::pair<int, QString>>& remplacements);
  // Replaces line i by `texte` (Windows-1252); a line too long to show goes in without
  // passing through a QString.
  void remplacerLigne(int i, std::string texte);

  // Selects `longueur` characters from column `colonne` of line `ligne` (line breaks count 2;
  // fewer when the text ends sooner) and scrolls to it.
  void selectionner(int ligne, int colonne, long long longueur);
  // Scrolls so that line `ligne` shows with up to `suivantes` lines after it, then selects its
  // first `longueur` characters.
  void montrerLigne(int ligne, int suivantes, long long longueur);

  struct LignesSelection {
    int debut = 0;  // the line of the selection start (the caret when nothing is selected)
    int fin = 0;    // the line of the selection end; a selection ending just after a line break ends on the next line
  };
  LignesSelection lignesSelection() const;

  // Whether line i is shown cut; how many lines are.
  bool ligneCoupee(int i) const;
  int nombreLignesCoupees() const;
  // True while fixerLignes fills the view.
  bool enRemplissage() const { return remplissage_; }

 signals:
  // The caret or the selection moved (keys, mouse, commands).
  void positionChangee();
  // An edit was refused because it would change a line shown cut.
  void modificationRefusee(const QString& raison);
  // fixerLignes is done: the view shows a whole new key.
  void lignesFixees();

 protected:
  // Undo and redo are the window's commands (the document model's), never the view's own.
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void dropEvent(QDropEvent* e) override;

 private:
  int positionFinSelection(int ligne, int colonne, long long longueur) const;
  // Whether a block from the one holding `debut` to the one holding `fin` is cut.
  bool toucheLigneCoupee(int debut, int fin) const;
  // Refuses an edit that would touch a cut line; true when refused.
  bool refuserSiCoupee(int debut, int fin);
  // Sets the text of `bloc` (selected by `curseur`) to the line `texte` (Windows-1252), cut
  // when long; true when the block was or is now a cut line.
  bool remplacerBloc(QTextCursor& curseur, const QTextBlock& bloc, std::string texte);
  void remplir(const arbolys::Cle& lignes, arbolys::Cle* proprietaire, const std::function<void()>& entreMorceaux);
  bool remplissage_ = false;
};

}  // namespace arbolys::ui
