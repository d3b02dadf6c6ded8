// The intraday chart's data notifications: what each notification type reloads for the main symbol, the
// benchmark keys and the indicator, which labels it recalculates, and which rectangle it invalidates. A tick that
// moves no scale repaints only the strips of the series it changed; painting happens later.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/ModeData.h"
#include "pages/tools/ToolMgr.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr int kNotifyRefData = 8;  // reference data: only the CDP levels follow it
// Symbols of this type start their price-difference series again once the first trade-time section ended.
constexpr int kNotifyTypeResetAfterFirstSection = 2;
constexpr int kNotifyInnerValueIndicator = 44;
constexpr int kNotifyLinkedKeyIndicator = 64;
// The highest indicator id IndicatorTicksUpdated accepts; ids outside 1 to 68 count as unchanged.
constexpr int kNotifyLastIndicator = 68;
constexpr int kNotifyListKindSymbols = 3;
constexpr size_t kNotifyListKindOffset = 20;  // the 16-bit list kind of a list-quote payload
constexpr int kNotifyListKindMinutes = 2;
constexpr int kNotifySecondsPerDay = 86400;
// The count remembered for a key's inner-value series, beside its tick frequencies.
constexpr int kNotifySeenInnerValue = -1;

bool IsTickType(int type) { return type == kHqsQuoteOrTick || type == kHqsTick; }

// The HHMM end of a trade-time value HHMMhhmm, as seconds of the day.
int SectionEndSeconds(int hhmmhhmm) {
  // The last four digits are the end: 9301130 % 10000 is 1130, so 11 * 3600 + 30 * 60 gives 41400.
  const int end = hhmmhhmm % 10000;
  return (end / 100) * 3600 + (end % 100) * 60;
}

}  // namespace

// Gathers one rectangle from the main symbol, the indicator, the benchmarks and the moved marks,
// then invalidates it once. The benchmarks are asked even when the notification does not concern
// the main symbol. AddMovedMarks comes last because the steps before it can move the marks.
void CTickChartWnd::OnDataNotify(int type, const void* payload, int concerned) {
  if (!IsSubchartAvailable()) return;
  RebuildExcludedTicks();
  CStockKey* key = GetStockKey();
  CRect update;
  if (concerned != 0 || (m_bShowInd && IndicatorTicksUpdated(key))) {
    CRect main;
    CRect volume;
    CRect indicator;
    OnStockNotify(type, payload, main, volume);
    OnIndicatorNotify(type, payload, indicator);
    update.UnionRect(main, volume);
    update.UnionRect(update, indicator);
  }
  AddBenchmarkUpdates(type, payload, update);
  AddMovedMarks(update);
  if (update.IsRectEmpty()) return;
  // While the pane defers repaints the rectangle is dropped and a flag is left on the pane
  // instead. The data and scales have been brought up to date by then, so just the painting is
  // outstanding.
  if (CTickPaneWnd* pane = FindOwnerPane(); pane != nullptr && pane->IsRepaintDeferred()) {
    pane->SetRedrawPending(TRUE);
    return;
  }
  InvalidateUpdate(update);
}

void CTickChartWnd::AddBenchmarkUpdates(int type, const void* payload, CRect& update) {
  // By index: replacing a benchmark key (a new symbol table) may change the list while it is walked.
  for (size_t n = 0; n < GetBenchmarkKeys().size(); ++n) {
    CStockKey* benchmark = GetBenchmarkKeys()[n].get();
    // The slot can be null after a replacement that failed, and a key that answers 0 has nothing
    // to do with this notification.
    if (benchmark == nullptr || benchmark->OnHQSDataNotify(type, payload) == 0) continue;
    // The benchmark key takes what the feed holds now, as the pane's own key does.
    if (type >= kHqsQuote && type <= kHqsListQuote) {
      // The key has to be refreshed before OnBenchmarkNotify, whose tick path compares the key's
      // tick count with the remembered one and would find no change in stale data.
      benchmark->UpdateQuote();
      benchmark->UpdateTick(m_nTickFreq, 0, 0);
      benchmark->UpdateTick(m_nMinuteFreq, 0, 0);
    }
    CRect strip;
    OnBenchmarkNotify(benchmark, type, payload, strip);
    update.UnionRect(update, strip);
  }
}

void CTickChartWnd::InvalidateUpdate(const CRect& update) {
  CRect client;
  GetClientRect(&client);
  // An update at least as wide as the client counts as a change of the whole chart, so the cached
  // drawing goes with it. A narrower strip keeps the cache, and in seconds mode this step leaves
  // it alone.
  if (!m_bDrawSecs && update.Width() >= client.Width()) m_drawCache.Reset();
  if (GetSafeHwnd() != nullptr) InvalidateRect(&update, TRUE);
}

// Compares where the highest, lowest and largest-volume marks are now with where they were last
// drawn. Both rectangles are added when a mark moved: the old one so the stale mark is erased, the
// new one so the mark appears there.
void CTickChartWnd::AddMovedMarks(CRect& update) {
  const CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  if (data->GetShowMaxMinPrice() != 0) {
    if (m_rcMaxPrice != m_rcMaxPriceDrawn || m_nMaxPrice != m_nMaxPriceDrawn) {
      update.UnionRect(update, m_rcMaxPrice);
      update.UnionRect(update, m_rcMaxPriceDrawn);
      m_rcMaxPriceDrawn = m_rcMaxPrice;
      m_nMaxPriceDrawn = m_nMaxPrice;
    }
    if (m_rcMinPrice != m_rcMinPriceDrawn || m_nMinPrice != m_nMinPriceDrawn) {
      update.UnionRect(update, m_rcMinPrice);
      update.UnionRect(update, m_rcMinPriceDrawn);
      m_rcMinPriceDrawn = m_rcMinPrice;
      m_nMinPriceDrawn = m_nMinPrice;
    }
  }
  if (data->GetShowMaxMinuteVol() != 0 && (m_rcMaxVol != m_rcMaxVolDrawn || m_nMaxVol != m_nPrevMaxVol)) {
    update.UnionRect(update, m_rcMaxVol);
    update.UnionRect(update, m_rcMaxVolDrawn);
    m_rcMaxVolDrawn = m_rcMaxVol;
  }
  // A thick line is drawn half its width above its point: the strip starts that much higher, never above 0.
  if (!update.IsRectEmpty()) update.top = std::max(0, update.top - data->GetLineWidth() / 2);
}

// ---- The main symbol -------------------------------------------------------------------------------------------------

BOOL CTickChartWnd::OnStockNotify(int type, const void* payload, CRect& update, CRect& volume) {
  update.SetRectEmpty();
  volume.SetRectEmpty();
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const CTickModeData* data = GetModeData();
  const bool showCdp = ShowsCdpLevels() != FALSE;
  // Doubles as a flag: a branch that reloads the CDP levels sets it to the client area, and a
  // non-empty rectangle makes the scales be recalculated at the end.
  CRect cdp;
  BOOL result = TRUE;
  if (type == kHqsSymbolTable || type == kTickNotifySymbol) {
    ResetMaxMinMarks();
    ResetMaxVolMark();
    // With the remembered limits set to missing, QuoteLimitsChanged reports a change at its next
    // call if the symbol has a limit, so the labels are recalculated even if no tick has come.
    m_nLastLimitUp = kChartMissing;
    m_nLastLimitDown = kChartMissing;
    m_arMinuteRecords.clear();
    m_arPriceDiffMin.clear();
    m_nPriceDiffMax = 0;
    m_drawCache.Reset();
    ReloadForSymbol(key, update);
    if (showCdp) {
      ReloadCdpData(key);
      GetClientRect(&cdp);
    }
  } else if (type == kHqsQuote && payload != nullptr) {
    InitChartDrawSecs();
    m_arPriceDiffMin.clear();
    m_nPriceDiffMax = 0;
    m_drawCache.Reset();
    ReloadForQuote(key, update);
    NotifyToolsIfLatest();
    if (data != nullptr && data->GetShowMaxMinPrice() != 0) ResetMaxMinMarks();
    if (data != nullptr && data->GetShowMaxMinuteVol() != 0) ResetMaxVolMark();
    if (showCdp) {
      ReloadCdpData(key);
      GetClientRect(&cdp);
    }
    m_nLastLimitUp = kChartMissing;
    m_nLastLimitDown = kChartMissing;
  } else if (IsTickType(type) && payload != nullptr) {
    result = OnStockTicks(key, type, update, volume);
  } else if (type == kHqsListQuote && payload != nullptr) {
    const int frequency = CurrentFrequency();
    const int count = GetTickCount(key, frequency);
    if (count > 0) {
      // The price-difference series is emptied and its maximum zeroed before it is built over the
      // full range 0 to count, so nothing from the replaced ticks remains in either.
      m_arPriceDiffMin.clear();
      m_nPriceDiffMax = 0;
      BuildPriceDiffSeries(key, frequency, 0, count);
      BuildAvgSeries(key, frequency, FALSE, count);
    }
    ResetMaxMinMarks();
    ResetMaxVolMark();
    // This test compares with the counts stored by RememberTicks, so it has to come before the
    // call at the end of this branch; after it, no change would be found.
    if (AreTicksUpdated(key)) {
      // These are copies, not references: the reload can rewrite the member vectors, and
      // SessionsChanged needs the bounds from before it.
      const std::vector<UINT> starts = m_arSessionStart;
      const std::vector<UINT> ends = m_arSessionEnd;
      m_drawCache.Reset();
      ReloadAfterTicks(key, update);
      if (SessionsChanged(starts, ends)) InitChartDrawSecs();
      if (IsSecsChartActive()) FillSecsData(0, GetTickCount(key, m_nTickFreq));
    }
    std::int16_t listKind = 0;
    // The payload is raw bytes, so the value is copied out rather than read through a cast
    // pointer. At offset 20 with two bytes to read, the payload must be at least 22 bytes long.
    std::memcpy(&listKind, static_cast<const char*>(payload) + kNotifyListKindOffset, sizeof listKind);
    if (!IsSpecialIndicatorShown()) {
      m_arMinuteRecords.clear();
    } else if (listKind == kNotifyListKindMinutes) {
      FillMinuteRecords(key, 0, GetTickCount(key, kChartFreqMinuteRecords));
    }
    NotifyToolsIfLatest();
    RememberTicks(key);
  } else if (type == kNotifyRefData) {
    if (showCdp) {
      m_drawCache.Reset();
      GetClientRect(&cdp);
      LoadCdpLabels(key);
    }
  }
  // Runs after the branches so that the scales take in the levels just loaded. The rectangle
  // covers the client area, so the whole chart is repainted.
  if (!cdp.IsRectEmpty()) {
    RecalcScales(nullptr, key, TRUE);
    update.UnionRect(update, cdp);
  }
  return result;
}

// Handles a tick without a full reload: it extends the series, recalculates the labels, and adds
// buckets or minute records for the new ticks. The whole client area is added just for the cases
// collected in whole, such as changed session bounds.
BOOL CTickChartWnd::OnStockTicks(CStockKey* key, int /*type*/, CRect& update, CRect& volume) {
  const BOOL secs = IsSecsChartActive();
  const int frequency = CurrentFrequency();
  // In seconds mode this counts the ticks of m_nTickFreq, because the buckets are folded from
  // those. The price-difference and average series go by CurrentFrequency() and take their own
  // count below.
  const int count = GetTickCount(key, secs ? m_nTickFreq : frequency);
  CRect whole;
  if (count > 0) {
    if (key->GetAttr().GetSymbolType() == kNotifyTypeResetAfterFirstSection) {
      const int newestTime = GetTickField(key, frequency, GetTickCount(key, frequency) - 1, kTickFieldTime);
      const int firstSection = key->GetTradeTime(0);
      if (newestTime != kChartMissing && newestTime >= 0 && newestTime < kNotifySecondsPerDay &&
          firstSection != kChartMissing && newestTime >= SectionEndSeconds(firstSection)) {
        m_arPriceDiffMin.clear();
        m_nPriceDiffMax = 0;
        GetClientRect(&whole);
      }
    }
    const int records = GetTickCount(key, frequency);
    if (AreTicksUpdated(key) && records > 0) {
      BuildPriceDiffSeries(key, frequency, records - 1, records);
      BuildAvgSeries(key, frequency, TRUE, records);
    }
  }
  // QuoteLimitsChanged stores the limits it reads, and it is skipped when ticks have come. A limit
  // that changed together with a tick is therefore still reported by a later notification that
  // brings no tick.
  if (AreTicksUpdated(key) || QuoteLimitsChanged(key)) {
    const std::vector<UINT> starts = m_arSessionStart;
    const std::vector<UINT> ends = m_arSessionEnd;
    CRect labels;
    UpdateMainLabels(key, labels, volume);
    update.UnionRect(update, labels);
    if (SessionsChanged(starts, ends)) {
      // New session bounds change the layout of the buckets, so they are set up again and refilled
      // from tick 0; continuing from the last bucket would mix two layouts.
      InitChartDrawSecs();
      if (secs) FillSecsData(0, GetTickCount(key, m_nTickFreq));
      m_drawCache.Reset();
      GetClientRect(&whole);
    } else if (secs) {
      // With no bucket in use yet (the chart opened before the day's first trade) the new ticks are folded from
      // the first one; waiting for a bucket in use would leave the seconds chart empty until a reload.
      const std::vector<CChartData>& buckets = m_secs.GetSecsData();
      // The smaller of the two counts keeps the index inside the vector. With 3 buckets in use and
      // 10 stored, last is 2; with none in use it is -1 and filling starts at tick 0.
      const int last = std::min<int>(GetSecsCount(), static_cast<int>(buckets.size())) - 1;
      const int from = last >= 0 ? buckets[static_cast<size_t>(last)].endTick : 0;
      FillSecsData(from, count);
    }
  }
  if (IsSpecialIndicatorShown()) {
    if (TicksUpdated(key, kChartFreqMinuteRecords)) {
      // Filling resumes at the end of the last record: if its endTick is 120 and there are 125
      // ticks, the range is 120 to 125. An empty list starts at 0.
      const int from = m_arMinuteRecords.empty() ? 0 : m_arMinuteRecords.back().endTick;
      FillMinuteRecords(key, from, GetTickCount(key, kChartFreqMinuteRecords));
    }
  } else {
    // Dropping the records while the indicator is hidden makes the next fill start at 0, so no gap
    // is left for the ticks that came meanwhile.
    m_arMinuteRecords.clear();
  }
  NotifyToolsIfLatest();
  CRect state;
  CheckMarketStateChanged(key, state);
  update.UnionRect(update, state);
  update.UnionRect(update, whole);
  // Has to stay behind the change tests above, which compare with the counts it overwrites.
  RememberTicks(key);
  return TRUE;
}

// The full reload for a new symbol. Besides the series, setup and scales it renews the trade marks
// and alert prices, which belong to the symbol, and stores the market state and tick counts, so
// the next tick is not taken for a change against the previous symbol.
BOOL CTickChartWnd::ReloadForSymbol(CStockKey* key, CRect& out) {
  out.SetRectEmpty();
  if (key == nullptr) return FALSE;
  RebuildSeries(key);
  ReloadSetupAndBuckets(key);
  RebuildTradeMarks();
  RebuildAlertPrices();
  RecalcAllScales(nullptr, key);
  m_nLastMarketState = GetKeyField(key, kFieldStatus);
  m_nLastQuoteStatus = GetKeyField(key, kFieldPhase);
  RememberTicks(key);
  GetClientRect(&out);
  return TRUE;
}

// Reloads the data and scales but keeps the trade marks and alert prices, as the symbol is the
// same. The caller empties the price-difference series first. The market state is not stored here,
// so a change of it is still found by CheckMarketStateChanged at the next tick.
BOOL CTickChartWnd::ReloadForQuote(CStockKey* key, CRect& out) {
  out.SetRectEmpty();
  if (key == nullptr) return FALSE;
  ResetChartData(TRUE);
  ReloadChartSetup();
  const int frequency = CurrentFrequency();
  BuildPriceDiffSeries(key, frequency, 0, GetTickCount(key, frequency));
  RecalcAllScales(nullptr, key);
  RememberTicks(key);
  GetClientRect(&out);
  return TRUE;
}

// Recalculates the ranges from nothing instead of widening the old ones, so a range can also
// shrink. It leaves the remembered tick counts alone; the caller stores them when it has finished
// with the change tests.
BOOL CTickChartWnd::ReloadAfterTicks(CStockKey* key, CRect& out) {
  out.SetRectEmpty();
  if (key == nullptr) return FALSE;
  ResetPriceRange();
  ResetVolumeRange();
  ReloadChartSetup();
  RecalcPriceRangeOnly(nullptr);
  CalcPriceScale(nullptr);
  CalcPriceLabelWidth(nullptr);
  if (m_bDrawSecs) {
    BOOL changed = FALSE;
    UpdateStartIndex(key, &changed);
    BuildTickTimes(key);
  }
  if (m_nVolumeMode != kVolumeModeNone) {
    CalcMaxVolume(nullptr);
    CalcVolumeScale(nullptr);
    CalcVolumeLabelWidth(nullptr);
  }
  GetClientRect(&out);
  return TRUE;
}

BOOL CTickChartWnd::UpdateMainLabels(CStockKey* key, CRect& update, CRect& volume) {
  update.SetRectEmpty();
  volume.SetRectEmpty();
  if (key == nullptr) return FALSE;
  ReloadChartSetup();
  CRect window;
  if (m_bDrawSecs) UpdateTickWindow(key, TRUE, window);
  // The width is measured after the first fitting of the tick window and before the labels are
  // recalculated, so that a change made by the new labels shows up in the comparison below.
  CRect areaBefore;
  if (m_bDrawSecs) GetPriceAreaRect(nullptr, areaBefore);
  BOOL priceChanged = FALSE;
  // Must come before the volume labels: volume laid over the price area needs to know whether the
  // price scale changed.
  CalcPriceValue(update, &priceChanged);
  if (m_nVolumeMode == kVolumeModeSeparate) {
    CalcVolSepLabel(volume);
  } else if (m_nVolumeMode == kVolumeModeOverlay) {
    CalcVolOverLabel(priceChanged, volume);
  }
  CRect areaAfter;
  if (m_bDrawSecs && GetPriceAreaRect(nullptr, areaAfter) && areaAfter.Width() != areaBefore.Width()) {
    // New price or volume labels changed the width of the label column and so the price area's: the tick window
    // is fitted again, or the newest ticks would lie past the area's right edge until the next tick.
    CRect refit;
    UpdateTickWindow(key, TRUE, refit);
    window.UnionRect(window, refit);
  }
  update.UnionRect(update, window);
  return TRUE;
}

// Finds the first visible tick again and rebuilds the tick times even if that tick stayed the
// same, since new ticks need times too. If it moved, the ticks shift across the area and the whole
// client area is returned.
BOOL CTickChartWnd::UpdateTickWindow(CStockKey* key, int /*flag*/, CRect& out) {
  out.SetRectEmpty();
  BOOL changed = FALSE;
  UpdateStartIndex(key, &changed);
  BuildTickTimes(key);
  if (changed) GetClientRect(&out);
  return changed;
}

BOOL CTickChartWnd::CheckMarketStateChanged(const CStockKey* key, CRect& out) {
  out.SetRectEmpty();
  const int state = GetKeyField(key, kFieldStatus);
  const int status = GetKeyField(key, kFieldPhase);
  if (state == m_nLastMarketState && status == m_nLastQuoteStatus) return FALSE;
  // Stored before the layout is calculated, so a change is reported once at most. The returned
  // area is the chart part of the layout, not the whole client.
  m_nLastMarketState = state;
  m_nLastQuoteStatus = status;
  TickChartLayout layout;
  if (!CalcInsetLayout(nullptr, layout)) return FALSE;
  out = layout.chart;
  return TRUE;
}

// ---- Change tests ----------------------------------------------------------------------------------------------------

BOOL CTickChartWnd::TicksUpdated(const CStockKey* key, int frequency) const {
  // Compares the tick count with the one last remembered for this key and frequency. A key not yet
  // remembered counts as 0, and a smaller count is a change as well: after 240, both 241 and 0
  // give TRUE, while 240 gives FALSE.
  if (key == nullptr) return FALSE;
  const auto it = m_seenTicks.find({key->GetAttr().GetID(), frequency});
  const int seen = it == m_seenTicks.end() ? 0 : it->second;
  return GetTickCount(key, frequency) != seen ? TRUE : FALSE;
}

void CTickChartWnd::RememberTicks(const CStockKey* key) {
  if (key == nullptr) return;
  for (int frequency : {m_nTickFreq, m_nMinuteFreq, kChartFreqMinuteRecords})
    m_seenTicks[{key->GetAttr().GetID(), frequency}] = GetTickCount(key, frequency);
  // The inner-value index shares the map with the tick counts. Its pseudo-frequency of -1 keeps it
  // apart from them, so no real frequency may use that value.
  m_seenTicks[{key->GetAttr().GetID(), kNotifySeenInnerValue}] = key->GetInnerValueCurrentIndex();
}

BOOL CTickChartWnd::AreTicksUpdated(const CStockKey* key) const {
  return TicksUpdated(key, m_nTickFreq) || TicksUpdated(key, m_nMinuteFreq) ? TRUE : FALSE;
}

// This test has a side effect: it stores the limits it has just read. A second call with the same
// limits returns FALSE, so call it once for a notification and keep the answer.
BOOL CTickChartWnd::QuoteLimitsChanged(const CStockKey* key) {
  const int up = GetKeyField(key, kFieldLimitUp);
  const int down = GetKeyField(key, kFieldLimitDown);
  const BOOL changed = up != m_nLastLimitUp || down != m_nLastLimitDown ? TRUE : FALSE;
  m_nLastLimitUp = up;
  m_nLastLimitDown = down;
  return changed;
}

BOOL CTickChartWnd::IndicatorTicksUpdated(const CStockKey* key) const {
  const int indicator = GetIndicatorId();
  if (!m_bShowInd || key == nullptr || indicator < 1 || indicator > kNotifyLastIndicator) return FALSE;
  // This indicator follows the key's inner-value index rather than a tick count, so it is compared
  // with the entry stored under -1.
  if (indicator == kNotifyInnerValueIndicator) {
    const auto it = m_seenTicks.find({key->GetAttr().GetID(), kNotifySeenInnerValue});
    return key->GetInnerValueCurrentIndex() != (it == m_seenTicks.end() ? 0 : it->second) ? TRUE : FALSE;
  }
  for (int frequency : GetIndicatorDataKinds(key, indicator)) {
    if (TicksUpdated(key, frequency)) return TRUE;
    // For this indicator, ticks of the linked symbol count too. A key without a linked one passes
    // null, which TicksUpdated answers with FALSE.
    if (indicator == kNotifyLinkedKeyIndicator && TicksUpdated(key->GetLinkedKey(), frequency)) return TRUE;
  }
  return FALSE;
}

BOOL CTickChartWnd::IsVolumeOverPrice(BOOL priceChanged) const {
  return m_nVolumeMode == kVolumeModeOverlay && priceChanged ? TRUE : FALSE;
}

// Tells the drawing tools about the newest tick just when the current tool belongs to this chart
// and the chart stands at its latest data; a chart scrolled back leaves them alone.
void CTickChartWnd::NotifyToolsIfLatest() {
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this) && IsAtLatest()) NotifyLatestTick(FALSE);
}

// ---- Benchmark keys --------------------------------------------------------------------------------------------------

void CTickChartWnd::RecalcBenchmarkScales(BOOL priceChanged) {
  // The range is reset first so that it can shrink when a benchmark no longer reaches as far. Then
  // the order matters: the scale comes from the range and the label width from the scale's labels.
  ResetPriceRange();
  RecalcPriceRangeOnly(nullptr);
  CalcPriceScale(nullptr);
  CalcPriceLabelWidth(nullptr);
  if (IsVolumeOverPrice(priceChanged)) {
    CalcMaxVolume(nullptr);
    CalcVolumeScale(nullptr);
    CalcVolumeLabelWidth(nullptr);
  }
}

BOOL CTickChartWnd::OnBenchmarkNotify(CStockKey* benchmark, int type, const void* payload, CRect& out) {
  out.SetRectEmpty();
  if (benchmark == nullptr) return FALSE;
  if (type == kHqsSymbolTable || type == kTickNotifySymbol) {
    m_drawCache.Reset();
    // ReplaceBenchmarkKey destroys the key that benchmark points to, so the pointer must not be
    // used after this call. If no new key could be made the scales stay as they are, and the loop
    // in AddBenchmarkUpdates skips the empty slot.
    if (ReplaceBenchmarkKey(benchmark) && IsBenchmarkShown()) {
      RecalcBenchmarkScales(TRUE);
      GetClientRect(&out);
    }
    return TRUE;
  }
  if (type == kHqsQuote) {
    m_drawCache.Reset();
    // The quote is taken even while the benchmarks are hidden, so the key is current when they are
    // shown again.
    benchmark->UpdateQuote();
    if (IsBenchmarkShown()) {
      RecalcBenchmarkScales(TRUE);
      GetClientRect(&out);
    }
    return TRUE;
  }
  if ((IsTickType(type) || type == kHqsListQuote) && payload != nullptr) return OnBenchmarkTicks(benchmark, type, out);
  return FALSE;
}

BOOL CTickChartWnd::OnBenchmarkTicks(CStockKey* benchmark, int type, CRect& out) {
  // A hidden benchmark returns before its ticks are remembered, so those that came meanwhile still
  // count as new at the first tick after it is shown.
  if (!IsBenchmarkShown() || !TicksUpdated(benchmark, m_nTickFreq)) return FALSE;
  const std::vector<UINT> starts = m_arSessionStart;
  const std::vector<UINT> ends = m_arSessionEnd;
  ReloadChartSetup();
  // A list quote can replace many ticks at once, so the scales are rebuilt and everything is
  // repainted. A single tick goes through CalcBenchLabel, which returns the strip it touched and
  // whether the price scale changed.
  if (type == kHqsListQuote) {
    m_drawCache.Reset();
    RecalcBenchmarkScales(TRUE);
    GetClientRect(&out);
  } else {
    BOOL changed = FALSE;
    CalcBenchLabel(benchmark, out, &changed);
    if (IsVolumeOverPrice(changed)) {
      CalcMaxVolume(nullptr);
      CalcVolumeScale(nullptr);
      CalcVolumeLabelWidth(nullptr);
    }
  }
  if (SessionsChanged(starts, ends)) {
    InitChartDrawSecs();
    // The seconds buckets hold the main symbol's ticks, so they are refilled from that key and not
    // from the benchmark.
    if (IsSecsChartActive() && GetStockKey() != nullptr) FillSecsData(0, GetTickCount(GetStockKey(), m_nTickFreq));
    m_drawCache.Reset();
    GetClientRect(&out);
  }
  RememberTicks(benchmark);
  return TRUE;
}

// ---- The indicator sub-chart -----------------------------------------------------------------------------------------

BOOL CTickChartWnd::OnIndicatorNotify(int type, const void* payload, CRect& out) {
  out.SetRectEmpty();
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  bool matches = false;
  if (payload != nullptr) {
    CTickModeData* data = GetModeData();
    CListID* list = data != nullptr ? data->GetListID(0) : nullptr;
    const std::string text = static_cast<const char*>(payload);
    // The payload is compared with the key just when the list holds symbols; without a list, or
    // with another type, it is taken to concern this chart. A null payload matches nothing.
    matches = list == nullptr || list->GetType() != kNotifyListKindSymbols || text == key->GetAttr().GetID() ||
              text == key->GetSymbolID();
  }
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
      // A new symbol table affects the sub-chart whatever the payload names, so matches is not
      // consulted here.
      GetClientRect(&out);
      return TRUE;
    case kHqsQuote:
      if (matches) GetClientRect(&out);
      return TRUE;
    case kHqsQuoteOrTick:
    case kHqsTick:
      if (matches && IndicatorTicksUpdated(key)) CalcIndLabel(key, out, type);
      return TRUE;
    case kHqsListQuote:
      if (matches && IndicatorTicksUpdated(key)) {
        m_drawCache.entries[kDrawCacheIndicator] = DrawCacheEntry{};
        ReloadIndicatorNow(key, out);
      }
      return TRUE;
    case kNotifyRefData:
      return FALSE;
    default:
      return TRUE;
  }
}

BOOL CTickChartWnd::ReloadIndicatorNow(CStockKey* key, CRect& out) {
  out.SetRectEmpty();
  // The old scale has to go before the values are reloaded, or its range would carry over into the
  // new one.
  ResetIndicatorScale();
  ReloadIndicatorValues(key);
  GetClientRect(&out);
  return TRUE;
}

// Each step uses the result of the one before: the values give the range, the range the labels,
// and the labels the column width.
void CTickChartWnd::ReloadIndicatorValues(CStockKey* key) {
  RecalcIndicator();
  CalcIndScaleRange(nullptr, nullptr);
  CalcIndScaleLabels(nullptr);
  CalcIndLabelWidth(nullptr, key);
}
