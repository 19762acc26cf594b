#include "ui/app/Fenetres.h"

#include <initializer_list>

#include "ui/actions/TRetourLigne.h"
#include "ui/app/EditeurCle.h"
#include "ui/actions/Tactions.h"
#include "ui/analysis/TExtraction.h"
#include "ui/dialogs/FenetreAide.h"
#include "ui/dialogs/TAllerLigne.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TCleBase.h"
#include "ui/dialogs/TErreur.h"
#include "ui/dialogs/THistorique.h"
#include "ui/dialogs/TRemplacerPar.h"
#include "ui/dialogs/Tpropos.h"
#include "ui/walk/TCleTransformee.h"

namespace arbolys::ui {

Fenetres::Fenetres() {
  Form1_ = std::make_unique<TForm1>();
  TForm1* principale = Form1_.get();
  contexte_ = std::make_unique<ContexteFenetrePrincipale>(principale->atelier(), *principale->final(),
                                                          [principale] { return principale->couleurs(); });
  // The secondary windows are windows of their own, owned by the main window (made its
  // children just below), so that the window manager keeps them with it: the tool windows
  // (extraction, walk) above it only, the dialogs and messages above it and above them. They
  // are destroyed before it (see the member order), so the ownership never deletes them twice.
  propos_ = std::make_unique<Tpropos>();
  CleTransformee_ = std::make_unique<TCleTransformee>();
  Historique_ = std::make_unique<THistorique>();
  CleBase_ = std::make_unique<TCleBase>();
  RemplacerPar_ = std::make_unique<TRemplacerPar>();
  BChercher_ = std::make_unique<TBChercher>();
  RetourLigne_ = std::make_unique<TRetourLigne>();
  Erreur_ = std::make_unique<TErreur>();
  Extraction_ = std::make_unique<TExtraction>();
  AllerLigne_ = std::make_unique<TAllerLigne>();
  actions_ = std::make_unique<Tactions>(Form1_->etatActions());
  aide_ = std::make_unique<FenetreAide>();

  for (QWidget* fenetre :
       std::initializer_list<QWidget*>{propos_.get(), CleTransformee_.get(), Historique_.get(), CleBase_.get(),
                                       RemplacerPar_.get(), BChercher_.get(), RetourLigne_.get(), Erreur_.get(),
                                       Extraction_.get(), AllerLigne_.get(), actions_.get(), aide_.get()})
    fenetre->setParent(Form1_.get(), fenetre->windowFlags());

  QObject::connect(actions_.get(), &Tactions::aideDemandee, aide_.get(), &FenetreAide::ouvrir);
  Historique_->fixerHistorique(&Form1_->rapport().historique);
  CleTransformee_->fixerContexte(contexte_.get());
  Extraction_->fixerContexte(contexte_.get());
  // An analysis shown over a key that changed since says so.
  QObject::connect(&principale->atelier().transformee(), &DocumentCle::lignesChangees, Extraction_.get(),
                   &TExtraction::marquerPerimee);

  FenetresSecondaires f;
  f.propos = propos_.get();
  f.cleTransformee = CleTransformee_.get();
  f.historique = Historique_.get();
  f.cleBase = CleBase_.get();
  f.remplacerPar = RemplacerPar_.get();
  f.chercher = BChercher_.get();
  f.retourLigne = RetourLigne_.get();
  f.erreur = Erreur_.get();
  f.extraction = Extraction_.get();
  f.allerLigne = AllerLigne_.get();
  f.actions = actions_.get();
  f.aide = aide_.get();
  Form1_->brancher(f);
}

Fenetres::~Fenetres() {
  // Reverse order of creation, the main window last.
  aide_.reset();
  actions_.reset();
  AllerLigne_.reset();
  Extraction_.reset();
  Erreur_.reset();
  RetourLigne_.reset();
  BChercher_.reset();
  RemplacerPar_.reset();
  CleBase_.reset();
  Historique_.reset();
  CleTransformee_.reset();
  propos_.reset();
  contexte_.reset();
  Form1_.reset();
}

}  // namespace arbolys::ui
