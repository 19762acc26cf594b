#include "analysis/TExtraction.h"

#include <QLabel>
#include <QVBoxLayout>

namespace arbolys::ui {

TExtraction::TExtraction(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Extraction"));
  setWindowTitle(QStringLiteral("Extraction de arbolys"));
  resize(640, 480);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(new QLabel(QStringLiteral("Extraction de arbolys"), this));
}

void TExtraction::FormActivate() {}

}  // namespace arbolys::ui
