// The inspector on the installed program as a user works it: on page 504 F2 pressed on the K-line chart picks the
// inspector tool, and the inspect strip beside the chart names in its title the bar under the pointer moved with
// real X input, its area titles readable on their bands; F2 again puts the tool down and the title names the
// newest bar again. The program stays on the screen throughout (F2 is no hot key of the demo).

#include <algorithm>

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

// The scheme's band under an area's title in the strip, and the strip's background.
constexpr int kAreaTitleBand = 299;
constexpr int kStripBack = 20;
// A row belongs to a band when this share of the strip's width is of the band's colour.
constexpr double kBandShare = 0.5;
// The pixels of a title's text inside its band, at the least.
constexpr int kTitleTextPixels = 20;
// Pictures count as showing the same title when at most this many of its pixels differ, another one at least
// this many more.
constexpr int kSameTitle = 4;
constexpr int kOtherTitle = 30;
// The pointer stands on the chart's plot at these parts of its width, half way down the main chart.
constexpr double kLeftBar = 0.2, kRightBar = 0.8, kPointerY = 0.15;
// The strip stands left of the chart, a splitter's width away from its plot and value columns.
constexpr int kStripGap = 8;

using InspectorScreenTest = InstalledProgramTest;

// The strip beside the chart: from the page's left edge to a little short of the plot, from the page's top.
CRect StripOf(const CRect& page, const CRect& plot) {
  return CRect(page.left + 1, page.top + 1, plot.left - kStripGap, page.bottom - 1);
}

// The strip's title line: above the chart's first area, which the plot's top marks.
CRect TitleOf(const CRect& strip, const CRect& plot) {
  return CRect(strip.left, strip.top, strip.right, plot.top - 2);
}

int DifferingPixels(const ScreenPicture& a, const ScreenPicture& b, const CRect& part) {
  int differing = 0;
  for (int y = part.top; y < part.bottom; ++y)
    for (int x = part.left; x < part.right; ++x) differing += a.At(x, y) != b.At(x, y) ? 1 : 0;
  return differing;
}

struct Band {
  int top = 0;
  int bottom = 0;
};

// The strip's area-title bands: runs of rows mostly of the band colour.
std::vector<Band> TitleBands(const ScreenPicture& picture, const CRect& strip, COLORREF band) {
  std::vector<Band> bands;
  bool inBand = false;
  for (int y = strip.top; y < strip.bottom; ++y) {
    int matching = 0;
    for (int x = strip.left; x < strip.right; ++x) matching += picture.At(x, y) == band ? 1 : 0;
    const bool row = matching >= strip.Width() * kBandShare;
    if (row && !inBand) bands.push_back({y, y + 1});
    if (row) bands.back().bottom = y + 1;
    inBand = row;
  }
  return bands;
}

// The pixels inside a band that are not the band's own colour: its title's text.
int TextPixels(const ScreenPicture& picture, const CRect& strip, const Band& band, COLORREF colour) {
  int text = 0;
  for (int y = band.top; y < band.bottom; ++y)
    for (int x = strip.left; x < strip.right; ++x) {
      const COLORREF at = picture.At(x, y);
      // The band's cell stops short of the strip's edges, where the background shows.
      text += at != colour && at != picture.At(strip.left, y) ? 1 : 0;
    }
  return text;
}

TEST_F(InspectorScreenTest, F2OnPage504PicksTheInspectorWhoseStripNamesTheBarUnderThePointer) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF bandColour = program_.SchemeColour(kAreaTitleBand);
  ASSERT_NE(bandColour, CLR_INVALID);
  ASSERT_NE(bandColour, program_.SchemeColour(kStripBack));
  OpenPage("504");
  ScreenPicture before;
  const CRect plot = WaitForKChartPlot("inspector-before", gutter, &before);
  ASSERT_FALSE(plot.IsRectEmpty());
  const CRect page = PageArea(before);
  const CRect strip = StripOf(page, plot);
  const CRect title = TitleOf(strip, plot);
  ASSERT_GT(strip.Width(), 40) << "a strip left of " << Describe(plot) << " in " << PicturePath("inspector-before");
  ASSERT_GT(title.Height(), 8) << "room above the chart's first area for the strip's title in "
                               << PicturePath("inspector-before");

  // The sub charts' titles stand on their bands, readable.
  const std::vector<Band> bands = TitleBands(before, strip, bandColour);
  EXPECT_GE(bands.size(), 1u) << "an area title's band in " << PicturePath("inspector-before");
  for (const Band& band : bands)
    EXPECT_GE(TextPixels(before, strip, band, bandColour), kTitleTextPixels)
        << "the title on the band at " << band.top << " in " << PicturePath("inspector-before");

  // The chart takes the keyboard with a click, F2 picks the inspector, and the strip's title follows the pointer.
  const CPoint left(plot.left + static_cast<int>(plot.Width() * kLeftBar),
                    plot.top + static_cast<int>(plot.Height() * kPointerY));
  const CPoint right(plot.left + static_cast<int>(plot.Width() * kRightBar), left.y);
  desktop_.Click(CPoint(right.x, left.y));
  desktop_.Key("F2");
  // Pictures until the title names another bar than the one `from` shows: the last one.
  const auto titleChangedFrom = [&](const std::string& name, const ScreenPicture& from) {
    const auto changed = [&](const ScreenPicture& p) { return DifferingPixels(p, from, title) >= kOtherTitle; };
    const ScreenPicture shown = CaptureWhen(name, changed, kPageDrawWait);
    EXPECT_TRUE(changed(shown)) << "the title names the bar under the pointer in " << PicturePath(name);
    return shown;
  };
  desktop_.MoveTo(left);
  const ScreenPicture onLeft = titleChangedFrom("inspector-left", before);
  desktop_.MoveTo(right);
  titleChangedFrom("inspector-right", onLeft);
  XWindow shown;
  EXPECT_TRUE(FindFrame(&shown)) << "the main frame stays on the screen";

  // F2 again: the newest bar's title, as before the tool.
  desktop_.Key("F2");
  const ScreenPicture down = CaptureWhen(
      "inspector-down", [&](const ScreenPicture& p) { return DifferingPixels(p, before, title) <= kSameTitle; },
      kPageDrawWait);
  EXPECT_LE(DifferingPixels(down, before, title), kSameTitle)
      << "the newest bar's title again in " << PicturePath("inspector-down");
  StopProgram();
}

}  // namespace
