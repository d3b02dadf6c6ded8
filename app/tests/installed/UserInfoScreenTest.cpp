// The user-information window on the installed program: chosen from the Help menu by a person's click and keys
// (the tray icon's menu holds the same command; a virtual display has no tray to click), it opens over the main
// frame on its authorisation page, whose list is drawn with a row per exchange of the login, not one flat colour.
#include <chrono>
#include <string>
#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

using namespace std::chrono_literals;

// The Help menu's place on the menu bar, and the keys that choose its second item (under the manual), the user
// information.
constexpr size_t kHelpMenu = 7;
constexpr const char* kUserInfoKeys = "Down Down Return";
// The window's caption.
constexpr const char* kUserInfoCaption = "使用者資訊";
// The authorisation list lies right of the page's menu, under the tabs, its title and its column titles, and
// above the page's information line, left of its scroll bar: an empty list is white there.
constexpr int kRowsLeft = 150;
constexpr int kRowsTop = 120;
constexpr int kRowsRight = 570;
constexpr int kRowsBottom = 330;

class UserInfoScreenTest : public InstalledProgramTest {};

TEST_F(UserInfoScreenTest, TheHelpMenusUserInformationShowsTheAuthorisationRows) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(ChooseFromMenu(kHelpMenu, kUserInfoKeys));
  XWindow window;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (const XWindow& shown : desktop_.WindowsOf(program_.Pid()))
          if (shown.title == kUserInfoCaption) {
            window = shown;
            return true;
          }
        return false;
      },
      10s))
      << "no user information after the Help menu's item";
  const CRect list(window.client.left + kRowsLeft, window.client.top + kRowsTop, window.client.left + kRowsRight,
                   window.client.top + kRowsBottom);
  const auto drawn = [&](const ScreenPicture& shown) {
    return InkShare(shown, list) >= kDrawnInkShare && InkSpread(shown, list) > 0.2;
  };
  const ScreenPicture picture = CaptureWhen("user-info", drawn, kPageDrawWait);
  EXPECT_GE(InkShare(picture, list), kDrawnInkShare) << "the list holds rows in " << PicturePath("user-info");
  EXPECT_GT(InkSpread(picture, list), 0.2) << "rows down the list, not a line, in " << PicturePath("user-info");
  StopProgram();
}

}  // namespace
