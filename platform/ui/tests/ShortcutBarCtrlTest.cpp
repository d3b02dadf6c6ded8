// The shortcut bar: the first items get a row each at the bottom, the rest share the last row; a click on
// another item shows its window in place of the last one's and tells the parent, a right click tells the point.

#include "platform/ui/ShortcutBarCtrl.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdBar = 6663;
constexpr int kIdPageA = 6664;
constexpr int kIdPageB = 6665;
constexpr int kItemHeight = 22;

class BarDlg : public CDialog {
 public:
  BarDlg() : CDialog(380) {}
  CShortcutBarCtrl bar;
  CWnd pageA, pageB;
  std::vector<std::pair<WPARAM, LPARAM>> heard;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Bar").Size(300, 320);
    tpl.Button(IDOK, "Close", CRect(210, 285, 290, 310));
  }
  BOOL OnInitDialog() override {
    bar.Create(WS_VISIBLE, CRect(0, 0, 200, 280), this, kIdBar);
    pageA.Create(std::string(), std::string(), WS_CHILD, CRect(), &bar, kIdPageA);
    pageB.Create(std::string(), std::string(), WS_CHILD, CRect(), &bar, kIdPageB);
    bar.SetExpandedLinesCount(2);
    bar.SetItemSize(kItemHeight);
    bar.AddItem(1, &pageA)->SetCaption("A");
    bar.AddItem(2, &pageB)->SetCaption("B");
    bar.AddItem(3, nullptr)->SetCaption("C");
    bar.AddItem(4, nullptr)->SetCaption("D");
    bar.SelectItem(bar.FindItem(1));
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == XTPWM_SHORTCUTBAR_NOTIFY) {
      heard.emplace_back(wParam, lParam);
      return 1;
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }
};

void Click(CShortcutBarCtrl& bar, CPoint at, bool right = false) {
  const LPARAM point = MAKELPARAM(at.x, at.y);
  bar.SendMessage(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, point);
  bar.SendMessage(right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, point);
}

}  // namespace

TEST(ShortcutBarCtrlTest, ItemsStackAtTheBottomAndAClickSwapsTheShownWindow) {
  BarDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<BarDlg&>(d);
    CShortcutBarCtrl& bar = host.bar;
    CRect client;
    bar.GetClientRect(&client);
    // Two rows of their own, then C and D halves of the last row; the chosen window fills what is above.
    struct Row {
      UINT id;
      CRect rect;
    };
    const int top = client.bottom - 3 * kItemHeight;
    const Row kRows[] = {{1, CRect(0, top, client.right, top + kItemHeight)},
                         {2, CRect(0, top + kItemHeight, client.right, top + 2 * kItemHeight)},
                         {3, CRect(0, top + 2 * kItemHeight, client.right / 2, client.bottom)},
                         {4, CRect(client.right / 2, top + 2 * kItemHeight, client.right, client.bottom)}};
    for (const Row& row : kRows) {
      CRect rect;
      ASSERT_TRUE(bar.GetItemRect(bar.FindItem(row.id), &rect)) << row.id;
      EXPECT_EQ(rect, row.rect) << row.id;
      EXPECT_EQ(bar.HitTest(rect.CenterPoint()), bar.FindItem(row.id));
    }
    EXPECT_EQ(bar.GetClientPaneRect(), CRect(0, 0, client.right, top));
    EXPECT_TRUE(host.pageA.IsWindowVisible());
    CRect shown;
    host.pageA.GetWindowRect(&shown);
    EXPECT_EQ(shown.Height(), top);

    // B chosen: A goes, B shows in its place, and the parent hears of the new item.
    CRect rowB;
    bar.GetItemRect(bar.FindItem(2), &rowB);
    Click(bar, rowB.CenterPoint());
    EXPECT_EQ(bar.GetSelectedItem(), bar.FindItem(2));
    EXPECT_FALSE(host.pageA.IsWindowVisible());
    EXPECT_TRUE(host.pageB.IsWindowVisible());
    ASSERT_EQ(host.heard.size(), 1u);
    EXPECT_EQ(host.heard[0].first, XTP_SBN_SELECTION_CHANGED);
    EXPECT_EQ(reinterpret_cast<CShortcutBarItem*>(host.heard[0].second), bar.FindItem(2));
    // The chosen item again is no change; a right click tells the point, whatever lies there.
    host.heard.clear();
    Click(bar, rowB.CenterPoint());
    EXPECT_TRUE(host.heard.empty());
    Click(bar, CPoint(5, top + 2 * kItemHeight + 3), true);
    ASSERT_EQ(host.heard.size(), 1u);
    EXPECT_EQ(host.heard[0].first, XTP_SBN_RCLICK);
    EXPECT_EQ(GET_X_LPARAM(host.heard[0].second), 5);
    EXPECT_EQ(GET_Y_LPARAM(host.heard[0].second), top + 2 * kItemHeight + 3);
    EXPECT_EQ(bar.GetSelectedItem(), bar.FindItem(2));

    // Emptied, the bar holds nothing to hit and chooses nothing.
    bar.RemoveAllItems();
    EXPECT_EQ(bar.GetSelectedItem(), nullptr);
    EXPECT_EQ(bar.HitTest(rowB.CenterPoint()), nullptr);
    EXPECT_EQ(bar.GetClientPaneRect(), client);
  });
}
