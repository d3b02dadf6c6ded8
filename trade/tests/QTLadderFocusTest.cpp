// The price ladder and the keyboard focus: the mouse's marks go when the focus leaves the ladder's control for
// another window, and the ladder window's nested frames show, in keyboard mode, whether the keys trade here.

#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "trade/quicktrade/QTKvtReportCtrl4.h"
#include "trade/quicktrade/QTLadderRows.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTPriceWnd4.h"

namespace qt_ladder_focus_test {

constexpr const char* kSymbol = "TXF00.TF";
constexpr int kLast = 23500;
constexpr int kLimitSpan = 200;
constexpr DWORD kWaitMs = 2000;
constexpr COLORREF kFocusFrame = 0x7066F1;
constexpr COLORREF kInnerFrame = 0xC0C0C0;
constexpr int kFrameColor = 4;

class QTLadderFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(3, kSymbol, "TXF00", kSymbol, 6), CStockAttr(kSymbol, 3, 6));
    CQuoteStore::SetField(kSymbol, kFieldLast, kLast);
    CQuoteStore::SetField(kSymbol, kFieldLimitUp, kLast + kLimitSpan);
    CQuoteStore::SetField(kSymbol, kFieldLimitDown, kLast - kLimitSpan);
    stocks = StartStockMgr2();
    ASSERT_NE(stocks, nullptr);
    ASSERT_NE(stocks->AddPoolStockKey(kSymbol, 0), nullptr);
    ASSERT_TRUE(host.Create("LadderFocusHost", "ladder", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 460, 600),
                            nullptr, 0));
    ASSERT_TRUE(ladder.Create(&host));
    ladder.MoveWindow(CRect(0, 0, 449, 580));
    settings.SetSpreadOrder(0);
    ladder.ApplySettings(&settings);
    ASSERT_NE(ladder.SetSymbol(kSymbol, kDealTypeFutures), 0);
    ASSERT_NE(ladder.Refresh(), 0);
    ladder.CenterLastPrice();
    host.SetForegroundWindow();
    PumpMessagesUntil([] { return false; }, 50);
  }
  void TearDown() override {
    ladder.DestroyWindow();
    host.DestroyWindow();
    stocks->DelPoolStockKey(kSymbol);
    StopStockMgr2();
    CQuoteStore::Clear();
    kvRCFileFini();
  }
  // The colour of the ladder window's nested frame (0 the outermost) on its top edge, as painted now.
  COLORREF FrameColor(int frame) {
    CBitmap picture;
    if (!RenderWindowToBitmap(&ladder, &picture)) return CLR_INVALID;
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) return CLR_INVALID;
    dc.SelectObject(&picture);
    return dc.GetPixel(40, frame);
  }
  CWnd host;
  CQTPriceWnd4 ladder;
  CQTModeData4 settings;
  CStockMgr2* stocks = nullptr;
};

TEST_F(QTLadderFocusTest, TheFocusLeavingTheControlTakesTheMarksAwayAndTheFrameShowsWhereTheKeysTrade) {
  CQTKvtReportCtrl4* control = ladder.GetControl();
  CEdit* edit = ladder.GetPriceEdit();
  ASSERT_NE(control, nullptr);
  ASSERT_NE(edit, nullptr);
  const auto focusOn = [&](CWnd* wnd) {
    wnd->SetFocus();
    return PumpMessagesUntil([&] { return GetFocusWnd() == wnd; }, kWaitMs) != FALSE;
  };
  const struct {
    int keys;        // keyboard mode
    bool focused;    // the control has the focus
    COLORREF third;  // the two inner frames
    COLORREF fourth;
  } cases[] = {
      {1, true, kFocusFrame, kFocusFrame},
      {1, false, GetColor(kFrameColor), kInnerFrame},
      {0, true, GetColor(kFrameColor), kInnerFrame},
      {0, false, GetColor(kFrameColor), kInnerFrame},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "keys " << c.keys << " focused " << c.focused);
    settings.SetKeyEnable(c.keys);
    ladder.ApplySettings(&settings);
    ASSERT_TRUE(focusOn(c.focused ? static_cast<CWnd*>(control) : edit));
    EXPECT_EQ(FrameColor(0), GetColor(kFrameColor));
    EXPECT_EQ(FrameColor(1), GetColor(kFrameColor));
    EXPECT_EQ(FrameColor(2), c.third);
    EXPECT_EQ(FrameColor(3), c.fourth);
  }

  // The mouse marks the cell under it while the control has the focus; the focus going to the price edit takes
  // the mark away though the mouse did not move, and coming back does not bring it back by itself.
  ASSERT_TRUE(focusOn(control));
  {
    CBitmap painted;  // the cells' places are measured as the rows are drawn
    ASSERT_TRUE(RenderWindowToBitmap(control, &painted));
  }
  const int row = ladder.GetRows().GetLastRow() + 2;
  const CReportColumn* column = control->FindColumn(CQTPriceWnd4::kBuyOrders);
  ASSERT_NE(column, nullptr);
  CRect cell;
  int shown = -1;
  for (int c = 0; c < control->GetColumnCount(); ++c)
    if (control->GetColumn(c) == column) shown = c;
  ASSERT_TRUE(control->GetCellRect(row, shown, &cell));
  control->MoveMouseAsUser(cell.CenterPoint());
  ASSERT_EQ(control->GetHoverCount(), 1);
  EXPECT_TRUE(control->IsHovered(row, CQTPriceWnd4::kBuyOrders));
  ASSERT_TRUE(focusOn(edit));
  EXPECT_TRUE(PumpMessagesUntil([&] { return control->GetHoverCount() == 0; }, kWaitMs));
  ASSERT_TRUE(focusOn(control));
  PumpMessagesUntil([] { return false; }, 50);
  EXPECT_EQ(control->GetHoverCount(), 0);
  control->MoveMouseAsUser(cell.CenterPoint());
  EXPECT_EQ(control->GetHoverCount(), 1) << "the mouse moving marks again";
}

}  // namespace qt_ladder_focus_test
