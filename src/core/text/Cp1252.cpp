/*
 * Converts between Windows-1252 bytes and UTF-8 text. Windows-1252 equals Unicode below 0x80 and
 * from 0xA0 to 0xFF, so only the 0x80..0x9F range goes through the table; versUnicode reads it
 * forward and depuisUnicode scans it backward. versUtf8 encodes each byte's code point with
 * ajouterUtf8. depuisUtf8 and estUtf8Multioctet share decoder, which rejects malformed sequences.
 */
#include "core/text/Cp1252.h"

#include <array>

namespace arbolys::cp1252 {

namespace {

// 0x80..0x9F; 0 marks the bytes the code page leaves unassigned.
constexpr std::array<char32_t, 32> Plage80 = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                              0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Picks the shortest form by range. For example, p = 0xE9 is below 0x800, so it becomes two bytes:
// 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void ajouterUtf8(std::string& sortie, char32_t p) {
  if (p < 0x80) {
    sortie.push_back(static_cast<char>(p));
  } else if (p < 0x800) {
    sortie.push_back(static_cast<char>(0xC0 | (p >> 6)));
    sortie.push_back(static_cast<char>(0x80 | (p & 0x3F)));
  } else if (p < 0x10000) {
    sortie.push_back(static_cast<char>(0xE0 | (p >> 12)));
    sortie.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (p & 0x3F)));
  } else {
    sortie.push_back(static_cast<char>(0xF0 | (p >> 18)));
    sortie.push_back(static_cast<char>(0x80 | ((p >> 12) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (p & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at `i`; returns its length, 0 when invalid.
std::size_t decoder(std::string_view s, std::size_t i, char32_t& p) {
  const auto u = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = u(i);
  std::size_t n;
  char32_t min;
  if (c < 0x80) {
    p = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    n = 2, p = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, p = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, p = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A lead byte whose continuation bytes would run past the end of the text counts as invalid, so
  // reading never goes beyond `s`.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((u(i + k) & 0xC0) != 0x80) return 0;
    p = (p << 6) | (u(i + k) & 0x3F);
  }
  // `min` rejects overlong forms: C0 80 would decode to 0, below 0x80. Surrogates and anything
  // past 0x10FFFF are rejected too.
  if (p < min || p > 0x10FFFF || (p >= 0xD800 && p <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

char32_t versUnicode(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F) {
    const char32_t p = Plage80[octet - 0x80];
    // An unassigned byte keeps its own value as a C1 control, which depuisUnicode maps back.
    return p != 0 ? p : octet;
  }
  return octet;
}

bool depuisUnicode(char32_t point, unsigned char& octet) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) {
    octet = static_cast<unsigned char>(point);
    return true;
  }
  for (unsigned k = 0; k < Plage80.size(); ++k) {
    // Unassigned slots are matched as 0x80 + k, so a C1 control from versUnicode returns to its
    // original byte.
    const char32_t p = Plage80[k] != 0 ? Plage80[k] : 0x80 + k;
    if (p == point) {
      octet = static_cast<unsigned char>(0x80 + k);
      return true;
    }
  }
  return false;
}

std::string versUtf8(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size() + texte.size() / 8);
  for (char c : texte) ajouterUtf8(sortie, versUnicode(static_cast<unsigned char>(c)));
  return sortie;
}

std::string depuisUtf8(std::string_view utf8, std::size_t* remplaces) {
  std::string sortie;
  sortie.reserve(utf8.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t p = 0;
    std::size_t lu = decoder(utf8, i, p);
    unsigned char octet = '?';
    // An invalid byte is consumed alone and counted, so the loop always advances and the next byte
    // is tried as a fresh lead.
    if (lu == 0) {
      lu = 1;
      ++n;
    } else if (!depuisUnicode(p, octet)) {
      octet = '?';
      ++n;
    }
    sortie.push_back(static_cast<char>(octet));
    i += lu;
  }
  if (remplaces) *remplaces = n;
  return sortie;
}

bool estUtf8Multioctet(std::string_view texte) {
  bool multi = false;
  for (std::size_t i = 0; i < texte.size();) {
    char32_t p = 0;
    const std::size_t lu = decoder(texte, i, p);
    // Any malformed sequence means the text is not UTF-8. Pure ASCII also gives false, because
    // `multi` stays false.
    if (lu == 0) return false;
    multi = multi || lu > 1;
    i += lu;
  }
  return multi;
}

}  // namespace arbolys::cp1252
