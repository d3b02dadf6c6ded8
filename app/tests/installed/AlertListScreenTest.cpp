// The start page 500 on the installed program: its lower left frame's first tab, the real-time alert list, is drawn
// (its title strip, its column titles and the alerts so far) and gains rows as the simulated market raises alerts.

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kAlertListPage = "500";
constexpr size_t kAlertListPagePanes = 4;
// The list's title strip and column titles lie over its rows: the rows are judged below this many pixels.
constexpr int kAlertListTitleRows = 40;
// The market raises a few alerts a minute; a new one is a row at the top, which moves the others down.
constexpr auto kAlertsWatch = 150s;
constexpr int kRowsChangedPixels = 40;

class AlertListScreenTest : public InstalledProgramTest {};

TEST_F(AlertListScreenTest, Page500sAlertListIsDrawnAndGainsRowsAsTheMarketRuns) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  ASSERT_NE(gutter, CLR_INVALID);
  OpenPage(kAlertListPage);
  CRect pane;
  // The page's four panes; the alert list's is the lowest of the leftmost, drawn under its caption.
  const auto listDrawn = [&](const ScreenPicture& shown) {
    const CRect area = FindPageArea(shown, frame_.client);
    if (area.IsRectEmpty()) return false;
    const std::vector<CRect> panes = FindPanes(shown, area, gutter);
    if (panes.size() != kAlertListPagePanes) return false;
    const int left = std::min_element(panes.begin(), panes.end(), [](const CRect& a, const CRect& b) {
                       return a.left < b.left;
                     })->left;
    pane = CRect();
    for (const CRect& candidate : panes)
      if (candidate.left == left && (pane.IsRectEmpty() || candidate.top > pane.top)) pane = candidate;
    return InkShare(shown, PaneUnderCaption(pane)) >= kDrawnInkShare;
  };
  const ScreenPicture drawn = CaptureWhen("alert-list-500", listDrawn, kPageDrawWait);
  ASSERT_TRUE(listDrawn(drawn)) << "the alert list drawn in the lower left pane (" << PicturePath("alert-list-500")
                                << ")";
  const CRect body = PaneUnderCaption(pane);
  const CRect rows(body.left, body.top + kAlertListTitleRows, body.right, body.bottom);
  const ScreenPicture later = CaptureWhen(
      "alert-list-500-later",
      [&](const ScreenPicture& now) { return ChangedPixels(drawn, now, rows) >= kRowsChangedPixels; }, kAlertsWatch);
  EXPECT_GE(ChangedPixels(drawn, later, rows), kRowsChangedPixels)
      << "the rows at " << Describe(rows) << " the same in two pictures up to "
      << std::chrono::seconds(kAlertsWatch).count() << " s apart (" << PicturePath("alert-list-500-later") << ")";
  StopProgram();
}

}  // namespace
