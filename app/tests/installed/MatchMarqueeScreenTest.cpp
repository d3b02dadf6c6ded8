// The time-and-sales page 511 on the installed program: its first pane's match grids are drawn and change while
// the simulated market trades, and its second tab, clicked with real X input, shows the match marquee, whose
// trades are drawn on one line and move across the pane.

#include <chrono>

#include "app/tests/installed/MarqueeScreenTest.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kTimeSalesPage = "511";
constexpr size_t kTimeSalesTabs = 2;
constexpr size_t kMarqueeTab = 1;
// The grids take new trades every few seconds of the market.
constexpr auto kGridsWatch = 20s;

class MatchMarqueeScreenTest : public MarqueeScreenTest {};

TEST_F(MatchMarqueeScreenTest, Page511sGridsTakeTradesAndItsMarqueeTabScrollsThem) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  CRect pane;
  const ScreenPicture opened = OpenTwoPanePage(kTimeSalesPage, kTimeSalesTabs, "ts-511", &pane);
  const CRect body = PaneUnderCaption(pane);
  const auto gridsDrawn = [&](const ScreenPicture& shown) { return InkShare(shown, body) >= kDrawnInkShare; };
  const ScreenPicture grids = CaptureWhen("ts-511-grids", gridsDrawn, kPageDrawWait);
  ASSERT_TRUE(gridsDrawn(grids)) << "the match grids drawn at " << Describe(body) << " ("
                                 << PicturePath("ts-511-grids") << ")";
  const ScreenPicture traded = CaptureWhen(
      "ts-511-grids-later",
      [&](const ScreenPicture& now) { return ChangedPixels(grids, now, body) >= kChangedPixels; }, kGridsWatch);
  EXPECT_GE(ChangedPixels(grids, traded, body), kChangedPixels)
      << "the grids the same in two pictures up to " << std::chrono::seconds(kGridsWatch).count() << " s apart ("
      << PicturePath("ts-511-grids-later") << ")";

  const std::vector<CRect> tabs = FindCaptionTabs(opened, pane);
  ASSERT_EQ(tabs.size(), kTimeSalesTabs);
  desktop_.Click(tabs[kMarqueeTab].CenterPoint());
  ExpectMarqueeMoves(body, "match-marquee", "trades");
  StopProgram();
}

}  // namespace
