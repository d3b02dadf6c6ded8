#include "platform/ui/PopupList.h"

#include <gtest/gtest.h>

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
  for (const Step& s : steps) {
    list.MoveSelection(s.delta);
    EXPECT_EQ(list.GetCurSel(), s.sel) << s.delta;
  }
  std::vector<int> chosen;
  list.SetChooseHandler([&chosen](int i) { chosen.push_back(i); });
  EXPECT_FALSE(list.ClickRow(1)) << "the separator is not a choice";
  EXPECT_TRUE(list.ClickRow(4));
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
