// What the walk window tells about one line of the transformed key: its couplet number, its
// text, what it does and where it leads. Plain data, Windows-1252; the texts keep the blanks
// that surround them in the line.
#pragma once

#include <string>
#include <string_view>

namespace arbolys {

struct InformationLigne {
  std::string indice;       // the characters before the first ","
  std::string texte;        // the text, or the description of a line ending on a name
  std::string status;       // one of the four texts below
  std::string destination;  // the couplet or sub-key to go to, the name reached, or "--"

  // `devient` is the sub-key marker.
  static InformationLigne de(std::string_view ligne, std::string_view devient);

  static const std::string& DoitAller();      // "Doit aller au n°..."
  static const std::string& RenvoiSousCle();  // "Renvois à une clé secondaire"
  static const std::string& DebutSousCle();   // "Début de clé secondaire"
  static const std::string& Terminee();       // "Détermination terminée"
};

}  // namespace arbolys
