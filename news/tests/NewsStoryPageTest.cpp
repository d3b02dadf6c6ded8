// The story view's page as golden texts: where the story goes after the symbol links, a story that brings its own
// layout, an empty story, the colours in CSS order, the links by name and code with their names escaped, and a
// story's own text never expanded.
#include <string>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "data/tests/NewsSymbolTableFixture.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "news/NewsStoryPage.h"
#include "news/tests/NewsPaneFixture.h"

namespace {

// A short marker block that is easy to spot in a golden page: a head without it shows that the
// builder left the style out.
constexpr const char* kStyle = "<STYLE>s</STYLE>";
constexpr const char* kLinks = "L";

// Each row pins one choice of the builder. The links are followed by a single space, then by the
// story with its outer blanks trimmed. A story that does not open with a paragraph gets one around
// it, but only when there are links: "plain" becomes "L <P>plain</P>" after links and stays bare
// without them. The z-sjn layout drops the style block and is still wrapped, since it opens with a
// DIV. The bracketed [KV.UID] has to come out letter for letter.
TEST(NewsStoryPageTest, TheStoryFollowsTheLinksOrGetsAParagraph) {
  const struct {
    const char* links;
    const char* story;
    const char* page;
  } rows[] = {
      {kLinks, "<P>a</P>", "<html><head><STYLE>s</STYLE></head><body>L <P>a</P></body></html>"},
      {kLinks, " x<P>a</P>\n", "<html><head><STYLE>s</STYLE></head><body>L <P>x<P>a</P></P></body></html>"},
      {kLinks, "plain", "<html><head><STYLE>s</STYLE></head><body>L <P>plain</P></body></html>"},
      {"", "plain", "<html><head><STYLE>s</STYLE></head><body> plain</body></html>"},
      {kLinks, "<DIV id=z-sjn><P>a</P></DIV>", "<html><head></head><body>L <P><DIV id=z-sjn><P>a</P></DIV></P></body></html>"},
      {"", "<P>[KV.UID]</P>", "<html><head><STYLE>s</STYLE></head><body> <P>[KV.UID]</P></body></html>"},
  };
  for (const auto& row : rows) {
    const std::string story = row.story;
    EXPECT_EQ(CNewsStoryPage::BuildPage(kStyle, row.links, &story), row.page) << row.story;
  }
  // A null story is not an empty one: the page then ends after its head and has no body at all.
  EXPECT_EQ(CNewsStoryPage::BuildPage(kStyle, kLinks, nullptr), "<html><head><STYLE>s</STYLE></head></html>");
}

TEST(NewsStoryPageTest, AnEmptyStoryShowsTheNoContentText) {
  // The expected text comes from the string resources, so they must be loaded before LoadString is
  // called.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const std::string empty = LoadString(IDS_NEWS_STORY_EMPTY);
  // Without this check a missing resource would let a page with a blank body pass.
  ASSERT_FALSE(empty.empty());
  // Nothing, blanks alone and a lone non-breaking space in a paragraph all count as empty, with or
  // without blanks around them.
  for (const char* story : {"", "  \n", "<P>&nbsp;</P>", " <P>&nbsp;</P> "}) {
    const std::string text = story;
    EXPECT_EQ(CNewsStoryPage::BuildPage(kStyle, "", &text),
              "<html><head><STYLE>s</STYLE></head><body> " + empty + "</body></html>")
        << story;
  }
}

TEST(NewsStoryPageTest, TheStyleBlockWritesColoursRedFirstAndTheFaceQuoted) {
  // A COLORREF holds red in its lowest byte, so RGB(0, 0, 128) is the number 0x800000. Printed
  // straight as hex it would turn dark blue into dark red.
  EXPECT_EQ(CNewsStoryPage::CssColor(RGB(0, 0, 128)), "#000080");
  EXPECT_EQ(CNewsStoryPage::CssColor(RGB(0x11, 0x22, 0x33)), "#112233");
  CColorSet colors;
  // The face name ends up inside a quoted CSS value within a STYLE element. The semicolon, the
  // brace and the angle brackets are dropped while the slash and letters stay, so the name can
  // close neither the rule nor the element.
  const std::string block = CNewsStoryPage::BuildStyleBlock(&colors, "Evil;}</STYLE><script>", 14);
  EXPECT_EQ(block.find("<script>"), std::string::npos);
  EXPECT_NE(block.find("FONT-FAMILY:'Evil/STYLEscript';FONT-SIZE:14px;"), std::string::npos) << block;
  // An empty face and a size of 0 select the built-in face and 12 pixels.
  const std::string defaults = CNewsStoryPage::BuildStyleBlock(&colors, "", 0);
  EXPECT_NE(defaults.find("FONT-FAMILY:'新細明體';FONT-SIZE:12px;"), std::string::npos) << defaults;
  EXPECT_EQ(defaults.rfind("<STYLE type=\"text/css\"><!--\nBODY{BACKGROUND:" +
                               CNewsStoryPage::CssColor(colors.GetColor(kStoryColorBackground)),
                           0),
            0u);
  EXPECT_NE(defaults.find("A:hover{COLOR: " + CNewsStoryPage::CssColor(colors.GetColor(kStoryColorLink)) +
                          ";TEXT-DECORATION: underline;}"),
            std::string::npos);
}

class NewsStoryLinksTest : public NewsPaneTestBase {};

// Over the program's stock manager with a small symbol table: each link names its symbol's address.
class NewsStorySymbolLinksTest : public NewsSymbolTableTest {};

// The symbol list is split at commas, and unknown or empty entries yield no link, so four entries
// give two links here. The label stands once in front and a space follows each link. The Taiwan
// code is shown without its suffix, the Hong Kong one in full.
TEST_F(NewsStorySymbolLinksTest, LinksNameTheSymbolByNameAndCodeEscapedAndStayInThePage) {
  EXPECT_EQ(CNewsStoryPage::BuildSymbolLinks("2330.TW,NOSUCH.TW,,0700.HK"),
            LoadString(62635) + "<a href=\"https://zrevent.invalid/2330.TW\">台積電(2330)</a> "
                                "<a href=\"https://zrevent.invalid/0700.HK\">騰訊&lt;控股&gt;(0700.HK)</a> ");
  // Quotes and angle brackets are removed from the address, so a symbol cannot end the href
  // attribute it is written into.
  EXPECT_EQ(CKVHtmlCtrl::SymbolLinkAddress("2330.TW\"><b"), "https://zrevent.invalid/2330.TWb");
  // With no known symbol even the label is left out, and BuildPage then treats the page as having
  // no links.
  EXPECT_EQ(CNewsStoryPage::BuildSymbolLinks("NOSUCH.TW"), "");
}

TEST_F(NewsStoryLinksTest, TheItemsPageCarriesItsStoryAndRecord) {
  const CNewsArray* news = pane->GetNewsArray();
  ASSERT_GT(news->GetCount(), 0);
  HQNewsHeadline shown{};
  // The first headline whose story brings no layout of its own takes the style block.
  int index = 0;
  std::string page;
  // Leaving the loop by break keeps page and shown matched to index, which the checks below rely
  // on.
  for (; index < news->GetCount(); ++index) {
    page = CNewsStoryPage::BuildItemPage(news, index, kStyle, &shown);
    if (page.find(CNewsStoryPage::kPreformattedMark) == std::string::npos) break;
    EXPECT_EQ(page.find("<html><head></head><body>"), 0u) << page;
  }
  // If every story brought its own layout, index would equal the count and the item lookup below
  // would run past the end.
  ASSERT_LT(index, news->GetCount());
  EXPECT_EQ(std::string(shown.headline), news->GetItemPtr(index)->Headline());
  EXPECT_EQ(page.find("<html><head><STYLE>s</STYLE></head><body>"), 0u) << page;
  // The closing tags are 14 characters long, so this holds only when nothing follows them.
  EXPECT_EQ(page.rfind("</body></html>"), page.size() - 14) << page;
  HQNewsHeadline untouched = shown;
  // An index equal to the count is one past the last item: the page has no body and the caller's
  // record keeps its old content. A null array, checked below, clears the record instead.
  EXPECT_EQ(CNewsStoryPage::BuildItemPage(news, news->GetCount(), kStyle, &untouched),
            "<html><head><STYLE>s</STYLE></head></html>");
  EXPECT_EQ(std::string(untouched.headline), std::string(shown.headline));
  EXPECT_EQ(CNewsStoryPage::BuildItemPage(nullptr, 0, kStyle, &untouched), "<html><head><STYLE>s</STYLE></head></html>");
  EXPECT_EQ(untouched.headline[0], '\0');
}

}  // namespace
