/*
 * Keeps the data of a market-breadth pane current and handles its window messages, menu and
 * settings. BindKeys picks the stock keys for the view, UpdateTicks refreshes them, InitRanges
 * sets starting ranges, and the load methods fill the series and widen those ranges. Index series
 * are read straight from the ticks, whereas breadth points come from snapshots kept in
 * CAdvSampleCaches, a store reached through one global accessor, and are copied into the pane's
 * own vectors. That makes the order bind, update, set ranges, load, then scale and paint. Data
 * notices repeat parts of this chain, and a change of view runs it anew.
 */
#include "market/breadth/AdvPaneWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontSize.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TAStockKey.h"
#include "market/MarketConstants.h"
#include "market/breadth/AdvSampleCaches.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/Time.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"

using namespace adv;

namespace {

// The keys deliver prices as whole hundredths: 312345 stands for 3123.45.
constexpr double kPaneHundredths = 100.0;
constexpr double kPaneTenThousandths = 10000.0;
// An amount of the minute views: volume x trade unit in hundreds of millions.
constexpr double kAmountUnit = 100000000.0;
// Below the reference by this share when a view's index minimum is still 0.
constexpr double kMinimumShare = 0.05;
// The starting half-widths of the ranges, as shares of their base.
constexpr double kFirstIndexShare = 0.02;
constexpr double kFirstBreadthShare = 0.0003;
constexpr double kQuietBreadthShare = 0.0005;
constexpr double kMinuteShare = 0.01;
constexpr double kCountShare = 0.1;
// The ranges of a view without ticks.
constexpr double kNoTicksReference = 100;
constexpr double kNoTicksIndexMax = 200;
constexpr double kNoVolumeReference = 5000;
constexpr double kNoVolumeMax = 10000;
constexpr double kNoCountMax = 10;
// Below this count a tenth of the value would be less than 1, so InitRanges uses a fixed step of 1
// to each side.
constexpr double kSmallCount = 10;
constexpr double kNoLimitReference = 50;
constexpr double kNoLimitMax = 100;
constexpr double kRatioMax = 100;
constexpr double kBreadthStartMax = 55;
constexpr double kBreadthStartMin = 45;
// The fixed picture when neither key could be bound.
constexpr double kUnboundBreadthMax = 100.05;
constexpr double kUnboundBreadthMin = 99.95;
constexpr double kUnboundValue = 100;
constexpr int kPaneSecondsPerMinute = 60;
// The tool-tip control's widths: the thread's tip window wraps at this width, the pane's own never.
constexpr int kThreadTipWidth = 500;
constexpr int kOwnTipWidth = 32767;
// The page's modified level of a setting change.
constexpr int kModifiedLevel = 2;

// An unbound key counts as one without ticks, so callers can test for 0 without testing the
// pointer first.
int TickCount(const CStockKey* key, int kind) { return key != nullptr ? key->GetTickCurrentIndex(kind) : 0; }
int TickField(const CStockKey* key, int kind, int t, int field) {
  return key != nullptr ? key->GetTickField(kind, t, field) : kMissingInt;
}
// For sums and ratios that need a number; where a gap has to stay visible the series use
// kAdvMissing instead.
double ValueOr0(int v) { return v == kMissingInt ? 0 : v; }

// The YYYYMMDD of the quote's time (field 3), 0 without a valid quote.
int QuoteDate(const CStockKey* key) {
  if (key == nullptr || !key->IsQuoteValid()) return 0;
  const int seconds = key->GetField(kFieldQuoteTime);
  if (seconds == kMissingInt || seconds <= 0) return 0;
  const CTime time(static_cast<std::time_t>(seconds));
  // With the year in the highest digits, two such numbers compare in calendar order as plain
  // integers.
  return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}

}  // namespace


// Sets aside room once, so that the vectors do not reallocate while points arrive up to the
// reserved count. The shared caches are reserved here too.
CAdvPaneWnd::CAdvPaneWnd() {
  for (std::vector<double>* series : {&m_index0, &m_index1, &m_breadthA, &m_breadthB})
    series->reserve(kReservedPoints);
  m_sampleTimes.reserve(kReservedPoints);
  CAdvSampleCaches::Get().Reserve(kReservedPoints);
}

CAdvPaneWnd::~CAdvPaneWnd() = default;

bool CAdvPaneWnd::Register() { return RegisterPaneWndClass(PM_ADV, RUNTIME_CLASS(CAdvPaneWnd)); }

// Null when the pane has no mode data or data of another class. Methods run from messages and
// menus have to expect that.
CAdvModeData* CAdvPaneWnd::GetAdvModeData() const { return dynamic_cast<CAdvModeData*>(GetModeData(PM_ADV)); }

CColorSet* CAdvPaneWnd::Colors() const { return GetWndColorSet(this); }

// Falls back to black when the window has no colour set.
COLORREF CAdvPaneWnd::Color(int index) const {
  CColorSet* colors = Colors();
  return colors != nullptr ? colors->GetColor(index) : RGB(0, 0, 0);
}

// ---- kinds and keys -----------------------------------------------------------------------------------------------

BOOL CAdvPaneWnd::GetTickKinds(AdvKinds* kinds) {
  CAdvModeData* data = GetAdvModeData();
  AdvKinds local;
  AdvKinds* out = kinds != nullptr ? kinds : &local;
  // Callers may pass null when they want only the verdict or the refreshed series count; the
  // result then lands in the local.
  const BOOL valid = data != nullptr ? adv::GetAdvKinds(data->GetAdvID(), out) : FALSE;
  if (data == nullptr) *out = AdvKinds{};
  // A side effect of every call, including those made by a hit test: the member follows the view
  // now selected.
  m_seriesCount = out->seriesCount;
  return valid;
}

BOOL CAdvPaneWnd::BindKeys() {
  // Both pointers refer to keys held by the pool, so they are set to null together with clearing
  // it; a stale one must not survive a failed bind.
  m_pool.ClearPoolStockKey();
  m_indexKey = m_breadthKey = nullptr;
  // Two slots, index first and breadth second; a symbol that could not be bound leaves its slot
  // empty.
  m_boundSymbols.assign(2, std::string());
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return FALSE;
  const int advId = data->GetAdvID();
  const std::string index = IndexSymbolOf(advId);
  BOOL accepted = FALSE;
  if (IsMinuteView(advId)) {
    // The minute records are the analysis key's; the pool keeps it beside its own keys.
    auto key = std::make_unique<CTAStockKey>();
    // If Setup fails, the unique_ptr releases the key here and m_indexKey stays null.
    if (key->Setup(index, 0, nullptr, std::string(), 1, 0)) {
      m_pool.AddPoolStockKey(index, std::move(key));
      // The move has emptied the local pointer, so the key's address has to be asked from the
      // pool.
      m_indexKey = m_pool.GetPoolStockKey(index);
    }
    accepted = m_indexKey != nullptr;
  } else {
    m_indexKey = m_pool.AddPoolStockKey(index, 0, 1, 1, 0);
    accepted = m_indexKey != nullptr;
    const std::string breadth = BreadthSymbolOf(advId);
    m_breadthKey = m_pool.AddPoolStockKey(breadth, 0, 1, 1, 0);
    accepted = m_breadthKey != nullptr;
    if (m_breadthKey == nullptr) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAdvPaneWnd: %s cannot be bound", breadth.c_str());
  }
  if (m_indexKey == nullptr) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAdvPaneWnd: %s cannot be bound", index.c_str());
  if (m_indexKey != nullptr) m_boundSymbols[0] = m_indexKey->GetSymbolID();
  if (m_breadthKey != nullptr) m_boundSymbols[1] = m_breadthKey->GetSymbolID();
  return accepted;
}

void CAdvPaneWnd::UpdateTicks(BOOL index, BOOL breadth) {
  AdvKinds k;
  if (!GetTickKinds(&k)) return;
  // The mode data needs no null test here, because GetTickKinds returns FALSE without it. Other
  // methods rely on the same guard.
  const int advId = GetAdvModeData()->GetAdvID();
  if (index && m_indexKey != nullptr) {
    m_indexKey->UpdateQuote();
    // A view whose two series share a kind updates it once: a second update would find nothing new and clear
    // what the first found.
    m_indexKey->UpdateTick(k.index0, 0, 0);
    if (k.index1 != k.index0) m_indexKey->UpdateTick(k.index1, 0, 0);
    // The cast yields null for an ordinary key, which has no minute records to update.
    if (auto* ta = dynamic_cast<CTAStockKey*>(m_indexKey); ta != nullptr && IsMinuteView(advId))
      ta->UpdateMinTickData(kMinuteFrequency);
  }
  if (breadth && m_breadthKey != nullptr) {
    // The breadth quote's date decides whether the caches start again.
    m_breadthKey->UpdateQuote();
    m_breadthKey->UpdateTick(k.breadth0, 0, 0);
    if (k.breadth1 != k.breadth0) m_breadthKey->UpdateTick(k.breadth1, 0, 0);
  }
  // A view that reports no capacity leaves the previous one in force.
  if (const int capacity = CapacityOf(advId); capacity > 0) m_capacity = capacity;
}

bool CAdvPaneWnd::IsPreOpen() const {
  // Without an index key the market counts as not in pre-open, so the normal path is taken.
  return m_indexKey != nullptr && m_indexKey->GetField(kFieldStatus) == kPreOpenStatus;
}

int CAdvPaneWnd::IndexReference() const {
  if (m_indexKey == nullptr) return 0;
  const int field = m_indexKey->GetField(kFieldReference);
  // Integer division drops the decimals on purpose of the type: 312345 becomes 3123.
  return field == kMissingInt ? 0 : field / static_cast<int>(kPaneHundredths);
}

// ---- ranges -------------------------------------------------------------------------------------------------------

void CAdvPaneWnd::InitRanges(int advId, BOOL index, BOOL breadth) {
  AdvKinds k;
  // The two flags choose which half of m_ranges is set. What is set is only a start: the load
  // methods pass each value on to WidenIndex or WidenBreadth afterwards, so this has to run before
  // them.
  if (!IsReady() || !GetTickKinds(&k) || m_indexKey == nullptr) return;
  AdvRanges& r = m_ranges;
  const int field6 = m_indexKey->GetField(kFieldReference);
  const int reference = field6 == kMissingInt ? 0 : field6;
  const bool indexTicks = TickCount(m_indexKey, k.index0) > 0;
  // This is -1 when the index has no ticks.
  const int last = TickCount(m_indexKey, k.index0) - 1;
  if (advId == kFirstAdvID) {
    if (index) {
      r.indexRef = reference / kPaneHundredths;
      // The reference keeps its decimals but the range is built on the whole number. For 312345
      // the reference is 3123.45 and the range is 3123 less and plus 62.46, that is 3060.54 to
      // 3185.46.
      const double rr = reference / static_cast<int>(kPaneHundredths);
      r.indexMin = rr - rr * kFirstIndexShare;
      r.indexMax = rr + rr * kFirstIndexShare;
    }
    if (!indexTicks) {
      if (r.indexRef == 0) {
        r.indexRef = kNoTicksReference;
        r.indexMin = 0;
        r.indexMax = kNoTicksIndexMax;
      }
      if (breadth) {
        r.breadthRef = r.indexRef;
        r.breadthMax = r.breadthRef + r.breadthRef * kQuietBreadthShare;
        r.breadthMin = r.breadthRef - r.breadthRef * kQuietBreadthShare;
      }
    } else if (breadth) {
      // The breadth chart of the first view is centred on the index's latest tick, not on the
      // reference. At 3123 the half-width is about 0.94, which keeps small moves visible.
      const int l = TickField(m_indexKey, k.index0, last, kFieldLast);
      const int v = l == kMissingInt ? 0 : l;
      r.breadthRef = v / kPaneHundredths;
      const double vv = v / static_cast<int>(kPaneHundredths);
      r.breadthMin = vv - vv * kFirstBreadthShare;
      r.breadthMax = vv + vv * kFirstBreadthShare;
    }
  } else if (advId == 7 || advId == 8) {
    if (!indexTicks) {
      if (breadth) {
        r.breadthRef = kNoVolumeReference;
        r.breadthMin = 0;
        r.breadthMax = kNoVolumeMax;
      }
      if (index) {
        r.indexMin = 0;
        r.indexMax = kNoVolumeMax;
      }
    } else if (breadth) {
      // The range is centred on the latest index value of the field that belongs to the view:
      // 20000 gives 19990 to 20010.
      const double v = ValueOr0(TickField(m_indexKey, k.index0, last, advId == 7 ? 73 : 75));
      r.breadthRef = v;
      r.breadthMin = v - v * kQuietBreadthShare;
      r.breadthMax = v + v * kQuietBreadthShare;
    }
  } else if (advId == 9 || advId == 10) {
    if (TickCount(m_breadthKey, k.breadth0) > 0) {
      if (breadth) {
        const double v = ValueOr0(TickField(m_indexKey, k.index0, last, advId == 9 ? 165 : 166));
        r.breadthRef = v;
        // Zero needs a case of its own, since a share of 0 would leave a range without height.
        // Otherwise 7 gives 6 to 8, and 40 gives 36 to 44.
        if (v == 0) {
          r.breadthMax = kNoCountMax;
          r.breadthMin = 0;
        } else if (v < kSmallCount) {
          r.breadthMax = v + 1;
          r.breadthMin = v - 1;
        } else {
          r.breadthMax = v + v * kCountShare;
          r.breadthMin = v - v * kCountShare;
        }
      }
    } else {
      if (r.indexRef == 0) {
        r.indexRef = kNoTicksReference;
        r.indexMin = 0;
        r.indexMax = kNoTicksIndexMax;
      }
      if (breadth) {
        r.breadthRef = kNoLimitReference;
        r.breadthMin = 0;
        r.breadthMax = kNoLimitMax;
      }
    }
  } else if (IsMinuteView(advId)) {
    const double p = reference / kPaneHundredths;
    r.indexRef = p;
    r.indexMin = p - p * kMinuteShare;
    r.indexMax = p + p * kMinuteShare;
    if (p == 0) {
      r.indexRef = kNoTicksReference;
      r.indexMin = 0;
      r.indexMax = kNoTicksIndexMax;
    }
  } else if (IsRatioView(advId)) {
    if (!indexTicks) {
      r.indexMin = 0;
      r.indexMax = kRatioMax;
    }
    // Until the first breadth tick the chart shows a narrow band around 50; once ticks exist the
    // present range is left as it is.
    if (m_breadthKey != nullptr && TickCount(m_breadthKey, k.breadth0) == 0) {
      r.breadthRef = 1;
      r.breadthMax = kBreadthStartMax;
      r.breadthMin = kBreadthStartMin;
      r.breadthBarMax = 1;
      r.breadthBarMin = 0;
    }
  }
}

// ---- series -------------------------------------------------------------------------------------------------------

void CAdvPaneWnd::StoreIndexValue(int s, int t, double value) {
  std::vector<double>& series = s == 0 ? m_index0 : m_index1;
  // Slots skipped by the growth are marked missing, so a gap is not taken for a value of 0.
  if (static_cast<size_t>(t) >= series.size()) series.resize(static_cast<size_t>(t) + 1, kAdvMissing);
  series[static_cast<size_t>(t)] = value;
  const int advId = GetAdvModeData()->GetAdvID();
  // The last argument sends the value to the bar's range; only the second series of the first view
  // is drawn as bars.
  WidenIndex(m_ranges, advId, value, t, advId == kFirstAdvID && s == 1);
}

void CAdvPaneWnd::LoadIndexSeries(int s) {
  AdvKinds k;
  GetTickKinds(&k);
  const int advId = GetAdvModeData()->GetAdvID();
  const int kind = s == 0 ? k.index0 : k.index1;
  const int m = TickCount(m_indexKey, kind);
  // Series 0 sets the count and series 1 can only lower it, so series 0 has to be loaded first.
  // With 120 and 118 ticks the count ends at 118, where both have data.
  m_indexPoints = s == 0 ? m : std::min(m_indexPoints, m);
  for (int t = 0; t < m; ++t) {
    auto f = [&](int field) { return TickField(m_indexKey, kind, t, field); };
    switch (advId) {
      case 1:
        if (s == 0) {
          const int v = f(kFieldLast);
          StoreIndexValue(0, t, v == kMissingInt ? kAdvMissing : v / kPaneHundredths);
        } else {
          const int v = f(kTickFieldVolume);
          // The first tick never gets a bar, nor does one whose total volume is missing.
          const bool present = f(kFieldTotalVolume) != kMissingInt && t > 0 && v != kMissingInt;
          StoreIndexValue(1, t, present ? v / kPaneTenThousandths : kAdvMissing);
        }
        break;
      case 2: StoreIndexValue(s, t, s == 0 ? IndexRatio(f(55), f(54)) : IndexRatio(f(15), f(14))); break;
      case 3:
      case 4:
      case 5: StoreIndexValue(s, t, s == 0 ? IndexRatio(f(72), f(74)) : IndexRatio(f(73), f(75))); break;
      case 6: StoreIndexValue(s, t, s == 0 ? IndexRatio(f(56), f(57)) : IndexRatio(f(61), f(62))); break;
      case 7:
        // This view keeps a zero, while the next three skip it. A skipped tick is not stored, so
        // its slot keeps what it had or may lie beyond the vector's end, which is why readers test
        // the size.
        if (const int v = f(73); v != kMissingInt && v >= 0) StoreIndexValue(0, t, v);
        break;
      case 8:
        if (const int v = f(75); v != kMissingInt && v > 0) StoreIndexValue(0, t, v);
        break;
      case 9:
        if (const int v = f(165); v != kMissingInt && v > 0) StoreIndexValue(0, t, v);
        break;
      case 10:
        if (const int v = f(166); v != kMissingInt && v > 0) StoreIndexValue(0, t, v);
        break;
      default: break;
    }
  }
}

void CAdvPaneWnd::LoadMinuteSeries(int s) {
  auto* key = dynamic_cast<CTAStockKey*>(m_indexKey);
  CLibArray<MinTickRecord> records;
  // An index key that is not an analysis key gives no minutes, and the loop does not run.
  const int m = key != nullptr ? key->GetMinTickData(kMinuteFrequency, records) : 0;
  m_indexPoints = s == 0 ? m : std::min(m_indexPoints, m);
  const int unit = m_indexKey != nullptr ? m_indexKey->GetField(kFieldTradeUnit) : kMissingInt;
  const int advId = GetAdvModeData()->GetAdvID();
  for (int t = 0; t < m; ++t) {
    const MinTickRecord& record = records[static_cast<size_t>(t)];
    if (static_cast<size_t>(t) >= m_minutes.size()) m_minutes.resize(static_cast<size_t>(t) + 1);
    AdvMinute& minute = m_minutes[static_cast<size_t>(t)];
    const double price = record.close / kPaneHundredths;
    if (s == 0) {
      minute.line0 = price;
      // The cast comes before the product, so it is computed in double and cannot overflow an
      // integer. A volume of 5000000 with a unit of 100 gives 5.
      minute.amount = unit == kMissingInt ? 0 : static_cast<double>(record.volume) * unit / kAmountUnit;
      // The amount widens the bar's range and the price below the line's, so the two scales stay
      // independent.
      WidenIndex(m_ranges, advId, minute.amount, t, true);
    } else {
      minute.line1 = price;
    }
    minute.time = record.seconds;
    WidenIndex(m_ranges, advId, price, t, false);
  }
}

void CAdvPaneWnd::LoadSeries(BOOL loadIndex, BOOL appendLastSample) {
  AdvKinds k;
  if (!GetTickKinds(&k)) return;
  const int advId = GetAdvModeData()->GetAdvID();
  // Copies just the newest record and relies on TakeSample having set m_breadthPoints. With a
  // count of 0 it copies record 0.
  if (appendLastSample && m_breadthKey != nullptr && advId >= kFirstAdvID && advId < kShanghaiView)
    CopyRecord(std::max(m_breadthPoints - 1, 0));
  if (!loadIndex) return;
  // Runs series 0 before series 1, as the point count requires.
  for (int s = 0; s < k.seriesCount; ++s) {
    if (IsMinuteView(advId))
      LoadMinuteSeries(s);
    else
      LoadIndexSeries(s);
  }
  // Has to follow the loop, which may already have moved the minimum. If it is still 0, a floor 5
  // percent under the reference keeps the line from being squeezed to the top: 3123 gives 2966.85.
  if (m_ranges.indexMin == 0 && (advId == kFirstAdvID || IsMinuteView(advId)) && m_indexKey != nullptr) {
    const double reference = IndexReference();
    m_ranges.indexMin = reference - reference * kMinimumShare;
  }
}

// ---- samples ------------------------------------------------------------------------------------------------------

void CAdvPaneWnd::TakeSample() {
  AdvKinds k;
  if (!GetTickKinds(&k) || m_breadthKey == nullptr) return;
  const int advId = GetAdvModeData()->GetAdvID();
  const int group = CacheGroupOf(advId);
  // A negative group means the view keeps no samples.
  if (group < 0) return;
  CAdvSampleCaches& caches = CAdvSampleCaches::Get();
  int count = caches.GetCount(group);
  const int time = TickField(m_breadthKey, k.breadth0, 0, kTickFieldTime);
  // A snapshot of the same second replaces the record taken then.
  if (count > 0 && caches.At(group, count - 1).time == time) --count;
  // Tick 0 of the breadth key is the snapshot read here; the two lambdas differ only in the kind,
  // because some views take their second value from another one.
  auto f0 = [&](int field) { return TickField(m_breadthKey, k.breadth0, 0, field); };
  auto f1 = [&](int field) { return TickField(m_breadthKey, k.breadth1, 0, field); };
  AdvSample sample;
  sample.time = time == kMissingInt ? 0 : time;
  switch (advId) {
    case 1:
      sample.valueA = ValueOr0(f0(kFieldLast)) / kPaneHundredths;
      // Stored undivided; GetBreadthText divides by 10000 when it writes the tip.
      sample.valueB = ValueOr0(f0(kTickFieldVolume));
      break;
    case 2:
      sample.valueA = SampleRatio(f0(55), f0(54));
      sample.valueB = SampleRatio(f1(15), f1(14));
      break;
    case 3:
    case 4:
    case 5:
      sample.valueA = SampleRatio(f0(72), f0(74));
      sample.valueB = SampleRatio(f0(73), f0(75));
      break;
    case 6:
      sample.valueA = SampleRatio(f0(56), f0(57));
      sample.valueB = SampleRatio(f1(61), f1(62));
      break;
    case 7:
    case 8:
      // One record holds both fields for views 7 and 8, and CopyRecord picks the one the view
      // draws.
      sample.valueA = ValueOr0(f0(73));
      sample.valueB = ValueOr0(f0(75));
      break;
    case 9: sample.valueA = ValueOr0(f0(165)); break;
    case 10: sample.valueA = ValueOr0(f0(166)); break;
    default: break;
  }
  // The record is written before the count is raised, so the count does not cover a record that is
  // not yet filled.
  caches.At(group, count) = sample;
  caches.SetCount(group, count + 1);
  // Keeps the pane in step with the cache, which DropSamples checks before it removes anything.
  m_breadthPoints = count + 1;
}

void CAdvPaneWnd::SeedSampleFromIndex() {
  AdvKinds k;
  if (!GetTickKinds(&k) || m_indexKey == nullptr) return;
  const int advId = GetAdvModeData()->GetAdvID();
  const int group = CacheGroupOf(advId);
  const int last = TickCount(m_indexKey, k.index0) - 1;
  // Without a group or an index tick record 0 is left untouched.
  if (group < 0 || last < 0) return;
  const int last1 = TickCount(m_indexKey, k.index1) - 1;
  // Overwrites record 0 and does not change the cache's count; the caller decides whether the
  // record counts as a sample.
  AdvSample& record = CAdvSampleCaches::Get().At(group, 0);
  const int time = TickField(m_indexKey, k.index0, last, kTickFieldTime);
  record.time = time == kMissingInt ? 0 : time;
  // An index outside the series, including the -1 of an empty one, reads as missing.
  auto element = [](const std::vector<double>& series, int i) {
    return i >= 0 && static_cast<size_t>(i) < series.size() ? series[static_cast<size_t>(i)] : kAdvMissing;
  };
  auto f = [&](int t, int field) { return TickField(m_indexKey, k.index0, t, field); };
  auto positive = [](int v) { return v == kMissingInt || v < 0 ? 0.0 : static_cast<double>(v); };
  switch (advId) {
    case 1:
    case 2:
    case 6:
      // These views read the series already loaded, so LoadSeries has to run before this method;
      // the other views read the ticks directly.
      record.valueA = element(m_index0, last);
      record.valueB = element(m_index1, last1);
      break;
    case 3:
    case 4:
    case 5:
      record.valueA = SampleRatio(f(last, 72), f(last, 74));
      record.valueB = SampleRatio(f(last1, 73), f(last1, 75));
      break;
    case 7:
    case 8:
      record.valueA = positive(f(last, 73));
      record.valueB = positive(f(last, 75));
      break;
    case 9:
    case 10:
      record.valueA = positive(f(last, advId == 9 ? 165 : 166));
      record.valueB = 0;
      break;
    default: break;
  }
}

void CAdvPaneWnd::CheckSampleCache(int advId) {
  const int group = CacheGroupOf(advId);
  CAdvSampleCaches& caches = CAdvSampleCaches::Get();
  // Three things empty the cache: no breadth key, a later date, or too long a pause since the last
  // sample. Only the cache's count changes here, so callers follow with ReloadSamples to bring the
  // pane's own count and copies into line.
  if (m_breadthKey == nullptr) {
    caches.SetCount(group, 0);
    return;
  }
  // A later trading date starts the cache again.
  if (caches.RaiseLatestDate(QuoteDate(m_breadthKey))) {
    caches.SetCount(group, 0);
    return;
  }
  AdvKinds k;
  if (!adv::GetAdvKinds(advId, &k) || IsMinuteView(advId)) return;
  const int time = TickField(m_breadthKey, k.breadth0, 0, kTickFieldTime);
  const int count = caches.GetCount(group);
  // A snapshot more than kSampleGapSeconds after the last record starts a new series, so the line
  // does not bridge the pause.
  if (time != kMissingInt && count > 0 && time > caches.At(group, count - 1).time + kSampleGapSeconds)
    caches.SetCount(group, 0);
}

BOOL CAdvPaneWnd::TrimSamplesToMinute(int advId) {
  AdvKinds k;
  if (!adv::GetAdvKinds(advId, &k) || m_indexKey == nullptr) return FALSE;
  const int last = TickCount(m_indexKey, k.index0) - 1;
  if (last < 0 || TickCount(m_indexKey, k.index1) <= 0) return FALSE;
  const int time = TickField(m_indexKey, k.index0, last, kTickFieldTime);
  if (time == kMissingInt) return FALSE;
  // Integer division cuts the time to the start of its minute: 34567 becomes 34560, and samples
  // taken before that are the ones to go.
  const int minute = time / kPaneSecondsPerMinute * kPaneSecondsPerMinute;
  const int group = CacheGroupOf(advId);
  CAdvSampleCaches& caches = CAdvSampleCaches::Get();
  // Counts from the front and stops at the first sample inside the minute, which relies on the
  // records being in order of time.
  int earlier = 0;
  while (earlier < caches.GetCount(group) && caches.At(group, earlier).time < minute) ++earlier;
  if (earlier == 0) return FALSE;
  DropSamples(advId, earlier);
  return TRUE;
}

void CAdvPaneWnd::DropSamples(int advId, int n) {
  const int group = CacheGroupOf(advId);
  CAdvSampleCaches& caches = CAdvSampleCaches::Get();
  // Only a pane in step with the cache changes its records.
  if (group < 0 || caches.GetCount(group) != m_breadthPoints) return;
  // m_breadthPoints keeps its old value until ReloadSamples reads the new count.
  caches.Drop(group, n);
}

void CAdvPaneWnd::CopyRecord(int i) {
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return;
  const int advId = data->GetAdvID();
  const int group = CacheGroupOf(advId);
  if (group < 0 || i < 0) return;
  // Works on a copy, so the changes to a and b below do not reach the shared cache.
  const AdvSample record = CAdvSampleCaches::Get().At(group, i);
  double a = record.valueA, b = record.valueB;
  if (advId == 7) b = 0;
  // View 8 draws the record's second value as its only line, while view 7 draws the first.
  if (advId == 8) {
    a = record.valueB;
    b = 0;
  }
  if (advId == 9 || advId == 10) b = 0;
  const size_t at = static_cast<size_t>(i);
  // The three vectors grow separately and are padded, so that record i can be stored even when
  // earlier ones were not copied.
  if (at >= m_sampleTimes.size()) m_sampleTimes.resize(at + 1, 0);
  if (at >= m_breadthA.size()) m_breadthA.resize(at + 1, kAdvMissing);
  if (at >= m_breadthB.size()) m_breadthB.resize(at + 1, kAdvMissing);
  m_sampleTimes[at] = record.time;
  m_breadthA[at] = a;
  m_breadthB[at] = b;
  WidenBreadth(m_ranges, advId, i, a, b);
}

void CAdvPaneWnd::ReloadSamples() {
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return;
  const int group = CacheGroupOf(data->GetAdvID());
  // The count comes from the cache, not from the pane, so changes made there since the last copy
  // are picked up. Entries past the count may stay in the vectors; the count bounds their use.
  m_breadthPoints = CAdvSampleCaches::Get().GetCount(group);
  for (int i = 0; i < m_breadthPoints; ++i) CopyRecord(i);
}

void CAdvPaneWnd::RebuildFromIndex(int advId) {
  const int group = CacheGroupOf(advId);
  if (group < 0) return;
  // The count stays 0 after this method although record 0 is filled and copied. The next
  // TakeSample therefore writes over the seeded record and does not add to it.
  CAdvSampleCaches::Get().SetCount(group, 0);
  m_breadthPoints = 0;
  SeedSampleFromIndex();
  CopyRecord(0);
  ++m_rebuilds;
}

void CAdvPaneWnd::ResetSeries() {
  // Overwrites the values and keeps the vectors' size, whereas the minutes are emptied because
  // their number is read from the vector itself.
  std::fill(m_index0.begin(), m_index0.end(), kAdvMissing);
  std::fill(m_index1.begin(), m_index1.end(), kAdvMissing);
  m_minutes.clear();
  m_indexPoints = 0;
  m_ranges.indexMax = 1;
  m_ranges.indexMin = 0;
  m_ranges.indexBarMax = 1;
  m_ranges.indexBarMin = 0;
  m_ranges.indexRef = 0;
}

// Clears only the pane's copies and ranges; the samples in the shared cache stay and can be
// reloaded.
void CAdvPaneWnd::ResetBreadthSeries() {
  m_ranges.breadthBarMax = 1;
  m_ranges.breadthBarMin = 0;
  m_ranges.breadthMax = kBreadthStartMax;
  m_ranges.breadthMin = kBreadthStartMin;
  m_breadthPoints = 0;
  std::fill(m_breadthA.begin(), m_breadthA.end(), kAdvMissing);
  std::fill(m_breadthB.begin(), m_breadthB.end(), kAdvMissing);
}

void CAdvPaneWnd::ResetAll() {
  // An empty rectangle contains no point, so HitTest finds nothing until the layout is computed
  // again.
  m_breadthRect.SetRectEmpty();
  m_indexRect.SetRectEmpty();
  ResetSeries();
  ResetBreadthSeries();
  m_indexPoints = 0;
}

// ---- binding and start --------------------------------------------------------------------------------------------

void CAdvPaneWnd::ReplaceMemDC() {
  // The old context is released first, so without a window, or when creation fails, the member is
  // null and not stale.
  m_memDC.reset();
  if (GetSafeHwnd() == nullptr) return;
  auto dc = std::make_unique<CDC>();
  if (dc->CreateCompatibleDC(nullptr)) m_memDC = std::move(dc);
}

void CAdvPaneWnd::BindSymbols() {
  ReplaceMemDC();
  CAdvModeData* data = GetAdvModeData();
  // The result is not needed: each step below tests the key it uses, so one bound key still gets
  // its share of the work.
  BindKeys();
  // The reload binds the mainland views' index as their breadth key too.
  if (data != nullptr && IsMinuteView(data->GetAdvID()) && m_indexKey != nullptr) {
    // Both pointers now name the same key, which the pool holds once; neither may be freed through
    // the pane.
    m_breadthKey = m_indexKey;
    m_boundSymbols[1] = m_indexKey->GetSymbolID();
  }
  UpdateTicks(TRUE, TRUE);
  CPaneWnd::InitialUpdate();
  if (data == nullptr) return;
  const int advId = data->GetAdvID();
  if (m_indexKey != nullptr) {
    // Ranges come first, because loading widens them and a later InitRanges would throw that away.
    InitRanges(advId, TRUE, TRUE);
    LoadSeries(TRUE, FALSE);
  }
  AdvKinds k;
  adv::GetAdvKinds(advId, &k);
  // The minute views stop here, since they draw no samples.
  if (m_breadthKey == nullptr || IsMinuteView(advId) || !IsAdvView(advId)) return;
  // A reload only records the date: the caches start again at the next index update.
  CAdvSampleCaches::Get().RaiseLatestDate(QuoteDate(m_breadthKey));
  // Samples are taken only with breadth ticks and outside pre-open; otherwise one record derived
  // from the index stands in.
  if (TickCount(m_breadthKey, k.breadth0) > 0 && !IsPreOpen()) {
    // The order counts: stale records go first, ReloadSamples then sets the pane's count,
    // TakeSample adds the present snapshot, and LoadSeries copies that new record alone.
    CheckSampleCache(advId);
    TrimSamplesToMinute(advId);
    ReloadSamples();
    TakeSample();
    LoadSeries(FALSE, TRUE);
    ++m_fullRecalcs;
  } else {
    RebuildFromIndex(advId);
  }
}

void CAdvPaneWnd::InitialUpdate() {
  BindSymbols();
  // One bound key is enough to keep the computed ranges; only with neither is the fixed picture
  // set.
  if (m_indexKey == nullptr && m_breadthKey == nullptr) {
    m_ranges.indexMin = 0;
    m_ranges.indexMax = kUnboundValue;
    m_ranges.breadthMin = kUnboundBreadthMin;
    m_ranges.breadthMax = kUnboundBreadthMax;
    m_ranges.breadthBarMin = m_ranges.indexBarMin = 0;
    m_ranges.breadthBarMax = m_ranges.indexBarMax = kUnboundValue;
    m_ranges.indexRef = m_ranges.breadthRef = kUnboundValue;
  }
  if (m_tips) m_tips->Activate(TRUE);
  Invalidate();
}

void CAdvPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (!IsReady()) return;
  if (active) {
    // The keys were given up when the pane was deactivated, so they are bound and loaded anew.
    BindSymbols();
    Invalidate();
  } else {
    m_pool.ClearPoolStockKey();
    // Clearing the pool leaves both pointers without a key, and other methods take null as
    // unbound.
    m_indexKey = m_breadthKey = nullptr;
  }
}

// ---- notifications ------------------------------------------------------------------------------------------------

void CAdvPaneWnd::Repaint() {
  // While the page's splitter is dragged the pane only notes that it owes a repaint.
  if (IsSplitterTracking()) {
    // OnSuspend settles this debt when the pane resumes.
    SetRedrawPending(TRUE);
    return;
  }
  Invalidate();
  // Paints at once and does not wait for the message queue to run dry.
  UpdateWindow();
}

// Returns 1 for a notice the pane has used and 0 for one it has not. The index key is asked before
// the breadth key, so a notice the index accepts is not offered to the breadth key.
LRESULT CAdvPaneWnd::OnDataNotify(int type, const void* payload) {
  CAdvModeData* data = GetAdvModeData();
  if (!IsReady() || data == nullptr) return 0;
  const int advId = data->GetAdvID();
  AdvKinds k;
  if (!GetTickKinds(&k)) return 0;
  if (type == kHqsSymbolTable) {
    // A new symbol table replaces the keys, so everything read through the old ones is fetched
    // again below.
    if (!BindKeys()) return 0;
    UpdateTicks(TRUE, FALSE);
    ResetSeries();
    TakeSample();
    InitRanges(advId, TRUE, FALSE);
    LoadSeries(TRUE, TRUE);
    Repaint();
    return 1;
  }
  if (m_indexKey != nullptr && m_indexKey->OnHQSDataNotify(type, payload) > 0) {
    // Has to be read before UpdateTicks, which may move it. A changed revision with no ticks left
    // marks a restart, while a start value of 0 means there was nothing to restart.
    const std::uint64_t revision = m_indexKey->GetTickRevision(k.index0);
    UpdateTicks(TRUE, TRUE);
    const std::uint64_t now = m_indexKey->GetTickRevision(k.index0);
    if (revision != 0 && now != revision && TickCount(m_indexKey, k.index0) == 0) {
      // The index's series started again: a new trading day.
      ResetSeries();
      InitRanges(advId, TRUE, FALSE);
      LoadSeries(TRUE, FALSE);
      Repaint();
      return 1;
    }
    // The mainland views draw the index's minute records, which every notice of the index may have moved; the
    // others wait for ticks of both their kinds.
    const bool minute = IsMinuteView(advId);
    const bool updated = minute || m_indexKey->IsTickUpdated(k.index0) || m_indexKey->IsTickUpdated(k.index1) ||
                         m_indexKey->IsQuoteUpdated();
    // The notice still counts as used, though there is nothing new to draw.
    if (!updated || (!minute && (TickCount(m_indexKey, k.index0) == 0 || TickCount(m_indexKey, k.index1) == 0)))
      return 1;
    // Starts the breadth range over, because ReloadSamples passes every record through
    // WidenBreadth again and the old extremes should not linger.
    m_ranges.breadthMax = kBreadthStartMax;
    m_ranges.breadthMin = kBreadthStartMin;
    m_ranges.breadthBarMax = 1;
    m_ranges.breadthBarMin = 0;
    InitRanges(advId, TRUE, TRUE);
    LoadSeries(TRUE, FALSE);
    if (!IsMinuteView(advId)) {
      if (IsPreOpen()) {
        RebuildFromIndex(advId);
      } else {
        CheckSampleCache(advId);
        TrimSamplesToMinute(advId);
        // Record 0 is rewritten from the index's latest tick on each index update. With 5 samples
        // the count stays 5; an empty cache gets a count of 1, so that the seeded record is shown.
        SeedSampleFromIndex();
        const int group = CacheGroupOf(advId);
        if (CAdvSampleCaches::Get().GetCount(group) == 0) CAdvSampleCaches::Get().SetCount(group, 1);
        ReloadSamples();
      }
    }
    CalcScales();
    Repaint();
    return 1;
  }
  if (IsMinuteView(advId) || m_breadthKey == nullptr || m_breadthKey->OnHQSDataNotify(type, payload) <= 0) return 0;
  UpdateTicks(TRUE, TRUE);
  // The notice belonged to the breadth key but brought no ticks, so no sample is taken.
  if (!m_breadthKey->IsTickUpdated(k.breadth0) && !m_breadthKey->IsTickUpdated(k.breadth1)) return 1;
  // Makes room a quarter at a time, not on every tick: a capacity of 80 drops 20 samples and
  // leaves 60. ReloadSamples then moves the remaining ones to their new positions.
  if (m_breadthPoints >= m_capacity) {
    CheckSampleCache(advId);
    DropSamples(advId, m_capacity / 4);
    ReloadSamples();
  }
  TakeSample();
  LoadSeries(FALSE, TRUE);
  CalcScales();
  // In pre-open the sample just taken gives way to the one record derived from the index.
  if (IsPreOpen()) RebuildFromIndex(advId);
  Repaint();
  return 1;
}

void CAdvPaneWnd::OnPaneReload() {
  ResetSeries();
  ReplaceMemDC();
  // The index's series are filled again by the notifications that follow.
  UpdateTicks(TRUE, FALSE);
  // The second flag is FALSE because the breadth series and its range are kept through a reload.
  if (CAdvModeData* data = GetAdvModeData()) InitRanges(data->GetAdvID(), TRUE, FALSE);
  Invalidate();
  UpdateWindow();
}

// ---- title, menu and commands -------------------------------------------------------------------------------------

std::string CAdvPaneWnd::GetTitle(BOOL full) {
  const std::string mode = CPaneWnd::GetTitle(full);
  CAdvModeData* data = GetAdvModeData();
  // An unknown view, or a name missing from the resources, falls back to the base class's title.
  if (data == nullptr || !IsAdvView(data->GetAdvID())) return mode;
  const std::string name = LoadString(kIdsViewNameBase + static_cast<UINT>(std::max(data->GetAdvID(), 0)));
  return name.empty() ? mode : name + " " + mode;
}

std::unique_ptr<CMenu> CAdvPaneWnd::BuildAdvMenu() {
  auto menu = std::make_unique<CMenu>();
  // Null means there is no menu to show; the caller gives up without a message.
  if (GetAdvModeData() == nullptr || !menu->CreatePopupMenu()) return nullptr;
  for (UINT id : {ID_PANE_SETTINGS, ID_PANE_SHOW_TITLE}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_DEFAULT})
    menu->AppendMenu(MF_STRING, id, LoadString(id));
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  return menu;
}

void CAdvPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetAdvModeData() == nullptr) return;
  // Lives until the end of the method, so it also spans the command sent at the end.
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildAdvMenu();
  if (!menu) return;
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateAdvCommand(cmdUI); });
  // With TPM_RETURNCMD the chosen id comes back as the result and no command is posted, so it is
  // sent by hand; 0 means the menu was dismissed.
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}

BOOL CAdvPaneWnd::OnUpdateAdvCommand(CCmdUI& cmdUI) {
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return FALSE;
  if (cmdUI.m_nID == ID_PANE_SHOW_TITLE) {
    cmdUI.SetCheck(data->GetShowTitle());
    // The base class is called for its effect on the item; the result is TRUE either way, as the
    // check mark has been handled here.
    return OnUpdatePaneCommand(cmdUI) || TRUE;
  }
  return OnUpdatePaneCommand(cmdUI);
}

void CAdvPaneWnd::RefreshPane() {
  if (!IsReady()) return;
  CalcScales();
  Invalidate();
  SetModified(kModifiedLevel, TRUE, FALSE);
}

// Stores a copy of the settings in force, so that a later change has something to be compared
// with. The copy is created on first use.
void CAdvPaneWnd::KeepAppliedSettings() {
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return;
  if (!m_applied) m_applied = std::make_unique<CAdvModeData>();
  m_applied->Copy(*data);
}

void CAdvPaneWnd::EditSettings() {
  CAdvModeData* data = GetAdvModeData();
  const SheetFactory& factory = GetModeSettingsSheet(PM_ADV);
  // Until the breadth pane's settings sheet is handed down, the command does nothing.
  if (data == nullptr || !factory) return;
  // Taken before the sheet opens, so that the comparison starts from the state before editing.
  KeepAppliedSettings();
  EditModeSettings(factory);
}

void CAdvPaneWnd::OnModeDataChanged(CModeData* copy) {
  CAdvModeData* data = GetAdvModeData();
  auto* settings = dynamic_cast<CAdvModeData*>(copy);
  if (data == nullptr || settings == nullptr) return;
  // Without an earlier copy the data now in force serves as the old state.
  if (!m_applied) KeepAppliedSettings();
  // A separate copy holds the old state for the whole comparison; the last call makes the new
  // settings the base for the next change.
  const CAdvModeData before(*m_applied);
  ApplySettings(before, *settings);
  Invalidate();
  KeepAppliedSettings();
}

BOOL CAdvPaneWnd::ApplySettings(const CAdvModeData& before, const CAdvModeData& settings) {
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return FALSE;
  SetModified(kModifiedLevel, TRUE, FALSE);
  // Read before the copy below, which would replace the old width.
  const int lineWidth = data->GetLineWidth();
  // The caller may pass the pane's own data, and copying it onto itself is skipped.
  if (data != &settings) data->Copy(settings);
  const int advId = data->GetAdvID();
  // The old view has to come from before, since data already holds the new one. A new view means
  // other symbols and kinds, hence the whole chain from binding to scaling.
  if (before.GetAdvID() != advId) {
    BindKeys();
    ResetAll();
    UpdateTicks(TRUE, TRUE);
    InitRanges(advId, TRUE, TRUE);
    LoadSeries(TRUE, FALSE);
    AdvKinds k;
    adv::GetAdvKinds(advId, &k);
    if (!IsMinuteView(advId) && IsAdvView(advId)) {
      // Both kinds have to be empty to count as no ticks; then, as in pre-open, the index supplies
      // the single record.
      const bool noTicks = m_breadthKey != nullptr && TickCount(m_breadthKey, k.breadth0) == 0 &&
                           TickCount(m_breadthKey, k.breadth1) == 0;
      if (noTicks || IsPreOpen()) {
        RebuildFromIndex(advId);
      } else {
        CheckSampleCache(advId);
        ReloadSamples();
        TakeSample();
        LoadSeries(FALSE, TRUE);
      }
    }
    CalcScales();
    UpdateFrameTabs();
    Invalidate();
  }
  if (before.GetShowTitle() != data->GetShowTitle() || before.GetType() != data->GetType() ||
      before.GetOverlap() != data->GetOverlap())
    Invalidate();
  if (before.GetFontSize() != data->GetFontSize() || before.GetTextFontFace() != data->GetTextFontFace() ||
      before.GetDigitFontFace() != data->GetDigitFontFace()) {
    // Other fonts change the space the texts need, so the scales are computed again before
    // painting.
    CalcScales();
    Invalidate();
  }
  if (lineWidth != settings.GetLineWidth()) {
    data->SetLineWidth(settings.GetLineWidth());
    Invalidate();
  }
  Repaint();
  return TRUE;
}

BOOL CAdvPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return CPaneWnd::OnCommand(wParam, lParam);
  switch (id) {
    case ID_PANE_SETTINGS: EditSettings(); return TRUE;
    case ID_PANE_SHOW_TITLE:
      data->SetShowTitle(data->GetShowTitle() ? FALSE : TRUE);
      Invalidate();
      SetModified(kModifiedLevel, TRUE, FALSE);
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT: {
      const BOOL changed = id == ID_FONT_LARGER    ? data->EnlargeFont()
                           : id == ID_FONT_SMALLER ? data->ShrinkFont()
                                                       : data->ResetFontSize();
      // At the end of the size range the font does not change, and neither a new layout nor the
      // modified mark is called for.
      if (IsReady() && changed) {
        CalcScales();
        Invalidate();
        SetModified(kModifiedLevel, TRUE, FALSE);
      }
      return TRUE;
    }
    default: break;
  }
  return CPaneWnd::OnCommand(wParam, lParam);
}

// ---- window -------------------------------------------------------------------------------------------------------

int CAdvPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // A result of -1 makes the system abandon the window, so nothing of the pane's own is created
  // then.
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  m_tips = std::make_unique<CToolTipCtrl>();
  if (m_tips->Create(this)) {
    // The two handlers form a pair: the id returned by HitTest is the one GetTipText receives.
    // Both capture this, which holds because the pane owns the control and destroys it in
    // OnDestroy.
    m_tips->SetHitTest([this](CPoint point, CRect* rect) { return HitTest(point, rect); });
    m_tips->SetNeedTextHandler(
        [this](UINT id, CPoint) {
          if (CToolTipCtrl* thread = GetThreadToolTip()) thread->SetMaxTipWidth(kThreadTipWidth);
          m_tips->SetMaxTipWidth(kOwnTipWidth);
          return GetTipText(static_cast<int>(id));
        },
        kTipChars);
  }
  return 0;
}

void CAdvPaneWnd::OnDestroy() {
  // Keys, tip control and drawing objects are released before the base class handles the message,
  // while the window still exists.
  m_pool.ClearPoolStockKey();
  m_indexKey = m_breadthKey = nullptr;
  if (m_tips) m_tips->Destroy();
  m_memDC.reset();
  m_bitmap.reset();
  CPaneWnd::OnDestroy();
}

void CAdvPaneWnd::OnSuspend(BOOL suspend) {
  // Acts only on resuming, and only when Repaint has noted a missed painting.
  if (suspend || !IsRedrawPending()) return;
  Invalidate();
  SetRedrawPending(FALSE);
}

LRESULT CAdvPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_ERASEBKGND:
      // Reports the background as erased without touching it, which avoids flicker; painting
      // therefore has to cover the whole client area.
      return TRUE;
    case WM_PANE_COLORS_CHANGED:
      // Colours are looked up when needed, so a repaint is enough and the data and scales stay as
      // they are.
      if (IsReady()) Invalidate();
      return 0;
    case WM_PANE_RELOAD:
      if (IsReady()) OnPaneReload();
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
