// The best bid/ask board hosted as a tick child (offscreen), as the quick-trade ladders will derive it: bars that
// shrink until the table fits and go under 50 pixels, the cell looks, the Hong Kong depth, the price pick with
// its cursor, repaints on a change of the limits, the subclass's slots, and a picture.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickBestBuySellWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

// A ladder as the quick-trade windows make one: two slots of its own, the measuring and fitting of the board.
class CTestLadderWnd : public CTickBestBuySellWnd {
  DECLARE_DYNCREATE(CTestLadderWnd, CTickBestBuySellWnd)
  std::string GetTitleText(int titleId) override {
    ++titleCalls;
    return CTickBestBuySellWnd::GetTitleText(titleId);
  }
  BOOL GetBoardKind(const CStockKey* key, int& kind) override {
    ++kindCalls;
    return CTickBestBuySellWnd::GetBoardKind(key, kind);
  }
  int titleCalls = 0;
  int kindCalls = 0;
};

class TickBoardTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    REGISTER_RUNTIME_CLASS(CTestLadderWnd);
    for (const std::string& id : {std::string(kHostListed), std::string(kHostHongKong)}) {
      Set(id, kFieldReference, 58000);
      Set(id, kFieldLimitUp, 63800);
      Set(id, kFieldLimitDown, 52200);
      Set(id, kFieldTradeUnit, 1);
      CQuoteStore::SetField(id, kBoardFieldStatus, kBoardStatusNormal);
      for (int k = 0; k < kBoardLevels; ++k) {
        Set(id, kFieldBookBidPrice + k, 57900 - 100 * k);
        Set(id, kFieldBookAskPrice + k, 58000 + 100 * k);
        CQuoteStore::SetField(id, kFieldBookBidVolume + k, 10 * (k + 1));
        CQuoteStore::SetField(id, kFieldBookAskVolume + k, 7 * (k + 2));
      }
      CQuoteStore::SetField(id, kBoardFieldBidTotal, 150);
      CQuoteStore::SetField(id, kBoardFieldAskTotal, 140);
    }
  }
  static void Set(const std::string& id, int field, int price) {
    CQuoteStore::SetField(id, field, price, std::to_string(price / 100) + "." + std::to_string(price / 10 % 10) +
                                                std::to_string(price % 10));
  }
  void Host(const std::string& symbol) {
    OpenWith(RUNTIME_CLASS(CTestLadderWnd), symbol);
    board = dynamic_cast<CTestLadderWnd*>(Hosted());
    ASSERT_NE(board, nullptr);
    board->MoveWindow(CRect(0, 0, 600, 200));
    dc.CreateCompatibleDC(nullptr);
  }
  void Paint(int width) {
    board->MoveWindow(CRect(0, 0, width, 200));
    board->PaintBoard(&dc);
  }
  void Notify(int type, const std::string& id) {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(id.c_str()));
  }

  CTestLadderWnd* board = nullptr;
  CDC dc;
};

TEST_F(TickBoardTest, BarsShrinkAPixelASideUntilTheTableFitsAndGoUnderFifty) {
  Host(kHostListed);
  board->ResetMeasuredWidths();
  board->ResetColumnWidths();
  board->MeasureAndCopyWidths(&dc);
  board->MeasureBarWidths(&dc);
  const int bars = board->m_columns[1];
  ASSERT_EQ(board->m_columns[4], bars);
  ASSERT_GE(bars, 50);
  int sum = 0;
  for (int w : board->m_columns) sum += w;
  // Widths around the one where the table with gaps of 5 and the price rooms just fits (sum + 3 * 5 + 30 < width):
  // how many pixels each bar gives up, and whether the board keeps its bars.
  const int fits = sum + 3 * 5 + 30 + 1;
  const struct {
    int width;
    int lost;
    bool withBars;
  } rows[] = {
      {fits + 40, 0, true},
      {fits, 0, true},
      {fits - 1, 1, true},
      {fits - 20, 10, true},
      {fits - 2 * (bars - 50), bars - 50, true},
      {fits - 2 * (bars - 49), bars - 49, false},
      {fits - 2 * bars - 10, bars, false},
  };
  for (const auto& row : rows) {
    board->ResetMeasuredWidths();
    board->ResetColumnWidths();
    board->MeasureAndCopyWidths(&dc);
    board->MeasureBarWidths(&dc);
    int gap = 5;
    EXPECT_EQ(board->FitBarsToWidth(0, 0, row.width, 100, gap), 0);
    const int left = row.lost >= bars ? 0 : bars - row.lost;
    EXPECT_EQ(board->m_columns[1], left) << row.width;
    EXPECT_EQ(board->m_columns[4], left) << row.width;
    if (left > 0) {
      EXPECT_EQ(gap, (row.width - (sum - 2 * row.lost) - 30) / 3) << row.width;
    }
    // The board drawn in that width (less the frame's pixel a side).
    Paint(row.width + 2);
    EXPECT_EQ(board->DrewWithBars() != FALSE, row.withBars) << row.width;
    EXPECT_EQ(board->GetDrawnLevels(), kBoardLevels) << row.width;
  }
}

TEST_F(TickBoardTest, NoBarsWithoutVolumeAndColumnsWithoutBarsShareTheirWidth) {
  for (int k = 0; k < kBoardLevels; ++k) {
    CQuoteStore::SetField(kHostListed, kFieldBookBidVolume + k, 0);
    CQuoteStore::SetField(kHostListed, kFieldBookAskVolume + k, 0);
  }
  Host(kHostListed);
  Notify(kHqsQuote, kHostListed);
  Paint(1200);
  EXPECT_FALSE(board->DrewWithBars());
  EXPECT_EQ(board->GetMaxLevelVolume(), 0);
  // Room to spare: the four columns take the widest width and the gap the rest.
  board->ResetMeasuredWidths();
  board->MeasureFieldWidths(&dc);
  board->MeasurePriceWidths(&dc);
  const int widest = std::max({board->m_measured[0], board->m_measured[1], board->m_measured[2], board->m_measured[3]});
  int gap = 5;
  board->FitColumnsToWidth(0, 0, 4 * widest + 300, 100, gap);
  EXPECT_EQ(gap, 100);
  for (int w : board->m_measured) EXPECT_EQ(w, widest);
  // Too narrow for four widest columns: the width is shared, the wider columns keeping theirs.
  board->m_measured[0] = 10;
  board->m_measured[1] = 40;
  board->m_measured[2] = 40;
  board->m_measured[3] = 100;
  gap = 5;
  board->FitColumnsToWidth(0, 0, 3 * 5 + 215, 100, gap);
  EXPECT_EQ(std::vector<int>(board->m_measured, board->m_measured + 4), (std::vector<int>{35, 40, 40, 100}));
}

TEST_F(TickBoardTest, CellsShowTheirValuesInTheirColours) {
  Set(kHostListed, kFieldBookBidPrice, 63800);                          // the limit up
  CQuoteStore::SetField(kHostListed, kFieldBookBidPrice + 1, kBoardMarketPrice, "市價");
  CQuoteStore::SetField(kHostListed, kFieldBookBidPrice + 2, 0);
  Set(kHostListed, kFieldBookBidPrice + 3, 52200);                      // the limit down
  Host(kHostListed);
  Notify(kHqsQuote, kHostListed);
  const struct {
    int field;
    int mode;
    std::string text;
    int textColor;
    int backColor;
  } rows[] = {
      {kFieldBookBidPrice, 0, "638.00", kTickLimitUpTextColor, kTickLimitUpBackColor},
      {kFieldBookBidPrice + 1, 0, "市價", kTSColorPlain, kTSColorBack},
      {kFieldBookBidPrice + 2, 0, "--", kTickValueEvenColor, kTSColorBack},
      {kFieldBookBidPrice + 3, 0, "522.00", kTickLimitDownTextColor, kTickLimitDownBackColor},
      {kFieldBookBidPrice + 4, 0, "575.00", kTickValueDownColor, kTSColorBack},
      {kFieldBookAskPrice, 0, "580.00", kTickValueEvenColor, kTSColorBack},
      {kFieldBookAskPrice + 1, 0, "581.00", kTickValueUpColor, kTSColorBack},
      {kFieldBookBidVolume, 0, "10", kTickValueEvenColor, kTSColorBack},
      {kBoardFieldBidTotal, 2, "(150)", kTickValueEvenColor, kTSColorBack},
  };
  for (const auto& row : rows) {
    const CTickBestBuySellWnd::CellLook look = board->GetFieldLook(row.field, row.mode);
    EXPECT_EQ(look.text, row.text) << row.field;
    EXPECT_EQ(look.textColor, row.textColor) << row.field;
    EXPECT_EQ(look.backColor, row.backColor) << row.field;
  }
  EXPECT_TRUE(board->GetFieldLook(kFieldBookBidPrice, 2).atRight);
}

TEST_F(TickBoardTest, TheHongKongDepthAttributeSetsTheLevels) {
  const struct {
    const char* attr;
    int levels;
  } rows[] = {{"V1=1", 0}, {"V1=3", 3}, {"V1=9", 5}, {"V1=0", 0}};
  Host(kHostHongKong);
  for (const auto& row : rows) {
    CQuoteStore::SetExtendAttr(kHostHongKong, kTickExtAttrLevels, row.attr);
    ASSERT_TRUE(Pane()->SetSymbol(kHostHongKong, TRUE, FALSE));
    Paint(600);
    EXPECT_EQ(board->GetDrawnLevels(), row.levels) << row.attr;
    // Nothing drawn: no cell to pick.
    if (row.levels == 0) {
      EXPECT_TRUE(board->GetClickableCells().empty()) << row.attr;
    }
  }
}

TEST_F(TickBoardTest, ADoubleClickHandsThePriceToTheOrderPaneAndTheCursorAsksFirst) {
  Host(kHostListed);
  Paint(600);
  CRect ask;
  for (const auto& [cell, field] : board->GetClickableCells())
    if (field == kFieldBookAskPrice + 1) ask = cell;
  ASSERT_FALSE(ask.IsRectEmpty());
  const CPoint point = ask.CenterPoint();
  EXPECT_EQ(board->HitTestField(point), kFieldBookAskPrice + 1);
  board->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(point.x, point.y));
  ASSERT_EQ(main.prices.size(), 1u);
  EXPECT_EQ(main.prices[0], (std::vector<int>{kFieldBookAskPrice + 1, 0, -1}));
  // The cursor over the cell: asked with check only; it changes only when the order pane would take the price.
  CPoint screen = point;
  ClientToScreen(board->GetSafeHwnd(), &screen);
  SetCursorPos(screen.x, screen.y);
  const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  for (BOOL accept : {FALSE, TRUE}) {
    main.acceptPrice = accept;
    main.prices.clear();
    const LRESULT handled = board->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(board->GetSafeHwnd()),
                                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    ASSERT_EQ(main.prices.size(), 1u);
    EXPECT_EQ(main.prices[0], (std::vector<int>{kFieldBookAskPrice + 1, 1, -1}));
    EXPECT_EQ(handled != 0, accept != FALSE);
    EXPECT_EQ(GetCursor() == hand, accept != FALSE);
  }
}

TEST_F(TickBoardTest, AChangeOfTheLimitsAloneRepaintsAndTheSubclassSlotsAreCalled) {
  // An emerging stock: the board follows its ticks of frequency 9 (a stock's board repaints on every such notice).
  const std::string emerging = "6999.TW";
  AddPageSymbol(emerging, 1, 12);
  Host(emerging);
  Notify(kHqsQuoteOrTick, emerging);
  int paints = 0;
  const HWND hwnd = board->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND h, const CRect&) { paints += h == hwnd ? 1 : 0; });
  Notify(kHqsQuoteOrTick, emerging);
  EXPECT_EQ(paints, 0);  // nothing changed
  Set(emerging, kFieldLimitUp, 64000);
  Notify(kHqsQuoteOrTick, emerging);
  EXPECT_EQ(paints, 1);
  Notify(kHqsTick, emerging);
  EXPECT_EQ(paints, 1);
  CWnd::SetInvalidateObserver(nullptr);
  ASSERT_TRUE(Pane()->SetSymbol(kHostListed, TRUE, FALSE));
  board->titleCalls = board->kindCalls = 0;
  Paint(600);
  EXPECT_GT(board->kindCalls, 0);
  EXPECT_EQ(board->titleCalls, 2);
  EXPECT_TRUE(RenderToPng(board, testing::TempDir() + "best-bidask.png"));
}

}  // namespace
