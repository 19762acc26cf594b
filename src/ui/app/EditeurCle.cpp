/*
 * Shows a key's lines in a QPlainTextEdit, one block per line, while keeping every byte of lines
 * too long to show. A long line's block holds a shortened display text plus a LigneEntiere
 * attached as block user data; every accessor reads that whole line first and otherwise converts
 * the block text. Filling goes through remplir, in chunks with a callback between them. Program
 * edits (prefix, range and line replacement) go through remplacerBloc, which adds or drops the
 * attached line; when a cut line is involved, the undo stacks are cleared. Hand edits reaching a
 * cut block are refused by the key, input-method, paste and drop handlers.
 */
#include "ui/app/EditeurCle.h"

#include <QApplication>
#include <QDropEvent>
#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"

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
  // The view keeps no undo of its own: undo is the document model's (it would also give back
  // the text shown of a cut line, not the whole line).
  setUndoRedoEnabled(false);
  // Both signals are forwarded to positionChangee, so a selection change that leaves the caret
  // where it is is still reported.
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &EditeurCle::positionChangee);
  connect(this, &QPlainTextEdit::selectionChanged, this, &EditeurCle::positionChangee);
}

namespace {
// The first chunk goes in with setPlainText; each later chunk of this many lines is appended at
// the end of the document.
constexpr std::size_t LignesParMorceau = 5000;
// Reading is cheaper than filling: the caller is offered to let events run this often.
constexpr int LignesEntreEvenements = 2000;

// The whole line of a block shown cut, as Windows-1252 bytes.
// Shared with the snapshots taken for a run (`Instantane`), never changed in place: a new
// text is a new LigneEntiere.
class LigneEntiere final : public QTextBlockUserData {
 public:
  // Takes the string by value so that callers holding a temporary or a moved line pay no copy.
  explicit LigneEntiere(std::string t) : texte(std::make_shared<const std::string>(std::move(t))) {}
  std::shared_ptr<const std::string> texte;
};

// Null for a block without user data, which is how a line that is not cut is recognised everywhere
// below.
const LigneEntiere* entiere(const QTextBlock& bloc) { return dynamic_cast<const LigneEntiere*>(bloc.userData()); }

// A cut block yields its kept bytes; any other block is converted from its displayed text.
std::string texteCp1252(const QTextBlock& bloc) {
  if (const LigneEntiere* e = entiere(bloc)) return *e->texte;
  return versCp1252(bloc.text());
}

// Lines `debut` to `fin` as the view shows them; the lines cut go to `coupees`.
QString morceau(const arbolys::Cle& lignes, std::size_t debut, std::size_t fin, std::vector<std::size_t>& coupees) {
  std::size_t taille = 0;
  // Each line's contribution is capped, so one huge line does not inflate the reservation; the
  // total only sizes the buffer, plus one per separator.
  for (std::size_t i = debut; i < fin; ++i) taille += std::min(lignes[i].size(), LongueurAffichee + 64) + 1;
  QString texte;
  texte.reserve(static_cast<qsizetype>(taille));
  for (std::size_t i = debut; i < fin; ++i) {
    if (i > 0) texte += QLatin1Char('\n');
    if (ligneACouper(lignes[i].size())) {
      // Global indices are recorded because block number i is line i once all chunks are in.
      coupees.push_back(i);
      texte += ligneAffichee(lignes[i]);
    } else {
      texte += versQString(lignes[i]);
    }
  }
  return texte;
}
}  // namespace

void EditeurCle::fixerLignes(const arbolys::Cle& lignes, const std::function<void()>& entreMorceaux) {
  remplir(lignes, nullptr, entreMorceaux);
}

void EditeurCle::fixerLignes(arbolys::Cle&& lignes, const std::function<void()>& entreMorceaux) {
  // The named rvalue reference is passed as both arguments, so the cut lines' strings are moved
  // out of the caller's vector, which is left holding moved-from strings at those indices.
  remplir(lignes, &lignes, entreMorceaux);
}

// With `proprietaire` (the same vector as `lignes`), the cut lines' bytes are moved into the
// view instead of copied.
void EditeurCle::remplir(const arbolys::Cle& lignes, arbolys::Cle* proprietaire,
                         const std::function<void()>& entreMorceaux) {
  // Stays true through every insertion below, so listeners reacting to the text or caret signals
  // can tell a fill from an edit through enRemplissage.
  remplissage_ = true;
  const std::size_t n = lignes.size();
  // Without a callback, everything goes in at once. With one, for example 12000 lines give 5000 by
  // setPlainText, then chunks starting at 5000 and 10000, with the callback run before each.
  const std::size_t premier = entreMorceaux ? std::min(n, LignesParMorceau) : n;
  std::vector<std::size_t> coupees;
  setPlainText(morceau(lignes, 0, premier, coupees));
  if (premier < n) {
    QTextCursor fin(document());
    for (std::size_t debut = premier; debut < n; debut += LignesParMorceau) {
      entreMorceaux();
      fin.movePosition(QTextCursor::End);
      fin.insertText(morceau(lignes, debut, std::min(n, debut + LignesParMorceau), coupees));
    }
    moveCursor(QTextCursor::Start);
  }
  // User data is attached only after all text is in, since inserting chunks could otherwise
  // disturb blocks already marked.
  for (const std::size_t i : coupees) {
    document()
        ->findBlockByNumber(static_cast<int>(i))
        .setUserData(new LigneEntiere(proprietaire != nullptr ? std::move((*proprietaire)[i]) : lignes[i]));
  }
  // A key just opened, cleared or replaced by the program is "as on disk"; the callers that
  // produce new content (the run, the sort) mark it changed themselves.
  document()->setModified(false);
  remplissage_ = false;
  // Emitted after the flag is cleared, so handlers see the fill as finished.
  emit lignesFixees();
}

int EditeurCle::nombreLignes() const {
  const QTextDocument* doc = document();
  const int blocs = doc->blockCount();
  // A last block of length 1 is empty (its length counts the separator), meaning the text ends
  // with a break or is empty. For example, "a\nb\n" has 3 blocks and 2 lines, and an empty
  // document gives 0.
  return doc->lastBlock().length() <= 1 ? blocs - 1 : blocs;
}

arbolys::Cle EditeurCle::lignes(const std::function<void()>& entreMorceaux) const {
  arbolys::Cle resultat;
  const int n = nombreLignes();
  resultat.reserve(static_cast<std::size_t>(n));
  QTextBlock bloc = document()->firstBlock();
  for (int i = 0; i < n && bloc.isValid(); ++i, bloc = bloc.next()) {
    // Because 0 is a multiple, the callback also runs before the first line.
    if (entreMorceaux && i % LignesEntreEvenements == 0) entreMorceaux();
    resultat.push_back(texteCp1252(bloc));
  }
  return resultat;
}

EditeurCle::Instantane EditeurCle::instantane(const std::function<void()>& entreMorceaux) const {
  Instantane resultat;
  const int n = nombreLignes();
  resultat.lignes_.reserve(static_cast<std::size_t>(n));
  QTextBlock bloc = document()->firstBlock();
  for (int i = 0; i < n && bloc.isValid(); ++i, bloc = bloc.next()) {
    if (entreMorceaux && i % LignesEntreEvenements == 0) entreMorceaux();
    // The snapshot shares the whole line's pointer instead of copying bytes; a later edit attaches
    // a new LigneEntiere, so the shared string keeps the old text alive.
    if (const LigneEntiere* e = entiere(bloc)) resultat.lignes_.push_back({QString(), e->texte});
    else resultat.lignes_.push_back({bloc.text(), nullptr});
  }
  return resultat;
}

arbolys::Cle EditeurCle::Instantane::enCle() const {
  arbolys::Cle resultat;
  resultat.reserve(lignes_.size());
  // The Windows-1252 conversion of uncut lines happens here, off the snapshot, not when it is
  // taken.
  for (const Ligne& l : lignes_) resultat.push_back(l.entiere ? *l.entiere : versCp1252(l.texte));
  return resultat;
}

arbolys::Cle EditeurCle::lignes(int debut, int fin) const {
  arbolys::Cle resultat;
  const int n = std::min(fin + 1, nombreLignes());
  if (debut < 0 || debut >= n) return resultat;
  resultat.reserve(static_cast<std::size_t>(n - debut));
  QTextBlock bloc = document()->findBlockByNumber(debut);
  for (int i = debut; i < n && bloc.isValid(); ++i, bloc = bloc.next()) resultat.push_back(texteCp1252(bloc));
  return resultat;
}

void EditeurCle::prefixerLignes(const std::vector<int>& lignes, const QString& prefixe) {
  // Nothing to do: no edit and no caret signal.
  if (lignes.empty() || prefixe.isEmpty()) return;
  bool coupee = false;
  {
    // One caret signal for the whole edit, not one per line (each insertion before the caret
    // moves it).
    const QSignalBlocker silence(this);
    QTextCursor curseur(document());
    curseur.beginEditBlock();
    // One lookup by number, then a forward walk with next(); the walk never goes back, so it needs
    // the increasing order.
    QTextBlock bloc = document()->findBlockByNumber(lignes.front());
    int numero = lignes.front();
    for (const int i : lignes) {
      while (bloc.isValid() && numero < i) {
        bloc = bloc.next();
        ++numero;
      }
      // An index past the last block ends the edit; later indices are larger still.
      if (!bloc.isValid()) break;
      if (const LigneEntiere* e = entiere(bloc)) {
        // The prefix is put in front of the whole bytes, not the shortened text, and the block is
        // rebuilt from them.
        remplacerBloc(curseur, bloc, versCp1252(prefixe) + *e->texte);
        coupee = true;
        continue;
      }
      // An uncut line is edited in place, which keeps the edit in the single undo block.
      curseur.setPosition(bloc.position());
      curseur.insertText(prefixe);
    }
    curseur.endEditBlock();
  }
  // Undo would give back the text shown, not the whole line kept beside it.
  if (coupee) document()->clearUndoRedoStacks();
  // Emitted after the blocker is released, so listeners get exactly one notification.
  emit positionChangee();
}

QString EditeurCle::ligne(int i) const {
  // Bounded by nombreLignes, so the empty block after a final break reads as past the end.
  if (i < 0 || i >= nombreLignes()) return {};
  const QTextBlock bloc = document()->findBlockByNumber(i);
  if (const LigneEntiere* e = entiere(bloc)) return versQString(*e->texte);
  return bloc.text();
}

std::string EditeurCle::ligneCp1252(int i) const {
  if (i < 0 || i >= nombreLignes()) return {};
  return texteCp1252(document()->findBlockByNumber(i));
}

bool EditeurCle::ligneCoupee(int i) const {
  return i >= 0 && i < nombreLignes() && entiere(document()->findBlockByNumber(i)) != nullptr;
}

// Visits every block, so the cost grows with the length of the key.
int EditeurCle::nombreLignesCoupees() const {
  int n = 0;
  for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
    if (entiere(b) != nullptr) ++n;
  return n;
}

bool EditeurCle::remplacerBloc(QTextCursor& curseur, const QTextBlock& bloc, std::string texte) {
  // Recorded before the edit, since inserting over the block may replace its user data.
  const bool etaitCoupee = entiere(bloc) != nullptr;
  curseur.setPosition(bloc.position());
  // Selects the block's text up to, but not including, its separator, so the line count does not
  // change.
  curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  // Cutting is decided on the byte length of the new line.
  if (ligneACouper(texte.size())) {
    curseur.insertText(ligneAffichee(texte));
    // After insertion, the cursor is still in the same block, and the new user data replaces the
    // old.
    curseur.block().setUserData(new LigneEntiere(std::move(texte)));
    return true;
  }
  curseur.insertText(versQString(texte));
  // Without this, the accessors would keep returning the old whole line for a block that now shows
  // short text.
  if (etaitCoupee) curseur.block().setUserData(nullptr);
  return etaitCoupee;
}

void EditeurCle::remplacerPlage(int debut, int n, const arbolys::Cle& lignes, std::size_t premiere,
                                std::size_t nombre) {
  QTextDocument* doc = document();
  const int total = nombreLignes();
  // Out-of-range arguments are clamped. For example, with 10 lines, debut 12 becomes 10 and n
  // becomes 0, which turns the call into an append.
  debut = std::clamp(debut, 0, total);
  n = std::clamp(n, 0, total - debut);
  QString texte;
  std::vector<std::size_t> coupees;  // rank in the new lines
  // The new lines are joined by breaks with none at the end; the separators around them come from
  // the surrounding blocks.
  for (std::size_t k = 0; k < nombre; ++k) {
    if (k > 0) texte += QLatin1Char('\n');
    const std::string& l = lignes[premiere + k];
    if (ligneACouper(l.size())) {
      coupees.push_back(k);
      texte += ligneAffichee(l);
    } else {
      texte += versQString(l);
    }
  }
  QTextCursor curseur(doc);
  int premierBloc = debut;
  // Replacing selects from the start of the first old block to the end of the last one's text, so
  // the new text's lines take their place; two old lines can become three new ones.
  if (n > 0) {
    const QTextBlock d = doc->findBlockByNumber(debut);
    const QTextBlock f = doc->findBlockByNumber(debut + n - 1);
    int a = d.position();
    int b = f.position() + f.length() - 1;
    if (nombre == 0) {
      // The lines go with one line break: the one after them, else the one before.
      if (debut + n < total) b = doc->findBlockByNumber(debut + n).position();
      else if (debut > 0)
        a = doc->findBlockByNumber(debut - 1).position() + doc->findBlockByNumber(debut - 1).length() - 1;
    }
    curseur.setPosition(a);
    curseur.setPosition(b, QTextCursor::KeepAnchor);
    curseur.insertText(texte);
  } else if (nombre > 0) {
    // Inserted before line debut, with a trailing break so that the old line moves down intact.
    if (debut < total) {
      curseur.setPosition(doc->findBlockByNumber(debut).position());
      curseur.insertText(texte + QLatin1Char('\n'));
    } else if (total == 0 || doc->lastBlock().length() <= 1) {
      // After the last line break (or in an empty view): the new lines fill the last block.
      curseur.movePosition(QTextCursor::End);
      premierBloc = doc->blockCount() - 1;
      curseur.insertText(texte);
    } else {
      curseur.movePosition(QTextCursor::End);
      curseur.insertText(QLatin1Char('\n') + texte);
    }
  }
  // Every new block gets its whole line when cut, and loses one it had.
  QTextBlock bloc = doc->findBlockByNumber(premierBloc);
  // The cut ranks were pushed in increasing order, so one iterator advancing alongside k is
  // enough.
  auto c = coupees.begin();
  for (std::size_t k = 0; k < nombre && bloc.isValid(); ++k, bloc = bloc.next()) {
    if (c != coupees.end() && *c == k) {
      // Copied, as `lignes` is const here.
      bloc.setUserData(new LigneEntiere(lignes[premiere + k]));
      ++c;
    } else if (entiere(bloc) != nullptr) {
      bloc.setUserData(nullptr);
    }
  }
}

bool EditeurCle::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // The event type has been checked, so the cast matches.
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
        k->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
      // Left to the window's "Annuler" / "Rétablir".
      k->ignore();
      return true;
    }
  }
  return QPlainTextEdit::event(e);
}

bool EditeurCle::estVide() const { return document()->isEmpty(); }

void EditeurCle::remplacerLignes(const std::vector<std::pair<int, QString>>& remplacements) {
  if (remplacements.empty()) return;
  QTextCursor curseur(document());
  bool coupee = false;
  curseur.beginEditBlock();
  for (const auto& [i, texte] : remplacements) {
    const QTextBlock bloc = document()->findBlockByNumber(i);
    // An index with no block is skipped without notice.
    if (!bloc.isValid()) continue;
    // Long new text must be cut, and an old cut line must lose its attached bytes, so both go
    // through remplacerBloc.
    if (ligneACouper(static_cast<std::size_t>(texte.size())) || entiere(bloc) != nullptr) {
      // The call comes before the `||`, so it runs even when an earlier line already set the flag.
      coupee = remplacerBloc(curseur, bloc, versCp1252(texte)) || coupee;
      continue;
    }
    // A plain line is replaced in place, so this edit stays undoable.
    curseur.setPosition(bloc.position());
    curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    curseur.insertText(texte);
  }
  curseur.endEditBlock();
  if (coupee) document()->clearUndoRedoStacks();
}

void EditeurCle::remplacerLigne(int i, std::string texte) {
  const QTextBlock bloc = document()->findBlockByNumber(i);
  if (!bloc.isValid()) return;
  // Short text over an uncut line takes the ordinary path, keeping an undo step.
  if (!ligneACouper(texte.size()) && entiere(bloc) == nullptr) {
    remplacerLignes({{i, versQString(texte)}});
    return;
  }
  QTextCursor curseur(document());
  curseur.beginEditBlock();
  remplacerBloc(curseur, bloc, std::move(texte));
  curseur.endEditBlock();
  // This path always touches a cut line, so the undo stacks are always cleared.
  document()->clearUndoRedoStacks();
}

// Each line break consumes 2 of `longueur`. For example, in "abc" then "de", from column 1 a
// length of 5 uses "bc" (2), the break (2), then 1 character of "de". A length of 3 leaves -1
// after the break, so the selection stops at the end of "abc".
int EditeurCle::positionFinSelection(int ligne, int colonne, long long longueur) const {
  QTextBlock bloc = document()->findBlockByNumber(ligne);
  long long reste = longueur;
  int col = colonne;
  while (true) {
    // Zero when the column already lies at or past the end of the text.
    const int disponible = std::max(0, bloc.length() - 1 - col);
    if (reste <= disponible) return bloc.position() + col + static_cast<int>(reste);
    reste -= disponible;
    const QTextBlock suivant = bloc.next();
    // The text ends first: the selection stops at the end of the last block.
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
  // A line past the last block puts the caret at the end, with nothing selected.
  if (ligne >= n) {
    curseur.movePosition(QTextCursor::End);
  } else {
    const QTextBlock bloc = document()->findBlockByNumber(std::max(0, ligne));
    // The column is kept within the block's text, excluding its separator.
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
  // The target is clamped to the last block, so a request near the end still scrolls.
  const QTextBlock cible = document()->findBlockByNumber(std::min(ligne + suivantes, document()->blockCount() - 1));
  bas.setPosition(cible.position());
  setTextCursor(bas);
  ensureCursorVisible();
  selectionner(ligne, 0, longueur);
}

EditeurCle::LignesSelection EditeurCle::lignesSelection() const {
  const QTextCursor curseur = textCursor();
  LignesSelection s;
  // Positions are mapped back to block numbers, which are line numbers here.
  s.debut = document()->findBlock(curseur.selectionStart()).blockNumber();
  s.fin = document()->findBlock(curseur.selectionEnd()).blockNumber();
  return s;
}

// ---- Lines shown cut: hand edits refused, copies whole ------------------------------------

bool EditeurCle::toucheLigneCoupee(int debut, int fin) const {
  // characterCount includes the final paragraph separator, so the last valid position is one less.
  // The clamps also absorb the -1 a backspace at the very start produces.
  const int dernierePosition = std::max(0, document()->characterCount() - 1);
  QTextBlock bloc = document()->findBlock(std::clamp(debut, 0, dernierePosition));
  const QTextBlock dernier = document()->findBlock(std::clamp(fin, 0, dernierePosition));
  for (; bloc.isValid(); bloc = bloc.next()) {
    if (entiere(bloc) != nullptr) return true;
    // Compared after the check, so the block holding `fin` is examined too.
    if (bloc == dernier) break;
  }
  return false;
}

bool EditeurCle::refuserSiCoupee(int debut, int fin) {
  // A read-only view refuses nothing here; the base class already blocks editing.
  if (isReadOnly() || !toucheLigneCoupee(debut, fin)) return false;
  QApplication::beep();
  emit modificationRefusee(
      tr("Une ligne coupée à l'affichage ne peut pas être modifiée à la main ; "
         "elle reste entière dans la clé."));
  return true;
}

void EditeurCle::keyPressEvent(QKeyEvent* e) {
  // Left to the parent, like the shortcut override in event().
  if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
    e->ignore();
    return;
  }
  const bool arriere = e->key() == Qt::Key_Backspace || e->matches(QKeySequence::DeleteStartOfWord);
  const bool avant = e->key() == Qt::Key_Delete || e->matches(QKeySequence::DeleteEndOfWord) ||
                     e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteCompleteLine);
  const bool modifie = arriere || avant || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste) ||
                       e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab ||
                       (!e->text().isEmpty() && e->text().at(0).isPrint());
  if (modifie) {
    const QTextCursor c = textCursor();
    int debut = c.selectionStart();
    int fin = c.selectionEnd();
    // Without a selection, a deletion may take the line break before or after the caret.
    if (!c.hasSelection() && arriere) --debut;
    // Likewise, Delete at the end of the line before a cut line reaches into the cut block.
    if (!c.hasSelection() && avant) ++fin;
    if (refuserSiCoupee(debut, fin)) {
      // Accepted so the key goes no further once refused.
      e->accept();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(e);
}

void EditeurCle::inputMethodEvent(QInputMethodEvent* e) {
  const QTextCursor c = textCursor();
  // Both a committed and a pending composition count as typing.
  if ((!e->commitString().isEmpty() || !e->preeditString().isEmpty()) &&
      refuserSiCoupee(c.selectionStart(), c.selectionEnd())) {
    e->accept();
    return;
  }
  QPlainTextEdit::inputMethodEvent(e);
}

void EditeurCle::insertFromMimeData(const QMimeData* source) {
  const QTextCursor c = textCursor();
  // Paste is refused by returning without inserting anything.
  if (refuserSiCoupee(c.selectionStart(), c.selectionEnd())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

void EditeurCle::dropEvent(QDropEvent* e) {
  const QTextCursor cible = cursorForPosition(e->position().toPoint());
  const QTextCursor c = textCursor();
  // A move out of this view removes the dragged text where it was.
  const bool deplacement = (e->source() == this || e->source() == viewport()) && c.hasSelection();
  // The drop point is checked first; the dragged selection is checked only for a move within this
  // view.
  if (refuserSiCoupee(cible.position(), cible.position()) ||
      (deplacement && refuserSiCoupee(c.selectionStart(), c.selectionEnd()))) {
    e->ignore();
    return;
  }
  QPlainTextEdit::dropEvent(e);
}

QMimeData* EditeurCle::createMimeDataFromSelection() const {
  const QTextCursor c = textCursor();
  const int debut = c.selectionStart();
  const int fin = c.selectionEnd();
  // With no cut line touched, the base class builds the data as usual.
  if (!toucheLigneCoupee(debut, fin)) return QPlainTextEdit::createMimeDataFromSelection();
  // A cut line in the selection is copied whole.
  QString texte;
  QTextBlock bloc = document()->findBlock(debut);
  const QTextBlock dernier = document()->findBlock(fin);
  for (; bloc.isValid(); bloc = bloc.next()) {
    if (const LigneEntiere* e = entiere(bloc)) {
      // A cut block is copied whole, wherever the selection starts or ends inside it.
      texte += versQString(*e->texte);
    } else {
      // Only the selected part of an uncut block is kept. For example, a selection starting at
      // column 2 of "hello" takes "llo".
      const int d = std::max(debut, bloc.position()) - bloc.position();
      const int f = std::min(fin, bloc.position() + bloc.length() - 1) - bloc.position();
      texte += bloc.text().mid(d, std::max(0, f - d));
    }
    // Breaks go between blocks, none after the last.
    if (bloc == dernier) break;
    texte += QLatin1Char('\n');
  }
  // Per Qt's convention for this override, the caller takes ownership of the returned object.
  auto* donnees = new QMimeData;
  donnees->setText(texte);
  return donnees;
}

}  // namespace arbolys::ui
