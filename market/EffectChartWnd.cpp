/*
 * Shows a set of warrant curves on two tabs, as lines over the scenario price or as one bar per
 * warrant at its middle value. m_curves is the source for both: each paint lays out m_chart, loads
 * it afresh from the curves, computes the labels and then draws. Tooltips and hovering work on the
 * rectangles m_chart holds from that, and SeriesIndexOfBar turns a bar's number back into a curve.
 * Picks, menu requests and tab changes go to the parent as messages sent synchronously.
 */
#include "market/EffectChartWnd.h"

#include <algorithm>

#include "controls/RoraraTabCtrl.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "market/MarketConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/QuoteConstants.h"
#include "ta/objects/ChartObjConstants.h"
#include "ta/objects/ScaleSteps.h"

namespace {

bool IsMissing(double value) { return value == kEffectMissing; }

// The series' points with both coordinates present, by scenario price.
std::vector<std::pair<double, double>> PlottedPoints(const WarrantCurve& curve) {
  // DrawScenarioLines plots this list and GetTipTextAt indexes it again by the number of the point
  // hit, so both must get it from here, with the same points dropped and the same order.
  std::vector<std::pair<double, double>> points;
  for (const auto& point : curve.points)
    if (!IsMissing(point.first) && !IsMissing(point.second)) points.push_back(point);
  std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return points;
}

// Packs the point as WM_CONTEXTMENU does, x in the low word and y in the high word. The masks keep
// a negative coordinate, as on a monitor left of the main one, out of the other half: x -5 and y
// 300 give 0x012CFFFB, and reading the low word as signed gives -5 back.
LPARAM ScreenPointParam(HWND hwnd, CPoint point) {
  ClientToScreen(hwnd, &point);
  return static_cast<LPARAM>((static_cast<DWORD>(point.y & 0xFFFF) << 16) | static_cast<DWORD>(point.x & 0xFFFF));
}

}  // namespace

CEffectChartWnd::CEffectChartWnd() : m_backColour(kEffectBackground), m_lineColour(kEffectTextColour) {
  m_colours.fill(kEffectDefaultChartColour);
}

CEffectChartWnd::~CEffectChartWnd() = default;

BOOL CEffectChartWnd::CreateView(CWnd* parent, UINT id) {
  return CWnd::Create("EffectChartWnd", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent, id);
}

int CEffectChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  m_tabs = std::make_unique<CRoraraTabCtrl>();
  if (!m_tabs->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kEffectTabStripId)) {
    m_tabs.reset();
    return -1;
  }
  m_tabs->SetOwner(this);
  m_tabs->InsertTab(kLinesTab, LoadString(IDS_EFFECT_TAB_LINES));
  m_tabs->InsertTab(kBarsTab, LoadString(IDS_EFFECT_TAB_BARS));
  // The tab may have been chosen before the window existed, when SelectTab could only note it in
  // m_currentTab.
  m_tabs->SetCurSel(m_currentTab);
  m_tabs->SetShowRotationBtn(FALSE);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (m_toolTip->Create(this)) {
    // Each drawn bar is a tool of its own, on its rectangle.
    m_toolTip->SetHitTest([this](CPoint point, CRect* rect) {
      // The rectangles are fetched on every query, so the tools follow the chart without being
      // registered again. The index returned tells one tool from the next.
      const std::vector<CRect> tools = TipRects();
      for (size_t k = 0; k < tools.size(); ++k) {
        if (!tools[k].PtInRect(point)) continue;
        if (rect != nullptr) *rect = tools[k];
        return static_cast<int>(k);
      }
      return -1;
    });
    m_toolTip->SetNeedTextHandler([this](UINT, CPoint point) { return GetTipTextAt(point); });
  } else {
    m_toolTip.reset();
  }
  return 0;
}

void CEffectChartWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  CRect client;
  GetClientRect(&client);
  if (m_tabs != nullptr)
    m_tabs->MoveWindow(client.left, client.top + kEffectTabTop, client.Width(), kEffectTabHeight, TRUE);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) Layout();
}

CRect CEffectChartWnd::ChartRect() const {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return CRect();
  CRect chart = client;
  // In a window too low for the strip the top is held at the bottom edge, which makes the
  // rectangle empty; Layout and Draw stop on that.
  chart.top = std::min(client.top + kEffectTabTop + kEffectTabHeight + kEffectChartGap, client.bottom);
  return chart;
}

void CEffectChartWnd::Layout() {
  m_chartRect = ChartRect();
  if (m_chartRect.IsRectEmpty()) return;
  // The axes are placed on the measure of a digit; a memory DC measures as the window's own does.
  CDC dc;
  if (dc.CreateCompatibleDC(nullptr)) m_chart.Layout(&dc, m_chartRect);
}

void CEffectChartWnd::SetTitleText(const std::string& text) { m_title = text; }

// The hovered bar is a position among the curves shown and means nothing once they are gone.
// Neither this nor SetCurve repaints, so a caller can load several curves and call Repaint once at
// the end.
void CEffectChartWnd::ClearCurves() {
  m_curves.clear();
  m_hoverBar = -1;
}

// A known symbol, compared without regard to case, is replaced in its place, which keeps the order
// of the bars and the hovered index valid; a new one goes to the end.
void CEffectChartWnd::SetCurve(const WarrantCurve& curve) {
  auto it = std::find_if(m_curves.begin(), m_curves.end(),
                         [&](const WarrantCurve& c) { return EqualsNoCase(c.symbol, curve.symbol); });
  if (it != m_curves.end())
    *it = curve;
  else
    m_curves.push_back(curve);
}

const WarrantCurve* CEffectChartWnd::FindCurve(const std::string& symbol) const {
  auto it = std::find_if(m_curves.begin(), m_curves.end(),
                         [&](const WarrantCurve& c) { return EqualsNoCase(c.symbol, symbol); });
  return it != m_curves.end() ? &*it : nullptr;
}

void CEffectChartWnd::SetCaptions(const std::string& first, const std::string& second) {
  m_captions[0] = first;
  m_captions[1] = second;
  m_chart.SetTitle(first, 0);
  Repaint();
}

void CEffectChartWnd::Repaint() {
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// The way in for a caller that sets the tab: unlike OnTabChanged it tells the parent nothing.
// m_chartType keeps the value as given, while any value other than kBarsTab shows the lines.
void CEffectChartWnd::SetChartType(int type) {
  m_chartType = type;
  SelectTab(type == kBarsTab ? kBarsTab : kLinesTab);
}

void CEffectChartWnd::SelectTab(int index) {
  m_currentTab = index == kBarsTab ? kBarsTab : kLinesTab;
  if (m_tabs != nullptr && m_tabs->GetCurSel() != m_currentTab) m_tabs->SetCurSel(m_currentTab);
  m_chart.SetMode(m_currentTab == kBarsTab ? chartobj::kBarMode : chartobj::kLineMode);
  if (m_currentTab != kBarsTab) m_hoverBar = -1;
  if (GetSafeHwnd() != nullptr) Layout();
  Repaint();
}

void CEffectChartWnd::OnTabChanged(int index) {
  SelectTab(index);
  m_chartType = m_currentTab;
  // The pane keeps the tab in its settings.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_ANALYSIS_CHART_TAB, static_cast<WPARAM>(m_currentTab), 0);
}

void CEffectChartWnd::MarkSymbol(const std::string& symbol, COLORREF first, COLORREF second) {
  m_marked = symbol;
  m_markColors[0] = first;
  m_markColors[1] = second;
  Repaint();
}

void CEffectChartWnd::SetExcludedSymbols(const std::string& text) {
  m_excluded = text;
  m_hoverBar = -1;
}

// A list shorter than m_colours changes only the leading slots, and surplus entries are ignored.
// Draw uses slot 1 for the background, 2 for the border, 3 for the labels along the bottom and the
// hover underline, 4 for the value labels and 5 for the grid.
void CEffectChartWnd::SetChartColors(const std::vector<COLORREF>& colours) {
  for (size_t i = 0; i < colours.size() && i < m_colours.size(); ++i) m_colours[i] = colours[i];
  Repaint();
}

void CEffectChartWnd::SetFrameColors(COLORREF background, COLORREF line) {
  m_backColour = background;
  m_lineColour = line;
  if (m_tabs != nullptr) {
    m_tabs->SetBKColor(background);
    m_tabs->Invalidate(FALSE);
  }
  Repaint();
}

// Counts only the series that are shown, so its exclusion test must stay the same as the one in
// DrawRateBars, or tips and clicks would reach the wrong warrant. With series A, B, C and B
// excluded, bar 1 passes A, skips B and gives index 2. A bar beyond the last one gives -1.
int CEffectChartWnd::SeriesIndexOfBar(const std::vector<WarrantCurve>& series, const std::string& excluded, int bar) {
  if (bar < 0) return -1;
  int remaining = bar;
  for (size_t i = 0; i < series.size(); ++i) {
    if (!excluded.empty() && excluded.find(series[i].symbol) != std::string::npos) continue;
    if (remaining-- == 0) return static_cast<int>(i);
  }
  return -1;
}

// Takes the points in the order received, unsorted and with missing ones counted: of 5 points the
// one at index 2, of 4 also the one at index 2. The result can itself be the missing marker, which
// BarTipText and ValueScale handle.
double CEffectChartWnd::MiddleValue(const WarrantCurve& curve) {
  return curve.points.empty() ? kEffectMissing : curve.points[curve.points.size() / 2].second;
}

std::vector<double> CEffectChartWnd::ValueScale(const std::vector<double>& values) {
  std::vector<double> present;
  for (double value : values)
    if (!IsMissing(value)) present.push_back(value);
  if (present.empty()) return {};
  return MakeScaleTicks(present, chartobj::kTickUnit, chartobj::kTickCount);
}

std::string CEffectChartWnd::BarTipText(const std::string& name, double value) {
  return IsMissing(value) ? StrFormat(LoadString(IDS_EFFECT_BAR_TIP_NONE).c_str(), name.c_str())
                          : StrFormat(LoadString(IDS_EFFECT_BAR_TIP).c_str(), name.c_str(), value);
}

std::vector<CRect> CEffectChartWnd::GetBarRects() const {
  // The bar part's rectangles lead with an empty slot and put a spacer after every bar.
  const std::vector<CRect> slots = m_chart.IsBarMode() ? m_chart.GetHitRects() : std::vector<CRect>();
  std::vector<CRect> bars;
  // Slots 1, 3 and 5 are bars 0, 1 and 2.
  for (size_t k = 1; k < slots.size(); k += 2) bars.push_back(slots[k]);
  return bars;
}

std::vector<CRect> CEffectChartWnd::TipRects() const {
  if (m_currentTab == kBarsTab) return GetBarRects();
  // The chosen series' line: one tool on each of its plotted points.
  return m_chart.IsBarMode() || FindCurve(m_marked) == nullptr ? std::vector<CRect>() : m_chart.GetHitRects();
}

std::string CEffectChartWnd::GetTipTextAt(CPoint point) const {
  const std::vector<CRect> tools = TipRects();
  size_t k = 0;
  while (k < tools.size() && !tools[k].PtInRect(point)) ++k;
  if (k == tools.size()) return std::string();
  if (m_currentTab == kBarsTab) {
    const int index = SeriesIndexOfBar(m_curves, m_excluded, static_cast<int>(k));
    if (index < 0) return std::string();
    const WarrantCurve& curve = m_curves[static_cast<size_t>(index)];
    return BarTipText(GetSymbolDisplayName(curve.symbol, std::string(), TRUE, FALSE), MiddleValue(curve));
  }
  // Not null here: on the lines tab TipRects returns rectangles only when this same lookup
  // succeeds, and an empty list has already ended the method above.
  const WarrantCurve* curve = FindCurve(m_marked);
  const std::vector<std::pair<double, double>> points = PlottedPoints(*curve);
  // The rectangles belong to the chart as last loaded, while the curves may have been replaced
  // since, so the index is checked again.
  if (k >= points.size()) return std::string();
  return GetSymbolDisplayName(curve->symbol, std::string(), TRUE, FALSE) +
         StrFormat(LoadString(IDS_EFFECT_POINT_TIP).c_str(), points[k].first, points[k].second);
}

bool CEffectChartWnd::DrawRateBars(CDC& dc) {
  m_chart.Clear();
  std::vector<CWarrantSeries> items;
  std::vector<std::string> names;
  int highlighted = -1;
  for (const WarrantCurve& curve : m_curves) {
    if (!m_excluded.empty() && m_excluded.find(curve.symbol) != std::string::npos) continue;
    CWarrantSeries item;
    // Numbered among the bars shown, so an excluded warrant leaves no gap.
    item.key = static_cast<double>(items.size());
    item.value = MiddleValue(curve);
    item.selected = !m_marked.empty() && EqualsNoCase(curve.symbol, m_marked);
    item.colour = item.selected ? m_markColors[0] : curve.colour;
    item.name = GetSymbolDisplayName(curve.symbol, std::string(), FALSE, FALSE);
    if (item.selected) highlighted = static_cast<int>(items.size());
    names.push_back(item.name);
    items.push_back(item);
  }
  if (items.empty()) return false;
  m_chart.SetData(items, highlighted, &m_colours[1]);
  double low = 0;
  double high = 0;
  m_chart.GetValueRange(&low, &high);
  std::vector<double> sources = {low, high};
  for (const CWarrantSeries& item : items) sources.push_back(item.value);
  m_chart.CalcValueLabels(&dc, ValueScale(sources));
  m_chart.CalcNameLabels(&dc, names);
  return true;
}

// The excluded symbols are not consulted here: leaving a warrant out affects the bars only. A
// curve without plottable points still gets an item, which keeps the highlighted index in step
// with the list.
bool CEffectChartWnd::DrawScenarioLines(CDC& dc) {
  m_chart.Clear();
  if (m_curves.empty()) return false;
  std::vector<CWarrantSeries> items;
  std::vector<double> xs;
  int highlighted = -1;
  double low = 0;
  double high = 0;
  bool any = false;
  for (const WarrantCurve& curve : m_curves) {
    CWarrantSeries item;
    item.selected = !m_marked.empty() && EqualsNoCase(curve.symbol, m_marked);
    item.colour = item.selected ? m_markColors[0] : curve.colour;
    item.name = curve.symbol;
    item.points = PlottedPoints(curve);
    if (item.selected) highlighted = static_cast<int>(items.size());
    for (const auto& [x, y] : item.points) {
      // The first value seeds both ends. Starting from the initial 0 would pull the axis down to
      // zero: values from 12 to 15 must give a low of 12.
      low = any ? std::min(low, y) : y;
      high = any ? std::max(high, y) : y;
      any = true;
    }
    if (xs.empty())
      for (const auto& [x, y] : item.points) xs.push_back(x);
    items.push_back(item);
  }
  if (!any) return false;
  m_chart.SetData(items, highlighted, &m_colours[1]);
  m_chart.CalcValueLabels(&dc, ValueScale({low, high}));
  m_chart.CalcXLabels(&dc, xs);
  return true;
}

void CEffectChartWnd::Draw(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, m_backColour);
  dc.FillSolidRect(client.left, client.top, client.Width(), 1, m_lineColour);
  dc.SetBkColor(m_backColour);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(m_lineColour);
  // The chart's place follows the window's size as it is now.
  m_chartRect = ChartRect();
  if (m_chartRect.IsRectEmpty()) return;
  m_chart.Layout(&dc, m_chartRect);
  const bool bars = m_currentTab == kBarsTab;
  if (!(bars ? DrawRateBars(dc) : DrawScenarioLines(dc))) return;
  // Painted from back to front, so the curves or bars cover the grid and the border covers their
  // ends. The steps rely on the data and labels that DrawRateBars or DrawScenarioLines has just
  // set; when those report nothing to show, only the frame above is drawn.
  m_chart.FillBackground(&dc, m_colours[1]);
  m_chart.DrawValueLabels(&dc, m_colours[4]);
  m_chart.DrawValueGrid(&dc, m_colours[5]);
  m_chart.DrawXLabels(&dc, m_colours[3]);
  if (!bars) m_chart.DrawXGrid(&dc, m_colours[5]);
  m_chart.DrawChart(&dc);
  m_chart.DrawBorder(&dc, m_colours[2]);
  if (!bars && !m_marked.empty()) m_chart.DrawHighlight(&dc, m_markColors[1]);
  // The hovered bar's name is underlined.
  const std::vector<CRect> names = GetBarNameRects();
  if (bars && m_hoverBar >= 0 && static_cast<size_t>(m_hoverBar) < names.size()) {
    const CRect& name = names[static_cast<size_t>(m_hoverBar)];
    dc.FillSolidRect(name.left, name.bottom - 1, name.Width(), 1, m_colours[3]);
  }
}

void CEffectChartWnd::OnPaint(CDC& dc) { Draw(dc); }

void CEffectChartWnd::Print(CDC* dc) {
  if (dc == nullptr || GetSafeHwnd() == nullptr) return;
  Draw(*dc);
  if (m_tabs != nullptr && m_tabs->GetSafeHwnd() != nullptr) {
    CRect strip;
    // The strip is a window of its own that Draw does not cover. Its screen rectangle is turned
    // into this window's coordinates to put it at the same place in the target DC.
    m_tabs->GetWindowRect(&strip);
    ScreenToClient(GetSafeHwnd(), &strip);
    m_tabs->PrintTo(dc, 1, strip.left, strip.top);
  }
}

std::string CEffectChartWnd::HoveredSymbol() const {
  if (m_currentTab != kBarsTab || m_hoverBar < 0) return std::string();
  const int index = SeriesIndexOfBar(m_curves, m_excluded, m_hoverBar);
  return index >= 0 ? m_curves[static_cast<size_t>(index)].symbol : std::string();
}

void CEffectChartWnd::SendBarMessage(UINT message, LPARAM lParam) {
  // A copy of its own, so the text stays valid even if the parent changes the curves while it
  // handles the message. The pointer holds only during the call; a handler that keeps the symbol
  // must copy it.
  const std::string symbol = HoveredSymbol();
  CWnd* parent = GetParent();
  if (symbol.empty() || parent == nullptr) return;
  parent->SendMessage(message, reinterpret_cast<WPARAM>(symbol.c_str()), lParam);
}

void CEffectChartWnd::OnMouseMove(UINT flags, CPoint point) {
  CWnd::OnMouseMove(flags, point);
  if (m_currentTab != kBarsTab) return;
  // Hovering goes by the names' rectangles, not by the bars, whose rectangles serve the tooltips.
  const std::vector<CRect> names = GetBarNameRects();
  int hovered = -1;
  for (size_t k = 0; k < names.size(); ++k)
    if (names[k].PtInRect(point)) {
      hovered = static_cast<int>(k);
      break;
    }
  if (hovered == m_hoverBar) return;
  m_hoverBar = hovered;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  // Windows reports the mouse leaving once per request, so the request is renewed with each change
  // of the hovered bar. After a leave m_hoverBar is -1, and the next name touched counts as a
  // change and asks again.
  TrackMouseEvent(&track);
  Repaint();
}

void CEffectChartWnd::OnMouseLeave() {
  if (m_hoverBar == -1) return;
  m_hoverBar = -1;
  Repaint();
}

void CEffectChartWnd::OnLButtonDown(UINT flags, CPoint point) {
  // The symbol is the one hovered since the last mouse move, not one looked up from the click
  // point; with no name hovered nothing is sent. On a double click this message goes out for the
  // first press, before the one that opens the symbol.
  if (m_currentTab == kBarsTab) SendBarMessage(WM_ANALYSIS_PICK_SYMBOL, 0);
  CWnd::OnLButtonDown(flags, point);
}

void CEffectChartWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  if (m_currentTab == kBarsTab) SendBarMessage(WM_ANALYSIS_OPEN_SYMBOL, 0);
  CWnd::OnLButtonDblClk(flags, point);
}

// The base class is not called: the default handling of a right button release would produce a
// WM_CONTEXTMENU of its own, and the parent would be asked for a menu twice. Away from a hovered
// name that message is sent to the parent directly.
void CEffectChartWnd::OnRButtonUp(UINT /*flags*/, CPoint point) {
  if (m_currentTab == kBarsTab && !HoveredSymbol().empty()) {
    SendBarMessage(WM_ANALYSIS_SYMBOL_MENU, ScreenPointParam(GetSafeHwnd(), point));
    return;
  }
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()), ScreenPointParam(GetSafeHwnd(), point));
}

LRESULT CEffectChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case WM_PANEFRAME_SELECT_TAB:
      OnTabChanged(static_cast<int>(wParam));
      return 0;
    case WM_COMMAND:
      // The pane's own command that reaches the chart goes no further.
      if (LOWORD(static_cast<std::uintptr_t>(wParam)) == kEffectSwallowedCommand) return 0;
      break;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
