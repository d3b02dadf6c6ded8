/*
 * Turns the pane's rows into up to three line series over a trading session and paints them with a
 * value grid, hour marks and a tab strip that switches the chart type. Recalculate fills the
 * series and value ranges; at paint time Layout derives the rectangles from those ranges and the
 * fonts, and Draw then adds grid, hours and lines. The series hold undivided values while the
 * ranges are in plot units, smaller by PlotDivisor. GetUpdateRect decides whether new data needs a
 * full repaint or just the newest segment, and passes that to OnPaint through m_redrawAll and
 * m_firstDrawnRow.
 */
#include "tick/bidask/BidAskChart.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskPaneHost.h"
#include "tick/bidask/BidAskTabCtrl.h"
#include "util/ChartPerf.h"

namespace {

using namespace bidask;

constexpr int kTextFont = 0;
constexpr int kDigitFont = 1;
// Indexed by series number, in step with m_series and m_visible.
constexpr int kSeriesColors[3] = {kColorSeries1, kColorSeries2, kColorSeries3};
// Without a session from the key the chart spans the Taiwan session.
constexpr int kDefaultSession = 9001330;

// Seconds since midnight of a clock time packed as hhmm: 1330 gives 13 * 3600 + 30 * 60 = 48600.
int SessionSeconds(int hhmm) { return hhmm / 100 * 3600 + hhmm % 100 * 60; }

bool HasFraction(double v) { return v != std::trunc(v); }

// Halves away from zero.
double RoundHalfAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

}  // namespace

CBidAskChart::CBidAskChart() = default;
CBidAskChart::~CBidAskChart() = default;

// ---- the range ----------------------------------------------------------------------------------------------------

void CBidAskChart::RoundRange(double& low, double& high) {
  // The tests run in order and the last match wins, so a span under 50 gets step 2 whatever the
  // first two tests chose.
  int step = 5;
  if (high < 10) step = 2;
  if (high < 5) step = 1;
  if (high - low < 50) step = 2;
  if (high <= 3 && low == 0) {
    // Small values from zero share the fixed range 0 to 3, which also keeps an all-zero chart from
    // having an empty range.
    high = 3;
  } else {
    // Larger values get coarser steps. With low 0 and high 350.2 the step is 5 * 20 = 100: high
    // becomes 351.2, the first loop takes the span to 400 and the second to 420.
    const int mult = high > 300 ? 20 : high > 100 ? 10 : 1;
    // Together with the final truncation this moves a fractional end outwards: a high of 12.5
    // becomes 13.5, then 13, and a low of -3.5 becomes -4.5, then -4.
    if (HasFraction(low)) low -= 1;
    if (HasFraction(high)) high += 1;
    if (high - low > 10)
      while (static_cast<long long>(std::trunc(low)) % 10 != 0) low -= 1;
    // Widens at the upper end alone, so low keeps its multiple of ten. The second loop has the
    // last word: 0 to 12.5 reaches a span of 14 by step 2, then 15 as a multiple of 3; a span of
    // 38 goes on to 60.
    auto span = [&] { return static_cast<long long>(std::trunc(high)) - static_cast<long long>(std::trunc(low)); };
    while (span() % (step * mult) != 0) high += 1;
    while (span() % (span() < 30 ? 3 : 30) != 0) high += 1;
  }
  low = std::trunc(low);
  high = std::trunc(high);
}

// ---- the pane's data ----------------------------------------------------------------------------------------------

IBidAskPaneHost* CBidAskChart::Host() const { return IBidAskPaneHost::Find(this); }

// Null when the chart has no host or the host no settings; callers test for it.
CBidAskModeData* CBidAskChart::Data() const {
  IBidAskPaneHost* host = Host();
  return host != nullptr ? host->GetBidAskModeData() : nullptr;
}

// Tells whether the pane's symbol is the one whose values are plotted undivided and labelled
// without decimals.
bool CBidAskChart::IsWholeCountMarket() const {
  CBidAskModeData* data = Data();
  return data != nullptr && data->GetSymbolID() == kWholeCountSymbol;
}

// The factor between a series value and the value axis. The ratio types 1 and 4 and the market of
// counts are plotted as they are; other values are divided by 100, so 1200 stands at 12.
double CBidAskChart::PlotDivisor() const {
  CBidAskModeData* data = Data();
  const int type = data != nullptr ? data->GetType() : kDefaultType;
  return type == 1 || type == 4 || IsWholeCountMarket() ? 1.0 : 100.0;
}

// Rebuilds the series, their visibility and both ranges from all the host's rows. Without host or
// settings the previous results stay. It must run after a change of type or rows and before
// Layout, which reads the ranges and m_stripOn.
void CBidAskChart::Recalculate() {
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = Data();
  if (host == nullptr || data == nullptr) return;
  const int type = data->GetType();
  // Types 4, 5 and 6 never use the strip; for the others this is provisional, as the end of the
  // method turns it off when the first record fits the main range.
  m_stripOn = type != 4 && type != 5 && type != 6 && host->GetBidAskKey() != nullptr;
  const int n = std::max(host->GetRowCount(), 0);
  // A slot for every row, including those skipped below, keeps series index and row index equal; a
  // skipped row stays at zero.
  for (auto& s : m_series) s.assign(static_cast<size_t>(n), 0.0);
  m_visible = {true, true, true};
  // Types 7 and 8 fill the first two series, 9 and 10 the third alone. Hidden series take no part
  // in the main range's high and are not drawn.
  if (type == 7 || type == 8) m_visible[2] = false;
  if (type == 9 || type == 10) m_visible[0] = m_visible[1] = false;
  // Separate from PlotDivisor, which comes on top: with both at 100, a change of 25000 is stored
  // as 250 and plotted at 2.5.
  const double d = host->HasSeriesType(0) || host->HasSeriesType(1) ? 100.0 : 1.0;
  auto cell = [&](int r, int c) { return static_cast<double>(host->GetRowValue(r, c)); };
  // A zero divisor yields 0, so a row without movement in the divisor column gives a point on the
  // zero level instead of an infinity.
  auto ratio = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
  // With row times 32400, 0, 32460 and 100, 0, 130 in column 1, type 2 skips the middle row and
  // gives the third 130 - 100 = 30.
  int base = -1;
  for (int i = 0; i < n; ++i) {
    if (host->GetRowValue(i, 0) <= 0) continue;
    // The base of a change: the previous record with a time (Type 1: the record just before).
    const int b = type == 1 ? (i > 0 ? i - 1 : i) : (base >= 0 ? base : i);
    // With no earlier record to subtract, the change types take the record's own values instead.
    const bool first = b == i;
    auto delta = [&](int c) { return cell(i, c) - cell(b, c); };
    double v[3] = {0, 0, 0};
    switch (type) {
      case 1:
        // The ratio of two changes: column 1 going from 100 to 130 while column 5 goes from 10 to
        // 16 gives 30 / 6 = 5, where type 4 would give 130 / 16 = 8.125.
        for (int k = 0; k < 3; ++k)
          v[k] = first ? ratio(cell(i, k + 1), cell(i, k + 5)) : ratio(delta(k + 1), delta(k + 5));
        break;
      case 2:
      case 3: {
        // Types 2 and 3 differ just in the columns read, 1 to 3 or 5 to 7. The change is rounded
        // before the division by d: 2.5 becomes 3 and -2.5 becomes -3.
        const int from = type == 2 ? 1 : 5;
        for (int k = 0; k < 3; ++k) v[k] = (first ? cell(i, from + k) : RoundHalfAway(delta(from + k))) / d;
        break;
      }
      case 4:
        for (int k = 0; k < 3; ++k) v[k] = ratio(cell(i, k + 1), cell(i, k + 5));
        break;
      case 5:
      case 6: {
        const int from = type == 5 ? 1 : 5;
        // The values as they stand in the row, where types 2 and 3 take their change.
        for (int k = 0; k < 3; ++k) v[k] = cell(i, from + k) / d;
        break;
      }
      case 7:
        // The change of a difference: column 3 is subtracted from columns 1 and 2, each as moved
        // since the base record. Type 8 plots the same differences without the base.
        v[0] = (first ? cell(i, 1) - cell(i, 3) : delta(1) - delta(3)) / d;
        v[1] = (first ? cell(i, 2) - cell(i, 3) : delta(2) - delta(3)) / d;
        break;
      case 8:
        v[0] = (cell(i, 1) - cell(i, 3)) / d;
        v[1] = (cell(i, 2) - cell(i, 3)) / d;
        break;
      case 9:
        v[2] = (first ? cell(i, 1) - cell(i, 2) : delta(1) - delta(2)) / d;
        break;
      default:
        v[2] = (cell(i, 1) - cell(i, 2)) / d;
        break;
    }
    for (int k = 0; k < 3; ++k) m_series[static_cast<size_t>(k)][static_cast<size_t>(i)] = v[k];
    base = i;
  }
  // The ranges: the first record in the strip when it has one, else below the others.
  double high = 0, low = 0, stripHigh = 0, stripLow = 0;
  for (int i = 0; i < n; ++i) {
    const double s[3] = {m_series[0][static_cast<size_t>(i)], m_series[1][static_cast<size_t>(i)],
                         m_series[2][static_cast<size_t>(i)]};
    // The first record is kept out of the main range, so one large opening value does not flatten
    // the rest of the lines.
    if (i == 0 && m_stripOn) {
      stripHigh = std::max({stripHigh, s[0], s[1], s[2]});
      stripLow = std::min({stripLow, s[0], s[1], s[2]});
      continue;
    }
    // Without a strip the first record sets the low end alone. If it lies above the later values,
    // ValueToY holds it at the top edge of the plot.
    if (i == 0 && type != 5 && type != 6 && !IsWholeCountMarket()) {
      if (m_visible[1])
        low = m_visible[2] ? std::min({s[0], s[1], s[2]}) : std::min(s[0], s[1]);
      else
        low = s[2];
      continue;
    }
    // Both ends start from 0, so later records can widen the range but never move its high below
    // zero.
    for (int k = 0; k < 3; ++k) {
      if (!m_visible[static_cast<size_t>(k)]) continue;
      high = std::max(high, s[k]);
      low = std::min(low, s[k]);
    }
  }
  // The market of counts plots its values whole, so its ranges stay whole too.
  const double f = PlotDivisor();
  m_mainMax = high / f;
  m_mainMin = low / f;
  m_stripMax = stripHigh / f;
  m_stripMin = stripLow / f;
  // Nothing but the first record has a value: the main plot takes over the strip's range.
  // RoundRange then leaves m_mainMax at or above m_stripMax, which turns the strip off below.
  if (m_mainMax == 0 && m_mainMin == 0) {
    m_mainMax = m_stripMax;
    m_mainMin = m_stripMin;
  }
  RoundRange(m_mainMin, m_mainMax);
  if (HasFraction(m_stripMin)) m_stripMin = std::trunc(m_stripMin - 1);
  if (HasFraction(m_stripMax)) m_stripMax = std::trunc(m_stripMax + 1);
  // The strip's range begins just above the main one. A first record of 50 with later values up to
  // 12 gives a main range of 0 to 12 and a strip of 13 to 50; a first record of 9 would need no
  // strip.
  if (m_mainMax >= m_stripMax) m_stripOn = false;
  if (m_mainMax > m_stripMin) m_stripMin = m_mainMax + 1;
}

// Recalculates and returns the client area to repaint, empty without rows or window. It also sets
// the state OnPaint reads, so the call is more than a query.
CRect CBidAskChart::GetUpdateRect(int notifyType) {
  IBidAskPaneHost* host = Host();
  CRect client;
  if (host == nullptr || host->GetRowCount() == 0 || GetSafeHwnd() == nullptr) return CRect();
  GetClientRect(&client);
  // Type 6 forces the full repaint, even when the new range equals the old.
  if (notifyType == 6) m_mainMin = m_mainMax = 0;
  const double oldLow = m_mainMin, oldHigh = m_mainMax;
  Recalculate();
  // A new range moves every point and label, so the segment alone would not match what is already
  // on screen.
  if (notifyType == 6 || oldLow != m_mainMin || oldHigh != m_mainMax) {
    m_redrawAll = true;
    m_firstDrawnRow = 0;
    return client;
  }
  // The newest segment only: from the second-last record to the last.
  const int count = host->GetRowCount();
  const int width = Data() != nullptr ? Data()->GetLineWidth() : kDefaultLineWidth;
  const int from = TimeToX(host->GetRowValue(std::max(count - 2, 0), 0));
  const int to = TimeToX(host->GetRowValue(count - 1, 0));
  m_firstDrawnRow = std::max(count - 2, 0);
  // Widened by the pen's width on both sides, because a thick line reaches beyond its end points.
  return CRect(std::min(from, to) - width, m_whole.top, std::max(from, to) + width + 1, m_whole.bottom);
}

// ---- tabs and rotation --------------------------------------------------------------------------------------------

void CBidAskChart::RebuildTabs() {
  CBidAskModeData* data = Data();
  if (m_tabs && data != nullptr) m_tabs->FillTabs(*data);
}

// Chart ids count from 0 and types from 1, hence the + 1. A tab outside the shown list is ignored.
void CBidAskChart::SetTypeFromTab(int tab) {
  CBidAskModeData* data = Data();
  if (data == nullptr) return;
  const std::vector<UINT>& ids = data->GetShownChartIDs();
  if (tab < 0 || tab >= static_cast<int>(ids.size())) return;
  data->SetType(static_cast<int>(ids[static_cast<size_t>(tab)]) + 1);
  Recalculate();
  m_redrawAll = true;
  Invalidate();
}

// Moves through the shown charts with wrap-around and brings the tab strip along. It also works
// before the window exists, as Invalidate is guarded.
void CBidAskChart::StepType(int step) {
  CBidAskModeData* data = Data();
  if (data == nullptr) return;
  const std::vector<UINT>& ids = data->GetShownChartIDs();
  const int n = static_cast<int>(ids.size());
  if (n == 0) return;
  // A current type that is not among the shown charts counts as the first one.
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (static_cast<int>(ids[static_cast<size_t>(i)]) == data->GetType() - 1) at = i;
  // The extra + n keeps the index positive when stepping back: from 0 by -1 among 4 charts, (-1 %
  // 4 + 4) % 4 = 3.
  data->SetType(static_cast<int>(ids[static_cast<size_t>(((at + step) % n + n) % n)]) + 1);
  if (m_tabs) m_tabs->SelectCurrent(*data);
  Recalculate();
  m_redrawAll = true;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CBidAskChart::PreviousType() { StepType(-1); }
void CBidAskChart::NextType() { StepType(1); }

// Brings the tab strip's switch and the timer in line with the rotate setting, so the setting must
// be stored before the call.
void CBidAskChart::ApplyRotation() {
  CBidAskModeData* data = Data();
  if (data == nullptr || GetSafeHwnd() == nullptr) return;
  m_rotate = data->GetRotate();
  if (m_tabs) m_tabs->SetTabRotate(m_rotate != 0);
  // Stopped first, so turning rotation off leaves no timer running and a new cycle time starts
  // from now. Cycle times below one second count as one: 0 gives 1000 ms.
  KillTimer(kRotateTimer);
  if (m_rotate != 0) SetTimer(kRotateTimer, static_cast<UINT>(std::max(data->GetCycleTime(), 1) * 1000));
}

void CBidAskChart::OnTimer(UINT_PTR id) {
  if (id != kRotateTimer) {
    CBidAskChildWnd::OnTimer(id);
    return;
  }
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = Data();
  // Not while the user works in the pane's menu or settings.
  if (host == nullptr || data == nullptr || host->IsPopupOpen() != 0 || data->GetRotate() == 0) return;
  StepType(1);
  if (CWnd* pane = dynamic_cast<CWnd*>(host)) pane->Invalidate();
}

// Hiding also shrinks the strip to an empty rectangle; showing lays it along the bottom
// kChartTabHeight pixels, the band Layout keeps free.
void CBidAskChart::ShowTabStrip(BOOL show) {
  if (!m_tabs || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (show) {
    m_tabs->MoveWindow(CRect(0, client.bottom - kChartTabHeight, client.right, client.bottom));
    m_tabs->ShowWindow(SW_SHOW);
  } else {
    m_tabs->MoveWindow(CRect());
    m_tabs->ShowWindow(SW_HIDE);
  }
}

void CBidAskChart::ApplyColors() {
  IBidAskPaneHost* host = Host();
  CColorSet* colors = host != nullptr ? host->GetBidAskColorSet() : nullptr;
  if (m_tabs && colors != nullptr) {
    const COLORREF back = colors->GetColor(kColorBackground);
    m_tabs->SetColorSet(colors);
    m_tabs->SetBKColor(back);
    m_tabs->SetTabBitmap(1, colors->GetActiveStyle());
  }
  // Asked for even without tabs or colours, since the plot itself depends on them at the next
  // paint.
  m_redrawAll = true;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// A new font changes the label column and the grid count as well; those follow in Layout at the
// full repaint requested here.
void CBidAskChart::ApplyFonts() {
  CBidAskModeData* data = Data();
  if (m_tabs && data != nullptr) {
    if (CFontRef font = data->GetFontRef(kTextFont)) m_tabs->SetTabFont(&font->GetFont(), FALSE);
    m_tabs->RecalcLayout();
  }
  m_redrawAll = true;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CBidAskChart::FollowLatest(BOOL on, BOOL /*force*/) { SetAtLatest(on); }

// ---- window -------------------------------------------------------------------------------------------------------

int CBidAskChart::OnCreate(LPCREATESTRUCT createStruct) {
  if (CBidAskChildWnd::OnCreate(createStruct) == -1) return -1;
  if (GetParent() == nullptr) return -1;
  auto tabs = std::make_unique<CBidAskTabCtrl>();
  if (!tabs->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kChartTabId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskChart: the tab strip could not be made");
    return -1;
  }
  // Taken over only once its window exists, so a non-null m_tabs stands for a created strip in the
  // methods that test it.
  m_tabs = std::move(tabs);
  for (CToolYValueWnd* label : {&m_valueLabel, &m_timeLabel})
    if (!label->Create(std::string(), std::string(), WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, kChartLabelId)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskChart: a cursor label could not be made");
      return -1;
    }
  if (CBidAskModeData* data = Data()) m_dataType = data->GetDataType();
  // These calls come after the strip is in place: without m_tabs they would pass over it and leave
  // it without tabs, colours, font and switch state.
  RebuildTabs();
  ApplyColors();
  ApplyFonts();
  ApplyRotation();
  return 0;
}

void CBidAskChart::OnSize(UINT type, int cx, int cy) {
  CBidAskChildWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = Data();
  const bool bare = host != nullptr && host->IsBareFullScreen();
  // The strip was created with an empty rectangle and gets its place here. It needs a client area
  // higher than itself, or nothing would be left for the chart.
  ShowTabStrip(data != nullptr && data->GetShowChart() && data->GetShowTab() && cy > kChartTabHeight && !bare);
  m_redrawAll = true;
}

BOOL CBidAskChart::OnCommand(WPARAM wParam, LPARAM lParam) {
  CBidAskModeData* data = Data();
  if (LOWORD(wParam) != kChartTabId || HIWORD(wParam) != kTabRotateToggled || data == nullptr)
    return CBidAskChildWnd::OnCommand(wParam, lParam);
  // The switch turns the setting over; the page keeps it.
  data->SetRotate(data->GetRotate() != 0 ? 0 : 1);
  ApplyRotation();
  if (IBidAskPaneHost* host = Host()) host->OnBidAskSettingChanged();
  return TRUE;
}

LRESULT CBidAskChart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANEFRAME_SELECT_TAB:
      SetTypeFromTab(static_cast<int>(wParam));
      if (CWnd* pane = dynamic_cast<CWnd*>(Host())) pane->Invalidate();
      return 0;
    // Reporting the background as erased keeps Windows from wiping it: a partial paint refills
    // just the newest segment, so anything else erased would stay blank.
    case WM_ERASEBKGND:
      return 1;
    default:
      return CBidAskChildWnd::WindowProc(message, wParam, lParam);
  }
}

void CBidAskChart::OnLButtonDblClk(UINT flags, CPoint point) {
  // A double click on the plot switches the pane to the inspector and back.
  if (CWnd* pane = dynamic_cast<CWnd*>(Host()); pane != nullptr && m_whole.PtInRect(point)) {
    CKBCmdToggleInspectorTool toggle;
    toggle.Execute(pane);
  }
  CBidAskChildWnd::OnLButtonDblClk(flags, point);
}

// ---- tools --------------------------------------------------------------------------------------------------------

BOOL CBidAskChart::GetChartRect(CRect* rect, int) const {
  if (rect == nullptr) return FALSE;
  // Works on the rectangle of the last Layout, so there is no chart area before the first paint.
  // The right and bottom edges are drawn in by one pixel.
  CRect r(m_whole.left, m_whole.top, m_whole.right - 1, m_whole.bottom - 1);
  if (r.Width() < kChartMinPlot || r.Height() < kChartMinPlot) {
    *rect = CRect();
    return FALSE;
  }
  *rect = r;
  return TRUE;
}

// Gives the name stored tools are filed under, and ParseAreaKey turns it back into the number: 0
// is the main plot, 1 the strip. For another area the result is -1 and key is left alone.
int CBidAskChart::GetAreaKey(int area, std::string& key) const {
  if (area == 0) key = kChartMainAreaKey;
  else if (area == 1) key = kChartStripAreaKey;
  else return -1;
  return 0;
}

int CBidAskChart::ParseAreaKey(const std::string& key, int) const {
  if (key == kChartMainAreaKey) return 0;
  if (key == kChartStripAreaKey) return 1;
  return -1;
}

// ---- drawing ------------------------------------------------------------------------------------------------------

int CBidAskChart::TimeToX(int seconds) const {
  // At least 1, so an empty session cannot divide by zero.
  const int span = std::max(m_sessionEnd - m_sessionStart, 1);
  // Times outside the session land on its first or last column. With left 50, width 271 and a
  // session from 9:00 to 13:30, 11:15 lies 8100 of 16200 seconds in: 50 + 8100 * 270 / 16200 =
  // 185.
  const int t = std::clamp(seconds, m_sessionStart, m_sessionEnd);
  return m_plot.left + static_cast<int>(static_cast<long long>(t - m_sessionStart) * (m_plot.Width() - 1) / span);
}

// Takes value in series units but low and high in plot units, so a caller holding an axis value
// multiplies it by PlotDivisor first, as DrawGrid does.
int CBidAskChart::ValueToY(double value, const CRect& area, double low, double high) const {
  const double range = std::fabs(high - low);
  if (range == 0) return area.bottom - 1;
  // For an area from 0 to 100, a range of 0 to 10 and a divisor of 100, the value 500 gives 99 - 5
  // * 100 / 10 = 49. The range's top would give -1, which the clamp brings back to row 0.
  const int y = static_cast<int>((area.bottom - 1) - (value / PlotDivisor() - low) * (area.bottom - area.top) / range);
  return std::clamp(y, static_cast<int>(area.top), static_cast<int>(area.bottom - 1));
}

std::string CBidAskChart::ValueText(double value) const {
  CBidAskModeData* data = Data();
  const int type = data != nullptr ? data->GetType() : kDefaultType;
  if (IsWholeCountMarket() && type != 1 && type != 4) return StrFormat("%.0f", value);
  return StrFormat("%.1f", value);
}

// Computes the rectangles, the grid count and the session for this paint. It needs the ranges from
// Recalculate, since the label column is as wide as the longest value text. When it gives up early
// the plot is empty and Draw stops.
void CBidAskChart::Layout(CDC* dc) {
  CBidAskModeData* data = Data();
  IBidAskPaneHost* host = Host();
  CRect client;
  GetClientRect(&client);
  m_plot = m_strip = m_whole = CRect();
  if (data == nullptr || host == nullptr) return;
  CFontRef text = data->GetFontRef(kTextFont);
  CFontRef small = data->GetSmallerFontRef(kDigitFont);
  if (!text || !small) return;
  const int session = host->GetBidAskKey() != nullptr ? host->GetBidAskKey()->GetTradeTime(0) : 0;
  const int hhmm = session > 0 ? session : kDefaultSession;
  // The session packs start and end as two hhmm halves: 9001330 splits into 900 and 1330.
  m_sessionStart = SessionSeconds(hhmm / 10000);
  m_sessionEnd = SessionSeconds(hhmm % 10000);
  const int reserve = data->GetShowTab() && !host->IsBareFullScreen() ? kChartTabHeight : 0;
  // One and a half digit heights below the plot, where DrawHours writes.
  const int band = small->GetHeight() * 3 / 2;
  const int bottom = client.bottom - reserve - band;
  const int h = bottom - text->GetHeight() * 3 / 2;
  // At most one grid step per digit height, so neighbouring labels do not run into each other.
  m_gridCount = small->GetHeight() > 0 ? std::clamp(h / small->GetHeight(), 0, kChartMaxGrid) : 0;
  // Integer division makes this true from 18 digit heights on: with digits 12 pixels high, h must
  // be at least 216. A tall plot gets extra lines at the half steps.
  m_tall = small->GetHeight() > 0 && h / (6 * small->GetHeight()) > 2;
  std::string longest = ValueText(m_mainMin);
  const std::string top = ValueText(std::max(m_mainMax, m_stripMax));
  if (top.size() > longest.size()) longest = top;
  if (longest.size() <= 1) longest = "00";
  const int labels = small->CalcTextSizeCached(dc, longest).cx + kChartLabelPadding;
  m_whole = CRect(client.left + labels, text->GetHeight() / 2, client.right - kChartRightMargin, bottom);
  if (m_gridCount == 0) return;
  m_plot = m_whole;
  // The strip takes the top tenth and the main plot starts right under it; m_whole covers both.
  if (m_stripOn) {
    m_strip = CRect(m_whole.left, m_whole.top, m_whole.right, m_whole.top + m_whole.Height() / 10);
    m_plot.top = m_strip.bottom;
  }
  // Done after m_plot and m_strip were copied, so the frame reaches one pixel further right than
  // the area the points are placed in.
  m_whole.right += 1;
}

// Draws grid lines and value labels. A partial draw limits the lines to the repainted segment and
// leaves the label column untouched.
void CBidAskChart::DrawGrid(CDC* dc, bool full) {
  CBidAskModeData* data = Data();
  CColorSet* colors = Host()->GetBidAskColorSet();
  CFontRef small = data->GetSmallerFontRef(kDigitFont);
  double interval = (m_mainMax - m_mainMin) / m_gridCount;
  // An empty range is replaced by steps of one. This writes the shared range, so the grid must be
  // drawn before the lines that are placed by it.
  if (interval == 0) {
    interval = 1;
    m_mainMin = 0;
    m_mainMax = m_gridCount;
  }
  // On a tall plot the half steps decide: an interval of 5 puts labels at 2.5, so all of them get
  // one decimal.
  const bool whole = !HasFraction(m_tall ? interval / 2 : interval);
  const bool counts = IsWholeCountMarket() && data->GetType() != 1 && data->GetType() != 4;
  auto label = [&](double v) {
    return counts ? StrFormat("%.0f", v) : whole ? StrFormat("%d", static_cast<int>(v)) : StrFormat("%.1f", v);
  };
  CFont* old = dc->SelectObject(&small->GetFont());
  dc->SetTextColor(colors->GetColor(kColorText));
  dc->SetBkColor(colors->GetColor(kColorBackground));
  dc->SetBkMode(OPAQUE);
  auto drawLabel = [&](double v, int y) {
    const std::string t = label(v);
    // Recorded in partial draws too, because the list is emptied and rebuilt at every draw.
    m_valueLabels.push_back(t);
    if (!full) return;
    const CSize size = dc->GetTextExtent(t);
    CRect r(m_plot.left - 2 - size.cx, y - size.cy / 2, m_plot.left - 2, y - size.cy / 2 + size.cy);
    if (r.top < 0) r.OffsetRect(0, -r.top);
    dc->DrawText(t, &r, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
  };
  auto drawLine = [&](int y) {
    const int from = full ? m_plot.left : TimeToX(Host()->GetRowValue(m_firstDrawnRow, 0));
    const int to = full ? m_plot.right : TimeToX(Host()->GetRowValue(m_lastRow, 0)) + 1;
    CDrawFunc::DrawArtLine(dc, CPoint(from, y), CPoint(to, y), kArtPatternDot, colors->GetColor(kColorGrid),
                           colors->GetColor(kColorPlot));
  };
  m_valueLabels.clear();
  if (m_stripOn && m_strip.Height() > small->GetHeight()) {
    drawLabel(m_stripMax == 0 ? 10 : m_stripMax, m_strip.top);
    DrawBreakMark(dc);
  }
  drawLabel(m_mainMin, m_plot.bottom - 1);
  // With a strip there is one more line, at the top of the main plot, to part the two areas;
  // without it the frame already runs there. That line gets no label in the loop, as m_mainMax is
  // written after it.
  const int lines = m_gridCount - (m_stripOn ? 0 : 1);
  for (int k = 1; k <= lines; ++k) {
    const double v = m_mainMin + k * interval;
    const int y = ValueToY(v * PlotDivisor(), m_plot, m_mainMin, m_mainMax);
    drawLine(y);
    if (k < m_gridCount) drawLabel(v, y);
  }
  if (m_tall)
    for (int k = 0; k < m_gridCount; ++k) {
      const double v = m_mainMin + (k + 0.5) * interval;
      const int y = ValueToY(v * PlotDivisor(), m_plot, m_mainMin, m_mainMax);
      drawLine(y);
      drawLabel(v, y);
    }
  drawLabel(m_mainMax, m_plot.top);
  dc->SelectObject(old);
}

void CBidAskChart::DrawBreakMark(CDC* dc) {
  CColorSet* colors = Host()->GetBidAskColorSet();
  const int x = m_strip.left - 1;
  const int h = m_strip.Height();
  // The value axis is broken beside the strip: its column blanked over the middle half, crossed by four lines.
  dc->FillSolidRect(CRect(x, m_strip.top + h / 4, x + 1, m_strip.top + h * 3 / 4), colors->GetColor(kColorBackground));
  CPen pen(PS_SOLID, std::max(Data()->GetLineWidth(), 1), colors->GetColor(kColorText));
  CPen* old = dc->SelectObject(&pen);
  // For a strip 40 pixels high the lines lie 10, 19, 21 and 30 pixels below its top.
  for (int y : {m_strip.top + h / 4, m_strip.top + h / 2 - 1, m_strip.top + h / 2 + 1, m_strip.top + h * 3 / 4}) {
    dc->MoveTo(CPoint(x - kChartBreakMarkReach, y));
    dc->LineTo(CPoint(x + kChartBreakMarkReach, y));
  }
  // The pen is a local object and must be out of the device context before it is destroyed.
  dc->SelectObject(old);
}

void CBidAskChart::DrawHours(CDC* dc) {
  CColorSet* colors = Host()->GetBidAskColorSet();
  CFontRef small = Data()->GetSmallerFontRef(kDigitFont);
  CFont* old = dc->SelectObject(&small->GetFont());
  dc->SetTextColor(colors->GetColor(kColorTimeLabel));
  dc->SetBkMode(TRANSPARENT);
  CRect client;
  GetClientRect(&client);
  // Starts at -1 so that a first label pushed against the left edge at 0 still passes the overlap
  // test.
  int lastRight = -1;
  for (int h = 0; h <= m_sessionEnd / 3600 - m_sessionStart / 3600; ++h) {
    const int x = TimeToX(m_sessionStart + 3600 * h);
    // The first hour falls on the plot's left edge and needs no line.
    if (h >= 1)
      CDrawFunc::DrawArtLine(dc, CPoint(x, m_whole.top + 1), CPoint(x, m_whole.bottom - 1), kArtPatternDot,
                             colors->GetColor(kColorGrid), colors->GetColor(kColorPlot));
    const std::string t = StrFormat("%d:00", h + kChartFirstHourLabel);
    const CSize size = dc->GetTextExtent(t);
    CRect r(x - size.cx / 2, m_whole.bottom, x - size.cx / 2 + size.cx, m_whole.bottom + size.cy);
    // A label wider than the window is left out; one that sticks out on a single side is shifted
    // in, and dropped if it would then touch its left neighbour.
    if (r.left < 0 && r.right > client.right) continue;
    if (r.left < 0) r.OffsetRect(-r.left, 0);
    if (r.right > client.right) r.OffsetRect(client.right - r.right, 0);
    if (r.left <= lastRight) continue;
    dc->DrawText(t, &r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    lastRight = r.right;
  }
  dc->SelectObject(old);
}

// Draws the visible series between two rows, both included. A partial draw passes the row before
// the newest, so the new segment joins the line already on screen.
void CBidAskChart::DrawLines(CDC* dc, int from, int to) {
  IBidAskPaneHost* host = Host();
  CColorSet* colors = host->GetBidAskColorSet();
  const int width = std::max(Data()->GetLineWidth(), 1);
  const double f = PlotDivisor();
  for (int k = 0; k < 3; ++k) {
    if (!m_visible[static_cast<size_t>(k)]) continue;
    CPen pen(PS_SOLID, width, colors->GetColor(kSeriesColors[k]));
    CPen* old = dc->SelectObject(&pen);
    const std::vector<double>& s = m_series[static_cast<size_t>(k)];
    auto point = [&](int i) {
      const double v = s[static_cast<size_t>(i)];
      // The first record stands in the strip when it lies above the main range.
      if (i == 0 && m_stripOn && v >= std::trunc(m_mainMax * f))
        return CPoint(RecordX(0), ValueToY(v, m_strip, m_stripMin, m_stripMax));
      return CPoint(RecordX(i), ValueToY(v, m_plot, m_mainMin, m_mainMax));
    };
    // A single record makes no segment, so it is marked by a line one pixel long.
    if (to == 0 && from == 0 && !s.empty()) {
      const CPoint p = point(0);
      dc->MoveTo(p);
      dc->LineTo(p.x + 1, p.y);
    }
    // The test against the series' size covers rows the host has gained since the last
    // Recalculate.
    for (int i = std::max(from, 1); i <= to && i < static_cast<int>(s.size()); ++i) {
      // No segment leads to a record whose time does not advance, or away from one without a time,
      // so gaps in the rows stay gaps in the line.
      if (host->GetRowValue(i, 0) <= host->GetRowValue(i - 1, 0) || host->GetRowValue(i - 1, 0) <= 0) continue;
      dc->MoveTo(point(i - 1));
      dc->LineTo(point(i));
    }
    dc->SelectObject(old);
  }
}

void CBidAskChart::Draw(CDC* dc, bool full) {
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = Data();
  CColorSet* colors = host != nullptr ? host->GetBidAskColorSet() : nullptr;
  if (host == nullptr || data == nullptr || colors == nullptr) return;
  // Rows without a time at the end do not count as drawn data; -1 means that no row has a time.
  m_lastRow = -1;
  for (int i = host->GetRowCount() - 1; i >= 0; --i)
    if (host->GetRowValue(i, 0) > 0) {
      m_lastRow = i;
      break;
    }
  // Must come before any TimeToX or ValueToY below, which read the rectangles and session set
  // here.
  Layout(dc);
  if (m_gridCount == 0 || m_plot.Width() <= 9 || m_plot.Height() <= kChartMinPlot) return;
  if (full) {
    CRect plot = m_whole;
    dc->FillSolidRect(plot, colors->GetColor(kColorPlot));
    CDrawFunc::DrawChartBorder(dc, plot, colors->GetColor(kColorChartBorder));
  } else if (m_lastRow >= 0) {
    const int from = TimeToX(host->GetRowValue(m_firstDrawnRow, 0));
    const int to = TimeToX(host->GetRowValue(m_lastRow, 0));
    // Leaves out the top and bottom rows of pixels, where the frame runs, since a partial draw
    // does not draw the frame again.
    dc->FillSolidRect(CRect(from, m_whole.top + 1, to + 1, m_whole.bottom - 1), colors->GetColor(kColorPlot));
  }
  DrawGrid(dc, full);
  if (full) DrawHours(dc);
  if (m_lastRow >= 0) DrawLines(dc, full ? 0 : m_firstDrawnRow, m_lastRow);
  // The next partial draw starts from the record before the last one drawn, the starting point of
  // the segment that may still change.
  m_firstDrawnRow = std::max(m_lastRow - 1, 0);
  m_redrawAll = false;
}

void CBidAskChart::OnPaint(CDC& dc) {
  CBidAskModeData* data = Data();
  CColorSet* colors = Host() != nullptr ? Host()->GetBidAskColorSet() : nullptr;
  if (data == nullptr || colors == nullptr) return;
  const CChartPerf perf;
  CRect clip;
  dc.GetClipBox(&clip);
  // A clip from the window's corner means more than new data is being repainted: GetUpdateRect's
  // narrow strip starts at m_whole.top, half a text height down.
  if (clip.left == 0 && clip.top == 0) m_redrawAll = true;
  if (m_redrawAll) {
    m_firstDrawnRow = 0;
    dc.FillSolidRect(clip, colors->GetColor(kColorBackground));
  }
  // Kept in a local because Draw clears m_redrawAll, while the timing line at the end still needs
  // to know which kind of paint it was.
  const bool full = m_redrawAll;
  Draw(&dc, full);
  if (m_tabs) m_tabs->SelectCurrent(*data);
  // The stored tools of the main plot for the pane's frequency, then the tool in use.
  DrawToolsByKeyPrefix(&dc, data->GetFreq(), kChartMainAreaKey, &m_plot);
  if (CToolMgr* mgr = GetToolMgr()) mgr->TrackCurTool(this, &dc, FALSE);
  // Every paint is timed while performance logging is on.
  if (perf.IsTimed())
    CChartPerf::WriteLine(full ? "BidAskChart OnPaint ReDraw All ([%d]millisecs)!"
                               : "BidAskChart OnPaint over elaspse ([%d]millisecs)!",
                          perf.ElapsedMs());
}

// Paints the whole chart into a given device context, whatever partial state the window is in. The
// stored tools are not part of it.
void CBidAskChart::DrawTo(CDC* dc, int scale) {
  CBidAskModeData* data = Data();
  CColorSet* colors = Host() != nullptr ? Host()->GetBidAskColorSet() : nullptr;
  if (dc == nullptr || data == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kColorBackground));
  m_firstDrawnRow = 0;
  Draw(dc, true);
  if (data->GetShowTab() && data->GetShowChart() && m_tabs && m_tabs->IsWindowVisible()) {
    // The strip lies along the bottom (ShowTabStrip).
    m_tabs->PrintTo(dc, std::max(scale, 1), 0, scale * (client.bottom - kChartTabHeight));
  }
}
