#include "ui/app/EditeurCle.h"

#include <QFont>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/common/Conversion.h"

namespace arbolys::ui {

EditeurCle::EditeurCle(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(false);
  setWordWrapMode(QTextOption::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(13);
  setFont(police);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &EditeurCle::positionChangee);
  connect(this, &QPlainTextEdit::selectionChanged, this, &EditeurCle::positionChangee);
}

namespace {
constexpr std::size_t LignesParMorceau = 5000;
// Reading is cheaper than filling: the caller is offered to let events run this often.
constexpr int LignesEntreEvenements = 2000;

QString morceau(const arbolys::Cle& lignes, std::size_t debut, std::size_t fin) {
  std::size_t taille = 0;
  for (std::size_t i = debut; i < fin; ++i) taille += lignes[i].size() + 1;
  QString texte;
  texte.reserve(static_cast<qsizetype>(taille));
  for (std::size_t i = debut; i < fin; ++i) {
    if (i > 0) texte += QLatin1Char('\n');
    texte += versQString(lignes[i]);
  }
  return texte;
}
}  // namespace

void EditeurCle::fixerLignes(const arbolys::Cle& lignes, const std::function<void()>& entreMorceaux) {
  // Undo would keep a copy of the old text: a key is replaced as a whole, not edited.
  setUndoRedoEnabled(false);
  const std::size_t n = lignes.size();
  const std::size_t premier = entreMorceaux ? std::min(n, LignesParMorceau) : n;
  setPlainText(morceau(lignes, 0, premier));
  if (premier < n) {
    QTextCursor fin(document());
    for (std::size_t debut = premier; debut < n; debut += LignesParMorceau) {
      entreMorceaux();
      fin.movePosition(QTextCursor::End);
      fin.insertText(morceau(lignes, debut, std::min(n, debut + LignesParMorceau)));
    }
    moveCursor(QTextCursor::Start);
  }
  setUndoRedoEnabled(true);
  // A key just opened, cleared or replaced by the program is "as on disk"; the callers that
  // produce new content (the run, the sort) mark it changed themselves.
  document()->setModified(false);
}

int EditeurCle::nombreLignes() const {
  const QTextDocument* doc = document();
  const int blocs = doc->blockCount();
  return doc->lastBlock().length() <= 1 ? blocs - 1 : blocs;
}

arbolys::Cle EditeurCle::lignes(const std::function<void()>& entreMorceaux) const {
  arbolys::Cle resultat;
  const int n = nombreLignes();
  resultat.reserve(static_cast<std::size_t>(n));
  QTextBlock bloc = document()->firstBlock();
  for (int i = 0; i < n && bloc.isValid(); ++i, bloc = bloc.next()) {
    if (entreMorceaux && i % LignesEntreEvenements == 0) entreMorceaux();
    resultat.push_back(versCp1252(bloc.text()));
  }
  return resultat;
}

arbolys::Cle EditeurCle::lignes(int debut, int fin) const {
  arbolys::Cle resultat;
  const int n = std::min(fin + 1, nombreLignes());
  if (debut < 0 || debut >= n) return resultat;
  resultat.reserve(static_cast<std::size_t>(n - debut));
  QTextBlock bloc = document()->findBlockByNumber(debut);
  for (int i = debut; i < n && bloc.isValid(); ++i, bloc = bloc.next()) resultat.push_back(versCp1252(bloc.text()));
  return resultat;
}

void EditeurCle::prefixerLignes(const std::vector<int>& lignes, const QString& prefixe) {
  if (lignes.empty() || prefixe.isEmpty()) return;
  {
    // One caret signal for the whole edit, not one per line (each insertion before the caret
    // moves it).
    const QSignalBlocker silence(this);
    QTextCursor curseur(document());
    curseur.beginEditBlock();
    QTextBlock bloc = document()->findBlockByNumber(lignes.front());
    int numero = lignes.front();
    for (const int i : lignes) {
      while (bloc.isValid() && numero < i) {
        bloc = bloc.next();
        ++numero;
      }
      if (!bloc.isValid()) break;
      curseur.setPosition(bloc.position());
      curseur.insertText(prefixe);
    }
    curseur.endEditBlock();
  }
  emit positionChangee();
}

QString EditeurCle::ligne(int i) const {
  if (i < 0 || i >= nombreLignes()) return {};
  return document()->findBlockByNumber(i).text();
}

std::string EditeurCle::ligneCp1252(int i) const { return versCp1252(ligne(i)); }

bool EditeurCle::estVide() const { return document()->isEmpty(); }

void EditeurCle::remplacerLignes(const std::vector<std::pair<int, QString>>& remplacements) {
  if (remplacements.empty()) return;
  QTextCursor curseur(document());
  curseur.beginEditBlock();
  for (const auto& [i, texte] : remplacements) {
    const QTextBlock bloc = document()->findBlockByNumber(i);
    if (!bloc.isValid()) continue;
    curseur.setPosition(bloc.position());
    curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    curseur.insertText(texte);
  }
  curseur.endEditBlock();
}

int EditeurCle::positionFinSelection(int ligne, int colonne, long long longueur) const {
  QTextBlock bloc = document()->findBlockByNumber(ligne);
  long long reste = longueur;
  int col = colonne;
  while (true) {
    const int disponible = std::max(0, bloc.length() - 1 - col);
    if (reste <= disponible) return bloc.position() + col + static_cast<int>(reste);
    reste -= disponible;
    const QTextBlock suivant = bloc.next();
    if (!suivant.isValid()) return bloc.position() + bloc.length() - 1;
    reste -= 2;  // the line break
    // Ending between the two characters of a break: the selection stops at the end of the line.
    if (reste < 0) return bloc.position() + bloc.length() - 1;
    bloc = suivant;
    col = 0;
  }
}

void EditeurCle::selectionner(int ligne, int colonne, long long longueur) {
  QTextCursor curseur(document());
  const int n = document()->blockCount();
  if (ligne >= n) {
    curseur.movePosition(QTextCursor::End);
  } else {
    const QTextBlock bloc = document()->findBlockByNumber(std::max(0, ligne));
    const int col = std::clamp(colonne, 0, bloc.length() - 1);
    curseur.setPosition(bloc.position() + col);
    curseur.setPosition(positionFinSelection(bloc.blockNumber(), col, longueur), QTextCursor::KeepAnchor);
  }
  setTextCursor(curseur);
  ensureCursorVisible();
}

void EditeurCle::montrerLigne(int ligne, int suivantes, long long longueur) {
  // First below, then back: the view scrolls down far enough to show the following lines,
  // and coming back up keeps them in view.
  QTextCursor bas(document());
  const QTextBlock cible = document()->findBlockByNumber(std::min(ligne + suivantes, document()->blockCount() - 1));
  bas.setPosition(cible.position());
  setTextCursor(bas);
  ensureCursorVisible();
  selectionner(ligne, 0, longueur);
}

EditeurCle::LignesSelection EditeurCle::lignesSelection() const {
  const QTextCursor curseur = textCursor();
  LignesSelection s;
  s.debut = document()->findBlock(curseur.selectionStart()).blockNumber();
  s.fin = document()->findBlock(curseur.selectionEnd()).blockNumber();
  return s;
}

}  // namespace arbolys::ui
