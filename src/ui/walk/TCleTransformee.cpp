#include "walk/TCleTransformee.h"

#include <QLabel>
#include <QVBoxLayout>

namespace arbolys::ui {

TCleTransformee::TCleTransformee(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("CleTransformee"));
  setWindowTitle(QStringLiteral("Clé transformée"));
  resize(640, 480);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(new QLabel(QStringLiteral("Clé transformée"), this));
}

}  // namespace arbolys::ui
