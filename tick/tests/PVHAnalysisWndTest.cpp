// The price analysis in a tick pane (offscreen): rows of the traded and the quoted prices with the trades' sides,
// a quoted price that leaves with the quote, the day's share, the columns a room admits, and the window's price
// hand-over to the order pane, its follow button against scrolling by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "tick/TickConstants.h"
#include "testsupport/PictureFolder.h"
#include "tick/pvh/PVHAnalysisWnd.h"
#include "tick/tests/QuoteBoardTrades.h"
#include "tick/tests/TickHostFixture.h"

namespace pvhanalysis_test {

using Rows = CPVHAnalysisRows;

class PVHAnalysisWndTest : public TickHostTest {
 protected:
  // The window on the listed stock with bid 1 at 100.50 (volume 30) and ask 1 at 101.00 (volume 40), reference
  // 100.00, after the given trades.
  CPVHAnalysisWnd* AnalysisOn(const std::vector<QuoteFields>& trades, const std::string& symbol = kHostListed) {
    CQuoteStore::SetField(symbol, kFieldReference, 10000);
    CQuoteStore::SetField(symbol, kFieldTradeUnit, 1000);
    CQuoteStore::SetField(symbol, kFieldPriceBase, 0);
    Quote(10050, 30, 10100, 40, symbol);
    for (const QuoteFields& t : trades) CQuoteStore::AddTick(symbol, 1, t);
    OpenWith(RUNTIME_CLASS(CPVHAnalysisWnd), symbol);
    auto* wnd = dynamic_cast<CPVHAnalysisWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    wnd->MoveWindow(CRect(0, 0, 420, 240));
    wnd->OnSymbolChanged();
    return wnd;
  }
  static void Quote(int bid, int bidVolume, int ask, int askVolume, const std::string& symbol = kHostListed) {
    CQuoteStore::SetField(symbol, 17, bid);
    CQuoteStore::SetField(symbol, 22, bidVolume);
    CQuoteStore::SetField(symbol, 27, ask);
    CQuoteStore::SetField(symbol, 32, askVolume);
  }
  static std::vector<int> Prices(const CPVHAnalysisRows& rows) {
    std::vector<int> out;
    for (int i = 0; i < rows.GetCount(); ++i) out.push_back(rows.GetRow(i).nPrice);
    return out;
  }
};

TEST_F(PVHAnalysisWndTest, TradedAndQuotedPricesStandHighestFirstWithTheTradesSides) {
  CPVHAnalysisWnd* wnd = AnalysisOn({QuoteBoardTrade(32400, 10100, 3, 1), QuoteBoardTrade(32401, 10000, 7, 0)});
  ASSERT_NE(wnd, nullptr);
  const CStockKey* key = Pane()->GetStockKey();
  const CPVHAnalysisRows& rows = wnd->GetRows();
  EXPECT_EQ(Prices(rows), (std::vector<int>{10100, 10050, 10000}));
  // The bid at 100.50 was never traded: its label and the quote's volume.
  const tagPVHData& bid = rows.GetRow(1);
  EXPECT_EQ(bid.nQuoted, 1);
  EXPECT_EQ(bid.nLabel, Rows::kStrBidLabel);
  EXPECT_EQ(rows.GetCellText(key, Rows::kColQuote, 1), "30");
  EXPECT_EQ(rows.GetCellText(key, Rows::kColCount, 1), "0");
  EXPECT_EQ(rows.GetRow(0).nLabel, Rows::kStrAskLabel);

  // A side-2 trade of 5 at 101.00: 5 more traded there, all of it on side 2, one trade more.
  CQuoteStore::AddTick(kHostListed, 1, QuoteBoardTrade(32402, 10100, 5, 2));
  Pane()->GetStockKey()->UpdateTick(1, 0, 0);
  wnd->OnDataNotify(HQ_NOTIFY_TICK, kHostListed, 1);
  const tagPVHData& top = wnd->GetRows().GetRow(0);
  EXPECT_EQ(top.nVolume, 8);
  EXPECT_EQ(top.nSide1, 3);
  EXPECT_EQ(top.nSide2, 5);
  EXPECT_EQ(top.nCount, 2);
  EXPECT_EQ(wnd->GetRows().GetTotalVolume(), 15);
  EXPECT_EQ(wnd->GetRows().GetCellText(key, Rows::kColPercent, 0), "53.3%");
  EXPECT_EQ(wnd->GetRows().GetRow(2).nSide0, 7);

  // The bid moves to 99.50: 100.50, never traded, leaves with it; the traded prices stay.
  Quote(9950, 12, 10100, 40);
  Pane()->GetStockKey()->UpdateQuote();
  wnd->OnDataNotify(HQ_NOTIFY_TICK, kHostListed, 1);
  EXPECT_EQ(Prices(wnd->GetRows()), (std::vector<int>{10100, 10000, 9950}));
  // Taken tick by tick, the rows are those of one pass over the day.
  CPVHAnalysisRows whole;
  whole.BuildData(key, TRUE);
  ASSERT_EQ(whole.GetCount(), wnd->GetRows().GetCount());
  for (int i = 0; i < whole.GetCount(); ++i) EXPECT_EQ(whole.GetRow(i), wnd->GetRows().GetRow(i)) << i;
}

TEST_F(PVHAnalysisWndTest, AnEmergingStocksLevelsComeFromItsOwnFieldsInLotsAndOddShares) {
  const std::string id = "6547.TW";
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "6547", id), CStockAttr(id, 1, 12));
  CQuoteStore::SetField(id, kFieldEmergingDenominator, 1000);
  const struct {
    int price;
    int lots;
    int odd;
  } bids[] = {{2500, 3, 250}, {2490, 0, 999}}, asks[] = {{2510, 1, 0}, {2520, 2, 500}};
  for (int l = 0; l < 2; ++l) {
    CQuoteStore::SetField(id, 670 + l, bids[l].price);
    CQuoteStore::SetField(id, 675 + l, bids[l].lots);
    CQuoteStore::SetField(id, 690 + l, bids[l].odd);
    CQuoteStore::SetField(id, 680 + l, asks[l].price);
    CQuoteStore::SetField(id, 685 + l, asks[l].lots);
    CQuoteStore::SetField(id, 695 + l, asks[l].odd);
  }
  // The ordinary bid fields are not an emerging stock's.
  CQuoteStore::SetField(id, 17, 2000);
  CStockKey key;
  ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
  CPVHAnalysisRows rows;
  rows.BuildData(&key, TRUE);
  EXPECT_EQ(Prices(rows), (std::vector<int>{2520, 2510, 2500, 2490}));
  const struct {
    int row;
    UINT label;
    double volume;
  } expected[] = {{0, Rows::kStrAskLabel + 1, 2.5}, {1, Rows::kStrAskLabel, 1.0}, {2, Rows::kStrBidLabel, 3.25},
                  {3, Rows::kStrBidLabel + 1, 0.999}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.row);
    EXPECT_EQ(rows.GetRow(e.row).nLabel, e.label);
    EXPECT_DOUBLE_EQ(rows.GetRow(e.row).dQuoteVolume, e.volume);
  }
  EXPECT_EQ(rows.GetCellText(&key, Rows::kColQuote, 2), key.GetAttr().GetEMGStockFormat(kTickFieldVolume, 3.25));
}

TEST(PVHAnalysisColumnsTest, ARoomAdmitsColumnsInTheirOrderUntilOneDoesNotFit) {
  const std::vector<UINT> ids{Rows::kColPrice, Rows::kColQuote,   Rows::kColVolume, Rows::kColPercent,
                              Rows::kColBar,   Rows::kColAverage, Rows::kColCount};
  const std::vector<int> measured{60, 40, 50, 30, 0, 20, 20};
  const struct {
    int room;
    std::vector<int> widths;
    int gap;
  } cases[] = {
      // Price and quote fit; the volume needs 52 of the 46 left, so it and every later column are out.
      {150, {60, 40, 0, 0, 0, 0, 0}, 25},
      {240, {60, 40, 50, 30, 50, 0, 0}, 2},  // the bar takes the 50 left of its 52; the gap is at least 2
      {500, {60, 40, 50, 30, 100, 20, 20}, 25},
      {61, {0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    const Rows::Admission a = Rows::AdmitColumns(ids, measured, c.room, c.room);
    EXPECT_EQ(a.widths, c.widths);
    EXPECT_EQ(a.gap, c.gap);
  }
}

TEST_F(PVHAnalysisWndTest, ADoubleClickedPriceGoesToTheOrderPaneWithItsSide) {
  CPVHAnalysisWnd* wnd = AnalysisOn({QuoteBoardTrade(32400, 10100, 3, 1), QuoteBoardTrade(32401, 9900, 7, 2)});
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "pvh-analysis-unit.png").string()));
  const std::vector<CPVHAnalysisWnd::PriceCell>& cells = wnd->GetPriceCells();
  ASSERT_EQ(cells.size(), 3u);  // 101.00 (traded, ask 1), 100.50 (bid 1), 99.00 (traded)
  const struct {
    int price;
    UINT side;
    double offered;
  } expected[] = {{10100, kCmdTradeSell, 101.0}, {10050, kCmdTradeBuy, 100.5}, {9900, kCmdTradeSell, 99.0}};
  main.acceptPrice = TRUE;
  for (const auto& e : expected) {
    SCOPED_TRACE(e.price);
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.price == e.price; });
    ASSERT_NE(cell, cells.end());
    EXPECT_EQ(cell->side, e.side);
    const CPoint at = cell->rect.CenterPoint();
    main.offered.clear();
    EXPECT_TRUE(wnd->OfferPriceAt(at, TRUE));
    wnd->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(main.offered.size(), 2u);
    EXPECT_TRUE(main.offered[0].checkOnly) << "the cursor test only asks";
    EXPECT_FALSE(main.offered[1].checkOnly);
    EXPECT_DOUBLE_EQ(main.offered[1].price, e.offered);
    EXPECT_EQ(main.offered[1].side, e.side);
  }
  // Printing the window leaves the screen's price cells as they were.
  const std::vector<CPVHAnalysisWnd::PriceCell> before = wnd->GetPriceCells();
  CDC printer;
  ASSERT_TRUE(printer.CreateCompatibleDC(nullptr));
  wnd->DrawBackground(&printer, 3);
  ASSERT_EQ(wnd->GetPriceCells().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(wnd->GetPriceCells()[i].rect, before[i].rect);
  // Off every price nothing is offered.
  main.offered.clear();
  EXPECT_FALSE(wnd->OfferPriceAt(CPoint(1, 1), FALSE));
  EXPECT_TRUE(main.offered.empty());
}

TEST_F(PVHAnalysisWndTest, ScrollingByHandStopsFollowingAndTheFollowButtonCentresAgain) {
  std::vector<QuoteFields> trades;
  for (int i = 0; i < 40; ++i) trades.push_back(QuoteBoardTrade(32400 + i, 9800 + 10 * i, 1, 1));
  CQuoteStore::SetField(kHostListed, kFieldLast, 10000);
  CPVHAnalysisWnd* wnd = AnalysisOn(trades);
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(wnd->IsFollowingLast());
  CFlatScrollbar* bar = wnd->GetScrollBar();
  ASSERT_TRUE(bar->IsWindowEnabled());
  const int centred = bar->GetScrollPos();
  const int lastRow = wnd->GetRows().FindRow(10000);
  ASSERT_GE(lastRow, 0);
  EXPECT_EQ(centred, lastRow - static_cast<int>(bar->GetPageSize()) / 2);
  wnd->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_FALSE(wnd->IsFollowingLast());
  EXPECT_EQ(bar->GetScrollPos(), centred + static_cast<int>(bar->GetPageSize()) - 1) << "a page less one row";
  wnd->SendMessage(WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(bar->GetScrollPos(), centred + static_cast<int>(bar->GetPageSize()) - 2) << "another key scrolls up";
  wnd->GetFollowButton()->ClickAsUser();
  EXPECT_TRUE(wnd->IsFollowingLast());
  EXPECT_EQ(bar->GetScrollPos(), centred);
}

// A Hong Kong security leaves the quote column and the level labels out when its attribute 15 is 1 or its
// attribute 8 names a whole number of levels other than five: the quote's place stays, empty, as wide as "--"
// after the price, and the prices lose the labels' room. A Taiwan stock keeps both whatever its attributes say.
TEST_F(PVHAnalysisWndTest, AHongKongSecurityLeavesTheQuoteAndLabelsOutAsItsAttributesSay) {
  const struct {
    const char* symbol;
    const char* noQuote;  // attribute 15
    const char* levels;   // attribute 8
    bool shown;
  } cases[] = {
      {kHostHongKong, "", "", true},           {kHostHongKong, "V1=0", "V1=5", true},
      {kHostHongKong, "V1=1", "V1=5", false},  {kHostHongKong, "V1=0", "V1=1", false},
      {kHostHongKong, "", "V1=0", false},      {kHostHongKong, "", "V1=full", true},
      {kHostListed, "V1=1", "V1=1", true},
  };
  constexpr std::size_t kQuoteEntry = 1;  // the quote's place in the display order, after the price
  int shownQuote = 0, shownPrice = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.symbol) + " 15 " + c.noQuote + " 8 " + c.levels);
    CQuoteStore::SetExtendAttr(c.symbol, kTickExtAttrNoQuote, c.noQuote);
    CQuoteStore::SetExtendAttr(c.symbol, kTickExtAttrLevels, c.levels);
    CPVHAnalysisWnd* wnd = AnalysisOn({QuoteBoardTrade(32400, 10100, 3, 1)}, c.symbol);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->IsQuoteShown() != FALSE, c.shown);
    ASSERT_EQ(wnd->GetColumns()[kQuoteEntry], CPVHAnalysisRows::kColQuote);
    const int quote = wnd->GetAdmission().widths[kQuoteEntry];
    const int price = wnd->GetAdmission().widths[0];
    EXPECT_GT(quote, 0) << "the quote's place stays";
    if (c.shown && shownQuote == 0) {
      shownQuote = quote;
      shownPrice = price;
    }
    ASSERT_GT(shownQuote, 0) << "the first case shows the quote";
    if (c.shown) {
      EXPECT_EQ(quote, shownQuote);
      EXPECT_EQ(price, shownPrice);
    } else {
      EXPECT_LT(quote, shownQuote) << "only as wide as \"--\"";
      EXPECT_LT(price, shownPrice) << "no label's room beside the quoted prices";
    }
    EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / ("pvh-analysis-" + std::string(c.symbol) + "-" +
                                                     (c.shown ? "quote" : "no-quote") + ".png"))
                                     .string()));
    page->DestroyWindow();
  }
}

}  // namespace pvhanalysis_test
