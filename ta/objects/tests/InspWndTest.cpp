// The K-chart pane's inspect window: where the groups' lines go (the title above the first area, the header in it,
// a block per further area, the bottom block below the last), what a mark draws, and the layout's bands, judged
// from the pixels of the real window's drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "ta/objects/InspWnd.h"
#include "ta/objects/tests/PixelCount.h"
#include "ta/objects/tests/TestScheme.h"

namespace {

constexpr COLORREF kWndBack = RGB(10, 10, 40);
constexpr COLORREF kWndEqual = RGB(0, 200, 200);
constexpr COLORREF kWndUp = RGB(255, 0, 0);
constexpr COLORREF kWndDown = RGB(0, 255, 0);
constexpr COLORREF kWndFrame = RGB(90, 90, 90);
constexpr COLORREF kAreaTitle = RGB(60, 0, 60);
constexpr COLORREF kLineInk = RGB(250, 250, 250);

void LoadColours(CColorSet* set) {
  LoadTestScheme(set, {{CInspectWnd::kBackColor, kWndBack},
                       {CInspectWnd::kTextColor, kWndEqual},
                       {CInspectWnd::kUpColor, kWndUp},
                       {CInspectWnd::kDownColor, kWndDown},
                       {CInspectWnd::kFrameColor, kWndFrame},
                       {CInspectWnd::kAreaTitleColor, kAreaTitle}});
}

CInspectWnd::Rows WndLines(const std::string& stem, int count, const std::string& mark = "") {
  CInspectWnd::Rows rows;
  for (int i = 0; i < count; ++i) rows.push_back({stem + std::to_string(i), "1" + std::to_string(i), kLineInk, mark});
  return rows;
}

class InspectWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CFontMgr2::Init());
    CFontMgr2::SetTextFace("DejaVu Sans");
    LoadColours(&colours);
    ASSERT_TRUE(
        parent.CreateEx(0, "Pane", "pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 500), nullptr, 0));
    ASSERT_TRUE(window.CreateInspector(&parent, [this] { return &colours; }));
    window.ShowWindow(SW_SHOW);
    window.MoveWindow(0, 0, kWidth, kHeight);
    window.SetItems(kAreas);
  }
  void TearDown() override {
    window.DestroyWindow();
    parent.DestroyWindow();
  }
  // Pixels of text (not the ground, a frame line or an area title's cell) in a band of the window's drawing.
  int Ink(const CRect& band) {
    MemoryCanvas canvas(kWidth, kHeight);
    window.DrawTo(&canvas.dc, CRect(0, 0, kWidth, kHeight), 1);
    CRect inner = band;
    inner.DeflateRect(1, 1);
    return CountOther(canvas.dc, kWndBack, inner) - CountColour(canvas.dc, kWndFrame, inner) -
           CountColour(canvas.dc, kAreaTitle, inner);
  }
  int Colour(COLORREF colour, const CRect& band) {
    MemoryCanvas canvas(kWidth, kHeight);
    window.DrawTo(&canvas.dc, CRect(0, 0, kWidth, kHeight), 1);
    return CountColour(canvas.dc, colour, band);
  }

  static constexpr int kWidth = 160;
  static constexpr int kHeight = 460;
  const std::vector<CRect> kAreas = {CRect(0, 40, 700, 220), CRect(0, 230, 700, 320), CRect(0, 330, 700, 400)};
  CColorSet colours;
  CWnd parent;
  CInspectWnd window;
};

TEST_F(InspectWndTest, BandsFollowTheAreasAndAnEmptyListChangesNothing) {
  EXPECT_EQ(window.GetTitleRect(), CRect(0, 0, kWidth, 38));
  ASSERT_EQ(window.GetAreaRects().size(), 3u);
  EXPECT_EQ(window.GetAreaRects()[1], CRect(0, 230, kWidth, 320)) << "the window's width, the area's height";
  EXPECT_EQ(window.GetBottomRect(), CRect(0, 402, kWidth, kHeight));
  window.SetItems({});
  EXPECT_EQ(window.GetAreaRects().size(), 3u);
  EXPECT_EQ(window.GetItems(), kAreas);
  // A minimised window keeps its layout; a wider one takes the new width.
  window.SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  EXPECT_EQ(window.GetAreaRects()[1], CRect(0, 230, kWidth, 320));
  window.MoveWindow(0, 0, kWidth + 40, kHeight);
  EXPECT_EQ(window.GetAreaRects()[1], CRect(0, 230, kWidth + 40, 320));
}

// Group 0's item 0 is the title, items 1 to 4 the header at the first area's bottom, items 5 on the bottom block;
// group 1 goes down from the first area's top; the groups from 2 on each take the next area, or the first when there
// is no header; fewer than three groups draw no area block.
TEST_F(InspectWndTest, EachGroupsLinesGoToTheirBand) {
  struct Case {
    const char* what;
    CInspectWnd::Groups groups;
    BOOL header;
    bool title, headerLow, headerHigh, area1, area2, bottom;
  };
  const std::vector<Case> cases = {
      {"the bar's seven lines", {WndLines("b", 7)}, TRUE, true, true, false, false, false, true},
      {"one line: the title only", {WndLines("b", 1)}, TRUE, true, false, false, false, false, false},
      {"the main chart's lines", {WndLines("b", 5), WndLines("m", 2)}, TRUE, true, true, true, false, false, false},
      {"two groups, no header: no area block", {WndLines("b", 1), WndLines("m", 3)}, FALSE, true, false, false, false, false,
       false},
      {"a sub chart after the header", {WndLines("b", 1), WndLines("m", 1), WndLines("s", 2)}, TRUE, true, false, true, true,
       false, false},
      {"a sub chart in the first area without a header", {WndLines("b", 1), WndLines("m", 1), WndLines("s", 2)}, FALSE, true,
       false, true, false, false, false},
      {"two sub charts", {WndLines("b", 1), {}, WndLines("s", 2), WndLines("t", 2)}, TRUE, true, false, false, true, true, false},
  };
  const CRect first = kAreas[0];
  const CRect low(0, first.top + first.Height() / 2, kWidth, first.bottom);
  const CRect high(0, first.top, kWidth, first.top + first.Height() / 2);
  for (const Case& c : cases) {
    window.UpdateValueGroups(c.groups, c.header);
    EXPECT_EQ(Ink(window.GetTitleRect()) > 0, c.title) << c.what;
    EXPECT_EQ(Ink(low) > 0, c.headerLow) << c.what;
    EXPECT_EQ(Ink(high) > 0, c.headerHigh) << c.what;
    EXPECT_EQ(Ink(window.GetAreaRects()[1]) > 0, c.area1) << c.what;
    EXPECT_EQ(Ink(window.GetAreaRects()[2]) > 0, c.area2) << c.what;
    EXPECT_EQ(Ink(window.GetBottomRect()) > 0, c.bottom) << c.what;
  }
  // An area block's first line is its title, on the title colour.
  window.UpdateValueGroups({WndLines("b", 1), WndLines("m", 1), WndLines("s", 2)}, TRUE);
  EXPECT_GT(Colour(kAreaTitle, window.GetAreaRects()[1]), 0);
  EXPECT_EQ(Colour(kAreaTitle, window.GetAreaRects()[0]), 0);
  window.ClearValues();
  EXPECT_TRUE(window.GetValues().empty());
  EXPECT_EQ(Ink(CRect(0, 0, kWidth, kHeight)), 0);
}

TEST_F(InspectWndTest, MarksDrawArrowsOrAnEqualsSignAndNothingElse) {
  struct Case {
    std::string mark;
    int up, down, equal;
  };
  for (const Case& c : std::vector<Case>{{"U", 1, 0, 0}, {"D", 0, 1, 0}, {"N", 0, 0, 1}, {"X", 0, 0, 0}, {"", 0, 0, 0}}) {
    window.UpdateValueGroups({WndLines("b", 1), WndLines("m", 2, c.mark)}, TRUE);
    const CRect area = window.GetAreaRects()[0];
    EXPECT_EQ(Colour(kWndUp, area) > 0, c.up == 1) << c.mark;
    EXPECT_EQ(Colour(kWndDown, area) > 0, c.down == 1) << c.mark;
    EXPECT_EQ(Colour(kWndEqual, area) > 0, c.equal == 1) << c.mark;
  }
}

}  // namespace
