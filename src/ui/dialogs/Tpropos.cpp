/*
 * Draws a fixed white "about" box: a rendered SVG picture covering the whole box, the name, a
 * version line and an OK button. A tooltip-coloured label follows the pointer over the picture
 * through an event filter. The version is stored by `fixerVersion` and copied to its label by
 * `FormActivate`. That copy runs on each activation, on each `executer` and right after the
 * version is set.
 */
#include "ui/dialogs/Tpropos.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

#include "ui/dialogs/ExecutionModale.h"
#include "ui/dialogs/ReponsesDeTest.h"

// The picture lives in a resource of this static library: it must be registered by name.
static void chargerRessourcesAPropos() { Q_INIT_RESOURCE(apropos); }

namespace arbolys::ui {

namespace {
// The box's fixed size, also used for the picture label and to place the moving label and the OK
// button from the bottom edge.
constexpr int kLargeur = 404;
constexpr int kHauteur = 344;

// Renders the resource SVG scaled onto a 334×227 pixmap. The transparent fill leaves the white box
// showing around the drawing.
QPixmap dessinerArbre() {
  chargerRessourcesAPropos();
  QSvgRenderer rendu(QStringLiteral(":/arbolys/ArbreCle.svg"));
  QPixmap image(334, 227);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  rendu.render(&peintre);
  return image;
}
}  // namespace

QString Tpropos::motImage() { return tr("Dichotomie"); }

Tpropos::Tpropos(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(tr("A propos"));
  setFixedSize(kLargeur, kHauteur);
  QPalette blanc = palette();
  blanc.setColor(QPalette::Window, Qt::white);
  setPalette(blanc);
  // Without auto-fill, the white Window colour set in the palette would not be painted.
  setAutoFillBackground(true);

  // The picture covers the whole box, its drawing centred, so that the pointer's position
  // over it is also its position in the box.
  ProgramIcon_ = new QLabel(this);
  ProgramIcon_->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon_->setGeometry(0, 0, kLargeur, kHauteur);
  ProgramIcon_->setAlignment(Qt::AlignCenter);
  ProgramIcon_->setPixmap(dessinerArbre());
  ProgramIcon_->setToolTip(motImage());
  // Tracking lets move events arrive without a button held down.
  ProgramIcon_->setMouseTracking(true);
  ProgramIcon_->installEventFilter(this);

  ProductName_ = new QLabel(QStringLiteral("Arbolys"), this);
  ProductName_->setObjectName(QStringLiteral("ProductName"));
  QFont titre = font();
  titre.setPixelSize(32);
  titre.setBold(true);
  ProductName_->setFont(titre);
  QPalette rouge = ProductName_->palette();
  rouge.setColor(QPalette::WindowText, Qt::red);
  ProductName_->setPalette(rouge);
  ProductName_->move(12, 8);
  // Sized to the 32-pixel bold font, so its height can place the version line below it.
  ProductName_->adjustSize();

  LaVersion_ = new QLabel(this);
  LaVersion_->setObjectName(QStringLiteral("LaVersion"));
  // Placed 2 pixels under the name: y = 8 + name height + 2.
  LaVersion_->setGeometry(14, 8 + ProductName_->height() + 2, kLargeur - 28, 20);

  etiquette_ = new QLabel(motImage(), this);
  QPalette bulle = etiquette_->palette();
  // Takes the tooltip colours so it looks like the real tooltip.
  bulle.setColor(QPalette::Window, bulle.color(QPalette::ToolTipBase));
  bulle.setColor(QPalette::WindowText, bulle.color(QPalette::ToolTipText));
  etiquette_->setPalette(bulle);
  etiquette_->setAutoFillBackground(true);
  etiquette_->setContentsMargins(2, 1, 2, 1);
  etiquette_->adjustSize();
  // The starting place until the pointer first moves over the picture.
  etiquette_->move(14, kHauteur - 40);
  // The label must not catch the pointer it follows.
  etiquette_->setAttribute(Qt::WA_TransparentForMouseEvents);

  OKButton_ = new QPushButton(tr("OK"), this);
  OKButton_->setObjectName(QStringLiteral("OKButton"));
  OKButton_->setDefault(true);
  OKButton_->setGeometry(kLargeur - 87, kHauteur - 37, 75, 25);
  connect(OKButton_, &QPushButton::clicked, this, [this] { done(1); });
}

void Tpropos::fixerVersion(const QString& version) {
  version_ = version;
  FormActivate();
}

// Only copies the stored text; calling it any number of times leaves the same label.
void Tpropos::FormActivate() { LaVersion_->setText(version_); }

void Tpropos::ProgramIconMouseMove(int x, int y) {
  // Puts the label's bottom-right corner 5 pixels above and left of the pointer. With the pointer
  // at (200,150) and a 70×20 label it moves to (125,125).
  etiquette_->move(x - etiquette_->width() - 5, y - etiquette_->height() - 5);
}

bool Tpropos::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == ProgramIcon_ && evenement->type() == QEvent::MouseMove) {
    QPoint p = static_cast<QMouseEvent*>(evenement)->position().toPoint();
    ProgramIconMouseMove(p.x(), p.y());
  }
  // The move is not consumed, so the picture still gets the event and shows its tooltip.
  return QDialog::eventFilter(objet, evenement);
}

bool Tpropos::event(QEvent* evenement) {
  if (evenement->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(evenement);
}

int Tpropos::executer() {
  FormActivate();
  return executerModal(*this, reponses());
}

}  // namespace arbolys::ui
