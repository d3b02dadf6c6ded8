// The chart window's mouse and keys: the key table of both keyboard types, the keys on a loaded chart, and
// dragging the splitter under the main chart.
#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/ChartKeyTable.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"

namespace {

using chartwnd::ChartKeyAction;
using chartwnd::ChartKeyCommand;
using chartwnd::LookUpChartKey;

// Drives the chart with keys, mouse messages, scroll codes and an edit-bar notification, and
// checks the view, selection and layout that result. The key table is called directly as a lookup;
// the other tests go through a chart opened by the fixture and read its state straight after
// sending a message. The keyboard type lives in the shared g_pSysParam, so the test class puts it
// back after a test. A drag has a fixed order: move onto the splitter, press, confirm that the
// drag began, move, then release or cancel.
TEST(ChartKeyTableTest, EachKeyboardTypeScrollsAndSelectsAsItsTableSays) {
  // 40 slots in view, 500 bars, 3 slots of shift reserve.
  constexpr int kVisible = 40, kBars = 500, kReserve = 3;
  // The number in expected is the slots to scroll, negative towards older bars. A page is one slot
  // less than the view, 40 - 1 = 39, so one bar stays in sight; Home and End under type 1 ask for
  // 500 + 3 - 1 = 502. Scroll by 0 is the answer for a key without an action, and the last field
  // is TRUE just for the type 1 keys that have one.
  struct Row {
    int type;
    UINT key;
    BOOL ctrl;
    ChartKeyAction expected;
  } rows[] = {
      {0, VK_LEFT, FALSE, {ChartKeyCommand::Scroll, -1, FALSE}},
      {0, VK_RIGHT, FALSE, {ChartKeyCommand::Scroll, 1, FALSE}},
      {0, VK_PRIOR, FALSE, {ChartKeyCommand::Scroll, 1 - kVisible, FALSE}},
      {0, VK_NEXT, FALSE, {ChartKeyCommand::Scroll, kVisible - 1, FALSE}},
      {0, VK_HOME, FALSE, {ChartKeyCommand::Scroll, 0, FALSE}},
      {0, VK_END, FALSE, {ChartKeyCommand::Scroll, 0, FALSE}},
      {0, VK_RETURN, FALSE, {ChartKeyCommand::NextArea, 0, FALSE}},
      {0, VK_SPACE, FALSE, {ChartKeyCommand::NextArea, 0, FALSE}},
      {0, VK_RETURN, TRUE, {ChartKeyCommand::MagnifyArea, 0, FALSE}},
      {0, VK_UP, TRUE, {ChartKeyCommand::MagnifyArea, 0, FALSE}},
      {0, VK_UP, FALSE, {ChartKeyCommand::Scroll, 0, FALSE}},
      {1, VK_LEFT, FALSE, {ChartKeyCommand::Scroll, 1 - kVisible, TRUE}},
      {1, VK_RIGHT, FALSE, {ChartKeyCommand::Scroll, kVisible - 1, TRUE}},
      {1, VK_PRIOR, FALSE, {ChartKeyCommand::Scroll, 0, FALSE}},
      {1, VK_NEXT, FALSE, {ChartKeyCommand::Scroll, 0, FALSE}},
      {1, VK_HOME, FALSE, {ChartKeyCommand::Scroll, 1 - kBars - kReserve, TRUE}},
      {1, VK_END, FALSE, {ChartKeyCommand::Scroll, kBars + kReserve - 1, TRUE}},
      {1, VK_SPACE, FALSE, {ChartKeyCommand::NextArea, 0, TRUE}},
      {1, VK_UP, TRUE, {ChartKeyCommand::MagnifyArea, 0, TRUE}},
      {1, 'A', FALSE, {ChartKeyCommand::Scroll, 0, FALSE}},
      {7, VK_END, FALSE, {ChartKeyCommand::Scroll, kBars + kReserve - 1, TRUE}},  // any positive type is type 1
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.type << " key " << r.key << " ctrl " << r.ctrl);
    EXPECT_EQ(LookUpChartKey(r.type, r.key, r.ctrl, kVisible, kBars, kReserve), r.expected);
  }
}

class TAChartInputTest : public ChartWndFixture {
 protected:
  // The keyboard type outlives the chart. Resetting it here also covers a test that stops at an
  // ASSERT while type 1 is set, which would otherwise leak into the next test.
  void TearDown() override {
    g_pSysParam->SetKeyBoardType(FALSE);
    ChartWndFixture::TearDown();
  }
  // Moves and releases carry no button flag, so during a drag the chart has to rely on its own
  // dragging state rather than on MK_LBUTTON.
  LRESULT Mouse(UINT message, int x, int y) {
    return chart->SendMessage(message, message == WM_LBUTTONUP || message == WM_MOUSEMOVE ? 0 : MK_LBUTTON,
                              MAKELPARAM(x, y));
  }
};

TEST_F(TAChartInputTest, KeysMoveByBarsOrToTheEndsByKeyboardType) {
  Open(kTAObjDaily);
  // Slots are numbered from 0 at the oldest bar, so total - 1 is the last one and first is where
  // the opening view begins.
  const int total = chart->GetTotalSlots();
  const int first = chart->GetFirstVisible();
  ASSERT_GT(first, 0) << "the view starts at the newest bars of a long history";

  g_pSysParam->SetKeyBoardType(FALSE);
  EXPECT_FALSE(chart->OnChartKey(VK_LEFT, 1, 0)) << "keys of type 0 are never reported as handled";
  EXPECT_EQ(chart->GetFirstVisible(), first - 1);
  EXPECT_FALSE(chart->OnChartKey(VK_RIGHT, 1, 0));
  EXPECT_EQ(chart->GetFirstVisible(), first);
  EXPECT_FALSE(chart->OnChartKey(VK_HOME, 1, 0));
  EXPECT_EQ(chart->GetFirstVisible(), first) << "Home does nothing under type 0";

  // Home and End ask for more slots than the view can move, so the scroll has to stop at slot 0
  // and at total - 1. End landing on first again shows that the chart opened flush with its newest
  // slot.
  g_pSysParam->SetKeyBoardType(TRUE);
  EXPECT_TRUE(chart->OnChartKey(VK_HOME, 1, 0));
  EXPECT_EQ(chart->GetFirstVisible(), 0);
  EXPECT_TRUE(chart->OnChartKey(VK_END, 1, 0));
  EXPECT_EQ(chart->GetLastVisible(), total - 1);
  EXPECT_EQ(chart->GetFirstVisible(), first);
}

TEST_F(TAChartInputTest, SpaceSelectsTheNextArea) {
  Open(kTAObjDaily);
  // The count is the modulus below: with four areas, a selection of 3 must wrap to 0.
  ASSERT_EQ(chart->GetChartCount(), 4);
  const int before = chart->GetSelectedArea();
  chart->OnChartKey(VK_SPACE, 1, 0);
  EXPECT_EQ(chart->GetSelectedArea(), (before + 1) % 4);
}

TEST_F(TAChartInputTest, DraggingTheSplitterUnderTheMainChartMovesItAndStoresTheShares) {
  Open(kTAObjDaily);
  // Held by value, so these rectangles keep the old layout after the drag has changed the chart's
  // own.
  const CTAChartWnd::AreaRects before = chart->GetAreaRects();
  const int boundary = before[0].bottom;
  const int x = before[0].left + before[0].Width() / 2;

  // One pixel below the main chart lies inside the 2-pixel splitter zone.
  Mouse(WM_MOUSEMOVE, x, boundary + 1);
  Mouse(WM_LBUTTONDOWN, x, boundary + 1);
  ASSERT_TRUE(chart->IsSplitterDragging());
  // The tracker covers the 2-pixel gap between the two areas across their whole width.
  EXPECT_EQ(chart->GetDragTracker(), CRect(before[0].left, boundary, before[1].right, boundary + 2));

  // The pointer goes from boundary + 1 to boundary + 21, a shift of 20. The main chart grows by 20
  // and the sub chart's top lands at 20 + 2 below the old boundary, while its bottom stays, so it
  // gives up the height the main chart gains.
  Mouse(WM_MOUSEMOVE, x, boundary + 21);
  Mouse(WM_LBUTTONUP, x, boundary + 21);
  EXPECT_FALSE(chart->IsSplitterDragging());
  const CTAChartWnd::AreaRects& after = chart->GetAreaRects();
  EXPECT_EQ(after[0].bottom, boundary + 20);
  EXPECT_EQ(after[1].top, boundary + 22);
  EXPECT_EQ(after[1].bottom, before[1].bottom);

  // Shares are fractions of the summed area heights, without the gaps. Heights of 200, 100 and 100
  // would store 200 / 400 = 0.5 for the main chart.
  int sum = 0;
  for (const CRect& area : after) sum += area.IsRectEmpty() ? 0 : area.Height();
  EXPECT_DOUBLE_EQ(modeData.GetMainYRatio(kTAObjDaily), static_cast<double>(after[0].Height()) / sum);
  EXPECT_DOUBLE_EQ(modeData.GetSubYRatio(kTAObjDaily, 0), static_cast<double>(after[1].Height()) / sum);

  // The stored shares give the same boundary when the window lays itself out again.
  chart->RelayoutKeepData();
  // Turning a share back into whole pixels can lose a fraction, hence the tolerance of one.
  EXPECT_NEAR(chart->GetAreaRects()[0].bottom, boundary + 20, 1);
}

TEST_F(TAChartInputTest, ADragStopsAFontHeightShortOfTheAreasOuterEdges) {
  Open(kTAObjDaily);
  const CTAChartWnd::AreaRects before = chart->GetAreaRects();
  const int boundary = before[0].bottom;
  const int x = before[0].left + 10;
  Mouse(WM_MOUSEMOVE, x, boundary + 1);
  Mouse(WM_LBUTTONDOWN, x, boundary + 1);
  ASSERT_TRUE(chart->IsSplitterDragging());
  // Into the sub chart's last pixels: the tracker stays where it was.
  Mouse(WM_MOUSEMOVE, x, before[1].bottom - 2);
  // The move is refused, not cut back to the nearest allowed place: the tracker keeps its starting
  // top, and the release then leaves the boundary alone.
  EXPECT_EQ(chart->GetDragTracker().top, boundary);
  Mouse(WM_LBUTTONUP, x, before[1].bottom - 2);
  EXPECT_EQ(chart->GetAreaRects()[0].bottom, boundary);
}

TEST_F(TAChartInputTest, ALostCaptureCancelsTheDragWithoutMovingTheBoundary) {
  Open(kTAObjDaily);
  const int boundary = chart->GetAreaRects()[0].bottom;
  Mouse(WM_MOUSEMOVE, 50, boundary + 1);
  Mouse(WM_LBUTTONDOWN, 50, boundary + 1);
  ASSERT_TRUE(chart->IsSplitterDragging());
  // Gives the drag a pending shift of 29 pixels. Without it, the last check would pass even if
  // cancelling applied the drag.
  Mouse(WM_MOUSEMOVE, 50, boundary + 30);
  chart->SendMessage(WM_CANCELMODE, 0, 0);
  EXPECT_FALSE(chart->IsSplitterDragging());
  EXPECT_EQ(chart->GetAreaRects()[0].bottom, boundary);
}

}  // namespace

namespace {

TEST_F(TAChartInputTest, TheScrollBarsCodesScrollByBarsPagesOrToTheThumb) {
  Open(kTAObjDaily);
  const int visible = chart->GetVisibleBars();
  // Three views back from the opening position, so that the steps to the right have bars to move
  // over.
  const int start = chart->GetFirstVisible() - 3 * visible;
  ASSERT_GT(start, visible) << "room to scroll either way";
  // The left and right end codes move one bar, just as the line codes do. A page moves visible - 1
  // bars, so one stays in sight, and the thumb codes name an absolute slot instead of a distance.
  struct Row {
    UINT code;
    int track;  // the thumb's position for the thumb codes
    int first;
  } rows[] = {
      {SB_LINELEFT, 0, start - 1},
      {SB_LEFT, 0, start - 1},
      {SB_LINERIGHT, 0, start + 1},
      {SB_RIGHT, 0, start + 1},
      {SB_PAGELEFT, 0, start - (visible - 1)},
      {SB_PAGERIGHT, 0, start + visible - 1},
      {SB_THUMBTRACK, start - 2 * visible - 5, start - 2 * visible - 5},
      {SB_THUMBPOSITION, start + 7, start + 7},
      {SB_ENDSCROLL, 0, start},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // ScrollChart takes a distance, so the difference brings the view back to start wherever the
    // previous row left it.
    chart->ScrollChart(start - chart->GetFirstVisible());
    ASSERT_EQ(chart->GetFirstVisible(), start);
    // The thumb's slot is supplied through the pane's scroll data; the position argument of
    // OnHScroll stays 0, so the chart cannot take it from there.
    pane.scroll.nTrackPos = r.track;
    chart->OnHScroll(r.code, 0, nullptr);
    EXPECT_EQ(chart->GetFirstVisible(), r.first);
  }
}

TEST_F(TAChartInputTest, ARightClickSelectsTheAreaUnderIt) {
  Open(kTAObjDaily);
  const CTAChartWnd::AreaRects& areas = chart->GetAreaRects();
  const CPoint inThird = areas[2].CenterPoint();
  chart->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(inThird.x, inThird.y));
  EXPECT_EQ(chart->GetSelectedArea(), 2);
  // The selection must also reach the settings, not just the window.
  EXPECT_EQ(modeData.GetFocusIndex(), 2);
}

}  // namespace

namespace {

TEST_F(TAChartInputTest, ASymbolTypedIntoTheEditBarGoesToThePaneOnlyWhenItIsAnother) {
  Open(kTAObjDaily);
  CKVSymbolEditToolBar* bar = pane.GetSymbolEditToolBar();
  ASSERT_NE(bar, nullptr);
  struct Row {
    const char* typed;
    std::vector<std::string> sent;
  } rows[] = {
      {"2330.tw", {}},           // the chart's own symbol in another case
      {"nothing", {}},           // resolves to no symbol
      {"2317.tw", {"2317.TW"}},  // another symbol, resolved by the frame
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // The pane collects what it is sent, so without clearing, one row's symbol would count in the
    // next.
    pane.sentSymbols.clear();
    bar->SetEditText(r.typed);
    // The edit box's notification is built by hand: the chart has the box's id and the execute
    // code to go by, as the sender's window handle stays null.
    NMHDR header{};
    header.idFrom = kSymbolEditBoxId;
    header.code = kComboEditExecute;
    chart->SendMessage(WM_NOTIFY, kSymbolEditBoxId, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(pane.sentSymbols, r.sent);
  }
}

TEST_F(TAChartInputTest, TheTitlesSymbolTurnsHotUnderTheMouseAndColdOnceTheMouseHasLeft) {
  Open(kTAObjDaily);
  const CRect hot = chart->GetTitleHotRect();
  ASSERT_FALSE(hot.IsRectEmpty());
  const CPoint on = hot.CenterPoint();
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
  EXPECT_TRUE(chart->IsTitleHot());
  // The title-hover timer finds the mouse gone from the window.
  CRect window;
  chart->GetWindowRect(&window);
  // The test sends the chart no mouse move here, so the timer message has to discover that the
  // cursor is outside.
  SetCursorPos(window.right + 50, window.bottom + 50);
  chart->SendMessage(WM_TIMER, 8996, 0);
  EXPECT_FALSE(chart->IsTitleHot());
  // Moving off the symbol within the window cools it at once.
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
  ASSERT_TRUE(chart->IsTitleHot());
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, hot.bottom + 40));
  EXPECT_FALSE(chart->IsTitleHot());
}

}  // namespace
