/*
 * Checks the process-wide monitor list of CMonitor against invented monitors. A test sets a source
 * with UseMonitors, calls Init to read it, and then queries the list by index. The source and the
 * list are static, so the fixture puts both back after each test.
 */
#include "frame/Monitor.h"

#include <gtest/gtest.h>

namespace {

// Monitors side by side, 1280 x 1000 each, from an injected source.
class MonitorTest : public ::testing::Test {
 protected:
  void UseMonitors(int count) {
    // The count is captured by value, because the source is called by Init after UseMonitors has
    // returned.
    CMonitor::SetSource([count] {
      std::vector<CRect> all;
      for (int i = 0; i < count; ++i) all.emplace_back(i * 1280, 0, i * 1280 + 1280, 1000);
      return all;
    });
  }
  void TearDown() override {
    // The empty source must be set before Init, so that the list is read again without the
    // invented monitors and later tests do not see them.
    CMonitor::SetSource({});
    CMonitor::Init();
  }
};

TEST_F(MonitorTest, SeventeenMonitorsListTheFirstSixteen) {
  UseMonitors(17);
  ASSERT_TRUE(CMonitor::Init());
  ASSERT_EQ(CMonitor::GetMonitorCount(), 16);
  ASSERT_EQ(CMonitor::GetMonitors().size(), 16u);
  CRect rect;
  ASSERT_TRUE(CMonitor::GetMonitorRect(15, &rect));
  EXPECT_EQ(rect, CRect(15 * 1280, 0, 16 * 1280, 1000)) << "the sixteenth in enumeration order";
  EXPECT_FALSE(CMonitor::GetMonitorRect(16, &rect)) << "the seventeenth is skipped";
  EXPECT_FALSE(CMonitor::GetWorkRect(16, &rect));
  EXPECT_FALSE(CMonitor::GetWorkRect(-1, &rect));
}

TEST_F(MonitorTest, FewerThanTheCapAreAllListedAndNoneFails) {
  UseMonitors(3);
  ASSERT_TRUE(CMonitor::Init());
  EXPECT_EQ(CMonitor::GetMonitorCount(), 3);
  UseMonitors(0);
  // An empty enumeration fails and also clears the three monitors listed before.
  EXPECT_FALSE(CMonitor::Init());
  EXPECT_EQ(CMonitor::GetMonitorCount(), 0);
}

TEST_F(MonitorTest, FitRectUsesTheListedMonitorAndLeavesOthersUnchanged) {
  UseMonitors(17);
  ASSERT_TRUE(CMonitor::Init());
  // Monitor 1 covers 1280 to 2560. The first row's 1600 pixels are cut to 1280, still start 50
  // pixels too far left, and become the whole work area. Monitor 2 starts at 2560, so the second
  // row moves right by 60.
  struct Row {
    const char* name;
    int index;
    CRect reference;
    CRect in;
    CRect out;
  } rows[] = {
      {"too wide is cut, then outside becomes the work area", 1, {1230, 0, 2830, 1000}, {1230, 0, 2830, 1000},
       {1280, 0, 2560, 1000}},
      {"left of the work area moves right by the overhang", 2, {2500, 10, 2900, 410}, {2500, 10, 2900, 410},
       {2560, 10, 2960, 410}},
      {"inside is kept", 0, {10, 10, 300, 300}, {10, 10, 300, 300}, {10, 10, 300, 300}},
      {"the seventeenth monitor is not listed: unchanged", 16, {0, 0, 50, 50}, {-500, -500, 3000, 3000},
       {-500, -500, 3000, 3000}},
      {"a negative index: unchanged", -1, {0, 0, 50, 50}, {-500, -500, 3000, 3000}, {-500, -500, 3000, 3000}},
  };
  for (const Row& row : rows) {
    CRect rect = row.in;
    CMonitor::FitRect(row.index, row.reference, rect);
    EXPECT_EQ(rect, row.out) << row.name;
  }
}

}  // namespace
