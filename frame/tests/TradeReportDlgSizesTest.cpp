// The floating trade report window's sizes: where it goes on a 1920x1080 desktop in each layout, what it
// remembers of its size (minimised: the defaults), and the registry values with their defaults.

#include "frame/TradeReportDlgSizes.h"

#include <gtest/gtest.h>

#include "config/AppRegConfig.h"
#include "pages/model/TradeReportModeData.h"
#include "testsupport/ScopedRegistry.h"

namespace {

const CRect kDesktop(0, 0, 1920, 1080);

class TradeReportDlgSizesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(frame_.Open(2)); }

  ScopedRegistry registry_{"reportdlgsizes"};
  CAppRegConfig frame_;
};

TEST_F(TradeReportDlgSizesTest, AFirstStartPlacesEachLayoutByTheDefaults) {
  CTradeReportDlgSizes sizes;
  sizes.Load(frame_, kDesktop);
  EXPECT_FALSE(sizes.visible);
  const struct {
    int layout;
    CRect place;
  } kCases[] = {
      // 1536 x 240, centred across, its bottom 50 pixels above the desktop's bottom.
      {kTradeReportHorizontal, CRect(192, 790, 1728, 1030)},
      {kTradeReportCombined, CRect(192, 790, 1728, 1030)},
      // 240 x 864, 50 pixels from the right edge, centred up and down.
      {kTradeReportVertical, CRect(1630, 108, 1870, 972)},
  };
  for (const auto& c : kCases) {
    const CRect placed = sizes.Place(c.layout, kDesktop);
    EXPECT_EQ(placed, c.place) << "layout " << c.layout << ": " << placed.left << "," << placed.top << " "
                               << placed.Width() << "x" << placed.Height();
  }
}

TEST_F(TradeReportDlgSizesTest, TheWindowRemembersItsSizeAndAMinimisedOneTheDefaults) {
  const struct {
    const char* what;
    int layout;
    CSize size;
    bool minimised;
    int width, height, vWidth, vHeight;
  } kCases[] = {
      {"horizontal", kTradeReportHorizontal, CSize(1000, 300), false, 1000, 300, 7, 8},
      {"combined", kTradeReportCombined, CSize(900, 200), false, 900, 200, 7, 8},
      {"horizontal, minimised", kTradeReportHorizontal, CSize(160, 30), true, 1536, 240, 7, 8},
      {"vertical", kTradeReportVertical, CSize(320, 700), false, 5, 6, 320, 700},
      {"vertical, minimised", kTradeReportVertical, CSize(160, 30), true, 5, 6, 240, 864},
  };
  for (const auto& c : kCases) {
    CTradeReportDlgSizes sizes;
    sizes.width = 5, sizes.height = 6, sizes.vWidth = 7, sizes.vHeight = 8;
    sizes.Remember(c.layout, c.size, c.minimised, kDesktop);
    EXPECT_EQ(sizes.width, c.width) << c.what;
    EXPECT_EQ(sizes.height, c.height) << c.what;
    EXPECT_EQ(sizes.vWidth, c.vWidth) << c.what;
    EXPECT_EQ(sizes.vHeight, c.vHeight) << c.what;
  }
}

TEST_F(TradeReportDlgSizesTest, TheSizesAndTheVisibilityGoToTheFramesRegistryValues) {
  CTradeReportDlgSizes sizes;
  sizes.width = 1200, sizes.height = 260, sizes.vWidth = 300, sizes.vHeight = 700;
  sizes.Save(frame_, true);
  EXPECT_EQ(frame_.RegConfigLoadInt("ReportDlgProp", "Width", -1), 1200);
  EXPECT_EQ(frame_.RegConfigLoadInt("ReportDlgProp", "Height", -1), 260);
  EXPECT_EQ(frame_.RegConfigLoadInt("ReportDlgProp", "VWidth", -1), 300);
  EXPECT_EQ(frame_.RegConfigLoadInt("ReportDlgProp", "VHeight", -1), 700);
  EXPECT_EQ(frame_.RegConfigLoadInt("ReportDlgProp", "Visible", -1), 1);
  CTradeReportDlgSizes loaded;
  loaded.Load(frame_, kDesktop);
  EXPECT_EQ(loaded.width, 1200);
  EXPECT_EQ(loaded.vHeight, 700);
  EXPECT_TRUE(loaded.visible);
  // Closed hidden: "Visible" is 0 and the next start keeps the window hidden.
  loaded.Save(frame_, false);
  EXPECT_EQ(frame_.RegConfigLoadInt("ReportDlgProp", "Visible", -1), 0);
  CTradeReportDlgSizes again;
  again.Load(frame_, kDesktop);
  EXPECT_FALSE(again.visible);
  // A missing value takes its default, the others stay.
  ASSERT_TRUE(frame_.RegConfigDelete("ReportDlgProp", "Width"));
  again.Load(frame_, CRect(0, 0, 1000, 500));
  EXPECT_EQ(again.width, 800);
  EXPECT_EQ(again.height, 260);
}

}  // namespace
