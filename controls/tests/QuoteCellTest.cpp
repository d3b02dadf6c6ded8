/*
 * Paints quote cells into a 300 x 40 memory bitmap and counts the pixels of single colours, which
 * tells what was drawn because each index of the test scheme has its own colour. The fixture
 * supplies the scheme, a font and one symbol key, and points the global colour and title sources
 * at its own objects or at nothing; TearDown resets them because they outlive a test. A typical
 * test changes a field of the key, clears the bitmap, draws and counts inside the cell. Clearing
 * comes before each new drawing, since the bitmap keeps the earlier pixels. Texts, widths and
 * attribute lists are compared directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "config/ValueTests.h"
#include "controls/QuoteCell.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wnd.h"

namespace {

// A scheme whose colours are all different, so a pixel tells which index painted it.
std::string ProbeScheme() {
  std::string xml = "<Result><Colorset style='0'>";
  // Red repeats every 200 indexes and green every 256, never both within the table: index 0 is
  // (40, 0, 200), index 200 is (40, 120, 150) and index 256 has red 96.
  for (int i = 0; i < kColorCount; ++i)
    xml += StrFormat("<color ID='%d' R='%d' G='%d' B='%d'/>", i, 40 + i % 200, (i * 7) % 256, 200 - i % 150);
  return xml + "</Colorset></Result>";
}

class QuoteCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CColorSet::LoadFromXmlText(ProbeScheme()));
    // The scheme is taken from the text loaded just before, so the order of these two calls
    // matters.
    ASSERT_TRUE(set.LoadScheme(0));
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 300, 40));
    // Drawing and GetPixel reach the 300 x 40 surface only once the bitmap is selected.
    dc.SelectObject(&bitmap);
    font = CFontMgr2::CreateFontRef("DejaVu Sans", 12, FALSE);
    ASSERT_TRUE(font);
    key = CStockKey(CStockAttr("2330.TW", 1, 1));
    key.GetAttr().SetHeaderSize(0);
    key.SetQuoteValid(TRUE);
    // Field 6 holds the reference price 500; fields 10 and 11 hold the upper and lower limits, 550
    // and 450, that the last price in field 48 is held against.
    key.SetField(6, 500);
    key.SetField(10, 550);
    key.SetField(11, 450);
    key.SetField(48, 550);
    key.SetField(82, 500);
    key.SetField(5, 0, "0");
    table.AddSymbol("2330.TW", "TSMC");
    SetColorSymbolTableSource([this] { return &table; });
    CSysParam::SetTitleMgrSource(nullptr);
  }
  void TearDown() override {
    // The sources are lambdas over the fixture or over locals of a test, so none may remain
    // installed after those objects are gone.
    SetColorSymbolTableSource(nullptr);
    CSysParam::SetTitleMgrSource(nullptr);
    SetColorFrameSource(nullptr);
  }
  void Clear() { dc.FillSolidRect(CRect(0, 0, 300, 40), set.GetColor(CLR_BACKGROUND)); }
  // Right and bottom edges are excluded. Only exact matches count, so blended edge pixels of text
  // are missed, which is why the tests ask for small minimums.
  int Count(COLORREF colour, const CRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += dc.GetPixel(x, y) == colour;
    return n;
  }
  // Draws with the fixture's key unless another is given, and returns the text the drawing leaves,
  // which is empty where a bar or arrows take its place.
  std::string Draw(int field, const CRect& cell, const QuoteCellOptions& options = {}, const CStockKey* k = nullptr,
                   const std::vector<std::string>* list = nullptr) {
    std::string text;
    DrawTickQuoteCell(&grid, &dc, &set, field, 0, k ? k : &key, list, cell, font, cell, text, nullptr, nullptr,
                      options);
    return text;
  }

  CColorSet set;
  CDC dc;
  CBitmap bitmap;
  CFontRef font;
  CStockKey key;
  CSymbolTableMgr table;
  CWnd grid;
};

TEST_F(QuoteCellTest, LimitPricesGetTheirBackgrounds) {
  const CRect cell(0, 0, 120, 24);
  QuoteCellOptions noMark;
  // Without the status mark, its pixels cannot mix into the colours counted here.
  noMark.statusMark = FALSE;
  Clear();
  EXPECT_EQ(Draw(48, cell, noMark), "550");
  EXPECT_GT(Count(set.GetColor(CLR_LIMIT_UP_BACK), cell), 20);
  EXPECT_EQ(Count(set.GetColor(CLR_LIMIT_DOWN_BACK), cell), 0);
  // Rule -3 of the field exchanges the two backgrounds.
  CKVTitleMgr titles;
  std::vector<int> ids;
  // Fields 1 to 60 in order put field 48 at position 47, the row of the rule table that is changed
  // below.
  for (int f = 1; f <= 60; ++f) ids.push_back(f);
  titles.SetFieldTable(ids);
  CSysParam::SetTitleMgrSource([&titles] { return &titles; });
  // The table holds kColorSchemeCount entries per field position. The rest stay at -1, so only
  // field 48 in scheme 0 gets the swap.
  std::vector<UINT> rules(60 * kColorSchemeCount, static_cast<UINT>(-1));
  rules[47 * kColorSchemeCount] = static_cast<UINT>(kFieldRuleFollowSwapped);
  set.SetFieldRuleTable(rules);
  Clear();
  Draw(48, cell, noMark);
  EXPECT_GT(Count(set.GetColor(CLR_LIMIT_DOWN_BACK), cell), 20);
  EXPECT_EQ(Count(set.GetColor(CLR_LIMIT_UP_BACK), cell), 0);
  // The title source stays installed, so the rule itself has to go; otherwise the lower limit
  // tested next would get the other background.
  set.SetFieldRuleTable({});
  key.SetField(48, 450);
  Clear();
  Draw(48, cell, noMark);
  EXPECT_GT(Count(set.GetColor(CLR_LIMIT_DOWN_BACK), cell), 20);
  // 510 lies between the limits 450 and 550, so neither background appears, and above the
  // reference 500, so the text takes the up colour.
  key.SetField(48, 510);
  Clear();
  Draw(48, cell, noMark);
  EXPECT_EQ(Count(set.GetColor(CLR_LIMIT_UP_BACK), cell) + Count(set.GetColor(CLR_LIMIT_DOWN_BACK), cell), 0);
  EXPECT_GT(Count(set.GetColor(CLR_UP), cell), 5);  // the price text above the reference
}

TEST_F(QuoteCellTest, RatioBarSplitsByShare) {
  const CRect cell(0, 0, 104, 24);
  const CRect parts(5, 4, 99, 19);
  const COLORREF left = set.GetColor(CLR_LIMIT_DOWN_BACK), right = set.GetColor(CLR_UP);
  struct Row {
    int value;
    bool hasLeft, hasRight;
  };
  // The field holds the percentage times 1000: 50000 is a share of 50 and 100000 fills the bar
  // with the left colour. 0 still draws a bar, all in the right colour, while -1 draws none.
  for (const Row& r : {Row{50000, true, true}, Row{100000, true, false}, Row{0, false, true}, Row{-1, false, false}}) {
    SCOPED_TRACE(r.value);
    key.SetField(47, 1);  // the key carries the ratio
    key.SetField(80, r.value);
    Clear();
    EXPECT_EQ(Draw(80, cell), "");
    const int l = Count(left, parts), rr = Count(right, parts);
    EXPECT_EQ(l > 0, r.hasLeft);
    EXPECT_EQ(rr > 0, r.hasRight);
    // Only the row with 50000 gets here: 99 x 50 / 100 is 49 in whole numbers, so the right part
    // starts at 5 + 49 = 54.
    if (r.hasLeft && r.hasRight) {
      // The split lies at the parts' left edge + (bar width - 1) x share / 100: 5 + 99 / 2.
      EXPECT_EQ(dc.GetPixel(53, 10), left);
      EXPECT_EQ(dc.GetPixel(54, 10), right);
    }
  }
}

TEST_F(QuoteCellTest, TrendMarksDrawArrowsAndEmptyTheText) {
  // One string mixes U and D with two other letters, and the counts expect the up, down and text
  // colours all from this single drawing.
  key.SetField(126, 0, "UDEx");
  const CRect cell(0, 0, 200, 24);
  Clear();
  EXPECT_EQ(Draw(126, cell), "");
  EXPECT_GT(Count(set.GetColor(CLR_UP), cell), 3);
  EXPECT_GT(Count(set.GetColor(CLR_DOWN), cell), 3);
  EXPECT_GT(Count(set.GetColor(CLR_TEXT), cell), 1);
}

TEST_F(QuoteCellTest, WithoutAKeyOnlyTheListIdShows) {
  const std::vector<std::string> list = {"2330.TW"};
  std::string text;
  COLORREF colour = 0;
  int value = 0;
  // With no key, row 0 picks the first id of the list: field 1 shows the id itself and field 2 the
  // name the symbol table has for it.
  GetTickQuoteCellText(&grid, &dc, nullptr, nullptr, &list, font, 0, 1, text, colour, value, &set, nullptr);
  EXPECT_EQ(text, "2330.TW");
  EXPECT_EQ(colour, set.GetColor(CLR_TEXT));
  GetTickQuoteCellText(&grid, &dc, nullptr, nullptr, &list, font, 0, 2, text, colour, value, &set, nullptr);
  EXPECT_EQ(text, "TSMC");
  for (int field : {6, 48, 78, 80}) {
    GetTickQuoteCellText(&grid, &dc, nullptr, nullptr, &list, font, 0, field, text, colour, value, &set, nullptr);
    EXPECT_EQ(text, "--") << field;
    EXPECT_EQ(value, kMissingValue);
  }
}

TEST_F(QuoteCellTest, StatusMarkTakesItsSlotOnlyWhenItFits) {
  key.SetField(5, 0, "2");
  const CRect wide(0, 0, 120, 24);
  Clear();
  // The returned rectangle is what the mark leaves for the text; the slot is taken from the right,
  // so the left edge stays.
  CRect left = DrawQuoteStatusMark(&dc, font, &set, wide, 2, 550, 500, 0, 0, 0, 1, 0, FALSE);
  EXPECT_LT(left.right, wide.right - 1);
  EXPECT_EQ(left.left, wide.left);
  dc.SelectObject(&font->GetFont());
  const CRect narrow(0, 0, 3, 24);
  // Three pixels have no room for the mark, so the cell comes back whole.
  left = DrawQuoteStatusMark(&dc, font, &set, narrow, 2, 550, 500, 0, 0, 0, 1, 0, FALSE);
  EXPECT_EQ(left, narrow);
  // A rise arrow when the last price is above the open.
  Clear();
  left = DrawQuoteStatusMark(&dc, font, &set, wide, 0, 550, 500, 0, set.GetColor(CLR_UP), set.GetColor(CLR_DOWN), 1,
                             0, FALSE);
  // Counts only between the end of the remaining rectangle and the cell's edge, the slot the mark
  // took.
  EXPECT_GT(Count(set.GetColor(CLR_UP), CRect(left.right, 0, wide.right, 24)), 3);
  // States from the market-data layer come first.
  ExchangeStates states;
  states.isDelay = [](int, int) { return TRUE; };
  SetExchangeStates(states);
  Clear();
  DrawQuoteStatusMark(&dc, font, &set, wide, 0, 550, 500, 0, 0, 0, 1, 0, FALSE);
  EXPECT_GT(Count(set.GetColor(545), wide), 0);  // the "d" of a delayed exchange
  // The states are global, and a delay left in place would show in the cells of later tests.
  SetExchangeStates(ExchangeStates());
}

TEST_F(QuoteCellTest, ChangeTriangleAndWidthOut) {
  key.SetField(78, 50, "50");
  const CRect cell(0, 0, 120, 24);
  Clear();
  std::string text;
  int width = 0;
  // Called directly because the Draw helper passes null for the width.
  DrawTickQuoteCell(&grid, &dc, &set, 78, 0, &key, nullptr, cell, font, cell, text, nullptr, &width,
                    QuoteCellOptions());
  EXPECT_EQ(text, "50");
  EXPECT_GT(Count(set.GetColor(CLR_UP), cell), 10);
  // The extents below depend on the selected font, so the cell's font is selected again before
  // measuring.
  dc.SelectObject(&font->GetFont());
  const int w8 = dc.GetTextExtent("8").cx;
  // If digits were 7 pixels wide, this would be 14 for the text, 14 for two more digit widths and
  // 3 extra, 31 in all.
  EXPECT_EQ(width, dc.GetTextExtent("50").cx + 2 * w8 + 1 + 2);
}

TEST_F(QuoteCellTest, NamesSpacingMarksAndV1Lists) {
  // With the spacing on, a full-width space moves the second character: the two drawings differ.
  Clear();
  dc.SelectObject(&font->GetFont());
  CStockAttr attr("2330.TW", 1, 1);
  DrawSymbolName(&dc, &attr, CRect(0, 0, 200, 24), "台積", DT_LEFT, FALSE);
  CBitmap other;
  ASSERT_TRUE(other.CreateCompatibleBitmap(&dc, 200, 24));
  CDC second;
  ASSERT_TRUE(second.CreateCompatibleDC(nullptr));
  second.SelectObject(&other);
  // Font, background and position match the first drawing, so only the spacing flag can make
  // pixels differ.
  second.SelectObject(&font->GetFont());
  second.FillSolidRect(CRect(0, 0, 200, 24), set.GetColor(CLR_BACKGROUND));
  DrawSymbolName(&second, &attr, CRect(0, 0, 200, 24), "台積", DT_LEFT, TRUE);
  int differing = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 24; ++y) differing += second.GetPixel(x, y) != dc.GetPixel(x, y);
  EXPECT_GT(differing, 10);

  key.SetExtAttrField("AB,A,C,AB,,D");
  std::vector<std::string> list;
  GetExtAttrV1List(&key, list);
  // The repeated AB and the empty item drop out, and so does A, which is contained in AB, while
  // the equally short C and D stay.
  EXPECT_EQ(list, (std::vector<std::string>{"AB", "C", "D"}));
  GetExtAttrV1List(nullptr, list);
  // A null key leaves the list as it was, with the three items from before.
  EXPECT_EQ(list.size(), 3u);
  // A tagged attribute text gives only its "V1" item; without one, nothing.
  key.SetExtAttrField("V1=2330.TW,2317.TW;SV=500");
  list.clear();
  GetExtAttrV1List(&key, list);
  EXPECT_EQ(list, (std::vector<std::string>{"2330.TW", "2317.TW"}));
  key.SetExtAttrField("U=2330.TW;K=660");
  // Emptied first, so that items from the previous call cannot be taken for results of this one.
  list.clear();
  GetExtAttrV1List(&key, list);
  EXPECT_TRUE(list.empty());

  EXPECT_EQ(GetMoreColumnsMark(&grid), ">>");
  // A frame in bare full screen suppresses the mark that the same grid shows without a frame
  // source.
  SetColorFrameSource([](CWnd*) { return OwnerFrameState::kBareFullScreen; });
  EXPECT_EQ(GetMoreColumnsMark(&grid), "");
  EXPECT_EQ(GetMoreColumnsMark(nullptr), "");
}

}  // namespace
