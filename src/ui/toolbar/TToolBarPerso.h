// A toolbar whose buttons repeat menu commands of the window that owns it. Which commands, in
// which order, with which pictures and with what gaps and dividers is a list of entries kept in
// a section of a settings file and edited in the dialog "Personaliser".
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolBar>

#include "core/toolbar/ReglagesBarre.h"

namespace arbolys {
struct BoutonPrevu;
}

namespace arbolys::ui {

class ListeImages;
class TBarreIconePerso;

class TToolBarPerso final : public QToolBar {
  Q_OBJECT
 public:
  // When the settings file is written: after Ok in the dialog, when the owner window closes, or
  // only on `SauverBarre`.
  enum Sauveg { Automatique, Fermeture, sur_demande };

  // A button counts as the toolbar's own while its property "tag" holds this value.
  static constexpr int TagBouton = 0xF7100;

  // Takes over the owner's being shown (reload) and closing (save when `Fermeture`).
  explicit TToolBarPerso(QWidget* proprietaire);
  ~TToolBarPerso() override;

  QString FichierIni() const { return fichierIni_; }
  void setFichierIni(const QString& chemin) { fichierIni_ = chemin; }
  QString SectionIni() const { return sectionIni_; }
  void setSectionIni(const QString& section) { sectionIni_ = section; }
  const ListeImages* ImagesMenu() const { return images_; }
  void setImagesMenu(const ListeImages* images) { images_ = images; }
  Sauveg Sauvegarde() const { return sauvegarde_; }
  void setSauvegarde(Sauveg s) { sauvegarde_ = s; }
  bool PopupAccepte() const { return popupAccepte_; }
  void setPopupAccepte(bool accepte) { popupAccepte_ = accepte; }
  // Fixed texts: a written version is kept apart and never read back, comments cannot change.
  static QString Version();
  void setVersion(const QString& texte) { versionEcrite_ = texte; }
  static QString VosCommentaires();
  void setVosCommentaires(const QString&) {}

  QStringList entrees() const;
  void fixerEntrees(const QStringList& entrees);
  bool raccourci() const { return reglages_.raccourci; }
  bool aide() const { return reglages_.aide; }
  TBarreIconePerso* dialogue() const;
  // The widgets of the buttons the toolbar made, left to right.
  QList<QWidget*> boutons() const;

  // Reload the file, refill the dialog and rebuild. False (with the reason) when the file exists
  // but cannot be read; the buttons are rebuilt from the entries as they were.
  bool ChargerBarre(QString* erreur = nullptr);
  // The dialog; after Ok the entries and flags are taken, saved when `Automatique`, and rebuilt.
  // False (with the reason) when that save failed.
  bool ParametrerBarre(QString* erreur = nullptr);
  // Writes the settings whatever `Sauvegarde` says. False (with the reason) when it fails.
  bool SauverBarre(QString* erreur = nullptr);

  bool LireFichierIni(QString* erreur = nullptr);
  bool EcrireFichierIni(QString* erreur = nullptr);
  void ConstruireBoutons();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void retirerBoutons();
  QWidget* creerBouton(const arbolys::BoutonPrevu& b);
  void remplirDialogue();

  QWidget* proprietaire_;
  QPointer<TBarreIconePerso> dialogue_;  // the owner window may delete it first
  QString fichierIni_;
  QString sectionIni_ = QStringLiteral("Bar Icone 1");
  const ListeImages* images_ = nullptr;
  Sauveg sauvegarde_ = Automatique;
  bool popupAccepte_ = false;
  QString versionEcrite_;
  arbolys::ReglagesBarre reglages_;
  QList<QPointer<QWidget>> crees_;
};

}  // namespace arbolys::ui
