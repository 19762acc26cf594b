// The text of a file written by another tool, as UTF-8: UTF-8 (with or without byte order
// marks, however many), UTF-16 and UTF-32 told by their byte order marks (a spreadsheet's
// "Unicode text"), else Windows-1252. A text that still holds a NUL character is refused: it
// is no text table (or a UTF-16 file without its mark).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arbolys::exportation {

struct TexteImporte {
  bool reussi = false;
  std::string utf8;
  std::string erreur;  // why it failed (Windows-1252, French)
};

TexteImporte decoderTexteImporte(std::string_view octets);

// Appends the UTF-8 form of `point` (a code point that is no surrogate, at most U+10FFFF).
void ajouterUtf8(std::string& out, char32_t point);

// A key line from UTF-8 text, in the engine's encoding (Windows-1252): a character without a
// form there becomes "?", counted in `remplaces`.
std::string versLigneCle(std::string_view utf8, std::size_t& remplaces);

}  // namespace arbolys::exportation
