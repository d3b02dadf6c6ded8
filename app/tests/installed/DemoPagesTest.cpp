// The demo's pages as a new user sees them on the installed program: after the trade login, each page number
// typed into the symbol box opens its page, and every pane of it draws its content (a pane that shows only its
// caption over one flat colour is not drawn). The quote table shows rising and falling prices in the colour
// set's colours and changes as the simulated market trades.

#include "app/tests/installed/InstalledProgramTest.h"

#include "config/ColorIndex.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

struct DemoPage {
  const char* number;
  size_t panes;  // as the demo's page files lay them out
  const char* docsName;
  const char* docsPicture;  // the picture the README shows for it
  // The first pane, in reading order, of those whose modes are not built yet and show only their mode's name
  // in their caption (the page's last panes); as many as the page has panes when all are built.
  size_t firstNotBuilt;
};

// 500 (the demo page set shown at start, so also the frame after the login) last, so that each number typed
// changes the page.
constexpr DemoPage kDemoPages[] = {
    {"501", 1, kDocsQuotePage, "page-501", 1}, {"502", 1, nullptr, nullptr, 1},
    {"503", 6, nullptr, nullptr, 6},           {"504", 1, nullptr, nullptr, 1},
    {"518", 2, nullptr, nullptr, 2},
    {"500", 4, kDocsMainFrame, "frame-after-login", 4},
};
constexpr const char* kQuotePage = "501";
// Prices in the up and the down colour: a few cells of each, not a stray pixel.
constexpr int kPriceColourPixels = 100;
// How long a person watches the table, and how much of it must have changed by then.
constexpr auto kTradingWatch = 3s;
constexpr int kChangedPixels = 20;
// How long a page may take to fill after it opened.
constexpr auto kDrawWait = 12s;

// The panes a picture of the frame shows and how many of them draw their content.
struct PageLook {
  CRect area;
  std::vector<CRect> panes;
  size_t drawn = 0;
};

PageLook LookAtPage(const ScreenPicture& picture, const CRect& client, COLORREF gutter, size_t firstNotBuilt) {
  PageLook look;
  look.area = FindPageArea(picture, client);
  if (look.area.IsRectEmpty()) return look;
  look.panes = FindPanes(picture, look.area, gutter);
  for (size_t i = 0; i < look.panes.size() && i < firstNotBuilt; ++i)
    look.drawn += InkShare(picture, PaneBody(look.panes[i])) >= kDrawnInkShare;
  return look;
}

using DemoPagesTest = InstalledProgramTest;

TEST_F(DemoPagesTest, EveryPaneOfEachDemoPageIsDrawnAndTheQuoteTableTrades) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  Capture("frame-after-login");
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF up = program_.SchemeColour(CLR_UP);
  const COLORREF down = program_.SchemeColour(CLR_DOWN);
  ASSERT_NE(gutter, CLR_INVALID) << "the installation's colour set has no split background";
  ASSERT_NE(up, CLR_INVALID) << "the installation's colour set has no up colour";
  ASSERT_NE(down, CLR_INVALID) << "the installation's colour set has no down colour";

  for (const DemoPage& page : kDemoPages) {
    SCOPED_TRACE(std::string("page ") + page.number + " (" + PicturePath(std::string("page-") + page.number).string() +
                 ")");
    const int failures = FailureCount();
    OpenPage(page.number);
    const std::string name = std::string("page-") + page.number;
    const ScreenPicture picture = CaptureWhen(
        name,
        [&](const ScreenPicture& shown) {
          const PageLook look = LookAtPage(shown, frame_.client, gutter, page.firstNotBuilt);
          return look.panes.size() == page.panes && look.drawn == page.firstNotBuilt;
        },
        kDrawWait);
    const CRect area = PageArea(picture);
    if (area.IsRectEmpty()) continue;
    const std::vector<CRect> panes = FindPanes(picture, area, gutter);
    EXPECT_EQ(panes.size(), page.panes) << "panes found in the page area " << Describe(area);
    for (size_t i = 0; i < panes.size() && i < page.firstNotBuilt; ++i) {
      EXPECT_GE(InkShare(picture, PaneBody(panes[i])), kDrawnInkShare)
          << "the pane at " << Describe(panes[i]) << " shows one flat colour below its caption";
    }
    if (std::string(page.number) == kQuotePage && panes.size() == 1) {
      const CRect table = PaneBody(panes.front());
      EXPECT_GE(CountColour(picture, table, up), kPriceColourPixels) << "rising prices in the up colour";
      EXPECT_GE(CountColour(picture, table, down), kPriceColourPixels) << "falling prices in the down colour";
      Pause(kTradingWatch);
      const ScreenPicture later = Capture(name + "-later");
      EXPECT_GE(ChangedPixels(picture, later, table), kChangedPixels)
          << "the table shows the same in two pictures " << std::chrono::seconds(kTradingWatch).count()
          << " s apart";
    }
    if (page.docsName != nullptr && FailureCount() == failures) KeepForDocs(page.docsPicture, page.docsName);
  }
  StopProgram();
}

}  // namespace
