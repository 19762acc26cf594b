/*
 * Ranks the style library against a key in a dialog and lets the user pick one. analyser clears
 * the window, keeps the first lines for the previews and starts a worker that loads the styles and
 * ranks them on its own, possibly shortened, copy of the key, with a shared stop flag. A 50 ms
 * timer polls that worker through verifier, which moves the result in and fills the table.
 * Selecting a row shows the style's description and before/after previews; the button or a double
 * click emits styleChoisi and closes. arreter, also run by the destructor, raises the flag and
 * waits for the worker.
 */
#include "ui/app/FenetreStyles.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "core/run/LectureAuto.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"

namespace arbolys::ui {

namespace {

// Caps both previews and the copy kept for the "before" pane, and is passed to the worker as the
// number of lines kept per style.
constexpr std::size_t LignesApercu = 20;

// Lines past the first LignesApercu are dropped; the rest are joined by single breaks.
QString premieresLignes(const arbolys::Cle& cle) {
  QStringList l;
  for (std::size_t i = 0; i < cle.size() && i < LignesApercu; ++i) l << versQString(cle[i]);
  return l.join(QLatin1Char('\n'));
}

QPlainTextEdit* apercu(QWidget* parent, const QString& nom) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(nom);
  t->setReadOnly(true);
  t->setLineWrapMode(QPlainTextEdit::NoWrap);
  return t;
}

}  // namespace

QString FenetreStyles::dossierStyles() {
  // The program folder goes to the core as local 8-bit file-name bytes, and the answer is decoded
  // the same way; an empty answer means no styles folder.
  const std::string programme(QFile::encodeName(QCoreApplication::applicationDirPath()).constData());
  return QFile::decodeName(arbolys::dossierStylesDuProgramme(programme).c_str());
}

FenetreStyles::FenetreStyles(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FenetreStyles"));
  setWindowTitle(tr("Style de la clé"));
  resize(980, 700);
  auto* v = new QVBoxLayout(this);
  etat_ = new QLabel(this);
  etat_->setObjectName(QStringLiteral("etat"));
  etat_->setTextFormat(Qt::PlainText);
  v->addWidget(etat_);

  table_ = new QTableWidget(0, 4, this);
  table_->setObjectName(QStringLiteral("classement"));
  table_->setHorizontalHeaderLabels({tr("Style"), tr("Erreurs de syntaxe"), tr("Noms atteints"), tr("Défauts")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  // The counts keep their whole headers.
  for (int c = 1; c < 4; ++c) table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  table_->verticalHeader()->setVisible(false);
  // Each row is the font height plus 6 pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  // Room for about ten styles; the previews take the rest.
  table_->setMaximumHeight(table_->horizontalHeader()->sizeHint().height() +
                           10 * table_->verticalHeader()->defaultSectionSize() + 4);
  v->addWidget(table_);

  description_ = new QLabel(this);
  description_->setObjectName(QStringLiteral("description"));
  description_->setTextFormat(Qt::PlainText);
  description_->setWordWrap(true);
  v->addWidget(description_);

  auto* apercus = new QSplitter(Qt::Horizontal, this);
  auto* gauche = new QWidget(apercus);
  auto* vg = new QVBoxLayout(gauche);
  vg->setContentsMargins(0, 0, 0, 0);
  vg->addWidget(new QLabel(tr("Avant (vingt premières lignes)"), gauche));
  avant_ = apercu(gauche, QStringLiteral("avant"));
  vg->addWidget(avant_);
  auto* droite = new QWidget(apercus);
  auto* vd = new QVBoxLayout(droite);
  vd->setContentsMargins(0, 0, 0, 0);
  vd->addWidget(new QLabel(tr("Après ce style"), droite));
  apres_ = apercu(droite, QStringLiteral("apres"));
  vd->addWidget(apres_);
  apercus->addWidget(gauche);
  apercus->addWidget(droite);
  v->addWidget(apercus, 1);

  auto* boutons = new QDialogButtonBox(this);
  utiliser_ = boutons->addButton(tr("Utiliser ce style"), QDialogButtonBox::AcceptRole);
  utiliser_->setObjectName(QStringLiteral("utiliser"));
  // Stays disabled until a row is shown by montrerStyle.
  utiliser_->setEnabled(false);
  boutons->addButton(QDialogButtonBox::Close);
  v->addWidget(boutons);
  // The Close button has the rejected role, so it closes the dialog without a choice.
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(utiliser_, &QPushButton::clicked, this, [this] {
    const int rang = table_->currentRow();
    // Guards against no current row (-1) and against a row left from a cleared ranking.
    if (rang < 0 || static_cast<std::size_t>(rang) >= classement_.size()) return;
    const arbolys::Style& s = bibliotheque_.styles[classement_[static_cast<std::size_t>(rang)].style];
    emit styleChoisi(s.ordres, versQString(arbolys::nomDansLaLangue(s)));
    accept();
  });
  // Only the current row is taken from the signal; montrerStyle handles -1 when the table is
  // emptied.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int rang) { montrerStyle(rang); });
  // A double click on a style uses it, as its button does.
  connect(table_, &QTableWidget::cellDoubleClicked, utiliser_, &QPushButton::click);

  // Started by analyser and stopped once verifier has taken the result.
  horloge_ = new QTimer(this);
  horloge_->setInterval(50);
  connect(horloge_, &QTimer::timeout, this, &FenetreStyles::verifier);
}

// Makes sure no worker is still running once the dialog's members are gone.
FenetreStyles::~FenetreStyles() { arreter(); }

void FenetreStyles::arreter() {
  if (!enCours_.valid()) return;
  // The styles under way end their run; no other starts.
  *arret_ = true;
  // Blocks the window's thread until the worker returns; it reaches the flag only through
  // reglages.arret.
  enCours_.wait();
  // The future is emptied, so verifier finds nothing to collect and the result is discarded.
  enCours_ = {};
}

void FenetreStyles::analyser(const arbolys::Cle& source) {
  // Any previous analysis is stopped first; its result is never read.
  arreter();
  horloge_->stop();
  classement_.clear();
  bibliotheque_ = {};
  table_->setRowCount(0);
  avant_->clear();
  apres_->clear();
  description_->clear();
  utiliser_->setEnabled(false);
  const QString dossier = dossierStyles();
  // Without a folder, no worker starts and the timer stays stopped.
  if (dossier.isEmpty()) {
    etat_->setText(tr("Aucun style trouvé : le dossier « styles » manque à côté du programme."));
    return;
  }
  // The previews use the first lines of the full key, independent of the worker's copy.
  debutSource_.assign(source.begin(),
                      source.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(source.size(), LignesApercu)));
  etat_->setText(tr("Essai de chaque style sur la clé d'origine ..."));
  // The worker reads the library and keeps its own copy of the key: the window's key may change
  // meanwhile. A key larger than the bound is ranked on its first lines.
  bool coupe = false;
  // A fresh flag for each analysis, so raising one never touches another run.
  arret_ = std::make_shared<std::atomic<bool>>(false);
  enCours_ =
      std::async(std::launch::async, [cle = arbolys::debutDeCle(source, arbolys::OctetsClassement, &coupe),
                                      dossier = std::string(QFile::encodeName(dossier).constData()), arret = arret_] {
        Classement c;
        c.bibliotheque = arbolys::chargerStyles(dossier);
        arbolys::ReglagesClassement reglages;
        reglages.lignesGardees = LignesApercu;
        reglages.arret = arret.get();
        // An empty library returns no evaluations; verifier then shows the missing-folder message.
        if (c.bibliotheque.styles.empty()) return c;
        arbolys::StyleLecteur lecteur;
        c.evaluations = arbolys::classerAvecLecteur(cle, c.bibliotheque.styles, lecteur, true, reglages);
        // The reader's result is taken out after ranking to describe the reader's own entry.
        c.lecture = std::move(lecteur.lecture);
        return c;
      });
  surLeDebut_ = coupe;
  horloge_->start();
}

void FenetreStyles::verifier() {
  // wait_for with zero never blocks; the valid check covers an emptied future.
  if (!enCours_.valid() || enCours_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  horloge_->stop();
  // get() can be called once; the future is invalid afterwards.
  Classement resultat = enCours_.get();
  bibliotheque_ = std::move(resultat.bibliotheque);
  classement_ = std::move(resultat.evaluations);
  lecture_ = std::move(resultat.lecture);
  if (bibliotheque_.styles.empty()) {
    etat_->setText(tr("Aucun style trouvé : le dossier « styles » manque à côté du programme."));
    return;
  }
  // When the worker ranked a shortened key, every evaluation is marked partial, which
  // montrerClassement shows beside the names.
  if (surLeDebut_)
    for (arbolys::EvaluationStyle& e : classement_) e.partiel = true;
  montrerClassement();
}

void FenetreStyles::montrerClassement() {
  table_->setRowCount(static_cast<int>(classement_.size()));
  for (std::size_t r = 0; r < classement_.size(); ++r) {
    const arbolys::EvaluationStyle& e = classement_[r];
    // e.style indexes the library's styles.
    const arbolys::Style& s = bibliotheque_.styles[e.style];
    const int ligne = static_cast<int>(r);
    // Counted on the first lines of a long key only: said beside its name.
    table_->setItem(
        ligne, 0,
        new QTableWidgetItem(e.partiel ? versQString(arbolys::nomDansLaLangue(s)) + tr(" (premières lignes seulement)")
                                       : versQString(arbolys::nomDansLaLangue(s))));
    table_->setItem(ligne, 1, new QTableWidgetItem(QString::number(e.erreursSyntaxe)));
    table_->setItem(ligne, 2, new QTableWidgetItem(QString::number(e.noms)));
    table_->setItem(ligne, 3, new QTableWidgetItem(QString::number(e.defauts)));
  }
  // Readable only when the first entry has no error and reached at least one name.
  const bool lisible = !classement_.empty() && classement_.front().sansErreur() && classement_.front().noms > 0;
  etat_->setText(lisible ? tr("Styles classés pour la clé d'origine : le premier est le plus probable.")
                         : tr("Aucun style ne lit cette clé sans erreur ; le plus proche est en tête."));
  if (!classement_.empty()) {
    // Selecting the first row triggers currentCellChanged, hence montrerStyle(0).
    table_->setCurrentCell(0, 0);
    // The arrows go from style to style at once.
    table_->setFocus();
  }
}

void FenetreStyles::montrerStyle(int rang) {
  if (rang < 0 || static_cast<std::size_t>(rang) >= classement_.size()) {
    // -1 arrives when the table is emptied by setRowCount(0).
    utiliser_->setEnabled(false);
    return;
  }
  const arbolys::EvaluationStyle& e = classement_[static_cast<std::size_t>(rang)];
  const arbolys::Style& s = bibliotheque_.styles[e.style];
  // The reader's entry describes the reading result instead of a stored description.
  description_->setText(
      s.identifiant == arbolys::IdentifiantLecteur ? texteLecture() : versQString(arbolys::descriptionDansLaLangue(s)));
  avant_->setPlainText(premieresLignes(debutSource_));
  // The "after" pane shows the first lines of the evaluation's own key e.cle.
  apres_->setPlainText(premieresLignes(e.cle));
  utiliser_->setEnabled(true);
}

QString FenetreStyles::texteLecture() const {
  // Picks the English fields when the current language is English, the others otherwise.
  const bool anglais = langueCourante() == Langue::Anglais;
  QString t = tr("Lecture : %1 ; confiance %2 %")
                  .arg(QString::fromStdString(anglais ? lecture_.descriptionAnglais : lecture_.description))
                  .arg(static_cast<int>(lecture_.confiance * 100 + 0.5));
  // The break is reported only when the reading is not coherent and gives a line above 0.
  if (!lecture_.coherente() && lecture_.ligneRupture > 0)
    t += QLatin1Char('\n') + tr("La lecture se rompt ligne %1 : %2")
                                 .arg(lecture_.ligneRupture)
                                 .arg(QString::fromStdString(anglais ? lecture_.ruptureAnglais : lecture_.rupture));
  return t;
}

}  // namespace arbolys::ui
