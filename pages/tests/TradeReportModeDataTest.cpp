// The trade reports' layout settings in a real registry file of a main frame's key: what "PaneRatio" and
// "Layout" read as and are written as, the layouts the setter takes, copies, and the missing settings object.

#include "pages/model/TradeReportModeData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/AppRegConfig.h"
#include "testsupport/ScopedRegistry.h"

namespace {

// Each test works on the registry key of frame 2, opened in SetUp. Values are planted or read back
// directly through frame_, while CTradeReportModeData loads and saves through the same object, so
// the stored text and the in-memory settings are checked independently of each other.
class TradeReportModeDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(frame_.Open(2)); }

  // Declared before frame_, so it is constructed first and destroyed last: the key is opened and
  // closed within its lifetime.
  ScopedRegistry registry_{"tradereport"};
  CAppRegConfig frame_;
};

TEST_F(TradeReportModeDataTest, PaneRatioReadsTheVerticalThenTheHorizontalShare) {
  // Each share is parsed on its own: "abc" gives 0 without spoiling the 0.6 after it, "0.4x" keeps
  // its leading number, and a third field is ignored. Nothing is clamped, so -1 and 2.5 come
  // through as stored.
  const struct { const char* stored; double vertical, horizontal; } cases[] = {
      {"0.35", 0.35, 0.0},  {"0.35,0.6", 0.35, 0.6}, {"", 0.0, 0.0},       {"abc,0.6", 0.0, 0.6},
      {"0.4x,", 0.4, 0.0},  {",0.25", 0.0, 0.25},    {"0.1,0.2,0.3", 0.1, 0.2}, {"-1,2.5", -1.0, 2.5},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(frame_.RegConfigSaveString("Setting", "PaneRatio", c.stored));
    CTradeReportModeData data;
    ASSERT_TRUE(data.LoadSettings(&frame_));
    EXPECT_DOUBLE_EQ(data.GetVerticalRatio(), c.vertical) << c.stored;
    EXPECT_DOUBLE_EQ(data.GetHorizontalRatio(), c.horizontal) << c.stored;
  }
  // No value at all: both 0, combined.
  ASSERT_TRUE(frame_.RegConfigDelete("Setting", "PaneRatio"));
  CTradeReportModeData data;
  // A non-zero start shows that loading a missing value overwrites the ratio with 0 rather than
  // leaving it alone.
  data.SetVerticalRatio(0.5);
  ASSERT_TRUE(data.LoadSettings(&frame_));
  EXPECT_EQ(data.GetVerticalRatio(), 0.0);
  EXPECT_EQ(data.GetLayout(), kTradeReportCombined);
}

TEST_F(TradeReportModeDataTest, SavingWritesSixDecimalsAndTheLayoutUnderTheFixedSection) {
  CTradeReportModeData data;
  data.SetVerticalRatio(0.35);
  data.SetHorizontalRatio(0.6);
  data.SetLayout(kTradeReportVertical);
  ASSERT_TRUE(data.SaveSettings(&frame_));
  EXPECT_EQ(frame_.RegConfigLoadString("Setting", "PaneRatio", "none"), "0.350000,0.600000");
  EXPECT_EQ(frame_.RegConfigLoadInt("Setting", "Layout", -1), 1);
  // The section is "Setting" of the frame's key itself, not one per login user.
  CAppRegConfig user;
  // Opened with -1, the key lies one level higher, so the frame's number becomes part of the
  // section path.
  ASSERT_TRUE(user.Open(-1));
  EXPECT_EQ(user.RegConfigLoadString("2\\Setting", "PaneRatio", "none"), "0.350000,0.600000");

  CTradeReportModeData loaded;
  ASSERT_TRUE(loaded.LoadSettings(&frame_));
  EXPECT_DOUBLE_EQ(loaded.GetVerticalRatio(), 0.35);
  EXPECT_DOUBLE_EQ(loaded.GetHorizontalRatio(), 0.6);
  EXPECT_EQ(loaded.GetLayout(), kTradeReportVertical);
}

TEST_F(TradeReportModeDataTest, AStoredLayoutOutsideTheRangeIsKeptAndWrittenBack) {
  // Planted directly in the registry because SetLayout would refuse 7.
  ASSERT_TRUE(frame_.RegConfigSaveInt("Setting", "Layout", 7));
  CTradeReportModeData data;
  ASSERT_TRUE(data.LoadSettings(&frame_));
  EXPECT_EQ(data.GetLayout(), 7);
  ASSERT_TRUE(data.SaveSettings(&frame_));
  EXPECT_EQ(frame_.RegConfigLoadInt("Setting", "Layout", -1), 7);
}

TEST_F(TradeReportModeDataTest, SetLayoutTakesZeroToTwoOnly) {
  // The rows share one object, so their order matters: a refused value leaves the previous row's
  // layout, as 100 leaves 1. The cast -1 wraps to the largest UINT and is refused too.
  const struct { UINT asked; int kept; } cases[] = {
      {2, 2}, {3, 2}, {static_cast<UINT>(-1), 2}, {0, 0}, {1, 1}, {100, 1}};
  CTradeReportModeData data;
  for (const auto& c : cases) {
    // The return value echoes the request even when it is refused, so only GetLayout tells whether
    // it was taken.
    EXPECT_EQ(data.SetLayout(c.asked), c.asked);
    EXPECT_EQ(data.GetLayout(), c.kept) << c.asked;
  }
}

TEST_F(TradeReportModeDataTest, CopiesTakeTheThreeSettingsAndNoSettingsObjectChangesNothing) {
  CTradeReportModeData source;
  source.SetVerticalRatio(0.25);
  source.SetHorizontalRatio(0.75);
  source.SetLayout(kTradeReportHorizontal);
  source.SetFontSize(14);
  const CTradeReportModeData copied(source);
  EXPECT_EQ(copied.GetLayout(), kTradeReportHorizontal);
  EXPECT_EQ(copied.GetVerticalRatio(), 0.25);

  std::unique_ptr<CModeData> made = CTradeReportModeData::RuntimeClass().CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->GetClassName(), "CTradeReportModeData");
  // Copy is called through the base pointer, hence the cast below to read the report's own
  // settings.
  made->Copy(source);
  const auto* target = dynamic_cast<const CTradeReportModeData*>(made.get());
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetHorizontalRatio(), 0.75);
  EXPECT_EQ(target->GetLayout(), kTradeReportHorizontal);
  EXPECT_EQ(target->GetFontSize(), 14);

  CTradeReportModeData untouched;
  // A layout other than the combined default would expose a failed load that reset the object.
  untouched.SetLayout(kTradeReportVertical);
  EXPECT_FALSE(untouched.LoadSettings(nullptr));
  EXPECT_FALSE(untouched.SaveSettings(nullptr));
  EXPECT_EQ(untouched.GetLayout(), kTradeReportVertical);
}

}  // namespace
