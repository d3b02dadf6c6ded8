// The chart window's range: which bar slots it shows, the numbers of the chart object's bar window that follow
// from them, loading the newest bars, scrolling, zoom and the measuring of the value ranges and titles.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "ext/symbols/StockAttr.h"
#include "ext/symbols/TAStockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/DC.h"
#include "ta/chartwnd/ChartTAKey.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamText.h"
#include "ta/kchart/TAObj.h"
#include "util/ChartPerf.h"

namespace {

// The key's series of trades.
// A view without a client area yet shows this many bars.
constexpr int kRangeDefaultVisible = 200;
// The cost-line overlay reads this server indicator.
constexpr int kRangeCtrlCostId = 3017;
// A sub chart of this indicator reads the key's order-book ticks (frequency 2) and its order statistics, the
// tick series of frequencies 33-37 (the whole market and its four parts).
constexpr int kRangeTickSeriesIndicator = 54;
constexpr int kRangeTickSeries = 2;
constexpr int kRangeFirstStatSeries = 33;
constexpr int kRangeLastStatSeries = 37;
// Sub-chart indicators whose data come from the server: ids 1-238 and two volume indicators.
constexpr int kRangeServerIdFirst = 1;
constexpr int kRangeServerIdLast = 238;
constexpr int kRangeVolumePriceId = 2007;
constexpr int kRangeVolumeCviId = 2008;
// The zoom commands.
constexpr UINT kRangeZoomOut = 8552;
constexpr UINT kRangeZoomIn = 8553;
constexpr UINT kRangeZoomReset = 8554;
// Ranges measured afresh start beyond any price.
constexpr double kRangeMainTopStart = -1e8;
constexpr double kRangeMainBottomStart = 1e8;
constexpr double kRangeSubTopStart = -1e9;
constexpr double kRangeSubBottomStart = 1e9;
// Steps of the measuring slower than this are logged.
constexpr int kRangeInfoStepMs = 2;
constexpr int kRangeCalcStepMs = 5;

bool RangeIsServerIndicator(int id) {
  return (id >= kRangeServerIdFirst && id <= kRangeServerIdLast) || id == kRangeVolumePriceId ||
         id == kRangeVolumeCviId;
}

}  // namespace

CTAStockKey* CTAChartWnd::TAKeyOf(CStockKey* key) const { return ChartTAKeyOf(key, m_ownKey); }

// The format must take a string first and an int second, in that order, since the symbol and the
// milliseconds are handed on unchecked. A window without a key logs an empty symbol.
void CTAChartWnd::WriteTimedLine(const char* format, int milliseconds) const {
  CStockKey* key = GetStockKey();
  const std::string symbol = key != nullptr ? key->GetSymbolID() : std::string();
  CChartPerf::WriteLine(format, symbol.c_str(), milliseconds);
}

// Two pixels of the width never carry bars; BuildTimeLabels insets its slot rectangle by the same
// one pixel on each side. A width of 805 with bars of 8 gives 803 / 8 = 100 bars, and the 3 pixels
// left over turn up in m_reserveWidth. A missing mode data object, a bar width of 0 or a width of
// 2 or less gives 0.
int CTAChartWnd::CalcVisibleBars(int width) const {
  CKChartModeData* data = GetKModeData();
  const int barWidth = data != nullptr ? data->GetBarWidth() : 0;
  if (barWidth <= 0 || width - 2 <= 0) return 0;
  return (width - 2) / barWidth;
}

// The result is written back to the mode data, because ClampRange, Scroll and the zoom command
// read the margin from there. With 100 visible slots and a stored margin of 10, a tick chart gets
// 100 / 5 = 20 and other charts keep 10. With 8 visible slots the margin becomes 7, so that one
// slot is left for a bar.
int CTAChartWnd::CalcRightMargin(int freq, int visible) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return 0;
  const int stored = data->GetNullSize(freq);
  int margin = 0;
  if (visible > stored)
    margin = CFrequencyUtility::IsTick(freq) ? visible / 5 : stored;
  else
    margin = visible > 0 ? visible - 1 : 0;
  data->SetNullSize(freq, margin);
  return margin;
}

int CTAChartWnd::ShiftReserve(int margin) const { return m_taObj->GetBackShiftSlots(m_visibleBars, margin); }

// Depends on m_visibleBars being current, since ShiftReserve reads it. With 50 bars, a margin of
// 10, no shift reserve and 100 visible slots the total is 60, and shrinkVisible then cuts the view
// to 60 as well. In that branch the total is kept at 1 or more, because a total of 0 means that no
// range is prepared.
void CTAChartWnd::SetTotalSlots(int margin, BOOL shrinkVisible) {
  const int t = ShiftReserve(margin) + margin + m_taObj->GetBarCount();
  if (m_visibleBars < t) {
    m_totalSlots = t;
  } else {
    m_totalSlots = t <= 0 ? 1 : t;
    if (shrinkVisible) m_visibleBars = m_totalSlots;
  }
  m_taObj->ReserveScratchBars(m_totalSlots);
}

// Splits the view's slots into shift slots, bars and empty slots past the end, and counts the
// extra bars wanted on either side. With 500 bars, a margin of 10, no shift reserve and the view
// on slots 410-509, 10 slots lie past the end and 90 bars are shown. Nothing remains to the right
// then, because 500 - 90 - 410 is 0, so forwardCount is 0.
BarWindowNumbers CTAChartWnd::CalcWindowParams(int first, int last) const {
  BarWindowNumbers numbers;
  // Without a prepared range the numbers go back as they were constructed.
  if (m_totalSlots == 0) return numbers;
  // The margin in force for the window, which a minute chart uses up bar by bar.
  const int margin = m_taObj->m_rightMarginBars;
  const int n = m_taObj->GetBarCount();
  const int v = m_visibleBars;
  const int r = ShiftReserve(margin);
  const int pastEnd = std::clamp(last + 1 - n - r, 0, std::max(v, 0));
  // One slot is held back for a bar: with 5 visible slots, none past the end and a reserve of 26,
  // the shift is 4 and one bar is still shown.
  int shift = std::min(r, v - pastEnd - 1);
  if (shift < 1) shift = 0;
  const int count = std::max(0, std::min(v - shift - pastEnd, n));
  numbers.slotCount = v;
  numbers.shownCount = count;
  // At least one bar ahead of the view is wanted, even if no indicator needs any, but never more
  // than first, since nothing lies before slot 0.
  numbers.leadCount = std::max(0, std::min(std::max(m_taObj->GetMaxRequiredBars(), 1), first));
  numbers.backShiftCount = shift;
  numbers.forwardCount = std::max(0, std::min(n - count - first, m_taObj->GetMaxForwardShift()));
  return numbers;
}

// Builds the whole range from scratch and puts the view at the newest bars. The steps build on
// each other: the visible count gives the margin, the loaded history gives the bar count, and only
// then can the slots and the window be worked out. m_totalSlots is 0 from the start and again
// after a failure, which ResizeRange takes as the sign to prepare the chart anew.
BOOL CTAChartWnd::PrepareChart(CStockKey* key, int freq, BOOL /*reload*/) {
  m_totalSlots = 0;
  m_taObj->SetColorSet(GetWndColorSet(this));
  CKChartModeData* data = GetKModeData();
  CTAStockKey* taKey = TAKeyOf(key);
  if (taKey == nullptr || data == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  m_visibleBars = client.Width() <= 0 || client.Height() <= 0 ? kRangeDefaultVisible
                                                               : CalcVisibleBars(m_chartRect.Width());
  const int margin = CalcRightMargin(freq, m_visibleBars);
  m_taObj->SetRightMarginBars(margin);
  // Registrations of the old data sets are withdrawn: the requests below make those the settings need.
  if (m_taObj->LoadHistory(GetWndColorSet(this), taKey, m_visibleBars, TRUE) != 1) return FALSE;
  m_taObj->BuildIndicators(taKey);
  SetTotalSlots(margin, TRUE);
  // The view ends on the last slot, margin included. With 500 bars, a margin of 10, no shift
  // reserve and 100 visible slots, it covers slots 410 to 509.
  m_lastVisible = std::max(m_totalSlots - 1, 0);
  m_firstVisible = m_visibleBars < 1 ? m_lastVisible : std::max(0, m_lastVisible - m_visibleBars + 1);
  const int bars = m_taObj->GetBarCount();
  const BarWindowNumbers numbers = CalcWindowParams(m_firstVisible, m_lastVisible);
  // The chain stops at the first step that fails. The window has to be prepared and its data
  // requested before the indicators are calculated, and the measuring comes last because it works
  // on the calculated values.
  if (!m_taObj->PrepareWindow(taKey, numbers, 0, m_lastVisible >= bars - 1) || !RequestChartTAData(taKey) ||
      !m_taObj->UpdateDataSets(taKey) || !CalcCurrentTA(m_firstVisible, m_lastVisible) ||
      !CalcKChartInfo(TRUE, nullptr)) {
    m_totalSlots = 0;
    return FALSE;
  }
  BuildTimeLabels(TRUE);
  MoveNewsAndToolLabels();
  return TRUE;
}

// Fits the view to the present slot count and returns how far its end moved, positive towards
// older slots. If the end was 509 and only 400 slots remain, the end becomes 399 and the result is
// 110; callers negate it for PrepareWindow.
int CTAChartWnd::ClampRange() {
  CKChartModeData* data = GetKModeData();
  const int margin = data != nullptr ? data->GetNullSize(CurrentFreq()) : 0;
  SetTotalSlots(margin, FALSE);
  int last = m_lastVisible < m_totalSlots ? m_lastVisible : m_totalSlots - 1;
  int first = last - m_visibleBars + 1;
  // A view that would begin before slot 0 is pinned there and keeps its full length instead of
  // being cut.
  if (first < 0) {
    first = 0;
    last = m_visibleBars - 1;
  }
  if (m_visibleBars == 0) first = last;
  // Taken before m_lastVisible is overwritten, as the old end is needed for the difference.
  const int moved = m_lastVisible - std::max(last, 0);
  m_firstVisible = std::max(first, 0);
  m_lastVisible = std::max(last, 0);
  return moved;
}

// Full calculation for a range: old outputs are dropped first, and the sub charts are skipped if
// the main chart fails. An empty range, with last before first, returns FALSE and leaves the
// outputs alone.
BOOL CTAChartWnd::CalcCurrentTA(int first, int last) {
  CStockKey* key = GetStockKey();
  if (last < first || key == nullptr) return FALSE;
  m_taObj->ClearIndicatorOutputs();
  return m_taObj->CalcMainChartTA(key, first, last) && m_taObj->CalcSubChartTA(key, first, last) ? TRUE : FALSE;
}

// Unlike CalcCurrentTA this keeps the existing outputs and passes the count of added bars on. The
// main chart is left out when the mode data has none for the frequency; the sub charts are
// calculated either way. Each part has its own timer, so a slow main chart is not counted against
// the sub charts.
BOOL CTAChartWnd::CalcCurrentTAInstant(int first, int last, int added) {
  CStockKey* key = GetStockKey();
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || data == nullptr) return FALSE;
  if (data->HasMainChart(CurrentFreq())) {
    CChartPerf perf;
    const bool ok = m_taObj->CalcMainChartTAInstant(key, first, last, added);
    if (perf.IsTimed() && perf.ElapsedMs() > kRangeCalcStepMs)
      WriteTimedLine("[%s]TAChartWnd CalcMainChartTAInstant over elapse([%d]millisecs)!", perf.ElapsedMs());
    if (!ok) return FALSE;
  }
  CChartPerf perf;
  const bool ok = m_taObj->CalcSubChartTAInstant(key, first, last, added);
  if (perf.IsTimed() && perf.ElapsedMs() > kRangeCalcStepMs)
    WriteTimedLine("[%s]TAChartWnd CalcSubChartTAInstant over elapse([%d]millisecs)!", perf.ElapsedMs());
  return ok ? TRUE : FALSE;
}

// Measures everything that painting needs from the calculated values. The reserve width comes
// first because CalcMABackInfo takes it, and BuildTimeLabels uses it later, so the labels have to
// be built after this call. A FALSE result can leave some of the fields already updated.
BOOL CTAChartWnd::CalcKChartInfo(BOOL force, BOOL* changed) {
  CStockKey* key = GetStockKey();
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || data == nullptr) return FALSE;
  const int freq = CurrentFreq();
  CChartPerf perf;
  const auto logStep = [&](const char* format) {
    if (perf.IsTimed() && perf.ElapsedMs() > kRangeInfoStepMs) WriteTimedLine(format, perf.ElapsedMs());
  };
  const int barWidth = data->GetBarWidth();
  // When the slots in use do not fill the view, a whole bar width is reserved. Otherwise it is the
  // width the bars leave over, at most one bar: a chart 805 wide showing 100 bars of 8 reserves
  // 805 - 800 - 2 = 3 pixels.
  if (ShiftReserve(m_taObj->m_rightMarginBars) + m_taObj->GetBarCount() < m_visibleBars)
    m_reserveWidth = barWidth;
  else
    m_reserveWidth = std::max(
        0, std::min(m_chartRect.Width() - barWidth * (m_lastVisible - m_firstVisible + 1) - 2, barWidth));
  logStep("[%s]TAChartWnd CalcKChartInfo(CalcChartReserveWidth) over elapse([%d]millisecs)!");

  const CRect& main = m_areaRects[0];
  if (!m_taObj->CalcMABackInfo(main.left, main.top, main.right, main.bottom, m_reserveWidth)) return FALSE;
  logStep("[%s]TAChartWnd CalcKChartInfo(CalcMABackInfo) over elapse([%d]millisecs)!");

  BOOL differs = FALSE;
  double high = kRangeMainTopStart, low = kRangeMainBottomStart;
  // Measured afresh when forced; a tick keeps the range while the bars stay inside it.
  m_taObj->CalcMainChartRange(key, data, main, m_lastVisible, high, low, force != FALSE,
                              data->GetShowHighLowPrice() != FALSE, data->GetCoord() == kchart::kCoordLog);
  if (high != m_areaHighs[0] || low != m_areaLows[0]) differs = TRUE;
  m_areaHighs[0] = high;
  m_areaLows[0] = low;
  logStep("[%s]TAChartWnd CalcKChartInfo(CalcMainChartLabelHighLow) over elapse([%d]millisecs)!");

  // A memory DC made from nullptr matches the screen, so the scales can be measured outside of
  // painting.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int decimals = key->GetAttr().GetDecimalPt();
  // The last sub chart, when shown, is the news area and has no value scale, so the loop ends one
  // area earlier: with 4 areas only 1 and 2 are measured.
  const int areas = GetChartCount() - (data->IsLastSubChartShown(freq) ? 1 : 0);
  for (int i = 1; i < areas && i < chartwnd::kAreaCount; ++i) {
    double top = kRangeSubTopStart, bottom = kRangeSubBottomStart;
    int ticks = 0;
    m_taObj->CalcSubChartScale(&dc, key, data, i, m_areaRects[i], decimals, top, bottom, ticks);
    const int areaDecimals = m_taObj->m_areaDecimals[static_cast<size_t>(i)];
    if (top != m_areaHighs[i] || bottom != m_areaLows[i] || areaDecimals != m_areaDecimals[i]) differs = TRUE;
    m_areaHighs[i] = top;
    m_areaLows[i] = bottom;
    m_areaDecimals[i] = areaDecimals;
  }
  logStep("[%s]TAChartWnd CalcKChartInfo(CalcSubCharLabeltHighLow) over elapse([%d]millisecs)!");

  CalcTATitleRect();
  logStep("[%s]TAChartWnd CalcKChartInfo(CalcTATitleRect) over elapse([%d]millisecs)!");
  // Only ever set to TRUE, so the caller has to start it at FALSE. A forced run reports a change
  // even if all the numbers came out the same.
  if (changed != nullptr && (force || differs)) *changed = TRUE;
  return TRUE;
}

void CTAChartWnd::CalcTATitleRect() {
  CStockKey* key = GetStockKey();
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || data == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CStockAttr& attr = key->GetAttr();
  const int decimals = attr.GetDecimalPt();
  CChartPerf perf;
  // The old rectangle is saved before it is emptied, so the previous and the new extent are both
  // at hand after the call.
  m_prevTitleRects[0] = m_titleRects[0];
  m_titleRects[0].SetRectEmpty();
  m_taObj->CalcMainChartTATitle(&dc, &attr, data, m_areaRects[0], decimals, attr.GetSymbolType(), m_titleRects[0]);
  if (perf.IsTimed() && perf.ElapsedMs() > kRangeInfoStepMs)
    WriteTimedLine("[%s]TAChartWnd CalcTATitleRect(CalcMainChartTATitle) over elapse([%d]millisecs)!",
                   perf.ElapsedMs());
  CChartPerf subPerf;
  const int areas = GetChartCount() - (data->IsLastSubChartShown(CurrentFreq()) ? 1 : 0);
  for (int i = 1; i < areas && i < chartwnd::kAreaCount; ++i) {
    m_prevTitleRects[i] = m_titleRects[i];
    m_titleRects[i].SetRectEmpty();
    m_taObj->CalcSubChartTATitleRect(&dc, &attr, data, m_areaRects[i], i, decimals, attr.GetSymbolType(),
                                     m_titleRects[i]);
  }
  if (subPerf.IsTimed() && subPerf.ElapsedMs() > kRangeInfoStepMs)
    WriteTimedLine("[%s]TAChartWnd CalcTATitleRect(CalcSubChartTATitle) over elapse([%d]millisecs)!",
                   subPerf.ElapsedMs());
}

// Builds two sets of labels, the compact ones and those of the drawn axis. The second set is left
// as it was when the object reports no visible range, and an empty chart rectangle builds neither.
void CTAChartWnd::BuildTimeLabels(BOOL relabel) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || m_chartRect.IsRectEmpty()) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  m_taObj->BuildCompactTimeLabels(&dc, data, 0, m_chartRect, m_timeAxisRect.right, m_reserveWidth,
                                  relabel != FALSE);
  // The axis the window draws labels the window's shown slots over the same slot rectangle.
  int first = 0, last = 0, end = 0;
  if (!m_taObj->GetVisibleRange(first, last, end)) return;
  CRect slots(m_chartRect.left + 1, m_chartRect.top, m_chartRect.right - 1, m_chartRect.bottom);
  if (m_reserveWidth > 0) {
    // The reserve is split over both sides and an odd pixel goes to the right: 5 pixels become 2
    // on the left and 3 on the right.
    slots.left += m_reserveWidth / 2;
    slots.right -= m_reserveWidth - m_reserveWidth / 2;
  }
  m_taObj->BuildChartTimeLabels(&dc, slots, first, last);
}

// Asks for the data that the main chart's overlay and the shown sub charts need. It stops at the
// first load that fails, and the requests made before that stay in place. CalcCurrentTA comes
// after this on every path that uses both.
BOOL CTAChartWnd::RequestChartTAData(CTAStockKey* key) {
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || data == nullptr) return FALSE;
  const int freq = CurrentFreq();
  if (data->HasMainChart(freq) && data->GetMainParam(freq)->IsCtrlCost() &&
      !m_taObj->LoadTAData(key, kRangeCtrlCostId, std::string()))
    return FALSE;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    if (!data->IsSubChartShown(freq, i)) continue;
    const CKChartSubParam* sub = data->GetSubParam(freq, i);
    const int id = sub->GetID(1);
    if (id == kRangeTickSeriesIndicator) {
      key->UpdateTick(kRangeTickSeries, 0, 0);
      for (int series = kRangeFirstStatSeries; series <= kRangeLastStatSeries; ++series)
        key->UpdateTick(series, 0, 0);
    }
    // Indicator 54 lies within ids 1-238, so it gets this request on top of the tick updates
    // above.
    if (RangeIsServerIndicator(id) && !m_taObj->LoadTAData(key, id, BuildParamText(sub, key))) return FALSE;
  }
  return TRUE;
}

SCROLLINFO CTAChartWnd::GetChartScrollInfo() const {
  SCROLLINFO info;
  CKChartPaneHost* pane = GetKPane();
  if (pane != nullptr && pane->GetChartScrollInfo(info)) return info;
  return m_scrollInfo;
}

// nMax is the last slot, not the count, as Windows expects. With 510 slots and 100 visible, nMax
// is 509 and the furthest position is 509 - 100 + 1 = 410, which is the first slot of the newest
// view. The copy in m_scrollInfo answers GetChartScrollInfo when the pane has none to give.
void CTAChartWnd::UpdateScrollBar() {
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMin = 0;
  info.nMax = m_totalSlots > 0 ? m_totalSlots - 1 : 0;
  info.nPage = static_cast<UINT>(std::max(m_visibleBars, 0));
  info.nPos = info.nTrackPos = m_firstVisible;
  m_scrollInfo = info;
  if (CKChartPaneHost* pane = GetKPane()) pane->SetChartScrollInfo(info);
}

// Moves the view by n slots, negative towards older bars. It returns FALSE both when a step fails
// and when the view is already at the end it was sent to, so ScrollChart then skips the repaint.
BOOL CTAChartWnd::Scroll(int n) {
  CKChartModeData* data = GetKModeData();
  CTAStockKey* key = GetTAKey();
  if (data == nullptr || key == nullptr || GetKPane() == nullptr) return FALSE;
  const SCROLLINFO info = GetChartScrollInfo();
  const int page = static_cast<int>(info.nPage);
  int first = 0, last = 0;
  if (n < 0) {
    first = m_firstVisible + n;
    if (first < info.nMin) {
      first = info.nMin;
      // n is cut to the distance really moved, because ScrollWindow gets it along with the new
      // range: from first slot 30, a scroll of -50 ends at slot 0 with n = -30.
      n = info.nMin - m_firstVisible;
    }
    last = first + page - 1;
  } else {
    last = m_lastVisible + n;
    if (last > info.nMax) {
      last = info.nMax;
      n = info.nMax - m_lastVisible;
    }
    first = last - page + 1;
  }
  if (first == m_firstVisible && last == m_lastVisible) return FALSE;
  const int bars = m_taObj->GetBarCount();
  if (!m_taObj->ScrollWindow(key, CalcWindowParams(first, last), n)) return FALSE;
  // Written only after ScrollWindow succeeded, so a failure there leaves the view where it was.
  m_firstVisible = std::max(first, 0);
  m_lastVisible = std::max(last, 0);
  if (!RequestChartTAData(key)) return FALSE;
  // The data sets are brought up to date only when the view reaches the newest bar, whose index is
  // bars - 1.
  if (m_lastVisible >= bars - 1 && !m_taObj->UpdateDataSets(key)) return FALSE;
  if (!CalcCurrentTA(m_firstVisible, m_lastVisible) || !CalcKChartInfo(TRUE, nullptr)) return FALSE;
  BuildTimeLabels(FALSE);
  SetTotalSlots(data->GetNullSize(CurrentFreq()), FALSE);
  UpdateScrollBar();
  if (data->GetShowDRForFreq()) OnRefresh();
  // The news strip shows the days the chart looks at: a view scrolled to other bars asks for their days.
  RefreshNews(FALSE);
  return TRUE;
}

void CTAChartWnd::ScrollChart(int count) {
  if (!Scroll(count)) return;
  Invalidate(FALSE);
  UpdateWindow();
}

// Scrolls whole pages only and leaves the rest in n for the caller. A page is one slot less than
// the view, so neighbouring pages share a bar. With 100 visible slots and n = 250 it scrolls 99
// twice and leaves 52; an n of exactly 99 is not scrolled here at all. At the end of the range it
// returns TRUE with n unchanged.
BOOL CTAChartWnd::ScrollByPages(int& n, const SCROLLINFO& info) {
  if (n == 0) return TRUE;
  if (n > 0 && info.nPos + static_cast<int>(info.nPage) == info.nMax + 1) return TRUE;
  if (n < 0 && info.nPos == info.nMin) return TRUE;
  const int page = n < 0 ? -(m_visibleBars - 1) : m_visibleBars - 1;
  // A page of no slots would never shrink n.
  if (page == 0) return TRUE;
  while (std::abs(n) > std::abs(page)) {
    if (!Scroll(page)) return FALSE;
    n -= page;
  }
  Invalidate(FALSE);
  return TRUE;
}

// Fits the view to a bar width that has already been changed in the mode data. The visible count
// has to be renewed first, because the margin and the shift reserve both follow from it.
BOOL CTAChartWnd::ApplyZoom(CTAStockKey* key) {
  const int freq = CurrentFreq();
  m_visibleBars = CalcVisibleBars(m_chartRect.Width());
  const int margin = CalcRightMargin(freq, m_visibleBars);
  m_taObj->SetRightMarginBars(margin);
  const int bars = m_taObj->GetBarCount();
  const int needed = ShiftReserve(margin) + margin + bars;
  int moved = 0;
  if (needed > m_visibleBars) {
    moved = ClampRange();
    SetTotalSlots(margin, FALSE);
    m_firstVisible = std::max(0, m_lastVisible - m_visibleBars + 1);
    m_lastVisible = m_visibleBars < 1 ? m_firstVisible : m_firstVisible + m_visibleBars - 1;
  } else {
    // Everything fits, so the view shrinks to the slots in use: 50 bars with a margin of 10 and no
    // shift reserve give 60 slots, shown as 0 to 59.
    m_visibleBars = m_totalSlots = std::max(needed, 1);
    m_taObj->ReserveScratchBars(m_totalSlots);
    m_firstVisible = 0;
    m_lastVisible = m_totalSlots - 1;
  }
  UpdateScrollBar();
  // The window pages the way the view's end moved: back when the end moved to an earlier slot.
  if (!m_taObj->PrepareWindow(key, CalcWindowParams(m_firstVisible, m_lastVisible), -moved,
                              m_lastVisible >= bars - 1) ||
      !RequestChartTAData(key))
    return FALSE;
  if (m_lastVisible >= bars - 1 && !m_taObj->UpdateDataSets(key)) return FALSE;
  // The calculation gets the range the window now shows, as on every other path.
  if (!CalcCurrentTA(m_firstVisible, m_lastVisible) || !CalcKChartInfo(TRUE, nullptr)) return FALSE;
  BuildTimeLabels(TRUE);
  UpdateScrollBar();
  return TRUE;
}

void CTAChartWnd::OnTimeRangeCommand(UINT command) {
  CKChartModeData* data = GetKModeData();
  CTAStockKey* key = GetTAKey();
  if (data == nullptr || key == nullptr) return;
  const int freq = CurrentFreq();
  // Counted anew at each call, since the shift reserve depends on m_visibleBars, which the zoom-in
  // loop keeps changing.
  const auto needed = [&]() {
    const int margin = data->GetNullSize(freq);
    return ShiftReserve(margin) + margin + m_taObj->GetBarCount();
  };
  switch (command) {
    case kRangeZoomIn: {
      BOOL zoomed = FALSE;
      // Few bars: zoom in until they fill the chart or the widest bars are reached.
      do {
        zoomed = data->ZoomIn();
        m_visibleBars = CalcVisibleBars(m_chartRect.Width());
      } while (zoomed && needed() < m_visibleBars);
      if (zoomed) ApplyZoom(key);
      break;
    }
    case kRangeZoomOut:
      // Everything is shown already: narrower bars would only leave the chart emptier.
      if (m_visibleBars >= needed()) return;
      if (data->ZoomOut()) ApplyZoom(key);
      break;
    case kRangeZoomReset:
      data->ResetZoom();
      // A reset goes through the full preparation, which moves the view back to the newest bars;
      // the tool value and the latest flag are brought in line with that afterwards.
      PrepareChart(key, freq, FALSE);
      UpdateScrollBar();
      HandToolValue();
      SetAtLatest(TRUE);
      RefreshNews(TRUE);
      break;
    default:
      return;
  }
  if (CWnd* pane = GetParent()) pane->SetFocus();
  Invalidate(FALSE);
  UpdateWindow();
}

// Replaces the indicators while the view keeps its range. A tool in use on this window is ended
// and told so first, before the indicators it may be showing are cleared. No indicator built
// counts as a failure.
BOOL CTAChartWnd::RebuildIndicators(CTAStockKey* key, CKChartModeData* data) {
  if (key == nullptr || data == nullptr) return FALSE;
  const int freq = CurrentFreq();
  if (CToolMgr* mgr = GetToolMgr(); mgr != nullptr && mgr->CurToolBelongsTo(this)) {
    ReleaseToolCapture();
    ActivateTools();
    NotifyToolValue(0, 0.0, 0, 0);
  }
  m_taObj->ClearIndicators();
  if (m_taObj->BuildIndicators(key) == 0) return FALSE;
  const CKChartMainParam* main = data->GetMainParam(freq);
  m_hasMovingAverage = FALSE;
  for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i)
    if (main->IsMA(i)) m_hasMovingAverage = TRUE;
  const int bars = m_taObj->GetBarCount();
  if (!m_taObj->PrepareWindow(key, CalcWindowParams(m_firstVisible, m_lastVisible), 0, m_lastVisible >= bars) ||
      !RequestChartTAData(key))
    return FALSE;
  if (m_lastVisible >= bars - 1 && !m_taObj->UpdateDataSets(key)) return FALSE;
  if (!CalcCurrentTA(m_firstVisible, m_lastVisible) || !CalcKChartInfo(TRUE, nullptr)) return FALSE;
  data->BuildIndexArgumentsCurFreq();
  BuildTimeLabels(TRUE);
  RefreshNews(TRUE);
  return TRUE;
}

// Follows a change of the window's size. A chart with no bars or no prepared range is prepared
// from scratch; otherwise the view keeps its right end and gains or loses slots on the left.
void CTAChartWnd::ResizeRange(int cx) {
  CKChartModeData* data = GetKModeData();
  CTAStockKey* key = GetTAKey();
  if (data == nullptr) return;
  const int freq = CurrentFreq();
  if (key == nullptr || m_taObj->GetBarCount() == 0 || m_totalSlots == 0) {
    PrepareChart(key, freq, FALSE);
    UpdateScrollBar();
    return;
  }
  int oldWidth = 0, oldHeight = 0;
  GetLastClientSize(oldWidth, oldHeight);
  const int visible = CalcVisibleBars(m_chartRect.Width());
  // A change of height alone skips the range and the data, but the measuring and the labels below
  // still run, since they depend on the area rectangles. A chart with few bars comes in here too,
  // because SetTotalSlots cut m_visibleBars below what the width holds.
  if (cx != oldWidth || visible != m_visibleBars) {
    m_visibleBars = visible;
    const int margin = CalcRightMargin(freq, m_visibleBars);
    m_taObj->SetRightMarginBars(margin);
    SetTotalSlots(margin, TRUE);
    // The right end stays where it was.
    int last = std::min(m_lastVisible, m_totalSlots - 1);
    int first = last - m_visibleBars + 1;
    if (m_visibleBars < 1) {
      first = std::max(m_lastVisible, 0);
    } else if (first < 0) {
      first = 0;
      last = m_visibleBars - 1;
    }
    m_firstVisible = std::max(first, 0);
    m_lastVisible = std::max(last, 0);
    const int moved = ClampRange();
    const int bars = m_taObj->GetBarCount();
    if (!m_taObj->PrepareWindow(key, CalcWindowParams(m_firstVisible, m_lastVisible), -moved,
                                m_lastVisible >= bars) ||
        !RequestChartTAData(key))
      return;
    if (m_lastVisible >= bars - 1) m_taObj->UpdateDataSets(key);
    if (!CalcCurrentTA(m_firstVisible, m_lastVisible)) return;
  }
  if (!CalcKChartInfo(TRUE, nullptr)) return;
  BuildTimeLabels(TRUE);
  UpdateScrollBar();
}
