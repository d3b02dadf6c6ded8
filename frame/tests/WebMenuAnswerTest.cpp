// The page a broker's web-menu answer names: the text of the first node under /Info/Data, whatever form the
// broker wrote it in; an answer that names none gives no address.
#include <gtest/gtest.h>

#include <string>

#include "frame/WebMenuAnswer.h"

namespace web_menu_answer_test {

TEST(WebMenuAnswerTest, TheFirstNodeUnderInfoDataNamesThePage) {
  const struct {
    const char* name;
    const char* answer;
    const char* address;
  } cases[] = {
      {"an element", "<Info><Data><Url>https://b.example/pwd?x=1&amp;y=2</Url><Url>https://other/</Url></Data></Info>",
       "https://b.example/pwd?x=1&y=2"},
      {"the text itself, trimmed", "<?xml version=\"1.0\"?>\n<Info><Data>\n  https://b.example/ca \n</Data></Info>",
       "https://b.example/ca"},
      {"a CDATA section", "<Info><Data><![CDATA[https://b.example/a?b=<c>]]></Data></Info>", "https://b.example/a?b=<c>"},
      {"no Data", "<Info><Other>https://b.example/</Other></Info>", ""},
      {"Data under another root", "<Answer><Data>https://b.example/</Data></Answer>", ""},
      {"an empty Data", "<Info><Data/></Info>", ""},
      {"an empty first element", "<Info><Data><Url/><Url>https://b.example/</Url></Data></Info>", ""},
      {"not XML", "https://b.example/", ""},
      {"cut short", "<Info><Data><Url>https://b.exa", ""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WebMenuAnswerAddress(c.answer), c.address) << c.name;
}

}  // namespace web_menu_answer_test
