// What the XML readers share (libxml2): a document parsed safely (no network, no external
// entity or DTD loaded, entities left as they are) and small helpers over its elements, which
// they name by their local name, whatever their namespace prefix.
#pragma once

#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace arbolys::exportation::xml {

struct LibererDocument {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Document = std::unique_ptr<xmlDoc, LibererDocument>;

// Null, with `erreur` (Windows-1252, French, naming the line), when `octets` is no well-formed XML.
Document lireDocument(std::string_view octets, std::string& erreur);

bool nomEst(const xmlNode* n, const char* nomLocal);
// The value of an attribute (UTF-8), empty when absent.
std::string attribut(const xmlNode* n, const char* nom);
// The first child element of that local name, or null.
xmlNode* enfant(const xmlNode* n, const char* nomLocal);
// True when `n` holds an element of that local name (itself included).
bool contient(const xmlNode* n, const char* nomLocal);
// The text of `n` and its descendants, trimmed: a run of blanks with a line break in it is one
// space, other blanks stay as written; the parts of a taxon name are kept apart by a space.
std::string texteDe(const xmlNode* n);
// Calls `f` on every element from `n` down, in document order (without recursion).
void parcourir(xmlNode* n, const std::function<void(xmlNode*)>& f);

}  // namespace arbolys::exportation::xml
