// The run's and the actions' questions, answered by the program's dialogs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/report/Questions.h"

class QWidget;

namespace arbolys::ui {

class TErreur;
class TRetourLigne;

class QuestionsDialogues final : public arbolys::Questions {
 public:
  // `montrer` brings a suspicious line into view in both keys; `corrigee` tells that the
  // engine is about to write a corrected line, so the view can follow.
  struct Vue {
    std::function<void(std::size_t index)> montrer;
    std::function<void(std::size_t index, const std::string& phrase)> corrigee;
  };

  QuestionsDialogues(QWidget* parent, TRetourLigne& retourLigne, TErreur& erreur, Vue vue);

  arbolys::ChoixLigneSansNumero ligneSansNumero(const arbolys::QuestionLigneSansNumero& question) override;
  bool confirmerRenvoi(const std::string& message) override;
  void montrerLigneSuspecte(std::size_t index) override;
  arbolys::ChoixErreur erreurProbable(const std::string& avant, std::string& phrase, const std::string& apres,
                                      std::size_t index) override;

 private:
  QWidget* parent_;
  TRetourLigne& retourLigne_;
  TErreur& erreur_;
  Vue vue_;
};

// Puts the questions of an engine run on a worker thread (ui/common/TravailDeFond.h) to
// `questions` on the window's thread, and waits for the answers.
class QuestionsRelayees final : public arbolys::Questions {
 public:
  explicit QuestionsRelayees(arbolys::Questions& questions) : questions_(questions) {}

  arbolys::ChoixLigneSansNumero ligneSansNumero(const arbolys::QuestionLigneSansNumero& question) override;
  bool confirmerRenvoi(const std::string& message) override;
  void montrerLigneSuspecte(std::size_t index) override;
  arbolys::ChoixErreur erreurProbable(const std::string& avant, std::string& phrase, const std::string& apres,
                                      std::size_t index) override;

 private:
  arbolys::Questions& questions_;
};

}  // namespace arbolys::ui
