// The option chain pane's row-button glyphs and its header texts: the box a glyph takes in its button, the bars a
// glyph is built of (thin bars in a small box), and texts cut by whole characters to a width with "...".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "quote/option/OptionPaneWnd.h"

namespace {

constexpr COLORREF kInk = RGB(255, 255, 255);

struct Picture {
  CDC dc;
  CBitmap bitmap;
  Picture(int cx, int cy) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, cx, cy);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(0, 0, 0));
  }
  // The inked columns of a pixel row as [first, last]; {-1, -1} for an empty row.
  std::pair<int, int> InkedRow(int y, int cx) {
    int first = -1, last = -1;
    for (int x = 0; x < cx; ++x)
      if (dc.GetPixel(x, y) == kInk) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }
  std::pair<int, int> InkedColumn(int x, int cy) {
    int first = -1, last = -1;
    for (int y = 0; y < cy; ++y)
      if (dc.GetPixel(x, y) == kInk) {
        if (first < 0) first = y;
        last = y;
      }
    return {first, last};
  }
};

TEST(OptionPaneGlyphsTest, TheGlyphBoxIsInsetOddAndNeverThinnerThanHalfItsOtherSide) {
  struct Case {
    CRect given;
    CRect fitted;
  };
  const std::vector<Case> cases = {
      {CRect(0, 0, 14, 19), CRect(3, 3, 12, 16)},      // 8 x 13 inside: the width made odd, 9 x 13
      {CRect(0, 0, 20, 20), CRect(3, 3, 18, 18)},      // 14 x 14 inside: 15 x 15
      {CRect(10, 10, 17, 40), CRect(13, 13, 26, 38)},  // 1 x 24 inside: 1 x 25, too thin, widened to 1 + 12
      {CRect(0, 0, 40, 8), CRect(3, 3, 38, 21)},       // 34 x 2 inside: 35 x 3, too flat, heightened to 1 + 17
      {CRect(), CRect()},                              // nothing to fit
  };
  for (const Case& c : cases) {
    const CRect fitted = COptionPaneWnd::FitArrowGlyphRect(c.given);
    EXPECT_EQ(fitted, c.fitted) << c.given.left << "," << c.given.top << " " << c.given.Width() << "x"
                                << c.given.Height() << " gave " << fitted.left << "," << fitted.top << " "
                                << fitted.right << "," << fitted.bottom;
  }
}

TEST(OptionPaneGlyphsTest, ASmallGlyphIsBuiltOfOnePixelBarsAndALargeOneOfThreePixelBars) {
  // 10 x 20, pointing up: six bars of 3 pixels would be too few, so one-pixel bars from the full width at the
  // bottom, a pixel in at each end per bar: widths 10, 8, 6, 4, 2 and nothing above.
  {
    Picture p(10, 20);
    COptionPaneWnd::DrawArrowGlyph(p.dc, CRect(0, 0, 10, 20), COptionPaneWnd::kGlyphUp, kInk);
    const std::vector<std::pair<int, int>> rows = {{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}};
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(p.InkedRow(19 - static_cast<int>(k), 10), rows[k]) << "bar " << k;
    EXPECT_EQ(p.InkedRow(14, 10), std::make_pair(-1, -1));
  }
  // Pointing down the first bar is the top row.
  {
    Picture p(10, 20);
    COptionPaneWnd::DrawArrowGlyph(p.dc, CRect(0, 0, 10, 20), COptionPaneWnd::kGlyphDown, kInk);
    EXPECT_EQ(p.InkedRow(0, 10), std::make_pair(0, 9));
    EXPECT_EQ(p.InkedRow(4, 10), std::make_pair(4, 5));
    EXPECT_EQ(p.InkedRow(5, 10), std::make_pair(-1, -1));
  }
  // Left and right turn the same bars by a quarter: the full height at the right edge for a left glyph, at the
  // left edge for a right one.
  {
    Picture p(9, 9);
    COptionPaneWnd::DrawArrowGlyph(p.dc, CRect(0, 0, 9, 9), COptionPaneWnd::kGlyphLeft, kInk);
    EXPECT_EQ(p.InkedColumn(8, 9), std::make_pair(0, 8));
    EXPECT_EQ(p.InkedColumn(4, 9), std::make_pair(4, 4));
    EXPECT_EQ(p.InkedColumn(3, 9), std::make_pair(-1, -1));
  }
  {
    Picture p(9, 9);
    COptionPaneWnd::DrawArrowGlyph(p.dc, CRect(0, 0, 9, 9), COptionPaneWnd::kGlyphRight, kInk);
    EXPECT_EQ(p.InkedColumn(0, 9), std::make_pair(0, 8));
    EXPECT_EQ(p.InkedColumn(4, 9), std::make_pair(4, 4));
    EXPECT_EQ(p.InkedColumn(5, 9), std::make_pair(-1, -1));
  }
  // 61 x 60 pointing up: twenty 3-pixel bars, each (61 - 1) / 40 = 1 pixel in at both ends.
  {
    Picture p(61, 60);
    COptionPaneWnd::DrawArrowGlyph(p.dc, CRect(0, 0, 61, 60), COptionPaneWnd::kGlyphUp, kInk);
    for (int y : {59, 58, 57}) EXPECT_EQ(p.InkedRow(y, 61), std::make_pair(0, 60)) << y;
    for (int y : {56, 55, 54}) EXPECT_EQ(p.InkedRow(y, 61), std::make_pair(1, 59)) << y;
  }
  // An empty box draws nothing.
  {
    Picture p(4, 4);
    COptionPaneWnd::DrawArrowGlyph(p.dc, CRect(2, 2, 2, 4), COptionPaneWnd::kGlyphUp, kInk);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(p.InkedRow(y, 4), std::make_pair(-1, -1));
  }
}

TEST(OptionPaneGlyphsTest, AHeaderTextIsCutByWholeCharactersToItsWidthWithAnEllipsis) {
  CFontRef font = CFontMgr2::CreateFontRef("DejaVu Sans", 14, FALSE);
  ASSERT_TRUE(font);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&font->GetFont());
  const int dots = dc.GetTextExtent("...").cx;
  struct Case {
    std::string text;
    int room;
  };
  const std::vector<Case> cases = {
      {"買權報價", dots},                                    // not even "..." fits: "..." alone
      {"買權報價", dots - 1},
      {"買權報價", dots + dc.GetTextExtent("買").cx},       // one character and the dots
      {"買權報價", dots + dc.GetTextExtent("買權報").cx + 1},
      {"Calls and puts", dots + dc.GetTextExtent("Calls and ").cx},  // the blank before the dots goes
      {"臺", dots + 40},                                     // a single character: cut to nothing, then "..."
  };
  for (const Case& c : cases) {
    const std::string cut = COptionPaneWnd::EllipsizeText(dc, c.text, 10, 10 + c.room);
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...") << c.text << " in " << c.room;
    const std::string kept = cut.substr(0, cut.size() - 3);
    // Whole characters of the start of the text, and the whole cut fits (or is "..." alone).
    EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0) << cut;
    EXPECT_LT(kept.size(), c.text.size()) << "at least one character goes";
    if (dots < c.room) {
      EXPECT_LE(dc.GetTextExtent(cut).cx, c.room) << cut;
    }
    if (!kept.empty()) {
      EXPECT_NE(kept.back(), ' ');
    }
  }
  EXPECT_EQ(COptionPaneWnd::EllipsizeText(dc, "買權報價", 0, dots), "...");
  EXPECT_EQ(COptionPaneWnd::EllipsizeText(dc, "買權報價", 0, dots + dc.GetTextExtent("買").cx), "買...");
  EXPECT_EQ(COptionPaneWnd::EllipsizeText(dc, "Calls and puts", 0, dots + dc.GetTextExtent("Calls and ").cx),
            "Calls and...");
  // The last character goes whole, whatever its length in bytes.
  const std::vector<std::pair<std::string, std::string>> cuts = {
      {"買權", "買"}, {"ab", "a"}, {"a買", "a"}, {"買", ""}, {"", ""}};
  for (const auto& [text, expected] : cuts) EXPECT_EQ(COptionPaneWnd::RemoveLastChar(text), expected) << text;
  EXPECT_EQ(COptionPaneWnd::CountChars("買權ab"), 4);
}

}  // namespace
