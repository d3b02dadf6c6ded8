// The option chain of page 506 on the installed program, typed with real X input: the strike strip between the
// call and put grids shows a row button's glyph at both ends of its strikes, and the grids follow the market (two
// pictures seconds apart differ in them); under the grids the chosen call's and put's boards with the contract
// table between them draw, and the boards follow the market too.

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

// The at-the-money strike's colour, which finds the strip's row of it; the glyphs' colour.
constexpr int kAtTheMoneyColour = 466;
constexpr int kGlyphColour = 21;
// The row buttons lie this close to the strike's text on either side.
constexpr int kButtonReach = 80;
// A glyph's tip and body: at least this many columns whose ink grows by two pixels a column from a one-pixel tip.
constexpr int kGlyphColumns = 3;
// How long the grids are watched for a quote to change a cell.
constexpr auto kQuoteWatch = 30s;
constexpr int kChangedPixels = 20;
// The contract table's text colour, and the least of it its ten row titles leave.
constexpr int kContractTextColour = 21;
constexpr int kTitlePixels = 300;

struct ChainLook {
  CRect strike;     // the at-the-money strike's text
  int callGlyph = -1;  // the left-pointing glyph's tip column left of it, -1 when none
  int putGlyph = -1;   // the right-pointing glyph's tip column right of it
  CRect callSide;   // the page left of the call's glyph and right of the put's
  CRect putSide;
};

// The ink of each column of a band, from `from` towards `to` (either way).
std::vector<int> ColumnInk(const ScreenPicture& picture, const CRect& band, int from, int to, COLORREF ink) {
  std::vector<int> counts;
  const int step = to >= from ? 1 : -1;
  for (int x = from; x != to; x += step) counts.push_back(CountColour(picture, CRect(x, band.top, x + 1, band.bottom), ink));
  return counts;
}

// Where, walking away from the strike, a glyph's tip comes: a one-pixel column after an empty one, each next
// column two pixels more, at least kGlyphColumns of them. Its distance from the start, -1 when none.
int TipFrom(const std::vector<int>& counts) {
  for (size_t i = 1; i + kGlyphColumns < counts.size(); ++i) {
    if (counts[i - 1] != 0) continue;
    // Walking outward from the strike the glyph's wide end comes first, its tip last.
    size_t n = 0;
    while (i + n < counts.size() && counts[i + n] > 0 && (n == 0 || counts[i + n] == counts[i + n - 1] - 2)) ++n;
    if (n >= static_cast<size_t>(kGlyphColumns) && counts[i + n - 1] == 1 && i + n < counts.size() && counts[i + n] == 0)
      return static_cast<int>(i + n - 1);
  }
  return -1;
}

ChainLook LookAtChain(const ScreenPicture& picture, const CRect& client, COLORREF gutter, COLORREF money, COLORREF ink) {
  ChainLook look;
  const CRect area = FindPageArea(picture, client);
  if (area.IsRectEmpty()) return look;
  const std::vector<CRect> panes = FindPanes(picture, area, gutter);
  if (panes.size() != 1) return look;
  const CRect body = PaneBody(panes.front());
  look.strike = ColourSpan(picture, body, money);
  if (look.strike.IsRectEmpty()) return look;
  // The strike's row: its text's height with a pixel above and below, where the glyphs stand centred.
  CRect band(body.left, look.strike.top - 2, body.right, look.strike.bottom + 2);
  const int left = TipFrom(ColumnInk(picture, band, look.strike.left - 1, std::max(look.strike.left - kButtonReach, body.left), ink));
  const int right = TipFrom(ColumnInk(picture, band, look.strike.right, std::min(look.strike.right + kButtonReach, body.right), ink));
  if (left >= 0) look.callGlyph = look.strike.left - 1 - left;
  if (right >= 0) look.putGlyph = look.strike.right + right;
  if (left >= 0 && right >= 0) {
    look.callSide = CRect(body.left, body.top, look.callGlyph - 2, body.bottom);
    look.putSide = CRect(look.putGlyph + 2, body.top, body.right, body.bottom);
  }
  return look;
}

using OptionChainScreenTest = InstalledProgramTest;

TEST_F(OptionChainScreenTest, Page506ShowsRowButtonGlyphsBesideTheStrikesAndItsGridsFollowTheMarket) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF money = program_.SchemeColour(kAtTheMoneyColour);
  const COLORREF ink = program_.SchemeColour(kGlyphColour);
  ASSERT_NE(gutter, CLR_INVALID);
  ASSERT_NE(money, CLR_INVALID);
  ASSERT_NE(ink, CLR_INVALID);
  OpenPage("506");
  const auto drawn = [&](const ScreenPicture& shown) {
    const ChainLook look = LookAtChain(shown, frame_.client, gutter, money, ink);
    return look.callGlyph >= 0 && look.putGlyph >= 0;
  };
  const ScreenPicture picture = CaptureWhen("option-chain-506", drawn, kPageDrawWait);
  const ChainLook look = LookAtChain(picture, frame_.client, gutter, money, ink);
  ASSERT_FALSE(look.strike.IsRectEmpty()) << "no at-the-money strike on the page (" << PicturePath("option-chain-506")
                                          << ")";
  EXPECT_GE(look.callGlyph, 0) << "a left-pointing glyph left of the strike " << Describe(look.strike);
  EXPECT_GE(look.putGlyph, 0) << "a right-pointing glyph right of it";
  ASSERT_FALSE(look.callSide.IsRectEmpty());
  EXPECT_GT(look.callSide.Width(), look.strike.Width()) << "the call grid left of the strip";
  EXPECT_GT(look.putSide.Width(), look.strike.Width()) << "the put grid right of it";
  const ScreenPicture later = CaptureWhen(
      "option-chain-506-later",
      [&](const ScreenPicture& shown) {
        return ChangedPixels(picture, shown, look.callSide) + ChangedPixels(picture, shown, look.putSide) >=
               kChangedPixels;
      },
      kQuoteWatch);
  EXPECT_GE(ChangedPixels(picture, later, look.callSide) + ChangedPixels(picture, later, look.putSide), kChangedPixels)
      << "the grids show the same in two pictures up to " << std::chrono::seconds(kQuoteWatch).count() << " s apart";
  StopProgram();
}

// The band under the chain's grids where the call's board, the contract table and the put's board stand side by
// side: the lowest part of the pane's body, cut in three.
constexpr int kDetailBandPercent = 35;
struct DetailLook {
  CRect call, table, put;
};
DetailLook LookAtDetails(const ScreenPicture& picture, const CRect& client, COLORREF gutter) {
  DetailLook look;
  const CRect body = OnlyPaneBody(picture, client, gutter);
  if (body.IsRectEmpty()) return look;
  const int top = body.bottom - body.Height() * kDetailBandPercent / 100;
  const int third = body.Width() / 3;
  look.call = CRect(body.left, top, body.left + third, body.bottom);
  look.table = CRect(body.left + third, top, body.right - third, body.bottom);
  look.put = CRect(body.right - third, top, body.right, body.bottom);
  return look;
}

TEST_F(OptionChainScreenTest, Page506ShowsTheChosenCallsAndPutsBoardsWithTheContractTableBetween) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF titles = program_.SchemeColour(kContractTextColour);
  ASSERT_NE(gutter, CLR_INVALID);
  ASSERT_NE(titles, CLR_INVALID);
  OpenPage("506");
  const auto drawn = [&](const ScreenPicture& shown) {
    const DetailLook look = LookAtDetails(shown, frame_.client, gutter);
    return !look.table.IsRectEmpty() && InkShare(shown, look.call) >= kDrawnInkShare &&
           InkShare(shown, look.put) >= kDrawnInkShare && CountColour(shown, look.table, titles) >= kTitlePixels;
  };
  const ScreenPicture picture = CaptureWhen("option-boards-506", drawn, kPageDrawWait);
  const DetailLook look = LookAtDetails(picture, frame_.client, gutter);
  ASSERT_FALSE(look.table.IsRectEmpty()) << "no option pane on the page (" << PicturePath("option-boards-506") << ")";
  EXPECT_GE(InkShare(picture, look.call), kDrawnInkShare) << "the call's board " << Describe(look.call);
  EXPECT_GE(InkShare(picture, look.put), kDrawnInkShare) << "the put's board " << Describe(look.put);
  EXPECT_GE(CountColour(picture, look.table, titles), kTitlePixels) << "the table's titles " << Describe(look.table);
  const ScreenPicture later = CaptureWhen(
      "option-boards-506-later",
      [&](const ScreenPicture& shown) {
        return ChangedPixels(picture, shown, look.call) + ChangedPixels(picture, shown, look.put) >= kChangedPixels;
      },
      kQuoteWatch);
  EXPECT_GE(ChangedPixels(picture, later, look.call) + ChangedPixels(picture, later, look.put), kChangedPixels)
      << "the boards show the same in two pictures up to " << std::chrono::seconds(kQuoteWatch).count() << " s apart";
  StopProgram();
}

}  // namespace
