// The questions an action or the run may put to the user in the middle of its work. The
// desktop program answers them with modal dialogs; the command-line tool and the tests answer
// from a script (QuestionsScriptees).
#pragma once

#include <cstddef>
#include <string>

namespace arbolys {

// "Que faire ?": a line that does not start with a number, when the action is set to ask.
struct QuestionLigneSansNumero {
  std::string avant;  // line i-1, empty for the first line
  std::string ligne;  // line i
  std::string apres;  // line i+1, empty for the last line
  std::size_t index = 0;
  bool remonterPermis = false;  // "Remonter" and "Même nurméro que précédent" (i > 0)
};
enum class ChoixLigneSansNumero { Supprimer, Remonter, MemeNumero, Remarque, Fermer };

// The dialog of a probable renvoi error ("Erreur probable sur ligne ..."), with its results.
enum class ChoixErreur { Corriger = 1, Abandonner = 2, AbandonTotal = 3 };

class Questions {
 public:
  virtual ~Questions() = default;

  virtual ChoixLigneSansNumero ligneSansNumero(const QuestionLigneSansNumero& question) = 0;

  // "Considérer le dernier nombre ... comme un renvois ?" — true for Yes.
  virtual bool confirmerRenvoi(const std::string& message) = 0;

  // A line whose renvoi equals its indice was found at `index`: bring it into view in both
  // keys (called for every such line, whether the dialog is then shown or not).
  virtual void montrerLigneSuspecte(std::size_t /*index*/) {}

  // Shows the suspicious line for correction. `phrase` comes in as the line and, with
  // Corriger, goes out as the corrected text.
  virtual ChoixErreur erreurProbable(const std::string& avant, std::string& phrase, const std::string& apres,
                                     std::size_t index) = 0;
};

}  // namespace arbolys
