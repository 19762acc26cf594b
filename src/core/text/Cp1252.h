// Windows-1252, the code page of every key, order and settings file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arbolys::cp1252 {

// Unicode code point of a Windows-1252 byte. The five unassigned bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same value, so every byte survives a round trip.
char32_t versUnicode(unsigned char octet);

// Windows-1252 byte of a code point; false when the code page has no form for it.
bool depuisUnicode(char32_t point, unsigned char& octet);

// Windows-1252 text to UTF-8.
std::string versUtf8(std::string_view texte);

// UTF-8 text to Windows-1252. A character without a Windows-1252 form, or a byte that is not
// part of a valid UTF-8 sequence, becomes "?"; `remplaces` (when given) counts them.
std::string depuisUtf8(std::string_view utf8, std::size_t* remplaces = nullptr);

// True when `texte` is valid UTF-8 and holds at least one multi-byte sequence.
bool estUtf8Multioctet(std::string_view texte);

// The program's own French texts are written in UTF-8 in the sources; this gives their
// Windows-1252 bytes.
inline std::string W(std::string_view utf8) { return depuisUtf8(utf8); }

}  // namespace arbolys::cp1252
