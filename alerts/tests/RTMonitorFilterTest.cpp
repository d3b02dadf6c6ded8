// The alert list's filter decisions: typed letters reported together at the next timer tick, an emptied box,
// a kind change with text, a filter the program sets and the clear button reported at once, and nothing
// reported without a sink.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "alerts/RTMonitorFilter.h"

namespace {

// Keeps the reports in arrival order as pairs of kind and text, so a test can check what was
// reported and how often.
struct FilterLog : IRTMonitorFilterEvent {
  void OnFilterChanged(int kind, const std::string& text) override { reports.emplace_back(kind, text); }
  std::vector<std::pair<int, std::string>> reports;
};
using Reports = std::vector<std::pair<int, std::string>>;

TEST(RTMonitorFilterTest, TypedLettersWaitForTheTickTheRestIsReportedAtOnce) {
  FilterLog log;
  CRTMonitorFilter filter;
  ASSERT_TRUE(filter.SetSink(&log));
  // Each call passes the whole text of the box, not the added letter, so the one report after the
  // tick carries "233".
  for (const char* typed : {"2", "23", "233"}) filter.OnEditChange(typed);
  EXPECT_TRUE(log.reports.empty()) << "nothing before the tick";
  EXPECT_TRUE(filter.IsPending());
  EXPECT_TRUE(filter.IsClearChecked());
  filter.OnTimer();
  // The second tick finds nothing waiting, which is why the list below still holds a single
  // report.
  filter.OnTimer();
  EXPECT_EQ(log.reports, (Reports{{0, "233"}})) << "one report for the three letters";

  filter.OnKindButton(1);
  EXPECT_EQ(log.reports.back(), (std::pair<int, std::string>{1, "233"})) << "a kind change with text reports";
  filter.OnEditChange("");
  EXPECT_EQ(log.reports.back(), (std::pair<int, std::string>{1, ""})) << "deleting the last letter reports at once";
  EXPECT_FALSE(filter.IsClearChecked());
  // Counted after the emptying has been reported, so only a report from the two kind buttons could
  // change it.
  const size_t reports = log.reports.size();
  filter.OnKindButton(0);
  filter.OnKindButton(7);
  EXPECT_EQ(log.reports.size(), reports) << "a kind change with an empty box reports nothing";

  filter.SetFilter(1, "2330");
  EXPECT_EQ(log.reports.back(), (std::pair<int, std::string>{1, "2330"}));
  EXPECT_FALSE(filter.IsPending());
  // Kind 5 is not taken over: the report pairs the new text with kind 1 from the call before.
  filter.SetFilter(5, "1101");
  EXPECT_EQ(log.reports.back(), (std::pair<int, std::string>{1, "1101"})) << "another kind keeps the kind";
}

TEST(RTMonitorFilterTest, TheClearButtonEmptiesTheBoxOrOnlyChecksItself) {
  FilterLog log;
  CRTMonitorFilter filter;
  filter.SetSink(&log);
  EXPECT_TRUE(filter.OnClearButton()) << "clear while unchecked: it only checks itself";
  EXPECT_TRUE(log.reports.empty());
  filter.OnEditChange("AB");
  EXPECT_FALSE(filter.OnClearButton()) << "checked over text: the box empties";
  EXPECT_EQ(log.reports, (Reports{{0, ""}}));
  EXPECT_EQ(filter.GetText(), "");
  EXPECT_FALSE(filter.IsPending()) << "the typed change no longer waits";
  // The clear has dropped the waiting "AB", so this tick must not add a second report after the
  // empty one.
  filter.OnTimer();
  EXPECT_EQ(log.reports.size(), 1u);
}

TEST(RTMonitorFilterTest, WithoutASinkNothingIsReported) {
  CRTMonitorFilter filter;
  filter.OnEditChange("23");
  filter.OnTimer();
  // The kind is stored even with nobody to tell: it is still 1 when the first report goes out
  // below.
  filter.SetFilter(1, "x");
  filter.OnEditChange("");
  EXPECT_EQ(filter.GetKind(), 1);
  FilterLog log;
  // Setting the sink replays none of the earlier changes; the log starts with the "9" typed
  // afterwards.
  filter.SetSink(&log);
  filter.OnEditChange("9");
  filter.OnTimer();
  EXPECT_EQ(log.reports, (Reports{{1, "9"}})) << "reports start with the sink";
}

}  // namespace
