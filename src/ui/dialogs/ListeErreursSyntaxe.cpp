/*
 * Reports syntax errors in two ways. signalerErreursSyntaxe walks the bad lines with one message
 * box each, and ListeErreursSyntaxe shows them all at once in a table backed by
 * ModeleErreursSyntaxe. refuserPourErreursSyntaxe joins the two: if the user takes the other
 * button in a box, the messages stop and the list opens with the refusal at its head; otherwise
 * the refusal comes in its own box. Choosing a row, by click or arrow key, hands that error's line
 * index to the selectionner callback given at construction.
 */
#include "ui/dialogs/ListeErreursSyntaxe.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"
#include "ui/dialogs/BoiteMessage.h"

namespace arbolys::ui {

// A full reset, not row inserts: the view drops every cached index before the new vector replaces
// the old one.
void ModeleErreursSyntaxe::fixer(std::vector<arbolys::LigneErronee> erreurs) {
  beginResetModel();
  erreurs_ = std::move(erreurs);
  endResetModel();
}

int ModeleErreursSyntaxe::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has rows, so any valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(erreurs_.size());
}

int ModeleErreursSyntaxe::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ModeleErreursSyntaxe::data(const QModelIndex& index, int role) const {
  // Rejects an index outside the stored rows, such as one held from before a reset.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const arbolys::LigneErronee& e = erreur(index.row());
  if (role == Qt::DisplayRole) {
    // Column 0 is the line's index as a number; column 1 is its text as ligneAffichee renders it.
    if (index.column() == 0) return static_cast<qulonglong>(e.index);
    return ligneAffichee(e.texte);
  }
  if (role == Qt::TextAlignmentRole && index.column() == 0)
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  return {};
}

QVariant ModeleErreursSyntaxe::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? tr("Ligne") : tr("Texte");
}

// Qt::Tool makes a tool window that belongs to the parent rather than a separate main window.
ListeErreursSyntaxe::ListeErreursSyntaxe(std::function<void(std::size_t)> selectionner, QWidget* parent)
    : QWidget(parent, Qt::Tool), selectionner_(std::move(selectionner)) {
  setObjectName(QStringLiteral("ListeErreursSyntaxe"));
  setWindowTitle(tr("Erreurs de syntaxe"));
  resize(640, 360);
  refus_ = new QLabel(this);
  refus_->setObjectName(QStringLiteral("refus"));
  refus_->setWordWrap(true);
  refus_->setTextFormat(Qt::PlainText);
  // Hidden until montrer receives a non-empty refusal.
  refus_->setVisible(false);
  nombre_ = new QLabel(this);
  modele_ = new ModeleErreursSyntaxe(this);
  vue_ = new QTableView(this);
  vue_->setObjectName(QStringLiteral("erreurs"));
  vue_->setModel(modele_);
  vue_->setSelectionBehavior(QAbstractItemView::SelectRows);
  vue_->setSelectionMode(QAbstractItemView::SingleSelection);
  vue_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vue_->setWordWrap(false);
  vue_->verticalHeader()->setVisible(false);
  // Fixed rows keep the view from measuring each row's contents, which matters with thousands of
  // rows.
  vue_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  vue_->horizontalHeader()->setStretchLastSection(true);
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(refus_);
  colonne->addWidget(nombre_);
  colonne->addWidget(vue_, 1);
  // clicked covers the mouse; the selection handler below covers the keyboard.
  connect(vue_, &QTableView::clicked, this, &ListeErreursSyntaxe::choisir);
  // The arrow keys choose too (the current line the list takes with the focus is no choice).
  connect(vue_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection& choisies) {
    // With whole-row selection, indexes() holds one index per column (two here); the first is
    // enough because choisir reads only the row.
    if (!choisies.indexes().isEmpty()) choisir(choisies.indexes().front());
  });
}

void ListeErreursSyntaxe::montrer(std::vector<arbolys::LigneErronee> erreurs, const QString& refus) {
  refus_->setText(refus);
  refus_->setVisible(!refus.isEmpty());
  // The count is taken before the vector is moved into the model, since the moved-from vector can
  // no longer be relied on for its size.
  const int nombre = static_cast<int>(erreurs.size());
  modele_->fixer(std::move(erreurs));
  nombre_->setText(tr("%n ligne(s) avec une erreur de syntaxe", nullptr, nombre));
  // Only the number column is fitted; the text column stretches to the remaining width.
  vue_->resizeColumnToContents(0);
  // Placed once: later showings leave the list wherever the user moved it.
  if (!place_) placer();
  show();
  // raise and activateWindow bring the list to the front when it is already shown behind other
  // windows.
  raise();
  activateWindow();
}

// The first time, centred on the window that owns it (never in a corner of the screen).
void ListeErreursSyntaxe::placer() {
  // The flag is set even when no visible owner is found, so placement is attempted once only.
  place_ = true;
  const QWidget* proprietaire = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (proprietaire == nullptr || !proprietaire->isVisible()) return;
  QRect cadre(QPoint(0, 0), size());
  // For example, an owner whose geometry is 800×600 at (100,100) has its centre at (500,400), so a
  // 640×360 list moves to (180,220).
  cadre.moveCenter(proprietaire->geometry().center());
  move(cadre.topLeft());
}

void ListeErreursSyntaxe::choisir(const QModelIndex& index) {
  // Nothing happens for an invalid index or an empty callback.
  if (!index.isValid() || !selectionner_) return;
  selectionner_(modele_->erreur(index.row()).index);
}

bool signalerErreursSyntaxe(QWidget* parent, const std::vector<arbolys::LigneErronee>& erreurs) {
  // translate with an explicit context, because this free function has no tr of its own.
  const QString toutes = QCoreApplication::translate("ListeErreursSyntaxe", "Voir toutes les erreurs");
  for (const arbolys::LigneErronee& e : erreurs) {
    // A message box shows only the start of a very long line.
    const QString message =
        versQString(arbolys::messageErreurSyntaxe({})) + ligneAffichee(e.texte, LongueurDansMessage);
    // With an empty vector no box appears and the result is false.
    if (BoiteMessage::informationOuAutre(parent, message, toutes) == BoiteMessage::Autre) return true;
  }
  return false;
}

void refuserPourErreursSyntaxe(QWidget* parent, const std::vector<arbolys::LigneErronee>& erreurs, const QString& refus,
                               const std::function<ListeErreursSyntaxe&()>& liste) {
  // The list is asked for through `liste` only on this branch, so a caller can create it on
  // demand.
  if (signalerErreursSyntaxe(parent, erreurs)) liste().montrer(erreurs, refus);
  else BoiteMessage::information(parent, refus);
}

}  // namespace arbolys::ui
