/*
 * Gives fixed answers to the engine's questions, so a command-line run never waits on a user: each
 * question takes the refusing or stopping choice, and a probable error is first printed on
 * standard error with its index.
 */
#include "cli/QuestionsLigneDeCommande.h"

#include "cli/FichiersCli.h"

namespace arbolys::cli {

ChoixLigneSansNumero QuestionsLigneDeCommande::ligneSansNumero(const QuestionLigneSansNumero&) {
  return ChoixLigneSansNumero::Fermer;
}

bool QuestionsLigneDeCommande::confirmerRenvoi(const std::string&) { return false; }

ChoixErreur QuestionsLigneDeCommande::erreurProbable(const std::string&, std::string& phrase, const std::string&,
                                                     std::size_t index) {
  direSurErreur("suspect " + std::to_string(index) + ": " + phrase);
  return ChoixErreur::Abandonner;
}

}  // namespace arbolys::cli
