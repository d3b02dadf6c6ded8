// The pane's mode tool bar: an object first, its window made on demand under the pane and gone with it.

#include <string>

#include <gtest/gtest.h>

#include "controls/ModeToolBar.h"

namespace {

constexpr UINT kBarId = 77;

TEST(ModeToolBarTest, WindowIsMadeOnDemandHiddenUnderItsPaneAndGoesWithIt) {
  CModeToolBar bar;
  EXPECT_FALSE(bar.IsBarCreated());
  EXPECT_FALSE(bar.CreateBar(nullptr, kBarId));

  CWnd pane;
  ASSERT_TRUE(pane.Create(std::string(), "pane", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(bar.CreateBar(&pane, kBarId));
  EXPECT_TRUE(bar.IsBarCreated());
  EXPECT_EQ(bar.GetParent(), &pane);
  EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(kBarId));
  EXPECT_FALSE(bar.IsWindowVisible());
  // One window per bar.
  EXPECT_FALSE(bar.CreateBar(&pane, kBarId));

  pane.DestroyWindow();
  EXPECT_FALSE(bar.IsBarCreated());
}

}  // namespace
