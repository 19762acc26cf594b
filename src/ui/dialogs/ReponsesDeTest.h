// The test seam shared by the modal dialogs: a test queues the next answers, and the dialog
// then returns them without showing itself; in test mode a dialog with no queued answer
// returns its cancel answer, so that no test ever waits on a window.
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

}  // namespace arbolys::ui
