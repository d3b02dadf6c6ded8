// The wizard's step column: entries of title and description, the current and the page's own entry, and a
// click on entry n told to the parent as a left button with flags 0 and x = n.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/ui/VerticalTab.h"
#include "platform/ui/Wnd.h"

namespace {

// Both tests put a step column into a parent window that stores the flags and point of every left
// button press reaching it. The first works on the entry list and its two marks through the
// column's own methods; the second sends raw mouse messages to the column and reads what the
// parent stored.
constexpr UINT kStepColumnId = 8464;

class StepHost : public CWnd {
 public:
  std::vector<std::pair<UINT, CPoint>> clicks;

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override { clicks.emplace_back(flags, point); }
};

}  // namespace

TEST(VerticalTabTest, EntriesKeepTheirTextsAndTheMarksStayOnEntriesThatExist) {
  StepHost host;
  ASSERT_TRUE(host.Create("StepHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 400), nullptr, 0));
  CVerticalTab tab;
  ASSERT_TRUE(tab.Create("RIR", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 300), &host, kStepColumnId));
  EXPECT_EQ(tab.GetWindowText(), "RIR");
  EXPECT_EQ(tab.GetDlgCtrlID(), static_cast<int>(kStepColumnId));
  tab.AddHeader("報價", "");
  tab.AddHeader(47100, "");
  tab.AddHeader("商品", "選擇商品");
  ASSERT_EQ(tab.GetHeaderCount(), 3);
  // An entry added by text has title id 0; one added by id keeps the id beside the loaded title.
  EXPECT_EQ(tab.GetHeader(0).titleId, 0u);
  EXPECT_EQ(tab.GetHeader(1).titleId, 47100u);
  EXPECT_EQ(tab.GetHeader(1).title, LoadString(47100));
  EXPECT_EQ(tab.GetHeader(2).description, "選擇商品");
  const struct {
    int set;
    // The rows run on one column, so their order counts: 3 and -1 lie outside entries 0 to 2, and
    // both marks then read 0, as the row before left them.
    int active;
  } rows[] = {{2, 2}, {0, 0}, {3, 0}, {-1, 0}, {1, 1}};
  for (const auto& row : rows) {
    tab.SetActiveTab(row.set);
    tab.SetFixedTab(row.set);
    EXPECT_EQ(tab.GetActiveTab(), row.active) << row.set;
    EXPECT_EQ(tab.GetFixedTab(), row.active) << row.set;
  }
  tab.RemoveAll();
  EXPECT_EQ(tab.GetHeaderCount(), 0);
  EXPECT_EQ(tab.GetActiveTab(), -1);
  EXPECT_EQ(tab.GetFixedTab(), -1);
  host.DestroyWindow();
}

TEST(VerticalTabTest, AClickOnEntryNReachesTheParentWithFlagsZeroAndXn) {
  StepHost host;
  ASSERT_TRUE(host.Create("StepHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 400), nullptr, 0));
  CVerticalTab tab;
  ASSERT_TRUE(tab.Create("RIR", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 300), &host, kStepColumnId));
  for (const char* title : {"報價", "商品", "版面", "完成"}) tab.AddHeader(title, "");
  const int h = CVerticalTab::kHeaderHeight;
  const struct {
    int y;
    int entry;  // -1: nothing told
  } rows[] = {{1, 0}, {h - 1, 0}, {h, 1}, {2 * h + h / 2, 2}, {4 * h - 1, 3}, {4 * h + 3, -1}, {290, -1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.y);
    host.clicks.clear();
    // Sent with MK_LBUTTON and x = 30, so the flags 0 and x = n checked below cannot be the
    // message merely passed on.
    tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, row.y));
    if (row.entry < 0) {
      EXPECT_TRUE(host.clicks.empty());
      continue;
    }
    ASSERT_EQ(host.clicks.size(), 1u);
    EXPECT_EQ(host.clicks[0].first, 0u) << "flags 0: an entry's click, not the parent's own mouse";
    EXPECT_EQ(host.clicks[0].second.x, row.entry);
    EXPECT_EQ(host.clicks[0].second.y, 0);
  }
  host.DestroyWindow();
}
