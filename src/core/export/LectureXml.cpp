/*
 * Parses XML with libxml2 and offers the small queries the key importers use: elements matched by
 * local name, attribute values, the first child, a subtree test, normalized text and a preorder
 * walk. Both walks use an explicit stack and push children in reverse, so they are popped in
 * document order without recursion.
 */
#include "core/export/LectureXml.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/text/Cp1252.h"

namespace arbolys::exportation::xml {

namespace {

// Installed as libxml's generic error handler so that parsing prints nothing.
void rienAfficher(void*, const char*, ...) {}

void ajouterTexte(const xmlNode* n, std::string& out) {
  std::vector<const xmlNode*> pile{n};
  while (!pile.empty()) {
    const xmlNode* e = pile.back();
    pile.pop_back();
    if (e->type == XML_TEXT_NODE || e->type == XML_CDATA_SECTION_NODE) {
      if (e->content != nullptr) out += reinterpret_cast<const char*>(e->content);
      continue;
    }
    // Comments, processing instructions and other nodes add no text.
    if (e->type != XML_ELEMENT_NODE) continue;
    // Parts of a taxon name and line breaks written as elements are words apart.
    if (nomEst(e, "taxon-name-part") || nomEst(e, "break")) out += ' ';
    std::vector<const xmlNode*> enfants;
    for (const xmlNode* c = e->children; c != nullptr; c = c->next) enfants.push_back(c);
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) pile.push_back(*it);
  }
}

}  // namespace

Document lireDocument(std::string_view octets, std::string& erreur) {
  // `xmlCtxtReadMemory` takes an int length, so larger inputs are refused before parsing.
  if (octets.size() > static_cast<std::size_t>(INT_MAX)) {
    erreur = cp1252::W("le fichier est trop grand");
    return nullptr;
  }
  xmlSetGenericErrorFunc(nullptr, rienAfficher);
  xmlParserCtxtPtr ctx = xmlNewParserCtxt();
  if (ctx == nullptr) {
    erreur = cp1252::W("mémoire insuffisante");
    return nullptr;
  }
  // Network access is off, errors and warnings are not reported, and size limits are lifted; the
  // message below is read from the context afterwards.
  xmlDoc* d = xmlCtxtReadMemory(ctx, octets.data(), static_cast<int>(octets.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
  if (d == nullptr) {
    const xmlError* e = xmlCtxtGetLastError(ctx);
    std::string message = e != nullptr && e->message != nullptr ? e->message : "";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    // The line is 0 when libxml left no error; trailing newlines and spaces of its message were
    // dropped above.
    erreur = cp1252::W("ce n'est pas un document XML bien formé (ligne ") + std::to_string(e != nullptr ? e->line : 0) +
             cp1252::W(" : ") + cp1252::depuisUtf8(message) + ")";
  }
  // The context is freed on both paths; the returned document is owned by `Document`.
  xmlFreeParserCtxt(ctx);
  return Document(d);
}

bool nomEst(const xmlNode* n, const char* nomLocal) {
  // libxml keeps a prefix apart from `name`, so "tp:taxon-name" matches "taxon-name".
  return n != nullptr && n->type == XML_ELEMENT_NODE && n->name != nullptr &&
         std::strcmp(reinterpret_cast<const char*>(n->name), nomLocal) == 0;
}

std::string attribut(const xmlNode* n, const char* nom) {
  for (const xmlAttr* a = n->properties; a != nullptr; a = a->next) {
    // Attributes are matched by local name in any namespace; an absent attribute and an empty one
    // both give an empty string.
    if (a->name == nullptr || std::strcmp(reinterpret_cast<const char*>(a->name), nom) != 0) continue;
    std::string v;
    for (const xmlNode* c = a->children; c != nullptr; c = c->next)
      if (c->content != nullptr) v += reinterpret_cast<const char*>(c->content);
    return v;
  }
  return {};
}

xmlNode* enfant(const xmlNode* n, const char* nomLocal) {
  for (xmlNode* c = n->children; c != nullptr; c = c->next)
    if (nomEst(c, nomLocal)) return c;
  return nullptr;
}

bool contient(const xmlNode* n, const char* nomLocal) {
  bool trouve = false;
  // The whole subtree is walked even after a match.
  parcourir(const_cast<xmlNode*>(n), [&](xmlNode* e) { trouve = trouve || nomEst(e, nomLocal); });
  return trouve;
}

std::string texteDe(const xmlNode* n) {
  std::string brut;
  ajouterTexte(n, brut);
  // A run of blanks holding a line break is the layout of the file: one space. Blanks
  // written on one line are the text's own.
  std::string r;
  r.reserve(brut.size());
  std::size_t i = 0;
  while (i < brut.size()) {
    const char c = brut[i];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      r += c;
      ++i;
      continue;
    }
    std::size_t fin = i;
    bool saut = false;
    while (fin < brut.size() && (brut[fin] == ' ' || brut[fin] == '\t' || brut[fin] == '\n' || brut[fin] == '\r')) {
      saut = saut || brut[fin] == '\n' || brut[fin] == '\r';
      ++fin;
    }
    // A space, a newline and two spaces become one space, while two spaces on one line are kept;
    // the space added before a taxon-name part merges into a following line break.
    if (saut) r += ' ';
    else r.append(brut, i, fin - i);
    i = fin;
  }
  const std::size_t d = r.find_first_not_of(" \t");
  if (d == std::string::npos) return {};
  // Only spaces and tabs remain to trim at the ends.
  return r.substr(d, r.find_last_not_of(" \t") - d + 1);
}

void parcourir(xmlNode* n, const std::function<void(xmlNode*)>& f) {
  if (n == nullptr) return;
  std::vector<xmlNode*> pile{n};
  while (!pile.empty()) {
    xmlNode* e = pile.back();
    pile.pop_back();
    // Text, comment and other non-element nodes are never passed to `f`.
    if (e->type != XML_ELEMENT_NODE) continue;
    f(e);
    std::vector<xmlNode*> enfants;
    for (xmlNode* c = e->children; c != nullptr; c = c->next)
      if (c->type == XML_ELEMENT_NODE) enfants.push_back(c);
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) pile.push_back(*it);
  }
}

}  // namespace arbolys::exportation::xml
