// The demo's page 510 in the program's own main frame: a 3 x 3 multi-chart pane over the demo list with volume
// bars and the market index as its mark, beside a K chart of the same link group. On a simulated morning every
// cell draws its symbol's day on one shared percentage scale; the cycling timer pages through the list; each trade
// repaints only its cell's newest strip and captions unless the scale moved (the rectangles the grid
// invalidated); a click on a name passes the symbol to the K chart; the grid takes the modify tool alone.
// Pictures for a person to look at: multichart-3x3.png (the page), multichart-5x5.png (the grid at 5 x 5) and
// multichart-print.png (the grid printed with two stocks on notice and their status icons) and
// multichart-print-pdf.png (the PDF the File menu's print of the pane writes, its first page rendered).
// The second test runs the pane's settings sheet and the add-to-list dialog as a user does, asks the status bar's
// text of a tool's point, the price marks of an exchange's states, the alert icons' places and the mouse leaving.

#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/QuoteStatusCaption.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/alerts/ZRSymbolAlertInsp.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolAddDlg.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_MultiChart.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/ResponderScope.h"
#include "data/StockList.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/kchart/MultiChartModeData.h"
#include "ta/multichart/MultiChartBase.h"
#include "ta/multichart/MultiChartConstants.h"
#include "ta/multichart/MultiChartPaneWnd.h"
#include "ta/kchart/MultiChartModeData.h"
#include "app/tests/MarketMinutes.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/PrintDialogAnswer.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMultiChartMarketSeed = 81;
// The market moves five seconds at a time, as the grid's charts take it live.
constexpr int kMultiChartStepMs = 5 * 1000;
// The demo list: 17 symbols under five headings.
constexpr int kDemoListEntries = 17;

void RunMinutes(int minutes, int stepMs = kMultiChartStepMs) { RunMarketMinutes(minutes, stepMs); }

struct Page510 {
  CMultiChartPaneWnd* grid = nullptr;
  CKChartPaneWnd* chart = nullptr;
};

Page510 OpenPage510(CMainFrame* frame) {
  Page510 page;
  frame->MoveWindow(20, 20, 1180, 780);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  if (box == nullptr) return page;
  box->SetEditText("510");
  box->PressKey(VK_RETURN);
  auto* view = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  if (view == nullptr || view->GetPaneFrameCount() != 2) return page;
  page.grid = dynamic_cast<CMultiChartPaneWnd*>(view->GetPaneFrame(0)->GetCurPane());
  page.chart = dynamic_cast<CKChartPaneWnd*>(view->GetPaneFrame(1)->GetCurPane());
  // The page lays its frames out once it has opened.
  if (page.grid != nullptr)
    PumpMessagesUntil([&] {
      CRect client;
      page.grid->GetGrid().GetClientRect(&client);
      return !client.IsRectEmpty();
    }, kDemoWaitMs);
  return page;
}

// The page cycles every 10 s of the wall clock. A test that steps the cycle itself, or reads cells by their place,
// slows the timer down: a slow run (under the address checker) would otherwise find another page in them.
void SlowTheCycle(const Page510& page) {
  CMultiChartModeData slow(*page.grid->GetMultiChartModeData());
  slow.SetCycleTime(CMultiChartModeData::kMaxCycleTime);
  page.grid->ApplyEditedSettings(slow);
}

void Picture(CMainFrame* frame, CWnd* pane, const char* name) {
  pane->UpdateWindow();
  const fs::path png = PictureFolder() / name;
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);
}

class DemoMultiChartPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The simulated exchange on a clock the test drives, from a fixed day's open.
    HQTestReset(kMultiChartMarketSeed);
    HQTestSetRate(40);
  }
  void TearDown() override { HQTestResetAsNew(); }
  DemoProgram program_{"multichart-page"};
};

TEST_F(DemoMultiChartPageTest, Page510ShowsTheDemoListAsALiveGridThatCyclesItsPages) {
  CMainFrame* frame = program_.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  const Page510 page = OpenPage510(frame);
  ASSERT_NE(page.grid, nullptr) << "start-up registers the multi-chart pane for mode 12";
  ASSERT_NE(page.chart, nullptr);
  CMultiChartBase& grid = page.grid->GetGrid();
  CMultiChartModeData* data = page.grid->GetMultiChartModeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetCol(), 3);
  EXPECT_EQ(data->GetRow(), 3);
  ASSERT_NE(grid.GetList(), nullptr);
  EXPECT_EQ(grid.GetList()->GetCount(), kDemoListEntries);
  ASSERT_EQ(grid.GetShownCount(), 9);
  // More entries than cells: the vertical bar and the cycle button (pressed: the page cycles).
  EXPECT_TRUE(grid.GetVScroll().IsWindowVisible());
  EXPECT_FALSE(grid.GetHScroll().IsWindowVisible());
  EXPECT_TRUE(grid.GetCycleButton().IsWindowVisible());
  EXPECT_EQ(grid.GetCycleButton().GetState(), 1);
  for (int i = 0; i < 9; ++i) {
    std::string symbol;
    grid.GetList()->GetSymbolID(i, symbol, FALSE);
    EXPECT_EQ(grid.GetCellSymbol(i), symbol);
    ASSERT_NE(grid.GetCellKey(i), nullptr) << "cell " << i << " has its quote object";
  }
  ASSERT_NE(grid.GetMarkKey(), nullptr);
  EXPECT_EQ(grid.GetMarkKey()->GetSymbolID(), "TSE.TW");
  EXPECT_EQ(data->GetCycleTime(), 10);
  SlowTheCycle(page);
  EXPECT_EQ(grid.GetCycleButton().GetState(), 1) << "still cycling";

  // Half an hour of trading: every cell has its minutes and the scale holds the largest move of the page.
  RunMinutes(30);
  page.grid->UpdateWindow();
  for (int i = 0; i < 9; ++i) {
    EXPECT_GT(grid.GetCellKey(i)->GetTickCurrentIndex(multichart::kMinuteSeries), 0) << i;
    EXPECT_FALSE(grid.GetCell(i).Rects().PriceRect.IsRectEmpty()) << i;
    EXPECT_GT(grid.GetCell(i).GetVolumeScale(), 0) << "the volume bars have their scale " << i;
  }
  ASSERT_GT(grid.GetScaleTop(), 0);
  EXPECT_EQ(grid.GetScaleBottom(), -grid.GetScaleTop());
  EXPECT_EQ(static_cast<int>(grid.GetScaleTop()) % 100, 0) << "whole percents";
  EXPECT_EQ(grid.GetLabels()[0], grid.GetScaleTop());
  EXPECT_EQ(grid.GetLabels()[1], 0);
  EXPECT_EQ(grid.GetLabels()[2], grid.GetScaleBottom());
  for (int i = 0; i < 9; ++i) {
    double high = 0, low = 0;
    CMChartData cell = grid.GetCell(i);
    if (cell.HighLowPercent(grid.GetCellKey(i), high, low)) {
      EXPECT_LE(high, grid.GetScaleTop()) << i;
      EXPECT_GE(low, grid.GetScaleBottom()) << i;
    }
  }
  Picture(frame, page.grid, "multichart-3x3.png");

  // Where a cell's line and the mark's start together (the open on the reference price) the tip names both
  // symbols on two lines; the tool's id carries the cell and both lines.
  {
    const CMChartData& cell = grid.GetCell(0);
    const CRect& price = cell.Rects().PriceRect;
    const int reference = CMChartData::ReferencePrice(grid.GetCellKey(0));
    const CPoint open(cell.TimeToX(price.left, price.right, cell.GetSessionStart(0), -1),
                      CMChartData::PriceToY(reference, reference, static_cast<int>(grid.GetScaleTop()), price.top,
                                            price.bottom));
    const int id = grid.ToolHitTest(open, nullptr);
    EXPECT_EQ(id / multichart::kLineTipBase - 1, 0) << id;
    EXPECT_EQ((id / 10000) % 2, 1) << "on the cell's own line";
    EXPECT_EQ((id / 100000) % 2, 1) << "on the mark's line";
    const std::string tip = grid.GetToolTipText(id, open);
    EXPECT_NE(tip.find("\r\n"), std::string::npos) << tip;
    EXPECT_EQ(tip.rfind("台積電", 0), 0u) << tip;
    // Off every line, in the empty end of the day, there is no tool.
    EXPECT_EQ(grid.ToolHitTest(CPoint(price.right - 3, price.top + 2), nullptr), -1);
  }

  // The tool layer's points: the newest minute's column at the 0 % row is the newest minute at 0 %, and that
  // point goes back to the same pixel.
  {
    const CMChartData& cell = grid.GetCell(0);
    CStockKey* key = grid.GetCellKey(0);
    const CRect span = cell.TickSpan(key, false);
    const CRect& price = cell.Rects().PriceRect;
    const int zeroY = CMChartData::ValueToY(0, grid.GetScaleTop(), grid.GetScaleBottom(), price.top, price.bottom);
    CToolLogicPoint logical;
    const CPoint newest(span.right, zeroY);
    ASSERT_TRUE(grid.PixelToLogical(0, &newest, &logical));
    EXPECT_EQ(logical.nBarOffset, key->GetTickCurrentIndex(multichart::kMinuteSeries) - 1);
    EXPECT_EQ(logical.nDate, key->GetTradingDate());
    EXPECT_NEAR(logical.dPrice, 0, (grid.GetScaleTop() - grid.GetScaleBottom()) / price.Height() + 1e-9);
    CPoint back;
    ASSERT_TRUE(grid.LogicalToPixel(0, &logical, &back));
    EXPECT_EQ(back.x, span.right);
    EXPECT_NEAR(back.y, zeroY, 1);
    const CPoint below(span.right, price.bottom + 3);
    EXPECT_FALSE(grid.PixelToLogical(0, &below, &logical)) << "below the chart";
  }

  // Each trade repaints its cell's newest strip and captions: every rectangle the grid invalidated lies inside one
  // cell, unless it is the whole grid after the scale moved.
  std::map<HWND, std::vector<CRect>> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { invalidated[hwnd].push_back(rect); });
  RunMinutes(2, 1000);
  CWnd::SetInvalidateObserver(nullptr);
  CRect client;
  grid.GetClientRect(&client);
  const std::vector<CRect>& rects = invalidated[grid.GetSafeHwnd()];
  ASSERT_FALSE(rects.empty()) << "the grid follows the trades";
  int partial = 0;
  for (const CRect& r : rects) {
    if (r == client) continue;
    bool inOneCell = false;
    for (int i = 0; i < 9 && !inOneCell; ++i) {
      CRect cellRect = grid.GetCell(i).Rects().CellRect;
      CRect both;
      both.IntersectRect(r, cellRect);
      inOneCell = both == r;
    }
    EXPECT_TRUE(inOneCell) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    ++partial;
  }
  EXPECT_GT(partial, 0) << "trades repaint parts of cells, not the whole grid";

  page.grid->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
  ASSERT_EQ(grid.GetScreenStart(), 0);
  // The cycling timer pages through the 17 entries: the last full page 8, then the first page again.
  const std::vector<int> cycle = {8, 0};
  for (int expected : cycle) {
    grid.SendMessage(WM_TIMER, multichart::kCycleTimer, 0);
    EXPECT_EQ(grid.GetScreenStart(), expected);
  }
  std::string symbol;
  grid.GetList()->GetSymbolID(0, symbol, FALSE);
  EXPECT_EQ(grid.GetCellSymbol(0), symbol) << "the first page is bound again";
  // Page Down by the user on the last page stays there; the next timer step wraps.
  grid.SendMessage(WM_TIMER, multichart::kCycleTimer, 0);
  ASSERT_EQ(grid.GetScreenStart(), 8);
  page.grid->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(grid.GetScreenStart(), 8);
  grid.SendMessage(WM_TIMER, multichart::kCycleTimer, 0);
  EXPECT_EQ(grid.GetScreenStart(), 0);
  // Left on 3 x 3 does nothing; a wheel turn of less than a notch does nothing, one of -240 is one Page Down.
  page.grid->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(grid.GetScreenStart(), 0);
  page.grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(60)), 0);
  EXPECT_EQ(grid.GetScreenStart(), 0);
  page.grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
  EXPECT_EQ(grid.GetScreenStart(), 8);
  page.grid->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
  EXPECT_EQ(grid.GetScreenStart(), 0);

  // A click on a cell's name passes its symbol to the K chart of the link group.
  page.grid->UpdateWindow();
  const CRect caption = grid.GetCell(4).Rects().CaptionRect;
  ASSERT_FALSE(caption.IsRectEmpty());
  const CPoint onName(caption.left + 4, caption.top + caption.Height() / 2);
  grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onName.x, onName.y));
  ASSERT_EQ(grid.GetHoverCell(), 4) << "the name under the mouse is underlined";
  grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onName.x, onName.y));
  grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onName.x, onName.y));
  PumpMessagesUntil([&] { return page.chart->GetBoundSymbol() == grid.GetCellSymbol(4); }, kDemoWaitMs);
  EXPECT_EQ(page.chart->GetBoundSymbol(), grid.GetCellSymbol(4));
  // Moving off the name inside the caption takes the underline away.
  grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(caption.right - 2, onName.y));
  EXPECT_EQ(grid.GetHoverCell(), -1);

  // A list id from a linked pane changes nothing while the symbol is locked, and shows that list once unlocked.
  {
    const std::string before = data->GetListID(0)->ToString();
    CMultiChartModeData locked(*data);
    locked.SetLockSymbol(1);
    page.grid->ApplyEditedSettings(locked);
    const CListID other(kListSymbols, "2330.TW,2454.TW");
    page.grid->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&other), 0);
    EXPECT_EQ(data->GetListID(0)->ToString(), before);
    EXPECT_EQ(grid.GetList()->GetCount(), kDemoListEntries);
    CMultiChartModeData unlocked(*data);
    unlocked.SetLockSymbol(0);
    page.grid->ApplyEditedSettings(unlocked);
    page.grid->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&other), 0);
    EXPECT_EQ(grid.GetList()->GetCount(), 2);
    const CListID demo(kListUser, "DEMO1");
    page.grid->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&demo), 0);
    ASSERT_EQ(grid.GetList()->GetCount(), kDemoListEntries);
  }
  // A page start saved past the end of the list starts over at the first page.
  data->SetScreenStart(40);
  grid.Rebuild();
  EXPECT_EQ(grid.GetScreenStart(), 0);

  // The drawing-tool layer: the modify tool is the only tool the grid takes.
  EXPECT_EQ(grid.GetToolFlags(), multichart::kToolFlags);
  EXPECT_TRUE(grid.AcceptsToolType(kToolTypeModify));
  for (int type = 1; type <= kToolTypeLast; ++type)
    if (type != kToolTypeModify2) {
      EXPECT_FALSE(grid.AcceptsToolType(type)) << "tool type " << type;
    }

  // The sheet's OK with only the line width changed rebinds no quote object.
  CStockKey* before = grid.GetCellKey(0);
  CMultiChartModeData edited(*data);
  edited.SetLineWidth(3);
  page.grid->ApplyEditedSettings(edited);
  EXPECT_EQ(grid.GetCellKey(0), before);
  EXPECT_EQ(grid.GetCell(0).GetPriceLineWidth(), 3);

  // 5 x 5: every entry of the list on one page, no bar.
  CMultiChartModeData large(*data);
  large.SetCol(5);
  large.SetRow(5);
  page.grid->ApplyEditedSettings(large);
  EXPECT_EQ(grid.GetShownCount(), kDemoListEntries);
  EXPECT_EQ(grid.GetScreenStart(), 0);
  EXPECT_FALSE(grid.GetVScroll().IsWindowVisible());
  EXPECT_FALSE(grid.GetCycleButton().IsWindowVisible());
  EXPECT_EQ(grid.GetCellKey(0), before) << "a symbol that stays on the page keeps its quote object";
  // The symbols new on the page fill in from the feed.
  RunMinutes(1);
  for (int i = 0; i < kDemoListEntries; ++i)
    EXPECT_GT(grid.GetCellKey(i)->GetTickCurrentIndex(multichart::kMinuteSeries), 0) << i;
  page.grid->Invalidate(FALSE);
  Picture(frame, page.grid, "multichart-5x5.png");
}

TEST_F(DemoMultiChartPageTest, SheetAddDialogStatusTextMarksAndPrintingOnPage510) {
  CMainFrame* frame = program_.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  const Page510 page = OpenPage510(frame);
  ASSERT_NE(page.grid, nullptr);
  CMultiChartBase& grid = page.grid->GetGrid();
  CMultiChartModeData* data = page.grid->GetMultiChartModeData();
  ASSERT_NE(data, nullptr);
  SlowTheCycle(page);
  RunMinutes(20);
  page.grid->UpdateWindow();

  // The status bar's text of a tool's point: the symbol, the minute's time, price and volumes, the day's values.
  {
    CStockKey* key = grid.GetCellKey(0);
    ASSERT_NE(key, nullptr);
    const CMChartData& cell = grid.GetCell(0);
    const CRect span = cell.TickSpan(key, false);
    const CRect& price = cell.Rects().PriceRect;
    CToolLogicPoint logical;
    const CPoint at(span.right, price.top + price.Height() / 2);
    ASSERT_TRUE(grid.PixelToLogical(0, &at, &logical));
    const int index = logical.nBarOffset;
    const int seconds = key->GetTickField(multichart::kMinuteSeries, index, kTickFieldTime);
    std::string high;
    key->GetFieldString(kFieldHigh, high, 0);
    const std::string expected = FormatResource(
        LoadString(multichart::kIdsToolStatus),
        {"台積電", StrFormat("%02d:%02d", seconds / 3600, seconds / 60 % 60),
         key->GetAttr().GetPriceString(key->GetTickField(multichart::kMinuteSeries, index, kFieldLast)),
         std::to_string(key->GetTickField(multichart::kMinuteSeries, index, kTickFieldVolume)),
         [&] { std::string t; key->GetFieldString(kFieldOpen, t, 0); return t; }(), high,
         [&] { std::string t; key->GetFieldString(kFieldLow, t, 0); return t; }(),
         [&] { std::string t; key->GetFieldString(kFieldReference, t, 0); return t; }(),
         std::to_string(key->GetTickField(multichart::kMinuteSeries, index, kFieldTotalVolume))});
    std::string status;
    grid.GetStatusText(0, &logical, status);
    EXPECT_EQ(status, expected);
    EXPECT_GT(key->GetTickField(multichart::kMinuteSeries, index, kFieldTotalVolume), 0);
    logical.nBarOffset = key->GetTickCurrentIndex(multichart::kMinuteSeries);
    grid.GetStatusText(0, &logical, status);
    EXPECT_EQ(status, "") << "no text past the day's minutes";
  }

  // The price's mark by the exchange's state during trading time: end of day first, then delayed, then closed.
  {
    CStockKey* key = grid.GetCellKey(0);
    const int exchange = key->GetAttr().GetExchID();
    struct Row {
      int state;
      char mark;
      int colour;
    };
    const Row rows[] = {{CExchAuthUtil::kStateEndOfDay, 'e', 546},
                        {CExchAuthUtil::kStateDelayed, 'd', 545},
                        {CExchAuthUtil::kStateClosed, 'c', 547},
                        {CExchAuthUtil::kStateEndOfDay | CExchAuthUtil::kStateDelayed, 'e', 546},
                        {CExchAuthUtil::kStateDelayed | CExchAuthUtil::kStateClosed, 'd', 545}};
    for (const Row& row : rows) {
      CExchAuthUtil::SetExchState(exchange, row.state);
      int colour = 0;
      EXPECT_EQ(CMChartData::PriceMark(key, &colour), row.mark) << row.state;
      EXPECT_EQ(colour, row.colour) << row.state;
    }
    CExchAuthUtil::SetExchState(exchange, 0);
    const char plain = CMChartData::PriceMark(key, nullptr);
    EXPECT_TRUE(plain == '^' || plain == '=' || plain == 'v') << "a trading stock's arrow: " << plain;
  }

  // Every caption with a quote object keeps a place for its alert icon after the name; the demo's main frame has
  // its alert inspector, so each is registered with the alert library, and a click on the alerted cell's icon
  // opens the inspector listing that symbol's alert.
  {
    IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
    alerts->AddSymbolAlert(grid.GetCellSymbol(0), ZRSymbolAlert{"a1", "above 600", 20270104093005, "1"});
    page.grid->Invalidate(FALSE);
    page.grid->UpdateWindow();
    grid.Invalidate(FALSE);
    grid.UpdateWindow();
    ASSERT_EQ(grid.GetAlertMarks().size(), 9u);
    for (int i = 0; i < 9; ++i) {
      const SymbolAlertMark& mark = grid.GetAlertMarks()[static_cast<size_t>(i)];
      EXPECT_EQ(mark.symbol, grid.GetCellSymbol(i));
      const CRect& caption = grid.GetCell(i).Rects().CaptionRect;
      CRect inside;
      inside.IntersectRect(mark.icon, caption);
      EXPECT_EQ(inside, mark.icon) << "cell " << i << ": the square lies in the caption";
      EXPECT_EQ(mark.icon.Width(), mark.icon.Height());
    }
    IPaneMainFrame* main = GetPaneMainFrame(&grid);
    ASSERT_NE(main->GetAlertInspector(), nullptr);
    EXPECT_EQ(grid.GetRegisteredAlertMarks().size(), 9u);
    EXPECT_EQ(alerts->GetSquareCount(grid.GetSafeHwnd()), 9);
    const CPoint icon = grid.GetAlertMarks().front().icon.CenterPoint();
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(icon.x, icon.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(icon.x, icon.y));
    IZRSymbolAlertInspector* inspector = main->GetSymbolAlertInspector();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->IsShown());
    EXPECT_TRUE(EqualsNoCase(inspector->GetSymbol(), grid.GetCellSymbol(0))) << inspector->GetSymbol();
    // A symbol list handed to the pane puts the inspector away, even the list it shows already.
    const CListID same = *page.grid->GetMultiChartModeData()->GetListID(1);
    page.grid->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&same), 0);
    EXPECT_FALSE(inspector->IsShown());
    alerts->ClearAllAlerts();
  }

  // The mode's own symbol by the symbol table's attribute 110: value 5 refuses the symbol, a test only asks, an
  // unknown symbol needs force.
  {
    CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
    ASSERT_NE(table, nullptr);
    CMultiChartModeData probe(*data);
    probe.ClearSymbolID();
    struct Row {
      const char* symbol;
      int attribute;  // -1: not set
      BOOL force;
      int testOnly;
      BOOL taken;
      const char* kept;
    };
    const Row rows[] = {{"2454.TW", 5, TRUE, 0, FALSE, ""},       {"2454.TW", 0, FALSE, 1, TRUE, ""},
                        {"2454.TW", 0, FALSE, 0, TRUE, "2454.TW"}, {"NOSUCH.TW", -1, FALSE, 0, FALSE, "2454.TW"},
                        {"NOSUCH.TW", -1, TRUE, 0, TRUE, "NOSUCH.TW"}};
    for (const Row& row : rows) {
      if (row.attribute >= 0) table->SetValue(row.symbol, CMultiChartModeData::kSymbolAttrQuery, row.attribute);
      EXPECT_EQ(probe.SetSymbolID(row.symbol, row.force, row.testOnly), row.taken) << row.symbol << " " << row.attribute;
      std::string kept;
      probe.GetSymbolID(kept);
      EXPECT_EQ(kept, row.kept) << row.symbol << " " << row.attribute;
    }
  }

  // The mouse leaving the grid takes the name's underline away.
  {
    const CRect caption = grid.GetCell(2).Rects().CaptionRect;
    const CPoint onName(caption.left + 4, caption.top + caption.Height() / 2);
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onName.x, onName.y));
    ASSERT_EQ(grid.GetHoverCell(), 2);
    grid.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(grid.GetHoverCell(), -1);
  }

  // 6115 runs the sheet modally: two rows typed and the volume bars switched off there, OK, and the pane shows
  // 3 x 2 without bars, keeping the quote objects of the cells that stay.
  {
    CStockKey* first = grid.GetCellKey(0);
    ASSERT_EQ(data->GetVolChart(), 1);
    bool ran = false;
    std::vector<std::string> boxes;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return IDOK;
      }
      auto* sheet = dynamic_cast<CModePS_MultiChart*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      ran = true;
      CModePP_MultiChart_1& sheetPage = sheet->GetPage1();
      sheetPage.GetDlgItemAs<CKVSpinBox>(IDC_MULTI_ROW)->TypeAsUser("2");
      sheetPage.CheckDlgButton(IDC_MULTI_VOL_CHART, 0);
      sheetPage.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MULTI_VOL_CHART, BN_CLICKED), 0);
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    page.grid->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    ASSERT_TRUE(ran) << "the settings hook opened the multi-chart sheet";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(data->GetRow(), 2);
    EXPECT_EQ(data->GetCol(), 3);
    EXPECT_EQ(data->GetVolChart(), 0);
    EXPECT_EQ(grid.GetShownCount(), 6);
    EXPECT_EQ(grid.GetCellKey(0), first);
    page.grid->UpdateWindow();
    EXPECT_TRUE(grid.GetCell(0).Rects().VolumeRect.IsRectEmpty()) << "no volume area";
  }

  // 6120 without a cell's menu offers the list's first entry; the user adds it to a list of their own.
  {
    CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
    ASSERT_NE(lists, nullptr);
    ASSERT_TRUE(lists->AddSymbolList("MC81", kListUser, "Morning", "2317.TW", 1));
    std::string firstEntry;
    grid.GetList()->GetSymbolID(0, firstEntry, FALSE);
    std::vector<std::string> captions;
    SetModalResponder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSymbolAddDlg*>(request.dialog);
      if (dialog == nullptr) return IDCANCEL;
      int choose = -1;
      for (size_t i = 0; i < dialog->GetChoices().size(); ++i) {
        const CSymbolAddDlg::Choice& choice = dialog->GetChoices()[i];
        captions.push_back(choice.caption);
        if (choice.id == "MC81") choose = static_cast<int>(i);
        if (choice.id == "DEMO1") { EXPECT_TRUE(choice.holds) << "the demo list holds its own first entry"; }
      }
      if (choose < 0) return IDCANCEL;
      dialog->GetLists().SetCurSel(choose);
      dialog->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    grid.SetMenuCell(-1);
    page.grid->SendMessage(WM_COMMAND, multichart::kCmdAddToList, 0);
    SetModalResponder(nullptr);
    EXPECT_FALSE(captions.empty()) << "the add dialog was shown";
    std::vector<std::string> ids;
    lists->GetSymbolListIDs(kListUser, lists->FindSymbolList(kListUser, "MC81"), ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"2317.TW", firstEntry}));
    lists->RemoveSymbolList("MC81", kListUser);
  }

  // Two stocks on the exchange's notice get the status icon, which tips their state; printing draws the icons in
  // the state's fill and the charts on their background.
  {
    const CListID notice(kListSymbols, "4966.TW,3293.TW,2330.TW");
    page.grid->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&notice), 0);
    ASSERT_EQ(grid.GetList()->GetCount(), 3);
    RunMinutes(2);
    page.grid->UpdateWindow();
    const UINT tips[] = {64795, 64796};
    for (int i = 0; i < 2; ++i) {
      const CMChartRectData& rects = grid.GetCell(i).Rects();
      ASSERT_TRUE(rects.HasStatusIcon) << i;
      ASSERT_FALSE(rects.StatusIconRect.IsRectEmpty()) << i;
      const CPoint centre = rects.StatusIconRect.CenterPoint();
      EXPECT_EQ(grid.ToolHitTest(centre, nullptr), multichart::kStatusIconTip) << i;
      EXPECT_EQ(grid.GetToolTipText(multichart::kStatusIconTip, centre), LoadString(tips[i])) << i;
    }
    EXPECT_FALSE(grid.GetCell(2).Rects().HasStatusIcon) << "a stock with no notice has no icon";
    CRect client;
    grid.GetClientRect(&client);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()));
    CBitmap* old = dc.SelectObject(&bitmap);
    page.grid->PrintContent(&dc, 1);
    const CColorSet* colours = GetWndColorSet(&grid);
    ASSERT_NE(colours, nullptr);
    for (int i = 0; i < 2; ++i) {
      CStockKey* key = grid.GetCellKey(i);
      std::string caption;
      COLORREF text = 0, fill = 0;
      ASSERT_TRUE(GetQuoteStatusCaptionColors(static_cast<char>(key->GetField(kFieldStatus)),
                                              static_cast<char>(key->GetField(kFieldPhase)), caption, text, fill,
                                              colours));
      const CRect& icon = grid.GetCell(i).Rects().StatusIconRect;
      EXPECT_EQ(dc.GetPixel(icon.left, icon.top), fill) << i;
      const CRect& chart = grid.GetCell(i).Rects().PriceRect;
      EXPECT_EQ(dc.GetPixel(chart.right - 3, chart.top + 3), colours->GetColor(multichart::colour::kChartBack)) << i;
    }
    dc.SelectObject(old);
    const fs::path png = PictureFolder() / "multichart-print.png";
    ASSERT_TRUE(bitmap.SaveToFile(png.string()));
    EXPECT_GT(fs::file_size(png), 0u);
  }

  // A price at the limit-up price: its text in colour 347 on colour 31, which no other price of the page shows.
  {
    CStockKey* key = grid.GetCellKey(2);
    ASSERT_NE(key, nullptr);
    const CColorSet* colours = GetWndColorSet(&grid);
    const COLORREF back = colours->GetColor(multichart::colour::kLimitUpBack);
    const COLORREF text = colours->GetColor(multichart::colour::kLimitUpText);
    const int limit = key->GetField(kFieldLimitUp);
    CRect client;
    grid.GetClientRect(&client);
    auto captionPixels = [&](COLORREF colour) {
      CDC dc;
      dc.CreateCompatibleDC(nullptr);
      CBitmap bitmap;
      bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
      CBitmap* old = dc.SelectObject(&bitmap);
      page.grid->PrintContent(&dc, 1);
      const CRect& caption = grid.GetCell(2).Rects().CaptionRect;
      int count = 0;
      for (int y = caption.top; y < caption.bottom; ++y)
        for (int x = caption.left; x < caption.right; ++x) count += dc.GetPixel(x, y) == colour ? 1 : 0;
      dc.SelectObject(old);
      return count;
    };
    ASSERT_NE(key->GetField(kFieldLast), limit) << "the day has not reached its limit";
    EXPECT_EQ(captionPixels(back), 0);
    key->SetField(kFieldLimitUp, key->GetField(kFieldLast));
    EXPECT_GT(captionPixels(back), 20) << "the price's background";
    EXPECT_GT(captionPixels(text), 5) << "the price's text";
    key->SetField(kFieldLimitUp, limit);
  }

  // The File menu's print of the active pane through the print dialog writes a PDF of the grid's picture.
  {
    auto* view = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetActivePane(), page.grid) << "page 510 opens on its grid";
    const PrinterDefaults saved = AppPrinterDefaults();
    const fs::path pdf = program_.Root() / "multichart-print.pdf";
    AppPrinterDefaults().outputFile = pdf.string();
    {
      ResponderScope answer([](const ModalRequest& request) {
        AnswerPrintDialogForActivePane(request);
        return static_cast<int>(IDOK);
      });
      frame->SendMessage(WM_COMMAND, ID_VIEW_PRINT, 0);
    }
    AppPrinterDefaults() = saved;
    ASSERT_TRUE(fs::exists(pdf));
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(pdf.string()));
    ASSERT_NE(document, nullptr);
    ASSERT_GE(document->pages(), 1);
    std::unique_ptr<poppler::page> first(document->create_page(0));
    ASSERT_NE(first, nullptr);
    const poppler::byte_array bytes = first->text().to_utf8();
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("多重圖"), std::string::npos) << "the page's heading, its name: " << text;
    // The grid is printed as its picture (drawn off-screen and copied in tiles): its dark background fills a good
    // part of the sheet.
    poppler::page_renderer renderer;
    const poppler::image image = renderer.render_page(first.get(), 100.0, 100.0);
    ASSERT_TRUE(image.is_valid());
    ASSERT_EQ(image.format(), poppler::image::format_argb32);
    long dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      const unsigned char* row = reinterpret_cast<const unsigned char*>(image.const_data()) + y * image.bytes_per_row();
      for (int x = 0; x < image.width(); ++x) {
        const unsigned char* px = row + 4 * x;
        if (px[0] < 64 && px[1] < 64 && px[2] < 64) ++dark;
      }
    }
    EXPECT_GT(dark, static_cast<long>(image.width()) * image.height() / 5) << "the grid's picture is on the sheet";
    EXPECT_TRUE(image.save((PictureFolder() / "multichart-print-pdf.png").string(), "png"));
  }
}

}  // namespace
