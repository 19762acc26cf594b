// The work in progress, without any widget: the source key and the transformed key (each a
// `DocumentCle`), the order list, the actions' state, the run's report and the undo history.
// The editors, the order list, the extraction and walk windows are views of it: they read it
// and are told of its changes by signals. The commands that change a key (open, clear, run,
// sort, renumber, a correction, a replacement, a hand edit) go through it, each one undo step.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/EtatActions.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/report/Rapport.h"
#include "core/run/Lancement.h"
#include "core/text/Texte.h"

namespace arbolys::ui {

class Atelier;

// One key as a document: its lines (Windows-1252 bytes), a version that grows at every change
// (undo and redo included), whether it differs from what was last opened or saved, and the
// file it came from or went to.
class DocumentCle final : public QObject {
  Q_OBJECT
 public:
  const arbolys::Cle& lignes() const { return *lignes_; }
  std::size_t nombreLignes() const { return lignes_->size(); }
  bool estVide() const { return lignes_->empty(); }
  // The lines as they stand, shared: cheap to take on the window's thread, readable on any
  // thread; later changes of the document do not change it.
  std::shared_ptr<const arbolys::Cle> instantane() const { return lignes_; }
  std::uint64_t version() const { return version_; }
  // Changed since opened, cleared or saved (an empty key never counts as changed).
  bool modifie() const { return etat_ != etatEnregistre_ && !lignes_->empty(); }
  QString nomFichier() const { return nomFichier_; }
  // After a save: the document is "as on disk", under this name.
  void marquerEnregistre(const QString& nomFichier);

 signals:
  // Lines [debut, debut + retirees) were replaced by `ajoutees` lines. A change of the whole
  // key has debut 0 and retirees the former number of lines.
  void lignesChangees(int debut, int retirees, int ajoutees);
  // The modified state or the file name changed.
  void etatChange();

 private:
  friend class Atelier;
  friend class CommandeLignes;
  explicit DocumentCle(QObject* parent) : QObject(parent) {}
  // Puts `autres` in place of lines [debut, debut + n) and gives back the lines taken out in
  // `autres`; the state id and the file name are exchanged the same way.
  void echanger(int debut, int n, arbolys::Cle& autres, std::uint64_t& etat, QString* nom);
  arbolys::Cle& modifiables();

  std::shared_ptr<arbolys::Cle> lignes_ = std::make_shared<arbolys::Cle>();
  std::uint64_t version_ = 0;
  std::uint64_t etat_ = 0;  // identifies the content; equal ids, equal content
  std::uint64_t etatEnregistre_ = 0;
  QString nomFichier_;
};

// What a run needs, taken from the model on the window's thread: its own copies, so the run
// may work on another thread.
struct PreparationLancement {
  std::shared_ptr<const arbolys::Cle> source;
  std::vector<std::string> ordres;
  arbolys::EtatActions etat;
  bool historiqueActif = true;
};

class Atelier final : public QObject {
  Q_OBJECT
 public:
  // How many steps "Annuler" goes back.
  static constexpr int ProfondeurAnnulation = 20;

  explicit Atelier(QObject* parent = nullptr);

  DocumentCle& source() { return *source_; }
  DocumentCle& transformee() { return *transformee_; }
  const DocumentCle& source() const { return *source_; }
  const DocumentCle& transformee() const { return *transformee_; }
  QUndoStack& annulations() { return annulations_; }
  arbolys::EtatActions& etatActions() { return etat_; }
  const arbolys::EtatActions& etatActions() const { return etat_; }
  arbolys::Rapport& rapport() { return rapport_; }

  // --- The order list ---
  const QStringList& ordres() const { return ordres_; }
  void fixerOrdres(const QStringList& ordres);
  // Order i rewritten from the actions' state (`EtatActions::ordreCompose`).
  void remplacerOrdre(int i, const QString& ordre);

  // --- Changes of a key, each one undo step named `libelle` ---
  // Lines [debut, debut + n) become `nouvelles`.
  void remplacerLignes(DocumentCle& document, int debut, int n, arbolys::Cle nouvelles, const QString& libelle);
  // The whole key (the run, the sort, the renumbering); the file name stays.
  void remplacerCle(DocumentCle& document, arbolys::Cle nouvelles, const QString& libelle);
  // A hand edit in a view: successive edits inside the same line make one step.
  void modifierALaMain(DocumentCle& document, int debut, int n, arbolys::Cle nouvelles);
  // "Ouvre": the source key from a file, the transformed key emptied, one step.
  void ouvrirSource(arbolys::Cle lignes, const QString& nomFichier);
  // A saved transformed key opened again: the source key stays as it is.
  void ouvrirTransformee(arbolys::Cle lignes, const QString& nomFichier);
  // "Efface tout": both keys emptied, one step.
  void effacerTout();

  // --- Engine commands on the transformed key ---
  // The syntax check with the current settings.
  std::vector<arbolys::LigneErronee> verifier() const;
  // "Trier"; the log says what was done.
  void trier();
  // "Renuméroter": the bad lines when the syntax check fails (nothing changes); otherwise
  // the key renumbered (one undo step, none when nothing moves) and an empty list.
  std::vector<arbolys::LigneErronee> renumeroter();

  // --- The run ("Lancer") ---
  PreparationLancement preparerLancement() const;
  // The run's key becomes the transformed key (one undo step); its state and its report join
  // the model's.
  void terminerLancement(arbolys::Cle final, arbolys::EtatActions etat, arbolys::Rapport&& rapport);
  // The whole run on this thread, questions asked through `questions` (tests, batch use).
  arbolys::ResultatLancement lancer(arbolys::Questions& questions);

 signals:
  void ordresChanges();

 private:
  void pousser(DocumentCle& document, int debut, int n, arbolys::Cle nouvelles, const QString& libelle, bool aLaMain,
               bool avecNom, const QString& nom);
  void journal(const QString& ligne);

  DocumentCle* source_;
  DocumentCle* transformee_;
  QUndoStack annulations_;
  QStringList ordres_;
  arbolys::EtatActions etat_;
  arbolys::Rapport rapport_;
  std::uint64_t prochainEtat_ = 1;
};

}  // namespace arbolys::ui
