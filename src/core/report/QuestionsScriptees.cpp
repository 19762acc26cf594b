/*
 * Each call first records its question in that question's log vector, then answers from the front
 * of its script deque, removing that answer; an empty deque gives the default answer instead, so a
 * script shorter than the run ends on the defaults.
 */
#include "core/report/QuestionsScriptees.h"

namespace arbolys {

ChoixLigneSansNumero QuestionsScriptees::ligneSansNumero(const QuestionLigneSansNumero& question) {
  questionsLigneSansNumero.push_back(question);
  if (reponsesLigneSansNumero.empty()) return defautLigneSansNumero;
  const auto r = reponsesLigneSansNumero.front();
  reponsesLigneSansNumero.pop_front();
  return r;
}

bool QuestionsScriptees::confirmerRenvoi(const std::string& message) {
  questionsRenvoi.push_back(message);
  if (reponsesRenvoi.empty()) return defautRenvoi;
  const bool r = reponsesRenvoi.front();
  reponsesRenvoi.pop_front();
  return r;
}

void QuestionsScriptees::montrerLigneSuspecte(std::size_t index) { lignesSuspectes.push_back(index); }

ChoixErreur QuestionsScriptees::erreurProbable(const std::string&, std::string& phrase, const std::string&,
                                               std::size_t index) {
  erreursDemandees.push_back(index);
  if (reponsesErreur.empty()) return defautErreur;
  const Correction r = reponsesErreur.front();
  reponsesErreur.pop_front();
  // Only Corriger writes the scripted text into `phrase`; with Abandonner or AbandonTotal the line
  // goes back as it came in, whatever the scripted phrase holds.
  if (r.choix == ChoixErreur::Corriger) phrase = r.phrase;
  return r.choix;
}

}  // namespace arbolys
