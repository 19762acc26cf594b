/*
 * Paints each line of the "Aspect du menu" list on white. A command entry shows the text
 * texteAffiche derives from it, shifted 25 pixels right to leave room for its picture, which is
 * drawn in a 16-pixel square at the left when pictures are set. Any other entry shows its raw text
 * 2 pixels in. sizeHint adds the same 25 pixels to the default width and fixes the height at
 * HauteurLigne.
 */
#include "ui/toolbar/DessinAspectMenu.h"

#include <QPainter>

#include "ui/common/Conversion.h"
#include "core/toolbar/EntierDecimal.h"
#include "core/toolbar/EntreeBarre.h"
#include "ui/toolbar/ListeImages.h"

namespace arbolys::ui {

void DessinAspectMenu::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const std::string entree = versCp1252(index.data(Qt::DisplayRole).toString());
  const QRect r = option.rect;
  peintre->save();
  peintre->fillRect(r, Qt::white);
  peintre->setFont(option.font);
  peintre->setPen(Qt::black);
  const QRect zoneTexte = r.adjusted(0, 1, 0, 0);
  const bool commande = arbolys::genreEntree(entree) == arbolys::GenreEntree::Commande;
  if (commande)
    peintre->drawText(zoneTexte.adjusted(25, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      versQString(arbolys::texteAffiche(entree)));
  else
    peintre->drawText(zoneTexte.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      versQString(entree));
  if (commande && images_ != nullptr) {
    // The picture number is read from the part textePicture takes out of the entry. When
    // entierDecimal yields nothing, -1 asks ListeImages for a null pixmap, so no picture is drawn.
    const std::optional<int> numero = arbolys::entierDecimal(arbolys::textePicture(entree));
    const QPixmap image = images_->image(numero.value_or(-1));
    if (!image.isNull()) peintre->drawPixmap(QRect(r.left() + 2, r.top(), HauteurLigne, HauteurLigne), image);
  }
  // The white lines would hide the selection: a frame shows it.
  if (option.state & QStyle::State_Selected) {
    peintre->setPen(QPen(option.palette.highlight().color(), 1, Qt::DotLine));
    // The frame is drawn one pixel inside the right and bottom edges so it stays within the row's
    // rectangle.
    peintre->drawRect(r.adjusted(0, 0, -1, -1));
  }
  peintre->restore();
}

QSize DessinAspectMenu::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width() + 25, HauteurLigne};
}

}  // namespace arbolys::ui
