// Answers given in advance: for the tests and the command-line tool. When the script of a
// question is exhausted the default answer of that question is used.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/report/Questions.h"

namespace arbolys {

class QuestionsScriptees : public Questions {
 public:
  struct Correction {
    ChoixErreur choix = ChoixErreur::Abandonner;
    std::string phrase;  // used with Corriger
  };

  std::deque<ChoixLigneSansNumero> reponsesLigneSansNumero;
  std::deque<bool> reponsesRenvoi;
  std::deque<Correction> reponsesErreur;

  ChoixLigneSansNumero defautLigneSansNumero = ChoixLigneSansNumero::Fermer;
  bool defautRenvoi = false;
  ChoixErreur defautErreur = ChoixErreur::Abandonner;

  // What was asked, in order.
  std::vector<QuestionLigneSansNumero> questionsLigneSansNumero;
  std::vector<std::string> questionsRenvoi;
  std::vector<std::size_t> lignesSuspectes;   // every suspicious line shown
  std::vector<std::size_t> erreursDemandees;  // those for which the dialog was shown

  ChoixLigneSansNumero ligneSansNumero(const QuestionLigneSansNumero& question) override;
  bool confirmerRenvoi(const std::string& message) override;
  void montrerLigneSuspecte(std::size_t index) override;
  ChoixErreur erreurProbable(const std::string& avant, std::string& phrase, const std::string& apres,
                             std::size_t index) override;
};

}  // namespace arbolys
