/*
 * Handles the chart window's messages and keeps its derived state in step with the symbol key and
 * the mode data. A reload sequence typically clears old ranges and series, refreshes the benchmark
 * keys, derives chart kind, volume mode and indicator visibility, and then builds either the
 * session table (time axis) or the tick-time list (tick-index axis). Scales come after that,
 * because they are fitted to the series and the axis. Drawing reads the results through shared
 * members and a repaint cache, so a change to those members goes with a cache reset and an
 * invalidation. Most sequences also run without a window and then leave out the repaint.
 */
#include "ext/symbols/FieldNumbers.h"
#include "tick/TickChartWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickChartConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Symbol types whose ticks carry no volume.
bool HasNoVolume(int type) {
  // A type outside 1 to 32 counts as having no volume, so an unknown type gets no volume area; an
  // unlisted type inside the range has one.
  if (type < 1 || type > 32) return true;
  switch (type) {
    case 5: case 7: case 8: case 10: case 14: case 19: case 21: case 22: case 23: case 24: case 25:
    case 28: case 29: case 30:
      return true;
    default:
      return false;
  }
}

// Symbol types whose chart can show an indicator sub-chart.
bool SupportsIndicator(int type, int subType) {
  // This list is independent of the volume list: type 10 has no volume but can still show an
  // indicator. Type 15 depends on its sub type, and an unknown type gets no sub-chart.
  switch (type) {
    case 1: case 2: case 3: case 4: case 6: case 9: case 10: case 11: case 12: case 13:
      return true;
    case 15:
      return subType == 1 || subType == 2;
    default:
      return false;
  }
}

// Symbol types whose last session keeps the long tail.
bool HasLongTail(int type) { return type == 2 || type == 3 || type == 4 || type == 11 || type == 15; }

// An HHMMhhmm trade time as the start and end seconds of the day, the end extended by the tail minutes.
UINT TradeTimeStart(int v) { return static_cast<UINT>(v / 1000000 * 3600 + v / 10000 % 100 * 60); }
// Example: 9301130 means 09:30 to 11:30. The start is 9 * 3600 + 30 * 60 = 34200; the end takes
// 1130, makes 30 + 11 * 60 = 690 minutes, and gives 41400 plus 60 seconds per tail minute. An end
// of 2400 gives 86400, so a session can reach the end of the day or pass it.
UINT TradeTimeEnd(int v, int tail) {
  const int hhmm = v % 10000;
  return static_cast<UINT>((hhmm % 100 + hhmm / 100 * 60 + tail) * 60);
}

// Copies the bytes instead of casting the pointer, so the record needs no particular alignment.
// The caller must know that four bytes exist at the offset.
std::int32_t ReadWord(const void* payload, size_t offset) {
  std::int32_t word = 0;
  std::memcpy(&word, static_cast<const char*>(payload) + offset, sizeof word);
  return word;
}

}  // namespace

// Replaces the zeros of the member's initializer, so a label not yet placed reads as missing and
// not as a price of 0.
CTickChartWnd::CTickChartWnd() { m_arPriceLabels.fill(kChartMissing); }

// The value labels are members and go with the window; the benchmark keys, trade records, balloon and tip texts
// are owned and freed with the members.
CTickChartWnd::~CTickChartWnd() = default;

// The two value labels are child windows; clipping them keeps the chart's own painting from
// running over them.
DWORD CTickChartWnd::PreCreateWindow(DWORD style) { return style | WS_CLIPCHILDREN; }

LRESULT CTickChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The left button, mouse moves and double clicks go to the chart's input handlers, which decide when the tool
  // layer sees them (TickChartInput.cpp).
  if (DispatchChartMouse(message, wParam, lParam)) return 0;
  switch (message) {
    case WM_ERASEBKGND:
      // The handler ignores its DC, so null is enough here.
      return OnEraseBkgnd(nullptr);
    // The pane hears of the change first, then the base class still gets the message.
    case WM_SHOWWINDOW:
      OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
      return CTickChildWnd::WindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_KVS_NOTIFY:
      return OnKvsNotify(wParam, lParam);
    case WM_TRADECENTER_NOTIFY:
      return OnTradeCenterNotify(wParam, lParam);
    case WM_TICKCHART_BUCKETS_DONE:
      return OnSecsBucketsDone(wParam, lParam);
    default:
      return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- Window messages -----------------------------------------------------------------------------------------------

int CTickChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Returning -1 makes the creation of the window fail, so a chart never runs without its two
  // value labels.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  // There is no WS_VISIBLE, and the rectangles are empty: the labels stay hidden until a tool
  // value is to be shown.
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (!m_wndYValue.Create(std::string(), std::string(), style, CRect(0, 0, 0, 0), this, kChartValueLabelId)) return -1;
  if (!m_wndXValue.Create(std::string(), std::string(), style, CRect(0, 0, 0, 0), this, kChartValueLabelId)) return -1;
  return 0;
}

void CTickChartWnd::OnDestroy() {
  CTickChildWnd::OnDestroy();
  ClearBenchmarkKeys();
  // Trade notifications go to a window handle, so the handle has to be taken off the list before
  // it dies. There may be no deal manager.
  if (CDealMgr* deals = DealMgr()) deals->GetTradeCenter()->RemoveNotifyWnd(GetSafeHwnd());
  // The worker posts to this window; it is stopped and its job freed before the window goes.
  m_secs.CancelSecsJob();
}

void CTickChartWnd::OnShowWindow(BOOL show, UINT /*status*/) {
  if (CTickPaneWnd* pane = FindOwnerPane()) pane->OnChildShowTools(this, show);
}

// Painting is double-buffered and covers the whole client area, so erasing would only flicker.
BOOL CTickChartWnd::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }

void CTickChartWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimized or empty window keeps its scales and start index as they were; only the bar width
  // falls back to 1, so it is never left at zero here.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) {
    m_nBarWidth = 1;
    return;
  }
  UpdateBarWidth(cx);
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  // Read before the refit, which may move the start index; the test below needs to know whether
  // this was the first real size.
  const int oldStart = m_nStartIndex;
  RefitScales(key);
  // A first size gives the start index its first value only now that the scales (and their label widths) exist.
  if (oldStart == -1 && m_bDrawSecs) {
    BOOL changed = FALSE;
    UpdateStartIndex(key, &changed);
    BuildTickTimes(key);
  }
}

// Tells whether the mouse cursor lies inside the window's rectangle, both in screen coordinates.
// It does not check whether another window covers the chart at that point. Without a window the
// answer is FALSE.
BOOL CTickChartWnd::IsChartWnd() {
  if (GetSafeHwnd() == nullptr) return FALSE;
  CRect rect;
  GetWindowRect(&rect);
  CPoint cursor;
  return GetCursorPos(&cursor) && rect.PtInRect(cursor) ? TRUE : FALSE;
}

BOOL CTickChartWnd::IsToolUsable(int type) const {
  // Type 0 skips the sub-chart condition but must still pass the end-of-day check and the base
  // class.
  if (type != 0 && !IsSubchartAvailable()) return FALSE;
  if (IsEndOfDayState()) return FALSE;
  return CTickChildWnd::IsToolUsable(type);
}

// ---- Set-up --------------------------------------------------------------------------------------------------------

void CTickChartWnd::ResetChartData(BOOL all) {
  // -1 means that no start has been chosen yet; BuildTickTimes refuses to work until
  // UpdateStartIndex or a caller sets one.
  m_nStartIndex = -1;
  m_arTickTimes.clear();
  ResetPriceRange();
  ResetVolumeRange();
  ResetIndicatorScale();
  // With FALSE the minute series, minute records and average survive, which suits a change of
  // settings for the same symbol. With TRUE they are emptied and have to be built again from the
  // key's ticks.
  if (!all) return;
  m_arPriceDiffMin.clear();
  m_arMinuteRecords.clear();
  m_arAvgSeries.clear();
  m_nPriceDiffMax = 0;
  m_avgState.fill(0);
}

// An empty range has a different marker at each end: missing for the top, the empty minimum for
// the bottom. The extreme-price marks use the same pair.
void CTickChartWnd::ResetPriceRange() {
  m_nPriceTop = kChartMissing;
  m_nPriceBottom = kChartEmptyMin;
}

void CTickChartWnd::ResetVolumeRange() { m_nVolumeMax = 0; }

void CTickChartWnd::ResetIndicatorScale() {
  m_arIndLabels.fill(0);
  m_dIndMax = 0;
  m_dIndMin = 0;
  m_nIndLabelWidth = 0;
}

void CTickChartWnd::ResetMaxMinMarks() {
  m_nMinPriceTime = kChartMissing;
  m_nMinPrice = kChartEmptyMin;
  m_nMinPriceDrawn = kChartEmptyMin;
  m_nMaxPriceTime = kChartMissing;
  m_nMaxPrice = kChartMissing;
  m_nMaxPriceDrawn = kChartMissing;
  m_rcMaxPrice.SetRectEmpty();
  m_rcMinPrice.SetRectEmpty();
  m_rcMaxPriceDrawn.SetRectEmpty();
  m_rcMinPriceDrawn.SetRectEmpty();
}

void CTickChartWnd::ResetMaxVolMark() {
  m_ptMaxVol = CPoint(0, 0);
  m_nMaxVol = 0;
  m_nPrevMaxVol = 0;
  m_bMaxVolFound = FALSE;
}

// Chart kind and volume mode are switched off first, so a return of FALSE leaves a time chart
// without volume. The order below matters: the kind picks the branch at the end, and BuildSessions
// reads the indicator flag that UpdateShowInd sets.
BOOL CTickChartWnd::ReloadChartSetup() {
  m_bDrawSecs = FALSE;
  m_nVolumeMode = kVolumeModeNone;
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr) return FALSE;
  UpdateChartKind();
  UpdateVolumeMode();
  UpdateShowInd();
  if (m_bDrawSecs) {
    // After ResetChartData the start index is -1, so this leaves the list empty; RefitScales fills
    // it once a start exists.
    BuildTickTimes(key);
  } else {
    BuildSessions(key, data);
  }
  return TRUE;
}

void CTickChartWnd::UpdateChartKind() {
  const CTickModeData* data = GetModeData();
  // Despite its name the flag stands for the tick-index chart kind. Other kinds, or no mode data,
  // give the time axis.
  m_bDrawSecs = data != nullptr && data->GetChart() == kChartKindTickIndex ? TRUE : FALSE;
}

void CTickChartWnd::UpdateVolumeMode() {
  const CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr || data->GetVolume() == kVolumeSettingNone ||
      HasNoVolume(key->GetAttr().GetSymbolType())) {
    m_nVolumeMode = kVolumeModeNone;
    return;
  }
  // A setting that is neither none nor separate draws the volume over the price area.
  m_nVolumeMode = data->GetVolume() == kVolumeSettingSeparate ? kVolumeModeSeparate : kVolumeModeOverlay;
}

void CTickChartWnd::UpdateShowInd() {
  const CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  m_bShowInd = data != nullptr && key != nullptr && data->GetShowInd() != 0 &&
                       SupportsIndicator(key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType())
                   ? TRUE
                   : FALSE;
}

// Builds the start and end lists as parallel arrays in seconds of the day, then widens and trims
// them. Example with a tail of t minutes: 9301130 and 13001500 give starts 34200 and 46800, and
// ends 41400 and 54000 + 60t. The first end was stored with the tail too and lost it when the
// second session arrived.
BOOL CTickChartWnd::BuildSessions(const CStockKey* key, const CTickModeData* data) {
  m_arSessionStart.clear();
  m_arSessionEnd.clear();
  m_nSessionCount = 0;
  if (key == nullptr) return FALSE;
  const int tail = GetTailMinutes(key, data);
  for (int i = 0; i < kChartMaxTradeTimes; ++i) {
    const int v = key->GetTradeTime(i);
    // The first zero, negative or missing entry ends the list; entries behind it are not read.
    if (v <= 0 || v == kChartMissing) break;
    // Only the day's last session keeps the tail: the one before gets its own end back.
    if (!m_arSessionEnd.empty()) m_arSessionEnd.back() -= static_cast<UINT>(tail * 60);
    m_arSessionStart.push_back(TradeTimeStart(v));
    m_arSessionEnd.push_back(TradeTimeEnd(v, tail));
  }
  m_nSessionCount = static_cast<int>(m_arSessionStart.size());
  // Only list 1 widens the sessions. Its keys must already be rebuilt at this point, which is why
  // callers run RebuildBenchmarkKeys before ReloadChartSetup.
  if (IsBenchmarkShown() && GetBenchmarkIndex() == 1) {
    for (const auto& benchmark : m_arBenchmarkKeys[1]) {
      if (benchmark != nullptr) MergeBenchmarkSessions(key, benchmark.get());
    }
  }
  if (m_bShowInd && data != nullptr && data->GetInd() == 64) WidenSessionsToIndicator();
  // Runs last, because it may remove sessions from the front and has to see the table with the
  // benchmark and indicator times in it.
  AdjustSessions(key);
  return TRUE;
}

// Example: starts 75600, 0, 34200 with a first end of 86400. The start drops at index 1, and that
// session begins at midnight where the first one ended, so the night is sessions 0 and 1 and the
// day begins at index 2. Without a drop in the starts there is no night and nothing changes.
void CTickChartWnd::AdjustSessions(const CStockKey* key) {
  const size_t count = std::min(m_arSessionStart.size(), m_arSessionEnd.size());
  // The night is every session before the first one that starts earlier in the day than its predecessor, and
  // that one too when it is the night's part after midnight.
  size_t night = 0;
  // The loop starts at 1, so 0 can stand for "no night found"; it stops at the first drop.
  for (size_t i = 1; i < count && night == 0; ++i)
    if (m_arSessionStart[i] < m_arSessionStart[i - 1]) night = i;
  if (night == 0) return;
  if (m_arSessionStart[night] == 0 && m_arSessionEnd[night - 1] >= static_cast<UINT>(kChartSecondsPerDay)) ++night;
  // If the night would take the whole table, it is kept, since removing it would leave no axis.
  if (night >= count) return;
  // Ticks come in time order: the night has traded exactly when the day's first trade lies in it.
  const int ticks = GetTickCount(key, m_nTickFreq);
  for (int i = 0; i < ticks; ++i) {
    const int time = GetTickField(key, m_nTickFreq, i, kTickFieldTime);
    // Ticks without a usable time are passed over; the first one with a time decides alone, hence
    // the break below.
    if (time == kChartMissing || time <= 0) continue;
    for (size_t s = 0; s < night; ++s)
      if (static_cast<UINT>(time) >= m_arSessionStart[s] && static_cast<UINT>(time) <= m_arSessionEnd[s]) return;
    break;
  }
  // Reached when the first timed tick lies outside the night or when there is none yet. Both lists
  // lose the same entries, so their indexes still match. The night can only return through a new
  // BuildSessions, which starts from the key again.
  m_arSessionStart.erase(m_arSessionStart.begin(), m_arSessionStart.begin() + static_cast<std::ptrdiff_t>(night));
  m_arSessionEnd.erase(m_arSessionEnd.begin(), m_arSessionEnd.begin() + static_cast<std::ptrdiff_t>(night));
  m_nSessionCount = static_cast<int>(m_arSessionStart.size());
}

int CTickChartWnd::GetTailMinutes(const CStockKey* key, const CTickModeData* data) const {
  // A shown benchmark asks for the long tail whatever the symbol's type is.
  if (data != nullptr && data->GetShowBenchmark()) return kTailMinutesLong;
  if (key != nullptr && HasLongTail(key->GetAttr().GetSymbolType())) return kTailMinutesLong;
  return kTailMinutesShort;
}

// Slot k holds the time of tick m_nStartIndex + k: with a start of 100 and 130 ticks there are 30
// slots, and slot 0 is tick 100. FALSE means no start index or no memory; a start at or past the
// newest tick is TRUE with an empty list. The list must be rebuilt whenever the start index moves.
BOOL CTickChartWnd::BuildTickTimes(const CStockKey* key) {
  m_arTickTimes.clear();
  if (m_nStartIndex < 0) return FALSE;
  const int end = GetTickCount(key, m_nTickFreq);
  if (end <= m_nStartIndex) return TRUE;
  try {
    m_arTickTimes.resize(static_cast<size_t>(end - m_nStartIndex));
  } catch (const std::bad_alloc&) {
    m_arTickTimes.clear();
    return FALSE;
  }
  for (int i = m_nStartIndex; i < end; ++i) {
    m_arTickTimes[static_cast<size_t>(i - m_nStartIndex)] =
        static_cast<UINT>(GetTickField(key, m_nTickFreq, i, kTickFieldTime));
  }
  return TRUE;
}

// Collects the day's excluded ticks from the annotation series by comparing each record's mark
// text with the resource string.
void CTickChartWnd::RebuildExcludedTicks() {
  m_setExcludedTicks.clear();
  const CStockKey* key = GetStockKey();
  const int count = GetTickCount(key, kChartFreqAnnotations);
  if (count <= 0) return;
  const std::string mark = LoadString(kChartStrExcludedTick);
  std::string text;
  for (int i = 0; i < count; ++i) {
    GetTickFieldText(key, kChartFreqAnnotations, i, kTickFieldMark, text, 0);
    // The record names the tick it marks in a field of its own; i is only the record's position
    // among the annotations. The set takes repeated marks without harm.
    if (text == mark) m_setExcludedTicks.insert(GetTickField(key, kChartFreqAnnotations, i, kTickFieldMarkIndex));
  }
}

BOOL CTickChartWnd::IsExcludedTick(int index) const { return m_setExcludedTicks.count(index) != 0 ? TRUE : FALSE; }

BOOL CTickChartWnd::IsBenchmarkShown() const {
  const CTickModeData* data = GetModeData();
  return data != nullptr && data->GetShowBenchmark() ? TRUE : FALSE;
}

int CTickChartWnd::GetBenchmarkIndex() const {
  const CTickModeData* data = GetModeData();
  // Without mode data the answer is list 1.
  return data != nullptr ? data->GetBenchmarkIndex() : 1;
}

const std::vector<std::unique_ptr<CStockKey>>& CTickChartWnd::GetBenchmarkKeys() const {
  // An index other than 0 falls to list 1, so the array of two is never read out of range.
  return m_arBenchmarkKeys[GetBenchmarkIndex() == 0 ? 0 : 1];
}

// ---- Key access: every read of the key's ticks and quote fields goes through here ----------------------------------

int CTickChartWnd::GetTickCount(const CStockKey* key, int frequency) const {
  return key != nullptr ? key->GetTickCurrentIndex(frequency) : 0;
}

// The number is the return value of the text read; the text itself is dropped.
int CTickChartWnd::GetTickField(const CStockKey* key, int frequency, int index, int field) const {
  if (key == nullptr) return kChartMissing;
  std::string text;
  return key->GetTickFieldString(frequency, index, field, text);
}

int CTickChartWnd::GetTickFieldText(const CStockKey* key, int frequency, int index, int field, std::string& text,
                                    int /*flag*/) const {
  text.clear();
  const int value = key != nullptr ? key->GetTickFieldString(frequency, index, field, text) : kChartMissing;
  // The feed keeps a day's ticks as numbers: a price shows in its symbol's decimals, as the quote fields do (an
  // index's 2291160 is 22911.60).
  const bool price = field == kFieldLast || (field >= kMinuteFieldOpen && field <= kMinuteFieldClose);
  // Only a text that is the bare number is replaced, so a text already formatted stays as it is.
  // The missing-value test also covers a null key, which must not be dereferenced here.
  if (price && value != kChartMissing && text == std::to_string(value)) text = key->GetAttr().GetPriceString(value);
  if (text.empty()) text = "--";
  return value;
}

int CTickChartWnd::GetKeyField(const CStockKey* key, int field) const {
  return key != nullptr ? key->GetField(field) : kChartMissing;
}

int CTickChartWnd::GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const {
  text.clear();
  const int value = key != nullptr ? key->GetFieldString(field, text, flag) : kChartMissing;
  if (text.empty()) text = "--";
  return value;
}

// ---- The steps the reload sequences share ------------------------------------------------------------------------

void CTickChartWnd::RefitScales(CStockKey* key) {
  // On the time chart this stays FALSE, so a resize there keeps the price range; only a moved
  // start of the tick-index chart brings other ticks into view and needs every scale anew.
  BOOL changed = FALSE;
  if (m_bDrawSecs) {
    UpdateStartIndex(key, &changed);
    BuildTickTimes(key);
  }
  m_drawCache.Reset();
  if (changed) {
    RecalcAllScales(nullptr, key);
  } else {
    RecalcScalesKeepRange(nullptr, key);
  }
}

// Without ticks the old series stay in place, so a caller that changes the symbol clears them with
// ResetChartData(TRUE) first.
void CTickChartWnd::RebuildSeries(CStockKey* key) {
  const int frequency = CurrentFrequency();
  const int count = GetTickCount(key, frequency);
  if (count <= 0) return;
  BuildPriceDiffSeries(key, frequency, 0, count);
  BuildAvgSeries(key, frequency, FALSE, count);
}

BOOL CTickChartWnd::ShowsCdpLevels() const {
  const CTickModeData* data = GetModeData();
  return data != nullptr && data->GetShowCDP() != 0 ? TRUE : FALSE;
}

// The labels are loaded last, from the key whose data was just requested. With the setting off
// nothing is requested.
void CTickChartWnd::ReloadCdpData(CStockKey* key) {
  if (key == nullptr || !ShowsCdpLevels()) return;
  key->UpdateDBData(kChartCdpDbKind, std::string());
  CStockKey::AddInfoData(kChartCdpDbKind);
  LoadCdpLabels(key);
}

void CTickChartWnd::RefillSecsData() {
  if (IsSecsChartActive()) FillSecsData(0, GetTickCount(GetStockKey(), m_nTickFreq));
}

void CTickChartWnd::RebuildMinuteRecords(CStockKey* key) {
  if (IsSpecialIndicatorShown()) {
    FillMinuteRecords(key, 0, GetTickCount(key, kChartFreqMinuteRecords));
  } else {
    // Records of an earlier indicator must not stay behind once it is no longer shown.
    m_arMinuteRecords.clear();
  }
}

// Benchmark keys come first because the session table merges their trade times. The setup then
// decides the chart kind that the seconds buckets depend on, and the minute records are read after
// the indicator's ticks have been ensured.
void CTickChartWnd::ReloadSetupAndBuckets(CStockKey* key) {
  RebuildBenchmarkKeys();
  ReloadChartSetup();
  InitChartDrawSecs();
  RefillSecsData();
  EnsureIndicatorTicks();
  RebuildMinuteRecords(key);
}

void CTickChartWnd::ResetMarksAndCache() {
  ResetMaxMinMarks();
  ResetMaxVolMark();
  m_nLastLimitUp = kChartMissing;
  m_nLastLimitDown = kChartMissing;
  m_drawCache.Reset();
}

void CTickChartWnd::NotifyToolsIfCurrent() {
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this)) NotifyLatestTick(FALSE);
}

// ---- Reload sequences --------------------------------------------------------------------------------------------

void CTickChartWnd::OnSymbolChanged() {
  // The old symbol's series go before anything is read from the new key. With a null key the rest
  // still runs, so the window is repainted without the old symbol's data.
  ResetChartData(TRUE);
  CStockKey* key = GetStockKey();
  if (key != nullptr) {
    // Records the new key's current state, so that later comparisons do not start from the old
    // symbol's values.
    m_nLastMarketState = GetKeyField(key, kFieldStatus);
    m_nLastQuoteStatus = GetKeyField(key, kFieldPhase);
    RebuildSeries(key);
    ReloadCdpData(key);
  }
  ReloadSetupAndBuckets(key);
  RebuildExcludedTicks();
  RebuildTradeMarks();
  RebuildAlertPrices();
  ResetMarksAndCache();
  if (key != nullptr) RecalcScales(nullptr, key, TRUE);
  NotifyToolsIfCurrent();
  DestroyBalloon();
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CTickChartWnd::OnActivateChild(int flag) {
  // Flag 0 takes the chart away: it releases benchmark keys, trade records and indicator values,
  // leaves the trade centre and stops the worker. Any other flag builds these up again from the
  // key, so nothing is expected to survive in between.
  if (flag == 0) {
    ClearBenchmarkKeys();
    if (CDealMgr* deals = DealMgr()) deals->GetTradeCenter()->RemoveNotifyWnd(GetSafeHwnd());
    ClearTradeRecords();
    m_pIndValue.reset();
    m_secs.CancelSecsJob();
    DestroyBalloon();
    return;
  }
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  ResetChartData(TRUE);
  RebuildSeries(key);
  ReloadCdpData(key);
  ReloadSetupAndBuckets(key);
  if (CDealMgr* deals = DealMgr()) {
    // The counterpart of RemoveNotifyWnd above; it needs a real window handle.
    if (GetSafeHwnd() != nullptr) deals->GetTradeCenter()->AddNotifyWnd(GetSafeHwnd());
  }
  RebuildTradeMarks();
  RebuildAlertPrices();
  ResetMarksAndCache();
  RecalcScales(nullptr, key, TRUE);
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CTickChartWnd::OnSettingsChanged() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  RefitScales(key);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickChartWnd::RedrawNow() {
  CToolMgr* mgr = GetToolMgr();
  // Only a tool that belongs to this chart is released and started again; another chart's tool is
  // left alone.
  if (mgr != nullptr && mgr->CurToolBelongsTo(this)) {
    ReleaseToolCapture();
    ActivateTools();
    SetAtLatest(TRUE);
  }
  ResetChartData(TRUE);
  ReloadChartSetup();
  InitChartDrawSecs();
  if (IsBenchmarkShown()) {
    // Fresh data of every benchmark key: its quote and the tick series the chart reads.
    for (const auto& benchmark : GetBenchmarkKeys()) {
      if (benchmark == nullptr) continue;
      benchmark->UpdateQuote();
      benchmark->UpdateTick(m_nTickFreq, 0, 0);
      benchmark->UpdateTick(kChartFreqAnnotations, 0, 0);
      benchmark->UpdateTick(m_nMinuteFreq, 0, 0);
    }
  }
  m_drawCache.Reset();
  CStockKey* key = GetStockKey();
  if (key != nullptr) {
    ReloadCdpData(key);
    RecalcScales(nullptr, key, TRUE);
    m_nLastMarketState = GetKeyField(key, kFieldStatus);
    m_nLastQuoteStatus = GetKeyField(key, kFieldPhase);
  }
  DestroyBalloon();
  ResetMarksAndCache();
  if (GetSafeHwnd() == nullptr) return;
  Invalidate(TRUE);
  // Paints at once instead of waiting for the next WM_PAINT in the queue.
  UpdateWindow();
}

void CTickChartWnd::ReloadChartSettings() {
  // The symbol is the same, so its minute and average series are kept and only ranges, scales and
  // the axis are made anew.
  ResetChartData(FALSE);
  ReloadChartSetup();
  m_drawCache.Reset();
  CStockKey* key = GetStockKey();
  if (key != nullptr) {
    ReloadCdpData(key);
    RefillSecsData();
    RecalcScales(nullptr, key, TRUE);
    const CTickModeData* data = GetModeData();
    if (data != nullptr && data->GetShowMaxMinPrice() != 0) ResetMaxMinMarks();
    if (data != nullptr && data->GetShowMaxMinuteVol() != 0) ResetMaxVolMark();
    m_nLastLimitUp = kChartMissing;
    m_nLastLimitDown = kChartMissing;
  }
  NotifyToolsIfCurrent();
  SetAtLatest(TRUE);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickChartWnd::OnBenchmarkListChanged() {
  ResetPriceRange();
  CStockKey* key = GetStockKey();
  if (key != nullptr) RebuildSeries(key);
  // The keys must be in place before the setup, which may merge their sessions into the axis.
  RebuildBenchmarkKeys();
  ReloadChartSetup();
  m_drawCache.Reset();
  // Range, scale and label width build on one another, so this order has to stay.
  RecalcPriceRangeOnly(nullptr);
  CalcPriceScale(nullptr);
  CalcPriceLabelWidth(nullptr);
  // Volume drawn over the price shares the area with the price labels, so it follows them. A
  // separate volume area does not depend on the benchmarks and is left alone.
  if (m_nVolumeMode == kVolumeModeOverlay) {
    CalcMaxVolume(nullptr);
    CalcVolumeScale(nullptr);
    CalcVolumeLabelWidth(nullptr);
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickChartWnd::OnIndicatorChanged() {
  ResetIndicatorScale();
  UpdateShowInd();
  EnsureIndicatorTicks();
  m_drawCache.Reset();
  const CTickModeData* data = GetModeData();
  // The steps feed each other: records, series, values, range, labels and finally the label width.
  // When no indicator is shown, only the tool clean-up and the repaint below remain.
  if (m_bShowInd && data != nullptr && data->GetInd() != 0) {
    CStockKey* key = GetStockKey();
    RebuildMinuteRecords(key);
    CreateIndicator();
    RecalcIndicator();
    UpdateIndicatorRange();
    CalcIndScaleLabels(nullptr);
    CalcIndLabelWidth(nullptr, key);
  }
  NotifyToolValue(0, 0, 0, 0);
  EndToolEdit(0);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// ---- Notifications other than data ---------------------------------------------------------------------------------

LRESULT CTickChartWnd::OnKvsNotify(WPARAM type, LPARAM payload) {
  const void* record = reinterpret_cast<const void*>(payload);
  if (record == nullptr || GetSafeHwnd() == nullptr) return 0;
  // The payload is the address of a raw record. A repaint record counts only when its first word
  // is 0, and then the whole chart is redrawn.
  if (static_cast<int>(type) == kChartKvsRepaint && ReadWord(record, 0) == 0) {
    m_drawCache.Reset();
    Invalidate();
  } else if (static_cast<int>(type) == kChartKvsUpdate && ReadWord(record, kChartKvsKindOffset) == kChartKvsKindAlerts) {
    // The alert list is reloaded even when the price area has no rectangle; only the repaint
    // depends on it.
    RebuildAlertPrices();
    CRect price;
    if (GetPriceAreaRect(nullptr, price) && !price.IsRectEmpty()) {
      m_drawCache.Reset();
      InvalidateRect(&price);
    }
  }
  return 0;
}

LRESULT CTickChartWnd::OnTradeCenterNotify(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The message's parameters are not used: any trade notification rebuilds all marks, and only the
  // price area is repainted.
  RebuildTradeMarks();
  CRect price;
  if (GetSafeHwnd() != nullptr && GetPriceAreaRect(nullptr, price) && !price.IsRectEmpty()) {
    m_drawCache.Reset();
    InvalidateRect(&price);
  }
  return 0;
}

void CTickChartWnd::DestroyBalloon() {
  if (m_pBalloon == nullptr) return;
  // The window goes before its object is freed, and a balloon object may have no window. A second
  // call finds null and does nothing, so callers need not check first.
  if (m_pBalloon->GetSafeHwnd() != nullptr) m_pBalloon->DestroyWindow();
  m_pBalloon.reset();
}
