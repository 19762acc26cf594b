#include "actions/Tactions.h"

#include <QKeyEvent>

namespace arbolys::ui {

Tactions::Tactions(arbolys::EtatActions& etat, QWidget* parent) : QDialog(parent), etat_(etat) {}
Tactions::~Tactions() = default;
void Tactions::fixerListePrincipale(const QStringList& ordres, int selection) {
  listePrincipale_ = ordres;
  selectionPrincipale_ = selection;
}
QStringList Tactions::ordres() const { return {}; }
int Tactions::selectionOrdres() const { return -1; }
QString Tactions::resultat() const { return {}; }
QString Tactions::parametres() const { return {}; }
QString Tactions::ordreCompose() const { return {}; }
void Tactions::fixerACorriger(const QString&) {}
QString Tactions::aCorriger() const { return {}; }
bool Tactions::a_corrigerClick() { return false; }
int Tactions::executer() { return 2; }
bool Tactions::modeCorrection() const { return windowTitle() == QStringLiteral("Correction"); }
void Tactions::ajouterReponse(int) {}
void Tactions::activerModeTest(bool) {}
QTreeWidgetItem* Tactions::noeud(int) const { return nullptr; }
void Tactions::AjouteClick() {}
void Tactions::inserrerClick() {}
void Tactions::corrigeClick() {}
void Tactions::TreeView1Click() {}
void Tactions::ordresClick() {}
void Tactions::va_debutClick() {}
void Tactions::hautClick() {}
void Tactions::basClick() {}
void Tactions::va_finClick() {}
void Tactions::EffaceClick() {}
void Tactions::V_parametresClick() {}
void Tactions::LesactionsChange() {}
void Tactions::FormActivate() {}
bool Tactions::eventFilter(QObject* o, QEvent* e) { return QDialog::eventFilter(o, e); }
void Tactions::keyPressEvent(QKeyEvent* e) { QDialog::keyPressEvent(e); }

}  // namespace arbolys::ui
