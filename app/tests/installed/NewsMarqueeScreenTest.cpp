// The news page 518 on the installed program: its first pane's second tab, clicked with real X input, shows the
// news marquee, whose headlines are drawn and move across the pane within two seconds.

#include "app/tests/installed/MarqueeScreenTest.h"

namespace {

constexpr const char* kNewsPage = "518";
constexpr size_t kNewsTabs = 2;
constexpr size_t kMarqueeTab = 1;

class NewsMarqueeScreenTest : public MarqueeScreenTest {};

TEST_F(NewsMarqueeScreenTest, Page518sMarqueeTabScrollsItsHeadlines) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  CRect pane;
  const ScreenPicture opened = OpenTwoPanePage(kNewsPage, kNewsTabs, "news-518", &pane);
  const std::vector<CRect> tabs = FindCaptionTabs(opened, pane);
  ASSERT_EQ(tabs.size(), kNewsTabs);
  desktop_.Click(tabs[kMarqueeTab].CenterPoint());
  ExpectMarqueeMoves(PaneUnderCaption(pane), "news-518-marquee", "headlines");
  StopProgram();
}

}  // namespace
