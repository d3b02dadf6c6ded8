// The chart object's indicator runs: incremental runs leave what full runs leave, the input each calculator gets
// (display bars or its server data set), the skips by symbol, the timing line and the server data registration.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjFixture.h"
#include "util/ChartPerf.h"
#include "util/tests/TempMainLog.h"

namespace {

struct IndicatorSpec {
  int id;
  std::vector<int> params;
};

// Overlays: three moving averages (one exponential), Bollinger bands, SAR; sub charts: volume, MACD, KD, RSI,
// OBV and a product indicator that reads its server series.
const std::vector<IndicatorSpec> kOverlays = {
    {3001, {5, 0, 0, 0}}, {3002, {20, 0, 0, 0}}, {3003, {10, 1, 0, 0}}, {3011, {20, 200, 200, 1}}, {3012, {2, 2, 2, 0}},
};
const std::vector<IndicatorSpec> kSubCharts = {
    {2001, {5, 10, 0, 0}}, {1004, {12, 26, 9, 0}}, {1002, {9, 3, 3, 0}}, {1001, {6, 12, 0, 0}},
    {2002, {0, 0, 0, 0}},  {1, {0, 0, 0, 0}},
};
// The volume indicator whose ranged run re-bases: its incremental outputs differ from a full run's by design.
constexpr int kObvId = 2002;
// The product indicator of the list and its server series (type 1, four values a record).
constexpr int kProductId = 1;
constexpr int kProductValues = 4;

std::shared_ptr<CTASubBase> Make(const IndicatorSpec& spec, CTAObj& owner) {
  const auto& p = spec.params;
  return CreateIndicator(spec.id, 1, p[0], p[1], p[2], p[3], std::string(), {1, 1, 1, 1}, &owner);
}

void AddIndicators(CTAObj& obj) {
  for (const IndicatorSpec& s : kOverlays) obj.m_mainIndicators.push_back(Make(s, obj));
  for (const IndicatorSpec& s : kSubCharts) obj.m_subIndicators.push_back(Make(s, obj));
}

// The window of the bars from offset, and the product series lined up with it (every 20th day missing).
void SetWindows(CTAObj& obj, const std::vector<KBar>& bars, int offset, const BarWindowNumbers& numbers) {
  SetBarWindow(obj, bars, offset, numbers);
  SetServerWindow(obj, GetTADataType(kProductId), bars, offset, numbers, kProductValues, 20);
}

// Whether two calculators hold the same outputs, record for record, exactly.
::testing::AssertionResult SameOutputs(const CTASubBase& a, const CTASubBase& b) {
  if (a.GetOutputCount() != b.GetOutputCount()) {
    return ::testing::AssertionFailure() << "id " << a.GetIndexID() << ": " << a.GetOutputCount() << " outputs, "
                                         << b.GetOutputCount() << " expected";
  }
  for (int i = 0; i < a.GetOutputCount(); ++i) {
    if (a.GetOutputAt(i) != b.GetOutputAt(i)) {
      return ::testing::AssertionFailure() << "id " << a.GetIndexID() << " differs at record " << i << ": line 0 "
                                           << a.GetOutputAt(i).GetValue(0) << ", expected "
                                           << b.GetOutputAt(i).GetValue(0);
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether any record of the calculator holds a value of line 0.
bool HasValues(const CTASubBase& calc) {
  for (int i = 0; i < calc.GetOutputCount(); ++i) {
    const double v = calc.GetOutputAt(i).GetValue(0);
    if (v != MISSING_VALUE && v != 0) return true;
  }
  return false;
}

CStockKey KeyOf(int symbolType, int subType = 0, int exchange = 1) {
  return CStockKey(CStockAttr("T", exchange, symbolType, subType));
}

TEST(TAObjCalc, IncrementalRunsLeaveExactlyWhatFullRunsLeave) {
  const std::vector<KBar> series = MakeWalkBars(420, 7);
  std::vector<KBar> bars(series.begin(), series.begin() + 260);
  const CStockKey key = KeyOf(1);
  CTAObj running;
  AddIndicators(running);
  BarWindowNumbers numbers{200, 150, 60, 0, 0};
  int offset = 0;
  SetWindows(running, bars, offset, numbers);
  ASSERT_TRUE(running.CalcMainChartTA(&key, numbers.leadCount, numbers.leadCount + numbers.shownCount - 1));
  ASSERT_TRUE(running.CalcSubChartTA(&key, numbers.leadCount, numbers.leadCount + numbers.shownCount - 1));

  // Each batch changes the newest bar, then adds bars; the last one moves the window a place left.
  struct Batch {
    int newBars;
    bool shift;
  };
  const Batch batches[] = {{0, false}, {1, false}, {3, false}, {0, false}, {2, false}, {1, true}, {1, false}};
  for (const Batch& batch : batches) {
    const int newest = offset + numbers.DataCount() - 1;
    KBar& changed = bars[static_cast<size_t>(newest)];
    changed.close += 37;
    changed.high = std::max(changed.high, changed.close);
    changed.volume += 250;
    if (batch.shift) ++offset;
    if (!batch.shift) numbers.shownCount += batch.newBars;
    SetWindows(running, bars, offset, numbers);
    const int first = numbers.leadCount, last = numbers.leadCount + numbers.shownCount - 1;
    ASSERT_TRUE(running.CalcMainChartTAInstant(&key, first, last, batch.newBars));
    ASSERT_TRUE(running.CalcSubChartTAInstant(&key, first, last, batch.newBars));

    CTAObj fresh;
    AddIndicators(fresh);
    SetWindows(fresh, bars, offset, numbers);
    ASSERT_TRUE(fresh.CalcMainChartTA(&key, first, last));
    ASSERT_TRUE(fresh.CalcSubChartTA(&key, first, last));
    for (size_t i = 0; i < kOverlays.size(); ++i) {
      EXPECT_TRUE(HasValues(*fresh.m_mainIndicators[i])) << kOverlays[i].id;
      EXPECT_TRUE(SameOutputs(*running.m_mainIndicators[i], *fresh.m_mainIndicators[i])) << batch.newBars;
    }
    for (size_t i = 0; i < kSubCharts.size(); ++i) {
      EXPECT_TRUE(HasValues(*fresh.m_subIndicators[i])) << kSubCharts[i].id;
      if (kSubCharts[i].id == kObvId) continue;
      EXPECT_TRUE(SameOutputs(*running.m_subIndicators[i], *fresh.m_subIndicators[i])) << batch.newBars;
    }
  }
}

TEST(TAObjCalc, RunsFailOnAnEmptyRangeOrWithoutBars) {
  const CStockKey key = KeyOf(1);
  CTAObj obj;
  AddIndicators(obj);
  EXPECT_FALSE(obj.CalcMainChartTA(&key, 0, 10));  // no bars yet
  EXPECT_FALSE(obj.CalcSubChartTA(&key, 0, 10));
  SetWindows(obj, MakeWalkBars(80, 3), 0, {60, 60, 20, 0, 0});
  EXPECT_FALSE(obj.CalcMainChartTA(&key, 10, 9));
  EXPECT_FALSE(obj.CalcSubChartTAInstant(&key, 10, 9, 1));
  EXPECT_TRUE(obj.CalcMainChartTA(&key, 20, 79));
  // Without sub charts the sub-chart run has nothing to do.
  obj.m_subIndicators.clear();
  EXPECT_TRUE(obj.CalcSubChartTA(&key, 20, 79));
}

TEST(TAObjCalc, SymbolsSkipTheIndicatorsTheyDoNotOffer) {
  // Volume, KD, and product 3, which the mainland exchanges (8 and 9) do not offer.
  const std::vector<IndicatorSpec> subs = {{2001, {5, 10, 0, 0}}, {1002, {9, 3, 3, 0}}, {3, {0, 0, 0, 0}}};
  struct Row {
    int symbolType, subType, exchange;
    bool volume, kd, product3;
  };
  const Row rows[] = {
      {1, 0, 1, true, true, true},   {6, 1, 1, true, false, false}, {6, 0, 1, true, true, true},
      {1, 0, 8, true, true, false},  {1, 0, 9, true, true, false},
  };
  const std::vector<KBar> bars = MakeWalkBars(120, 11);
  for (const Row& r : rows) {
    const CStockKey key = KeyOf(r.symbolType, r.subType, r.exchange);
    CTAObj obj;
    for (const IndicatorSpec& s : subs) obj.m_subIndicators.push_back(Make(s, obj));
    const BarWindowNumbers numbers{100, 100, 20, 0, 0};
    SetBarWindow(obj, bars, 0, numbers);
    SetServerWindow(obj, GetTADataType(3), bars, 0, numbers, 4, 0);
    EXPECT_TRUE(obj.CalcSubChartTA(&key, 20, 119));
    EXPECT_EQ(obj.m_subIndicators[0]->GetOutputCount() > 0, r.volume) << r.symbolType << "/" << r.exchange;
    EXPECT_EQ(obj.m_subIndicators[1]->GetOutputCount() > 0, r.kd) << r.symbolType << "/" << r.exchange;
    EXPECT_EQ(obj.m_subIndicators[2]->GetOutputCount() > 0, r.product3) << r.symbolType << "/" << r.exchange;
  }
}

TEST(TAObjCalc, ServerInputComesFromTheAlignedDataSet) {
  // Records of 2 to 5 doubles: the date in the first, the values after it; the input keeps four values.
  for (int width = 2; width <= 5; ++width) {
    std::vector<double> records(static_cast<size_t>(3 * width), 0.0);
    for (int i = 0; i < 3; ++i) {
      const std::int32_t date = 20240101 + i;
      std::memcpy(&records[static_cast<size_t>(i * width)], &date, sizeof date);
      for (int j = 1; j < width; ++j) records[static_cast<size_t>(i * width + j)] = 10.0 * i + j;
    }
    auto set = std::make_shared<CHistData>(1, std::string(), width, 3, 3, 0, 0, 0, nullptr);
    TABarList input(7);
    ASSERT_TRUE(CTAObj::CopyTADataToTAInput(input, set, records.data(), 3, width));
    ASSERT_EQ(input.size(), 3U);
    for (int i = 0; i < 3; ++i) {
      const CTABar& bar = input[static_cast<size_t>(i)];
      EXPECT_EQ(bar.GetDate(), 20240101 + i);
      EXPECT_EQ(bar.GetClose(), 0);
      for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(bar.GetExtra(static_cast<unsigned>(j)), j + 1 < width ? 10.0 * i + j + 1 : 0.0) << width;
      }
    }
  }
  TABarList input;
  EXPECT_FALSE(CTAObj::CopyTADataToTAInput(input, nullptr, &input, 1, 2));
  EXPECT_FALSE(CTAObj::CopyTADataToTAInput(input, std::make_shared<CHistData>(1, "", 2, 1, 1, 0, 0, 0, nullptr),
                                           nullptr, 1, 2));

  // K bars: the seven fields, and no values left from an earlier server fill.
  KBar bar;
  bar.date = 20240105;
  bar.time = 93000;
  bar.open = 10;
  bar.high = 14;
  bar.low = 9;
  bar.close = 12;
  bar.volume = 345.5;
  input.assign(1, CTABar(1, {1.0, 2.0}));
  ASSERT_TRUE(CTAObj::CopyBarsToTAInput(input, {bar, bar}));
  ASSERT_EQ(input.size(), 2U);
  EXPECT_EQ(input[0].GetDate(), 20240105);
  EXPECT_EQ(input[0].GetTime(), 93000);
  EXPECT_EQ(input[0].GetOpen(), 10);
  EXPECT_EQ(input[0].GetHigh(), 14);
  EXPECT_EQ(input[0].GetLow(), 9);
  EXPECT_EQ(input[0].GetClose(), 12);
  EXPECT_EQ(input[0].GetVolume(), 345.5);
  EXPECT_EQ(input[0].GetExtraCount(), 0U);

  CTAObj::ResizeTAInput(input, 4);
  ASSERT_EQ(input.size(), 4U);
  EXPECT_EQ(input[0].GetDate(), 0);
}

TEST(TAObjCalc, TheProductIndicatorReadsItsSeriesBarByBar) {
  // A product indicator whose series lacks some days: the bars of those days get nothing from it, the others
  // the values of their own day.
  const std::vector<KBar> bars = MakeWalkBars(90, 5);
  const CStockKey key = KeyOf(1);
  CTAObj obj;
  obj.m_subIndicators.push_back(Make({kProductId, {0, 0, 0, 0}}, obj));
  const BarWindowNumbers numbers{80, 80, 10, 0, 0};
  SetBarWindow(obj, bars, 0, numbers);
  SetServerWindow(obj, GetTADataType(kProductId), bars, 0, numbers, kProductValues, 7);
  ASSERT_TRUE(obj.CalcSubChartTA(&key, 10, 89));
  const CTASubBase& calc = *obj.m_subIndicators[0];
  ASSERT_GE(calc.GetOutputCount(), 90);
  for (int i = 0; i < 90; ++i) {
    const CTAOutput& out = calc.GetOutputAt(i);
    if (i % 7 == 0) {
      EXPECT_EQ(out.GetDate(), 0) << i;
    } else {
      EXPECT_EQ(out.GetDate(), bars[static_cast<size_t>(i)].date) << i;
    }
  }
}

TEST(TAObjCalc, ControlCostRunsOnlyWithItsServerData) {
  const std::vector<KBar> bars = MakeWalkBars(60, 9);
  const CStockKey key = KeyOf(1);
  CTAObj obj;
  obj.m_mainIndicators.push_back(Make({3001, {5, 0, 0, 0}}, obj));
  obj.m_mainIndicators.push_back(Make({3017, {0, 0, 0, 0}}, obj));
  obj.m_mainIndicators.push_back(Make({3002, {10, 0, 0, 0}}, obj));
  const BarWindowNumbers numbers{50, 50, 10, 0, 0};
  SetBarWindow(obj, bars, 0, numbers);
  // No series: control cost is skipped, the run still succeeds and the averages after it are computed.
  ASSERT_TRUE(obj.CalcMainChartTA(&key, 10, 59));
  EXPECT_EQ(obj.m_mainIndicators[1]->GetOutputCount(), 0);
  EXPECT_TRUE(HasValues(*obj.m_mainIndicators[2]));

  // With the series it computes from it, and the average after it still reads the bars.
  SetServerWindow(obj, GetTADataType(3017), bars, 0, numbers, 1, 0);
  CTAObj reference;
  reference.m_mainIndicators.push_back(Make({3002, {10, 0, 0, 0}}, reference));
  SetBarWindow(reference, bars, 0, numbers);
  ASSERT_TRUE(obj.CalcMainChartTA(&key, 10, 59));
  ASSERT_TRUE(reference.CalcMainChartTA(&key, 10, 59));
  EXPECT_TRUE(HasValues(*obj.m_mainIndicators[1]));
  EXPECT_TRUE(SameOutputs(*obj.m_mainIndicators[2], *reference.m_mainIndicators[0]));
}

class TAObjCalcTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mainLog.Open());
    // Every reading of the clock moves it on by one step: a turn's timer reads it twice.
    CChartPerf::SetClock([this] { return now += step; });
  }
  void TearDown() override {
    CChartPerf::SetEnabledSource(nullptr);
    CChartPerf::SetClock(nullptr);
  }
  int LogLinesWith(const std::string& text) { return mainLog.LinesWith(text); }

  CTempMainLog mainLog{"vk_taobjcalc"};
  int64_t now = 0;
  int64_t step = 0;
};

TEST_F(TAObjCalcTiming, AContinuedSubChartTurnAboveTenMillisecondsIsLogged) {
  const std::vector<KBar> bars = MakeWalkBars(120, 13);
  const CStockKey key = KeyOf(1);
  CTAObj obj;
  obj.m_subIndicators.push_back(Make({1002, {9, 3, 3, 0}}, obj));
  obj.m_subIndicators.push_back(Make({2001, {5, 10, 0, 0}}, obj));
  const BarWindowNumbers numbers{100, 100, 20, 0, 0};
  SetBarWindow(obj, bars, 0, numbers);
  ASSERT_TRUE(obj.CalcSubChartTA(&key, 20, 119));
  struct Row {
    bool logOn;
    int64_t stepMicros;
    const char* line;  // nullptr: none
  };
  const Row rows[] = {
      {true, 10000, nullptr},
      {true, 11000, "TAObj CalcSubChartTAInstant1 over elapse([11]millisecs)!"},
      {false, 50000, nullptr},
  };
  for (const Row& r : rows) {
    CChartPerf::SetEnabledSource([&] { return r.logOn; });
    step = r.stepMicros;
    const int before = LogLinesWith("CalcSubChartTAInstant");
    ASSERT_TRUE(obj.CalcSubChartTAInstant(&key, 20, 119, 0));
    EXPECT_EQ(LogLinesWith("CalcSubChartTAInstant") - before, r.line ? 2 : 0) << r.stepMicros;
    if (r.line != nullptr) {
      EXPECT_EQ(LogLinesWith(r.line), 1);
    }
  }
  // A turn that falls back to the full run is not logged.
  CChartPerf::SetEnabledSource([] { return true; });
  step = 50000;
  obj.ClearIndicatorOutputs();
  const int before = LogLinesWith("CalcSubChartTAInstant");
  ASSERT_TRUE(obj.CalcSubChartTAInstant(&key, 20, 119, 0));
  EXPECT_EQ(LogLinesWith("CalcSubChartTAInstant"), before);
}

using TAObjCalcMarket = TAObjFixture<>;

TEST_F(TAObjCalcMarket, SubChartServerDataIsRegisteredAndWithdrawn) {
  Open();
  // Sub chart 0 shows the foreign investors' series (type 2), sub chart 1 an oscillator of the bars.
  const int freq = obj.GetFreq(&key);
  int kind = 0;
  ASSERT_TRUE(key.IsTADataTypeSupported(GetTADataType(5), freq, &kind));
  modeData.GetSubParam(modeData.GetFreqType(), 0)->SetID(1, 5);
  modeData.GetSubParam(modeData.GetFreqType(), 1)->SetID(1, 1004);
  ASSERT_TRUE(obj.AddSubChartTADataTypes(&key));
  EXPECT_TRUE(key.RemoveTADataType(GetTADataType(5), freq, ""));  // it was registered
  ASSERT_TRUE(obj.AddSubChartTADataTypes(&key));
  ASSERT_TRUE(obj.RemoveSubChartTADataTypes(&key));
  EXPECT_FALSE(key.RemoveTADataType(GetTADataType(5), freq, ""));  // the chart withdrew it
  // Without K-chart settings there is nothing to register.
  CTAObj plain;
  EXPECT_FALSE(plain.AddSubChartTADataTypes(&key));
}

TEST_F(TAObjCalcMarket, AProductIndicatorReadsTheMarketsSeriesLinedUpWithTheBars) {
  // Product 3 (buy and sell difference: the third value of its type-1 series) over a daily window whose series
  // the market lacks on some days: those bars get no value, every other bar the value of its own day.
  Open();
  key.UpdateTick(1, 0, 0);
  const BarWindowNumbers numbers{150, 150, 40, 0, 0};
  ASSERT_EQ(obj.LoadHistory(&colors, &key, numbers.DataCount(), TRUE), 1);
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  ASSERT_TRUE(obj.LoadTAData(&key, 3, ""));
  const std::shared_ptr<CHistData> set = obj.FindDataSet(GetTADataType(3), "");
  ASSERT_NE(set, nullptr);
  obj.m_subIndicators.push_back(Make({3, {0, 0, 0, 0}}, obj));
  ASSERT_TRUE(obj.CalcSubChartTA(&key, 40, 189));
  const CTASubBase& calc = *obj.m_subIndicators[0];
  int missing = 0;
  for (int i = 0; i < numbers.DataCount(); ++i) {
    std::int32_t date = 0;
    double value = 0;
    std::memcpy(&date, set->GetItem(i), sizeof date);
    std::memcpy(&value, static_cast<const std::uint8_t*>(set->GetItem(i)) + 3 * sizeof(double), sizeof value);
    if (date == 0) {
      ++missing;
      EXPECT_EQ(calc.GetOutputAt(i).GetValue(0), MISSING_VALUE) << i;
    } else {
      EXPECT_EQ(calc.GetOutputAt(i).GetValue(0), value) << i;
    }
  }
  EXPECT_GT(missing, 0);
  EXPECT_LT(missing, numbers.DataCount() / 2);
}

TEST_F(TAObjCalcMarket, MovingAveragesOfTheLoadedWindowMatchTheBars) {
  Open();
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 300, FALSE), 1);
  const BarWindowNumbers numbers{120, 120, 60, 0, 0};
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  obj.m_mainIndicators.push_back(Make({3001, {5, 0, 0, 0}}, obj));
  obj.m_subIndicators.push_back(Make({2001, {5, 10, 0, 0}}, obj));
  ASSERT_TRUE(obj.CalcMainChartTA(&key, 60, 179));
  ASSERT_TRUE(obj.CalcSubChartTA(&key, 60, 179));
  // The five-bar average of every shown bar is the mean of its close and the four before, as the bars give them.
  const CTASubBase& ma = *obj.m_mainIndicators[0];
  for (int i = 60; i < 180; ++i) {
    double sum = 0;
    for (int j = i - 4; j <= i; ++j) sum += obj.m_displayBars[static_cast<size_t>(j)].close;
    EXPECT_NEAR(ma.GetOutputAt(i).GetValue(0), sum / 5, 1e-9) << i;
    EXPECT_EQ(ma.GetOutputAt(i).GetDate(), obj.m_displayBars[static_cast<size_t>(i)].date);
  }
  EXPECT_TRUE(HasValues(*obj.m_subIndicators[0]));
}

}  // namespace
