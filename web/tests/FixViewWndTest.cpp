// The fixed-page view's HTML of a page: the page's bytes (Big5) become rows of text with every character that
// could be markup escaped, so a page that holds "<script>" shows it and runs nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/CodePage.h"
#include "web/FixViewWnd.h"

namespace fixviewwnd_test {

TEST(FixViewWndTest, PageTextBecomesEscapedRows) {
  const struct {
    const char* name;
    std::string page;  // UTF-8, converted to Big5 as the service sends it
    int columns;
    std::string body;
  } cases[] = {
      {"rows of the page's width", "ab" "cd", 2, "<body><pre>ab\ncd\n</pre></body>"},
      {"markup shows as text", "<script>alert(1)</script>&\"'", 40,
       "<body><pre>&lt;script&gt;alert(1)&lt;/script&gt;&amp;&quot;&apos;\n</pre></body>"},
      {"Chinese text", "匯豐控股", 8, "<body><pre>匯豐控股\n</pre></body>"},
      {"no columns: one row", "abc", 0, "<body><pre>abc\n</pre></body>"},
  };
  for (const auto& c : cases) {
    const std::string html = CFixViewWnd::PageTextHtml(FromUtf8(c.page, CodePage::Big5), c.columns);
    EXPECT_EQ(html, c.body) << c.name;
    EXPECT_EQ(html.find("<script"), std::string::npos) << c.name;
  }
}

}  // namespace fixviewwnd_test
