#include "ui/walk/TCleTransformee.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <numeric>

#include "core/actions/TParametresActions.h"
#include "core/analysis/Extraction.h"
#include "core/analysis/InformationLigne.h"
#include "core/text/Traduction.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ui/common/BulleTexte.h"
#include "ui/common/LigneAffichee.h"
#include "ui/common/TravailDeFond.h"
#include "ui/common/Conversion.h"
#include "ui/walk/EtiquetteElidee.h"

namespace arbolys::ui {

namespace {
const QColor Bleu(0, 0, 255);
const QColor Violet(128, 0, 128);

// Long texts never widen the window (it would grow past the screen): the one-line labels cut
// theirs with "…", the text wraps, and each gives its whole text as its tooltip.
QLabel* etiquette(const QString& texte, const QColor& couleur, int pixels, bool italique, Qt::Alignment alignement,
                  QWidget* parent, bool retourALaLigne = false) {
  QLabel* l = retourALaLigne ? new QLabel(texte, parent) : new EtiquetteElidee(texte, parent);
  l->setWordWrap(retourALaLigne);
  // A wrapped text takes the width it is given; a cut one asks for a little, takes less.
  if (retourALaLigne) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  QFont f = l->font();
  f.setPixelSize(pixels);
  f.setBold(true);
  f.setItalic(italique);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  l->setAlignment(alignement);
  l->setTextFormat(Qt::PlainText);
  return l;
}
}  // namespace

// A tool window of the main window, as the extraction window: above it, never above the rest.
TCleTransformee::TCleTransformee(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("CleTransformee"));
  setWindowTitle(tr("Clé transformée"));
  resize(640, 520);

  trackBar1_ = new QSlider(Qt::Horizontal, this);
  trackBar1_->setObjectName(QStringLiteral("TrackBar1"));
  trackBar1_->setRange(TailleMin, TailleMax);
  trackBar1_->setValue(TailleInitiale);
  trackBar1_->setTickPosition(QSlider::TicksBelow);
  trackBar1_->setTickInterval(1);

  cle_ = new VueCleCouleur(this);
  cle_->setObjectName(QStringLiteral("cle"));
  cle_->setFont(QFont(QStringLiteral("Times New Roman"), TailleInitiale));

  auto* d = new QVBoxLayout(this);
  d->addWidget(trackBar1_);
  d->addWidget(cle_, 1);
  d->addWidget(creerInformations());

  connect(trackBar1_, &QSlider::valueChanged, this, &TCleTransformee::TrackBar1Change);
  connect(cle_, &VueCleCouleur::curseurPlace, this, &TCleTransformee::cleClick);
}

QWidget* TCleTransformee::creerInformations() {
  auto* zone = new QWidget(this);
  indice_ = etiquette(tr("Indice : "), Bleu, 16, false, Qt::AlignLeft | Qt::AlignVCenter, zone);
  indice_->setObjectName(QStringLiteral("indice"));
  texte_ = etiquette(tr("Texte"), Bleu, 19, true, Qt::AlignHCenter | Qt::AlignTop, zone, true);
  texte_->setObjectName(QStringLiteral("texte"));
  // At most four lines, so that the key keeps its room; the whole text is in the tooltip.
  texte_->setMaximumHeight(4 * texte_->fontMetrics().lineSpacing() + 4);
  status_ = etiquette(tr("Status"), Violet, 16, false, Qt::AlignRight | Qt::AlignVCenter, zone);
  status_->setObjectName(QStringLiteral("Status"));
  destination_ = etiquette(tr("destination"), Violet, 16, false, Qt::AlignRight | Qt::AlignVCenter, zone);
  destination_->setObjectName(QStringLiteral("Destination"));

  auto* g = new QGridLayout(zone);
  g->addWidget(indice_, 0, 0);
  g->addWidget(status_, 0, 2);
  g->addWidget(texte_, 1, 0, 1, 3);
  g->addWidget(destination_, 2, 2);
  anomaliesLigne_ = etiquette(QString(), QColor(176, 0, 0), 13, false, Qt::AlignLeft | Qt::AlignVCenter, zone, true);
  anomaliesLigne_->setObjectName(QStringLiteral("anomalies"));
  // At most four lines too; every sentence is in the tooltip.
  anomaliesLigne_->setMaximumHeight(4 * anomaliesLigne_->fontMetrics().lineSpacing() + 4);
  g->addWidget(anomaliesLigne_, 3, 0, 1, 3);
  g->setColumnStretch(1, 1);
  return zone;
}

void TCleTransformee::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TCleTransformee::FormActivate() {
  if (!contexte_ || remplissage_) return;
  remplissage_ = true;
  // The key is read and analysed on a worker thread: the window repaints meanwhile, the
  // user's input waits for the refreshed copy.
  const std::function<arbolys::Cle()> instantane = contexte_->instantaneTransformee();
  const arbolys::TParametresActions p = contexte_->parametres();
  std::shared_ptr<const arbolys::Cle> lignes;
  std::vector<std::size_t> toutes;
  std::vector<arbolys::GenreLigne> genres;
  std::vector<arbolys::Anomalie> anomalies;
  try {
    executerEnFond([&] {
      lignes = std::make_shared<const arbolys::Cle>(instantane());
      toutes.resize(lignes->size());
      std::iota(toutes.begin(), toutes.end(), std::size_t{0});
      genres.reserve(lignes->size());
      for (const std::string& l : *lignes) genres.push_back(arbolys::genreLigneParcours(l, p.Rem, p.Devient));
      arbolys::Extraction extraction = arbolys::Extraction::partagee(lignes, p);
      if (extraction.FormActivate()) anomalies = arbolys::ChercherAnomalies(extraction, p);
    });
  } catch (...) {
    remplissage_ = false;
    throw;
  }
  remplissage_ = false;
  anomalies_ = std::move(anomalies);
  anomaliesLigne_->clear();
  cle_->remplir(std::move(lignes), std::move(toutes), std::move(genres), contexte_->couleurs());
}

void TCleTransformee::TrackBar1Change(int position) {
  QFont f = cle_->font();
  f.setPointSize(position);
  cle_->setFont(f);
  FormActivate();
}

void TCleTransformee::cleClick() {
  const int rang = cle_->ligneDuCurseur();
  // An empty key still has its one empty line under the caret.
  if (rang < 0 && cle_->modele()->rowCount() > 0) return;
  const std::string_view ligne = rang < 0 ? std::string_view() : cle_->modele()->ligne(rang);
  const std::string devient = contexte_ ? contexte_->parametres().Devient : arbolys::TParametresActions().Devient;
  const InformationLigne info = InformationLigne::de(ligne, devient);
  // The status is the program's own sentence, said in the interface's language; the rest is the key's.
  const std::string status = arbolys::traduction::traduireCp1252(info.status);
  const std::pair<QLabel*, const std::string*> textes[] = {
      {indice_, &info.indice}, {texte_, &info.texte}, {status_, &status}, {destination_, &info.destination}};
  for (const auto& [etiquette, texte] : textes) {
    // A lead of megabytes is shown cut, as in the key views.
    etiquette->setText(ligneAffichee(*texte));
    etiquette->setToolTip(bulleTexte(etiquette->text()));
  }
  QStringList messages;
  if (rang >= 0) {
    for (const std::size_t k : arbolys::anomaliesDeLaLigne(anomalies_, static_cast<std::size_t>(rang)))
      messages.append(versQString(arbolys::messageDansLaLangue(anomalies_[k])));
  }
  anomaliesLigne_->setText(messages.join(QLatin1Char('\n')));
  anomaliesLigne_->setToolTip(messages.join(QLatin1Char('\n')).toHtmlEscaped());
}

void TCleTransformee::showEvent(QShowEvent* evenement) {
  // Never wider nor taller than the screen it stands on.
  if (const QScreen* ecran = screen()) setMaximumSize(ecran->availableGeometry().size());
  QWidget::showEvent(evenement);
}

}  // namespace arbolys::ui
