// The news pane's split window on a real page (offscreen) over the real news store: the first layout's
// arithmetic, the story view coming and going below the headline list, the bar that stops at both panes'
// minimum heights while it is dragged and while the window is resized, the heights the settings keep, the
// pane a click makes active, and the frames around the panes. The story view itself is a later part of the
// pane: a plain child with a story view's minimum height stands in for it here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "news/NewsChildWnd.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneLayout.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsSplitWnd.h"
#include "news/NewsTitleWnd.h"
#include "news/tests/NewsPaneFixture.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/testing/Spin.h"

namespace newssplittest {

constexpr int kStoryMinHeight = 60;

// Stands in for the story view: its title bar's height is its minimum.
class StoryViewStandIn : public CNewsChildWnd {
  DECLARE_DYNCREATE(StoryViewStandIn, CNewsChildWnd)
  int GetMinHeight() override { return kStoryMinHeight; }
  void OnActivated() override { ++activations; }
  int activations = 0;
};

TEST(NewsPaneLayoutArrange, TwoAreasFollowTheSharesAndOneTakesTheWhole) {
  const struct {
    BOOL first, two;
    int top, down, height;
    std::vector<CRect> want;
  } cases[] = {
      {TRUE, TRUE, 1, 1, 301, {CRect(1, 1, 199, 149), CRect(1, 151, 199, 300)}},
      {TRUE, TRUE, 3, 1, 400, {CRect(1, 1, 199, 299), CRect(1, 301, 199, 399)}},
      {TRUE, TRUE, 0, 0, 300, {CRect(1, 1, 199, 299), CRect(1, 301, 199, 299)}},
      {TRUE, FALSE, 1, 1, 301, {CRect(1, 1, 199, 300)}},
      {FALSE, TRUE, 1, 1, 301, {CRect(1, 1, 199, 300)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + ":" + std::to_string(c.down) + " on " + std::to_string(c.height));
    CNewsPaneLayout layout;
    layout.SetSize(CSize(200, c.height));
    layout.Arrange(c.first, c.two, c.top, c.down);
    ASSERT_EQ(layout.GetAreaCount(), static_cast<int>(c.want.size()));
    for (int i = 0; i < layout.GetAreaCount(); ++i) EXPECT_EQ(layout.GetArea(i), c.want[i]) << i;
  }
}

class NewsSplitWndTest : public NewsPaneTestBase {
 protected:
  void SetUp() override {
    NewsPaneTestBase::SetUp();
    if (HasFatalFailure()) return;
    split = pane->GetSplitWnd();
    ASSERT_NE(split, nullptr);
    data = pane->GetNewsModeData();
    ASSERT_EQ(split->GetPaneCount(), 1) << "type 1 shows the headline list alone";
    pane->SetChildClass(1, RUNTIME_CLASS(StoryViewStandIn));
  }
  // Type 2 with its story view, the shares as given.
  void ShowStory(int top, int down) {
    data->SetType(2);
    data->SetSplitSizes(top, down);
    ASSERT_TRUE(pane->SetShowDetailWnd(1));
    ASSERT_EQ(split->GetPaneCount(), 2);
  }
  int Upper() const { return split->GetPaneRect(0).Height(); }
  int Lower() const { return split->GetPaneRect(1).Height(); }
  int ListMin() const { return split->GetChild(0)->GetMinHeight(); }
  // A drag of the bar from its first pixel to y, released there.
  void Drag(int y) {
    const CPoint from(50, split->GetPaneRect(0).bottom);
    split->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    split->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x, y));
    split->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(from.x, y));
  }

  CNewsSplitWnd* split = nullptr;
  CNewsModeData* data = nullptr;
};

TEST_F(NewsSplitWndTest, TheStoryViewComesBelowTheListInTheSettingsSharesAndGoesAgain) {
  CRect client;
  split->GetClientRect(&client);
  const struct {
    int top, down;
  } shares[] = {{1, 1}, {3, 1}, {0, 0}, {1, 3}};
  for (const auto& s : shares) {
    SCOPED_TRACE(std::to_string(s.top) + ":" + std::to_string(s.down));
    ShowStory(s.top, s.down);
    EXPECT_NE(split->GetHeadlineList(), nullptr) << "the headline list stays first";
    EXPECT_TRUE(CNewsSplitWnd::IsStoryView(split->GetPane(1)));
    int top = 0, down = 0;
    data->GetSplitSizes(top, down);
    // The upper pane ends at its share of the height less the bar.
    const CRect whole(1, 1, client.right - 1, client.bottom - 1);
    const int end = whole.top + (whole.Height() - 2 + 1) * top / (top + down);
    EXPECT_EQ(split->GetPaneRect(0), CRect(whole.left, whole.top, whole.right, end));
    EXPECT_EQ(split->GetPaneRect(1), CRect(whole.left, end + 2, whole.right, whole.bottom));
    ASSERT_TRUE(pane->SetShowDetailWnd(0));
    EXPECT_EQ(split->GetPaneCount(), 1);
    EXPECT_TRUE(CNewsSplitWnd::IsHeadlineList(split->GetPane(0)));
    EXPECT_EQ(split->GetPaneRect(0), whole) << "the list takes the room back";
  }
  // Without a story view class, asking for the story view leaves the list alone.
  pane->SetChildClass(1, nullptr);
  data->SetType(2);
  pane->SetShowDetailWnd(1);
  EXPECT_EQ(split->GetPaneCount(), 1);
}

// A resize shows the split window over the whole pane for types 1 and 2 and hides it for any other type (the
// marquee's type 3 among them).
TEST_F(NewsSplitWndTest, AResizeShowsTheSplitWindowOnlyForTheListTypes) {
  const struct {
    int type;
    bool shown;
  } cases[] = {{1, true}, {3, false}, {4, false}, {0, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    data->SetType(c.type);
    pane->MoveWindow(0, 0, 300 + c.type, 200);
    EXPECT_EQ(split->IsWindowVisible() != FALSE, c.shown);
    if (!c.shown) continue;
    CRect rect;
    split->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(300 + c.type, 200));
  }
}

TEST_F(NewsSplitWndTest, ALoneStoryViewGetsTheListAboveItAgain) {
  CArea area;
  area.SetSize(200, 300);
  area.SetSingleArea();
  ASSERT_TRUE(split->CreateChildren(area, data, {RUNTIME_CLASS(StoryViewStandIn)}));
  ASSERT_TRUE(CNewsSplitWnd::IsStoryView(split->GetPane(0)));
  split->ShowDetail(CNewsSplitWnd::kDetailStory, TRUE);
  ASSERT_EQ(split->GetPaneCount(), 2);
  EXPECT_TRUE(CNewsSplitWnd::IsHeadlineList(split->GetPane(0)));
  EXPECT_TRUE(CNewsSplitWnd::IsStoryView(split->GetPane(1)));
  EXPECT_EQ(split->GetActivePane(), split->GetChild(0));
  // Story view off from a lone story view: the list comes and the story view goes.
  ASSERT_TRUE(split->CreateChildren(area, data, {RUNTIME_CLASS(StoryViewStandIn)}));
  split->ShowDetail(CNewsSplitWnd::kDetailStory, FALSE);
  ASSERT_EQ(split->GetPaneCount(), 1);
  EXPECT_TRUE(CNewsSplitWnd::IsHeadlineList(split->GetPane(0)));
}

TEST_F(NewsSplitWndTest, TheDraggedBarStopsAtBothMinimumsAndItsReleaseKeepsTheHeights) {
  ShowStory(1, 1);
  CRect client;
  split->GetClientRect(&client);
  const int h = client.Height();
  ASSERT_GT(h, kStoryMinHeight + ListMin() + 20);
  const struct {
    const char* name;
    int y;
    int wantUpper;  // -1: the lower pane has exactly its minimum
  } drags[] = {
      {"inside the limits the bar follows", h / 2 + 10, h / 2 + 10 - 1},
      {"far down stops at the story view's minimum", h - 3, -1},
      {"below the window stops there too", h + 50, -1},
      {"far up stops at the list's minimum", 2, ListMin()},
      {"back inside", h / 3, h / 3 - 1},
  };
  for (const auto& d : drags) {
    SCOPED_TRACE(d.name);
    Drag(d.y);
    if (d.wantUpper < 0)
      EXPECT_EQ(Lower(), kStoryMinHeight);
    else
      EXPECT_EQ(Upper(), d.wantUpper);
    EXPECT_EQ(data->GetTopSize(), Upper()) << "the release keeps the pixel heights";
    EXPECT_EQ(data->GetDownSize(), Lower());
    EXPECT_EQ(data->GetType(), 2);
  }
  // A click on the frame between the panes without a drag records nothing.
  data->SetSplitSizes(1, 1);
  split->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 0));
  split->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 0));
  EXPECT_EQ(data->GetTopSize() + data->GetDownSize(), 2);
}

TEST_F(NewsSplitWndTest, AResizeKeepsTheMinimumsAndGrowingBackKeepsTheUsersProportions) {
  ShowStory(1, 1);
  CRect client;
  split->GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  Drag(h / 2);
  const int upper = Upper();
  const int lower = Lower();
  const struct {
    const char* name;
    int height;
    bool lowerAtMinimum;
  } sizes[] = {
      {"a little smaller keeps the proportion", h - 40, false},
      {"so small the story view would fall below its minimum", kStoryMinHeight + ListMin() + 30, true},
      {"back to the old size", h, false},
  };
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.name);
    split->MoveWindow(0, 0, w, s.height, TRUE);
    if (s.lowerAtMinimum) {
      EXPECT_EQ(Lower(), kStoryMinHeight);
      EXPECT_GE(Upper(), ListMin());
    } else {
      // Proportional to the arrangement the user left, within a pixel of rounding.
      EXPECT_NEAR(Upper() * lower, Lower() * upper, upper + lower) << Upper() << " / " << Lower();
    }
  }
  EXPECT_EQ(Upper(), upper) << "growing back restores the dragged heights";
  EXPECT_EQ(Lower(), lower);
  // Below the window's minimum size nothing moves at all.
  const CRect before = split->GetPaneRect(1);
  split->MoveWindow(0, 0, w, split->CalcMinSize().cy - 1, TRUE);
  EXPECT_EQ(split->GetPaneRect(1), before);
}

// A picture to paint into, of a window's size.
struct Picture {
  Picture(int width, int height) {
    ok = dc.CreateCompatibleDC(&screen) && bitmap.CreateCompatibleBitmap(&screen, width, height);
    if (ok) old = dc.SelectObject(&bitmap);
  }
  ~Picture() {
    if (old != nullptr) dc.SelectObject(old);
  }
  CDC screen;
  CDC dc;
  CBitmap bitmap;
  CBitmap* old = nullptr;
  bool ok = false;
};

MSG Click(CWnd* target) {
  MSG msg{};
  msg.hwnd = target->GetSafeHwnd();
  msg.message = WM_LBUTTONDOWN;
  return msg;
}

TEST_F(NewsSplitWndTest, AClickMakesAChildTheActivePaneOnceAndMovesTheListsSelectionMark) {
  ShowStory(1, 1);
  auto* story = dynamic_cast<StoryViewStandIn*>(split->GetPane(1));
  ASSERT_NE(story, nullptr);
  CNewsTitleWnd* list = split->GetHeadlineList();
  MSG click = Click(list->GetGrid());
  EXPECT_FALSE(CWnd::WalkPreTranslateTree(&click)) << "the click itself goes on to the grid";
  EXPECT_EQ(split->GetActivePane(), list);
  EXPECT_EQ(list->GetActive(), 1);
  click = Click(story);
  CWnd::WalkPreTranslateTree(&click);
  EXPECT_EQ(split->GetActivePane(), story);
  EXPECT_EQ(story->GetActive(), 1);
  EXPECT_EQ(story->activations, 1);
  EXPECT_EQ(list->GetActive(), 0) << "the list stops being active";
  CWnd::WalkPreTranslateTree(&click);
  EXPECT_EQ(story->activations, 1) << "a click into the active pane activates nothing again";
}

TEST_F(NewsSplitWndTest, ThePanesAreFramedInThePanesBackgroundAndTheButtonHighlight) {
  ShowStory(1, 1);
  CRect client;
  split->GetClientRect(&client);
  Picture picture(client.Width(), client.Height());
  ASSERT_TRUE(picture.ok);
  CDC& dc = picture.dc;
  split->Paint(dc);
  CColorSet* colors = GetWndColorSet(split);
  ASSERT_NE(colors, nullptr);
  const COLORREF back = colors->GetColor(CLR_BACKGROUND);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const CRect upper = split->GetPaneRect(0);
  const CRect lower = split->GetPaneRect(1);
  EXPECT_EQ(dc.GetPixel(upper.left - 1, upper.top + 5), back) << "left side";
  EXPECT_EQ(dc.GetPixel(upper.left + 5, upper.top - 1), back) << "top side";
  EXPECT_EQ(dc.GetPixel(upper.left + 5, upper.bottom), light) << "the upper pane's bottom side";
  EXPECT_EQ(dc.GetPixel(lower.left + 5, lower.bottom), back) << "the line along the split's bottom";
}

}  // namespace newssplittest

namespace newssplittest {

// The pixels of a band that differ from a colour.
int InkIn(CDC& dc, const CRect& band, COLORREF fill) {
  int ink = 0;
  for (int y = band.top; y < band.bottom; ++y)
    for (int x = band.left; x < band.right; ++x) ink += dc.GetPixel(x, y) != fill ? 1 : 0;
  return ink;
}

// The printed pane draws the headline list as it shows: its title line, its rows, the newest button over the
// scroll bar, at their places inside the split's frame.
TEST_F(NewsSplitWndTest, ThePrintedPaneDrawsTheListsTitleRowsButtonAndBarWhereTheyShow) {
  CNewsTitleWnd* list = split->GetHeadlineList();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->GetScrollBar()->IsWindowVisible()) << "more headlines than rows";
  CRect client, bar, grid;
  pane->GetClientRect(&client);
  auto placeOf = [&](CWnd* child, CRect& rect) {
    child->GetWindowRect(&rect);
    ::ScreenToClient(pane->GetSafeHwnd(), &rect);
  };
  placeOf(list->GetScrollBar(), bar);
  placeOf(list->GetGrid(), grid);
  const int title = list->GetTitleHeight();
  ASSERT_GT(title, 0);
  Picture picture(client.Width(), client.Height());
  ASSERT_TRUE(picture.ok);
  CDC& dc = picture.dc;
  const COLORREF back = GetWndColorSet(pane)->GetColor(CLR_BACKGROUND);
  dc.FillSolidRect(client, RGB(1, 2, 3));
  pane->PrintContent(&dc, 1);
  EXPECT_EQ(InkIn(dc, client, RGB(1, 2, 3)), client.Width() * client.Height()) << "the whole pane is drawn";
  EXPECT_GT(InkIn(dc, CRect(grid.left, grid.top - title, grid.right, grid.top), back), 20) << "the title line";
  EXPECT_GT(InkIn(dc, CRect(grid.left, grid.top, grid.right, grid.top + list->GetMinHeight()), back), 20)
      << "the first row";
  EXPECT_GT(InkIn(dc, bar, back), 20) << "the scroll bar";
}

}  // namespace newssplittest
