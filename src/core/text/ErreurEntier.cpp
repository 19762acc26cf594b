#include "core/text/ErreurEntier.h"

#include "core/text/Cp1252.h"

namespace arbolys {

// The message is Windows-1252 like every text of the engine: "'x' n'est pas une valeur
// entière correcte".
ErreurEntier::ErreurEntier(const std::string& texte)
    : std::runtime_error("'" + texte + "'" + cp1252::W(" n'est pas une valeur entière correcte")), texte_(texte) {}

}  // namespace arbolys
