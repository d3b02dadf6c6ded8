// The main frame's alert inspector through the program's own start-up: a live alert's mark in the start page's
// alert list opens it, floating, with the symbol's alerts newest first; an alert arriving while it shows is listed
// at once; its pages step as the scroll bar asks; closing hides it until a mark opens it again; and with it the
// K chart of page 504 draws its title's mark, whose click opens it too.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "alerts/AlertGrid.h"
#include "alerts/AlertInspBar.h"
#include "alerts/AlertListBox.h"
#include "config/ColorSet.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/ListID.h"
#include "frame/BarStateStore.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "ta/objects/InspConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr std::uint64_t kInspectorMarketSeed = 47;
constexpr int kInspectorMarketRate = 40;
constexpr int kInspectorStepMs = 2 * 1000;
constexpr int kInspectorAlertSteps = 6 * 60 * 1000 / kInspectorStepMs;
constexpr int kInspectorFrameWidth = 1024;
constexpr int kInspectorFrameHeight = 720;
constexpr int kInspectorTradesFrame = 2;
// Drawn: this many pixels of the inspector differ from its background.
constexpr int kInspectorInkPixels = 200;

// The numbers of the inspector's rows, top down.
std::vector<int> InspectorRowNumbers(CAlertInspector& inspector) {
  std::vector<int> numbers;
  for (int row = 0; row < inspector.GetList().GetCount(); ++row)
    numbers.push_back(std::stoi(inspector.GetList().GetItem(row)->number));
  return numbers;
}

std::vector<int> NumbersDown(int from, int to) {
  std::vector<int> numbers;
  for (int n = from; n >= to; --n) numbers.push_back(n);
  return numbers;
}

class DemoAlertInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedInSized(kInspectorFrameWidth, kInspectorFrameHeight);
    ASSERT_NE(frame_, nullptr);
    inspector_ = dynamic_cast<CAlertInspector*>(frame_->GetSymbolAlertInspector());
    ASSERT_NE(inspector_, nullptr) << "every main frame makes its alert inspector";
    ASSERT_EQ(frame_->GetAlertInspector(), static_cast<CWnd*>(inspector_));
    // The manager is the process's: what an earlier program in it left goes.
    GetIZRSymbolAlertMgr()->ClearAllAlerts();
  }
  void TearDown() override { GetIZRSymbolAlertMgr()->ClearAllAlerts(); }

  // An alert of a symbol handed to the alert data as a push hands it.
  static void PushAlert(const std::string& symbol, int timeOfDay, const std::string& message) {
    auto record = std::make_shared<ZRSymbolAlertCenterDataItem>();
    record->symbolId = symbol;
    record->triggerA = 20270104;
    record->triggerB = timeOfDay;
    record->message = message;
    ASSERT_TRUE(GetIZRSymbolAlertData()->AddAlert(StrFormat("test-%s-%d", symbol.c_str(), timeOfDay), "", record));
  }

  DemoMarketClock market_{kInspectorMarketSeed, kInspectorMarketRate};
  DemoProgram program_{"alert-inspector"};
  CMainFrame* frame_ = nullptr;
  CAlertInspector* inspector_ = nullptr;
};

TEST_F(DemoAlertInspectorTest, ALiveAlertsMarkOpensTheInspectorListingTheSymbolsAlerts) {
  auto* pane = OpenDemoPane<ZIVPaneWnd>(frame_, "500", kInspectorTradesFrame);
  ASSERT_NE(pane, nullptr) << "the start page's lower left frame opens on its time-and-sales tab";
  auto* grid = dynamic_cast<CAlertGrid*>(pane->GetView());
  ASSERT_NE(grid, nullptr);
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(inspector_->IsShown()) << "hidden until a mark is clicked";

  market_.Run(kInspectorAlertSteps, kInspectorStepMs);
  data->Flush();
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetLists().GetPendingCount() == 0; }, kDemoWaitMs));
  ASSERT_GT(grid->GetRowCount(), 0) << "the market raised alerts";
  // The marks show in symbol mode (command 9293), one row per symbol.
  pane->SendMessage(WM_COMMAND, kZIVCmdSortByColumn, 0);
  ASSERT_EQ(grid->GetMode(), AlertListMode::Symbol);
  grid->Invalidate(FALSE);
  grid->UpdateWindow();
  const std::string symbol = grid->GetRowSymbol(0);
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(0, 0, &cell));
  const CPoint mark = CRect(cell.right - cell.Height(), cell.top, cell.right, cell.bottom).CenterPoint();
  std::string marked;
  ASSERT_TRUE(GetIZRSymbolAlertMgr()->HitTest(grid->GetSafeHwnd(), mark, &marked)) << "the row's mark is drawn";

  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mark.x, mark.y));
  grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mark.x, mark.y));
  ASSERT_TRUE(inspector_->IsShown()) << "a click on the mark opens the inspector";
  EXPECT_TRUE(EqualsNoCase(inspector_->GetSymbol(), symbol)) << inspector_->GetSymbol();
  EXPECT_NE(inspector_->GetSymbolName(), "");
  EXPECT_NE(inspector_->GetSymbolName(), symbol) << "the title names the symbol by its name";
  // Floating in its own frame, moved from where it waited off screen to the click.
  CMiniDockFrameWnd* floating = inspector_->GetDockingFrame();
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(floating->IsWindowVisible());
  EXPECT_EQ(inspector_->GetParent(), floating);
  CRect outer;
  floating->GetWindowRect(&outer);
  EXPECT_LT(outer.left, kAlertInspectorParkedAt);
  EXPECT_LT(outer.top, kAlertInspectorParkedAt);

  // The symbol's alerts as the data took them: the newest on top, numbered down from their count, its time of
  // day and trigger count in their columns.
  std::vector<ZRAlertRecordPtr> ofSymbol;
  for (const ZRAlertRecordPtr& record : data->GetAlerts())
    if (EqualsNoCase(record->symbolId, symbol)) ofSymbol.push_back(record);
  ASSERT_FALSE(ofSymbol.empty());
  const ZRAlertRecordPtr newest = *std::max_element(
      ofSymbol.begin(), ofSymbol.end(), [](const auto& a, const auto& b) { return a->orderKey < b->orderKey; });
  const int total = inspector_->GetTotal();
  EXPECT_EQ(total, GetIZRSymbolAlertMgr()->GetAlertCount(symbol));
  EXPECT_EQ(total, static_cast<int>(ofSymbol.size())) << "every alert of the symbol, none other";
  ASSERT_GT(inspector_->GetPageRows(), 0);
  ASSERT_EQ(inspector_->GetList().GetCount(), std::min(total, inspector_->GetPageRows()));
  EXPECT_EQ(InspectorRowNumbers(*inspector_), NumbersDown(total, total - inspector_->GetList().GetCount() + 1));
  const AlertListItem* top = inspector_->GetList().GetItem(0);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->time, CAlertListBox::TimeText(newest->triggerB));
  EXPECT_EQ(top->second, std::to_string(newest->triggerCount));
  EXPECT_EQ(top->first, GetIZRSymbolAlertMgr()->GetAlertPage(symbol, 0, 1).front().text);
  EXPECT_FALSE(top->first.empty());

  // As a person sees it: the title, the header and the rows over the inspector's background.
  inspector_->UpdateWindow();
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(floating, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "alert-inspector.png").string()));
  CRect client;
  floating->GetClientRect(&client);
  const COLORREF back = frame_->GetFrameColorSet()->GetColor(kAlertInspectorClrBack);
  EXPECT_GE(CountPixelsUnlike(picture, client, back), kInspectorInkPixels);
  // Below the rows the list shows the inspector's background, not a face of its own.
  const int below = client.bottom - 3;
  ASSERT_GT(below, kAlertInspectorListTop + inspector_->GetList().GetCount() * inspector_->GetList().GetItemHeight(0));
  EXPECT_EQ(CountPixelsUnlike(picture, CRect(client.left, below, client.left + 40, below + 1), back), 0);

  // Another alert of the symbol while it shows is listed at once, on top.
  PushAlert(symbol, 133001, "test alert");
  EXPECT_EQ(inspector_->GetTotal(), total + 1);
  ASSERT_GT(inspector_->GetList().GetCount(), 0);
  EXPECT_EQ(inspector_->GetList().GetItem(0)->number, std::to_string(total + 1));
  EXPECT_EQ(inspector_->GetList().GetItem(0)->time, " 13:30:01");
  EXPECT_EQ(inspector_->GetList().GetItem(0)->first, "test alert");

  // Closing the floating frame hides the inspector without destroying it; the mark opens it again.
  floating->SendMessage(WM_CLOSE);
  EXPECT_FALSE(inspector_->IsShown());
  EXPECT_FALSE(floating->IsWindowVisible());
  EXPECT_EQ(inspector_->GetSymbol(), "") << "a hidden inspector names no symbol";
  EXPECT_EQ(inspector_->GetList().GetCount(), 0);
  ASSERT_NE(inspector_->GetSafeHwnd(), nullptr);
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mark.x, mark.y));
  grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mark.x, mark.y));
  EXPECT_TRUE(inspector_->IsShown());
  EXPECT_EQ(inspector_->GetTotal(), total + 1);
  frame_->HideAlertInspector();
  EXPECT_FALSE(inspector_->IsShown());

  // The bare full screen and a page typed in its place each put the shown inspector away.
  const auto reopen = [&] {
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mark.x, mark.y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mark.x, mark.y));
    return inspector_->IsShown();
  };
  ASSERT_TRUE(reopen());
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), kFullScreenAll);
  EXPECT_FALSE(inspector_->IsShown()) << "the bare full screen";
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), kFullScreenOff);
  ASSERT_TRUE(reopen());
  ASSERT_NE(OpenDemoPage(frame_, "501"), nullptr);
  EXPECT_FALSE(inspector_->IsShown()) << "a page opened";
}

TEST_F(DemoAlertInspectorTest, ThePagesFollowTheScrollBarWithinTheSymbolsAlerts) {
  const std::string symbol = "1101.TW";
  struct Step {
    UINT code;
    std::vector<int> rows;
  };
  struct Case {
    int alerts;
    bool scrollShown;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {3, false, {{SB_ENDSCROLL, {3, 2, 1}}, {SB_PAGEDOWN, {3, 2, 1}}}},
      {25,
       true,
       {{SB_ENDSCROLL, NumbersDown(25, 16)},
        {SB_PAGEDOWN, NumbersDown(15, 6)},
        {SB_PAGEDOWN, NumbersDown(10, 1)},
        {SB_LINEDOWN, NumbersDown(10, 1)},
        {SB_LINEUP, NumbersDown(11, 2)},
        {SB_PAGEUP, NumbersDown(21, 12)},
        {SB_PAGEUP, NumbersDown(25, 16)}}},
  };
  for (const Case& c : cases) {
    GetIZRSymbolAlertMgr()->ClearAllAlerts();
    // The first alert at 09:30:05, then one a second.
    for (int i = 0; i < c.alerts; ++i) PushAlert(symbol, 93005 + i, StrFormat("alert %d", i + 1));
    inspector_->SetSymbol(symbol);
    inspector_->SetPosition(CPoint(40, 40));
    inspector_->GetDockingFrame()->SetClientSize(CSize(kAlertInspectorWidth, inspector_->HeightForRows(10)));
    inspector_->Show(true);
    ASSERT_EQ(inspector_->GetPageRows(), 10) << c.alerts;
    EXPECT_EQ(inspector_->GetTotal(), c.alerts);
    EXPECT_EQ(inspector_->GetScrollBar().IsWindowVisible() != FALSE, c.scrollShown) << c.alerts;
    // The base bar's scroll bar is there but never shows: the flat bar in its place pages the alerts.
    ASSERT_NE(inspector_->GetFixedScrollBar().GetSafeHwnd(), nullptr);
    EXPECT_EQ(inspector_->GetFixedScrollBar().GetDlgCtrlID(), static_cast<int>(inspector::kScrollBarId));
    EXPECT_FALSE(inspector_->GetFixedScrollBar().IsWindowVisible()) << c.alerts;
    for (const Step& step : c.steps) {
      if (step.code != SB_ENDSCROLL)
        inspector_->SendMessage(WM_VSCROLL, step.code, reinterpret_cast<LPARAM>(inspector_->GetScrollBar().GetSafeHwnd()));
      EXPECT_EQ(InspectorRowNumbers(*inspector_), step.rows) << c.alerts << " alerts, scroll code " << step.code;
    }
    // The oldest alert, number 1, came at 09:30:05.
    inspector_->SendMessage(WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(inspector_->GetScrollBar().GetSafeHwnd()));
    inspector_->SendMessage(WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(inspector_->GetScrollBar().GetSafeHwnd()));
    const AlertListItem* oldest = inspector_->GetList().GetItem(inspector_->GetList().GetCount() - 1);
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(oldest->number, "1");
    EXPECT_EQ(oldest->time, " 09:30:05");
    EXPECT_EQ(oldest->first, "alert 1");
    inspector_->Show(false);
  }
}

TEST_F(DemoAlertInspectorTest, TheKChartsTitleDrawsItsAlertMarkWhichOpensTheInspector) {
  auto* pane = OpenDemoPane<CKChartPaneWnd>(frame_, "504");
  ASSERT_NE(pane, nullptr) << "page 504 is a K chart";
  CTABaseWnd* chart = pane->GetChartWnd();
  ASSERT_NE(chart, nullptr);
  const std::string symbol = "2330.TW";
  PushAlert(symbol, 100000, "test alert");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        chart->Invalidate(FALSE);
        chart->UpdateWindow();
        return !chart->GetAlertRect().IsRectEmpty();
      },
      kDemoWaitMs))
      << "the title registers its mark";
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  const CPoint mark = chart->GetAlertRect().CenterPoint();
  std::string marked;
  ASSERT_TRUE(alerts->HitTest(chart->GetSafeHwnd(), mark, &marked));
  EXPECT_TRUE(EqualsNoCase(marked, symbol)) << marked;
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mark.x, mark.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mark.x, mark.y));
  ASSERT_TRUE(inspector_->IsShown());
  EXPECT_TRUE(EqualsNoCase(inspector_->GetSymbol(), symbol));
  ASSERT_GE(inspector_->GetList().GetCount(), 1);
  EXPECT_EQ(inspector_->GetList().GetItem(0)->first, "test alert");
  EXPECT_EQ(inspector_->GetList().GetItem(0)->time, " 10:00:00");
  // Another symbol given to the chart puts the inspector of the one it showed away.
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2317.TW"), 0);
  EXPECT_FALSE(inspector_->IsShown());
}

// The tick pane's own moves put the inspector away: another detail window and another symbol list.
TEST_F(DemoAlertInspectorTest, TheTickPanesKindAndListPutTheInspectorAway) {
  CPageViewWnd* page = OpenDemoPage(frame_, "519");
  ASSERT_NE(page, nullptr);
  ASSERT_GT(page->GetPaneFrameCount(), 0);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "page 519 opens on 2330.TW's tick pane";
  PushAlert("2330.TW", 100000, "test alert");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        pane->Invalidate(FALSE);
        pane->UpdateWindow();
        return !pane->GetAlertMarkRect().IsRectEmpty();
      },
      kDemoWaitMs))
      << "the title draws the symbol's mark";
  const CPoint mark = pane->GetAlertMarkRect().CenterPoint();
  const auto open = [&] {
    pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mark.x, mark.y));
    pane->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mark.x, mark.y));
    return inspector_->IsShown();
  };
  ASSERT_TRUE(open()) << "a click on the title's mark opens the inspector";
  EXPECT_TRUE(EqualsNoCase(inspector_->GetSymbol(), "2330.TW")) << inspector_->GetSymbol();

  const std::vector<UINT>& kinds = pane->GetAvailableKinds();
  const auto other = std::find_if(kinds.begin(), kinds.end(), [&](UINT kind) {
    return static_cast<int>(kind) != pane->GetTickModeData()->GetSubchart();
  });
  ASSERT_NE(other, kinds.end()) << "the pane offers more than one detail window";
  ASSERT_TRUE(pane->SelectKind(static_cast<int>(*other)));
  EXPECT_FALSE(inspector_->IsShown()) << "another detail window";

  ASSERT_TRUE(open());
  CListID list(kListSymbols, "2317.TW,2454.TW");
  pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), 0);
  EXPECT_FALSE(inspector_->IsShown()) << "another symbol list";
}

}  // namespace
