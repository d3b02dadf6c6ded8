// The price-volume tables in a tick pane (offscreen): rows flowing from one column group to the next with the
// scroll range that follows, the colours of a row against the last price, the limits and the reference, the row
// tips, the volume order of kind 21, the keys that scroll, and an unsupported symbol type.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "testsupport/PictureFolder.h"
#include "tick/pvh/TickPVHConstants.h"
#include "tick/pvh/TickPVHTableWnd.h"
#include "tick/tests/QuoteBoardTrades.h"
#include "tick/tests/TickHostFixture.h"

namespace tickpvhtable_test {

using namespace tickpvh;

class TickPVHTableWndTest : public TickHostTest {
 protected:
  // The table on the listed stock after trades at 100.00, 100.05, ... (n prices, volume 1 + i % 4), a last price,
  // reference 100.00 and limits 110.00 and 90.00.
  CTickPVHTableWnd* TableOn(const CRuntimeClass* cls, int n, int last) {
    CQuoteStore::SetField(kHostListed, kFieldReference, 10000);
    // Volumes in lots of 1000 shares, as the market sends Taiwan stocks.
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1000);
    CQuoteStore::SetField(kHostListed, kFieldPriceBase, 0);
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, 11000);
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, 9000);
    for (int i = 0; i < n; ++i) Trade(10000 + 5 * i, 1 + i % 4);
    CQuoteStore::SetField(kHostListed, kFieldLast, last);
    OpenWith(cls, kHostListed);
    auto* wnd = dynamic_cast<CTickPVHTableWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    Refresh();
    wnd->MoveWindow(CRect(0, 0, 300, 200));
    wnd->OnSymbolChanged();
    return wnd;
  }
  void Trade(int price, int volume) { CQuoteStore::AddTick(kHostListed, 1, QuoteBoardTrade(0, price, volume, 0)); }
  void Refresh() {
    Pane()->GetStockKey()->UpdateQuote();
    Pane()->GetStockKey()->UpdateTick(1, 0, 0);
  }
  // Sizes the window so that the table has the groups and rows asked for.
  static void SizeFor(CTickPVHTableWnd* wnd, int groups, int rows) {
    CTickPVHTableWnd::Layout layout;
    ASSERT_TRUE(wnd->CalcLayout(nullptr, layout));
    CRect client;
    wnd->GetClientRect(&client);
    const int pair = layout.priceWidth + layout.volumeWidth;
    // The content less the strip: 2 + 2 at the sides, 16 + 2 for the strip and its gap.
    const int width = groups * (pair + 44) + 2 + 2 + 16 + 2;
    const int height = layout.headerHeight + 2 + rows * (layout.rowHeight + 2) + 2;
    wnd->MoveWindow(CRect(0, 0, width, height));
    ASSERT_TRUE(wnd->CalcLayout(nullptr, layout));
    ASSERT_EQ(layout.groups, groups);
    ASSERT_EQ(layout.rowsPerGroup, rows);
  }
  static std::vector<int> Prices(const CTickPVHTableWnd& wnd) {
    std::vector<int> prices;
    for (int row = 0; row < wnd.GetSessions().GetShowCount(); ++row)
      prices.push_back(wnd.GetSessions().GetShowSession(wnd.RowBin(row)).nPrice);
    return prices;
  }
};

TEST_F(TickPVHTableWndTest, RowsRunOnFromOneGroupToTheNextAndTheScrollRangeFollows) {
  CTickPVHTableWnd* wnd = TableOn(RUNTIME_CLASS(CTickPVHTableWnd), 25, 10000);
  ASSERT_NE(wnd, nullptr);
  const struct {
    int groups;
    int rows;
    UINT page;
    int max;
  } cases[] = {{2, 10, 10, 14}, {3, 4, 12, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.groups << " groups of " << c.rows);
    SizeFor(wnd, c.groups, c.rows);
    wnd->UpdateScroll(FALSE);
    wnd->GetScrollBar()->SetScrollPos(0);
    SCROLLINFO info;
    ASSERT_TRUE(wnd->GetScrollBar()->GetScrollInfo(&info, SIF_ALL));
    EXPECT_EQ(info.nPage, c.page);
    EXPECT_EQ(info.nMax, c.max);
    EXPECT_TRUE(wnd->GetScrollBar()->IsWindowEnabled());
    ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "pvh-table-unit.png").string()));
    const std::vector<CTickPVHTableWnd::DrawnRow>& drawn = wnd->GetDrawnRows();
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(c.groups * c.rows));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].row, static_cast<int>(i));
      const std::size_t group = i / static_cast<std::size_t>(c.rows);
      const std::size_t first = group * static_cast<std::size_t>(c.rows);
      // A group's rows stand under each other; the next group starts at the top again, further right.
      if (i > first) {
        EXPECT_GT(drawn[i].rect.top, drawn[i - 1].rect.top);
      }
      if (group > 0) {
        EXPECT_EQ(drawn[i].rect.top, drawn[i - static_cast<std::size_t>(c.rows)].rect.top);
        EXPECT_GT(drawn[i].rect.left, drawn[i - static_cast<std::size_t>(c.rows)].rect.right);
      }
    }
  }
  // Every row fits a window twice as tall: no scrolling.
  wnd->MoveWindow(CRect(0, 0, 900, 900));
  wnd->UpdateScroll(FALSE);
  EXPECT_FALSE(wnd->GetScrollBar()->IsWindowEnabled());
}

TEST_F(TickPVHTableWndTest, ARowsColoursFollowTheLastPriceTheLimitsAndTheReference) {
  // Bins 95.00 .. 110.00 by steps of 0.05 would be many: trade a few prices of their own.
  CTickPVHTableWnd* wnd = TableOn(RUNTIME_CLASS(CTickPVHTableWnd), 0, 10100);
  ASSERT_NE(wnd, nullptr);
  for (int price : {9000, 9900, 10000, 10100, 10200, 11000}) Trade(price, 3);
  Refresh();
  wnd->OnSymbolChanged();
  // The first row is the highest price.
  EXPECT_EQ(Prices(*wnd), (std::vector<int>{11000, 10200, 10100, 10000, 9900, 9000}));
  const struct {
    int row;
    int priceBack;
    int priceText;
    int volumeText;
  } rows[] = {
      {0, kColorLimitUpBack, kColorLimitUpText, kColorUp},
      {1, kColorBack, kColorUp, kColorUp},
      {2, kColorBack, kColorLastPrice, kColorLastVolume},
      {3, kColorBack, kColorLevel, kColorLevel},
      {4, kColorBack, kColorDown, kColorDown},
      {5, kColorLimitDownBack, kColorLimitDownText, kColorDown},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    const CTickPVHTableWnd::RowLook look = wnd->GetRowLook(r.row);
    EXPECT_EQ(look.priceBack, r.priceBack);
    EXPECT_EQ(look.priceText, r.priceText);
    EXPECT_EQ(look.volumeText, r.volumeText);
  }
  // A bin at the upper limit stays on its colour when it holds the last price too.
  CQuoteStore::SetField(kHostListed, kFieldLast, 11000);
  Refresh();
  EXPECT_EQ(wnd->GetRowLook(0).priceBack, kColorLimitUpBack);
  EXPECT_EQ(wnd->GetRowLook(0).volumeText, kColorLastVolume);
  EXPECT_EQ(wnd->GetRowLook(2).priceText, kColorUp);
  // A single price's tip names it once; the texts are the table's.
  std::string price, volume;
  ASSERT_TRUE(wnd->GetRowTexts(1, price, volume));
  EXPECT_EQ(price, "102.00");
  EXPECT_EQ(wnd->GetRowTip(1), FormatResource(LoadString(kStrTipSinglePrice), {price, volume}));
  EXPECT_NE(wnd->GetRowTip(1).find("102.00"), std::string::npos);
  EXPECT_FALSE(wnd->GetRowTexts(6, price, volume));
}

TEST_F(TickPVHTableWndTest, TheVolumeTableReadsTheLargestFirstAndABandsTipNamesItsRange) {
  CTickPVHTableWnd* wnd = TableOn(RUNTIME_CLASS(CTickPVHTableWnd1), 0, 10000);
  ASSERT_NE(wnd, nullptr);
  for (const auto& [price, volume] : std::vector<std::pair<int, int>>{{10000, 4}, {10050, 9}, {10100, 1}, {10150, 9}})
    Trade(price, volume);
  Refresh();
  wnd->OnSymbolChanged();
  EXPECT_EQ(Prices(*wnd), (std::vector<int>{10050, 10150, 10000, 10100}));
  // Fewer rows than bins merge them: 100 prices at level 1 are 10 bands, each tip a range.
  for (int i = 0; i < 100; ++i) Trade(11000 + 5 * i, 1);
  Refresh();
  wnd->OnSymbolChanged();
  ASSERT_EQ(wnd->GetSessions().GetShowCount(), 104);
  // 104 bins fit level 5 (160 rows): one fewer is level 4.
  wnd->SendMessage(WM_COMMAND, kCmdFewer, 0);
  ASSERT_EQ(wnd->GetSessions().GetZoom(), 4);
  ASSERT_EQ(wnd->GetSessions().GetShowCount(), 80);
  for (int i = 0; i < 4; ++i) wnd->SendMessage(WM_COMMAND, kCmdFewer, 0);
  ASSERT_EQ(wnd->GetSessions().GetZoom(), 1);
  ASSERT_EQ(wnd->GetSessions().GetShowCount(), 10);
  const CSession& band = wnd->GetSessions().GetShowSession(wnd->RowBin(0));
  ASSERT_LT(band.nLow, band.nHigh);
  const CStockAttr& attr = Pane()->GetStockKey()->GetAttr();
  std::string price, volume;
  ASSERT_TRUE(wnd->GetRowTexts(0, price, volume));
  EXPECT_EQ(wnd->GetRowTip(0),
            FormatResource(LoadString(kStrTipPriceRange),
                           {attr.GetPriceString(band.nLow), attr.GetPriceString(band.nHigh), volume}));
  // The zoom is the pane's setting, and the page is modified.
  EXPECT_EQ(Pane()->GetTickModeData()->GetPVHZoom(), 1);
  wnd->SendMessage(WM_COMMAND, kCmdAll, 0);
  EXPECT_EQ(wnd->GetSessions().GetShowCount(), 104);
  EXPECT_EQ(Pane()->GetTickModeData()->GetPVHZoom(), 0);
}

TEST_F(TickPVHTableWndTest, AChangeOfTheLimitsAloneRepaintsWithoutRebuildingAndNoChangeNothing) {
  CTickPVHTableWnd* wnd = TableOn(RUNTIME_CLASS(CTickPVHTableWnd), 12, 10000);
  ASSERT_NE(wnd, nullptr);
  const std::vector<int> before = Prices(*wnd);
  const int lastTick = wnd->GetSessions().GetLastTick();
  int repaints = 0;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) {
    if (hwnd == wnd->GetSafeHwnd()) ++repaints;
  });
  const struct {
    int up;
    int down;
    bool repainted;
  } cases[] = {{11000, 9000, false}, {10500, 9000, true}, {10500, 9500, true}, {10500, 9500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.up << " " << c.down);
    repaints = 0;
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, c.up);
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, c.down);
    Refresh();
    wnd->OnDataNotify(HQ_NOTIFY_QUOTE_OR_TICK, kHostListed, 1);
    EXPECT_EQ(repaints > 0, c.repainted);
    EXPECT_EQ(Prices(*wnd), before);
    EXPECT_EQ(wnd->GetSessions().GetLastTick(), lastTick);
  }
  // Another field of the quote changed, the limits as they were: no repaint.
  repaints = 0;
  CQuoteStore::SetField(kHostListed, kFieldReference, 10010);
  Refresh();
  ASSERT_TRUE(Pane()->GetStockKey()->IsQuoteUpdated());
  wnd->OnDataNotify(HQ_NOTIFY_QUOTE_OR_TICK, kHostListed, 1);
  EXPECT_EQ(repaints, 0);
  // A new trade rebuilds.
  Trade(10000 + 5 * 12, 1);
  Refresh();
  wnd->OnDataNotify(HQ_NOTIFY_TICK, kHostListed, 1);
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_EQ(wnd->GetSessions().GetShowCount(), 13);
  EXPECT_GT(repaints, 0);
}

TEST_F(TickPVHTableWndTest, OnlyTheFourScrollKeysScroll) {
  CTickPVHTableWnd* wnd = TableOn(RUNTIME_CLASS(CTickPVHTableWnd), 60, 10000);
  ASSERT_NE(wnd, nullptr);
  SizeFor(wnd, 1, 10);
  wnd->UpdateScroll(FALSE);
  wnd->GetScrollBar()->SetScrollPos(20);
  const struct {
    UINT key;
    int position;
  } keys[] = {{VK_DOWN, 21}, {VK_UP, 20}, {VK_NEXT, 30}, {VK_PRIOR, 20}, {VK_LEFT, 20}, {VK_HOME, 20}, {'A', 20}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    wnd->SendMessage(WM_KEYDOWN, k.key, 0);
    EXPECT_EQ(wnd->GetScrollBar()->GetScrollPos(), k.position);
  }
  // A new symbol centres the last price's row: 100.00 is the lowest price, the last row.
  wnd->OnSymbolChanged();
  EXPECT_EQ(wnd->GetScrollBar()->GetScrollPos(), 50);
  EXPECT_TRUE(wnd->IsCentred());
}

TEST_F(TickPVHTableWndTest, AClosedMarketInsideTradingTimeShowsItsCaptionInsteadOfTheRows) {
  CTickPVHTableWnd* wnd = TableOn(RUNTIME_CLASS(CTickPVHTableWnd), 5, 10000);
  ASSERT_NE(wnd, nullptr);
  // Trading from 09:00 to 13:30.
  CQuoteStore::SetField(kHostListed, kFieldStatus, 9001330);
  Refresh();
  const struct {
    int state;
    bool rows;
  } cases[] = {{0, true}, {CExchAuthUtil::kStateEndOfDay, false}, {CExchAuthUtil::kStateClosed, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    CExchAuthUtil::SetExchState(1, c.state);
    ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "pvh-table-closed.png").string()));
    EXPECT_EQ(!wnd->GetDrawnRows().empty(), c.rows);
  }
  // Outside trading time the rows show whatever the exchange's state.
  CExchAuthUtil::SetExchState(1, CExchAuthUtil::kStateEndOfDay);
  CQuoteStore::SetField(kHostListed, kFieldStatus, 0);
  Refresh();
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "pvh-table-closed.png").string()));
  CExchAuthUtil::SetExchState(1, 0);
  EXPECT_FALSE(wnd->GetDrawnRows().empty());
}

TEST_F(TickPVHTableWndTest, AnUnsupportedSymbolTypeShowsNoRows) {
  const std::string id = "9999.TW";
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "9999", id), CStockAttr(id, 1, 21));
  CQuoteStore::AddTick(id, 1, QuoteBoardTrade(0, 10000, 5, 0));
  OpenWith(RUNTIME_CLASS(CTickPVHTableWnd), id);
  auto* wnd = dynamic_cast<CTickPVHTableWnd*>(Hosted());
  ASSERT_NE(wnd, nullptr);
  wnd->MoveWindow(CRect(0, 0, 300, 200));
  wnd->OnSymbolChanged();
  EXPECT_FALSE(wnd->IsPVHSupported());
  EXPECT_EQ(wnd->GetSessions().GetShowCount(), 0);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "pvh-table-unsupported.png").string()));
  EXPECT_TRUE(wnd->GetDrawnRows().empty());
  EXPECT_FALSE(LoadString(kStrUnsupported).empty());
}

TEST_F(TickPVHTableWndTest, TheTablesAreTheKindsOfThePane) {
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kKindTable), std::string("CTickPVHTableWnd"));
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kKindTableByVolume), std::string("CTickPVHTableWnd1"));
  Open({{PM_TICK}}, [&](CMultiPageData&, CPageData&) {});
  ASSERT_NE(Pane(), nullptr);
  EXPECT_EQ(Pane()->GetChildClass(kKindTable), RUNTIME_CLASS(CTickPVHTableWnd));
  EXPECT_EQ(Pane()->GetChildClass(kKindTableByVolume), RUNTIME_CLASS(CTickPVHTableWnd1));
}

TEST_F(TickPVHTableWndTest, TheSourceButtonsAreTwoStateButtonsShowingTheSourceInForce) {
  CTickPVHTableWnd* wnd = TableOn(RUNTIME_CLASS(CTickPVHTableWnd), 12, 10000);
  ASSERT_NE(wnd, nullptr);
  CKVTwoStateBtn* today = wnd->GetSourceButton(CTickPVHWnd::kStripToday);
  CKVTwoStateBtn* days = wnd->GetSourceButton(CTickPVHWnd::kStripDays);
  ASSERT_NE(today, nullptr);
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(wnd->GetButton(CTickPVHWnd::kStripToday), nullptr) << "not an icon button";
  ASSERT_TRUE(today->IsWindowVisible());
  ASSERT_TRUE(days->IsWindowVisible());
  const auto click = [](CKVTwoStateBtn* button) {
    CRect rect;
    button->GetClientRect(&rect);
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    button->SendMessage(WM_LBUTTONUP, 0, at);
  };
  // Clicks as a user makes them: each source in its turn, and the one in force again, which keeps it.
  const struct {
    CKVTwoStateBtn* clicked;
    int freq;
  } steps[] = {{nullptr, CTickPVHSessions::kFreqTicks},
               {days, CTickPVHSessions::kFreqDaily},
               {days, CTickPVHSessions::kFreqDaily},
               {today, CTickPVHSessions::kFreqTicks},
               {today, CTickPVHSessions::kFreqTicks}};
  for (const auto& step : steps) {
    if (step.clicked != nullptr) click(step.clicked);
    EXPECT_EQ(Pane()->GetTickModeData()->GetPVHFreq(), step.freq);
    EXPECT_EQ(days->GetState(), step.freq == CTickPVHSessions::kFreqDaily ? 1 : 0);
    EXPECT_EQ(today->GetState(), step.freq == CTickPVHSessions::kFreqTicks ? 1 : 0);
  }  // Each button prints its own picture of strip 57, framed while its source is in force.
  const auto printed = [](CKVTwoStateBtn* button) {
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 16, 16));
    dc.SelectObject(&bitmap);
    EXPECT_TRUE(button->Printing(&dc, 1, 0, 0));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  };
  const std::vector<COLORREF> todayInForce = printed(today);
  const std::vector<COLORREF> daysAside = printed(days);
  EXPECT_GT(std::set<COLORREF>(daysAside.begin(), daysAside.end()).size(), 1u) << "a picture, not a bare face";
  EXPECT_NE(todayInForce, daysAside);
  click(days);
  EXPECT_NE(printed(today), todayInForce) << "the frame goes with the source";
  EXPECT_NE(printed(days), daysAside);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "pvh-source-buttons.png").string()));
}

}  // namespace tickpvhtable_test
