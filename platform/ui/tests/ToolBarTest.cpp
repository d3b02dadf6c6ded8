#include "platform/ui/ToolBar.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/UiTestSupport.h"

namespace {
class FrameWnd : public CWnd {
 public:
  std::vector<UINT> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(wParam));
    return TRUE;
  }
};
}  // namespace

TEST(ToolBarTest, ButtonsSendTheirCommandToTheOwnerWhenEnabled) {
  FrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 7010));
  ASSERT_TRUE(bar.AddButton(6001, "Quote"));
  ASSERT_TRUE(bar.AddSeparator());
  ASSERT_TRUE(bar.AddButton(6002, "Tick", 3));
  CWnd box;
  ASSERT_TRUE(box.Create("Edit", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &bar, 5013));
  ASSERT_TRUE(bar.AddControl(&box, 5013));
  ASSERT_TRUE(bar.InsertButton(0, 6290, "Reports"));
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{6290, 6001, 0, 6002, 5013}));
  EXPECT_EQ(bar.CommandToIndex(6002), 3);
  EXPECT_EQ(bar.GetItemID(9), static_cast<UINT>(-1));
  EXPECT_GT(bar.GetBarHeight(), 0);

  EXPECT_TRUE(bar.ClickButton(6001));
  bool connected = false;
  bar.SetUpdateHandler([&connected](CCmdUI& ui) {
    ui.Enable(connected || ui.m_nID == 6002);
    ui.SetCheck(ui.m_nID == 6002);
  });
  bar.UpdateCommandUI();
  EXPECT_FALSE(bar.IsButtonEnabled(6001));
  EXPECT_TRUE(bar.IsButtonChecked(6002));
  EXPECT_FALSE(bar.ClickButton(6001));
  EXPECT_TRUE(bar.ClickButton(6002));
  EXPECT_FALSE(bar.ClickButton(5013)) << "an embedded control is not a button";
  EXPECT_FALSE(bar.ClickButton(4242));
  connected = true;
  bar.UpdateCommandUI();
  EXPECT_TRUE(bar.ClickButton(6001));
  EXPECT_EQ(frame.commands, (std::vector<UINT>{6001, 6002, 6001}));

  EXPECT_TRUE(bar.SetButtonVisible(6002, FALSE));
  EXPECT_FALSE(bar.IsButtonVisible(6002));
  EXPECT_TRUE(bar.IsButtonVisible(6001));
  EXPECT_FALSE(bar.SetButtonVisible(4242, FALSE));
  EXPECT_TRUE(bar.SetButtonText(6001, "Quotes"));
  EXPECT_EQ(bar.GetButtonText(6001), "Quotes");
  EXPECT_TRUE(bar.RemoveButton(6001));
  EXPECT_FALSE(bar.RemoveButton(6001));
  EXPECT_TRUE(bar.RemoveButton(5013));
  EXPECT_TRUE(IsWindow(box.GetSafeHwnd())) << "the embedded control stays its owner's";
  bar.RemoveAll();
  EXPECT_EQ(bar.GetButtonCount(), 0);
  box.DestroyWindow();
  bar.DestroyWindow();
  frame.DestroyWindow();
}

TEST(ToolBarTest, TheStatusBarKeepsItsPanesTexts) {
  FrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
  CStatusBar status;
  ASSERT_TRUE(status.CreateStatusBar(&frame, 59393));
  ASSERT_TRUE(status.SetPanes({{0, 0, "Ready"}, {101, 80, ""}, {102, 60, "12:00"}}));
  EXPECT_EQ(status.GetPaneCount(), 3);
  EXPECT_EQ(status.CommandToIndex(102), 2);
  EXPECT_EQ(status.CommandToIndex(999), -1);
  EXPECT_TRUE(status.SetPaneText(1, "Connected"));
  EXPECT_EQ(status.GetPaneText(1), "Connected");
  EXPECT_FALSE(status.SetPaneText(3, "x"));
  EXPECT_EQ(status.GetPaneText(-1), "");
  status.SetMinHeight(22);
  EXPECT_GE(status.GetBarHeight(), 22);
  status.DestroyWindow();
  frame.DestroyWindow();
}
