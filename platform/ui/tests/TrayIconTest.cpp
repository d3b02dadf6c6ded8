/*
 * Takes a tray icon from creation to destruction and compares what its getters report with what
 * was last set. The picture-cycling case runs on timed changes, and the mouse case on messages
 * reaching an owner window, so both turn the event loop through the Spin helpers until the result
 * arrives. The other cases call and compare directly. Most icons here are created with a null
 * owner, as only the mouse case needs a window to listen.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/TrayIcon.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// The message number handed to Create. The owner receives it as the message itself, with the mouse
// message in lParam.
constexpr UINT kNotify = 10045;

TEST(TrayIcon, KeepsWhatItShows) {
  CTrayIcon tray;
  EXPECT_FALSE(tray.SetIcon(5));  // nothing before Create
  EXPECT_FALSE(tray.ShowBalloonTip("x", "y"));
  ASSERT_TRUE(tray.Create("Terminal", nullptr, kNotify, 6688, 2, 1940));
  // A second Create on a live icon is refused and changes nothing: the checks below still find
  // 6688 and "Terminal", not 1 and "again".
  EXPECT_FALSE(tray.Create("again", nullptr, kNotify, 1));
  EXPECT_TRUE(tray.IsCreated());
  EXPECT_TRUE(tray.IsVisible());
  EXPECT_EQ(tray.GetIconId(), 6688u);
  EXPECT_EQ(tray.GetTooltipText(), "Terminal");
  EXPECT_EQ(tray.GetMenuId(), 2u);
  EXPECT_EQ(tray.GetDefaultMenuItem(), 1940u);

  struct Step {
    UINT icon;
    const char* tip;
    const char* balloon;
    const char* title;
    UINT kind;
  };
  const std::vector<Step> steps = {
      {6687, "Terminal - connected", "connected", "Terminal", NIIF_INFO},
      {6688, "Terminal - offline", "", "Terminal", NIIF_NONE},  // an empty text clears the balloon
      {7022, "Trade", "order filled", "Terminal", NIIF_WARNING},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(tray.SetIcon(s.icon));
    ASSERT_TRUE(tray.SetTooltipText(s.tip));
    ASSERT_TRUE(tray.ShowBalloonTip(s.balloon, s.title, s.kind, 10));
    EXPECT_EQ(tray.GetIconId(), s.icon);
    EXPECT_EQ(tray.GetTooltipText(), s.tip);
    EXPECT_EQ(tray.GetBalloonText(), s.balloon);
    // An empty balloon text drops the title as well. The second step passes "Terminal" and reads
    // back "", while its kind NIIF_NONE is still kept.
    EXPECT_EQ(tray.GetBalloonTitle(), std::string(s.balloon).empty() ? "" : s.title);
    EXPECT_EQ(tray.GetBalloonIconKind(), s.kind);
  }
  tray.HideIcon();
  EXPECT_FALSE(tray.IsVisible());
  tray.ShowIcon();
  EXPECT_TRUE(tray.IsVisible());
  tray.Destroy();
  EXPECT_FALSE(tray.IsCreated());
  EXPECT_FALSE(tray.IsVisible());
}

TEST(TrayIcon, AnimatesOverItsPicturesAndComesBack) {
  CTrayIcon tray;
  ASSERT_TRUE(tray.Create("Terminal", nullptr, kNotify, 6688));
  ASSERT_TRUE(tray.SetAnimationIcons({159, 160, 161, 162}));
  tray.StartAnimation(10);
  EXPECT_TRUE(tray.IsAnimationRunning());
  std::set<UINT> seen;
  // The set fills with distinct ids as the pictures change. If the creation icon 6688 were still
  // showing after StartAnimation, it would take one of the four places and the comparison below
  // would fail.
  ASSERT_TRUE(SpinUntil([&] {
    seen.insert(tray.GetIconId());
    return seen.size() == 4;
  }, 5000));
  EXPECT_EQ(seen, (std::set<UINT>{159, 160, 161, 162}));
  // A picture set while animating shows once the animation stops.
  tray.SetIcon(6687);
  EXPECT_NE(tray.GetIconId(), 6687u);
  tray.StopAnimation();
  EXPECT_FALSE(tray.IsAnimationRunning());
  EXPECT_EQ(tray.GetIconId(), 6687u);
  // Without pictures there is nothing to animate.
  CTrayIcon plain;
  ASSERT_TRUE(plain.Create("x", nullptr, kNotify, 1));
  EXPECT_FALSE(plain.SetAnimationIcons({}));
  plain.StartAnimation(10);
  EXPECT_FALSE(plain.IsAnimationRunning());
}

TEST(TrayIcon, MouseNotificationsReachTheOwner) {
  RecordingWnd owner;
  ASSERT_TRUE(owner.CreateHidden("TrayOwner"));
  CTrayIcon tray;
  ASSERT_TRUE(tray.Create("Terminal", &owner, kNotify, 6688));
  const std::vector<UINT> mouse = {WM_LBUTTONUP, WM_RBUTTONUP, WM_LBUTTONDBLCLK};
  for (UINT m : mouse) tray.OnTrayNotification(m);
  ASSERT_TRUE(SpinUntil([&] { return owner.Log().size() == mouse.size(); }));
  std::vector<Received> log = owner.Log();
  for (size_t i = 0; i < mouse.size(); ++i) {
    EXPECT_EQ(log[i].msg, kNotify);
    EXPECT_EQ(static_cast<UINT>(log[i].lp), mouse[i]);
  }
  // The owner goes before the icon that points to it. The short spin afterwards gives a wrongly
  // sent message time to arrive while the test is still running.
  owner.DestroyWindow();
  tray.OnTrayNotification(WM_LBUTTONUP);  // the owner is gone: nothing happens
  SpinFor(20);
}

TEST(TrayIcon, GeometryIsUnknownWithoutADesktopTray) {
  CTrayIcon tray;
  CRect rect(1, 2, 3, 4);
  EXPECT_FALSE(tray.GetIconGeometry(&rect));
  ASSERT_TRUE(tray.Create("Terminal", nullptr, kNotify, 6688));
  // Only a machine without a tray gives a known answer, so the check depends on it. A refused call
  // must leave the caller's rectangle at 1, 2, 3, 4.
  if (!CTrayIcon::IsSystemTrayAvailable()) {
    EXPECT_FALSE(tray.GetIconGeometry(&rect));
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
  }
}

}  // namespace
