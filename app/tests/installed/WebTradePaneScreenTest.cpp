// The trade pane of a web-trade broker's customer on the installed program: after the trade login the pane
// docked below the page shows the broker's web trade page, signed in (the program logged the page it opened),
// and the page is drawn: a white page with the broker's heading and the user's account in dark text.

#include <fstream>

#include "app/tests/installed/OrderScreenTest.h"

namespace {

using namespace std::chrono_literals;

// The web page: a white field at least this large in the lower half, its text spreading over a part of it.
constexpr int kPageMinWidth = 300;
constexpr int kPageMinHeight = 60;
constexpr double kPageMinInkSpread = 0.05;

class WebTradePaneScreenTest : public OrderScreenTest {
 protected:
  // The largest white field of the frame's lower half that holds ink; empty when none does.
  CRect WebPage(const ScreenPicture& p) const {
    CRect best;
    for (const CRect& field : FindWhiteFields(p, LowerHalf(), kPageMinWidth, kPageMinHeight))
      if (field.Width() * field.Height() > best.Width() * best.Height()) best = field;
    return best;
  }
};

TEST_F(WebTradePaneScreenTest, AfterTheTradeLoginTheTradePaneShowsTheBrokersWebTradePageDrawn) {
  // The demo user as a customer of a broker whose order entry is its web trade page.
  std::filesystem::create_directories(program_.Folder() / "User" / "Data");
  std::ofstream(program_.Folder() / "User" / "Data" / "TradeSetting.xml") << "<TradeSetting TradeBarType=\"1\"/>";
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(WaitUntil([&] { return program_.MainLogLinesWith("WebTrade: https://127.0.0.1:") > 0; }, 60s))
      << program_.LogTail(40);
  EXPECT_EQ(program_.MainLogLinesText("WebTrade: ").find("?a="), std::string::npos)
      << "the log keeps the address without the user's values";
  const ScreenPicture shown = CaptureWhen(
      "web-trade-pane-installed",
      [&](const ScreenPicture& p) {
        const CRect page = WebPage(p);
        return !page.IsRectEmpty() && InkSpread(p, page) >= kPageMinInkSpread;
      },
      kPageDrawWait);
  const CRect page = WebPage(shown);
  ASSERT_FALSE(page.IsRectEmpty()) << "no white page in the lower half";
  EXPECT_GE(InkSpread(shown, page), kPageMinInkSpread) << "the page is one flat colour";
}

}  // namespace
