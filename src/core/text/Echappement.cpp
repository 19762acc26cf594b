/*
 * Appends text escaped for a JSON string, HTML or XML to a caller's buffer. html and xml wrap
 * their appenders to return a fresh string. Each byte is handled alone.
 */
#include "core/text/Echappement.h"

namespace arbolys::echappement {

namespace {

void ajouterU00(std::string& out, unsigned char o) {
  static const char hex[] = "0123456789abcdef";
  out += "\\u00";
  out += hex[o >> 4];
  out += hex[o & 0xF];
}

}  // namespace

void ajouterChaineJson(std::string& out, std::string_view texte, Json ou) {
  const bool script = ou == Json::Script;
  out += '"';
  for (const char c : texte) {
    const auto o = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above reach the default case and are copied unchanged, so UTF-8 sequences
    // pass through whole.
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '<':
      case '>':
      case '&':
      case '\x7F':
        if (script) ajouterU00(out, o);
        else out += c;
        break;
      default:
        if (o < 0x20) ajouterU00(out, o);
        else out += c;
    }
  }
  out += '"';
}

void ajouterHtml(std::string& out, std::string_view texte) {
  for (const char c : texte) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // The apostrophe is escaped too, so the text can also stand in a single-quoted attribute.
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
}

std::string html(std::string_view texte) {
  std::string r;
  r.reserve(texte.size() + 16);
  ajouterHtml(r, texte);
  return r;
}

void ajouterXml(std::string& out, std::string_view texte) {
  for (const char c : texte) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Disallowed control characters are dropped rather than escaped. Bytes of 0x80 and above
        // are kept.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
        out += c;
    }
  }
}

std::string xml(std::string_view texte) {
  std::string r;
  r.reserve(texte.size() + 16);
  ajouterXml(r, texte);
  return r;
}

}  // namespace arbolys::echappement
