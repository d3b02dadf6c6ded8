// The plain text of what the trade-service plug-in hands over as it stands in its result document: every text
// reads as the document's reading of it, whether it needs that reading (entities, line ends, blanks, markup)
// or stands as it is.

#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "ext/trade/TSPluginCall.h"

namespace {

// The reading of the text as the content of an element, as the document gives it.
std::string DocumentReading(const std::string& escaped) {
  pugi::xml_document doc;
  const std::string wrapped = "<t>" + escaped + "</t>";
  if (!doc.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default, pugi::encoding_utf8)) return escaped;
  return doc.child("t").text().as_string();
}

TEST(TSPluginCallTest, APlainTextIsTheDocumentsReadingOfIt) {
  const struct {
    std::string escaped;
    std::string plain;
  } cases[] = {
      {"", ""},
      {"E001", "E001"},
      {"委託成功", "委託成功"},
      {"  a b  ", "  a b  "},
      {"a\nb", "a\nb"},
      {"A&amp;B &lt;1&gt; &quot;q&quot;", "A&B <1> \"q\""},
      {"&#x59D4;&#35351;", "委託"},
      {"line\r\nend\r", "line\nend\n"},
      {"   ", ""},
      {"\t\n", ""},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"x<b>bold</b>", "x"},
      {"broken &unknown; text", "broken &unknown; text"},
      {"a < b", "a < b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(DocumentReading(c.escaped), c.plain);
    EXPECT_EQ(CTSPluginCall::PlainText(c.escaped), c.plain);
  }
}

}  // namespace
