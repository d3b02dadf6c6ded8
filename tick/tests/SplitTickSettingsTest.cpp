// The tick settings through the split page's interface: each frame of a normal and of the special split page
// sets up a real tick pane's settings as the split page builds it; the special page's quick report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Layout.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "pages/document/kvDoc.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/model/SeamModeData.h"
#include "pages/window/SplitPageSettings.h"
#include "tick/TickModeData.h"

namespace {

// The rows share one page object but each gets fresh tick settings, so the checks see only what
// FillTickSettings wrote for that frame.
TEST(SplitTickSettingsTest, EachFrameOfASplitPageSetsUpItsTickSettings) {
  SplitPageSettings page;
  page.SymbolCount = 3;
  page.SubChart1 = 30;
  page.SubChart2 = 2;
  page.FontSize = 18;
  page.TextFontFace = "PageText";
  page.DigitFontFace = "PageDigit";
  page.WatchListID = "1,Mine";
  struct Row {
    const char* extra;
    int frame;
    int title;
    int subchart;
  };
  // With three symbols, frames 0 to 2 form the upper row and take SubChart1 (30), while frames 3
  // to 5 below them take SubChart2 (2) and no title. Frame 3 therefore expects 2 on the normal
  // page but 39 on the special one, where frames 0 and 8 expect 1 although SubChart1 is 30.
  for (const Row& row : {Row{"", 0, 1, 30}, Row{"", 2, 1, 30}, Row{"", 3, 0, 2}, Row{"", 5, 0, 2},
                         Row{"ZEPSPPage", 3, 0, 39}, Row{"ZEPSPPage", 0, 1, 1}, Row{"ZEPSPPage", 8, 0, 1}}) {
    page.Extra = row.extra;
    // The count is set again for each row because it decides which frames belong to the upper row.
    if (page.IsSpecial()) page.SymbolCount = 9;
    if (!page.IsSpecial()) page.SymbolCount = 3;
    const int title = page.IsSpecial() ? (row.frame < 9 ? 1 : 0) : row.title;
    CTickModeData tick;
    // Turned on first, so that the 0 expected below shows the fill itself switches it off.
    tick.SetShowTab(1);
    ASSERT_TRUE(page.FillTickSettings(tick, row.frame));
    EXPECT_EQ(tick.GetInit(), 1);
    EXPECT_EQ(tick.GetStoredLayout(), 1);
    EXPECT_EQ(tick.GetWatchListID().ToString(), "1,Mine");
    EXPECT_EQ(tick.GetFontSize(), 18);
    EXPECT_EQ(tick.GetTextFontFace(), "PageText");
    EXPECT_EQ(tick.GetDigitFontFace(), "PageDigit");
    EXPECT_EQ(tick.GetShowTab(), 0);
    EXPECT_EQ(tick.GetShowTitle(), title) << row.extra << " frame " << row.frame;
    EXPECT_EQ(tick.GetSubchart(), row.subchart) << row.extra << " frame " << row.frame;
    EXPECT_EQ(page.FrameMode(row.frame), 1);
  }
  page.Extra = "ZEPSPPage";
  EXPECT_EQ(page.FrameMode(4), 15) << "the special page's quick report";
  CQuoteModeData quote;
  // Settings of another mode are refused and left untouched, so Init stays 0.
  EXPECT_FALSE(page.FillTickSettings(quote, 0)) << "no tick settings, nothing set";
  EXPECT_EQ(quote.GetInit(), 0);

  CQuickReportModeData report;
  SplitPageSettings::FillSpecialReportSettings(report);
  EXPECT_EQ(report.GetInit(), 1);
  EXPECT_TRUE(report.GetSyncTradeBar());
  EXPECT_EQ(report.GetLayout(), 8);
  EXPECT_EQ(report.GetMiniTradeDealType(), 0);
}

}  // namespace

namespace {

// The first build of a split page over the shipped layouts, with real tick settings in every frame.
TEST(SplitTickSettingsTest, TheFirstBuildOfAnEmptySplitPageFillsTheSixFramesOfItsLayout) {
  ASSERT_TRUE(RegisterTickModeDataClass());
  ASSERT_TRUE(RegisterSeamModeDataClasses());
  // The path is process-wide and must be set before the layouts load; the end of the test clears
  // it for later tests.
  kvRcSetSysFilePath(std::string(VK_SOURCE_DIR) + "/install/System");
  SplitPageSettings settings;
  // An empty text still loads: the sub charts 3 and 1 checked below come from defaults, not from
  // stored data.
  ASSERT_TRUE(settings.LoadText(std::string(), {16, "Text", "Digit", "1,Mine"}));
  CLayout layout;
  ASSERT_TRUE(CkvDoc::LoadLayoutSystemFile(settings.LayoutName(), layout));
  CPageData page;
  // Frame 7 is outside the six frames about to be built, so the build has to move the active frame
  // to 0.
  page.SetActive(7);
  // One symbol more than the three columns: the fourth must not appear in the first build.
  const std::vector<std::string> list = {"2330.TW", "2317.TW", "2454.TW", "2603.TW"};
  ASSERT_TRUE(settings.BuildFrames(page, layout, &list));
  ASSERT_EQ(page.GetPaneCount(), 6);
  EXPECT_EQ(page.GetActive(), 0) << "frame 7 is gone";
  const char* symbols[] = {"2330.TW", "2317.TW", "2454.TW", "2330.TW", "2317.TW", "2454.TW"};
  for (int i = 0; i < 6; ++i) {
    CPaneData* pane = page.GetActivePaneData(i);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetModeNo(), 1);
    EXPECT_EQ(pane->GetRect(), layout.GetArea(i));
    auto* tick = dynamic_cast<CTickModeData*>(pane->GetCurModeData());
    ASSERT_NE(tick, nullptr) << i;
    EXPECT_EQ(tick->GetSymbol(), symbols[i]) << i;
    EXPECT_EQ(tick->GetSubchart(), i < 3 ? 3 : 1) << i;
    EXPECT_EQ(tick->GetShowTitle(), i < 3 ? 1 : 0) << i;
  }

  // A short list on the special page: Blank without a title, and the quick report in frame 4.
  settings.SymbolCount = 9;
  settings.Extra = "ZEPSPPage";
  CLayout nine;
  // The layout's name follows the settings, so it is loaded again after the count and Extra
  // change.
  ASSERT_TRUE(CkvDoc::LoadLayoutSystemFile(settings.LayoutName(), nine));
  // Unlike 7 before, 5 is a valid frame among nine and survives the rebuild.
  page.SetActive(5);
  ASSERT_TRUE(settings.BuildFrames(page, nine, &list));
  EXPECT_EQ(page.GetActive(), 5);
  EXPECT_EQ(page.GetActivePaneData(4)->GetModeNo(), 15);
  auto* report = dynamic_cast<CQuickReportModeData*>(page.GetActivePaneData(4)->GetCurModeData());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->GetLayout(), 8);
  // This is frame 6, which shows list position 6; the list ends at position 3, so the frame falls
  // back to Blank.
  auto* fifth = dynamic_cast<CTickModeData*>(page.GetActivePaneData(6)->GetCurModeData());
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->GetSymbol(), "Blank") << "frame 6 shows list position 6";
  EXPECT_EQ(fifth->GetShowTitle(), 0);
  auto* chart = dynamic_cast<CTickModeData*>(page.GetActivePaneData(3)->GetCurModeData());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetSubchart(), 39);
  EXPECT_EQ(chart->GetSymbol(), "") << "frame 3 follows no list";
  kvRcSetSysFilePath(std::string());
}

}  // namespace
