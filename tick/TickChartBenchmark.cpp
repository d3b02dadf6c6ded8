// The benchmark (comparison) symbols of the intraday chart: their prices brought onto the window symbol's scale,
// their lines on the time chart and on the tick-index chart, and the window's sessions widened to theirs.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "tick/TickChartConstants.h"
#include "util/ChartPerf.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"
#include "util/SessionTimes.h"

namespace {

// The time chart colours benchmark n with colour 79 + n; the tenth and every later one share colour 88.
constexpr int kBenchFirstColour = 79;
constexpr int kBenchColourCount = 9;
constexpr int kBenchLastColour = 88;
constexpr int kBenchDecimalBase = 10;

}  // namespace

double CTickChartWnd::ScaleBenchmarkPrice(const CStockKey* benchmark, double price, double benchmarkRef,
                                          const CStockKey* key, double keyRef) const {
  if (GetBenchmarkIndex() == 0) {
    // A zero reference cannot be divided by, so the price counts as missing.
    if (benchmarkRef == 0) return kMissingDouble;
    return price * keyRef / benchmarkRef;
  }
  if (benchmark == nullptr || key == nullptr) return price;
  // List 1 compares prices as they stand, only brought to the window symbol's decimal places.
  const int decimals = key->GetAttr().GetDecimalPt() - benchmark->GetAttr().GetDecimalPt();
  // The exponent is negative when the benchmark has more decimals: 1 place against 3 gives a
  // factor of 0.01.
  return price * std::pow(static_cast<double>(kBenchDecimalBase), decimals);
}

// FALSE means the benchmark has no reference price, and both drawing methods then leave its line
// out. keyRef is not set in that case.
BOOL CTickChartWnd::GetBenchmarkRefs(const CStockKey* benchmark, int& benchmarkRef, int& keyRef) const {
  BOOL found = FALSE;
  benchmarkRef = GetRefPrice(benchmark, &found);
  if (!found || benchmarkRef == kChartMissing) return FALSE;
  BOOL keyFound = FALSE;
  keyRef = GetRefPrice(GetStockKey(), &keyFound);
  // A window symbol without a reference borrows the benchmark's, which makes the ratio 1 and
  // leaves prices at index 0 as they stand.
  if (!keyFound || keyRef == kChartMissing) keyRef = benchmarkRef;
  return TRUE;
}

void CTickChartWnd::DrawBenchMark(CDC* dc, CStockKey* benchmark, const PriceScaleParams& scale, int number) {
  CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  const CColorSet* colours = GetColorSet();
  // The number is cast to size_t for the draw cache below, where a negative one would turn into a
  // huge index.
  if (dc == nullptr || benchmark == nullptr || key == nullptr || colours == nullptr || number < 0) return;
  int benchmarkRef = 0;
  int keyRef = 0;
  if (!GetBenchmarkRefs(benchmark, benchmarkRef, keyRef)) return;
  const int end = GetTickCount(benchmark, m_nMinuteFreq);
  if (end <= 0 || m_nSessionCount <= 0 || m_arSessionStart.empty()) return;
  CChartPerf perf;
  const int frequency = m_nMinuteFreq;
  const int type = benchmark->GetAttr().GetSymbolType();
  const int sub = benchmark->GetAttr().GetSubType();
  // The fraction is cut off here, so the minute line moves in whole price units; DrawTickBenchmark
  // keeps the double up to the y coordinate.
  auto convert = [&](int price) {
    const double scaled = ScaleBenchmarkPrice(benchmark, price, benchmarkRef, key, keyRef);
    return static_cast<int>(scaled);
  };
  // A bar needs a time and a valid close; the other prices can be filled in. The open must be
  // settled before the high and low, which fall back on the larger and the smaller of open and
  // close: a bar with just a close of 105 gets 105 for all four. Validity is tested on the raw
  // values, before convert changes their scale.
  auto barOf = [&](int i, SeriesBar& bar) -> BOOL {
    bar.time = GetTickField(benchmark, frequency, i, kTickFieldTime);
    if (bar.time == kChartMissing || bar.time == 0) return FALSE;
    const int close = GetTickField(benchmark, frequency, i, kMinuteFieldClose);
    if (!IsValidFieldValue(close, type, sub)) return FALSE;
    int open = GetTickField(benchmark, frequency, i, kMinuteFieldOpen);
    if (!IsValidFieldValue(open, type, sub)) open = close;
    int high = GetTickField(benchmark, frequency, i, kMinuteFieldHigh);
    if (!IsValidFieldValue(high, type, sub)) high = std::max(open, close);
    int low = GetTickField(benchmark, frequency, i, kMinuteFieldLow);
    if (!IsValidFieldValue(low, type, sub)) low = std::min(open, close);
    bar.open = convert(open);
    bar.high = convert(high);
    bar.low = convert(low);
    bar.close = convert(close);
    return TRUE;
  };
  const COLORREF colour =
      colours->GetColor(number < kBenchColourCount ? kBenchFirstColour + number : kBenchLastColour);
  CPen pen(PS_SOLID, data != nullptr ? LineWidthSetting() : 1, colour);
  CPen* old = dc->SelectObject(&pen);
  CRect area = PriceSeriesArea(scale);
  // At index 0 a nonzero benchmark reference converts to keyRef itself, so the line starts from
  // the window symbol's own reference level.
  DrawSeriesLead(dc, area, PriceToY(convert(benchmarkRef), scale));
  DrawCacheEntry& entry = m_drawCache.Benchmark(static_cast<size_t>(number));
  entry.last = end - 1;
  auto xOf = [&](int i) {
    const int time = GetTickField(benchmark, frequency, i, kTickFieldTime);
    return time != kChartMissing && time != 0 ? TimeToX(area, time, FALSE) : kChartMissing;
  };
  const int start = PartialStartIndex(dc, area, entry, xOf);
  // A negative start draws no series and logs no timing, but the old pen is still put back below.
  if (start >= 0) {
    SeriesBar first;
    // The reference level is carried flat to the first usable bar, searched from index 0 even when
    // the drawing starts later.
    for (int i = 0; i < end; ++i) {
      if (!barOf(i, first)) continue;
      dc->LineTo(TimeToX(area, first.time, FALSE), PriceToY(convert(benchmarkRef), scale));
      break;
    }
    const int style = data != nullptr && data->GetChart() == kChartKindClose ? 0 : 2;
    DrawMinuteLine(dc, area, scale, start, end, style, FALSE, barOf, nullptr, {});
  }
  // The old pen goes back before the local one is destroyed, because a GDI pen must not be deleted
  // while it is selected.
  dc->SelectObject(old);
  if (start >= 0) {
    LogSeriesTiming(perf, dc, benchmark->GetSymbolID(), "DrawBenchMark" + std::to_string(number), start, end);
  }
}

void CTickChartWnd::DrawTickBenchmark(CDC* dc, CStockKey* benchmark, const PriceScaleParams& scale, int number) {
  CStockKey* key = GetStockKey();
  const CColorSet* colours = GetColorSet();
  if (dc == nullptr || benchmark == nullptr || key == nullptr || colours == nullptr || number < 0) return;
  int benchmarkRef = 0;
  int keyRef = 0;
  if (!GetBenchmarkRefs(benchmark, benchmarkRef, keyRef)) return;
  int first = 0;
  int last = 0;
  if (!FindBenchmarkTickRange(benchmark, GetTickCount(benchmark, m_nTickFreq), first, last)) return;
  const CRect area = PriceSeriesArea(scale);
  // The line is one thinner than the setting but at least 1: a setting of 3 gives 2, and 1 stays
  // 1.
  CPen pen(PS_SOLID, std::max(LineWidthSetting() - 1, 1), colours->GetLineColor(number));
  CPen* old = dc->SelectObject(&pen);
  // Both are kept outside the loop because JoinIndexPoint is handed them again for each point; a
  // skipped tick leaves them as they were.
  bool moved = false;
  int previousX = 0;
  for (int i = first; i <= last; ++i) {
    if (IsExcludedTick(i)) continue;
    const int time = GetTickField(benchmark, m_nTickFreq, i, kTickFieldTime);
    const int price = GetTickField(benchmark, m_nTickFreq, i, kFieldLast);
    if (time == kChartMissing || time == 0 || price == kChartMissing || price == 0) continue;
    const int x = TimeToIndexX(area, time);
    if (x < area.left) continue;
    const double scaled = ScaleBenchmarkPrice(benchmark, price, benchmarkRef, key, keyRef);
    JoinIndexPoint(dc, x, static_cast<int>(PriceToYDouble(scaled, scale)), moved, previousX);
  }
  dc->SelectObject(old);
}

void CTickChartWnd::MergeBenchmarkSessions(const CStockKey* key, const CStockKey* benchmark) {
  // The key is tested for null and not used further: the sessions to widen are the window's own
  // members.
  if (key == nullptr || benchmark == nullptr) return;
  TradeSessions sections;
  GetTradeSessions(benchmark, sections);
  if (sections.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "BenchMark Symbol (%s) gets no trade time section",
              benchmark->GetSymbolID().c_str());
    return;
  }
  FitSessionsToSections(sections);
}

// The merged times are written back slot by slot, so the number of sessions stays the same and
// merged sections past the window's last one are ignored. Taking the shorter of the two arrays
// keeps a start without an end out of the merge.
void CTickChartWnd::FitSessionsToSections(const TradeSessions& sections) {
  const size_t count = std::min(m_arSessionStart.size(), m_arSessionEnd.size());
  TradeSessions own;
  for (size_t i = 0; i < count; ++i) own.emplace_back(m_arSessionStart[i], m_arSessionEnd[i]);
  TradeSessions merged;
  MergeTradeSections(own, sections, merged);
  for (size_t i = 0; i < count && i < merged.size(); ++i) {
    const auto [start, end] = merged[i];
    // A pair out of order cannot replace the session whole, but its start may still move it
    // earlier: a merged 32400 to 0 against a session of 34200 to 41400 gives 32400 to 41400.
    if (start < end) {
      m_arSessionStart[i] = static_cast<UINT>(start);
      m_arSessionEnd[i] = static_cast<UINT>(end);
    } else if (start < static_cast<int64_t>(m_arSessionStart[i])) {
      m_arSessionStart[i] = static_cast<UINT>(start);
    }
  }
}
