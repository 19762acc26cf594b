// A strict JSON checker for the fuzz targets: the whole text is one JSON value as RFC 8259
// writes it (no trailing commas, no control characters in strings, escapes as listed), in
// valid UTF-8 (no overlong forms, no surrogates). Without recursion: a tree as deep as a key
// is long must not overflow the stack of the checker either.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys::fuzz {

// True when `t` is valid UTF-8.
inline bool utf8Strict(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    char32_t point = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) n = 1, point = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, point = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, point = c & 0x07;
    else return false;
    if (i + n >= t.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(t[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      point = (point << 6) | (d & 0x3F);
    }
    if ((n == 2 && point < 0x800) || (n == 3 && (point < 0x10000 || point > 0x10FFFF)) ||
        (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += n + 1;
  }
  return true;
}

// An empty text when `t` is strict JSON, else what is wrong and where.
inline std::string jsonStrict(std::string_view t) {
  if (!utf8Strict(t)) return "UTF-8 invalide";
  std::size_t i = 0;
  const auto blancs = [&] {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  };
  const auto faute = [&](const char* quoi) { return std::string(quoi) + " à l'octet " + std::to_string(i); };
  const auto chaine = [&]() -> bool {
    if (i >= t.size() || t[i] != '"') return false;
    ++i;
    while (i < t.size() && t[i] != '"') {
      const auto c = static_cast<unsigned char>(t[i]);
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++i >= t.size()) return false;
        const char e = t[i];
        if (e == 'u') {
          for (int k = 0; k < 4; ++k) {
            if (++i >= t.size() || std::string_view("0123456789abcdefABCDEF").find(t[i]) == std::string_view::npos) {
              return false;
            }
          }
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
          return false;
        }
      }
      ++i;
    }
    if (i >= t.size()) return false;
    ++i;
    return true;
  };
  const auto nombre = [&]() -> bool {
    const std::size_t d = i;
    if (i < t.size() && t[i] == '-') ++i;
    if (i >= t.size()) return false;
    if (t[i] == '0') ++i;
    else if (t[i] >= '1' && t[i] <= '9')
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    else return false;
    if (i < t.size() && t[i] == '.') {
      ++i;
      const std::size_t f = i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
      if (i == f) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      const std::size_t f = i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
      if (i == f) return false;
    }
    return i > d;
  };
  // The containers open at this point: '{' or '[', and whether a member came already.
  struct Ouvert {
    char genre;
    bool premier;
  };
  std::vector<Ouvert> pile;
  for (;;) {
    // A value.
    blancs();
    if (i >= t.size()) return faute("valeur attendue");
    const char c = t[i];
    if (c == '{' || c == '[') {
      ++i;
      blancs();
      const char fin = c == '{' ? '}' : ']';
      if (i < t.size() && t[i] == fin) {
        ++i;
      } else {
        pile.push_back({c, true});
        if (c == '{') {
          if (!chaine()) return faute("clé attendue");
          blancs();
          if (i >= t.size() || t[i] != ':') return faute("« : » attendu");
          ++i;
        }
        continue;
      }
    } else if (c == '"') {
      if (!chaine()) return faute("chaîne incorrecte");
    } else if (t.substr(i, 4) == "true" || t.substr(i, 4) == "null") {
      i += 4;
    } else if (t.substr(i, 5) == "false") {
      i += 5;
    } else if (!nombre()) {
      return faute("valeur incorrecte");
    }
    // After a value: close what ends here, or go on to the next member.
    for (;;) {
      blancs();
      if (pile.empty()) return i == t.size() ? std::string() : faute("texte après la valeur");
      if (i >= t.size()) return faute("fin inattendue");
      const char fin = pile.back().genre == '{' ? '}' : ']';
      if (t[i] == fin) {
        ++i;
        pile.pop_back();
        continue;
      }
      if (t[i] != ',') return faute("« , » attendue");
      ++i;
      if (pile.back().genre == '{') {
        blancs();
        if (!chaine()) return faute("clé attendue");
        blancs();
        if (i >= t.size() || t[i] != ':') return faute("« : » attendu");
        ++i;
      }
      break;
    }
  }
}

}  // namespace arbolys::fuzz
