// "Transformation › Style de la clé ..." and the offer of the detected style after opening a key.
#include <QStatusBar>
#include <QTextBlock>

#include "ui/actions/Tactions.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/FenetreStyles.h"
#include "ui/app/OffreStyle.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"

namespace arbolys::ui {

void TForm1::creerOffreStyle() {
  offreStyle_ = new OffreStyle(
      statusBar(), [this] { return ordres(); },
      [this](const std::vector<std::string>& o, const QString& nom) { utiliserStyle(o, nom); }, this);
}

void TForm1::brancherApercu() {
  if (fenetres_.actions == nullptr) return;
  // Only the first lines: the preview never reads a whole long key.
  fenetres_.actions->fixerSource([this] {
    arbolys::Cle premieres;
    constexpr std::size_t Blocs = 200;
    for (QTextBlock b = cle_->document()->firstBlock(); b.isValid() && premieres.size() < Blocs; b = b.next())
      premieres.push_back(versCp1252(b.text()));
    return premieres;
  });
}

void TForm1::utiliserStyle(const std::vector<std::string>& ordres, const QString& nom) {
  fixerOrdres(versQStringList(ordres));
  journal(QStringLiteral("Ordres du style : ") + nom);
  // Whatever the offer proposed, the user has chosen now.
  if (offreStyle_ != nullptr) offreStyle_->retirer();
}

void TForm1::StyleCleClick() {
  if (fenetreStyles_ == nullptr) {
    fenetreStyles_ = new FenetreStyles(this);
    connect(fenetreStyles_, &FenetreStyles::styleChoisi, this,
            [this](const std::vector<std::string>& o, const QString& nom) { utiliserStyle(o, nom); });
  }
  fenetreStyles_->analyser(cle_->lignes());
  fenetreStyles_->show();
  fenetreStyles_->raise();
  fenetreStyles_->activateWindow();
}

}  // namespace arbolys::ui
