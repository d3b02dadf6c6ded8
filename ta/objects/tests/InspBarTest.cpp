// The inspector bar: its layouts of the lines (one per column count that changes the rows, only those that fit
// the screen), where it goes beside the chart that owns the lines, and the real bar window shown beside its chart,
// keeping its place while the lines change, hidden and emptied, and ending the tool when the user closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "controls/PaneNotifyMessages.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"
#include "ta/objects/InspBar.h"
#include "ta/objects/InspConstants.h"
#include "ta/objects/InspFrame.h"
#include "ta/objects/tests/PixelCount.h"
#include "ta/objects/tests/TestScheme.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ToolBarPaint.h"

namespace {

// Every character 7 pixels wide, so widths are known without a font.
int SevenEach(const std::string& text) { return static_cast<int>(text.size()) * 7; }

std::vector<CInspectItem> Lines(int count, const std::string& value = "12.5") {
  std::vector<CInspectItem> items;
  for (int i = 0; i < count; ++i) items.push_back({"Line" + std::to_string(i), value, RGB(255, 255, 0), ""});
  return items;
}

TEST(InspectorLayoutTest, OneLayoutPerRowCountThatFitsTheScreen) {
  struct Case {
    int count;
    CSize screen;
    std::vector<int> columns;  // of each stored layout, narrowest first
  };
  // Text height 10: a layout of r rows is 10r + 2(r + 4) high; 1 to 5 columns of 5 lines give 5, 3, 2, 2, 1 rows.
  const std::vector<Case> cases = {
      {5, {4000, 4000}, {1, 2, 3, 5}},
      // 5 rows need 68 pixels, 3 rows 44: a screen of 110 (60 left after the margin) takes 3 rows or fewer.
      {5, {4000, 110}, {2, 3, 5}},
      // Each column is 5 * 7 + 4 * 7 + 2 + 10 wide plus the spacing: five columns do not fit 300 pixels.
      {5, {300, 4000}, {1, 2, 3}},
      {0, {4000, 4000}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<CInspector::Layout> layouts = CInspector::BuildLayouts(Lines(c.count), 10, c.screen, SevenEach);
    std::vector<int> columns;
    for (const CInspector::Layout& layout : layouts) columns.push_back(layout.columns);
    EXPECT_EQ(columns, c.columns) << c.count << " lines on " << c.screen.cx << "x" << c.screen.cy;
  }
  // The widths of a column are its widest name and its widest value with the mark, plus the spacing.
  std::vector<CInspectItem> items = Lines(2);
  items[1].mark = "U";
  const CInspector::Layout one = CInspector::BuildLayouts(items, 10, {4000, 4000}, SevenEach).front();
  ASSERT_EQ(one.widths.size(), 1u);
  EXPECT_EQ(one.widths[0], std::make_pair(5 * 7, 5 * 7 + 2));
  EXPECT_EQ(one.width, 5 * 2 + 35 + 10 + 37);
  EXPECT_EQ(one.height, 2 * 10 + 6 * 2);
}

TEST(InspectorLayoutTest, ThePlaceBesideTheOwner) {
  const CRect work(0, 0, 1600, 1000);
  struct Case {
    const char* what;
    CSize size;
    CRect owner;
    CRect main;
    int anchorX;
    CPoint at;
  };
  // The candidate rectangles are 16 pixels wider than the bar.
  const std::vector<Case> cases = {
      {"wider than tall: above the owner", {200, 100}, {300, 300, 900, 700}, {300, 300, 900, 700}, 500, {300, 200}},
      {"taller than wide: left of the owner", {100, 300}, {300, 300, 900, 700}, {300, 300, 900, 700}, 500, {184, 300}},
      {"no room above: below", {200, 100}, {300, 0, 900, 700}, {300, 0, 900, 700}, 500, {300, 700}},
      // Outside the owner each candidate covers part of the main window; inside, the first corner clear of the
      // anchor.
      {"inside the owner's corners", {200, 100}, {300, 300, 900, 700}, {250, 250, 950, 750}, 350, {684, 300}},
      {"nothing fits: the main window's corner", {1700, 1100}, {300, 300, 900, 700}, {0, 0, 1600, 1000}, 350, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CInspector::ChoosePosition(c.size, c.owner, c.main, work, c.anchorX), c.at) << c.what;
  // A bar wider than a narrow main window covers part of it wherever it goes: the main window's corners are tried
  // once more against the bar's own rectangle, and the first corner clear of it wins.
  const CSize wide(584, 200);
  const CRect owner(120, 120, 480, 880);
  const CRect narrow(100, 100, 500, 900);
  EXPECT_EQ(CInspector::ChoosePosition(wide, owner, narrow, work, 800, CRect(50, 50, 200, 200)), CPoint(100, 700));
  EXPECT_EQ(CInspector::ChoosePosition(wide, owner, narrow, work, 800, CRect(1200, 50, 1300, 150)), CPoint(100, 100));
}

// The fixed-column arrangement: from the column mode down, the first whose width fits the screen less 50.
TEST(InspectorLayoutTest, FixedColumnsKeepTheColumnsThatFitTheScreen) {
  struct Case {
    int count;
    int mode;
    int screenWidth;
    bool fits;
    int columns;
    int rows;
  };
  // Each column of "LineN"/"12.5": name 35, value 28 + 2, gap 10: 75 a column, (2c + 3) * 2 around them.
  const std::vector<Case> cases = {
      {6, 3, 4000, true, 3, 2},
      {6, 4, 4000, true, 3, 2},    // 4 columns of 2 rows use only 3
      {7, 3, 4000, true, 3, 3},    // 3 rows a column, the last column one line
      {6, 3, 2 * 75 + 14 + 50, true, 2, 3},  // three columns (243) do not fit 214 - 50, two (164) do
      {6, 3, 75 + 10 + 50, true, 1, 6},
      {6, 3, 75 + 10 + 49, false, 0, 0},     // not even one column
      {0, 3, 4000, false, 0, 0},
  };
  for (const Case& c : cases) {
    CInspector::FixedLayout fixed;
    const bool built = CInspector::BuildFixedLayout(Lines(c.count), 10, c.mode, c.screenWidth, SevenEach, &fixed);
    EXPECT_EQ(built, c.fits) << c.count << " in " << c.mode << " on " << c.screenWidth;
    if (!built) continue;
    EXPECT_EQ(fixed.columns, c.columns) << c.screenWidth;
    EXPECT_EQ(fixed.rows, c.rows) << c.screenWidth;
    EXPECT_EQ(fixed.width, (2 * c.columns + 3) * 2 + 75 * c.columns);
    EXPECT_LE(fixed.width, c.screenWidth - 50);
    EXPECT_EQ(fixed.height, (c.rows + 3) * 2 + c.rows * 10);
  }
}

TEST(InspectorLayoutTest, FixedRowsFitAHeightAndScrollWithinThem) {
  // Ten rows of text height 10: 132 pixels when all show; one row is 18, each more adds 12.
  CInspector::FixedLayout fixed;
  ASSERT_TRUE(CInspector::BuildFixedLayout(Lines(10), 10, 1, 4000, SevenEach, &fixed));
  ASSERT_EQ(fixed.rows, 10);
  struct Fit {
    int wanted;
    int screenHeight;
    int firstBefore;
    int rows;
    int height;
    int firstAfter;
  };
  const std::vector<Fit> fits = {
      {18, 4000, 0, 1, 18, 0},
      {19, 4000, 0, 2, 30, 0},      // one more row while the height is below the wanted one
      {54, 4000, 9, 4, 54, 6},      // the first row comes down so the shown rows end with the last
      {1000, 4000, 5, 10, 126, 0},  // all rows: stops at the arrangement's height, first row 0
      {1000, 100, 0, 4, 54, 0},     // stops once past the screen's height less 50
  };
  for (const Fit& f : fits) {
    int first = f.firstBefore;
    const CInspector::RowFit fit = CInspector::FitRows(10, f.wanted, f.screenHeight, fixed, &first);
    EXPECT_EQ(fit.rows, f.rows) << f.wanted;
    EXPECT_EQ(fit.height, f.height) << f.wanted;
    EXPECT_EQ(first, f.firstAfter) << f.wanted;
  }
  struct Step {
    UINT code;
    int position;
    int first;
    int expected;
  };
  // Four rows shown of ten: the first row goes from 0 to 6.
  const std::vector<Step> steps = {
      {SB_LINEUP, 0, 0, 0},     {SB_LINEUP, 0, 3, 2},     {SB_LINEDOWN, 0, 5, 6},    {SB_LINEDOWN, 0, 6, 6},
      {SB_PAGEUP, 0, 3, 0},     {SB_PAGEUP, 0, 6, 2},     {SB_PAGEDOWN, 0, 1, 5},    {SB_PAGEDOWN, 0, 4, 6},
      {SB_TOP, 0, 5, 0},        {SB_BOTTOM, 0, 1, 6},     {SB_THUMBPOSITION, 3, 0, 3}, {SB_THUMBTRACK, 3, 1, 1},
  };
  for (const Step& s : steps)
    EXPECT_EQ(CInspector::ScrollTarget(s.code, s.position, s.first, 4, 10), s.expected) << s.code << " from " << s.first;
}

TEST(InspectorLayoutTest, ALengthChoosesTheTallestOrWidestLayoutWithinIt) {
  // Five lines: layouts of 1, 2, 3 and 5 columns, narrow and tall to wide and low.
  const std::vector<CInspector::Layout> layouts = CInspector::BuildLayouts(Lines(5), 10, {4000, 4000}, SevenEach);
  ASSERT_EQ(layouts.size(), 4u);
  struct Case {
    bool height;
    int length;
    size_t chosen;
  };
  const std::vector<Case> cases = {
      {true, layouts[0].height, 0},      {true, layouts[0].height - 1, 1}, {true, layouts[2].height, 2},
      {true, 1, 3},                       // even the lowest is taller: the lowest
      {false, layouts[3].width, 3},      {false, layouts[2].width + 1, 2}, {false, layouts[0].width, 0},
      {false, 1, 0},                      // narrower than the narrowest: the narrowest
  };
  for (const Case& c : cases) {
    const size_t chosen = c.height ? CInspector::LayoutForHeight(layouts, c.length)
                                   : CInspector::LayoutForWidth(layouts, c.length);
    EXPECT_EQ(chosen, c.chosen) << (c.height ? "height " : "width ") << c.length;
  }
}

// When a shown bar goes to a new place for the lines it is handed, over a frame at 300..500 across.
TEST(InspectorLayoutTest, WhenAShownBarGoesToANewPlace) {
  const CRect frame(300, 200, 500, 300);
  const CRect over(100, 100, 900, 700);    // the owner under the whole frame
  const CRect beside(600, 100, 900, 700);  // an owner the frame is not over
  struct Case {
    const char* what;
    bool same, wider, follow;
    CRect owner;
    int anchorX;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"new lines, bar over its owner, anchor left of it", false, false, false, over, 250, false},
      {"new lines, bar over its owner, anchor at its right edge", false, false, false, over, 500, false},
      {"new lines, bar over its owner, anchor under it", false, false, false, over, 300, true},
      {"new wider lines over its owner", false, true, false, over, 250, true},
      {"new lines, bar not over its owner", false, false, false, beside, 250, true},
      {"wider lines, anchor 9 pixels left of it", true, true, false, over, 291, false},
      {"wider lines, anchor 8 pixels left of it", true, true, false, over, 292, true},
      {"wider lines, anchor 8 pixels right of it", true, true, false, over, 507, true},
      {"wider lines, anchor 9 pixels right of it", true, true, false, over, 508, false},
      {"same lines, following, anchor within reach", true, false, true, over, 295, true},
      {"same lines, following, anchor beyond reach", true, false, true, over, 600, false},
      {"same lines, not following, anchor under it", true, false, false, over, 400, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CInspector::NeedsNewPlace(c.same, c.wider, c.follow, frame, c.owner, c.anchorX), c.moves) << c.what;
}

class InspectorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A unit test of the bar: the program's start-up gives the font manager its faces from the language
    // resources; here a face the build installs stands in.
    ASSERT_TRUE(CFontMgr2::Init());
    CFontMgr2::SetTextFace("DejaVu Sans");
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 900),
                               nullptr, 0));
    ASSERT_TRUE(owner.CreateEx(0, "Chart", "chart", WS_CHILD | WS_VISIBLE, CRect(100, 100, 900, 700), &frame, 1));
    ASSERT_TRUE(bar.Create(&frame, "inspector", 59425, 15, nullptr));
  }
  void TearDown() override {
    bar.DestroyWindow();
    owner.DestroyWindow();
    frame.DestroyWindow();
  }
  CWnd frame;
  CWnd owner;
  CInspector bar;
};

TEST_F(InspectorWindowTest, ShowsTheLinesAndHidingForgetsThem) {
  EXPECT_FALSE(bar.IsWindowVisible());
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(6), TRUE, TRUE);
  EXPECT_TRUE(bar.IsWindowVisible());
  EXPECT_EQ(bar.GetOwnerWnd(), &owner);
  EXPECT_EQ(bar.GetItems(), Lines(6));
  ASSERT_NE(bar.GetCurrentLayout(), nullptr);
  CRect placed;
  bar.GetClientRect(&placed);
  EXPECT_EQ(placed.Width(), bar.GetCurrentLayout()->width);
  EXPECT_EQ(placed.Height(), bar.GetCurrentLayout()->height);

  // The same lines with other values change in place; with the anchor far from the bar it keeps its place.
  CRect before;
  bar.GetWindowRect(&before);
  CPoint far = before.left > 300 ? CPoint(before.left - 200, 400) : CPoint(before.right + 200, 400);
  bar.ShowItems(&owner, far, 1, 0, Lines(6, "12.0"), TRUE, TRUE);
  CRect after;
  bar.GetWindowRect(&after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(bar.GetItems(), Lines(6, "12.0"));

  // Show FALSE hides the bar and empties it; the next show starts again.
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(6), TRUE, FALSE);
  EXPECT_FALSE(bar.IsWindowVisible());
  EXPECT_TRUE(bar.GetItems().empty());
  EXPECT_EQ(bar.GetOwnerWnd(), nullptr);
  // A hidden bar shown the same lines again takes them (a hide forgot the owner).
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(3), TRUE, TRUE);
  EXPECT_TRUE(bar.IsWindowVisible());
  EXPECT_EQ(bar.GetItems().size(), 3u);
}

// A bar the user dragged over its chart stays there for new lines while the anchor is not under it; under it, or
// dragged anywhere else, the bar goes beside the chart again.
TEST_F(InspectorWindowTest, ABarLeftOverItsChartStaysWhileTheAnchorIsNotUnderIt) {
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(4), TRUE, TRUE);
  CMiniDockFrameWnd* floating = bar.GetDockingFrame();
  ASSERT_NE(floating, nullptr);
  CRect chart;
  owner.GetWindowRect(&chart);
  CRect placed;
  floating->GetWindowRect(&placed);
  const auto origin = [&] {
    CRect rect;
    floating->GetWindowRect(&rect);
    return rect.TopLeft();
  };
  // Over the chart, away from the anchor: five lines (a rebuild) leave it where it lies.
  const CPoint over(chart.left + 300, chart.top + 200);
  floating->MoveTo(over);
  ASSERT_EQ(origin(), over);
  bar.ShowItems(&owner, CPoint(chart.left + 100, chart.top + 100), 1, 0, Lines(5), TRUE, TRUE);
  EXPECT_EQ(origin(), over);
  EXPECT_EQ(bar.GetItems().size(), 5u);
  // The anchor under it: six lines send it beside the chart.
  bar.ShowItems(&owner, CPoint(over.x + 10, chart.top + 100), 1, 0, Lines(6), TRUE, TRUE);
  EXPECT_NE(origin(), over);
  // Dragged half off the chart, new lines bring it back beside the chart wherever the anchor is.
  const CPoint half(chart.right - 20, chart.top + 200);
  floating->MoveTo(half);
  bar.ShowItems(&owner, CPoint(chart.left + 100, chart.top + 100), 1, 0, Lines(7), TRUE, TRUE);
  EXPECT_NE(origin(), half);
}

// However the bar is hidden (here its own window, as the main frame's bar handling hides it), the hide forgets its
// lines, and the same lines shown again are laid out anew.
TEST_F(InspectorWindowTest, AnyHideForgetsTheLines) {
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(5), TRUE, TRUE);
  ASSERT_EQ(bar.GetItems().size(), 5u);
  bar.ShowFloating(FALSE);
  EXPECT_TRUE(bar.GetItems().empty());
  EXPECT_EQ(bar.GetOwnerWnd(), nullptr);
  EXPECT_EQ(bar.GetCurrentLayout(), nullptr);
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(5), TRUE, TRUE);
  EXPECT_TRUE(bar.IsWindowVisible());
  ASSERT_NE(bar.GetCurrentLayout(), nullptr);
  EXPECT_EQ(bar.GetCurrentLayout()->rows, 5);
}

TEST_F(InspectorWindowTest, ClosingRunsTheFramesHandlerInsteadOfClosing) {
  int closes = 0;
  bar.SetCloseHandler([&] {
    ++closes;
    bar.HideBar();
  });
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(2), TRUE, TRUE);
  bar.SendMessage(WM_CLOSE, 0, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_NE(bar.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(bar.IsWindowVisible());
}

// The floating frame's requests on the real bar: a height or a width picks a layout and becomes the size.
TEST_F(InspectorWindowTest, DynamicLayoutFollowsTheLengthTheFrameAsks) {
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(12), TRUE, TRUE);
  ASSERT_NE(bar.GetCurrentLayout(), nullptr);
  const CInspector::Layout first = *bar.GetCurrentLayout();
  EXPECT_EQ(bar.CalcDynamicLayout(0, LM_MRUWIDTH), CSize(first.width, first.height));
  // A height below the narrowest layout's takes a lower, wider one.
  const CSize lower = bar.CalcDynamicLayout(first.height - 1, LM_LENGTHY | LM_COMMIT);
  EXPECT_LT(lower.cy, first.height);
  EXPECT_GT(lower.cx, first.width);
  EXPECT_EQ(bar.GetCurrentSize(), lower);
  // A width of the narrowest goes back to it.
  EXPECT_EQ(bar.CalcDynamicLayout(first.width, LM_HORZ | LM_COMMIT), CSize(first.width, first.height));
}

TEST_F(InspectorWindowTest, FixedColumnModeScrollsItsRows) {
  bar.SetFontAndMode(15, 1);
  EXPECT_EQ(bar.GetColumnMode(), 1);
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(40), TRUE, TRUE);
  const CInspector::FixedLayout& fixed = bar.GetFixedLayout();
  EXPECT_EQ(fixed.columns, 1);
  EXPECT_EQ(fixed.rows, 40);
  // Asked for a height of a few rows, the bar shows those and scrolls through the rest by the scroll bar.
  const CSize size = bar.CalcDynamicLayout(fixed.height / 4, LM_LENGTHY | LM_COMMIT);
  EXPECT_LE(size.cy, fixed.height / 4 + fixed.height / 40 + 2);
  const int shown = bar.GetVisibleRows();
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, 40);
  EXPECT_GT(size.cx, fixed.width) << "the scroll bar's width is added";
  bar.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(bar.GetFirstRow(), 1);
  bar.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(bar.GetFirstRow(), 1 + shown);
  bar.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(bar.GetFirstRow(), 40 - shown);
  bar.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(bar.GetFirstRow(), 40 - shown) << "not past the last row";
  bar.SendMessage(WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(bar.GetFirstRow(), 0);
}

// The bar floats in its own frame: the frame's borders answer as a caption, so a drag of the left border moves
// the frame without sizing it; closing the frame closes the bar through its handler and keeps both windows.
TEST_F(InspectorWindowTest, TheFramesBordersMoveItAndClosingItClosesTheBar) {
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(6), TRUE, TRUE);
  CMiniDockFrameWnd* floating = bar.GetDockingFrame();
  ASSERT_NE(floating, nullptr);
  EXPECT_NE(dynamic_cast<CInspectFrame*>(floating), nullptr);
  EXPECT_TRUE(floating->IsWindowVisible());
  CRect before;
  floating->GetWindowRect(&before);
  CRect barRect;
  bar.GetWindowRect(&barRect);
  EXPECT_EQ(barRect.Width() + 2 * CInspectFrame::kBorder, before.Width()) << "the border around the bar";
  struct Hit {
    CPoint at;  // in the frame's client area
    UINT code;
  };
  const int b = CInspectFrame::kBorder;
  const std::vector<Hit> hits = {{{1, before.Height() / 2}, HTCAPTION},
                                 {{before.Width() - 2, before.Height() / 2}, HTCAPTION},
                                 {{before.Width() / 2, 0}, HTCAPTION},
                                 {{before.Width() / 2, before.Height() - 1}, HTCAPTION},
                                 {{b + 1, b + 1}, HTCLIENT}};
  for (const Hit& h : hits) {
    const CPoint screen(before.left + h.at.x, before.top + h.at.y);
    EXPECT_EQ(static_cast<UINT>(floating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y))), h.code)
        << h.at.x << "," << h.at.y;
  }
  // Pressed on the left border, moved 30 right and 20 down, released.
  const CPoint grip(1, before.Height() / 2);
  floating->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
  floating->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grip.x + 30, grip.y + 20));
  floating->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grip.x + 30, grip.y + 20));
  CRect after;
  floating->GetWindowRect(&after);
  EXPECT_EQ(after.TopLeft(), CPoint(before.left + 30, before.top + 20));
  EXPECT_EQ(after.Size(), before.Size()) << "moved, not sized";
  int closes = 0;
  bar.SetCloseHandler([&] {
    ++closes;
    bar.HideBar();
  });
  floating->SendMessage(WM_CLOSE, 0, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(floating->IsWindowVisible());
  EXPECT_NE(floating->GetSafeHwnd(), nullptr);
  EXPECT_NE(bar.GetSafeHwnd(), nullptr);
}

// The marks after the values: an up or a down arrow in their colours, an equals sign in the unchanged colour, and
// nothing for any other mark; the cells are painted on the background colour.
TEST_F(InspectorWindowTest, MarksAreArrowsOrAnEqualsSign) {
  constexpr COLORREF kBarBack = RGB(0, 0, 30);
  constexpr COLORREF kBarUp = RGB(255, 0, 0);
  constexpr COLORREF kBarDown = RGB(0, 255, 0);
  constexpr COLORREF kBarFlat = RGB(0, 0, 255);
  CColorSet colours;
  LoadTestScheme(&colours, {{inspector::kBackColor, kBarBack},
                            {inspector::kUpColor, kBarUp},
                            {inspector::kDownColor, kBarDown},
                            {inspector::kFlatColor, kBarFlat}});
  CInspector coloured;
  ASSERT_TRUE(coloured.Create(&frame, "inspector", 59426, 15, &colours));
  struct Case {
    std::string mark;
    bool up, down, flat;
  };
  const std::vector<Case> cases = {{"U", true, false, false}, {"D", false, true, false}, {"N", false, false, true},
                                   {"X", false, false, false}, {"", false, false, false}};
  for (const Case& c : cases) {
    std::vector<CInspectItem> items = Lines(3);
    for (CInspectItem& item : items) item.mark = c.mark;
    coloured.ShowItems(&owner, CPoint(400, 400), 1 + static_cast<int>(&c - cases.data()), 0, items, TRUE, TRUE);
    CBitmap picture;
    ASSERT_TRUE(RenderWindowToBitmap(&coloured, &picture));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
    CRect client;
    coloured.GetClientRect(&client);
    EXPECT_EQ(CountColour(dc, kBarUp, client) > 0, c.up) << c.mark;
    EXPECT_EQ(CountColour(dc, kBarDown, client) > 0, c.down) << c.mark;
    EXPECT_EQ(CountColour(dc, kBarFlat, client) > 0, c.flat) << c.mark;
    EXPECT_GT(CountColour(dc, kBarBack, client), client.Width() * client.Height() / 2) << "the background";
    // Around the cells and outside the sunken edge, the button face the bar is filled with.
    for (const CPoint at : {CPoint(0, 0), CPoint(1, client.Height() - 1), CPoint(client.Width() - 1, 1)})
      EXPECT_EQ(dc.GetPixel(at.x, at.y), ::GetSysColor(COLOR_BTNFACE)) << c.mark << " at " << at.x << "," << at.y;
  }
  coloured.DestroyWindow();
}

// Another window's tool taking over hides the bar and forgets its lines; the owner's own notice leaves it.
TEST_F(InspectorWindowTest, AnotherWindowsToolHidesTheBar) {
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, "Chart", "other", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &frame, 2));
  bar.ShowItems(&owner, CPoint(400, 400), 1, 0, Lines(4), TRUE, TRUE);
  bar.SendMessage(WM_PANE_TOOL_CHANGED, 0, reinterpret_cast<LPARAM>(&owner));
  EXPECT_TRUE(bar.IsWindowVisible());
  EXPECT_EQ(bar.GetItems().size(), 4u);
  bar.SendMessage(WM_PANE_TOOL_CHANGED, 0, reinterpret_cast<LPARAM>(&other));
  EXPECT_FALSE(bar.IsWindowVisible());
  EXPECT_TRUE(bar.GetItems().empty());
  EXPECT_EQ(bar.GetOwnerWnd(), nullptr);
  other.DestroyWindow();
}

}  // namespace
