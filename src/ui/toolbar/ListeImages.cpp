/*
 * Builds the 44 toolbar pictures once, at construction, from the Dessins table. For each row the
 * theme icon is tried first when allowed, then the SVG drawing stored in the resources, and
 * finally the row's badge is painted over the lower right corner. Every picture is a transparent
 * 20 x 20 pixmap, so theme icons and the program's own drawings come out the same size. Lookups by
 * number give a null pixmap or icon outside the list, and appliquerAuxActions gives actions their
 * pictures through their "image" property.
 */
#include "ui/toolbar/ListeImages.h"

#include <QAction>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped here at file scope. The
// constructor calls it before any ":/arbolys/barre/icones" drawing is loaded.
static void chargerRessourcesBarre() { Q_INIT_RESOURCE(iconesBarre); }

namespace arbolys::ui {

namespace {

// The badge painted over a picture: none, a green dot for the transformed key, or an orange square
// for the configuration files.
enum class Pastille { Aucune, CleTransformee, Configuration };

// One row of the picture table. pastille defaults to none, so most rows give only the file and the
// theme name.
struct Dessin {
  const char* fichier;  // under icones/
  const char* theme;    // standard icon name, or nullptr
  Pastille pastille = Pastille::Aucune;
};

// Indexed by picture number.
const Dessin Dessins[ListeImages::Nombre] = {
    {"efface", "edit-clear"},                                            // 0 Efface tout
    {"ouvrir", "document-open"},                                         // 1 Ouvre
    {"copier", "edit-copy"},                                             // 2 Copier (source key)
    {"coller", "edit-paste"},                                            // 3 Coller
    {"chercher", "edit-find"},                                           // 4 Chercher (source key)
    {"remplacer", "edit-find-replace"},                                  // 5 Remplacer ... par ...
    {"visualiser", nullptr},                                             // 6 Visualise
    {"enregistrer", nullptr},                                            // 7
    {"couper", "edit-cut"},                                              // 8
    {"annuler", "edit-undo"},                                            // 9
    {"refaire", "edit-redo"},                                            // 10
    {"enregistrer-sous", "document-save-as", Pastille::CleTransformee},  // 11 Enregistrer sous ...
    {"copier", "edit-copy", Pastille::CleTransformee},                   // 12 Copier (transformed key)
    {"visualiser", nullptr, Pastille::CleTransformee},                   // 13 Visualiser
    {"chercher", "edit-find", Pastille::CleTransformee},                 // 14 Chercher (transformed key)
    {"panneau", nullptr},                                                // 15 Visualiser paramètrage
    {"coller", "edit-paste", Pastille::CleTransformee},                  // 16
    {"barre-icones", nullptr},                                           // 17 Paramétrer la barre d'icones
    {"tout-selectionner", "edit-select-all"},                            // 18
    {"supprimer", "edit-delete"},                                        // 19
    {"lancer", "media-playback-start"},                                  // 20 Lancer
    {"historique", "document-open-recent"},                              // 21 Historique des transformations
    {"arreter", "process-stop"},                                         // 22
    {"verticale", nullptr},                                              // 23 Verticale
    {"a-propos", "help-about"},                                          // 24 A propos ...
    {"horizontale", nullptr},                                            // 25 Horizontale
    {"aide", "help-contents"},                                           // 26 Aide
    {"enregistrer", "document-save", Pastille::Configuration},           // 27 Configuration, Enregistrer
    {"ouvrir", "document-open", Pastille::Configuration},                // 28 Configuration, Ouvrir
    {"extraire", nullptr},                                               // 29 Extraire
    {"imprimer", "document-print"},                                      // 30
    {"verifier", "tools-check-spelling"},                                // 31
    {"trier-croissant", "view-sort-ascending"},                          // 32 Trier
    {"commentaire", nullptr},                                            // 33 Mettre comme commentaire
    {"trier-decroissant", "view-sort-descending"},                       // 34
    {"police", nullptr},                                                 // 35 Police (source key)
    {"police", nullptr, Pastille::CleTransformee},                       // 36 Police (transformed key)
    {"zoom", "zoom-in"},                                                 // 37
    {"aller-ligne", "go-jump"},                                          // 38 Aller à la ligne (source key)
    {"aller-ligne", "go-jump", Pastille::CleTransformee},                // 39 Aller à la ligne (transformed key)
    {"haut", "go-up"},                                                   // 40
    {"bas", "go-down"},                                                  // 41
    {"ajouter", "list-add"},                                             // 42
    {"retirer", "list-remove"},                                          // 43
};

// A fully transparent Cote x Cote pixmap. Every picture is painted onto one, so any pixels left
// uncovered stay see-through.
QPixmap transparente() {
  QPixmap p(ListeImages::Cote, ListeImages::Cote);
  p.fill(Qt::transparent);
  return p;
}

// Renders the resource SVG named by fichier, scaled to fill the whole 20 x 20 square, with
// antialiasing.
QPixmap dessinPropre(const char* fichier) {
  QPixmap p = transparente();
  QSvgRenderer rendu(QStringLiteral(":/arbolys/barre/icones/%1.svg").arg(QLatin1String(fichier)));
  QPainter peintre(&p);
  peintre.setRenderHint(QPainter::Antialiasing);
  rendu.render(&peintre, QRectF(0, 0, ListeImages::Cote, ListeImages::Cote));
  return p;
}

// Returns a null pixmap when the theme gives no icon or no pixmap, which makes the constructor
// fall back to the program's own drawing. Otherwise the theme's pixmap, which may be another size,
// is scaled smoothly into a 20 x 20 square.
QPixmap iconeDuTheme(const char* nom) {
  const QIcon icone = QIcon::fromTheme(QLatin1String(nom));
  if (icone.isNull()) return {};
  const QPixmap source = icone.pixmap(ListeImages::Cote, ListeImages::Cote);
  if (source.isNull()) return {};
  QPixmap p = transparente();
  QPainter peintre(&p);
  peintre.setRenderHint(QPainter::SmoothPixmapTransform);
  peintre.drawPixmap(QRect(0, 0, ListeImages::Cote, ListeImages::Cote), source);
  return p;
}

// The badge fills the 7 x 7 square from 12.5 to 19.5 on both axes, in the picture's lower right
// corner. Its white 1.2-pixel outline sets it apart from the drawing beneath.
void poserPastille(QPixmap& p, Pastille pastille) {
  if (pastille == Pastille::Aucune) return;
  QPainter peintre(&p);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(QPen(Qt::white, 1.2));
  const QRectF place(12.5, 12.5, 7, 7);
  if (pastille == Pastille::CleTransformee) {
    peintre.setBrush(QColor(0x2e, 0x9d, 0x3a));
    peintre.drawEllipse(place);
  } else {
    peintre.setBrush(QColor(0xef, 0x6c, 0x00));
    peintre.drawRect(place);
  }
}

}  // namespace

// With avecTheme false the theme is never asked. images_ ends with one pixmap per table row, in
// table order, so index i holds picture number i.
ListeImages::ListeImages(bool avecTheme) {
  chargerRessourcesBarre();
  images_.reserve(Nombre);
  for (const Dessin& d : Dessins) {
    QPixmap p;
    // hasThemeIcon is checked first, but iconeDuTheme can still return null. That is why the next
    // line tests p rather than relying on which branch ran.
    if (avecTheme && d.theme != nullptr && QIcon::hasThemeIcon(QLatin1String(d.theme))) p = iconeDuTheme(d.theme);
    if (p.isNull()) p = dessinPropre(d.fichier);
    poserPastille(p, d.pastille);
    images_.append(p);
  }
}

// Example: image(-1) and image(44) both return a null pixmap, and image(0) returns the "efface"
// picture.
QPixmap ListeImages::image(int numero) const {
  if (numero < 0 || numero >= images_.size()) return {};
  return images_[numero];
}

// A null pixmap gives a null QIcon instead of an icon built from nothing.
QIcon ListeImages::icone(int numero) const {
  const QPixmap p = image(numero);
  return p.isNull() ? QIcon() : QIcon(p);
}

// An action keeps its icon when it has no "image" property or one that does not convert to an int.
// A number outside the list gives it a null icon.
void ListeImages::appliquerAuxActions(const QList<QAction*>& actions) const {
  for (QAction* a : actions) {
    bool ok = false;
    const int numero = a->property("image").toInt(&ok);
    if (ok) a->setIcon(icone(numero));
  }
}

}  // namespace arbolys::ui
