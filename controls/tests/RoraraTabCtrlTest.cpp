#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "controls/RoraraTabCtrl.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TabStrip.h"

namespace rorara_test {

constexpr int kStripHeight = 18;

// The window that hears the strip: it keeps every tab selection reported.
class TabOwner : public CWnd {
 public:
  struct Selection {
    int now;
    int before;
  };
  std::vector<Selection> selections;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANEFRAME_SELECT_TAB) {
      selections.push_back({static_cast<int>(wParam), static_cast<int>(lParam)});
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class RoraraTabCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    ASSERT_TRUE(owner.CreateEx(0, "RoraraOwner", "tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 80),
                               nullptr, 0));
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, kStripHeight), &owner, 77));
    CFont font;
    font.CreatePointFont(90, "");
    tabs.SetTabFont(&font, FALSE);
  }
  void TearDown() override {
    tabs.DestroyWindow();
    owner.DestroyWindow();
    SetResBitmapFolder("");
    kvRCFileFini();
  }
  void Fill(int count) {
    tabs.RemoveAllTabs();
    for (int i = 0; i < count; ++i) tabs.InsertTab(i, "Tab " + std::to_string(i) + (i % 2 ? " wide" : ""));
  }
  // The width the tabs and their edges take: each tab its text and one edge.
  int Total() const {
    int total = 0;
    for (int i = 0; i < tabs.GetItemCount(); ++i) total += tabs.GetItemWidth(i) + CRoraraTabCtrl::kEdgeWidth;
    return total;
  }
  void Resize(int width) {
    tabs.MoveWindow(CRect(0, 0, width, kStripHeight));
    tabs.RecalcLayout();
  }
  void Click(CPoint at) { tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }

  TabOwner owner;
  CRoraraTabCtrl tabs;
};

// The strip overflows only when the client width falls short of height + tabs + one edge.
TEST_F(RoraraTabCtrlTest, TheStripOverflowsOnlyPastTheExactFit) {
  Fill(5);
  const int fit = kStripHeight + Total() + CRoraraTabCtrl::kEdgeWidth;
  const struct {
    int width;
    BOOL overflow;
  } cases[] = {{fit + 40, FALSE}, {fit, FALSE}, {fit - 1, TRUE}, {fit / 2, TRUE}};
  for (const auto& c : cases) {
    Resize(c.width);
    EXPECT_EQ(tabs.IsOverflow(), c.overflow) << c.width;
    for (int b = CKVTabCtrl::kButtonScrollLeft; b <= CKVTabCtrl::kButtonMenu; ++b)
      EXPECT_EQ(tabs.IsButtonShown(b), c.overflow) << c.width << " button " << b;
    if (!c.overflow) {
      EXPECT_EQ(tabs.GetFirstVisible(), 0);
      EXPECT_EQ(tabs.GetVisibleCount(), 5);
    }
  }
}

// With overflow the three scroll buttons stand at the right end, left of the rotation button when it shows;
// without overflow the rotation button follows the tabs and the scroll buttons hide; with no tabs it hides too.
TEST_F(RoraraTabCtrlTest, ButtonsStandAtTheRightEndOnlyWhileTheStripScrolls) {
  const int h = kStripHeight;
  tabs.SetShowRotationBtn(TRUE);
  Fill(0);
  EXPECT_FALSE(tabs.IsButtonShown(CKVTabCtrl::kButtonRotation));
  EXPECT_EQ(tabs.HitTest(CPoint(5, 5)), -1);
  Fill(3);
  Resize(600);
  ASSERT_FALSE(tabs.IsOverflow());
  EXPECT_EQ(tabs.GetButtonRect(CKVTabCtrl::kButtonRotation),
            CRect(Total() + CRoraraTabCtrl::kEdgeWidth, 0, Total() + CRoraraTabCtrl::kEdgeWidth + h, h));
  Fill(12);
  Resize(300);
  ASSERT_TRUE(tabs.IsOverflow());
  EXPECT_EQ(tabs.GetButtonRect(CKVTabCtrl::kButtonRotation), CRect(300 - h, 0, 300, h));
  for (int b = CKVTabCtrl::kButtonMenu; b >= CKVTabCtrl::kButtonScrollLeft; --b) {
    const int right = 300 - h * (CKVTabCtrl::kButtonRotation - b);
    EXPECT_EQ(tabs.GetButtonRect(b), CRect(right - h, 0, right, h)) << b;
  }
  tabs.SetShowRotationBtn(FALSE);
  EXPECT_FALSE(tabs.IsButtonShown(CKVTabCtrl::kButtonRotation));
  EXPECT_EQ(tabs.GetButtonRect(CKVTabCtrl::kButtonMenu), CRect(300 - h, 0, 300, h));
  // The tips name each button's job.
  for (int b = 0; b < CKVTabCtrl::kButtonCount; ++b) {
    EXPECT_EQ(tabs.GetToolTipText(b), LoadString(CRoraraTabCtrl::kToolTipFirst + static_cast<UINT>(b)));
    EXPECT_FALSE(tabs.GetToolTipText(b).empty()) << b;
  }
}

// A selection of -1 becomes 0 once the strip overflows; a selection right of the visible range becomes the first
// visible tab, and the strip then takes in earlier tabs from the left while they fit.
TEST_F(RoraraTabCtrlTest, TheSelectionStaysInViewAndTheStripFillsLeftwards) {
  Fill(10);
  Resize(900);
  ASSERT_FALSE(tabs.IsOverflow());
  tabs.SetCurSel(-1);
  EXPECT_EQ(tabs.GetCurSel(), -1);
  const int width = 260;
  Resize(width);
  ASSERT_TRUE(tabs.IsOverflow());
  EXPECT_EQ(tabs.GetCurSel(), 0);
  EXPECT_EQ(tabs.GetFirstVisible(), 0);
  const int available = width - (4 * kStripHeight + 1);
  auto need = [&](int i) { return tabs.GetItemWidth(i) + CRoraraTabCtrl::kEdgeWidth; };
  // Independently: the tabs that fit up to the last one, counting leftwards from it.
  tabs.SetCurSel(9);
  int first = 9;
  int used = need(9);
  while (first > 0 && used + need(first - 1) <= available) used += need(--first);
  ASSERT_GT(first, 1) << "the strip is narrow enough to scroll";
  EXPECT_EQ(tabs.GetFirstVisible(), first);
  EXPECT_EQ(tabs.GetVisibleCount(), 10 - first);
  // A selection inside the range moves nothing.
  tabs.SetCurSel(first + 1);
  EXPECT_EQ(tabs.GetFirstVisible(), first);
  // Back to a tab left of the range: it becomes the first visible one.
  tabs.SetCurSel(1);
  EXPECT_EQ(tabs.GetFirstVisible(), 1);
}

// Points in an edge rectangle: the upper-left half belongs to the tab before, the right triangle to the tab after,
// the lower middle triangle to none; the selected tab takes the upper-right half of its left edge.
TEST_F(RoraraTabCtrlTest, EdgesHitTheTabsTheirTrianglesBelongTo) {
  Fill(4);
  Resize(600);
  tabs.SetCurSel(2);
  const CRect body0 = tabs.GetItemRect(0), body1 = tabs.GetItemRect(1), body2 = tabs.GetItemRect(2),
              body3 = tabs.GetItemRect(3);
  const int e = CRoraraTabCtrl::kEdgeWidth;
  const int bottom = kStripHeight - 1;
  const struct {
    CPoint at;
    int tab;
  } cases[] = {
      {CPoint(1, 1), 0},                         // the first tab's edge, upper left
      {CPoint(e - 2, bottom), -1},               // the first tab's edge, lower right
      {body0.CenterPoint(), 0},                  // a body
      {CPoint(body0.right + 1, 1), 0},           // edge 0|1, upper left: the tab before
      {CPoint(body0.right + e - 1, 9), 1},       // edge 0|1, right triangle: the tab after
      {CPoint(body0.right + e / 2, bottom), -1}, // edge 0|1, lower middle
      {CPoint(body1.right + e - 1, 1), 2},       // edge 1|2 before the selection, upper right: the selection
      {CPoint(body1.right + 1, 9), 1},           // edge 1|2, left triangle: the tab before
      {CPoint(body1.right + e / 2, bottom), -1}, // edge 1|2, lower middle
      {CPoint(body2.right + 1, 1), 2},           // edge 2|3 after the selection, upper left: the selection
      {CPoint(body3.right + 1, 1), 3},           // the right end after the last tab
      {CPoint(body3.right + e - 1, bottom), -1}, // the right end, lower right
      {CPoint(body3.right + e + 20, 5), -1},     // beyond the strip's tabs
  };
  for (const auto& c : cases) EXPECT_EQ(tabs.HitTest(c.at), c.tab) << c.at.x << "," << c.at.y;
}

// A click on a tab selects it and tells the owner; the scroll buttons step the selection, the third button's menu
// picks any tab, and a click on the selected tab tells nobody.
TEST_F(RoraraTabCtrlTest, ClicksSelectTabsAndTellTheOwner) {
  Fill(10);
  Resize(260);
  ASSERT_TRUE(tabs.IsOverflow());
  Click(tabs.GetItemRect(1).CenterPoint());
  Click(tabs.GetItemRect(1).CenterPoint());
  Click(tabs.GetButtonRect(CKVTabCtrl::kButtonScrollRight).CenterPoint());
  Click(tabs.GetButtonRect(CKVTabCtrl::kButtonScrollLeft).CenterPoint());
  auto previous = CMenu::SetTrackResponder([](const CMenu& menu) {
    EXPECT_EQ(menu.GetMenuItemCount(), 10);
    return menu.GetMenuItemID(8);
  });
  Click(tabs.GetButtonRect(CKVTabCtrl::kButtonMenu).CenterPoint());
  CMenu::SetTrackResponder(previous);
  const std::vector<std::pair<int, int>> expected = {{1, 0}, {2, 1}, {1, 2}, {8, 1}};
  ASSERT_EQ(owner.selections.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(owner.selections[i].now, expected[i].first) << i;
    EXPECT_EQ(owner.selections[i].before, expected[i].second) << i;
  }
  EXPECT_EQ(tabs.GetCurSel(), 8);
  EXPECT_FALSE(tabs.GetItemRect(8).IsRectEmpty());
}

// The strip draws the slanted pieces over colour 20 and writes its labels in 42 and 43; with no tabs nothing but
// the background shows. A picture of an overflowing strip is left for a person to look at.
TEST_F(RoraraTabCtrlTest, TheStripDrawsItsPiecesOverTheBackground) {
  CColorSet colours;
  ASSERT_TRUE(CColorSet::LoadFromXmlText("<Result><Colorset style=\"1\">"
                                         "<color ID=\"20\" R=\"0\" G=\"0\" B=\"0\"/>"
                                         "<color ID=\"42\" R=\"200\" G=\"0\" B=\"0\"/>"
                                         "<color ID=\"43\" R=\"0\" G=\"0\" B=\"200\"/>"
                                         "</Colorset></Result>"));
  ASSERT_TRUE(colours.LoadScheme(1));
  tabs.SetColorSet(&colours);
  tabs.SetBKColor(RGB(0, 0, 0));
  ASSERT_NE(tabs.GetTagBitmap(), nullptr) << "the strip picture is shipped";
  Fill(0);
  {
    WindowPicture empty(&tabs);
    ASSERT_TRUE(empty.ok);
    for (int x = 0; x < 600; x += 7) EXPECT_EQ(empty.At(x, 9), RGB(0, 0, 0)) << x;
  }
  Fill(12);
  Resize(420);
  tabs.SetShowRotationBtn(TRUE);
  tabs.SetCurSel(3);
  WindowPicture picture(&tabs);
  ASSERT_TRUE(picture.ok);
  // Bodies show their faces, not the background; the mask colour of the pieces never shows.
  const CRect selected = tabs.GetItemRect(3), other = tabs.GetItemRect(tabs.GetFirstVisible() == 3 ? 4 : 2);
  EXPECT_NE(picture.At(selected.left + 1, 2), RGB(0, 0, 0));
  EXPECT_NE(picture.At(other.left + 1, 2), RGB(0, 0, 0));
  EXPECT_NE(picture.At(selected.left + 1, 2), picture.At(other.left + 1, 2)) << "the selected tab stands out";
  int masked = 0;
  for (int x = 0; x < 420; ++x)
    for (int y = 0; y < kStripHeight; ++y)
      if (picture.At(x, y) == CKVTabCtrl::kTagBitmapMask) ++masked;
  EXPECT_EQ(masked, 0);
  // The labels: reddish pixels only in the selected body, bluish ones in the others.
  auto countNear = [&](const CRect& r, auto test) {
    int n = 0;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y) n += test(picture.At(x, y)) ? 1 : 0;
    return n;
  };
  auto reddish = [](COLORREF c) { return GetRValue(c) > 120 && GetGValue(c) < 90 && GetBValue(c) < 90; };
  auto bluish = [](COLORREF c) { return GetBValue(c) > 120 && GetRValue(c) < 90 && GetGValue(c) < 90; };
  EXPECT_GT(countNear(selected, reddish), 0);
  EXPECT_EQ(countNear(selected, bluish), 0);
  EXPECT_GT(countNear(other, bluish), 0);
  EXPECT_EQ(countNear(other, reddish), 0);
  tabs.SetSelectionMark(FALSE);
  WindowPicture unmarked(&tabs);
  EXPECT_TRUE(unmarked.ok);
  EXPECT_EQ(tabs.GetLabelColors(3, true).text, RGB(0, 0, 200));
  tabs.SetSelectionMark(TRUE);
  EXPECT_TRUE(RenderToPng(&tabs, testing::TempDir() + "rorara-tabs-overflow.png"));
  // The shared scheme store goes back to the shipped schemes.
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  EXPECT_TRUE(CColorSet::LoadFromResource(141));
  CColorSet::SetResourceFolder("");
}

// Printing copies the strip as drawn, each pixel scale × scale, at the given place; a printer DC writes it to a
// PDF file.
TEST_F(RoraraTabCtrlTest, PrintingCopiesTheStripAsDrawn) {
  Fill(6);
  Resize(420);
  tabs.SetBKColor(RGB(10, 20, 30));
  WindowPicture picture(&tabs);
  ASSERT_TRUE(picture.ok);
  CBitmap paper;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  ASSERT_TRUE(paper.CreateCompatibleBitmap(&dc, 900, 60));
  dc.SelectObject(&paper);
  dc.FillSolidRect(CRect(0, 0, 900, 60), RGB(255, 255, 255));
  EXPECT_FALSE(tabs.PrintTo(nullptr, 2, 0, 0));
  EXPECT_FALSE(tabs.PrintTo(&dc, 0, 0, 0));
  ASSERT_TRUE(tabs.PrintTo(&dc, 2, 5, 7));
  for (CPoint p : {CPoint(3, 3), tabs.GetItemRect(0).CenterPoint(), tabs.GetItemRect(2).CenterPoint(),
                   CPoint(415, 9), tabs.GetButtonRect(CKVTabCtrl::kButtonMenu).CenterPoint()})
    EXPECT_EQ(dc.GetPixel(5 + 2 * p.x, 7 + 2 * p.y), picture.At(p.x, p.y)) << p.x << "," << p.y;
  EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255)) << "nothing outside the copy";

  const std::string pdf = testing::TempDir() + "rorara-tabs.pdf";
  std::filesystem::remove(pdf);
  PrinterDefaults defaults;
  defaults.outputFile = pdf;
  CPrintDC printer;
  ASSERT_TRUE(printer.CreatePrinterDC(defaults));
  ASSERT_GT(printer.StartDoc("tabs"), 0);
  ASSERT_GT(printer.StartPage(), 0);
  tabs.PrintCtrl(&printer, 0);
  printer.EndPage();
  printer.EndDoc();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 500u);
}

}  // namespace rorara_test
