// "Clé de base": a read-only copy of the source key, shown without waiting ("Visualise").
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QSlider;

namespace arbolys::ui {

class TCleBase : public QWidget {
  Q_OBJECT
 public:
  explicit TCleBase(QWidget* parent = nullptr);

  // Empties the view, then copies every line (Windows-1252) of the key into it.
  void afficherLignes(const std::vector<std::string>& cle);

  QPlainTextEdit* texte() const { return cle_; }
  QSlider* curseurPolice() const { return TrackBar1_; }

 protected:
  // The first time: centred on the main window, below its menus.
  void showEvent(QShowEvent* e) override;

 public slots:
  void TrackBar1Change(int position);

 private:
  QSlider* TrackBar1_ = nullptr;
  QPlainTextEdit* cle_ = nullptr;
  bool place_ = false;
};

}  // namespace arbolys::ui
