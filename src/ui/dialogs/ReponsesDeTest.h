// The test seam shared by the modal dialogs and the message boxes: a test queues the next
// answers, and the dialog then returns them without showing itself; in test mode a dialog
// with no queued answer returns its cancel answer, so that no test ever waits on a window.
// A dialog class takes the seam by deriving from AvecReponsesDeTest.
#pragma once

#include <deque>
#include <optional>

namespace arbolys::ui {

template <typename Reponse>
class ReponsesDeTest {
 public:
  void ajouter(const Reponse& reponse) { file_.push_back(reponse); }
  void activerModeTest(bool actif) {
    modeTest_ = actif;
    if (!actif) file_.clear();
  }
  bool modeTest() const { return modeTest_; }
  void vider() { file_.clear(); }

  // The next queued answer, if any; it is taken out of the queue.
  std::optional<Reponse> prendre() {
    if (file_.empty()) return std::nullopt;
    Reponse r = file_.front();
    file_.pop_front();
    return r;
  }

 private:
  std::deque<Reponse> file_;
  bool modeTest_ = false;
};

// The seam of one dialog class: `Dialogue::ajouterReponse(r)` queues an answer,
// `Dialogue::activerModeTest(actif)` turns test mode on or off (off also empties the queue),
// and the dialog's code reads `reponses()`. One queue per class.
template <typename Dialogue, typename Reponse = int>
class AvecReponsesDeTest {
 public:
  static void ajouterReponse(const Reponse& reponse) { reponses().ajouter(reponse); }
  static void activerModeTest(bool actif) { reponses().activerModeTest(actif); }

 protected:
  static ReponsesDeTest<Reponse>& reponses() {
    static ReponsesDeTest<Reponse> r;
    return r;
  }
};

}  // namespace arbolys::ui
