#include "ui/app/OffreStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <chrono>

#include "ui/app/FenetreStyles.h"
#include "ui/common/Conversion.h"

namespace arbolys::ui {

namespace {
// The offer reads the key's first lines up to this many bytes (a real key is a few megabytes).
}  // namespace

OffreStyle::OffreStyle(QStatusBar* barre, std::function<QStringList()> ordresActuels,
                       std::function<void(const std::vector<std::string>&, const QString&)> utiliser, QObject* parent)
    : QObject(parent), barre_(barre), ordresActuels_(std::move(ordresActuels)), utiliser_(std::move(utiliser)) {
  horloge_ = new QTimer(this);
  horloge_->setInterval(100);
  connect(horloge_, &QTimer::timeout, this, &OffreStyle::verifier);
  offre_ = new QWidget(barre_);
  offre_->setObjectName(QStringLiteral("offreStyle"));
  auto* l = new QHBoxLayout(offre_);
  l->setContentsMargins(0, 0, 0, 0);
  message_ = new QLabel(offre_);
  message_->setObjectName(QStringLiteral("offreStyleMessage"));
  message_->setTextFormat(Qt::PlainText);  // the style's name comes from a file
  bouton_ = new QPushButton(tr("Utiliser ce style"), offre_);
  bouton_->setObjectName(QStringLiteral("offreStyleUtiliser"));
  auto* ignorer = new QPushButton(tr("Ignorer"), offre_);
  ignorer->setObjectName(QStringLiteral("offreStyleIgnorer"));
  for (QPushButton* b : {bouton_, ignorer}) {
    b->setFlat(true);
    b->setFocusPolicy(Qt::TabFocus);
  }
  l->addWidget(message_, 1);
  l->addWidget(bouton_);
  l->addWidget(ignorer);
  offre_->hide();
  barre_->addWidget(offre_, 1);
  connect(bouton_, &QPushButton::clicked, this, [this] {
    if (propose_ != nullptr) utiliser_(propose_->ordres, versQString(propose_->nom));
    retirer();
  });
  connect(ignorer, &QPushButton::clicked, this, &OffreStyle::retirer);
}

void OffreStyle::retirer() {
  offre_->hide();
  message_->clear();
  propose_ = nullptr;
}

OffreStyle::~OffreStyle() { arreter(); }

void OffreStyle::arreter() {
  if (!enCours_.valid()) return;
  // The styles under way end their run; no other starts.
  *arret_ = true;
  enCours_.wait();
  enCours_ = {};
}

void OffreStyle::cleOuverte(const arbolys::Cle& source) {
  // A ranking of the previous key is no offer for this one.
  arreter();
  horloge_->stop();
  retirer();
  const QString dossier = FenetreStyles::dossierStyles();
  if (dossier.isEmpty()) return;
  // Every style runs on the lines in parallel: the first lines up to a bound in bytes are
  // enough to recognise a style, and a key of one line of 50 MB is not run ten times at once.
  arbolys::Cle echantillon = arbolys::debutDeCle(source, arbolys::OctetsClassement);
  if (echantillon.empty()) return;
  // The library is read on the worker too: thousands of files, or odd ones, never hold the window.
  arret_ = std::make_shared<std::atomic<bool>>(false);
  arbolys::Style actuels;
  actuels.ordres = versLignesCp1252(ordresActuels_());
  enCours_ = std::async(std::launch::async, [cle = std::move(echantillon), dossier = dossier.toStdString(),
                                             arret = arret_, actuels = std::move(actuels)] {
    Classement c;
    c.bibliotheque = arbolys::chargerStyles(dossier);
    arbolys::ReglagesClassement reglages;
    reglages.arret = arret.get();
    c.evaluations = arbolys::classerStyles(cle, c.bibliotheque.styles, false, reglages);
    c.actuels = arbolys::evaluerStyle(cle, actuels, 0, false);
    return c;
  });
  horloge_->start();
}

void OffreStyle::verifier() {
  if (!enCours_.valid() || enCours_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  horloge_->stop();
  Classement resultat = enCours_.get();
  bibliotheque_ = std::move(resultat.bibliotheque);
  const std::vector<arbolys::EvaluationStyle>& classement = resultat.evaluations;
  if (classement.empty() || !classement.front().sansErreur() || classement.front().noms == 0) return;
  const arbolys::Style& meilleur = bibliotheque_.styles[classement.front().style];
  if (versQStringList(meilleur.ordres) == ordresActuels_()) return;
  // Another style with the same counts reads the key as well: the current list may be one of them.
  for (const arbolys::EvaluationStyle& e : classement) {
    if (e.erreursSyntaxe != classement.front().erreursSyntaxe || e.noms != classement.front().noms ||
        e.defauts != classement.front().defauts)
      break;
    if (versQStringList(bibliotheque_.styles[e.style].ordres) == ordresActuels_()) return;
  }
  // A style that reads the key no better than the current orders is no offer (those orders may
  // be a list the user wrote or loaded, found in no library).
  arbolys::EvaluationStyle propose = classement.front();
  arbolys::EvaluationStyle actuels = resultat.actuels;
  propose.style = actuels.style = 0;
  if (!arbolys::meilleurQue(propose, actuels)) return;
  propose_ = &meilleur;
  message_->setText(tr("Cette clé semble du style « %1 », pas de celui des ordres actuels.")
                        .arg(versQString(arbolys::nomDansLaLangue(meilleur))));
  offre_->show();
}

}  // namespace arbolys::ui
