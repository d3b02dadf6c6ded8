// The inspector bar: its layouts of the lines (one per column count that changes the rows, only those that fit
// the screen), where it goes beside the chart that owns the lines, and the real bar window shown beside its chart,
// keeping its place while the lines change, hidden and emptied, and ending the tool when the user closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "ta/objects/InspBar.h"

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

}  // namespace
