// The floating mini chart on the installed program, as a person meets it: the mini key pressed on the main frame
// puts the program in the mini state, and beside the small mini window its list's symbol shows in the floating
// chart, its board of quote lines over the day's price line, both drawn.

#include "app/tests/installed/InstalledProgramTest.h"
#include "app/tests/installed/PictureRegions.h"
#include "ext/ui/MiniModeWnd.h"
#include "ta/multichart/MiniZRChartConstants.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kMiniChartWait = 20s;
constexpr const char* kQuotesConnectedLine = "the quotes are connected";
constexpr const char* kChartShownLine = "CFrameMgr::ShowMiniChart";

class MiniChartScreenTest : public InstalledProgramTest {
 protected:
  // The program's windows of the mini window's and of the chart's size, when they are on the screen.
  bool FindWindowOfSize(CSize size, XWindow* found) const {
    for (const XWindow& window : desktop_.WindowsOf(program_.Pid())) {
      if (std::abs(window.client.Width() - size.cx) <= 8 && std::abs(window.client.Height() - size.cy) <= 8) {
        *found = window;
        return true;
      }
    }
    return false;
  }
};

TEST_F(MiniChartScreenTest, TheMiniKeyShowsTheFloatingChartBesideTheMiniWindowWithItsBoardAndPriceLine) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(WaitUntil([&] { return program_.MainLogLinesWith(kQuotesConnectedLine) > 0; }, kMiniChartWait))
      << "the main log never said the quotes were connected";
  desktop_.Activate(frame_);
  desktop_.Key("F1");
  XWindow mini, chart;
  const CSize miniSize(CMiniModeWnd::kWidth, CMiniModeWnd::kHeight);
  const CSize chartSize(kMiniChartWidth, kMiniChartHeight);
  ASSERT_TRUE(WaitUntil([&] { return FindWindowOfSize(miniSize, &mini) && FindWindowOfSize(chartSize, &chart); },
                        kMiniChartWait))
      << "after F1 no mini window with its chart came; the program said:\n"
      << program_.MainLogLinesText(kChartShownLine);
  CRect overlap;
  EXPECT_FALSE(overlap.IntersectRect(mini.client, chart.client)) << "the chart lies over the mini window";
  // Below the caption: the board's quote lines in the upper part, the day's price line in the lower.
  const CRect body(chart.client.left + 4, chart.client.top + 24, chart.client.right - 4, chart.client.bottom - 4);
  const CRect board(body.left, body.top, body.right, body.top + body.Height() * 2 / 5);
  const CRect line(body.left, body.top + body.Height() * 3 / 5, body.right, body.bottom);
  const ScreenPicture picture = CaptureWhen(
      "mini-chart",
      [&](const ScreenPicture& shown) {
        return InkSpread(shown, board) >= kDrawnInkSpread && InkSpread(shown, line) >= kDrawnInkSpread;
      },
      kMiniChartWait);
  EXPECT_GE(InkSpread(picture, board), kDrawnInkSpread) << "no board in " << PicturePath("mini-chart");
  EXPECT_GE(InkSpread(picture, line), kDrawnInkSpread) << "no price line in " << PicturePath("mini-chart");
  StopProgram();
}

}  // namespace
