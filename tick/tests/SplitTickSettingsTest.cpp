// The tick settings through the split page's interface: each frame of a normal and of the special split page
// sets up a real tick pane's settings as the split page builds it; the special page's quick report.
#include <gtest/gtest.h>

#include <string>

#include "ext/symbols/ListID.h"
#include "pages/model/QuoteModeData.h"
#include "pages/model/SeamModeData.h"
#include "pages/window/SplitPageSettings.h"
#include "tick/TickModeData.h"

namespace {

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
  for (const Row& row : {Row{"", 0, 1, 30}, Row{"", 2, 1, 30}, Row{"", 3, 0, 2}, Row{"", 5, 0, 2},
                         Row{"ZEPSPPage", 3, 0, 39}, Row{"ZEPSPPage", 0, 1, 1}, Row{"ZEPSPPage", 8, 0, 1}}) {
    page.Extra = row.extra;
    if (page.IsSpecial()) page.SymbolCount = 9;
    if (!page.IsSpecial()) page.SymbolCount = 3;
    const int title = page.IsSpecial() ? (row.frame < 9 ? 1 : 0) : row.title;
    CTickModeData tick;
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
