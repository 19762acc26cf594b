// The answers of the command-line tool, which never waits for anyone: a line without number
// is left as it is, the question of the renvois is answered No, and a line whose renvoi equals
// its indice is reported on standard error ("suspect N: TEXT", N zero-based) and left.
#pragma once

#include <cstddef>
#include <string>

#include "core/report/Questions.h"

namespace arbolys::cli {

class QuestionsLigneDeCommande : public Questions {
 public:
  ChoixLigneSansNumero ligneSansNumero(const QuestionLigneSansNumero& question) override;
  bool confirmerRenvoi(const std::string& message) override;
  ChoixErreur erreurProbable(const std::string& avant, std::string& phrase, const std::string& apres,
                             std::size_t index) override;
};

}  // namespace arbolys::cli
