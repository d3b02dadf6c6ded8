// The Hong Kong page's quote list in a tick pane (offscreen): what each computed row reads, the averages over the
// stored closes, how many rows fit and how the scroll bar moves them.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "tick/hk/TickQuoteHKModule_1Wnd.h"
#include "tick/hk/TickQuoteHKModuleWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace tickquotehk_test {

using Rows = std::vector<std::vector<std::string>>;
using List = CTickQuoteHKModule_1Wnd;

// A key of its own over a Hong Kong stock, fields set by the case.
class QuoteListRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kHostHongKong, "0005", kHostHongKong),
                           CStockAttr(kHostHongKong, kTickHongKongExchange, kTickHongKongSymbolType));
    ASSERT_TRUE(key.Setup(kHostHongKong, 0, nullptr, "", 0, 0));
  }
  // Closes of the days before, newest first, dated from the newest date down.
  void StoreCloses(const std::vector<std::string>& closes, long newest) {
    Rows rows;
    std::vector<long> dates;
    for (size_t i = 0; i < closes.size(); ++i) {
      rows.push_back({closes[i]});
      dates.push_back(newest - static_cast<long>(i));
    }
    CQuoteStore::SetDBItems(kHostHongKong, HQ_DB_DAILY_CLOSES, "", rows, dates);
    key.RemoveDBDataType(HQ_DB_DAILY_CLOSES);
    ASSERT_TRUE(key.UpdateDBData(HQ_DB_DAILY_CLOSES, ""));
  }
  // The quote's time at noon of a date, local.
  void QuoteOn(int date, const std::string& price) {
    const CTime noon(date / 10000, date / 100 % 100, date % 100, 12, 0, 0);
    key.SetField(kFieldQuoteTime, static_cast<int>(noon.GetTime()));
    key.SetField(kFieldLast, 1, price);
  }
  CStockKey key;
};

TEST_F(QuoteListRowsTest, AveragesTakeTheDaysPriceWhenTheDayIsNotStoredYet) {
  const std::vector<std::string> twenty(20, "10");
  std::vector<std::string> ten = {"12", "10", "10", "10", "10", "10", "10", "10", "10", "10"};
  const struct {
    const char* what;
    std::vector<std::string> closes;
    int quoteDate;
    const char* price;
    int days;
    const char* shown;
  } rows[] = {
      // The day is stored: the ten newest closes.
      {"ten stored", ten, 20261216, "20", 10, "10.200"},
      // The day is not stored: the price, then nine closes.
      {"the day's price first", ten, 20261217, "20", 10, "11.200"},
      // A price of 0 counts as no price: the stored closes alone.
      {"no price", ten, 20261217, "0", 10, "10.200"},
      {"twenty stored", twenty, 20261216, "20", 20, "10.000"},
      // 18 closes are too few for 20 days, even with the day's price.
      {"too few for twenty", std::vector<std::string>(18, "10"), 20261217, "20", 20, "--"},
      {"nineteen and the day", std::vector<std::string>(19, "10"), 20261217, "29", 20, "10.950"},
  };
  for (const auto& r : rows) {
    StoreCloses(r.closes, 20261216);
    QuoteOn(r.quoteDate, r.price);
    EXPECT_EQ(List::FormatAverage(&key, r.days), r.shown) << r.what;
  }
}

TEST_F(QuoteListRowsTest, ComputedRowsFormatTheirSources) {
  key.GetAttr().SetDecimalPt(3);
  key.GetAttr().SetSpreadTable(kSpreadTableHkStock);
  key.GetAttr().SetCurrency("HKD");
  key.SetField(kFieldLast, 62350, "62.350");
  key.SetField(kFieldReference, 61000, "61.000");
  key.SetField(130, 5, "5.0");
  key.SetField(132, 0, "0.52");
  key.SetField(kFieldTradingUnit, 400, "400");
  key.SetField(191, 0, "HKD 0.40");
  key.SetField(kFieldBid, 62300);
  key.SetField(kFieldAsk, 62350);
  const auto rows = List::BuildRows(&key);
  ASSERT_EQ(rows.size(), static_cast<size_t>(List::kRowCount));
  const struct {
    int row;
    std::string text;
  } expected[] = {
      {0, "62.350"},
      {13, "5200.0" + LoadString(39113)},  // below one hundred million: in ten thousands
      {17, "12.470"},                      // the price over the earnings a share
      {18, "--"},                          // the dividend without its date
      {19, "400" + LoadString(42151)},
      {20, "HKD"},
      // Between 20 and 100 the exchange steps by 0.05; a bid of 0 has no step.
      {21, "0.050/0.050"},
  };
  for (const auto& e : expected) EXPECT_EQ(rows.at(e.row).text, e.text) << e.row;
  // A computed row keeps the number of the read before it.
  EXPECT_EQ(rows.at(17).number, 5) << "row 16 read field 130";
  // One hundred million shares and more keep the field's text.
  key.SetField(132, 3, "3.5");
  key.SetField(190, 0, "2026/09/01");
  key.ClearField(kFieldLast);
  const auto later = List::BuildRows(&key);
  EXPECT_EQ(later.at(13).text, "3.5" + LoadString(39111));
  EXPECT_EQ(later.at(18).text, "HKD 0.40 2026/09/01");
  EXPECT_EQ(later.at(17).text, "12.200") << "without a price the reference price";
  EXPECT_EQ(later.at(0).text, "--");
  EXPECT_TRUE(List::BuildRows(nullptr).empty());
}

TEST(QuoteListScrollTest, ScrollCodesMoveTheFirstRowWithinTheList) {
  const struct {
    const char* what;
    UINT code;
    int first, visible, position;
    int next;
  } rows[] = {
      {"line down", SB_LINEDOWN, 10, 10, 0, 11},
      {"line down to the last page", SB_LINEDOWN, 11, 10, 0, 12},
      {"line down at the end", SB_LINEDOWN, 12, 10, 0, 12},
      {"line up", SB_LINEUP, 3, 10, 0, 2},
      {"line up at the top", SB_LINEUP, 0, 10, 0, 0},
      {"page down", SB_PAGEDOWN, 0, 10, 0, 10},
      {"page down past the end", SB_PAGEDOWN, 10, 10, 0, 12},
      {"page up not below 0", SB_PAGEUP, 4, 10, 0, 0},
      {"thumb position", SB_THUMBPOSITION, 0, 10, 7, 7},
      {"thumb tracking is ignored", SB_THUMBTRACK, 3, 10, 9, 3},
  };
  for (const auto& r : rows) EXPECT_EQ(List::ScrollTarget(r.code, r.first, r.visible, r.position), r.next) << r.what;
}

class TickQuoteHKModuleWndTest : public TickHostTest {};

// Ten rows and a half of height show ten rows; the bar pages by ten over 22 rows and line down stops at 12.
TEST_F(TickQuoteHKModuleWndTest, ALowListShowsTheRowsThatFitAndScrollsTheRest) {
  OpenWith(RUNTIME_CLASS(CTickQuoteHKModule_1Wnd), kHostHongKong);
  auto* list = dynamic_cast<CTickQuoteHKModule_1Wnd*>(Hosted());
  ASSERT_NE(list, nullptr);
  const int line = list->GetLineHeight();
  ASSERT_GT(line, 1);
  list->MoveWindow(CRect(0, 0, 260, 3 + 10 * line + line / 2));
  EXPECT_EQ(list->GetVisibleRows(), 10);
  CFlatScrollbar* bar = list->GetScrollBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  int low = -1, high = -1;
  bar->GetScrollRange(&low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 21);
  EXPECT_EQ(bar->GetPageSize(), 10);
  list->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(list->GetFirstRow(), 10);
  list->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(list->GetFirstRow(), 11);
  list->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(list->GetFirstRow(), 12);
  list->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(list->GetFirstRow(), 12);
  EXPECT_EQ(bar->GetScrollPos(), 12);
  // Tall enough for every row: no bar, the list from its first row.
  list->MoveWindow(CRect(0, 0, 260, 3 + 23 * line));
  EXPECT_EQ(list->GetVisibleRows(), List::kRowCount);
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(list->GetFirstRow(), 0);
  list->OnSymbolChanged();
  EXPECT_TRUE(RenderToPng(list, (PictureFolder() / "hk-quote-list-unit.png").string()));
}

// The ratio strip: the shares of a Hong Kong symbol's sided volume on its text line, with or without the bar line
// above it, and nothing for a symbol of another type.
TEST_F(TickQuoteHKModuleWndTest, TheRatioStripShowsTheSharesOfAHongKongSymbolOnly) {
  const struct {
    const char* what;
    const char* symbol;
    const char* noBar;  // extended attribute 7
    int outer, inner, share;
    const char* left;
    const char* right;
  } rows[] = {
      {"a Hong Kong stock", kHostHongKong, "", 600, 400, 6000, "40.00%", "60.00%"},
      {"without its bar line", kHostHongKong, "V1=1", 600, 400, 6000, "40.00%", "60.00%"},
      {"no sided volume yet", kHostHongKong, "", 0, 0, 6000, "0.00%", "0.00%"},
      {"a Taiwan stock", kHostListed, "", 600, 400, 6000, "", ""},
  };
  for (const auto& r : rows) {
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
    CQuoteStore::SetExtendAttr(r.symbol, kTickExtAttrNoBar, r.noBar);
    CQuoteStore::SetField(r.symbol, kBATableFieldOuterVolume, r.outer);
    CQuoteStore::SetField(r.symbol, kBATableFieldInnerVolume, r.inner);
    CQuoteStore::SetField(r.symbol, kFieldOuterShare, r.share);
    OpenWith(RUNTIME_CLASS(CTickQuoteHKModuleWnd), r.symbol);
    auto* strip = dynamic_cast<CTickQuoteHKModuleWnd*>(Hosted());
    ASSERT_NE(strip, nullptr) << r.what;
    ASSERT_NE(Pane()->GetStockKey(), nullptr) << r.what;
    Pane()->GetStockKey()->UpdateQuote();
    EXPECT_EQ(CTickQuoteHKModuleWnd::ShowsRatioBar(Pane()->GetStockKey()), r.noBar[0] == 0) << r.what;
    strip->MoveWindow(CRect(0, 0, 240, 48));
    strip->OnSymbolChanged();
    // The shares are read as the strip paints.
    const bool first = &r == &rows[0];
    const auto picture = first ? PictureFolder() / "hk-ratio-strip-unit.png"
                               : std::filesystem::path(::testing::TempDir()) / "vk_hk_ratio_strip.png";
    ASSERT_TRUE(RenderToPng(strip, picture.string())) << r.what;
    EXPECT_EQ(strip->GetLeftRatio(), r.left) << r.what;
    EXPECT_EQ(strip->GetRightRatio(), r.right) << r.what;
  }
}

TEST_F(TickQuoteHKModuleWndTest, ATextTooWideForItsBoxAndItsSampleBecomesDots) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int sample = dc.GetTextExtent("9...").cx;
  const int text = dc.GetTextExtent("12.34%").cx;
  ASSERT_LT(sample, text);
  const struct {
    int box;
    const char* shown;
  } rows[] = {{text, "12.34%"}, {sample, "12.34%"}, {sample - 1, "..."}};
  for (const auto& r : rows) EXPECT_EQ(CTickQuoteHKModuleWnd::FitText(&dc, "12.34%", r.box, "9..."), r.shown) << r.box;
}

}  // namespace tickquotehk_test
