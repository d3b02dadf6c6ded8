// The bid/ask detail table in a tick pane (offscreen): a stock's book from its series-3 levels, who may see the
// table, the value and label cells, the gap rule, the wide and narrow layouts, the scrolled book and the
// no-detail caption, and pictures a person can look at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Screenshot.h"
#include "tick/TickBATableWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

class TickBATableTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CQuoteStore::SetField(kHostListed, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, 63800, "638.00");
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, 52200, "522.00");
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1);
  }
  void Host(const std::string& symbol, int width = 520, int height = 400) {
    OpenWith(RUNTIME_CLASS(CTickBATableWnd), symbol);
    table = dynamic_cast<CTickBATableWnd*>(Hosted());
    ASSERT_NE(table, nullptr);
    table->MoveWindow(CRect(0, 0, width, height));
  }
  // One level of the book: price, volume, side character.
  static void AddLevel(const std::string& id, int price, int volume, int side) {
    QuoteFields tick;
    tick[kBATableFieldPrice].number = price;
    tick[kBATableFieldVolume].number = volume;
    tick[kBATableFieldSide].number = side;
    tick[kBATableFieldSide].text = std::string(1, static_cast<char>(side));
    tick[kBATableFieldSide].hasText = true;
    CQuoteStore::AddTick(id, kBATableFreqBook, tick);
  }
  // A price field with the text the feed gives it (two decimals).
  static void SetPrice(const std::string& id, int field, int price) {
    CQuoteStore::SetField(id, field, price, price == 0 ? "" : StrFormat("%d.%02d", price / 100, price % 100));
  }
  // A book of n levels a side around 580.00 and the best five of the quote from it.
  static void AddBook(const std::string& id, int levels) {
    for (int k = 0; k < levels; ++k) AddLevel(id, 57950 - 50 * k, 10 + k, '0');
    for (int k = 0; k < levels; ++k) AddLevel(id, 58000 + 50 * k, 20 + k, '1');
    for (int k = 0; k < kBoardLevels && k < levels; ++k) {
      SetPrice(id, kBoardFieldBidPrice + k, 57950 - 50 * k);
      CQuoteStore::SetField(id, kBoardFieldBidVolume + k, 10 + k, std::to_string(10 + k));
      SetPrice(id, kBoardFieldAskPrice + k, 58000 + 50 * k);
      CQuoteStore::SetField(id, kBoardFieldAskVolume + k, 20 + k, std::to_string(20 + k));
    }
  }
  void Paint() {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    table->DrawBackground(&dc, 1);
  }
  CTickBATableWnd* table = nullptr;
};

TEST_F(TickBATableTest, TheBookTakesTheLevelsOfItsTwoSidesSortedWithTheirSums) {
  AddLevel(kHostListed, 57900, 5, '0');
  AddLevel(kHostListed, 58000, 7, '1');
  AddLevel(kHostListed, 57950, 3, '0');
  AddLevel(kHostListed, 58100, 9, '2');  // neither side: left out
  AddLevel(kHostListed, kMissingInt, 4, '0');
  AddLevel(kHostListed, 58050, 2, '1');
  Host(kHostListed);
  ASSERT_TRUE(table->BuildBookLevels());
  const auto prices = [](const CTickDataArray& book) {
    std::vector<int> out;
    for (int i = 0; i <= book.GetLastIndex(); ++i) out.push_back(book[static_cast<size_t>(i)].GetPrice());
    return out;
  };
  EXPECT_EQ(prices(table->GetBidBook()), (std::vector<int>{57900, 57950}));
  EXPECT_EQ(prices(table->GetAskBook()), (std::vector<int>{58000, 58050}));
  EXPECT_EQ(table->GetBidSum(), 8);
  EXPECT_EQ(table->GetAskSum(), 9);
  // The pane's kind 7.
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kTickKindBATable), std::string("CTickBATableWnd"));
}

TEST_F(TickBATableTest, WhoMayHaveTheTable) {
  const struct {
    const char* id;
    int type;
    const char* attr8;  // extended attribute 8, null for none
    bool available;
  } rows[] = {
      {"BA1.TW", 5, nullptr, true},
      {"BA2.TW", 5, "V1=0", false},
      {"BA3.TW", 5, "V1=1", false},
      {"BA4.TW", 5, "V1=3", true},
      // An index has its statistics; the types whose own tables are still to come are not offered.
      {"BA6.TW", 2, nullptr, true},
      {"BA7.TW", 16, nullptr, false},
      // A stock needs an active trade service whose accounts trade overseas; the tests have none.
      {"BA5.TW", 1, nullptr, false},
  };
  Host(kHostListed);
  for (const auto& row : rows) {
    AddPageSymbol(row.id, 1, row.type);
    if (row.attr8 != nullptr) CQuoteStore::SetExtendAttr(row.id, kTickExtAttrLevels, row.attr8);
    ASSERT_TRUE(Pane()->SetSymbol(row.id, TRUE, FALSE)) << row.id;
    EXPECT_EQ(table->IsAvailable() != FALSE, row.available) << row.id;
  }
}

TEST_F(TickBATableTest, ValueCellsAndTheirShortening) {
  AddBook(kHostListed, 8);
  SetPrice(kHostListed, kBoardFieldBidPrice, 63800);  // the limit up
  SetPrice(kHostListed, kBoardFieldAskPrice + 1, 0);
  Host(kHostListed);
  ASSERT_TRUE(table->BuildBookLevels());
  const struct {
    int code;
    BOOL sums;
    const char* text;
    int textColor;
    int backColor;
  } rows[] = {
      {kBoardFieldBidPrice, FALSE, "638.00", kTickLimitUpTextColor, kTickLimitUpBackColor},
      {kBoardFieldBidPrice + 1, FALSE, "579.00", kTickValueDownColor, kTSColorBack},
      {kBoardFieldBidVolume + 2, FALSE, "12", kTickValueEvenColor, kTSColorBack},
      {kBoardFieldAskPrice, FALSE, "580.00", kTickValueEvenColor, kTSColorBack},
      {kBoardFieldAskPrice + 1, FALSE, "--", kTickValueEvenColor, kTSColorBack},
      {kBoardFieldBidTotal, TRUE, "(108)", kTickValueEvenColor, kTSColorBack},
  };
  for (const auto& row : rows) {
    int textColor = 0, backColor = 0;
    EXPECT_EQ(table->GetValueText(row.code, row.sums, textColor, backColor), row.text) << row.code;
    EXPECT_EQ(textColor, row.textColor) << row.code;
    EXPECT_EQ(backColor, row.backColor) << row.code;
  }
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const struct {
    const char* text;
    int width;
    BOOL value;
    const char* shown;
  } fits[] = {{"12345", 500, TRUE, "12345"}, {"(123456)", 2, TRUE, "..."}, {"123456", 2, TRUE, "..."},
              {"", 0, TRUE, ""}};
  for (const auto& row : fits) {
    std::string text = row.text;
    CTickBATableWnd::ShortenCellText(&dc, text, row.width, row.value);
    EXPECT_EQ(text, row.shown) << row.text << " in " << row.width;
  }
  std::string bracket = "(123456789)";
  CTickBATableWnd::ShortenCellText(&dc, bracket, dc.GetTextExtent("(...").cx, TRUE);
  EXPECT_EQ(bracket, "(...");
}

TEST_F(TickBATableTest, TheBookListsTheHighestBidAndTheLowestAskFirstAndScrolls) {
  AddBook(kHostListed, 40);
  Host(kHostListed, 520, 300);
  table->OnSymbolChanged();
  ASSERT_TRUE(table->IsScrollInUse()) << "forty levels do not fit";
  SCROLLINFO info;
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nMax, 39);
  EXPECT_EQ(info.nPos, 0);
  Paint();
  EXPECT_TRUE(table->WasWide());
  EXPECT_EQ(table->GetFirstBookRow(), 0);
  EXPECT_EQ(table->GetBookRowsDrawn(), static_cast<int>(info.nPage));
  // Page down moves a whole page; the end clamps at max - page + 1.
  table->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nPos, static_cast<int>(info.nPage));
  for (int i = 0; i < 20; ++i) table->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nPos, info.nMax - static_cast<int>(info.nPage) + 1);
  Paint();
  EXPECT_EQ(table->GetFirstBookRow(), info.nPos);
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-stock.png"));
  // A narrow window draws the four columns without bars.
  table->MoveWindow(CRect(0, 0, 180, 300));
  Paint();
  EXPECT_FALSE(table->WasWide());
  // With every level in view the bar goes and no position applies.
  CQuoteStore::ClearTicks(kHostListed, kBATableFreqBook);
  AddBook(kHostListed, 3);
  table->MoveWindow(CRect(0, 0, 520, 400));
  table->OnSymbolChanged();
  EXPECT_FALSE(table->IsScrollInUse());
  Paint();
  EXPECT_EQ(table->GetBookRowsDrawn(), 3);
}

TEST_F(TickBATableTest, TheGapRuleSharesTheWidth) {
  AddBook(kHostListed, 5);
  Host(kHostListed);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  table->MeasureColumns(&dc, TRUE);
  int w[4];
  int sum = 0, largest = 0;
  for (int c = 0; c < 4; ++c) {
    w[c] = table->GetColumnWidth(c);
    ASSERT_GT(w[c], 0) << c;
    sum += w[c];
    largest = std::max(largest, w[c]);
  }
  const struct {
    int width;
    int uniform;
    int gap;
  } rows[] = {
      {4 * largest + 3 * 31, largest, 30},        // room for four of the widest: uniform columns
      // Too narrow for four of the widest: the natural widths, what is left shared.
      {4 * largest - 1, 0, std::max((4 * largest - 1 - sum) / 3 - 1, 0)},
      {w[0] + w[1] + 1, 0, 1},                    // only the first columns fit
      {w[0] - 1, 0, 0},                           // not even the first
  };
  for (const auto& row : rows) {
    int gap = -1;
    EXPECT_EQ(table->GetColumnGap(0, row.width, gap), row.uniform) << row.width;
    EXPECT_EQ(gap, row.gap) << row.width;
  }
}

TEST_F(TickBATableTest, OtherSymbolsShowTheNoDetailCaption) {
  AddPageSymbol("OTH.TW", 1, 5);
  Host("OTH.TW");
  table->OnSymbolChanged();
  EXPECT_FALSE(table->IsScrollInUse());
  EXPECT_FALSE(table->GetScrollBar()->IsWindowVisible());
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-other.png"));
}

}  // namespace
