// The chart object's server data sets over the simulated market: a series lined up with the bar window (days
// the market skipped stay zero), the data a symbol or frequency does not have, replacing and withdrawing sets,
// and the refresh of the newest record from the live quote.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQHistory.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

constexpr int kServerTestId = 8;    // an indicator of server data type 5, three values a record
constexpr int kServerTestType = 5;
constexpr int kServerTestKind = 4;  // records of three values
constexpr int kServerTestWeekly = 9;
constexpr int kServerTestFiveMinutes = 3;
constexpr int kServerTestBidAskId = 19;  // type 14: the bid and ask refreshed from the quote
constexpr int kServerTestBidAskType = 14;

class TAObjServerDataTest : public TAObjFixture<> {
 protected:
  void OpenWindow(const std::string& symbol, int freq, const BarWindowNumbers& numbers) {
    Open(symbol, freq);
    key.UpdateTick(1, 0, 0);
    ASSERT_EQ(obj.LoadHistory(&colors, &key, numbers.DataCount(), TRUE), 1);
    ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  }
  const KBar* Bars() const { return static_cast<const KBar*>(obj.GetMainDataSet()->GetDataArray()); }
};

// Each bar gets the market's record of its period; the days the market has none stay zero and the bars after
// them still find theirs.
TEST_F(TAObjServerDataTest, SeriesIsLinedUpBarByBarAndMissingDaysStayZero) {
  for (int freq : {kTAObjDaily, kServerTestWeekly}) {
    SCOPED_TRACE(freq);
    // Within the history of both frequencies (five years of weeks), as the chart window asks.
    const BarWindowNumbers numbers{200, 150, 40, 0, 0};
    OpenWindow(kTAObjStock, freq, numbers);
    ASSERT_TRUE(obj.LoadTAData(&key, kServerTestId, ""));
    int index = -1;
    const std::shared_ptr<CHistData> set = obj.FindDataSet(kServerTestType, "", &index);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetKind(), kServerTestKind);
    EXPECT_EQ(set->GetCapacity(), numbers.RecordCount());
    EXPECT_EQ(BarWindowNumbers::Of(*set), numbers);

    std::vector<HQTARecord> market;
    int values = 0;
    ASSERT_TRUE(HQGetTASeries(kTAObjStock, kServerTestType, freq, "", &market, &values));
    ASSERT_EQ(values, 3);
    // The reference: a record per day (per week start for the weekly chart).
    std::map<int, HQTARecord> byPeriod;
    for (const HQTARecord& r : market) byPeriod[freq == kServerTestWeekly ? WeekStartOf(r.date) : r.date] = r;
    int zero = 0, filled = 0;
    for (int i = 0; i < numbers.DataCount(); ++i) {
      const auto* record = static_cast<const TAData_3*>(set->GetItem(i));
      const int bar = Bars()[i].date;
      const auto it = byPeriod.find(freq == kServerTestWeekly ? WeekStartOf(bar) : bar);
      if (it == byPeriod.end()) {
        EXPECT_EQ(record->date, 0) << i;
        EXPECT_EQ(record->value[0], 0.0) << i;
        ++zero;
      } else {
        EXPECT_EQ(record->date, it->second.date) << i;
        for (int v = 0; v < 3; ++v) EXPECT_EQ(record->value[v], it->second.value[v]) << i;
        ++filled;
      }
    }
    EXPECT_GT(filled, numbers.DataCount() / 2);
    if (freq == kTAObjDaily) { EXPECT_GE(zero, 3) << "about one day in twenty is missing, and today"; }
    // Loading again replaces the set.
    ASSERT_TRUE(obj.LoadTAData(&key, kServerTestId, ""));
    EXPECT_EQ(obj.m_dataSets.size(), 2U);
  }
}

TEST_F(TAObjServerDataTest, DataTheSymbolOrFrequencyLacksIsNoError) {
  const BarWindowNumbers numbers{100, 60, 30, 0, 0};
  // Indicator 3 is not for symbols of exchanges 8 and 9.
  OpenWindow("600519.SH", kTAObjDaily, numbers);
  int kind = 0;
  ASSERT_TRUE(key.IsTADataTypeSupported(GetTADataType(3), kTAObjDaily, &kind)) << "the market has the series";
  EXPECT_TRUE(obj.LoadTAData(&key, 3, ""));
  EXPECT_EQ(obj.m_dataSets.size(), 1U);
  EXPECT_TRUE(obj.LoadTAData(&key, 1, "")) << "indicator 1 reads the same series";
  EXPECT_EQ(obj.m_dataSets.size(), 2U);
  // No server data for intraday charts.
  OpenWindow(kTAObjStock, kServerTestFiveMinutes, numbers);
  EXPECT_TRUE(obj.LoadTAData(&key, kServerTestId, ""));
  EXPECT_EQ(obj.m_dataSets.size(), 1U);
  // Without a bar window there is nothing to line the series up with.
  CTAObj bare;
  bare.SetModeData(&modeData);
  modeData.SetFreq(kTAObjDaily);
  EXPECT_FALSE(bare.LoadTAData(&key, kServerTestId, ""));
  EXPECT_FALSE(bare.LoadTAData(nullptr, kServerTestId, ""));
}

TEST_F(TAObjServerDataTest, StoringReplacesAndRemovingWithdrawsTheRegistration) {
  OpenWindow(kTAObjStock, kTAObjDaily, {100, 60, 30, 0, 0});
  const BarWindowNumbers numbers = BarWindowNumbers::Of(*obj.GetMainDataSet());
  ASSERT_TRUE(obj.StoreDataSet(&key, kServerTestId, "a", nullptr, 0, kServerTestKind, numbers));
  ASSERT_TRUE(obj.StoreDataSet(&key, kServerTestId, "b", nullptr, 0, kServerTestKind, numbers));
  TAData_3 record{20240103, 0, {1, 2, 3}};
  ASSERT_TRUE(obj.StoreDataSet(&key, kServerTestId, "a", &record, 1, kServerTestKind, numbers));
  ASSERT_EQ(obj.m_dataSets.size(), 3U) << "the main set and one set per text";
  int index = -1;
  const std::shared_ptr<CHistData> a = obj.FindDataSet(kServerTestType, "a", &index);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(index, 2) << "the replaced set went, the new one was appended";
  EXPECT_EQ(static_cast<const TAData_3*>(a->GetItem(0))->value[2], 3.0);
  EXPECT_EQ(static_cast<const TAData_3*>(a->GetItem(1))->date, 0) << "records beyond the given ones are zero";

  ASSERT_TRUE(key.AddTADataType(kServerTestType, kTAObjDaily, "a"));
  ASSERT_TRUE(obj.RemoveDataSet(&key, index));
  EXPECT_FALSE(key.RemoveTADataType(kServerTestType, kTAObjDaily, "a")) << "withdrawn with the set";
  EXPECT_EQ(obj.FindDataSet(kServerTestType, "a"), nullptr);
  EXPECT_FALSE(obj.RemoveDataSet(&key, 5));
  EXPECT_FALSE(obj.RemoveDataSet(&key, -1));
}

TEST_F(TAObjServerDataTest, RefreshTakesTheNewestValuesIntoTheLastRecord) {
  OpenWindow(kTAObjStock, kTAObjDaily, {100, 60, 30, 0, 0});
  const BarWindowNumbers numbers = BarWindowNumbers::Of(*obj.GetMainDataSet());
  ASSERT_TRUE(obj.StoreDataSet(&key, kServerTestBidAskId, "", nullptr, 0, kServerTestKind, numbers));
  key.SetInstant(kServerTestBidAskType, {11, 12, 13});
  ASSERT_TRUE(obj.UpdateDataSets(&key));
  const std::shared_ptr<CHistData> set = obj.FindDataSet(kServerTestBidAskType, "");
  ASSERT_NE(set, nullptr);
  const auto* last = static_cast<const TAData_3*>(set->GetItem(numbers.DataCount() - 1));
  EXPECT_EQ(last->value[0], 11.0);
  EXPECT_EQ(last->value[2], 13.0);
  EXPECT_FALSE(obj.UpdateDataSets(nullptr));
}

}  // namespace
