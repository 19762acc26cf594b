/*
 * Builds the export dialog from the `Formats` table, so that the position of an item in the format
 * list is also its row in that table. `mettreAJour`, `options`, `filtre` and `extension` all read
 * the current format through that shared index. Changing the format enables only the options it
 * uses. `options` turns the state of every widget into one `OptionsExport`. Every instance shares
 * a single static queue of test answers.
 */
#include "ui/dialogs/TExporter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogs/ExecutionModale.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

namespace {

// Built on first use and shared by every TExporter; `ajouterReponse` and `activerModeTest` act on
// this one queue, so one call affects all instances.
ReponsesDeTest<int>& reponses() {
  static ReponsesDeTest<int> file;
  return file;
}

using exportation::FormatExport;
using exportation::StyleBranches;

// One table row: the engine's format, the list caption and the save filter, each text marked for
// translation under the "TExporter" context so `tr` finds it at display time.
struct Format {
  FormatExport format;
  const char* texte;
  const char* filtre;
};

// In the order of the list; the texts are translated where they are shown.
constexpr Format Formats[] = {
    {FormatExport::Crochets, QT_TRANSLATE_NOOP("TExporter", "Clé à crochets (texte)"),
     QT_TRANSLATE_NOOP("TExporter", "Texte|*.txt")},
    {FormatExport::Indentee, QT_TRANSLATE_NOOP("TExporter", "Clé indentée (texte)"),
     QT_TRANSLATE_NOOP("TExporter", "Texte|*.txt")},
    {FormatExport::Markdown, QT_TRANSLATE_NOOP("TExporter", "Markdown"),
     QT_TRANSLATE_NOOP("TExporter", "Markdown|*.md")},
    {FormatExport::Html, QT_TRANSLATE_NOOP("TExporter", "Page HTML interactive"),
     QT_TRANSLATE_NOOP("TExporter", "Page HTML|*.html")},
    {FormatExport::Latex, QT_TRANSLATE_NOOP("TExporter", "Document LaTeX"),
     QT_TRANSLATE_NOOP("TExporter", "LaTeX|*.tex")},
    {FormatExport::KeyBase, QT_TRANSLATE_NOOP("TExporter", "Tableau KeyBase (tabulations)"),
     QT_TRANSLATE_NOOP("TExporter", "KeyBase|*.tsv")},
    {FormatExport::KeyBaseCsv, QT_TRANSLATE_NOOP("TExporter", "Tableau KeyBase (CSV)"),
     QT_TRANSLATE_NOOP("TExporter", "KeyBase CSV|*.csv")},
};

}  // namespace

TExporter::TExporter(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Exporter la clé transformée"));
  format_ = new QComboBox(this);
  format_->setObjectName(QStringLiteral("format"));
  // Items go in table order, so combo index i is `Formats[i]`; reordering the table moves the
  // list, the filters and the enabling rules together.
  for (const Format& f : Formats) format_->addItem(tr(f.texte));
  branches_ = new QComboBox(this);
  branches_->setObjectName(QStringLiteral("branches"));
  // The order of these three must match `styles` in `options`: index 0 gives Tirets, 1 Lettres and
  // 2 Primes.
  branches_->addItem(tr("1. … puis – …"));
  branches_->addItem(tr("1a. … puis 1b. …"));
  branches_->addItem(tr("1. … puis 1'. …"));
  renvois_ = new QCheckBox(tr("Numéro du couplet d'où l'on vient : 3(1)"), this);
  renvois_->setObjectName(QStringLiteral("renvois"));
  titre_ = new QLineEdit(this);
  titre_->setObjectName(QStringLiteral("titre"));
  titre_->setPlaceholderText(tr("Titre du document (facultatif)"));

  langue_ = new QComboBox(this);
  langue_->setObjectName(QStringLiteral("langue"));
  // Index 0 sets no language in `options`, so `OptionsExport` keeps its own default.
  langue_->addItem(tr("Celle de la clé"));
  langue_->addItem(tr("En français"));
  langue_->addItem(tr("En anglais"));
  largeur_ = new QSpinBox(this);
  largeur_->setObjectName(QStringLiteral("largeur"));
  // At 0 the box shows "Sans coupure" instead of "0 caractères", and 0 reaches `options`
  // unchanged.
  largeur_->setRange(0, 400);
  largeur_->setValue(80);
  largeur_->setSpecialValueText(tr("Sans coupure"));
  largeur_->setSuffix(tr(" caractères"));

  auto* formulaire = new QFormLayout;
  formulaire->addRow(tr("Format :"), format_);
  formulaire->addRow(tr("Branches :"), branches_);
  formulaire->addRow(QString(), renvois_);
  formulaire->addRow(tr("Titre :"), titre_);
  formulaire->addRow(tr("Langue :"), langue_);
  formulaire->addRow(tr("Largeur :"), largeur_);
  auto* boutons = new QDialogButtonBox(this);
  QPushButton* exporter = boutons->addButton(tr("Exporter ..."), QDialogButtonBox::AcceptRole);
  exporter->setDefault(true);
  boutons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(formulaire);
  colonne->addWidget(boutons);
  // These codes are what `executer` returns: 1 for Exporter, 2 for Annuler.
  connect(boutons, &QDialogButtonBox::accepted, this, [this] { done(1); });
  connect(boutons, &QDialogButtonBox::rejected, this, [this] { done(2); });
  // The connection is made before the index is set, so the change from 0 to 3 on the next line
  // already runs `mettreAJour`.
  connect(format_, &QComboBox::currentIndexChanged, this, [this] { mettreAJour(); });
  // Row 3 of the table is `FormatExport::Html`.
  format_->setCurrentIndex(3);  // the interactive page, what most authors want to share
  mettreAJour();
}

void TExporter::mettreAJour() {
  // The tables carry neither lead marks nor back-references.
  const FormatExport f = Formats[format_->currentIndex()].format;
  // For example, KeyBaseCsv (row 6) gives false and greys out branches, back-references, title and
  // language; Html keeps them all but width, which only Crochets and Indentee (rows 0 and 1) use.
  const bool imprime = f != FormatExport::KeyBase && f != FormatExport::KeyBaseCsv;
  branches_->setEnabled(imprime);
  renvois_->setEnabled(imprime);
  titre_->setEnabled(imprime);
  langue_->setEnabled(imprime);
  largeur_->setEnabled(f == FormatExport::Crochets || f == FormatExport::Indentee);
}

int TExporter::executer() { return executerModal(*this, reponses(), format_); }

// Reads every widget whether enabled or not, so a greyed option still carries its last value into
// the result.
exportation::OptionsExport TExporter::options() const {
  exportation::OptionsExport o;
  o.format = Formats[format_->currentIndex()].format;
  static constexpr StyleBranches styles[] = {StyleBranches::Tirets, StyleBranches::Lettres, StyleBranches::Primes};
  o.branches = styles[branches_->currentIndex()];
  o.renvoisArriere = renvois_->isChecked();
  // A title of only blanks becomes an empty string.
  o.titre = titre_->text().trimmed().toStdString();
  if (langue_->currentIndex() == 1) o.langue = exportation::Langue::Francais;
  if (langue_->currentIndex() == 2) o.langue = exportation::Langue::Anglais;
  // The spin box range keeps the value between 0 and 400, so the cast never sees a negative
  // number.
  o.largeur = static_cast<std::size_t>(largeur_->value());
  return o;
}

// Translated at each call; for Html this gives "Page HTML|*.html" in the source language.
QString TExporter::filtre() const { return tr(Formats[format_->currentIndex()].filtre); }

QString TExporter::extension() const {
  // `mid(1)` drops the first character of the extension text the engine gives for the chosen
  // format.
  return QString::fromStdString(exportation::extensionFormat(Formats[format_->currentIndex()].format)).mid(1);
}

// Static: the answer goes into the queue shared by every TExporter.
void TExporter::ajouterReponse(int resultat) { reponses().ajouter(resultat); }
void TExporter::activerModeTest(bool actif) { reponses().activerModeTest(actif); }

}  // namespace arbolys::ui
