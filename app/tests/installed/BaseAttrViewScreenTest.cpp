// The basic-attribute view on the installed program as a user reaches it: on the quote table of page 501 a right
// click on 2330.TW's row opens the symbol's menu, and its "基本屬性" item, picked with the keys, shows the view in
// the page area: the quote strip along its top, its labels in the colour set's text colour and its quote in the
// rising or falling colour, and the symbol's page below it drawn line under line.

#include <chrono>
#include <string>
#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"

#include "config/ColorIndex.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"
#include "quote/QuoteConstants.h"

namespace {

using namespace std::chrono_literals;

// Page 501 shows the demo's own list, which opens with the group "半導體", whose first row is 2330.TW.
constexpr const char* kQuotePage = "501";
// A stock's symbol menu opens with its two profile items (個股資訊, 個股新聞), then the application's items for a
// stock: 開啟示範頁面組, 公司資料 and 基本屬性.
constexpr const char* kPickBaseAttrKeys = "Down Down Down Down Down Return";
// A group heading's fill runs across the table: a row of the table's left quarter is a heading's when that colour
// fills at least this share of it.
constexpr double kHeadingRowShare = 0.9;
constexpr int kTableShareDivisor = 4;
// The code column: this far right of the table's left edge.
constexpr int kCodeColumnInset = 40;
// The quote table is ready once its rising and falling prices have arrived.
constexpr int kPriceColourPixels = 20;
// The strip's texts: at least this many pixels of a colour (a few strokes of a character).
constexpr int kStripColourPixels = 20;
// The strip is one line of text, no taller than this.
constexpr int kStripMaxHeight = 40;
// The symbol's page lists its attributes a line each (name, code, market, kind, industry ...): at least this many
// lines of text, judged on the page's left half, away from its scroll bar.
constexpr int kPageTextLines = 4;

// The first group heading of the quote table in a pane's body: its rows, empty when none shows.
CRect FirstHeading(const ScreenPicture& picture, const CRect& body, COLORREF fill) {
  const CRect left(body.left, body.top, body.left + body.Width() / kTableShareDivisor, body.bottom);
  int top = -1;
  for (int y = left.top; y < left.bottom; ++y) {
    const CRect row(left.left, y, left.right, y + 1);
    const bool heading = CountColour(picture, row, fill) >= kHeadingRowShare * row.Width();
    if (heading && top < 0) top = y;
    if (!heading && top >= 0) return CRect(left.left, top, left.right, y);
  }
  return CRect();
}

// The runs of rows of an area that hold a colour other than its background, top to bottom.
std::vector<CRect> InkedRowRuns(const ScreenPicture& picture, const CRect& area, COLORREF background) {
  std::vector<CRect> runs;
  bool open = false;
  for (int y = area.top; y < area.bottom; ++y) {
    const CRect row(area.left, y, area.right, y + 1);
    const bool inked = CountColour(picture, row, background) < row.Width();
    if (inked && !open) runs.push_back(CRect(area.left, y, area.right, y + 1));
    if (inked) runs.back().bottom = y + 1;
    open = inked;
  }
  return runs;
}

int TextLines(const ScreenPicture& picture, const CRect& area, COLORREF background) {
  return static_cast<int>(InkedRowRuns(picture, area, background).size());
}

// The view in the page area: its strip is the first line of text from the area's top, its page what lies below.
struct ViewLook {
  CRect area;
  CRect strip;
  CRect text;  // the left half of the page's lines of text, under the strip
};

ViewLook LookAtView(const ScreenPicture& picture, const CRect& client, COLORREF background) {
  ViewLook look;
  look.area = FindPageArea(picture, client);
  if (look.area.IsRectEmpty()) return look;
  const std::vector<CRect> lines = InkedRowRuns(picture, look.area, background);
  if (lines.empty()) return look;
  look.strip = lines.front();
  // The page's lines stand at its top: the ink is judged over them, not over the empty rest of the pane.
  look.text = CRect(look.area.left, look.strip.bottom, look.area.CenterPoint().x,
                    lines.size() > 1 ? lines.back().bottom : look.area.bottom);
  return look;
}

using BaseAttrViewScreenTest = InstalledProgramTest;

TEST_F(BaseAttrViewScreenTest, TheSymbolMenuOfARowOnTheQuotePageShowsTheViewsStripAndPage) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF headingFill = program_.SchemeColour(kQuoteClrSubTitleFill);
  const COLORREF up = program_.SchemeColour(CLR_UP);
  const COLORREF down = program_.SchemeColour(CLR_DOWN);
  const COLORREF back = program_.SchemeColour(CLR_BACKGROUND);
  const COLORREF text = program_.SchemeColour(CLR_TEXT);
  for (const COLORREF colour : {gutter, headingFill, up, down, back, text}) ASSERT_NE(colour, CLR_INVALID);
  ASSERT_NE(text, back);
  OpenPage(kQuotePage);
  const std::string quotesTitle = frame_.title;
  auto bodyOf = [&](const ScreenPicture& shown) { return OnlyPaneBody(shown, frame_.client, gutter); };
  const ScreenPicture table = CaptureWhen(
      "base-attr-quotes",
      [&](const ScreenPicture& shown) {
        const CRect body = bodyOf(shown);
        return !body.IsRectEmpty() && !FirstHeading(shown, body, headingFill).IsRectEmpty() &&
               CountColour(shown, body, up) >= kPriceColourPixels &&
               CountColour(shown, body, down) >= kPriceColourPixels;
      },
      kPageDrawWait);
  const CRect body = bodyOf(table);
  ASSERT_FALSE(body.IsRectEmpty()) << "the quote pane in " << PicturePath("base-attr-quotes");
  const CRect heading = FirstHeading(table, body, headingFill);
  ASSERT_FALSE(heading.IsRectEmpty()) << "the table's first group heading in " << PicturePath("base-attr-quotes");

  // The row under the heading, as tall as the heading, is the group's first symbol's.
  const CPoint click(body.left + kCodeColumnInset, heading.bottom + heading.Height() / 2);
  ASSERT_TRUE(ChooseFromContextMenu("base-attr-menu", click, kPickBaseAttrKeys));

  auto stripDrawn = [&](const ScreenPicture& shown, const ViewLook& look) {
    return CountColour(shown, look.strip, text) >= kStripColourPixels &&
           CountColour(shown, look.strip, up) + CountColour(shown, look.strip, down) >= kStripColourPixels;
  };
  const ScreenPicture view = CaptureWhen(
      "base-attr-view",
      [&](const ScreenPicture& shown) {
        const ViewLook look = LookAtView(shown, frame_.client, back);
        return !look.strip.IsRectEmpty() && look.strip.Height() <= kStripMaxHeight && stripDrawn(shown, look) &&
               TextLines(shown, look.text, back) >= kPageTextLines;
      },
      kPageDrawWait);
  const ViewLook look = LookAtView(view, frame_.client, back);
  ASSERT_FALSE(look.strip.IsRectEmpty()) << "no line of text at the top of the page area in "
                                         << PicturePath("base-attr-view");
  EXPECT_LE(look.strip.Height(), kStripMaxHeight) << "the strip is one line, " << Describe(look.strip);
  EXPECT_LT(CountColour(view, look.area, headingFill), look.area.Width()) << "the quote table still shows";
  EXPECT_GE(CountColour(view, look.strip, text), kStripColourPixels)
      << "the strip's labels in the colour set's text colour, " << Describe(look.strip);
  EXPECT_GE(CountColour(view, look.strip, up) + CountColour(view, look.strip, down), kStripColourPixels)
      << "the strip's quote in the rising or falling colour, " << Describe(look.strip);
  EXPECT_GE(TextLines(view, look.text, back), kPageTextLines)
      << "the symbol's page drawn below the strip, " << Describe(look.text) << " of " << PicturePath("base-attr-view");
  EXPECT_GE(InkShare(view, look.text), kDrawnInkShare) << "the page's text in " << Describe(look.text);
  ASSERT_TRUE(FindFrame(&frame_));
  EXPECT_NE(frame_.title, quotesTitle) << "the frame's title names the view's document, not the quote page's";
  StopProgram();
}

}  // namespace
