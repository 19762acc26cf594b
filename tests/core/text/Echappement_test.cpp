/*
 * Checks the helpers that escape text into JSON strings, HTML and XML, each case against an exact
 * expected output. The appending forms (ajouterChaineJson, ajouterHtml, ajouterXml) must add the
 * same escaped text after whatever the buffer already holds.
 */
#include "core/text/Echappement.h"

#include <gtest/gtest.h>

#include <string>

namespace arbolys::echappement {
namespace {

// Gathers the output of the appending JSON writer so each case can compare whole strings. The
// quotes are part of the output, so empty text gives "\"\"".
std::string json(std::string_view t, Json ou) {
  std::string r;
  ajouterChaineJson(r, t, ou);
  return r;
}

TEST(Echappement, JsonStringsInAFileAndInAScriptElement) {
  struct Cas {
    std::string texte, fichier, script;
  } cas[] = {
      {"", "\"\"", "\"\""},
      {"Rosa canina", "\"Rosa canina\"", "\"Rosa canina\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\"", "\"a\\\"b\\\\c\""},
      {"l1\nl2\r\tx", "\"l1\\nl2\\r\\tx\"", "\"l1\\nl2\\r\\tx\""},
      {std::string("\x01\x1F", 2), "\"\\u0001\\u001f\"", "\"\\u0001\\u001f\""},
      {std::string(1, '\0'), "\"\\u0000\"", "\"\\u0000\""},
      {"</script>&", "\"</script>&\"", "\"\\u003c/script\\u003e\\u0026\""},
      {"\x7F", "\"\x7F\"", "\"\\u007f\""},
      {"Gramin\xC3\xA9"
       "es",
       "\"Gramin\xC3\xA9"
       "es\"",
       "\"Gramin\xC3\xA9"
       "es\""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(json(c.texte, Json::Fichier), c.fichier) << c.texte;
    EXPECT_EQ(json(c.texte, Json::Script), c.script) << c.texte;
  }
}

// Both quote kinds are escaped, the apostrophe as &#39;, and text that already looks like an
// entity is escaped again ("&amp;" becomes "&amp;amp;").
TEST(Echappement, HtmlTextEscapesWhatCouldBeMarkupOrEndAnAttribute) {
  struct Cas {
    std::string texte, html;
  } cas[] = {
      {"", ""},
      {"Rosa \xC3\xA9", "Rosa \xC3\xA9"},
      {"<b>&amp;</b>", "&lt;b&gt;&amp;amp;&lt;/b&gt;"},
      {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(html(c.texte), c.html) << c.texte;
    std::string ajoute = "<p>";
    ajouterHtml(ajoute, c.texte);
    EXPECT_EQ(ajoute, "<p>" + c.html) << c.texte;
  }
}

// XML text and attributes (the SVG drawing, TaxPub, SDD): the five specials but the apostrophe,
// and the control characters XML 1.0 does not allow left out.
TEST(Echappement, XmlTextLeavesOutTheControlCharactersXmlForbids) {
  struct Cas {
    std::string texte, xml;
  } cas[] = {
      {"", ""},
      {"Rosa \xC3\xA9 'x'", "Rosa \xC3\xA9 'x'"},
      {"<b>&\"</b>", "&lt;b&gt;&amp;&quot;&lt;/b&gt;"},
      {"a\x01"
       "b\x1F\tc\nd\re",
       "ab\tc\nd\re"},
  };
  // The apostrophe stays as it is, unlike in HTML. Tab, LF and CR are kept, while other control
  // characters are removed, not escaped.
  for (const Cas& c : cas) {
    EXPECT_EQ(xml(c.texte), c.xml) << c.texte;
    std::string ajoute = "<t>";
    ajouterXml(ajoute, c.texte);
    EXPECT_EQ(ajoute, "<t>" + c.xml) << c.texte;
  }
}
}  // namespace
}  // namespace arbolys::echappement
