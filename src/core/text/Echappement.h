// Texts written into other languages' syntax: a JSON string, HTML text. Both take UTF-8 and
// append to `out`, so a long document is built without intermediate strings.
#pragma once

#include <string>
#include <string_view>

namespace arbolys::echappement {

// Where a JSON string will stand.
enum class Json {
  Fichier,  // a JSON file: `"` and `\` escaped, line feed, carriage return and tab as \n \r \t,
            // the other control characters as \u00XX
  Script,   // inside an HTML <script> element: the same, and <, >, & and DEL as \u00XX too, so
            // the text can never close the element
};

// `texte` (UTF-8) as a quoted JSON string.
void ajouterChaineJson(std::string& out, std::string_view texte, Json ou = Json::Fichier);

// `texte` (UTF-8) as HTML text, usable in an element or a quoted attribute: & < > " ' escaped.
void ajouterHtml(std::string& out, std::string_view texte);
std::string html(std::string_view texte);

// `texte` (UTF-8) as XML 1.0 text or attribute value: & < > " escaped, and the control
// characters XML does not allow (all below 0x20 but tab, line feed and carriage return) left out.
void ajouterXml(std::string& out, std::string_view texte);
std::string xml(std::string_view texte);

}  // namespace arbolys::echappement
