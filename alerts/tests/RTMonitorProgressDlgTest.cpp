// The alert list's wait window on real offscreen windows: made modeless over its parent, centred on it, with its
// texts set while it has a window and refused before and after.
#include "alerts/RTMonitorProgressDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "alerts/AlertConstants.h"
#include "ext/base/RcFile.h"

namespace {

TEST(RTMonitorProgressDlgTest, CentredOnItsParentWithItsTextsSetOnlyWhileItHasAWindow) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "ProgressHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 80, 900, 680),
                              nullptr, 0));
  CRTMonitorProgressDlg dialog(&parent);
  EXPECT_FALSE(dialog.SetCaption("x")) << "no window yet";
  EXPECT_FALSE(dialog.SetMessage("x"));
  ASSERT_TRUE(dialog.Create(kAlertProgressDialogId, &parent));
  EXPECT_EQ(dialog.GetWindowText(), LoadString(kIdsAlertProgressCaption));
  EXPECT_EQ(dialog.GetDlgItemText(kAlertProgressMessageId), LoadString(kIdsAlertProgressMessage));
  EXPECT_FALSE(dialog.GetDlgItemText(kAlertProgressMessageId).empty());
  CRect outer, inner;
  parent.GetWindowRect(&outer);
  dialog.GetWindowRect(&inner);
  // Centred with the frame it is likely to get counted, which may differ from its real one by a pixel or two.
  constexpr int kFrameSlack = 4;
  EXPECT_LE(std::abs(inner.CenterPoint().x - outer.CenterPoint().x), kFrameSlack);
  EXPECT_LE(std::abs(inner.CenterPoint().y - outer.CenterPoint().y), kFrameSlack);
  EXPECT_TRUE(dialog.SetCaption("排序"));
  EXPECT_TRUE(dialog.SetMessage("10,000 筆"));
  EXPECT_EQ(dialog.GetWindowText(), "排序");
  EXPECT_EQ(dialog.GetDlgItemText(kAlertProgressMessageId), "10,000 筆");
  dialog.DestroyWindow();
  EXPECT_FALSE(dialog.SetMessage("x")) << "the window is gone";
  parent.DestroyWindow();
  kvRCFileFini();
}

}  // namespace
