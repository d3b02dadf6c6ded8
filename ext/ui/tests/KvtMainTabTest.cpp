// The containers' tab control on the offscreen platform: tabs inserted with and without their view windows, a
// view attached to its tab when first created, and cyclic selection at both ends.

#include "ext/ui/KvtMainTab.h"

#include <gtest/gtest.h>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"

namespace {

class TabHost : public CWnd {
 public:
  CKvtMainTab tabs;
  int selChanges = 0;

  void Build() {
    ASSERT_TRUE(Create("Frame", "tab host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(tabs.Create(WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 400, 300), this, CKvtMainTab::kControlId));
  }

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) ++selChanges;
    return TRUE;
  }
};

TEST(KvtMainTabTest, ViewsGoInWithTheirTabOrLaterAndOnlyTheSelectedOneShows) {
  TabHost host;
  host.Build();
  CWnd first, later;
  ASSERT_TRUE(first.Create("View", "", WS_CHILD, CRect(), &host.tabs, 0xE900));
  ASSERT_TRUE(later.Create("View", "", WS_CHILD, CRect(), &host.tabs, 0xE901));

  EXPECT_EQ(host.tabs.InsertView(0, "委託", &first), 0);
  EXPECT_EQ(host.tabs.InsertView(1, "成交", nullptr), 1);
  EXPECT_EQ(host.tabs.InsertView(9, "庫存", nullptr), 2) << "an index past the end appends";
  EXPECT_EQ(host.tabs.InsertView(-1, "x", nullptr), -1);
  EXPECT_EQ(host.tabs.GetItemCount(), 3);
  EXPECT_EQ(host.tabs.GetItemText(2), "庫存");
  EXPECT_EQ(host.tabs.GetItemWnd(0), &first);
  EXPECT_EQ(host.tabs.GetItemWnd(1), nullptr);

  // A window of another parent is refused; the tab's own child is attached.
  CWnd stranger;
  ASSERT_TRUE(stranger.Create("View", "", WS_CHILD, CRect(), &host, 0xE902));
  EXPECT_FALSE(host.tabs.SetHandle(1, &stranger));
  EXPECT_FALSE(host.tabs.SetHandle(5, &later));
  EXPECT_TRUE(host.tabs.SetHandle(1, &later));
  EXPECT_EQ(host.tabs.GetItemWnd(1), &later);

  host.tabs.SetCurSel(1);
  EXPECT_TRUE(later.IsWindowVisible());
  EXPECT_FALSE(first.IsWindowVisible());
}

TEST(KvtMainTabTest, CyclicSelectionWrapsAtBothEndsAndTellsTheParent) {
  TabHost host;
  host.Build();
  for (int i = 0; i < 3; ++i) host.tabs.InsertView(i, "tab " + std::to_string(i), nullptr);
  const struct { int from; int step; int to; } cases[] = {{2, 1, 0}, {0, -1, 2}, {1, 1, 2}, {1, -1, 0}, {0, 4, 1}};
  for (const auto& c : cases) {
    host.tabs.SetCurSel(c.from);
    const int heard = host.selChanges;
    EXPECT_EQ(host.tabs.SelectCyclic(c.step), c.to) << c.from << " by " << c.step;
    EXPECT_EQ(host.selChanges, heard + 1);
  }
  CKvtMainTab empty;
  EXPECT_EQ(empty.SelectCyclic(1), -1);
}

}  // namespace
