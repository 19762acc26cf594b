/*
 * Every key change is pushed as a CommandeLignes on one QUndoStack, and its redo and undo both
 * call DocumentCle::echanger to swap the command's lines with a range of the document. Each push
 * takes a fresh state id from prochainEtat_, swapped with the document's like the lines, so
 * modifie() only compares that id with the one recorded at open or save. Lines sit in a shared_ptr
 * so readers' snapshots stay valid; sort, renumbering and runs replace the whole transformed key.
 */
#include "ui/app/Atelier.h"

#include <QUndoCommand>
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/analysis/ReglagesAnalyse.h"
#include "core/analysis/TriCle.h"
#include "core/export/Renumerotation.h"
#include "ui/common/Conversion.h"

namespace arbolys::ui {

// --- DocumentCle ---------------------------------------------------------------------------

arbolys::Cle& DocumentCle::modifiables() {
  // A snapshot taken by a reader (a run, the extraction window's worker) keeps the old lines.
  if (lignes_.use_count() > 1) lignes_ = std::make_shared<arbolys::Cle>(*lignes_);
  return *lignes_;
}

// Since the removed lines, the state id and the name all go back into the caller's variables, a
// second call with the same range size restores the document. Example: lines A,B,C,D with debut 1,
// n 2 and autres {X} give A,X,D, and autres becomes {B,C}.
void DocumentCle::echanger(int debut, int n, arbolys::Cle& autres, std::uint64_t& etat, QString* nom) {
  const bool avantModifie = modifie();
  const QString avantNom = nomFichier_;
  const std::size_t autresAvant = autres.size();
  if (debut == 0 && n == static_cast<int>(lignes_->size())) {
    // The whole key: the vectors change hands, no line is copied or moved.
    auto nouvelles = std::make_shared<arbolys::Cle>(std::move(autres));
    // When a snapshot still shares the vector, the old lines are copied so the reader's lines stay
    // as they were; otherwise they are moved out.
    if (lignes_.use_count() > 1) autres = *lignes_;
    else autres = std::move(*lignes_);
    lignes_ = std::move(nouvelles);
  } else {
    arbolys::Cle& l = modifiables();
    const auto d = l.begin() + debut;
    arbolys::Cle retirees(std::make_move_iterator(d), std::make_move_iterator(d + n));
    const auto apres = l.erase(d, d + n);
    l.insert(apres, std::make_move_iterator(autres.begin()), std::make_move_iterator(autres.end()));
    autres = std::move(retirees);
  }
  std::swap(etat_, etat);
  if (nom != nullptr) std::swap(nomFichier_, *nom);
  ++version_;
  emit lignesChangees(debut, n, static_cast<int>(autresAvant));
  // etatChange follows lignesChangees only when modifie() or the file name really changed.
  if (avantModifie != modifie() || avantNom != nomFichier_) emit etatChange();
}

void DocumentCle::marquerEnregistre(const QString& nomFichier) {
  // The current id becomes the saved one, so modifie() stays false until a swap brings in another
  // id.
  etatEnregistre_ = etat_;
  nomFichier_ = nomFichier;
  emit etatChange();
}

// --- The undo steps ------------------------------------------------------------------------

// Holds the lines of its range that are not in the document (the old ones after redo, the
// new ones after undo); undo and redo both exchange them with the document's.
class CommandeLignes final : public QUndoCommand {
 public:
  static constexpr int IdALaMain = 1;

  CommandeLignes(DocumentCle& document, int debut, int enPlace, arbolys::Cle autres, std::uint64_t etat,
                 const QString& libelle, bool aLaMain, bool avecNom, QString nom, QUndoCommand* parent = nullptr)
      : QUndoCommand(libelle, parent),
        document_(document),
        debut_(debut),
        enPlace_(enPlace),
        autres_(std::move(autres)),
        etat_(etat),
        aLaMain_(aLaMain),
        avecNom_(avecNom),
        nom_(std::move(nom)) {}

  void redo() override { echanger(); }
  void undo() override { echanger(); }
  // QUndoStack never merges commands whose id is -1, so only a hand edit pushed on top of a hand
  // edit is offered to mergeWith.
  int id() const override { return aLaMain_ ? IdALaMain : -1; }

  // Typing inside one line: the later edit joins this one, which keeps the line as it was
  // before the first.
  bool mergeWith(const QUndoCommand* autre) override {
    const auto* c = dynamic_cast<const CommandeLignes*>(autre);
    if (c == nullptr || !c->aLaMain_ || &c->document_ != &document_) return false;
    if (c->debut_ != debut_ || c->enPlace_ != 1 || enPlace_ != 1 || c->autres_.size() != 1 || autres_.size() != 1)
      return false;
    // Merging keeps this command's autres_ and etat_, the line and state id from before the first
    // edit, and drops the later command's. One undo thus restores the line as it was before all
    // the typing.
    return true;
  }

 private:
  // Before the swap enPlace_ counts the range's lines in the document; afterwards the document
  // holds autres_'s former lines, so their count becomes enPlace_. Example: 3 lines replaced by 1
  // gives n 3, enPlace_ 1, and autres_ then holds the 3 old lines.
  void echanger() {
    const int n = enPlace_;
    enPlace_ = static_cast<int>(autres_.size());
    document_.echanger(debut_, n, autres_, etat_, avecNom_ ? &nom_ : nullptr);
  }

  DocumentCle& document_;
  int debut_;
  int enPlace_;
  arbolys::Cle autres_;
  std::uint64_t etat_;
  bool aLaMain_;
  bool avecNom_;
  QString nom_;
};

// --- Atelier -------------------------------------------------------------------------------

Atelier::Atelier(QObject* parent)
    : QObject(parent), source_(new DocumentCle(this)), transformee_(new DocumentCle(this)) {
  annulations_.setUndoLimit(ProfondeurAnnulation);
}

void Atelier::fixerOrdres(const QStringList& ordres) {
  ordres_ = ordres;
  emit ordresChanges();
}

void Atelier::remplacerOrdre(int i, const QString& ordre) {
  if (i < 0 || i >= ordres_.size()) return;
  ordres_[i] = ordre;
  emit ordresChanges();
}

void Atelier::pousser(DocumentCle& document, int debut, int n, arbolys::Cle nouvelles, const QString& libelle,
                      bool aLaMain, bool avecNom, const QString& nom) {
  const int taille = static_cast<int>(document.nombreLignes());
  // The range is clamped into the document, so a range past the end becomes an append or a shorter
  // replacement. Example: 10 lines, debut 12, n 5 give debut 10, n 0. QUndoStack::push runs redo
  // at once, so the document changes here.
  debut = std::clamp(debut, 0, taille);
  n = std::clamp(n, 0, taille - debut);
  annulations_.push(
      new CommandeLignes(document, debut, n, std::move(nouvelles), prochainEtat_++, libelle, aLaMain, avecNom, nom));
}

void Atelier::remplacerLignes(DocumentCle& document, int debut, int n, arbolys::Cle nouvelles, const QString& libelle) {
  pousser(document, debut, n, std::move(nouvelles), libelle, false, false, {});
}

void Atelier::remplacerCle(DocumentCle& document, arbolys::Cle nouvelles, const QString& libelle) {
  pousser(document, 0, static_cast<int>(document.nombreLignes()), std::move(nouvelles), libelle, false, false, {});
}

void Atelier::modifierALaMain(DocumentCle& document, int debut, int n, arbolys::Cle nouvelles) {
  pousser(document, debut, n, std::move(nouvelles), tr("Modification"), true, false, {});
}

void Atelier::ouvrirSource(arbolys::Cle lignes, const QString& nomFichier) {
  annulations_.beginMacro(tr("Ouvre"));
  // Both pushes sit in one macro, so one undo brings back both keys and their file names.
  pousser(*transformee_, 0, static_cast<int>(transformee_->nombreLignes()), {}, tr("Ouvre"), false, true, QString());
  pousser(*source_, 0, static_cast<int>(source_->nombreLignes()), std::move(lignes), tr("Ouvre"), false, true,
          nomFichier);
  annulations_.endMacro();
  // As on disk: the opened key is the saved state.
  source_->etatEnregistre_ = source_->etat_;
  emit source_->etatChange();
  rapport_.journal.vider();
  journal(QStringLiteral("Tout est effacé"));
  journal(QStringLiteral("Charge le fichier : ") + nomFichier);
}

void Atelier::ouvrirTransformee(arbolys::Cle lignes, const QString& nomFichier) {
  pousser(*transformee_, 0, static_cast<int>(transformee_->nombreLignes()), std::move(lignes), tr("Ouvrir"), false,
          true, nomFichier);
  transformee_->etatEnregistre_ = transformee_->etat_;
  emit transformee_->etatChange();
  journal(QStringLiteral("Charge la clé transformée : ") + nomFichier);
}

void Atelier::effacerTout() {
  annulations_.beginMacro(tr("Efface tout"));
  pousser(*transformee_, 0, static_cast<int>(transformee_->nombreLignes()), {}, tr("Efface tout"), false, true,
          QString());
  pousser(*source_, 0, static_cast<int>(source_->nombreLignes()), {}, tr("Efface tout"), false, true, QString());
  annulations_.endMacro();
  rapport_.journal.vider();
  journal(QStringLiteral("Je viens de tout effacer"));
}

std::vector<arbolys::LigneErronee> Atelier::verifier() const {
  return arbolys::VerifierSyntaxe(transformee_->lignes(), etat_.parametres.Rem, etat_.parametres.Devient);
}

void Atelier::trier() {
  arbolys::Cle lignes = transformee_->lignes();
  arbolys::TrierCle(lignes, etat_.parametres.Devient, rapport_.journal);
  // No undo step is pushed when sorting left the lines in the same order.
  if (lignes != transformee_->lignes()) remplacerCle(*transformee_, std::move(lignes), tr("Trier"));
}

std::vector<arbolys::LigneErronee> Atelier::renumeroter() {
  std::vector<arbolys::LigneErronee> erreurs = verifier();
  // A key that fails the syntax check is never renumbered.
  if (!erreurs.empty()) return erreurs;
  journal(QStringLiteral("Renumérotation des couplets"));
  exportation::Renumerotation r =
      exportation::renumeroter(transformee_->lignes(), arbolys::ReglagesAnalyse(etat_.parametres));
  if (r.cle != transformee_->lignes()) remplacerCle(*transformee_, std::move(r.cle), tr("Renuméroter"));
  journal(QStringLiteral("Renumérotation réussie"));
  return {};
}

PreparationLancement Atelier::preparerLancement() const {
  PreparationLancement p;
  p.source = source_->instantane();
  p.ordres = versLignesCp1252(ordres_);
  p.etat = etat_;
  p.historiqueActif = rapport_.historiqueActif;
  return p;
}

void Atelier::terminerLancement(arbolys::Cle final, arbolys::EtatActions etat, arbolys::Rapport&& rapport) {
  etat_ = std::move(etat);
  rapport_.journal.ajouter(std::move(rapport.journal));
  rapport_.historique = std::move(rapport.historique);
  rapport_.simplePosition = rapport.simplePosition;
  rapport_.simpleMaximum = rapport.simpleMaximum;
  rapport_.totalPosition = rapport.totalPosition;
  rapport_.totalMaximum = rapport.totalMaximum;
  remplacerCle(*transformee_, std::move(final), tr("Lancer"));
}

arbolys::ResultatLancement Atelier::lancer(arbolys::Questions& questions) {
  PreparationLancement p = preparerLancement();
  arbolys::Rapport rapport;
  rapport.historiqueActif = p.historiqueActif;
  arbolys::Cle final;
  arbolys::Lancement lancement(p.etat, rapport, questions);
  // The run works on its own copy of the snapshot and fills `final`, which terminerLancement then
  // pushes as the transformed key.
  arbolys::ResultatLancement resultat = lancement.lancer(arbolys::Cle(*p.source), p.ordres, final);
  terminerLancement(std::move(final), std::move(p.etat), std::move(rapport));
  return resultat;
}

void Atelier::journal(const QString& ligne) { rapport_.journal.ajouter(versCp1252(ligne)); }

}  // namespace arbolys::ui
