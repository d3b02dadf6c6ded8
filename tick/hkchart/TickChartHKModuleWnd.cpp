/*
 * Keeps the chart's computed state in step with its symbol, its benchmarks and the window size,
 * and turns feed notifications into the smallest repaint that covers the change. A full recompute
 * reads the sessions into the shared map, loads the benchmark keys, then runs the price and volume
 * calculators and copies their results into m_shown. OnDataNotify takes the same steps selectively
 * and collects a dirty rectangle, which is either painted at once or left as a pending redraw. The
 * tip handlers use the same map, layout and benchmark list, so a tip names lines by their place in
 * that list.
 */
#include "tick/hkchart/TickChartHKModuleWnd.h"

#include <algorithm>
#include <ctime>

#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/ToolTip.h"
#include "tick/HKModulePane.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/hkchart/HKChartConstants.h"
#include "tick/hkchart/TickChartHKLines.h"
#include "tick/hkchart/TickChartHKTips.h"
#include "util/SessionTimes.h"
#include "data/SymbolUtil.h"

using namespace hkchart;

namespace {
constexpr int kMinuteSeconds = 60;
}  // namespace

CTickChartHKModuleWnd::CTickChartHKModuleWnd() = default;
CTickChartHKModuleWnd::~CTickChartHKModuleWnd() = default;

CWnd* CTickChartHKModuleWnd::GetParentPane() const { return FindPaneAboveHKPage(*this); }

BOOL CTickChartHKModuleWnd::IsActiveViewReady() const { return IsHKModuleFrameWithPage(*this); }

// ---- Keys and dates -------------------------------------------------------------------------------------------

int CTickChartHKModuleWnd::GetKeyField(const CStockKey* key, int n) {
  return key != nullptr ? key->GetField(n) : kMissingInt;
}

int CTickChartHKModuleWnd::TradeDateOf(const CStockKey* key) {
  const int field = GetKeyField(key, kFieldQuoteTime);
  if (IsMissingOrZero(field)) return 0;
  // The quote time is seconds since 1970; the trading date is its local calendar day.
  const std::time_t seconds = static_cast<std::time_t>(static_cast<unsigned>(field));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  // The C library counts years from 1900 and months from 0, so 124, 2 and 5 become 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

bool CTickChartHKModuleWnd::ShowBenchmarks() const { return m_bench.IsShown(); }

// A symbol without a trading date gets no benchmarks at all: the first test stops two missing
// dates, both 0, from counting as the same day.
bool CTickChartHKModuleWnd::IsBenchmarkDrawn(const CStockKey& symbol, const CStockKey& benchmark) const {
  return TradeDateOf(&symbol) != 0 && TradeDateOf(&benchmark) == TradeDateOf(&symbol) &&
         SessionsOverlap(&symbol, &benchmark) != FALSE &&
         benchmark.GetTickCurrentIndex(chartcalc::kFreqTicks) > 0;
}

// ---- Benchmark keys -------------------------------------------------------------------------------------------

void CTickChartHKModuleWnd::LoadBenchmarkKeys() { m_bench.LoadKeys(m_benchKeys); }

void CTickChartHKModuleWnd::ReleaseBenchmarkKeys() { m_bench.ReleaseKeys(m_benchKeys); }

// ---- Recompute ------------------------------------------------------------------------------------------------

void CTickChartHKModuleWnd::ResetComputed() {
  m_shown.top = m_shown.bottom = 0;
  m_shown.minuteTimes.clear();
  m_shown.minuteVolumes.clear();
  m_shown.maxVolume = 0;
}

void CTickChartHKModuleWnd::BindCalculators(CStockKey* key, CTickModeData* data) {
  m_price.SetData(key, data);
  m_rect.SetData(key, data);
  m_vol.SetData(key, data);
  m_font.SetData(key, data);
}

// All four bounds become -1 when the sessions cannot be read, so nothing from a partial read is
// kept. The map gets its sessions before it is handed to the price and benchmark calculators, so
// this must run before the range is calculated.
void CTickChartHKModuleWnd::ReadSessions() {
  int start[2] = {-1, -1};
  int end[2] = {-1, -1};
  if (!m_time.GetSessions2(start, end)) {
    start[0] = start[1] = end[0] = end[1] = -1;
  }
  for (int i = 0; i < 2; ++i) {
    m_shown.sessionStart[i] = start[i];
    m_shown.sessionEnd[i] = end[i];
  }
  m_map.SetSessions(start[0], start[1], end[0], end[1]);
  m_price.SetMap(m_map);
  m_bench.SetMap(m_map);
}

void CTickChartHKModuleWnd::CopyPriceLabels() {
  m_price.GetRange(m_shown.top, m_shown.bottom);
  m_price.GetLabels(m_shown.labels);
  m_shown.priceLabelWidth = m_price.GetLabelWidth();
}

void CTickChartHKModuleWnd::CopyVolume() {
  m_vol.GetMinuteVolumes(m_shown.minuteTimes, m_shown.minuteVolumes);
  m_vol.GetVolumeLabels(m_shown.volumeLabels);
  m_shown.maxVolume = m_vol.GetMaxVolume();
  m_shown.volumeLabelWidth = m_vol.GetVolumeLabelWidth();
}

// With relabel set, the range is taken as it stands and just its labels and their width are worked
// out again. That suits a resize, or a caller that has already run CalcRange itself. The label
// width comes after the labels, and the copy into m_shown comes last.
void CTickChartHKModuleWnd::ComputePrice(bool relabel) {
  int changed = 0;
  if (!relabel) m_price.CalcRange(changed, &m_benchKeys);
  m_price.CalcLabels(nullptr, this);
  m_price.CalcLabelWidth(nullptr);
  CopyPriceLabels();
}

void CTickChartHKModuleWnd::ComputeVolume() {
  int changed = 0;
  m_vol.CalcMinuteVolumes();
  m_vol.CalcMaxVolume(changed);
  m_vol.CalcVolumeLabels(nullptr, this);
  m_vol.CalcVolumeLabelWidth(nullptr);
  CopyVolume();
}

// Sessions and benchmark keys come first because the price range is calculated with both. Without
// a symbol the work stops after the old range and minute data are cleared, so they do not outlive
// the symbol they belonged to.
void CTickChartHKModuleWnd::FullRecompute() {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  ResetComputed();
  m_bench.SetData(nullptr, data);
  m_time.SetData(key, data);
  ReadSessions();
  LoadBenchmarkKeys();
  if (key == nullptr) return;
  BindCalculators(key, data);
  ComputePrice(false);
  ComputeVolume();
}

void CTickChartHKModuleWnd::ReloadChart() {
  FullRecompute();
  Invalidate();
}

void CTickChartHKModuleWnd::OnSymbolChanged() {
  ReleaseToolCapture();
  // The call names the base class, so this made-up press at the origin skips the
  // OnHKModuleChartPress test in the override below.
  CTickChildWnd::OnLButtonDown(0, CPoint(0, 0));
  Invalidate();
  FullRecompute();
  HideCursorLabels();
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this)) {
    SyncToolsToLatest(0);
    ActivateTools();
    Invalidate();
  }
}

// Deactivation gives the benchmark keys back; activation loads them again through the full
// recompute, so a hidden chart holds none.
void CTickChartHKModuleWnd::OnActivateChild(int flag) {
  if (flag == 0) {
    ReleaseBenchmarkKeys();
    return;
  }
  ReloadChart();
}

void CTickChartHKModuleWnd::RedrawNow() {
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this)) {
    ReleaseToolCapture();
    ActivateTools();
    SetAtLatest(TRUE);
  }
  ResetComputed();
  ReadSessions();
  // The benchmarks' quotes and ticks are refreshed before ComputePrice because CalcRange takes
  // these keys into account; the other order would scale the chart to their previous data.
  if (ShowBenchmarks()) {
    for (const auto& bench : m_benchKeys) {
      if (bench == nullptr) continue;
      bench->UpdateQuote();
      bench->UpdateTick(chartcalc::kFreqTicks, 0, 0);
      bench->UpdateTick(chartcalc::kFreqMinutes, 0, 0);
    }
  }
  if (GetStockKey() != nullptr) {
    ComputePrice(false);
    ComputeVolume();
  }
  Invalidate();
  UpdateWindow();
}

void CTickChartHKModuleWnd::ToolUpdate() {
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this) && IsAtLatest()) SyncToolsToLatest(0);
}

void CTickChartHKModuleWnd::SyncToolsToLatest(int flag) {
  CStockKey* key = GetStockKey();
  const int date = TradeDateOf(key);
  const int count = TickCount();
  // Without a key or a trading date nothing is sent, as the tools need a date with each value.
  // With a date but no ticks the value is left out, yet the edit still ends and the chart still
  // counts as being at the latest tick.
  if (key == nullptr || date == 0) return;
  if (count > 0) NotifyToolValue(count - 1, TickPrice(count - 1), date, flag);
  EndToolEdit(flag);
  SetAtLatest(TRUE);
}

void CTickChartHKModuleWnd::OnOwnTicks(const CRect& client, CRect& dirty) {
  // The chart draws its ticks on every paint: new trades repaint the columns from the tick before the newest to
  // it (price and volume), or everything when the range or the largest minute moved.
  int rangeChanged = 0;
  m_price.CalcRange(rangeChanged, &m_benchKeys);
  int volumeChanged = 0;
  m_vol.CalcMinuteVolumes();
  m_vol.CalcMaxVolume(volumeChanged);
  if (rangeChanged != 0 || volumeChanged != 0) {
    // CalcRange has already run above, so relabel is true and the range is not worked out twice.
    // The volume results reach m_shown through the CopyVolume call at the end of OnDataNotify.
    ComputePrice(true);
    m_vol.CalcVolumeLabels(nullptr, this);
    m_vol.CalcVolumeLabelWidth(nullptr);
    dirty = client;
    return;
  }
  if (const CStockKey* key = GetStockKey()) AddNewestStrip(*key, dirty);
}

void CTickChartHKModuleWnd::AddNewestStrip(const CStockKey& key, CRect& dirty) const {
  // The columns from the tick before the newest to the newest, over the whole chart: the line into the new tick,
  // its minute's volume bar and the pen's width either side. Measured on this window's own layout, whose label
  // columns move the chart's left edge.
  CTickChartCalcRect::Rects r;
  const int n = key.GetTickCurrentIndex(chartcalc::kFreqTicks);
  if (n <= 0 || !GetLayout(r)) return;
  const int last = key.GetTickField(chartcalc::kFreqTicks, n - 1, kTickFieldTime);
  if (IsMissingOrZero(last)) return;
  const int before = n > 1 ? key.GetTickField(chartcalc::kFreqTicks, n - 2, kTickFieldTime) : last;
  // The strip starts at the earlier of the previous tick and the start of the newest tick's
  // minute, so that the whole volume bar is covered. With ticks at 34262 and 34265 the minute
  // starts at 34260, which wins; with a previous tick at 34195 that one wins.
  const int from = IsMissingOrZero(before) ? last : std::min(before, last - last % kMinuteSeconds);
  CTickModeData* data = GetModeData();
  const int pen = data != nullptr ? std::max(1, data->GetLineWidth()) : 1;
  const int left = m_map.TimeToX(r.chart, from) - pen;
  // The extra 1 is there because a rectangle's right edge is exclusive.
  const int right = m_map.TimeToX(r.chart, last) + pen + 1;
  // The strip is clipped to the chart and joined to what is already dirty, so several benchmarks
  // and the symbol can add their strips in one notification.
  dirty.UnionRect(dirty, CRect(std::max(left, static_cast<int>(r.chart.left)), r.chart.top,
                               std::min(right, static_cast<int>(r.chart.right)), r.chart.bottom));
}

// Benchmarks are handled first, each taking the notification for itself, and the chart's own
// symbol second, if concerned is set. Both halves add to one dirty rectangle, which is acted on
// once at the end.
void CTickChartHKModuleWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CRect client;
  GetClientRect(&client);
  CRect dirty;
  const bool shown = ShowBenchmarks();
  auto recomputeOnRange = [&](bool withQuote, CStockKey* bench) {
    if (key == nullptr) return;
    if (withQuote) bench->UpdateQuote();
    int changed = 0;
    m_price.CalcRange(changed, &m_benchKeys);
    // A quote relabels and repaints everything even if the range stands still, while a tick that
    // leaves the range alone costs just the strip at that benchmark's newest tick.
    if (changed != 0 || withQuote) {
      m_price.CalcLabels(nullptr, this);
      m_price.CalcLabelWidth(nullptr);
      CopyPriceLabels();
      dirty = client;
    } else {
      AddNewestStrip(*bench, dirty);
    }
    if (changed != 0) {
      int moved = 0;
      m_vol.CalcMaxVolume(moved);
      m_vol.CalcVolumeLabels(nullptr, this);
      m_vol.CalcVolumeLabelWidth(nullptr);
      dirty = client;
    }
  };
  // By index: a benchmark handled here may not change the list while it is walked.
  for (size_t i = 0; i < m_benchKeys.size(); ++i) {
    CStockKey* bench = m_benchKeys[i].get();
    if (bench == nullptr || bench->OnHQSDataNotify(type, payload) == 0) continue;
    m_bench.SetData(bench, data);
    switch (type) {
      case kHqsQuote:
        // A benchmark that is not shown still takes in its quote, so its data is current when it
        // is switched on, but it causes no repaint.
        if (shown) recomputeOnRange(true, bench);
        else bench->UpdateQuote();
        break;
      case kHqsQuoteOrTick:
      case kHqsTick:
      case kHqsListQuote:
        bench->UpdateQuote();
        bench->UpdateTick(chartcalc::kFreqTicks, 0, 0);
        bench->UpdateTick(chartcalc::kFreqMinutes, 0, 0);
        if (shown && bench->IsTickUpdated(chartcalc::kFreqTicks)) recomputeOnRange(false, bench);
        break;
      default:
        break;
    }
  }
  // The loop pointed m_bench at one benchmark after another; this leaves it without a key, as
  // FullRecompute does.
  m_bench.SetData(nullptr, data);
  if (concerned != 0 && key != nullptr) {
    switch (type) {
      case kHqsSymbolTable:
      case 2:
        ResetComputed();
        ReadSessions();
        // The list is reloaded before ComputePrice, since the new range is calculated from the
        // keys it holds.
        LoadBenchmarkKeys();
        ComputePrice(false);
        ComputeVolume();
        dirty = client;
        break;
      case kHqsQuote:
      case kHqsListQuote:
        // A new quote may bring new sessions; a list quote only a new range.
        if (type == kHqsQuote) {
          ResetComputed();
          m_time.SetData(key, data);
          ReadSessions();
        } else {
          m_shown.top = m_shown.bottom = 0;
        }
        BindCalculators(key, data);
        ComputePrice(false);
        ComputeVolume();
        dirty = client;
        ToolUpdate();
        break;
      case kHqsQuoteOrTick:
      case kHqsTick:
        if (key->IsTickUpdated(chartcalc::kFreqTicks)) OnOwnTicks(client, dirty);
        ToolUpdate();
        break;
      default:
        break;
    }
  }
  // Runs for every notification, so minute volumes and labels recalculated in any branch above end
  // up in m_shown before a paint.
  CopyVolume();
  if (dirty.IsRectEmpty() || GetSafeHwnd() == nullptr) return;
  // The rectangle is dropped here: the pending flag alone records that a redraw is due.
  if (IsParentPaneActive()) {
    SetRedrawPending(TRUE);
    return;
  }
  InvalidateRect(&dirty, FALSE);
  UpdateWindow();
}

// ---- Window ---------------------------------------------------------------------------------------------------

int CTickChartHKModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (!m_timeLabel.Create(std::string(), std::string(), style, CRect(), this, kCursorLabelId) ||
      !m_valueLabel.Create(std::string(), std::string(), style, CRect(), this, kCursorLabelId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartHKModuleWnd: the cursor labels cannot be made");
    return -1;
  }
  return 0;
}

void CTickChartHKModuleWnd::OnDestroy() {
  // The tip control goes first because its handlers hold a pointer to this window. The benchmark
  // keys are released after the base class has finished its own teardown.
  if (m_toolTips != nullptr) m_toolTips->Destroy();
  m_toolTips.reset();
  CTickChildWnd::OnDestroy();
  ReleaseBenchmarkKeys();
}

void CTickChartHKModuleWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  // Binding happens even when the key is null, so the calculators do not keep an earlier key.
  BindCalculators(key, data);
  if (key == nullptr) return;
  // The range does not depend on the size; its labels and the volume labels do.
  ComputePrice(true);
  int changed = 0;
  m_vol.CalcMaxVolume(changed);
  m_vol.CalcVolumeLabels(nullptr, this);
  m_vol.CalcVolumeLabelWidth(nullptr);
  CopyVolume();
}

void CTickChartHKModuleWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (!OnHKModuleChartPress(*this)) return;
  CTickChildWnd::OnLButtonDown(flags, point);
}

// The toggle runs on the owning tick pane if there is one, otherwise on the parent window. The
// base class gets the double click in either case, inside the chart or not.
void CTickChartHKModuleWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  CRect chart;
  if (GetChartRect(&chart, 0) && chart.PtInRect(point)) {
    CKBCmdToggleInspectorTool toggle;
    if (CTickPaneWnd* pane = FindOwnerPane()) toggle.Execute(pane);
    else if (GetParent() != nullptr) toggle.Execute(GetParent());
  }
  CTickChildWnd::OnLButtonDblClk(flags, point);
}

void CTickChartHKModuleWnd::OnMouseMove(UINT flags, CPoint point) {
  EnsureToolTips();
  if (HKModuleChartTakesMoves(*this)) CTickChildWnd::OnMouseMove(flags, point);
}

LRESULT CTickChartHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWWINDOW) OnHKModuleChartShown(*this, wParam != 0 ? TRUE : FALSE);
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

// ---- Tips -----------------------------------------------------------------------------------------------------

void CTickChartHKModuleWnd::EnsureToolTips() {
  // Called on every mouse move, so the control is made at the first move over a visible window and
  // later calls return here. If creation fails, m_toolTips stays null and the next move tries
  // again.
  if (m_toolTips != nullptr || GetSafeHwnd() == nullptr || !IsWindowVisible()) return;
  auto tips = std::make_unique<CToolTipCtrl>();
  if (!tips->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartHKModuleWnd: no tip control");
    return;
  }
  tips->SetHitTest([this](CPoint point, CRect* rect) {
    const UINT_PTR id = HitTestTip(point, rect);
    // The tip control numbers its tools in int; a cell's id keeps its own value there.
    return id == 0 ? -1 : static_cast<int>(static_cast<UINT>(id));
  });
  tips->SetNeedTextHandler([this](UINT id, CPoint) {
    // The names of several lines go on lines of their own, and a symbol name may hold '&'.
    if (CToolTipCtrl* thread = GetThreadToolTip()) {
      thread->SetMaxTipWidth(kTipMaxWidth);
      thread->ModifyStyle(0, TTS_NOPREFIX);
    }
    m_tipTextA = GetTipText(id);
    m_tipTextW = m_tipTextA;
    return m_tipTextA;
  });
  m_toolTips = std::move(tips);
}

UINT_PTR CTickChartHKModuleWnd::HitTestTip(CPoint point, CRect* toolRect) const {
  CStockKey* key = GetStockKey();
  CTickChartCalcRect::Rects r;
  // Set before any of the tests, so the caller has a rectangle around the point even when the
  // answer is 0.
  if (toolRect != nullptr) *toolRect = hktips::HitRect(point);
  if (key == nullptr || !GetLayout(r) || !r.price.PtInRect(point)) return 0;
  HKPriceMapping mapping;
  if (!PriceMapping(r.price, mapping)) return 0;
  const CTickChartHKLines lines(m_map, r.price, mapping);
  std::vector<const CStockKey*> benches;
  // Null entries are passed on too. Leaving them out would shift the later bits, and GetTipText
  // would then name the wrong benchmarks.
  for (const auto& bench : m_benchKeys) benches.push_back(bench.get());
  const unsigned mask = lines.LineMask(*key, benches, ShowBenchmarks(), point);
  return hktips::ToolId(point.x, point.y, kPanelPrice, mask);
}

// The names are listed in the order of the mask's bits: the symbol at 0, benchmark i at i + 1. A
// missing key adds an empty name to hold its place.
std::string CTickChartHKModuleWnd::GetTipText(UINT_PTR id) const {
  std::vector<std::string> names;
  auto nameOf = [](const CStockKey* key) {
    return key != nullptr ? GetSymbolNameOrId(key->GetSymbolID()) : std::string();
  };
  names.push_back(nameOf(GetStockKey()));
  for (const auto& bench : m_benchKeys) names.push_back(nameOf(bench.get()));
  return hktips::TipText(id, names);
}
