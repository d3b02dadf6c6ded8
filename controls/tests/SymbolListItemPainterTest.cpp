/*
 * Paints single list rows into an off-screen bitmap and judges the painter by reading pixels back,
 * so no window or stored image is needed. Each Row starts from the same white surface, which lets
 * one painting be compared with another, either pixel by pixel or by counting dark or blue pixels.
 * Where the name column begins is asked of the painter itself, so those positions follow the font
 * in use. The last test paints nothing and checks the height formulas against a measured glyph.
 */
#include "controls/SymbolListItemPainter.h"

#include <gtest/gtest.h>

#include "controls/SymbolBoxIds.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace {
constexpr int kW = 360;
constexpr int kH = 20;

// The limits admit pixels that are mainly blue. White fails on its red and green, black fails on
// its blue, and an even blend of pure blue and white (127, 127, 255) fails because red is not
// below 120.
bool IsBlue(COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 120 && GetGValue(c) < 120; }
// White sums to 765, so faint smoothing at glyph edges is ignored: a grey of 210 sums to 630 and
// does not count, one of 190 sums to 570 and does. Blue text counts as ink too.
bool IsInk(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 600; }

// One list row painted on a white memory DC.
struct Row {
  // Declared before the DC so that it is destroyed after it; the DC has the bitmap selected for
  // its whole life.
  CBitmap bitmap;
  CDC dc;
  Row() {
    bitmap.CreateCompatibleBitmap(nullptr, kW, kH);
    dc.CreateCompatibleDC(nullptr);
    // Must come before the fill, or the white background would not reach this bitmap. The colours
    // set afterwards are the state that the selection test expects to find again.
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, kW, kH), kSymbolListBackColor);
    dc.SetBkColor(kSymbolListBackColor);
    dc.SetTextColor(kSymbolListTextColor);
  }
  void Draw(const CSymbolListItemPainter& painter, const std::string& text, bool selected = false) {
    painter.DrawItem(dc, CRect(0, 0, kW, kH), text, selected);
  }
  // The column range is half open, so Count(p, 0, column) and Count(p, column, kW) split a row
  // into symbol and name with no pixel counted twice.
  template <class Pred>
  int Count(Pred pred, int x0 = 0, int x1 = kW) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = x0; x < x1; ++x) n += pred(dc.GetPixel(x, y)) ? 1 : 0;
    return n;
  }
  // The leftmost and rightmost column holding a pixel the predicate picks (-1 when none).
  template <class Pred>
  std::pair<int, int> Columns(Pred pred) {
    int lo = -1;
    int hi = -1;
    for (int x = 0; x < kW; ++x)
      for (int y = 0; y < kH; ++y)
        if (pred(dc.GetPixel(x, y))) {
          // The first hit fixes the left end while every later column with a hit moves the right
          // end, so hits in columns 12, 15 and 40 give {12, 40}. The break leaves only the inner
          // loop.
          if (lo < 0) lo = x;
          hi = x;
          break;
        }
    return {lo, hi};
  }
  bool SameAs(Row& other) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (dc.GetPixel(x, y) != other.dc.GetPixel(x, y)) return false;
    return true;
  }
};

std::string Names(const std::string& symbol, const std::string& exchange) {
  if (symbol == "2330" && exchange == "TW") return "TSMC";
  if (symbol == "T" && exchange == "US") return "AT&T";
  return std::string();
}
}  // namespace

// The cases show that a match may run across the dot ("30.T"), that case matters ("tw" finds
// nothing in "2330.TW"), that an ampersand is matched literally, and that an empty search text
// marks nothing.
TEST(SymbolListItemPainterTest, TheSearchTextIsBoldWhereItOccursAndNowhereElse) {
  struct Case {
    const char* text;
    const char* highlight;
    bool bold;
  } cases[] = {
      {"2330.TW", "233", true},  {"2330.TW", "30.T", true}, {"2330.TW", "tw", false},
      {"2330.TW", "999", false}, {"2330.TW", "", false},    {"A&B.TW", "&B", true},
  };
  for (const Case& c : cases) {
    CSymbolListItemPainter plain;
    CSymbolListItemPainter lit;
    lit.SetHighlight(c.highlight);
    Row a;
    Row b;
    a.Draw(plain, c.text);
    b.Draw(lit, c.text);
    if (c.bold) {
      // Bold strokes cover more pixels, but how many more depends on the font, so only the
      // direction is checked.
      EXPECT_GT(b.Count(IsInk), a.Count(IsInk)) << c.text << " / " << c.highlight;
    } else {
      EXPECT_TRUE(a.SameAs(b)) << c.text << " / " << c.highlight << ": a missing occurrence draws the row plainly";
    }
  }
}

TEST(SymbolListItemPainterTest, AmpersandsShowAsThemselves) {
  // The painted row equals the text drawn with no mnemonic handling at the row's indent.
  for (const char* text : {"A&B.US", "&X", "AB&"}) {
    CSymbolListItemPainter painter;
    Row painted;
    painted.Draw(painter, text);
    Row direct;
    CRect rect(kSymbolListTextIndent, 0, kW, kH);
    direct.dc.SetBkMode(TRANSPARENT);
    // These flags have to agree with the painter's own layout, since the comparison is exact:
    // other centring or trimming would move pixels. DT_NOPREFIX keeps "&" as a character instead
    // of underlining the one after it.
    direct.dc.DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    EXPECT_TRUE(painted.SameAs(direct)) << text;
  }
}

TEST(SymbolListItemPainterTest, TheNameStandsInABlueColumn) {
  CSymbolListItemPainter painter;
  painter.SetNameLookup(Names);
  Row probe;
  // The offset counts from the text indent, not from the row's edge, so the indent is added to get
  // a bitmap column.
  const int column = kSymbolListTextIndent + painter.NameColumnOffset(probe.dc);
  ASSERT_GT(column, 40);

  Row named;
  named.Draw(painter, "2330.TW");
  const auto blue = named.Columns(IsBlue);
  ASSERT_GE(blue.first, 0) << "the name is drawn";
  EXPECT_GE(blue.first, column);
  // A few pixels of slack, because a glyph need not begin exactly at its drawing position.
  EXPECT_LT(blue.first, column + 6);
  EXPECT_EQ(named.Count(IsBlue, 0, column), 0) << "the symbol text is not blue";

  for (const char* text : {"9999.TW", "NOEXCH"}) {
    Row unnamed;
    unnamed.Draw(painter, text);
    EXPECT_EQ(unnamed.Count(IsBlue), 0) << text << ": no name, no column";
  }

  // A search text found only in the name makes the name bold there; found in the symbol, the name stays plain.
  CSymbolListItemPainter byName;
  byName.SetNameLookup(Names);
  byName.SetHighlight("TSMC");
  Row boldName;
  boldName.Draw(byName, "2330.TW");
  // The row without a search text is the baseline here and below: "TSMC" does not occur in
  // "2330.TW", so the highlight moves to the name and adds blue pixels.
  EXPECT_GT(boldName.Count(IsBlue, column, kW), named.Count(IsBlue, column, kW));
  CSymbolListItemPainter bySymbol;
  bySymbol.SetNameLookup(Names);
  bySymbol.SetHighlight("2330");
  Row plainName;
  plainName.Draw(bySymbol, "2330.TW");
  EXPECT_EQ(plainName.Count(IsBlue, column, kW), named.Count(IsBlue, column, kW));
}

TEST(SymbolListItemPainterTest, SpecialRowsAndSelection) {
  CSymbolListItemPainter painter;
  painter.SetMoreText("More");

  Row more;
  more.Draw(painter, kSymbolListMore);
  const auto blue = more.Columns(IsBlue);
  ASSERT_GE(blue.first, 0);
  EXPECT_GT(blue.first, kW / 2) << "the more row is right-aligned";
  // The last six columns must hold blue, so the text ends at column 354 or later in a row 360
  // wide.
  EXPECT_GE(blue.second, kW - 6);

  Row separator;
  separator.Draw(painter, kSymbolListSeparator);
  EXPECT_EQ(separator.dc.GetPixel(0, kH / 2), kSymbolListTextColor);
  EXPECT_EQ(separator.dc.GetPixel(kW - 1, kH / 2), kSymbolListTextColor);
  EXPECT_EQ(separator.dc.GetPixel(kW / 2, 2), kSymbolListBackColor) << "only a line";

  Row selected;
  selected.Draw(painter, "2330.TW", true);
  // Column 358 in row 1 lies far from the short text, so the pixel shows the background fill
  // alone.
  EXPECT_EQ(selected.dc.GetPixel(kW - 2, 1), kSymbolListSelectedBack);
  EXPECT_EQ(selected.dc.GetTextColor(), kSymbolListTextColor) << "the DC's colours are restored";

  // The plain box's list has no special rows: "-" and ">" are texts like any other.
  CSymbolListItemPainter plainBox;
  plainBox.SetSearchRows(false);
  Row dash;
  dash.Draw(plainBox, kSymbolListSeparator);
  // A dash glyph stays near the left indent, whereas a separator line reaches the last column, so
  // this pixel tells them apart.
  EXPECT_NE(dash.dc.GetPixel(kW - 1, kH / 2), kSymbolListTextColor);
}

TEST(SymbolListItemPainterTest, RowAndListHeightsComeFromTheFont) {
  CSymbolListItemPainter painter;
  CDC dc;
  const int glyph = dc.GetTextExtent("國").cy;
  EXPECT_EQ(painter.ItemHeight(dc), glyph + 2);
  // For a glyph 16 high an item takes 18 and the list at least 86, which is less than five full
  // items (90).
  EXPECT_EQ(painter.MinimumListHeight(dc), 5 * glyph + 6);
}
