// The comparison page on the installed program as a user reaches it: 515 typed into the symbol box shows the
// two-symbol chart above the performance chart; in the upper pane two price lines of different colours run over
// much of the plot, in the lower pane seven lines, one in each of the performance chart's colours.

#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

// The colour set's two-symbol lines (main, compare) and the performance chart's main line and six others.
constexpr int kColourDuelMain = 224;
constexpr int kColourDuelCompare = 223;
constexpr int kColourEffectMain = 371;
constexpr int kColourEffectFirstOther = 372;
constexpr int kEffectLines = 7;
constexpr int kPanes = 2;

using CompareScreenTest = InstalledProgramTest;

// Whether a colour stands in at least a share of a pane's columns: a line drawn across its plot.
bool RunsAcross(const ScreenPicture& shown, const CRect& body, COLORREF colour) {
  return static_cast<int>(ColumnsOfColour(shown, body, colour).size()) * kPriceLineWidthDivisor >= body.Width();
}

TEST_F(CompareScreenTest, TheComparisonPageDrawsTwoLinesAboveSevenLines) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  std::vector<COLORREF> duel = {program_.SchemeColour(kColourDuelMain), program_.SchemeColour(kColourDuelCompare)};
  std::vector<COLORREF> effect;
  effect.push_back(program_.SchemeColour(kColourEffectMain));
  for (int i = 0; i + 1 < kEffectLines; ++i) effect.push_back(program_.SchemeColour(kColourEffectFirstOther + i));
  for (COLORREF c : duel) ASSERT_NE(c, CLR_INVALID);
  for (COLORREF c : effect) ASSERT_NE(c, CLR_INVALID);
  ASSERT_NE(duel[0], duel[1]);
  OpenPage("515");
  auto bodiesOf = [&](const ScreenPicture& shown) {
    std::vector<CRect> bodies;
    const CRect page = FindPageArea(shown, frame_.client);
    if (page.IsRectEmpty()) return bodies;
    for (const CRect& pane : FindPanes(shown, page, gutter)) bodies.push_back(PaneBody(pane));
    return bodies;
  };
  auto drawsAll = [&](const ScreenPicture& shown) {
    const std::vector<CRect> bodies = bodiesOf(shown);
    if (static_cast<int>(bodies.size()) != kPanes) return false;
    for (COLORREF c : duel)
      if (!RunsAcross(shown, bodies[0], c)) return false;
    for (COLORREF c : effect)
      if (!RunsAcross(shown, bodies[1], c)) return false;
    return true;
  };
  const ScreenPicture shown = CaptureWhen("compare-page", drawsAll, kPageDrawWait);
  const std::vector<CRect> bodies = bodiesOf(shown);
  ASSERT_EQ(static_cast<int>(bodies.size()), kPanes) << PicturePath("compare-page");
  for (size_t i = 0; i < duel.size(); ++i)
    EXPECT_TRUE(RunsAcross(shown, bodies[0], duel[i])) << "two-symbol line " << i << " in " << Describe(bodies[0])
                                                       << " of " << PicturePath("compare-page");
  for (size_t i = 0; i < effect.size(); ++i)
    EXPECT_TRUE(RunsAcross(shown, bodies[1], effect[i])) << "performance line " << i << " in " << Describe(bodies[1])
                                                         << " of " << PicturePath("compare-page");
  StopProgram();
}

}  // namespace
