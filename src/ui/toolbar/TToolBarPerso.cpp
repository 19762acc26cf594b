/*
 * A toolbar whose buttons come from saved settings. reglages_ holds the entries and the two help
 * flags, reads them from and writes them to one section of an ini file, and TBarreIconePerso edits
 * them. Each time the owner window is shown, ChargerBarre reads the file, fills the dialog and its
 * command list, and rebuilds the buttons; closing the owner writes the file when sauvegarde_ is
 * Fermeture. ParametrerBarre runs the dialog and, on Ok, copies its results back, writes the file
 * in Automatique mode and rebuilds. Each created widget is tagged, so a rebuild removes only the
 * toolbar's own buttons.
 */
#include "ui/toolbar/TToolBarPerso.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QToolButton>

#include "core/toolbar/EntreeBarre.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"
#include "ui/common/TexteBrut.h"
#include "ui/dialogs/BoiteMessage.h"
#include "core/toolbar/ConstructionBarre.h"
#include "ui/toolbar/ListeImages.h"
#include "ui/toolbar/TBarreIconePerso.h"

namespace arbolys::ui {

namespace {

// The fixed width, in pixels, of a gap or a divider line.
constexpr int LargeurMarque = 8;
const QSize TailleBouton(27, 26);

QWidget* creerEspace(bool ligne) {
  if (!ligne) {
    auto* espace = new QWidget;
    espace->setFixedWidth(LargeurMarque);
    return espace;
  }
  auto* trait = new QFrame;
  trait->setFrameShape(QFrame::VLine);
  trait->setFrameShadow(QFrame::Sunken);
  trait->setFixedWidth(LargeurMarque);
  return trait;
}

void transmettreErreur(const arbolys::ResultatIni& r, QString* erreur) {
  // The error text is copied out only on failure and only when the caller gave somewhere to put
  // it; a success leaves *erreur untouched.
  if (!r.reussi && erreur != nullptr) *erreur = versQString(r.erreur);
}

}  // namespace

TToolBarPerso::TToolBarPerso(QWidget* proprietaire)
    : QToolBar(proprietaire), proprietaire_(proprietaire), dialogue_(new TBarreIconePerso(proprietaire)) {
  setObjectName(QStringLiteral("ToolBarPerso1"));
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(ListeImages::Cote, ListeImages::Cote));
  // The owner's events drive loading and saving; without an owner neither happens on its own.
  if (proprietaire_ != nullptr) proprietaire_->installEventFilter(this);
}

TToolBarPerso::~TToolBarPerso() { delete dialogue_.data(); }

TBarreIconePerso* TToolBarPerso::dialogue() const { return dialogue_.data(); }

QString TToolBarPerso::Version() { return QStringLiteral("TToolBarPerso 1.0"); }

QString TToolBarPerso::VosCommentaires() {
  return QStringLiteral(
      "Barre d'icones personnalisable d'Arbolys : remarques et suggestions aux auteurs du programme.");
}

QStringList TToolBarPerso::entrees() const { return versQStringList(reglages_.entrees); }

void TToolBarPerso::fixerEntrees(const QStringList& entrees) { reglages_.entrees = versLignesCp1252(entrees); }

QList<QWidget*> TToolBarPerso::boutons() const {
  QList<QWidget*> r;
  for (QAction* a : actions())
    if (QWidget* w = widgetForAction(a); w != nullptr && w->property("tag").toInt() == TagBouton) r.append(w);
  return r;
}

bool TToolBarPerso::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == proprietaire_) {
    // Every Show event of the owner reloads the file and rebuilds the buttons, not only the first.
    // The event is always passed on afterwards.
    if (evenement->type() == QEvent::Show) ChargerBarre();
    if (evenement->type() == QEvent::Close && sauvegarde_ == Fermeture) EcrireFichierIni();
  }
  return QToolBar::eventFilter(objet, evenement);
}

bool TToolBarPerso::LireFichierIni(QString* erreur) {
  const arbolys::ResultatIni r = arbolys::LireFichierIni(fichierIni_.toStdString(), versCp1252(sectionIni_), reglages_);
  transmettreErreur(r, erreur);
  return r.reussi;
}

bool TToolBarPerso::EcrireFichierIni(QString* erreur) {
  const arbolys::ResultatIni r =
      arbolys::EcrireFichierIni(fichierIni_.toStdString(), versCp1252(sectionIni_), reglages_);
  transmettreErreur(r, erreur);
  return r.reussi;
}

void TToolBarPerso::remplirDialogue() {
  dialogue_->fixerEntrees(entrees());
  dialogue_->fixerAides(reglages_.raccourci, reglages_.aide);
}

bool TToolBarPerso::ChargerBarre(QString* erreur) {
  const bool lu = LireFichierIni(erreur);
  // The dialog is filled and the buttons are rebuilt even when reading fails, from whatever
  // reglages_ then holds. The return value reports only the read.
  remplirDialogue();
  dialogue_->PreparerListes(proprietaire_, images_, popupAccepte_);
  ConstruireBoutons();
  return lu;
}

bool TToolBarPerso::ParametrerBarre(QString* erreur) {
  remplirDialogue();
  // Annuler returns true and changes nothing.
  if (dialogue_->exec() != QDialog::Accepted) return true;
  fixerEntrees(dialogue_->entrees());
  reglages_.raccourci = dialogue_->aideAvecRaccourcis();
  reglages_.aide = dialogue_->aideAvecAideDuMenu();
  // The file is written here only in Automatique mode; in any other mode ecrit is true without
  // anything being written.
  const bool ecrit = sauvegarde_ != Automatique || EcrireFichierIni(erreur);
  ConstruireBoutons();
  return ecrit;
}

bool TToolBarPerso::SauverBarre(QString* erreur) { return EcrireFichierIni(erreur); }

void TToolBarPerso::retirerBoutons() {
  // Deleted later: the button being clicked may be the one that asked for the rebuild.
  for (const QPointer<QWidget>& w : crees_) {
    // Skips widgets already destroyed and any widget that is not one of this toolbar's buttons.
    if (w.isNull() || w->property("tag").toInt() != TagBouton) continue;
    for (QAction* a : actions()) {
      if (widgetForAction(a) != w) continue;
      removeAction(a);
      a->deleteLater();  // takes its widget with it
    }
    // The widget is hidden at once, so the old button disappears before its deferred deletion.
    w->hide();
  }
  crees_.clear();
}

QWidget* TToolBarPerso::creerBouton(const arbolys::BoutonPrevu& b) {
  // Gaps and dividers get a plain spacer or a sunken vertical line, neither of which is tied to an
  // action.
  if (b.genre != arbolys::GenreEntree::Commande) return creerEspace(b.genre == arbolys::GenreEntree::Ligne);
  auto* bouton = new QToolButton;
  bouton->setFixedSize(TailleBouton);
  bouton->setIconSize(QSize(ListeImages::Cote, ListeImages::Cote));
  bouton->setAutoRaise(true);
  bouton->setToolTip(bulleTexteBrut(versQString(b.bulle)));  // from the settings file
  if (images_ != nullptr) bouton->setIcon(images_->icone(b.image));
  bouton->setProperty("image", b.image);
  // b.commande indexes the dialog's command list, so PreparerListes must have filled that list
  // first, as ChargerBarre does before building.
  const arbolys::LaListe& r = dialogue_->commandes()[static_cast<std::size_t>(b.commande)];
  if (QAction* action = dialogue_->actionDe(r)) {
    // The settings name commands in French; in English the hint is made of the translated
    // command's text and hint instead.
    if (langueCourante() != Langue::Francais)
      bouton->setToolTip(
          versQString(arbolys::bulleBouton(versCp1252(QStringLiteral("| ") + action->text()), r.raccourci,
                                           versCp1252(action->statusTip()), reglages_.raccourci, reglages_.aide)));
    // From here the button follows the action's enabled state, and a click triggers the action.
    bouton->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, bouton, &QWidget::setEnabled);
    // The lambda's context object is the action, so the connection ends when the action is
    // deleted.
    connect(bouton, &QToolButton::clicked, action, [action] { action->trigger(); });
  }
  return bouton;
}

void TToolBarPerso::ConstruireBoutons() {
  retirerBoutons();
  const arbolys::PlanBarre plan = arbolys::ConstruireBoutons(reglages_, dialogue_->commandes());
  // From the right: each button goes to the left of the ones made before it, and all of them to
  // the left of any control the toolbar held already.
  QAction* avant = actions().isEmpty() ? nullptr : actions().first();
  for (auto it = plan.boutons.rbegin(); it != plan.boutons.rend(); ++it) {
    QWidget* w = creerBouton(*it);
    w->setProperty("tag", TagBouton);
    w->setCursor(Qt::PointingHandCursor);
    avant = avant == nullptr ? addWidget(w) : insertWidget(avant, w);
    crees_.append(w);
  }
  // A plan error is shown in a message box after the buttons that could be made are in place.
  if (plan.erreur) BoiteMessage::erreur(this, versQString(*plan.erreur));
}

}  // namespace arbolys::ui
