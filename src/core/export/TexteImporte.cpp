/*
 * Turns the bytes of an imported file into UTF-8 text. decoderTexteImporte picks the encoding from
 * a leading byte order mark and hands UTF-16 and UTF-32 to decoderUnites, which reads each unit
 * with lireUnite and writes it with ajouterUtf8. Without such a mark it keeps the bytes as UTF-8
 * or converts them from Windows-1252. UTF-8 marks left at the start after decoding are removed,
 * and a NUL anywhere in the result fails the whole file. versLigneCle brings one line back to
 * Windows-1252 and adds its replacements to a count kept by the caller.
 */
#include "core/export/TexteImporte.h"

#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

constexpr std::string_view BomUtf8 = "\xEF\xBB\xBF";

enum class Unites { Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// Assembles `taille` bytes starting at `i`, most significant first; in little-endian the bytes are
// taken from the last one back, so the pair 0x41 0x00 gives 0x0041.
char32_t lireUnite(std::string_view o, std::size_t i, std::size_t taille, bool petitBout) {
  char32_t v = 0;
  for (std::size_t k = 0; k < taille; ++k) {
    const auto octet = static_cast<unsigned char>(o[i + (petitBout ? taille - 1 - k : k)]);
    v = (v << 8) | octet;
  }
  return v;
}

// UTF-16 or UTF-32 (after the mark) to UTF-8; false with the place of the first fault.
bool decoderUnites(std::string_view o, std::size_t marque, Unites u, std::string& out, std::string& erreur) {
  const bool petitBout = u == Unites::Utf16Le || u == Unites::Utf32Le;
  const std::size_t taille = (u == Unites::Utf16Le || u == Unites::Utf16Be) ? 2 : 4;
  const char* nom = taille == 2 ? "UTF-16" : "UTF-32";
  const auto faute = [&](std::size_t i) {
    erreur = cp1252::W("le fichier n'est pas un texte ") + nom + cp1252::W(" valide (octet ") +
             std::to_string(marque + i + 1) + ")";
    return false;
  };
  // A trailing partial unit is reported at its first byte: five bytes of UTF-16 after the mark
  // fail at index 4, shown as byte 7 with the two-byte mark.
  if (o.size() % taille != 0) return faute(o.size() - o.size() % taille);
  out.reserve(o.size() / taille * 2);
  for (std::size_t i = 0; i < o.size(); i += taille) {
    char32_t p = lireUnite(o, i, taille, petitBout);
    // A high surrogate needs a low one in the next unit; the pair is combined into one code point
    // and the loop also skips that second unit.
    if (taille == 2 && p >= 0xD800 && p <= 0xDBFF) {
      if (i + 2 >= o.size()) return faute(i);
      const char32_t bas = lireUnite(o, i + 2, 2, petitBout);
      if (bas < 0xDC00 || bas > 0xDFFF) return faute(i);
      p = 0x10000 + ((p - 0xD800) << 10) + (bas - 0xDC00);
      i += 2;
    } else if ((p >= 0xD800 && p <= 0xDFFF) || p > 0x10FFFF) {
      return faute(i);
    }
    ajouterUtf8(out, p);
  }
  return true;
}

}  // namespace

void ajouterUtf8(std::string& out, char32_t p) {
  if (p < 0x80) {
    out += static_cast<char>(p);
  } else if (p < 0x800) {
    // Two bytes for U+0080 to U+07FF: U+00E9 gives 0xC0|3 and 0x80|0x29, that is 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (p >> 6));
    out += static_cast<char>(0x80 | (p & 0x3F));
  } else if (p < 0x10000) {
    out += static_cast<char>(0xE0 | (p >> 12));
    out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (p & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (p >> 18));
    out += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (p & 0x3F));
  }
}

TexteImporte decoderTexteImporte(std::string_view o) {
  TexteImporte r;
  // The UTF-32 little-endian mark is tested before the UTF-16 one because it begins with the same
  // two bytes.
  if (o.starts_with(std::string_view("\x00\x00\xFE\xFF", 4))) {
    if (!decoderUnites(o.substr(4), 4, Unites::Utf32Be, r.utf8, r.erreur)) return r;
  } else if (o.starts_with(std::string_view("\xFF\xFE\x00\x00", 4))) {
    if (!decoderUnites(o.substr(4), 4, Unites::Utf32Le, r.utf8, r.erreur)) return r;
  } else if (o.starts_with("\xFE\xFF")) {
    if (!decoderUnites(o.substr(2), 2, Unites::Utf16Be, r.utf8, r.erreur)) return r;
  } else if (o.starts_with("\xFF\xFE")) {
    if (!decoderUnites(o.substr(2), 2, Unites::Utf16Le, r.utf8, r.erreur)) return r;
  } else {
    while (o.starts_with(BomUtf8)) o.remove_prefix(BomUtf8.size());
    r.utf8 = cp1252::estUtf8Multioctet(o) ? std::string(o) : cp1252::versUtf8(o);
  }
  // A mark written twice: the second one is no character of the table either.
  std::size_t debut = 0;
  while (std::string_view(r.utf8).substr(debut).starts_with(BomUtf8)) debut += BomUtf8.size();
  r.utf8.erase(0, debut);
  const std::size_t nul = r.utf8.find('\0');
  // The reported line is one plus the newlines before the first NUL; the text is cleared so a
  // failed result carries none.
  if (nul != std::string::npos) {
    std::size_t ligne = 1;
    for (std::size_t i = 0; i < nul; ++i)
      if (r.utf8[i] == '\n') ++ligne;
    r.utf8.clear();
    r.erreur = cp1252::W("ligne ") + std::to_string(ligne) +
               cp1252::W(
                   " : caractère nul ; ce n'est pas un tableau de texte (UTF-16 ou UTF-32 sans marque "
                   "d'ordre des octets ?)");
    return r;
  }
  r.reussi = true;
  return r;
}

std::string versLigneCle(std::string_view utf8, std::size_t& remplaces) {
  std::size_t n = 0;
  std::string ligne = cp1252::depuisUtf8(utf8, &n);
  remplaces += n;
  return ligne;
}

}  // namespace arbolys::exportation
