/*
 * Shows a popup list under real host windows and drives it by selection steps, direct row clicks,
 * sent mouse messages and Qt clicks. What the list does comes back through its handlers for
 * choosing, drawing, height changes and dismissal, which write into locals of the test. The
 * painting test also has the list draw into a bitmap, to check rows and single pixels. A list is
 * created on a parent window before it gets its items, and is destroyed before that parent.
 */
#include "platform/ui/PopupList.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

TEST(PopupListTest, KeysStepOverTheSeparatorAndClicksReportRows) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CPopupList list;
  ASSERT_TRUE(list.CreateList(&frame));
  list.SetItems({"2330.TW", "-", "2303.TW", "2317.TW", ">"}, "-", "More...", ">");
  EXPECT_EQ(list.GetCount(), 5);
  EXPECT_EQ(list.GetCurSel(), -1);
  struct Step {
    int delta;
    int sel;
  } steps[] = {{1, 0}, {1, 2}, {-1, 0}, {-1, 0}, {10, 4}, {-2, 2}, {-1, 0}};
  // From no selection, +1 gives 0 and the next +1 passes separator 1 to reach 2. After -1 back to
  // 0, another -1 stays there; +10 stops at the last row 4, -2 lands on 2, and -1 passes the
  // separator again to 0.
  for (const Step& s : steps) {
    list.MoveSelection(s.delta);
    EXPECT_EQ(list.GetCurSel(), s.sel) << s.delta;
  }
  std::vector<int> chosen;
  list.SetChooseHandler([&chosen](int i) { chosen.push_back(i); });
  EXPECT_FALSE(list.ClickRow(1)) << "the separator is not a choice";
  EXPECT_TRUE(list.ClickRow(4));
  // Five items end at index 4, so 5 is past the list: the answer is false and the handler is not
  // called.
  EXPECT_FALSE(list.ClickRow(5));
  EXPECT_EQ(chosen, (std::vector<int>{4}));
  EXPECT_EQ(list.GetText(4), ">");

  list.Popup(CRect(10, 10, 110, 30), 200, 150);
  EXPECT_TRUE(list.IsPoppedUp());
  EXPECT_TRUE(list.IsWindowVisible());
  EXPECT_EQ(list.GetListHeight(), 150);
  list.Hide();
  EXPECT_FALSE(list.IsPoppedUp());
  list.DestroyWindow();
  frame.DestroyWindow();
}

namespace {
struct DrawnRow {
  std::string text;
  CRect rect;
  bool selected;
};
}  // namespace

TEST(PopupListTest, RowsArePaintedByTheOwnerAndOnlyThoseThereAre) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CPopupList list;
  ASSERT_TRUE(list.CreateList(&frame));
  list.SetItemHeight(16);
  std::vector<DrawnRow> drawn;
  list.SetDrawItemHandler([&drawn](CDC& dc, const CRect& rect, const std::string& text, bool selected) {
    drawn.push_back({text, rect, selected});
    dc.FillSolidRect(rect, RGB(255, 0, 0));
  });
  list.Popup(CRect(0, 0, 100, 20), 120, 200);

  struct Case {
    std::vector<std::string> items;
    int top;
    int sel;
    std::vector<std::string> painted;
  } cases[] = {
      {{"A", "B", "C"}, 0, 1, {"A", "B", "C"}},
      {{}, 0, -1, {}},
      // 200 - 2 frame - 6 band leaves 192 pixels: twelve rows of 16.
      {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}, 0, -1,
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
      {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}, 5, 13,
       {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
  };
  // In the last case top 5 would leave only 9 of the 14 rows to show, so the list falls back to
  // top 2, the highest that still fills 12 rows.
  for (const Case& c : cases) {
    list.SetItems(c.items, "-", "More", ">");
    list.SetTopIndex(c.top);
    // A case with -1 sets nothing, yet expects no row drawn as selected, so the first case's
    // selection must not outlive its items.
    if (c.sel >= 0) list.SetCurSel(c.sel);
    // The row count follows from the height alone, so it is 12 for the empty list too.
    EXPECT_EQ(list.GetVisibleRows(), 12);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, 120, 200);
    // Declared after the bitmap and so destroyed first, while the bitmap selected into it still
    // exists.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    // Drops rows logged by any paint of the window itself, so that just the DrawList call below
    // counts.
    drawn.clear();
    list.DrawList(dc, 120, 200);
    std::vector<std::string> texts;
    for (const DrawnRow& row : drawn) texts.push_back(row.text);
    EXPECT_EQ(texts, c.painted) << c.items.size() << " rows from " << c.top;
    for (size_t i = 0; i < drawn.size(); ++i) {
      // The one-pixel frame shifts everything by 1: row 0 spans y 1 to 17 and row 11 spans 177 to
      // 193.
      EXPECT_EQ(drawn[i].rect, CRect(1, 1 + 16 * static_cast<int>(i), 119, 17 + 16 * static_cast<int>(i)));
      EXPECT_EQ(drawn[i].selected, c.sel >= 0 && drawn[i].text == c.items[static_cast<size_t>(c.sel)]);
    }
    // Below the last painted row the list stays blank; the frame and the band are the list's own.
    const int below = 1 + 16 * static_cast<int>(drawn.size()) + 2;
    // Three rows give 51 and no rows give 3; twelve give 195, which is already in the band, so
    // there is no blank space to look at.
    if (below < 192) {
      EXPECT_NE(dc.GetPixel(60, below), RGB(255, 0, 0));
    }
    EXPECT_NE(dc.GetPixel(0, 100), RGB(255, 0, 0));
    EXPECT_NE(dc.GetPixel(60, 196), RGB(255, 0, 0));
  }
  list.DestroyWindow();
  frame.DestroyWindow();
}

TEST(PopupListTest, TheBottomEdgeSizesTheListAndAClickChoosesARow) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CPopupList list;
  ASSERT_TRUE(list.CreateList(&frame));
  list.SetItemHeight(20);
  list.SetMinHeight(80);
  list.SetItems({"A", "-", "B"}, "-", "More", ">");
  std::vector<int> heights;
  list.SetHeightChangedHandler([&heights](int h) { heights.push_back(h); });
  std::vector<int> chosen;
  list.SetChooseHandler([&chosen](int i) { chosen.push_back(i); });
  list.Popup(CRect(10, 10, 110, 30), 150, 40);
  EXPECT_EQ(list.GetListHeight(), 80) << "never below the least height";

  struct Drag {
    int dy;
    int height;
  } drags[] = {{60, 140}, {-30, 110}, {-100, 80}};
  // 80 + 60 is 140 and 140 - 30 is 110; 110 - 100 would be 10 and stops at the least height, 80.
  for (const Drag& d : drags) {
    // Three pixels above the bottom edge lies in the sizing band. It is worked out anew for each
    // drag, since the one before moved the edge.
    const int y = list.GetListHeight() - 3;
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, y));
    EXPECT_TRUE(list.IsResizing());
    list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, y + d.dy));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, y + d.dy));
    EXPECT_FALSE(list.IsResizing());
    EXPECT_EQ(list.GetListHeight(), d.height) << d.dy;
  }
  // One report per drag, the one stopped at 80 included; Popup raising 40 to 80 is not reported.
  EXPECT_EQ(heights, (std::vector<int>{140, 110, 80}));

  // A press on the rows does not size; the release picks the row under the mouse, never the separator.
  list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 5));
  EXPECT_FALSE(list.IsResizing());
  // With the frame pixel taken off and rows of 20, y 45 is row 2, y 25 is row 1 and y 65 would be
  // row 3, past the end.
  list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 45));
  list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 25));
  list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 65));
  EXPECT_EQ(chosen, (std::vector<int>{2})) << "row 1 is the separator, below the rows is nothing";
  EXPECT_EQ(heights.size(), 3u);
  list.DestroyWindow();
  frame.DestroyWindow();
}

// A press anywhere but on the list or on its box (a button beside the box, another window) closes the list and
// tells the box; a press on the box or on the list leaves it up.
TEST(PopupListTest, APressOutsideTheListAndItsBoxClosesIt) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CWnd box;
  ASSERT_TRUE(box.Create("Box", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &frame, 5013));
  CWnd button;
  ASSERT_TRUE(button.Create("Button", "", WS_CHILD | WS_VISIBLE, CRect(120, 10, 150, 30), &frame, 5014));
  CPopupList list;
  // Created on the box and not on the frame: this parent is the box on which a press leaves the
  // list up.
  ASSERT_TRUE(list.CreateList(&box));
  list.SetItems({"2330.TW", "2303.TW"}, "-", "More...", ">");
  int dismissed = 0;
  list.SetDismissHandler([&dismissed] { ++dismissed; });
  CRect boxOnScreen;
  box.GetWindowRect(&boxOnScreen);
  const struct {
    CWnd* pressed;
    bool closes;
  } rows[] = {{&box, false}, {&list, false}, {&button, true}};
  for (const auto& row : rows) {
    list.Popup(boxOnScreen, 200, 120);
    ASSERT_TRUE(list.IsPoppedUp());
    // The click goes through Qt to the widget instead of by SendMessage, so the list has to notice
    // presses on windows other than its own.
    QTest::mouseClick(wndlayer::WidgetOf(row.pressed), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(list.IsPoppedUp() == FALSE, row.closes) << row.pressed->GetDlgCtrlID();
    EXPECT_EQ(list.IsWindowVisible() == FALSE, row.closes);
  }
  EXPECT_EQ(dismissed, 1);
  list.DestroyWindow();
  button.DestroyWindow();
  box.DestroyWindow();
  frame.DestroyWindow();
}
