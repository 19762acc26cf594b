/*
 * Builds the preview pane and schedules its work. demander stores the orders and restarts a
 * single-shot timer, and the timer's timeout runs calculer. calculer fetches the source key and
 * asks apercuOrdres for the first Lignes lines before and after the chosen order. It then fills
 * both views and colours each line of the second view that differs from the first.
 */
#include "ui/actions/ApercuOrdres.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include "core/run/Apercu.h"
#include "ui/common/Conversion.h"

namespace arbolys::ui {

namespace {

// Wrapping is off, so each text line is exactly one block; calculer depends on this when it finds
// line i with findBlockByNumber(i).
QPlainTextEdit* vue(QWidget* parent, const QString& nom) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(nom);
  t->setReadOnly(true);
  t->setLineWrapMode(QPlainTextEdit::NoWrap);
  return t;
}

}  // namespace

ApercuOrdres::ApercuOrdres(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("apercu"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(new QLabel(tr("Après les ordres au-dessus de l'ordre choisi"), this));
  avant_ = vue(this, QStringLiteral("apercuAvant"));
  v->addWidget(avant_, 1);
  v->addWidget(new QLabel(tr("Après l'ordre choisi (lignes changées en couleur)"), this));
  apres_ = vue(this, QStringLiteral("apercuApres"));
  v->addWidget(apres_, 1);
  etat_ = new QLabel(this);
  etat_->setTextFormat(Qt::PlainText);
  etat_->setWordWrap(true);
  v->addWidget(etat_);
  horloge_ = new QTimer(this);
  horloge_->setSingleShot(true);
  horloge_->setInterval(Pause);
  connect(horloge_, &QTimer::timeout, this, &ApercuOrdres::calculer);
}

void ApercuOrdres::demander(std::vector<std::string> avant, std::string ordre) {
  ordresAvant_ = std::move(avant);
  ordre_ = std::move(ordre);
  // Restarting a running timer resets its delay, so a burst of calls computes once, Pause ms after
  // the last one. While the pane is hidden the request is only stored.
  if (isVisible()) horloge_->start();
}

void ApercuOrdres::calculer() {
  // Stopping here means a direct call is not followed by a second run from a pending timeout.
  horloge_->stop();
  const arbolys::Cle source = source_ ? source_() : arbolys::Cle{};
  if (source.empty()) {
    avant_->clear();
    apres_->clear();
    etat_->setText(tr("Pas de clé d'origine ouverte."));
    return;
  }
  const arbolys::Apercu a = arbolys::apercuOrdres(source, ordresAvant_, ordre_, Lignes);
  avant_->setPlainText(versQStringList(a.avant).join(QLatin1Char('\n')));
  apres_->setPlainText(versQStringList(a.apres).join(QLatin1Char('\n')));
  QList<QTextEdit::ExtraSelection> marques;
  for (std::size_t i = 0; i < a.apres.size(); ++i) {
    if (i < a.avant.size() && a.avant[i] == a.apres[i]) continue;
    QTextEdit::ExtraSelection m;
    m.format.setBackground(QColor(255, 236, 160));
    m.format.setProperty(QTextFormat::FullWidthSelection, true);
    m.cursor = QTextCursor(apres_->document()->findBlockByNumber(static_cast<int>(i)));
    marques.append(m);
  }
  apres_->setExtraSelections(marques);
  // An error from apercuOrdres replaces the count of changed lines.
  etat_->setText(a.erreur.empty()
                     ? tr("%n ligne(s) changée(s) sur les premières lignes.", nullptr, static_cast<int>(marques.size()))
                     : versQString(a.erreur));
}

}  // namespace arbolys::ui
