// The demo's start page (500) in the program's own main frame at the size of a first start: its lower left frame's
// time-and-sales tab lists the market's alerts under its column titles as the simulated market raises them, and
// the tick pane's small time-and-sales list under the quote board shows the symbol's latest trades, not its
// column titles alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "alerts/AlertFieldText.h"
#include "alerts/AlertConstants.h"
#include "alerts/AlertGrid.h"
#include "alerts/AlertSignalSourceSettingDlg.h"
#include "alerts/RTMonitorFilter.h"
#include "alerts/RTMonitorFilterWnd.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/RoraraTabCtrl.h"
#include "pages/model/SeamModeData.h"
#include "platform/ui/DlgControls.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "platform/core/TextCompare.h"

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/ZRTriggerAuth.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "frame/MainFrame.h"
#include "ext/base/RcFile.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wait.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTSWnd.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PrintedPane.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr std::uint64_t kStartPageMarketSeed = 47;
constexpr int kStartPageMarketRate = 40;
constexpr int kTradeSteps = 60;
constexpr int kTradeStepMs = 2 * 1000;
// The alerts come a few a minute: the market runs this many minutes for them.
constexpr int kStartPageAlertMinutes = 6;
constexpr int kStartPageStepsPerMinute = 60 * 1000 / kTradeStepMs;
// The main frame's size at a first start, the smallest the start page is laid out for.
constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 720;
constexpr const char* kStartPage = "500";
// The start page's frames: the chart frame (intraday tab first) and the time-and-sales frame below it.
constexpr int kChartFrame = 0;
constexpr int kTradesFrame = 2;
// A drawn list: this many pixels of its body differ from its background.
constexpr int kInkPixels = 200;

class DemoStartPagePanesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(WaitForDataService());
    frame_->MoveWindow(0, 0, kFrameWidth, kFrameHeight);
    page_ = OpenDemoPage(frame_, kStartPage);
    ASSERT_NE(page_, nullptr);
    ASSERT_GT(page_->GetPaneFrameCount(), kTradesFrame);
  }

  // The lower left frame's alert list once the market ran for alerts and the list took every one; null (with
  // the failure told) when the tab shows no alert list.
  CAlertGrid* AlertListAfterTheMarketRan(ZIVPaneWnd** pane) {
    *pane = dynamic_cast<ZIVPaneWnd*>(page_->GetPaneFrame(kTradesFrame)->GetCurPane());
    auto* grid = *pane != nullptr ? dynamic_cast<CAlertGrid*>((*pane)->GetView()) : nullptr;
    if (grid == nullptr) {
      ADD_FAILURE() << "the lower left frame's first tab shows no alert list";
      return nullptr;
    }
    market_.Run(kStartPageAlertMinutes * kStartPageStepsPerMinute, kTradeStepMs);
    GetIZRSymbolAlertData()->Flush();
    EXPECT_TRUE(PumpMessagesUntil([&] { return grid->GetLists().GetPendingCount() == 0; }, kDemoWaitMs));
    return grid;
  }

  DemoMarketClock market_{kStartPageMarketSeed, kStartPageMarketRate};
  DemoProgram program_{"start-page-panes"};
  CMainFrame* frame_ = nullptr;
  CPageViewWnd* page_ = nullptr;
};

TEST_F(DemoStartPagePanesTest, TheTimeAndSalesTabListsTheMarketsAlertsAsTheyCome) {
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page_->GetPaneFrame(kTradesFrame)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the lower left frame opens on its time-and-sales tab";
  ASSERT_NE(pane->GetZIVModeData(), nullptr) << "a time-and-sales tab without settings shows nothing at all";
  auto* grid = dynamic_cast<CAlertGrid*>(pane->GetView());
  ASSERT_NE(grid, nullptr) << "a tab without a UIType shows the real-time alert list";
  EXPECT_EQ(pane->GetMonitor(), static_cast<IZIVMonitorGrid*>(grid));
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  ASSERT_NE(data, nullptr);

  const int before = grid->GetRowCount();
  const int drainsBefore = grid->GetDrainCount();
  market_.Run(kStartPageAlertMinutes * kStartPageStepsPerMinute, kTradeStepMs);
  // Every alert the data took and the list's sources let through reaches the list on its own thread.
  data->Flush();
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetLists().GetPendingCount() == 0; }, kDemoWaitMs));
  int listed = 0;
  for (const ZRAlertRecordPtr& record : data->GetAlerts())
    listed += grid->GetLists().PassesSources(*record) ? 1 : 0;
  ASSERT_GT(listed, 2) << "alerts the list shows came";
  EXPECT_EQ(grid->GetRowCount(), before + listed) << "time mode: one row per alert";
  EXPECT_GT(grid->GetDrainCount(), drainsBefore);
  EXPECT_LE(grid->GetDrainCount() - drainsBefore, kStartPageAlertMinutes * kStartPageStepsPerMinute) << "one drain per step at most";
  // The newest first, with the trigger time, price and sensor name in the columns the page names.
  const ZRAlertRecordPtr top = grid->GetRowRecord(0);
  ASSERT_NE(top, nullptr);
  for (int row = 1; row < grid->GetRowCount(); ++row)
    EXPECT_GT(top->orderKey, grid->GetRowRecord(row)->orderKey);
  std::vector<std::string> cells;
  for (int column = 0; column < grid->GetColumnCount(); ++column) cells.push_back(grid->GetCellText(0, column));
  EXPECT_NE(std::find(cells.begin(), cells.end(), top->symbolId), cells.end());
  EXPECT_NE(std::find(cells.begin(), cells.end(), top->sensorName), cells.end());
  EXPECT_NE(std::find(cells.begin(), cells.end(), AlertTimeText(top->triggerB)), cells.end());

  // The pane's command 9293 lists one row per symbol, its newest alert, in symbol order; 9292 goes back.
  std::set<std::string> alerted;
  for (int row = 0; row < grid->GetRowCount(); ++row) alerted.insert(grid->GetRowSymbol(row));
  pane->SendMessage(WM_COMMAND, kZIVCmdSortByColumn, 0);
  ASSERT_EQ(grid->GetMode(), AlertListMode::Symbol);
  EXPECT_EQ(pane->GetZIVModeData()->GetSortField(), 1);
  std::vector<std::string> perSymbol;
  for (int row = 0; row < grid->GetRowCount(); ++row) perSymbol.push_back(grid->GetRowSymbol(row));
  EXPECT_EQ(perSymbol, std::vector<std::string>(alerted.begin(), alerted.end()));
  for (int row = 0; row < grid->GetRowCount(); ++row) {
    const ZRAlertRecordPtr newest = grid->GetRowRecord(row);
    for (const ZRAlertRecordPtr& record : data->GetAlerts())
      if (record->symbolId == newest->symbolId && grid->GetLists().PassesSources(*record)) {
        EXPECT_LE(record->orderKey, newest->orderKey) << newest->symbolId << " shows its newest alert";
      }
  }
  // Drawn, each symbol row carries its alert mark, which the symbol-alert manager knows under the row's symbol.
  IZRSymbolAlertMgr* marks = GetIZRSymbolAlertMgr();
  grid->Invalidate(FALSE);
  grid->UpdateWindow();
  ASSERT_GT(marks->GetSquareCount(grid->GetSafeHwnd()), 0);
  EXPECT_LE(marks->GetSquareCount(grid->GetSafeHwnd()), grid->GetRowCount());
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(0, 0, &cell));
  std::string marked;
  const CRect square(cell.right - cell.Height(), cell.top, cell.right, cell.bottom);
  EXPECT_TRUE(marks->HitTest(grid->GetSafeHwnd(), square.CenterPoint(), &marked));
  EXPECT_TRUE(EqualsNoCase(marked, grid->GetRowSymbol(0))) << marked;
  // A repaint of one row alone keeps every shown row's square, not only the repainted row's.
  const int squaresShown = marks->GetSquareCount(grid->GetSafeHwnd());
  CRect firstRow;
  ASSERT_TRUE(grid->GetCellRect(0, 0, &firstRow));
  firstRow.left = 0;
  firstRow.right = 10000;
  grid->InvalidateRect(&firstRow, FALSE);
  grid->UpdateWindow();
  EXPECT_EQ(marks->GetSquareCount(grid->GetSafeHwnd()), squaresShown);
  pane->SendMessage(WM_COMMAND, kZIVCmdSortArrival, 0);
  EXPECT_EQ(grid->GetMode(), AlertListMode::Time);
  EXPECT_EQ(grid->GetRowCount(), before + listed);

  const int all = grid->GetRowCount();
  // The category tabs in turn (command 8426): tab 1 lists the category-1 alerts, tab 2 the category-2 ones, and
  // the two together are tab 0's.
  int inTabs = 0;
  for (int tab : {1, 2}) {
    pane->SendMessage(WM_COMMAND, kZIVCmdGridTabs, 0);
    ASSERT_EQ(grid->GetTab(), tab);
    for (int row = 0; row < grid->GetRowCount(); ++row) EXPECT_EQ(grid->GetRowRecord(row)->category, tab);
    inTabs += grid->GetRowCount();
  }
  EXPECT_EQ(inTabs, all);
  pane->SendMessage(WM_COMMAND, kZIVCmdGridTabs, 0);
  EXPECT_EQ(grid->GetTab(), 0);

  // The filter bar: a symbol's code typed into the box waits for the bar's tick (driven here), then only that
  // symbol's alerts stay; the clear button brings every alert back at once.
  CRTMonitorFilterWnd* bar = grid->GetFilterWnd();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  const std::string code = top->symbolId.substr(0, top->symbolId.find('.'));
  int ofSymbol = 0;
  for (int row = 0; row < grid->GetRowCount(); ++row) ofSymbol += grid->GetRowSymbol(row) == top->symbolId ? 1 : 0;
  ASSERT_TRUE(bar->GetBox()->TypeText(code));
  EXPECT_EQ(grid->GetRowCount(), all) << "typed letters wait for the tick";
  bar->SendMessage(WM_TIMER, kFilterTimer, 0);
  EXPECT_EQ(grid->GetRowCount(), ofSymbol);
  for (int row = 0; row < grid->GetRowCount(); ++row) EXPECT_EQ(grid->GetRowSymbol(row), top->symbolId);
  EXPECT_EQ(pane->GetZIVModeData()->GetFilterText(), code) << "the settings keep the filter";
  bar->GetClearButton()->Click();
  EXPECT_EQ(grid->GetRowCount(), all);
  EXPECT_EQ(bar->GetBox()->GetText(), "");

  // As a person sees it: the titles and rows in the pane's body, not one flat colour.
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->IsWindowVisible() != FALSE; }, kDemoWaitMs));
  page_->UpdateWindow();
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(pane, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "alert-list.png").string()));
  const CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  CRect client;
  pane->GetClientRect(&client);
  EXPECT_GE(CountPixelsUnlike(picture, client, colours->GetColor(kZIVClrBackground)), kInkPixels)
      << "the tab shows its background alone";
}

// A click of the user at a point of a child window.
void ClickAt(CWnd* wnd, CPoint point) {
  wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

// A child's window in its parent's client coordinates.
CRect PlacedIn(CWnd* parent, CWnd* child) {
  CRect rect;
  child->GetWindowRect(&rect);
  ScreenToClient(parent->GetSafeHwnd(), &rect);
  return rect;
}

TEST_F(DemoStartPagePanesTest, TheTitleRowsModeButtonsAndTheTabsBelowTheListChooseWhatItShows) {
  ZIVPaneWnd* pane = nullptr;
  CAlertGrid* grid = AlertListAfterTheMarketRan(&pane);
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->GetRowCount(), 2);
  const CRect title = pane->GetTitleRect();
  ASSERT_FALSE(title.IsRectEmpty());
  CKVTwoStateBtn* byTime = grid->GetModeButton(0);
  CKVTwoStateBtn* bySymbol = grid->GetModeButton(1);
  ASSERT_NE(byTime, nullptr);
  ASSERT_NE(bySymbol, nullptr);
  EXPECT_EQ(byTime->GetCaption(), LoadString(kIdsAlertModeTime));
  EXPECT_EQ(bySymbol->GetCaption(), LoadString(kIdsAlertModeSymbol));

  // In the title row, right of the title, side by side; the filter bar right of them, left of the pane's
  // trigger-source caption.
  const CRect timeRect = PlacedIn(pane, byTime), symbolRect = PlacedIn(pane, bySymbol);
  ASSERT_TRUE(byTime->IsWindowVisible());
  EXPECT_GE(timeRect.top, title.top);
  EXPECT_LE(timeRect.bottom, title.bottom);
  EXPECT_GT(timeRect.left, title.left);
  EXPECT_LT(timeRect.right, symbolRect.left);
  CRTMonitorFilterWnd* bar = grid->GetFilterWnd();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->IsWindowVisible()) << "the page's pane is wide enough for the bar";
  const CRect barRect = PlacedIn(pane, bar);
  EXPECT_EQ(barRect.top, title.top);
  EXPECT_GT(barRect.left, symbolRect.right);
  EXPECT_LT(barRect.right, pane->GetTitleButtonRect().left);

  // The list starts in time mode with its button pressed; a click on the other lists one row per symbol.
  ASSERT_EQ(grid->GetMode(), AlertListMode::Time);
  EXPECT_EQ(byTime->GetState(), 1);
  EXPECT_EQ(bySymbol->GetState(), 0);
  const int all = grid->GetRowCount();
  std::set<std::string> symbols;
  for (int row = 0; row < all; ++row) symbols.insert(grid->GetRowSymbol(row));
  ClickAt(bySymbol, CPoint(symbolRect.Width() / 2, symbolRect.Height() / 2));
  ASSERT_EQ(grid->GetMode(), AlertListMode::Symbol);
  EXPECT_EQ(grid->GetRowCount(), static_cast<int>(symbols.size()));
  EXPECT_EQ(pane->GetZIVModeData()->GetSortField(), 1);
  EXPECT_EQ(bySymbol->GetState(), 1);
  EXPECT_EQ(byTime->GetState(), 0);
  // Pressed again, the button stays pressed and the mode stays.
  ClickAt(bySymbol, CPoint(symbolRect.Width() / 2, symbolRect.Height() / 2));
  EXPECT_EQ(grid->GetMode(), AlertListMode::Symbol);
  EXPECT_EQ(bySymbol->GetState(), 1);
  ClickAt(byTime, CPoint(timeRect.Width() / 2, timeRect.Height() / 2));
  ASSERT_EQ(grid->GetMode(), AlertListMode::Time);
  EXPECT_EQ(grid->GetRowCount(), all);

  // The three category tabs span the pane's bottom under the list; a click on one lists that category alone.
  CRoraraTabCtrl* tabs = grid->GetTabStrip();
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(tabs->IsWindowVisible());
  ASSERT_EQ(tabs->GetItemCount(), 3);
  EXPECT_EQ(tabs->GetItemText(0), LoadString(kIdsAlertTabAll));
  EXPECT_EQ(tabs->GetCurSel(), 0);
  const CRect stripRect = PlacedIn(pane, tabs), listRect = PlacedIn(pane, grid);
  CRect client;
  pane->GetClientRect(&client);
  EXPECT_EQ(stripRect.bottom, client.bottom);
  EXPECT_EQ(listRect.bottom, stripRect.top) << "the list ends where the tabs begin";
  int inTabs = 0;
  for (int tab : {1, 2}) {
    const CRect item = tabs->GetItemRect(tab);
    ASSERT_FALSE(item.IsRectEmpty()) << "tab " << tab << " is in view";
    ClickAt(tabs, item.CenterPoint());
    ASSERT_EQ(grid->GetTab(), tab);
    EXPECT_EQ(tabs->GetCurSel(), tab);
    for (int row = 0; row < grid->GetRowCount(); ++row) EXPECT_EQ(grid->GetRowRecord(row)->category, tab);
    inTabs += grid->GetRowCount();
  }
  EXPECT_EQ(inTabs, all);
  // The pane's tab command moves the strip along with the list.
  pane->SendMessage(WM_COMMAND, kZIVCmdGridTabs, 0);
  EXPECT_EQ(grid->GetTab(), 0);
  EXPECT_EQ(tabs->GetCurSel(), 0);

  // As drawn: the pressed button's face differs from the other's, and the strip is not the background alone.
  pane->RedrawWindow();
  page_->UpdateWindow();
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(pane, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "alert-list-modes.png").string()));
  const CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  EXPECT_GT(CountPixelsUnlike(picture, stripRect, colours->GetColor(kZIVClrBackground)), kInkPixels / 4)
      << "the tabs are drawn";
  CRect timeFace = timeRect, symbolFace = symbolRect;
  timeFace.DeflateRect(3, 3);
  symbolFace.DeflateRect(3, 3);
  EXPECT_GT(CountPixelsUnlike(picture, timeFace, colours->GetColor(kAlertClrModeFace)), timeFace.Width())
      << "the pressed button is sunk";
  EXPECT_LT(CountPixelsUnlike(picture, symbolFace, colours->GetColor(kAlertClrModeFace)),
            CountPixelsUnlike(picture, timeFace, colours->GetColor(kAlertClrModeFace)));

  // Printed, the title row's filter bar stands on the page as it shows on the screen.
  ASSERT_TRUE(grid->GetFilterWnd()->IsWindowVisible()) << "the title row has room for the filter bar";
  const CRect filterRect = PlacedIn(pane, grid->GetFilterWnd());
  PrintedPane printed(pane);
  ASSERT_TRUE(printed.Printed());
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  screen.SelectObject(&picture);
  int same = 0, inked = 0;
  const COLORREF titleGround = screen.GetPixel(filterRect.left - 1, filterRect.top + 1);
  for (int y = filterRect.top; y < filterRect.bottom; ++y)
    for (int x = filterRect.left; x < filterRect.right; ++x) {
      same += printed.Pixel(x, y) == screen.GetPixel(x, y) ? 1 : 0;
      inked += printed.Pixel(x, y) != titleGround ? 1 : 0;
    }
  EXPECT_GT(inked, filterRect.Width()) << "the bar is printed, not the title row's ground";
  EXPECT_GT(same * 10, filterRect.Width() * filterRect.Height() * 9) << "as it shows";
}

TEST_F(DemoStartPagePanesTest, ASymbolClickedInTheAlertListMovesTheLinkedPanesAndADoubleClickFiltersByIt) {
  ZIVPaneWnd* pane = nullptr;
  CAlertGrid* grid = AlertListAfterTheMarketRan(&pane);
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->GetRowCount(), 2);
  auto* chart = dynamic_cast<CTickPaneWnd*>(page_->GetPaneFrame(kChartFrame)->GetCurPane());
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(chart->GetStockKey(), nullptr);
  // An alerted symbol the chart does not show yet.
  int row = 0;
  while (row < grid->GetRowCount() && EqualsNoCase(grid->GetRowSymbol(row), chart->GetStockKey()->GetSymbolID())) ++row;
  ASSERT_LT(row, grid->GetRowCount());
  const std::string symbol = grid->GetRowSymbol(row);
  int symbolColumn = -1, sensorColumn = -1;
  for (int column = 0; column < grid->GetColumnCount(); ++column) {
    if (pane->GetColumnField(column) == kFieldSymbolID) symbolColumn = column;
    if (pane->GetColumnField(column) == kAlertFieldSensorName) sensorColumn = column;
  }
  ASSERT_GE(symbolColumn, 0);
  grid->Invalidate(FALSE);
  grid->UpdateWindow();
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(row, symbolColumn, &cell));
  const CPoint onText(cell.left + 4, cell.CenterPoint().y), pastText(cell.right - 2, cell.CenterPoint().y);
  {
    // The demo user may see the Taiwan exchanges: the symbol draws in its own colour, not the not-entitled grey.
    const CColorSet* colours = GetWndColorSet(pane);
    ASSERT_NE(colours, nullptr);
    const COLORREF own = GetSymbolColor(symbol, colours);
    ASSERT_NE(own, colours->GetColor(CLR_SYMBOL_NOT_ENTITLED)) << symbol;
    CBitmap picture;
    ASSERT_TRUE(RenderWindowToBitmap(grid, &picture));
    EXPECT_GT(CountPixelsOf(picture, cell, own), 0) << symbol << " is drawn in its own colour";
  }

  // Past the text's end the cell is no link; on the text it is, underlined.
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pastText.x, pastText.y));
  EXPECT_EQ(grid->GetHotRow(), -1);
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onText.x, onText.y));
  EXPECT_EQ(grid->GetHotRow(), row);
  EXPECT_EQ(grid->GetHotColumn(), symbolColumn);
  EXPECT_EQ(pane->GetPickedSymbol(), symbol);
  ClickAt(grid, onText);
  EXPECT_TRUE(PumpMessagesUntil([&] { return EqualsNoCase(chart->GetStockKey()->GetSymbolID(), symbol); }, kDemoWaitMs))
      << "the linked chart shows " << symbol << ", not " << chart->GetStockKey()->GetSymbolID();
  EXPECT_EQ(frame_->GetSymbolBox()->GetEditText(), symbol) << "the symbol box shows the clicked symbol";
  grid->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(grid->GetHotRow(), -1) << "the mouse gone, nothing is underlined";

  // A double click on the symbol filters the list by it; on a sensor name, by that sensor. (Alerts that came
  // meanwhile moved the rows down.)
  row = 0;
  while (row < grid->GetRowCount() && grid->GetRowSymbol(row) != symbol) ++row;
  ASSERT_LT(row, grid->GetRowCount());
  ASSERT_TRUE(grid->GetCellRect(row, symbolColumn, &cell));
  grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.left + 4, cell.CenterPoint().y));
  EXPECT_EQ(pane->GetZIVModeData()->GetFilterType(), CRTMonitorFilter::kKindSymbol);
  EXPECT_EQ(pane->GetZIVModeData()->GetFilterText(), symbol);
  EXPECT_EQ(grid->GetFilterWnd()->GetBox()->GetText(), symbol);
  ASSERT_GT(grid->GetRowCount(), 0);
  for (int r = 0; r < grid->GetRowCount(); ++r) EXPECT_EQ(grid->GetRowSymbol(r), symbol);
  if (sensorColumn >= 0) {
    ASSERT_TRUE(grid->GetCellRect(0, sensorColumn, &cell));
    const std::string sensor = grid->GetRowRecord(0)->sensorName;
    grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.left + 4, cell.CenterPoint().y));
    EXPECT_EQ(pane->GetZIVModeData()->GetFilterType(), CRTMonitorFilter::kKindSensor);
    EXPECT_EQ(pane->GetZIVModeData()->GetFilterText(), sensor);
  }
}

// A right click on an alerted symbol offers that symbol's menu (its market's entries and the list's add entry),
// the symbol becoming the pane's pointed one; anywhere else the pane's own menu.
TEST_F(DemoStartPagePanesTest, ARightClickOnASymbolOffersItsMenuAndElsewhereThePanesOwn) {
  ZIVPaneWnd* pane = nullptr;
  CAlertGrid* grid = AlertListAfterTheMarketRan(&pane);
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->GetRowCount(), 0);
  int symbolColumn = -1;
  for (int column = 0; column < grid->GetColumnCount(); ++column)
    if (pane->GetColumnField(column) == kFieldSymbolID) symbolColumn = column;
  ASSERT_GE(symbolColumn, 0);
  grid->Invalidate(FALSE);
  grid->UpdateWindow();
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(0, symbolColumn, &cell));
  const std::string symbol = grid->GetRowSymbol(0);
  struct Seen {
    bool addToList = false, addToGroup = false;
    int items = 0;
  };
  const auto rightClick = [&](CPoint point) {
    Seen seen;
    ::ClientToScreen(grid->GetSafeHwnd(), &point);
    auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
      seen.addToList = menu.GetMenuState(kZIVCmdAddToList, MF_BYCOMMAND) != static_cast<UINT>(-1);
      seen.addToGroup = menu.GetMenuState(kZIVCmdAddToGroup, MF_BYCOMMAND) != static_cast<UINT>(-1);
      seen.items = menu.GetMenuItemCount();
      return 0u;
    });
    grid->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    CMenu::SetTrackResponder(previous);
    return seen;
  };
  const Seen onSymbol = rightClick(CPoint(cell.left + 4, cell.CenterPoint().y));
  EXPECT_TRUE(onSymbol.addToList) << "the symbol's menu";
  EXPECT_FALSE(onSymbol.addToGroup);
  EXPECT_GT(onSymbol.items, 2) << "the market's entries before the list's";
  EXPECT_EQ(pane->GetPickedSymbol(), symbol);
  const Seen onHeader = rightClick(CPoint(cell.left + 4, grid->GetHeaderRect().CenterPoint().y));
  EXPECT_TRUE(onHeader.addToGroup) << "the pane's own menu";
  EXPECT_FALSE(onHeader.addToList);
}

TEST_F(DemoStartPagePanesTest, TheAlertListsTitleButtonChoosesItsTriggerSourcesInItsDialog) {
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page_->GetPaneFrame(kTradesFrame)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  auto* grid = dynamic_cast<CAlertGrid*>(pane->GetView());
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !pane->GetTitleButtonRect().IsRectEmpty(); }, kDemoWaitMs))
      << "the title strip shows the source button";
  std::vector<int> allowed;
  CZRTriggerAuth::GetInstance().GetAllowedKinds(allowed);
  ASSERT_FALSE(allowed.empty()) << "the demo user may use a kind";
  const int kind = allowed.back();

  // Both kinds listed, one the user may not use greyed; everything unticked, OK tells the user and the dialog
  // stays; one kind ticked is taken.
  std::vector<std::string> messages;
  std::vector<std::string> listed;
  std::vector<bool> enabled;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    auto* dialog = dynamic_cast<CAlertSignalSourceSettingDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    CCheckListBox& list = dialog->GetList();
    for (int row = 0; row < list.GetCount(); ++row) {
      listed.push_back(list.GetText(row));
      enabled.push_back(list.IsEnabled(row) != FALSE);
      if (list.GetCheck(row) == 1) list.ClickCheckAsUser(row);
    }
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    EXPECT_EQ(dialog->GetEndResult(), -1) << "nothing ticked: the dialog stays";
    list.ClickCheckAsUser(kind);
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    return dialog->GetEndResult();
  });
  const CPoint button = pane->GetTitleButtonRect().CenterPoint();
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
  pane->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(button.x, button.y));
  EXPECT_EQ(listed, (std::vector<std::string>{CZRTriggerAuth::GetKindName(0), CZRTriggerAuth::GetKindName(1)}));
  ASSERT_EQ(enabled.size(), 2u);
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(enabled[static_cast<size_t>(k)], std::find(allowed.begin(), allowed.end(), k) != allowed.end()) << k;
  EXPECT_EQ(messages, std::vector<std::string>{LoadString(kIdsZIVSourceEmpty)});
  EXPECT_EQ(pane->GetZIVModeData()->GetActiveTriggerSources(), std::vector<int>{kind});

  // The pane built its view again over the new choice; the market's alerts from then on: the list shows those of
  // the chosen kind alone.
  grid = dynamic_cast<CAlertGrid*>(pane->GetView());
  ASSERT_NE(grid, nullptr);
  market_.Run(kStartPageAlertMinutes * kStartPageStepsPerMinute, kTradeStepMs);
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  data->Flush();
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetLists().GetPendingCount() == 0; }, kDemoWaitMs));
  int ofKind = 0;
  for (const ZRAlertRecordPtr& record : data->GetAlerts()) ofKind += grid->GetLists().PassesSources(*record) ? 1 : 0;
  ASSERT_GT(ofKind, 0);
  EXPECT_EQ(grid->GetRowCount(), ofKind);
}

// A listed stock trades in steps of 0.01 below 10, 0.05 below 50, 0.1 below 100, 0.5 below 500, 1 below 1,000 and
// 5 above: its price in the alert list shows as many decimals as its step has. Tick tables the library cannot give
// leave the symbols' own two decimals until their notice comes again.
TEST_F(DemoStartPagePanesTest, AListedStocksPriceShowsTheDecimalsOfItsStepAtThatPrice) {
  ZIVPaneWnd* pane = nullptr;
  CAlertGrid* grid = AlertListAfterTheMarketRan(&pane);
  ASSERT_NE(grid, nullptr);
  int price = -1;
  for (int column = 0; column < grid->GetColumnCount() && price < 0; ++column)
    if (pane->GetColumnField(column) == kFieldLast) price = column;
  ASSERT_GE(price, 0) << "the page shows the price column";
  const auto decimalsOf = [](const std::string& text) {
    const size_t dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  };
  const auto stepDecimals = [](double value) { return value < 50 ? 2 : value < 500 ? 1 : 0; };
  // Rows of listed stocks (four-digit codes) with a price, and the decimals each shows.
  const auto stockPrices = [&] {
    std::vector<std::pair<double, int>> shown;
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      const ZRAlertRecordPtr record = grid->GetRowRecord(row);
      if (record == nullptr || record->price <= 0 || record->symbolId.size() != 7 ||
          record->symbolId.compare(4, 3, ".TW") != 0)
        continue;
      shown.emplace_back(record->price, decimalsOf(grid->GetCellText(row, price)));
    }
    return shown;
  };
  std::vector<std::pair<double, int>> shown = stockPrices();
  ASSERT_GT(shown.size(), 2u) << "alerts of listed stocks came";
  std::set<int> decimalsSeen;
  for (const auto& entry : shown) {
    EXPECT_EQ(entry.second, stepDecimals(entry.first)) << entry.first;
    decimalsSeen.insert(entry.second);
  }
  EXPECT_GT(decimalsSeen.size(), 1u) << "prices of more than one step came";
  HQTestSetFail(HQOp::GetSpreadRule, true);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kZIVNotifySpreadTables, 0);
  for (const auto& entry : stockPrices()) EXPECT_EQ(entry.second, 2) << entry.first << ": the symbol's decimals";
  HQTestSetFail(HQOp::GetSpreadRule, false);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kZIVNotifySpreadTables, 0);
  for (const auto& entry : stockPrices()) EXPECT_EQ(entry.second, stepDecimals(entry.first)) << entry.first;
}

TEST_F(DemoStartPagePanesTest, AHeaderClickSortsTheSymbolRowsUntilTheNextAlerts) {
  ZIVPaneWnd* pane = nullptr;
  CAlertGrid* grid = AlertListAfterTheMarketRan(&pane);
  ASSERT_NE(grid, nullptr);
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  pane->SendMessage(WM_COMMAND, kZIVCmdSortByColumn, 0);
  ASSERT_EQ(grid->GetMode(), AlertListMode::Symbol);
  ASSERT_GT(grid->GetRowCount(), 2) << "symbols to sort";
  int price = -1;
  for (int column = 0; column < grid->GetColumnCount() && price < 0; ++column)
    if (pane->GetColumnField(column) == kFieldLast) price = column;
  ASSERT_GE(price, 0) << "the page shows the price column";
  grid->Invalidate(FALSE);
  grid->UpdateWindow();
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(0, price, &cell));
  const CPoint header(cell.CenterPoint().x, grid->GetHeaderRect().CenterPoint().y);
  const auto click = [&] {
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(header.x, header.y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(header.x, header.y));
  };
  // The rows' prices top down; a row without a price stands for the lowest of all, as it sorts last.
  const auto prices = [&] {
    std::vector<double> values;
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      const std::string text = grid->GetCellText(row, price);
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      values.push_back(end == text.c_str() ? -1 : value);
    }
    return values;
  };
  const auto symbols = [&] {
    std::vector<std::string> rows;
    for (int row = 0; row < grid->GetRowCount(); ++row) rows.push_back(grid->GetRowSymbol(row));
    return rows;
  };
  const std::vector<std::string> bySymbol = symbols();
  ASSERT_TRUE(std::is_sorted(bySymbol.begin(), bySymbol.end()));
  // The header cell's right end as drawn, where the sorted column shows its direction.
  CRect headerCell = grid->GetHeaderRect();
  headerCell.left = cell.left;
  headerCell.right = cell.right;
  const CRect markBox(headerCell.right - headerCell.Height() - 3, headerCell.top, headerCell.right, headerCell.bottom);
  const auto markPicture = [&] {
    grid->Invalidate(FALSE);
    grid->UpdateWindow();
    CBitmap picture;
    std::vector<COLORREF> pixels;
    if (!RenderWindowToBitmap(grid, &picture)) return pixels;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
    for (int y = markBox.top; y < markBox.bottom; ++y)
      for (int x = markBox.left; x < markBox.right; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  };
  const std::vector<COLORREF> unsorted = markPicture();
  ASSERT_FALSE(unsorted.empty());
  // The header cell's tip: its title, and after a click the direction it sorts in.
  ASSERT_NE(grid->GetToolTip(), nullptr);
  CGridColumn priceColumn;
  ASSERT_TRUE(grid->GetColumnInfo(price, &priceColumn));
  const auto tip = [&] { return grid->GetToolTip()->GetTipTextAt(header); };
  EXPECT_EQ(tip(), priceColumn.title);
  EXPECT_EQ(grid->GetToolTip()->GetTipTextAt(CPoint(header.x, cell.CenterPoint().y)), "") << "rows show no tip";

  const int waits = grid->GetProgressShowCount();
  click();
  EXPECT_EQ(grid->GetProgressShowCount(), waits + 1) << "the click's sort ran under the wait window";
  const std::vector<COLORREF> descending = markPicture();
  EXPECT_NE(descending, unsorted) << "the sorted column shows its mark";
  EXPECT_EQ(tip(), priceColumn.title + " " + LoadString(kIdsAlertSortDescending));
  EXPECT_EQ(grid->GetSortField(), kFieldLast);
  EXPECT_EQ(grid->GetSortCount(), 1);
  EXPECT_EQ(pane->GetZIVModeData()->GetSortColumn(), kFieldLast) << "the settings keep the sort";
  EXPECT_EQ(pane->GetZIVModeData()->GetAscending(), 1);
  std::vector<double> down = prices();
  EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend())) << "the highest price first";
  EXPECT_NE(symbols(), bySymbol);
  click();
  EXPECT_EQ(grid->GetSortCount(), 2);
  const std::vector<COLORREF> ascending = markPicture();
  EXPECT_NE(ascending, descending) << "the mark turns over for ascending";
  EXPECT_NE(ascending, unsorted);
  EXPECT_EQ(tip(), priceColumn.title + " " + LoadString(kIdsAlertSortAscending));
  std::vector<double> up = prices();
  // Ascending, and a row without a price still last.
  const auto priced = std::find(up.begin(), up.end(), -1.0);
  EXPECT_TRUE(std::is_sorted(up.begin(), priced));
  EXPECT_TRUE(std::all_of(priced, up.end(), [](double value) { return value == -1.0; }));
  click();
  EXPECT_EQ(grid->GetSortCount(), 0);
  EXPECT_EQ(grid->GetSortField(), kAlertGridNoSort);
  EXPECT_EQ(symbols(), bySymbol) << "the third click goes back to symbol order";
  EXPECT_EQ(markPicture(), unsorted) << "and the mark goes";
  EXPECT_EQ(tip(), priceColumn.title);

  // Sorted again, the next alerts the list takes put the rows back in symbol order; the settings keep the sort.
  click();
  ASSERT_EQ(grid->GetSortCount(), 1);
  const int drains = grid->GetDrainCount();
  const int waitsBeforeTheDrain = grid->GetProgressShowCount();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        market_.Run(1, kTradeStepMs);
        data->Flush();
        return grid->GetDrainCount() > drains && grid->GetLists().GetPendingCount() == 0;
      },
      kDemoWaitMs))
      << "more alerts came";
  EXPECT_EQ(grid->GetSortCount(), 0);
  EXPECT_EQ(grid->GetSortField(), kAlertGridNoSort);
  EXPECT_EQ(grid->GetProgressShowCount(), waitsBeforeTheDrain) << "a drain's sort shows no wait window";
  const std::vector<std::string> after = symbols();
  EXPECT_TRUE(std::is_sorted(after.begin(), after.end()));
  EXPECT_EQ(pane->GetZIVModeData()->GetSortColumn(), kFieldLast);
}

TEST_F(DemoStartPagePanesTest, TheLoginServicesReloadNoticeHasTheListReadItsAlertsAgain) {
  ZIVPaneWnd* pane = nullptr;
  CAlertGrid* grid = AlertListAfterTheMarketRan(&pane);
  ASSERT_NE(grid, nullptr);
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  const int rows = grid->GetRowCount();
  ASSERT_GT(rows, 0);
  std::vector<UINT> built;
  grid->GetColumnWidths(built);
  ASSERT_FALSE(built.empty());
  grid->SetColumnWidth(0, static_cast<int>(built[0]) + 40, TRUE);

  // Only the configuration notice (type 3) of sub-kind 18 whose text starts with the number 2 reloads.
  struct Notice {
    WPARAM type;
    std::int32_t kind;
    const char* text;
    int reloads;
  };
  const Notice notices[] = {{3, 18, "0 status", 0}, {3, 7, "2 list", 0}, {2, 18, "2 x", 0},
                            {3, 18, "x2", 0},       {3, 18, "2 exchanges", 1}};
  for (const Notice& notice : notices) {
    std::vector<char> payload(KVS_NOTIFY_SIZE, 0);
    std::memcpy(payload.data() + kZIVKvsKindOffset, &notice.kind, sizeof(notice.kind));
    std::memcpy(payload.data() + kAlertKvsTextOffset, notice.text, std::strlen(notice.text));
    const int before = data->GetReloadCount();
    pane->SendMessage(WM_KVS_NOTIFY, notice.type, reinterpret_cast<LPARAM>(payload.data()));
    EXPECT_EQ(data->GetReloadCount() - before, notice.reloads) << notice.type << " " << notice.kind << " " << notice.text;
  }
  // The reload empties the list, giving the columns their built widths back, and lists the data's alerts again.
  data->Flush();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        std::vector<UINT> widths;
        grid->GetColumnWidths(widths);
        return !widths.empty() && widths[0] == built[0] && grid->GetRowCount() == rows;
      },
      kDemoWaitMs))
      << "the list read its alerts again";
}

TEST_F(DemoStartPagePanesTest, ThePageOpenedAgainListsTheAlertsThatCameBefore) {
  ZIVPaneWnd* pane = nullptr;
  CAlertGrid* grid = AlertListAfterTheMarketRan(&pane);
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->GetRowCount(), 0);
  // Another page, then the start page again: its new list asks the alert data for the day's alerts so far.
  ASSERT_NE(OpenDemoPage(frame_, "501"), nullptr);
  auto* again = OpenDemoPane<ZIVPaneWnd>(frame_, kStartPage, kTradesFrame);
  ASSERT_NE(again, nullptr);
  auto* list = dynamic_cast<CAlertGrid*>(again->GetView());
  ASSERT_NE(list, nullptr);
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  int listed = 0;
  for (const ZRAlertRecordPtr& record : data->GetAlerts()) listed += list->GetLists().PassesSources(*record) ? 1 : 0;
  ASSERT_GT(listed, 0);
  data->Flush();
  EXPECT_TRUE(PumpMessagesUntil([&] { return list->GetRowCount() == listed; }, kDemoWaitMs))
      << list->GetRowCount() << " rows of the " << listed << " alerts the list shows";
}

TEST_F(DemoStartPagePanesTest, TheTickPanesSmallListShowsTheLatestTrades) {
  auto* pane = dynamic_cast<CTickPaneWnd*>(page_->GetPaneFrame(kChartFrame)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the chart frame opens on its intraday tab";
  market_.Run(kTradeSteps / 4, kTradeStepMs);
  auto* list = dynamic_cast<CTickTSWnd*>(pane->GetChild(kTickKindTimeSales));
  ASSERT_NE(list, nullptr) << "the small time-and-sales list under the quote board";
  ASSERT_TRUE(list->IsWindowVisible());
  ASSERT_TRUE(PumpMessagesUntil([list] { return !list->GetShownList().empty(); }, kDemoWaitMs))
      << "the symbol's trades reach the list";
  EXPECT_GE(list->GetVisibleRowCount(), 1) << "the list has room for its column titles alone";
  int first = -1, last = -1;
  list->GetVisibleRowRange(list->NeedsScroll(), first, last);
  EXPECT_GE(first, 0) << "no row of the list is drawn";
  EXPECT_GE(last, 0) << "no row of the list is drawn";
  if (list->GetVisibleRowCount() >= 1 && first >= 0) {
    const int newest = static_cast<int>(list->GetShownList().size()) - 1;
    EXPECT_TRUE(first == newest || last == newest) << "the newest trade is among the rows shown";
  }
}

}  // namespace
