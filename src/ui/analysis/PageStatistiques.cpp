/*
 * Builds the statistics tab: a combo of sections, the step histogram, the figures text, and a
 * coverage pane that stays hidden until a list is compared. afficher stores the key's figures and
 * the names it reaches, then refills the combo. montrerSection then shows the chosen section as
 * text and as bars. choisirListe asks for a file, and comparerListe reads it, matches it against
 * the stored names and writes the result into the coverage pane. HistogrammeEtapes only stores its
 * values and draws them when painted.
 */
#include "ui/analysis/PageStatistiques.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/export/Couverture.h"
#include "core/text/FichierLignes.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"
#include "ui/dialogs/DialogueFichier.h"

namespace arbolys::ui {

namespace {

// The engine's texts are asked for in English only when the interface language is English.
bool enAnglais() { return langueCourante() == Langue::Anglais; }

}  // namespace

HistogrammeEtapes::HistogrammeEtapes(QWidget* parent) : QWidget(parent) {
  setMinimumHeight(140);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void HistogrammeEtapes::fixer(std::vector<std::uint64_t> valeurs) {
  valeurs_ = std::move(valeurs);
  // update only schedules a repaint; the bars are drawn in paintEvent.
  update();
}

void HistogrammeEtapes::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  if (valeurs_.empty()) return;
  const std::uint64_t maximum = *std::max_element(valeurs_.begin(), valeurs_.end());
  // All values 0 leaves nothing to draw and would divide by zero in the height below.
  if (maximum == 0) return;
  const QFontMetrics fm(font());
  // bas is the baseline, one text line plus 4 pixels above the bottom, which leaves room for the
  // step numbers. haut leaves the same room above the tallest bar for its count.
  const int bas = height() - fm.height() - 4;
  const int haut = fm.height() + 4;
  const int n = static_cast<int>(valeurs_.size());
  // Each bar gets an equal share of the width less a 4-pixel margin on each side: 10 values in a
  // 408-pixel widget take 40 pixels each.
  const double largeur = static_cast<double>(width() - 8) / n;
  p.setPen(palette().color(QPalette::Text));
  for (int k = 0; k < n; ++k) {
    const double x = 4 + largeur * k;
    // Heights scale linearly so that the largest value fills bas - haut: with a maximum of 200 and
    // 100 pixels of room, a value of 50 is 25 pixels tall.
    const int h = static_cast<int>(static_cast<double>(bas - haut) * static_cast<double>(valeurs_[k]) /
                                   static_cast<double>(maximum));
    // A bar keeps a one-pixel gap on each side and is never less than 1 pixel wide.
    const QRectF barre(x + 1, bas - h, std::max(1.0, largeur - 2), h);
    p.fillRect(barre, palette().highlight());
    // The step under its bar when there is room, the count above a bar that is not empty.
    if (largeur >= fm.horizontalAdvance(QStringLiteral("000")) || k % 5 == 0)
      p.drawText(QRectF(x, bas + 2, largeur, fm.height()), Qt::AlignHCenter, QString::number(k));
    // A count is written only when its digits fit within the bar's width.
    if (valeurs_[k] > 0 && largeur >= fm.horizontalAdvance(QString::number(valeurs_[k])))
      p.drawText(QRectF(x, bas - h - fm.height(), largeur, fm.height()), Qt::AlignHCenter,
                 QString::number(valeurs_[k]));
  }
  p.drawLine(4, bas, width() - 4, bas);
}

PageStatistiques::PageStatistiques(QWidget* parent) : QWidget(parent) {
  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(4, 4, 4, 4);
  auto* ligne = new QHBoxLayout;
  sections_ = new QComboBox(this);
  sections_->setObjectName(QStringLiteral("sectionsStatistiques"));
  ligne->addWidget(sections_, 1);
  liste_ = new QPushButton(tr("Liste de noms ..."), this);
  liste_->setObjectName(QStringLiteral("listeDeNoms"));
  liste_->setToolTip(tr("Compare les noms atteints par la clé avec une liste de noms (un par ligne)"));
  ligne->addWidget(liste_);
  d->addLayout(ligne);
  histogramme_ = new HistogrammeEtapes(this);
  histogramme_->setObjectName(QStringLiteral("histogrammeEtapes"));
  histogramme_->setToolTip(tr("Nombre de chemins qui atteignent un nom en 0, 1, 2 ... étapes"));
  d->addWidget(histogramme_);
  texte_ = new QPlainTextEdit(this);
  texte_->setObjectName(QStringLiteral("texteStatistiques"));
  texte_->setReadOnly(true);
  texte_->setLineWrapMode(QPlainTextEdit::NoWrap);
  d->addWidget(texte_, 2);
  couverture_ = new QPlainTextEdit(this);
  couverture_->setObjectName(QStringLiteral("couvertureNoms"));
  couverture_->setReadOnly(true);
  couverture_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Hidden until a list is compared; afficher hides it again for each new key.
  couverture_->setVisible(false);
  d->addWidget(couverture_, 2);
  connect(sections_, &QComboBox::currentIndexChanged, this, &PageStatistiques::montrerSection);
  connect(liste_, &QPushButton::clicked, this, &PageStatistiques::choisirListe);
}

void PageStatistiques::afficher(exportation::StatistiquesCle statistiques, std::vector<std::string> nomsAtteints) {
  statistiques_ = std::move(statistiques);
  noms_ = std::move(nomsAtteints);
  // Blocks currentIndexChanged while the combo is cleared and refilled, so montrerSection runs
  // once, below, with the final index.
  const QSignalBlocker bloque(sections_);
  const int avant = sections_->currentIndex();
  sections_->clear();
  for (const exportation::StatistiquesSection& s : statistiques_.sections) {
    // An empty section number marks the main key.
    if (s.numero.empty()) sections_->addItem(tr("Clé principale"));
    else sections_->addItem(tr("Sous-clé %1").arg(versQString(s.numero)));
  }
  // The section shown before stays chosen when the new figures have enough sections; otherwise the
  // first is chosen, so index 3 with 2 sections falls back to 0. With no sections the combo's
  // index stays -1 and montrerSection clears the page.
  sections_->setCurrentIndex(avant >= 0 && avant < sections_->count() ? avant : 0);
  montrerSection(sections_->currentIndex());
  // A coverage computed from the previous names no longer applies.
  couverture_->setVisible(false);
}

void PageStatistiques::montrerSection(int index) {
  // An index of -1 (an empty combo) or one past the figures clears both the text and the
  // histogram.
  if (index < 0 || static_cast<std::size_t>(index) >= statistiques_.sections.size()) {
    texte_->clear();
    histogramme_->fixer({});
    return;
  }
  // The text is made from a copy that holds only this section, so texteStatistiques reports that
  // section alone.
  exportation::StatistiquesCle une;
  une.sections.push_back(statistiques_.sections[static_cast<std::size_t>(index)]);
  // Plain text: the key's names are data, never markup.
  texte_->setPlainText(QString::fromStdString(exportation::texteStatistiques(une, enAnglais())));
  histogramme_->fixer(une.sections.front().histogramme);
}

void PageStatistiques::choisirListe() {
  DialogueFichier dialogue(DialogueFichier::Ouvrir, tr("Liste de noms|*.txt"), QStringLiteral("txt"));
  const QString chemin = dialogue.executer(this);
  // A cancelled dialog gives an empty path and leaves the page unchanged.
  if (!chemin.isEmpty()) comparerListe(chemin);
}

bool PageStatistiques::comparerListe(const QString& chemin) {
  // Shown first, so that a read failure's message is visible as well.
  couverture_->setVisible(true);
  // encodeName turns the path into the local file-name encoding that the byte-string reader
  // expects.
  const LectureLignes lu = lireLignes(QFile::encodeName(chemin).toStdString());
  if (!lu.reussi) {
    couverture_->setPlainText(tr("Impossible de lire la liste de noms : %1").arg(versQString(lu.erreur)));
    return false;
  }
  // The file's lines go through lireListeNoms and are compared with the names reached that
  // afficher stored.
  const exportation::Couverture c = exportation::comparerNoms(noms_, exportation::lireListeNoms(lu.lignes));
  const bool anglais = enAnglais();
  // c.communs counts the names of the list that the key reaches.
  QString t = c.couverte() ? tr("Couverture complète : chaque nom de la liste est atteint (%1).").arg(c.communs)
                           : tr("Couverture incomplète : %1 noms de la liste atteints.").arg(c.communs);
  t += QLatin1Char('\n');
  auto liste = [&](const QString& titre, const std::vector<std::string>& noms) {
    // Each heading carries its count through arg, followed by one name per line indented by two
    // spaces.
    t += QLatin1Char('\n') + titre.arg(noms.size()) + QLatin1Char('\n');
    for (const std::string& n : noms) t += QStringLiteral("  ") + versQString(n) + QLatin1Char('\n');
  };
  liste(tr("Noms de la liste que la clé n'atteint pas (%1) :"), c.absentsDeLaCle);
  liste(tr("Noms atteints absents de la liste (%1) :"), c.absentsDeLaListe);
  t += QLatin1Char('\n') + tr("Noms proches (%1) :").arg(c.proches.size()) + QLatin1Char('\n');
  // Each near pair is written as the list's name ~ the key's name, with its kind named in the
  // interface language.
  for (const exportation::PaireProche& p : c.proches)
    t += QStringLiteral("  ") + versQString(p.nomListe) + QStringLiteral(" ~ ") + versQString(p.nomCle) +
         QStringLiteral(" (") + QString::fromUtf8(exportation::nomGenreProche(p.genre, anglais)) +
         QStringLiteral(")\n");
  couverture_->setPlainText(t);
  return true;
}

}  // namespace arbolys::ui
