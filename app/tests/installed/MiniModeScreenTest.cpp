// The mini key on the installed program, pressed as a person presses it: the main frame gives way to the small
// mini window, drawn with the application's title, and the key pressed again brings the frame back with its page.

#include "app/tests/installed/InstalledProgramTest.h"
#include "ext/ui/MiniModeWnd.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kSwitchWait = 20s;
// The mini window's own border and the edge pixels round it are left out when its drawing is judged.
constexpr int kMiniBorder = 3;
// The line the program logs for each switch of its state, and for a switch it cannot make.
constexpr const char* kSwitchLogLine = "CFrameMiniMode::";
constexpr const char* kQuotesConnectedLine = "the quotes are connected";

class MiniModeScreenTest : public InstalledProgramTest {
 protected:
  // The program's small window of the mini window's size, when one is on the screen.
  bool FindMiniWindow(XWindow* mini) const {
    for (const XWindow& window : desktop_.WindowsOf(program_.Pid())) {
      if (window.client.Width() <= 2 * CMiniModeWnd::kWidth && window.client.Height() <= 2 * CMiniModeWnd::kHeight &&
          window.client.Width() >= CMiniModeWnd::kWidth / 2) {
        *mini = window;
        return true;
      }
    }
    return false;
  }

  // What a failed switch leaves to go on: the switches the program logged and the windows it shows.
  std::string Situation() const {
    std::string text = "the program's switches:\n" + program_.MainLogLinesText(kSwitchLogLine) + "its windows:\n";
    for (const XWindow& window : desktop_.WindowsOf(program_.Pid()))
      text += "  \"" + window.title + "\" " + std::to_string(window.client.Width()) + "x" +
              std::to_string(window.client.Height()) + "\n";
    return text;
  }
};

TEST_F(MiniModeScreenTest, TheMiniKeySwapsTheMainFrameForTheDrawnMiniWindowAndBack) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  // The key switches only a program whose quotes are connected, which may come after the login's dialogs.
  ASSERT_TRUE(WaitUntil([&] { return program_.MainLogLinesWith(kQuotesConnectedLine) > 0; }, kSwitchWait))
      << "the main log never said the quotes were connected (\"" << kQuotesConnectedLine << "\")";
  desktop_.Activate(frame_);
  desktop_.Key("F1");
  XWindow mini, frame;
  ASSERT_TRUE(WaitUntil([&] { return FindMiniWindow(&mini) && !FindFrame(&frame); }, kSwitchWait))
      << "after F1 the main frame is still shown or no mini window came; " << Situation();
  CRect face = mini.client;
  face.DeflateRect(kMiniBorder, kMiniBorder);
  const ScreenPicture picture = CaptureWhen(
      "mini-state", [&](const ScreenPicture& shown) { return InkSpread(shown, face) >= kDrawnInkSpread; }, 10s);
  EXPECT_GE(InkSpread(picture, face), kDrawnInkSpread) << "the mini window shows no title in " << PicturePath("mini-state");
  EXPECT_FALSE(FindFrame(&frame)) << "a main frame is on the screen in the mini state";

  // The key again, pressed while the mini window has the focus, as the only window of the program shown.
  desktop_.Activate(mini);
  desktop_.Key("F1");
  ASSERT_TRUE(WaitUntil([&] { return FindFrame(&frame) && !FindMiniWindow(&mini); }, kSwitchWait))
      << "after the second F1 the main frame did not come back; " << Situation();
  frame_ = frame;
  const ScreenPicture back = Capture("normal-again");
  EXPECT_FALSE(PageArea(back).IsRectEmpty()) << "the frame came back without its page";
  StopProgram();
}

}  // namespace
