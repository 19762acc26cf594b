/*
 * Builds the "Clé transformée" tool window: a splitter with the size slider, the coloured key view
 * and the line information on the left, and the walk panel on the right. FormActivate is the
 * refill path: it takes a snapshot of the key through contexte_, works out the line kinds, the
 * anomalies and a new ParcoursCle on a worker, then fills the view and redraws the walk. cleClick
 * turns the caret's line into the information labels. afficherParcours rebuilds the lead buttons
 * each time the walk moves. Clicks, Enter through eventFilter, and the digit keys all reach
 * choisirBranche with a lead index.
 */
#include "ui/walk/TCleTransformee.h"

#include <QCommandLinkButton>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <numeric>

#include "core/actions/TParametresActions.h"
#include "core/analysis/Extraction.h"
#include "core/analysis/InformationLigne.h"
#include "core/analysis/ParcoursCle.h"
#include "core/text/Traduction.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ui/common/BulleTexte.h"
#include "ui/common/LigneAffichee.h"
#include "ui/common/TravailDeFond.h"
#include "ui/common/Conversion.h"
#include "ui/dialogs/Centrage.h"
#include "ui/walk/EtiquetteElidee.h"

namespace arbolys::ui {

namespace {
const QColor Bleu(0, 0, 255);
const QColor Violet(128, 0, 128);

// Long texts never widen the window (it would grow past the screen): the one-line labels cut
// theirs with "…", the text wraps, and each gives its whole text as its tooltip.
QLabel* etiquette(const QString& texte, const QColor& couleur, int pixels, bool italique, Qt::Alignment alignement,
                  QWidget* parent, bool retourALaLigne = false) {
  // Only one-line labels are EtiquetteElidee; a wrapping label is a plain QLabel, and the
  // setWordWrap on the next line only affects that one.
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
  // Plain text keeps a key line holding "<" or "&" from being taken as rich text.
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
  resize(1000, 560);

  trackBar1_ = new QSlider(Qt::Horizontal, this);
  trackBar1_->setObjectName(QStringLiteral("TrackBar1"));
  // The slider position is the view's point size, from 7 to 30, with one tick per point.
  trackBar1_->setRange(TailleMin, TailleMax);
  trackBar1_->setValue(TailleInitiale);
  trackBar1_->setTickPosition(QSlider::TicksBelow);
  trackBar1_->setTickInterval(1);

  cle_ = new VueCleCouleur(this);
  cle_->setObjectName(QStringLiteral("cle"));
  // The starting font size matches the slider's starting value of 10, so the first move already
  // gives a real change.
  cle_->setFont(QFont(QStringLiteral("Times New Roman"), TailleInitiale));

  // The key and its line-by-line description on the left, the walk on the right.
  auto* separation = new QSplitter(Qt::Horizontal, this);
  // Neither side of the splitter can be dragged down to zero width.
  separation->setChildrenCollapsible(false);
  auto* gauche = new QWidget(separation);
  auto* d = new QVBoxLayout(gauche);
  d->setContentsMargins(0, 0, 0, 0);
  d->addWidget(trackBar1_);
  // Stretch 1 gives the key view all the height the slider and the labels do not need.
  d->addWidget(cle_, 1);
  d->addWidget(creerInformations());
  separation->addWidget(gauche);
  separation->addWidget(creerParcours());
  // These sizes split the 1000-pixel width set by resize into 560 for the key and 440 for the
  // walk.
  separation->setSizes({560, 440});
  auto* tout = new QVBoxLayout(this);
  tout->addWidget(separation);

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
  // The text spans all three columns of its row; column 1 stretches (see below) and pushes indice
  // and status to the edges.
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
  // ActivationChange arrives both when the window gains activation and when it loses it; only a
  // gain triggers a refill.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TCleTransformee::FormActivate() {
  // Without a context there is nothing to read. remplissage_ turns away activations that arrive
  // while a fill is running, since events are still handled during the worker's run.
  if (!contexte_ || remplissage_) return;
  remplissage_ = true;
  // The key is read and analysed on a worker thread: the window repaints meanwhile, the
  // user's input waits for the refreshed copy.
  const std::function<arbolys::Cle()> instantane = contexte_->instantaneTransformee();
  // The parameters are held in a local value, so the worker reads that value and not the context.
  const arbolys::TParametresActions p = contexte_->parametres();
  std::shared_ptr<const arbolys::Cle> lignes;
  std::vector<std::size_t> toutes;
  std::vector<arbolys::GenreLigne> genres;
  std::vector<arbolys::Anomalie> anomalies;
  std::shared_ptr<arbolys::ParcoursCle> parcours;
  // When the worker throws, the flag is reset before rethrowing; otherwise every later refill
  // would be refused.
  try {
    executerEnFond([&] {
      lignes = std::make_shared<const arbolys::Cle>(instantane());
      toutes.resize(lignes->size());
      // Every line is shown: for a key of 3 lines, toutes is {0, 1, 2}.
      std::iota(toutes.begin(), toutes.end(), std::size_t{0});
      genres.reserve(lignes->size());
      for (const std::string& l : *lignes) genres.push_back(arbolys::genreLigneParcours(l, p.Rem, p.Devient));
      arbolys::Extraction extraction = arbolys::Extraction::partagee(lignes, p);
      // Anomalies are looked for only when the extraction succeeds; otherwise the list stays
      // empty.
      if (extraction.FormActivate()) anomalies = arbolys::ChercherAnomalies(extraction, p);
      parcours = std::make_shared<arbolys::ParcoursCle>(lignes, p.Rem, p.Devient);
      // The previous walk's path is replayed on the new copy, so a refresh keeps the user's place
      // as far as the new key allows.
      if (parcours_) parcours->rejouer(parcours_->chemin());
    });
  } catch (...) {
    remplissage_ = false;
    throw;
  }
  remplissage_ = false;
  // Results replace the window's state only after the worker has finished, on the GUI thread.
  anomalies_ = std::move(anomalies);
  // The old sentences described the previous copy; the next cleClick fills them again.
  anomaliesLigne_->clear();
  cle_->remplir(std::move(lignes), std::move(toutes), std::move(genres), contexte_->couleurs());
  parcours_ = std::move(parcours);
  // A refill leaves the caret of the key where the user put it.
  afficherParcours(false);
}

void TCleTransformee::TrackBar1Change(int position) {
  QFont f = cle_->font();
  // The point size is set before the refill, so the view is filled in the new size.
  f.setPointSize(position);
  cle_->setFont(f);
  FormActivate();
}

void TCleTransformee::cleClick() {
  const int rang = cle_->ligneDuCurseur();
  // An empty key still has its one empty line under the caret.
  if (rang < 0 && cle_->modele()->rowCount() > 0) return;
  const std::string_view ligne = rang < 0 ? std::string_view() : cle_->modele()->ligne(rang);
  // Without a context, the default parameters' Devient is used to read the line.
  const std::string devient = contexte_ ? contexte_->parametres().Devient : arbolys::TParametresActions().Devient;
  const InformationLigne info = InformationLigne::de(ligne, devient);
  // The status is the program's own sentence, said in the interface's language; the rest is the key's.
  const std::string status = arbolys::traduction::traduireCp1252(info.status);
  const std::pair<QLabel*, const std::string*> textes[] = {
      {indice_, &info.indice}, {texte_, &info.texte}, {status_, &status}, {destination_, &info.destination}};
  for (const auto& [etiquette, texte] : textes) {
    // A lead of megabytes is shown cut, as in the key views.
    etiquette->setText(ligneAffichee(*texte));
    // The tooltip is built from the label's shown text, so it carries the same cut line.
    etiquette->setToolTip(bulleTexte(etiquette->text()));
  }
  QStringList messages;
  if (rang >= 0) {
    // anomaliesDeLaLigne gives indices into anomalies_; each matching anomaly adds one message
    // line, in the interface's language.
    for (const std::size_t k : arbolys::anomaliesDeLaLigne(anomalies_, static_cast<std::size_t>(rang)))
      messages.append(versQString(arbolys::messageDansLaLangue(anomalies_[k])));
  }
  anomaliesLigne_->setText(messages.join(QLatin1Char('\n')));
  // The tooltip text is escaped so that "<" in a message stays literal.
  anomaliesLigne_->setToolTip(messages.join(QLatin1Char('\n')).toHtmlEscaped());
}

QWidget* TCleTransformee::creerParcours() {
  auto* zone = new QWidget(this);
  zone->setObjectName(QStringLiteral("parcours"));
  auto* d = new QVBoxLayout(zone);
  d->setContentsMargins(0, 0, 0, 0);
  etape_ = etiquette(QString(), Bleu, 16, false, Qt::AlignLeft | Qt::AlignVCenter, zone, true);
  etape_->setObjectName(QStringLiteral("etapeParcours"));
  d->addWidget(etape_);
  branches_ = new QWidget(zone);
  branches_->setObjectName(QStringLiteral("branchesParcours"));
  auto* cote = new QHBoxLayout(branches_);
  cote->setContentsMargins(0, 0, 0, 0);
  d->addWidget(branches_);
  auto* boutons = new QHBoxLayout();
  retour_ = new QPushButton(tr("Retour"), zone);
  retour_->setObjectName(QStringLiteral("retourParcours"));
  retour_->setToolTip(tr("Revient au couplet d'avant (touche Retour arrière)"));
  auto* recommencer = new QPushButton(tr("Recommencer"), zone);
  recommencer->setObjectName(QStringLiteral("recommencerParcours"));
  boutons->addWidget(retour_);
  boutons->addWidget(recommencer);
  boutons->addStretch(1);
  d->addLayout(boutons);
  d->addWidget(new QLabel(tr("Chemin parcouru"), zone));
  chemin_ = new QListWidget(zone);
  chemin_->setObjectName(QStringLiteral("cheminParcours"));
  chemin_->setWordWrap(true);
  d->addWidget(chemin_, 1);
  compteNoms_ = new QLabel(zone);
  compteNoms_->setObjectName(QStringLiteral("compteNomsPossibles"));
  d->addWidget(compteNoms_);
  nomsPossibles_ = new QListWidget(zone);
  nomsPossibles_->setObjectName(QStringLiteral("nomsPossibles"));
  nomsPossibles_->setUniformItemSizes(true);
  d->addWidget(nomsPossibles_, 1);
  connect(retour_, &QPushButton::clicked, this, &TCleTransformee::RetourClick);
  connect(recommencer, &QPushButton::clicked, this, &TCleTransformee::RecommencerClick);
  return zone;
}

namespace {
// Where a lead goes, as its button says it.
QString destinationChoix(const arbolys::ChoixParcours& c) {
  // The destination is cut to LongueurDansMessage, as the other walk texts are.
  const QString d = ligneAffichee(c.destination, LongueurDansMessage);
  switch (c.cible) {
    case arbolys::CibleChoix::Couplet: return TCleTransformee::tr("vers le couplet %1").arg(d);
    case arbolys::CibleChoix::SousCle: return TCleTransformee::tr("vers la sous-clé %1").arg(d);
    case arbolys::CibleChoix::Nom:
      // A name lead whose destination is empty shows "nom absent".
      return d.isEmpty() ? TCleTransformee::tr("nom absent") : TCleTransformee::tr("nom : %1").arg(d);
    // These leads go nowhere; afficherParcours disables their buttons.
    case arbolys::CibleChoix::Aucune: return TCleTransformee::tr("vers %1, introuvable").arg(d);
  }
  // Reached only for a value outside the listed targets.
  return d;
}
}  // namespace

void TCleTransformee::afficherParcours(bool montrerDansLaCle) {
  // Later: this may run from a button's own click or key.
  for (QPushButton* b : boutonsBranches_) {
    b->hide();
    // The empty name and the removed filter stop lookups by "brancheN" and the Enter handling from
    // finding a button that is about to be deleted.
    b->setObjectName(QString());
    b->removeEventFilter(this);
    b->deleteLater();
  }
  boutonsBranches_.clear();
  chemin_->clear();
  nomsPossibles_->clear();
  const arbolys::ParcoursCle* p = parcours_.get();
  // With no walk or an empty one, the panel shows only a message, and Retour is disabled.
  if (p == nullptr || p->vide()) {
    etape_->setText(tr("Aucun couplet à parcourir."));
    compteNoms_->clear();
    retour_->setEnabled(false);
    return;
  }
  const std::vector<arbolys::ChoixParcours> choix = p->choix();
  // The path: each lead chosen, with where it went.
  // The view shows every line of the key, one row each.
  const long long lignesVue = cle_->modele()->rowCount();
  int etape = 1;
  for (const std::size_t ligne : p->chemin()) {
    const QString texte = static_cast<long long>(ligne) < lignesVue
                              ? ligneAffichee(cle_->modele()->ligne(static_cast<int>(ligne)), LongueurDansMessage)
                              : QString();
    auto* element = new QListWidgetItem(QStringLiteral("%1. %2").arg(etape++).arg(texte), chemin_);
    // Each row keeps its key line under Qt::UserRole.
    element->setData(Qt::UserRole, static_cast<qulonglong>(ligne));
  }
  chemin_->scrollToBottom();
  // Retour is offered only when there is a choice to undo.
  retour_->setEnabled(!p->chemin().empty());
  if (p->auNom()) {
    const QString nom = ligneAffichee(p->nomAtteint(), LongueurDansMessage);
    etape_->setText(nom.isEmpty()
                        ? tr("Fin du chemin : la ligne ne donne pas de nom.")
                        : tr("Nom atteint : %1 (%n choix)", nullptr, static_cast<int>(p->chemin().size())).arg(nom));
  } else {
    const QString couplet = ligneAffichee(p->coupletCourant(), LongueurDansMessage);
    const QString sousCle = ligneAffichee(p->sousCleCourante(), LongueurDansMessage);
    // The sentence also names the sub-key when the current couplet belongs to one.
    etape_->setText(sousCle.isEmpty() ? tr("Couplet %1 : choisir une branche (clic, Entrée ou son numéro)").arg(couplet)
                                      : tr("Couplet %1 de la sous-clé %2 : choisir une branche (clic, Entrée ou son "
                                           "numéro)")
                                            .arg(couplet, sousCle));
  }
  // This is the QHBoxLayout that creerParcours set on branches_.
  auto* cote = static_cast<QHBoxLayout*>(branches_->layout());
  for (std::size_t k = 0; k < choix.size(); ++k) {
    const arbolys::ChoixParcours& c = choix[k];
    // The title is the lead's number and its destination, and the description is the lead's text;
    // for example, the third lead to couplet 5 reads "3. vers le couplet 5".
    auto* bouton = new QCommandLinkButton(QStringLiteral("%1. %2").arg(k + 1).arg(destinationChoix(c)),
                                          ligneAffichee(c.texte, LongueurDansMessage), branches_);
    bouton->setObjectName(QStringLiteral("branche%1").arg(k + 1));
    bouton->setEnabled(c.cible != arbolys::CibleChoix::Aucune);
    // An ignored horizontal size lets many leads share the width instead of widening the window.
    bouton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // k is captured by value, so each button chooses its own lead.
    connect(bouton, &QPushButton::clicked, this, [this, k] { choisirBranche(k); });
    // The window filters the button's keys so that Enter can choose the lead.
    bouton->installEventFilter(this);
    cote->addWidget(bouton, 1);
    boutonsBranches_.push_back(bouton);
  }
  std::size_t total = 0;
  constexpr std::size_t NomsMontres = 500;
  // At most 500 names are listed; the count label uses total, filled by the call, rather than the
  // length of the list.
  const std::vector<std::string> noms = p->nomsPossibles(NomsMontres, &total);
  for (const std::string& n : noms) nomsPossibles_->addItem(ligneAffichee(n, LongueurDansMessage));
  compteNoms_->setText(p->auNom() ? tr("Nom atteint")
                                  : tr("%n nom(s) encore possible(s)", nullptr, static_cast<int>(total)));
  if (!montrerDansLaCle) return;
  // The key view shows the current couplet's first lead (or the name reached).
  const std::size_t montree = !choix.empty() ? choix.front().ligne : (p->chemin().empty() ? 0 : p->chemin().back());
  if (static_cast<long long>(montree) < cle_->modele()->rowCount()) {
    const QModelIndex rang = cle_->modele()->index(static_cast<int>(montree), 0);
    cle_->setCurrentIndex(rang);
    cle_->scrollTo(rang, QAbstractItemView::PositionAtCenter);
    // Called directly so the information labels describe the line just made current.
    cleClick();
  }
  // Focus on the first lead lets Enter choose it at once; a hidden window does not take focus.
  if (!boutonsBranches_.empty() && isVisible()) boutonsBranches_.front()->setFocus();
}

void TCleTransformee::choisirBranche(std::size_t k) {
  // When the walk refuses the choice, nothing is redrawn.
  if (!parcours_ || !parcours_->choisir(k)) return;
  afficherParcours(true);
}

void TCleTransformee::RetourClick() {
  // Nothing happens when there is no choice to undo.
  if (!parcours_ || !parcours_->retour()) return;
  afficherParcours(true);
}

void TCleTransformee::RecommencerClick() {
  if (!parcours_) return;
  parcours_->recommencer();
  afficherParcours(true);
}

void TCleTransformee::keyPressEvent(QKeyEvent* e) {
  const int touche = e->key();
  if (touche == Qt::Key_Escape) {
    close();
    return;
  }
  // Digits 1 to 9 without modifiers choose leads 0 to 8; for example, the key 3 chooses lead index
  // 2.
  if (touche >= Qt::Key_1 && touche <= Qt::Key_9 && e->modifiers() == Qt::NoModifier) {
    choisirBranche(static_cast<std::size_t>(touche - Qt::Key_1));
    return;
  }
  if (touche == Qt::Key_Backspace) {
    RetourClick();
    return;
  }
  // Any other key goes on to the base class.
  QWidget::keyPressEvent(e);
}

// Enter on a lead's button chooses it (a button outside a dialog takes only Space).
bool TCleTransformee::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      for (std::size_t k = 0; k < boutonsBranches_.size(); ++k) {
        // The button that got Enter is found by pointer, and its position is the lead index.
        if (boutonsBranches_[k] == objet) {
          choisirBranche(k);
          // Returning true consumes Enter, so the button does not handle it as well.
          return true;
        }
      }
    }
  }
  return QWidget::eventFilter(objet, e);
}

void TCleTransformee::showEvent(QShowEvent* evenement) {
  // Never wider nor taller than the screen it stands on.
  if (const QScreen* ecran = screen()) setMaximumSize(ecran->availableGeometry().size());
  // The first time: centred on the main window, below its menus.
  if (!place_) {
    place_ = true;
    centrerSurParent(this);
  }
  QWidget::showEvent(evenement);
}

}  // namespace arbolys::ui
