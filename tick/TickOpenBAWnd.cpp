/*
 * Draws a chart by day: two value lines in an upper panel, bars of the difference in a lower one,
 * a date axis, value labels and buttons for the market. LoadDays fills m_days and UpdateToday
 * refreshes the current day from the quote. Layout turns the client size and the value ranges into
 * the rectangles that painting and the tool conversions share, so it has to run before either uses
 * them. Days are addressed by their index in m_days, while stored tool points are found again by
 * date.
 */
#include "tick/TickOpenBAWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/ToolData.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/TAStockKey.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "ta/objects/InspItem.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickBAChartWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

using namespace tickba;

namespace {

constexpr const char* kMarker = "-";
constexpr const char* kWidestLabel = "10000.0";
constexpr const char* kCjkSample = "國";
// A bar covers DayX to DayX + 8 and a line point sits at DayX + 3, so points, month lines and tool
// positions fall inside the day's bar.
constexpr int kLineOffset = 3;
constexpr int kBarWidth = 8;
constexpr int kMarketButtonGapLeft = 2;
constexpr int kMarketButtonTop = 2;
constexpr int kMarketButtonBottom = 18;
constexpr int kRowPad = 4;
constexpr int kEdge = 2;

}  // namespace

CTickOpenBAWnd::CTickOpenBAWnd() = default;
CTickOpenBAWnd::~CTickOpenBAWnd() = default;

// For a type outside this list LoadDays empties the days and Paint shows only a caption.
bool CTickOpenBAWnd::IsSupportedType(int t) {
  for (int s : {1, 2, 3, 4, 6, 9, 11, 16, 20, 23, 24})
    if (t == s) return true;
  return false;
}

int CTickOpenBAWnd::GetUpdateTickSet(int t) { return CTAStockKey::GetOpeningTickSet(t); }

// Gives 0 without a key. Neither IsSupportedType nor UsesMarket lists 0, so both answer false
// then.
int CTickOpenBAWnd::SymbolType() const {
  const CStockKey* key = GetStockKey();
  return key != nullptr ? key->GetAttr().GetSymbolType() : 0;
}

bool CTickOpenBAWnd::IsKeySupported() const { return GetStockKey() != nullptr && IsSupportedType(SymbolType()); }

// Only these four types offer the choice between whole and net. For the others the net flag stays
// off whatever m_market holds, which is why each use of kNet is paired with this test.
bool CTickOpenBAWnd::UsesMarket() const {
  const int t = SymbolType();
  return t == 2 || t == 3 || t == 4 || t == 11;
}

COLORREF CTickOpenBAWnd::Colour(int index) const {
  const CColorSet* colours = GetColorSet();
  return colours != nullptr ? colours->GetColor(index) : 0;
}

int CTickOpenBAWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickBAChartBase::OnCreate(createStruct) == -1) return -1;
  // Any stored choice other than 1 is read as 2. It is read before the buttons are shown, so they
  // start with the right one marked.
  if (CTickModeData* data = GetModeData()) m_market = data->GetOpenBAMarket() == 1 ? 1 : 2;
  m_buttons.Create(this, kCmdOpenWhole, GetColorSet());
  m_buttons.Show(UsesMarket(), m_market);
  return 0;
}

void CTickOpenBAWnd::OnDestroy() {
  m_buttons.Destroy();
  CTickBAChartBase::OnDestroy();
}

void CTickOpenBAWnd::OnSize(UINT type, int cx, int cy) {
  CTickBAChartBase::OnSize(type, cx, cy);
  // A minimized or empty window has no room for the panels, so the last layout is kept.
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  Layout(nullptr);
  Invalidate();
}

// ---- the days -------------------------------------------------------------------------------------------------------

BOOL CTickOpenBAWnd::LoadDays() {
  // Emptying the list keeps the days of the previous symbol from being drawn or picked by a tool.
  if (!IsKeySupported()) {
    m_days.SetDays({});
    return FALSE;
  }
  m_days.LoadDays(GetStockKey(), m_market == CMarketChoiceButtons::kNet && UsesMarket());
  // Runs after the history is loaded, because it updates the list that LoadDays has just filled.
  UpdateToday();
  // New days change the ranges, and with them the label column and the plot, so the layout is
  // redone before a caller repaints.
  if (GetSafeHwnd() != nullptr) Layout(nullptr);
  return TRUE;
}

// Builds one record from the key's current values and hands it to m_days. FALSE means that there
// was no usable key, date or value, or that m_days reported no update; the tick notification then
// skips its repaint.
BOOL CTickOpenBAWnd::UpdateToday() {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || !IsSupportedType(SymbolType())) return FALSE;
  TAData_2 record{};
  // Dated as the history's days are, by the trading date (YYYYMMDD); the quote's date fields hold times.
  record.date = key->GetTradingDate();
  if (record.date == kMissingInt || record.date <= 0) return FALSE;
  const BOOL net = m_market == CMarketChoiceButtons::kNet && UsesMarket() ? TRUE : FALSE;
  if (CTAStockKey::InstantOpenBidAskOf(*key, &record, net) == 0) return FALSE;
  return m_days.UpdateToday(record.date, record.value[0], record.value[1]);
}

void CTickOpenBAWnd::RequestTicks() {
  CStockKey* key = GetStockKey();
  // A negative set means that the type has no ticks to ask for.
  const int set = GetUpdateTickSet(SymbolType());
  if (key != nullptr && set >= 0) key->UpdateTick(set, 0, 0);
}

void CTickOpenBAWnd::Repaint() {
  if (GetSafeHwnd() == nullptr) return;
  // While this holds, the paint is only marked as pending: the tool gets no new value and nothing
  // is invalidated.
  if (IsParentPaneActive()) {
    SetRedrawPending(TRUE);
    return;
  }
  CToolMgr* mgr = GetToolMgr();
  const auto& days = m_days.GetDays();
  // A tool of this window that stands on the latest day has to follow it, so it is sent the last
  // day's value1 and date before the repaint. The test for an empty list guards back().
  if (mgr != nullptr && mgr->CurToolBelongsTo(this) && IsAtLatest() && !days.empty()) {
    NotifyToolValue(1, days.back().value1, static_cast<LPARAM>(days.back().date), 0);
    EndToolEdit(0);
  }
  Invalidate();
}

void CTickOpenBAWnd::OnSymbolChanged() {
  if (CTickModeData* data = GetModeData()) m_market = data->GetOpenBAMarket() == 1 ? 1 : 2;
  // The new symbol's type may have no market choice, so the buttons are shown or hidden again
  // before the days are loaded with that choice.
  m_buttons.Show(UsesMarket(), m_market);
  LoadDays();
  RequestTicks();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickOpenBAWnd::OnActivateChild(int flag) {
  if (flag == 0) return;
  LoadDays();
  RequestTicks();
  Repaint();
}

// Invalidates directly instead of through Repaint, so the paint is not put off and no value is
// sent to the tool.
void CTickOpenBAWnd::RedrawNow() {
  LoadDays();
  RequestTicks();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickOpenBAWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  if (concerned == 0) return;
  // With the key gone, LoadDays takes its unsupported branch and empties the chart. The return
  // also lets the cases below use the key without a null test.
  if (GetStockKey() == nullptr) {
    LoadDays();
    Repaint();
    return;
  }
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      LoadDays();
      RequestTicks();
      break;
    case HQ_NOTIFY_QUOTE:
      LoadDays();
      RequestTicks();
      Repaint();
      break;
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK:
    case HQ_NOTIFY_LIST_QUOTE: {
      // Only new ticks of the set that brings the opening can change today's point: the set is asked for again,
      // then whether it brought any.
      const int set = GetUpdateTickSet(SymbolType());
      if (set < 0) break;
      RequestTicks();
      // UpdateToday is reached only when the set reports new ticks. If either answers FALSE, the
      // chart is left as it is.
      if (!GetStockKey()->IsTickUpdated(set) || !UpdateToday()) break;
      // UpdateToday does not lay out as LoadDays does, and today's values can move the ranges.
      if (GetSafeHwnd() != nullptr) Layout(nullptr);
      Repaint();
      break;
    }
    case HQ_NOTIFY_TA_DATA:
    case HQ_NOTIFY_HIST_DATA:
      LoadDays();
      Repaint();
      break;
    default:
      break;
  }
}

void CTickOpenBAWnd::SetMarket(int market) {
  // Comes before the early return, so clicking the market already chosen also moves the focus to
  // the pane.
  if (CTickPaneWnd* pane = FindOwnerPane()) pane->SetFocus();
  if (!m_buttons.Exists() || m_market == market) return;
  m_market = market;
  // Stored in the mode data because OnCreate and OnSymbolChanged read the choice from there; a
  // choice kept only in m_market would be lost at the next symbol.
  if (CTickModeData* data = GetModeData()) data->SetOpenBAMarket(market);
  m_buttons.Show(true, m_market);
  LoadDays();
  Invalidate();
}

BOOL CTickOpenBAWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word of wParam is the command id; the high word carries the notification code and must
  // not take part in the comparison.
  const UINT id = LOWORD(wParam);
  if (id == kCmdOpenWhole || id == kCmdOpenNet) {
    SetMarket(id == kCmdOpenWhole ? CMarketChoiceButtons::kWhole : CMarketChoiceButtons::kNet);
    return TRUE;
  }
  return CTickBAChartBase::OnCommand(wParam, lParam);
}

// ---- layout ---------------------------------------------------------------------------------------------------------

int CTickOpenBAWnd::DigitFontHeight(CDC* dc) const { return GetFontHeight(dc, 1, TRUE, TRUE); }

// As wide as the widest of the four range ends once formatted. While all four are 0, as before any
// range is known, a fixed sample text sets the width instead.
int CTickOpenBAWnd::LabelColumnWidth(CDC* dc) const {
  const int values[4] = {m_days.GetUpperLow(), m_days.GetUpperHigh(), m_days.GetLowerLow(), m_days.GetLowerHigh()};
  if (values[0] == 0 && values[1] == 0 && values[2] == 0 && values[3] == 0)
    return GetTextWidth(dc, 1, kWidestLabel, TRUE);
  int width = 0;
  for (int v : values)
    width = std::max(width, GetTextWidth(dc, 1, CTickBAChartWnd::FormatValueOf(SymbolType(), v, TRUE), TRUE));
  return width;
}

void CTickOpenBAWnd::LayoutRects(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  CTickModeData* data = GetModeData();
  // All rectangles are cleared first, so an early return leaves them empty. Paint and AreaOf take
  // an empty rectangle as nothing to show.
  m_buttonRow = m_titleRow = m_dateBand = m_labelColumn = m_whole = m_upper = m_lower = CRect();
  if (data == nullptr || client.IsRectEmpty()) return;
  CRect rest = client;
  if (UsesMarket()) {
    m_buttonRow = CRect(rest.left, rest.top + kMarketButtonTop, rest.right, rest.top + kMarketButtonBottom);
    rest.top += kOpenButtonRow;
  }
  auto heightOf = [&](const CFontRef& font) { return font != nullptr ? font->CalcTextSizeCached(dc, kCjkSample).cy : 0; };
  // The taller of the two fonts counts, so the height does not depend on which one is in use. With
  // a text height of 16 the title takes 20 pixels and its row runs from 2 to 18 below the top.
  const int title = std::max(heightOf(data->GetLargerFontRef(0)), heightOf(data->GetLargerFontRef(1))) + kRowPad;
  m_titleRow = CRect(rest.left + kEdge, rest.top + kEdge, rest.right - kEdge, rest.top + title - kEdge);
  rest.top += title;
  const int band = std::max(heightOf(data->GetSmallerFontRef(0)), heightOf(data->GetSmallerFontRef(1)));
  m_dateBand = CRect(rest.left + kEdge, rest.bottom - band - kEdge, rest.right - kEdge, rest.bottom - kEdge);
  // The band is cut from the bottom before the label column and the plot are placed, so both end
  // above the dates. A text height of 12 takes 16 pixels.
  rest.bottom -= band + kRowPad;
  const int w = LabelColumnWidth(dc);
  m_labelColumn = CRect(rest.right - w - kEdge, rest.top, rest.right - kEdge, rest.bottom);
  // The column ends 2 pixels inside the right edge and the plot ends 2 pixels before the column.
  // With w = 50 and a right edge of 400, the column is 348 to 398 and the plot ends at 346.
  rest.right -= w + kRowPad;
  m_whole = CRect(rest.left + kEdge, rest.top, rest.right, rest.bottom);
  if (m_whole.IsRectEmpty()) return;
  // The lower panel starts on the row where the upper one ends, which is where Paint draws the
  // dividing line.
  const int middle = (m_whole.top + m_whole.bottom) / 2;
  m_upper = CRect(m_whole.left, m_whole.top, m_whole.right, middle);
  m_lower = CRect(m_whole.left, middle, m_whole.right, m_whole.bottom);
  // Kept in a member because grid, bars and tool conversions all pass it to GetLowerRange; a
  // different count in one of them would put it on another scale.
  m_lowerDivisions = COpenBADays::PickDiffDivisions(m_labelColumn.bottom - m_lower.top, DigitFontHeight(dc),
                                                    m_days.GetLowerHigh() - m_days.GetLowerLow());
}

void CTickOpenBAWnd::Layout(CDC* dc) {
  CDC memory;
  // Calls from outside a paint have no DC, so a memory DC serves for measuring the text; nothing
  // is drawn on it.
  if (dc == nullptr) {
    memory.CreateCompatibleDC(nullptr);
    dc = &memory;
  }
  LayoutRects(dc);
  // The label column's width depends on the ranges, which depend on the plot's width.
  if (m_days.ComputeRanges(m_whole.Width())) LayoutRects(dc);
  if (UsesMarket() && m_buttons.Exists() && !m_buttonRow.IsRectEmpty())
    m_buttons.Place(CRect(m_buttonRow.left + kMarketButtonGapLeft, m_buttonRow.top,
                          m_buttonRow.left + kMarketButtonGapLeft + kButtonWholeWidth, m_buttonRow.bottom),
                    CRect(m_buttonRow.left + kButtonNetLeft, m_buttonRow.top,
                          m_buttonRow.left + kButtonNetLeft + kButtonNetWidth, m_buttonRow.bottom));
}

// ---- painting -------------------------------------------------------------------------------------------------------

void CTickOpenBAWnd::OnDraw(CDC* dc) { Paint(dc); }

void CTickOpenBAWnd::DrawBackground(CDC* dc, int /*scale*/) {
  // Paint uses the DC without a test, so a null one is stopped here.
  if (dc != nullptr) Paint(dc);
}

void CTickOpenBAWnd::Paint(CDC* dc) {
  // These members record what the last paint drew. Clearing them first means that a paint which
  // returns early reports nothing drawn.
  m_monthLabels.clear();
  m_drawnLines.clear();
  m_drawnBars = 0;
  m_captionDrawn = false;
  CRect client;
  GetClientRect(&client);
  CTickModeData* data = GetModeData();
  if (GetColorSet() == nullptr || data == nullptr) return;
  dc->FillSolidRect(client, Colour(kColorBack));
  // This branch returns before Layout, so the buttons have to be hidden here or they would stay
  // over the caption.
  if (!IsKeySupported()) {
    m_buttons.Show(false, m_market);
    CFontRef font = data->GetLargerFontRef(0);
    CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(Colour(kColorBack));
    dc->SetTextColor(Colour(kColorCaption));
    dc->DrawText(LoadString(kStrNoChart) + LoadString(kStrOpenChartName), client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (old != nullptr) dc->SelectObject(old);
    m_captionDrawn = true;
    return;
  }
  m_buttons.Show(UsesMarket(), m_market);
  // Laid out again with the DC being painted on, so that the text is measured on the device that
  // shows it.
  Layout(dc);
  if (m_whole.IsRectEmpty()) return;
  DrawTitle(dc);
  dc->SetBkMode(TRANSPARENT);
  DrawGrids(dc);
  DrawDateAxis(dc);
  DrawLines(dc);
  DrawDiffBars(dc);
  // Border and dividing line follow the grid, lines and bars, which would otherwise paint over
  // them.
  CDrawFunc::DrawChartBorder(dc, m_whole, Colour(kColorBorder));
  dc->FillSolidRect(CRect(m_whole.left, m_lower.top, m_whole.right, m_lower.top + 1), Colour(kColorBorder));
  CToolMgr* mgr = GetToolMgr();
  // The current tool is tracked last, on top of the finished chart. The inspector is left out when
  // the window has an owner pane.
  if (mgr != nullptr && !(mgr->GetCurToolType() == kToolTypeInspector && FindOwnerPane() != nullptr))
    mgr->TrackCurTool(this, dc, FALSE);
}

void CTickOpenBAWnd::DrawTitle(CDC* dc) {
  CFontRef font = GetModeData()->GetFontRef(0);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  // A cell is three markers wide with the marker centred in it. With a marker of 4 pixels the cell
  // is 12, so a label of 40 moves x on by 52; the unit text later starts a gap of cell / 3 = 4
  // after the last label.
  const int cell = 3 * dc->GetTextExtent(kMarker).cx;
  int x = m_titleRow.left;
  const std::pair<UINT, int> items[3] = {{kStrOpenBid, kColorSeries1}, {kStrOpenAsk, kColorSeries2},
                                         {kStrDifference, kColorOpenDiff}};
  for (const auto& [label, colour] : items) {
    dc->SetTextColor(Colour(colour));
    CRect marker(x, m_titleRow.top, x + cell, m_titleRow.bottom);
    dc->DrawText(kMarker, marker, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const std::string text = LoadString(label);
    CRect rect(marker.right, m_titleRow.top, marker.right + dc->GetTextExtent(text).cx, m_titleRow.bottom);
    dc->DrawText(text, rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    x = rect.right;
  }
  dc->SetTextColor(Colour(kColorText));
  const std::string unit = LoadString(kStrUnitTitle) + " : " + LoadString(CTickBAChartWnd::UnitStringIdOf(SymbolType()));
  CRect rect(x + cell / 3, m_titleRow.top, m_titleRow.right, m_titleRow.bottom);
  dc->DrawText(unit, rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (old != nullptr) dc->SelectObject(old);
}

void CTickOpenBAWnd::DrawGrids(CDC* dc) {
  CFontRef font = GetModeData()->GetSmallerFontRef(1);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetTextColor(Colour(kColorText));
  const int f = DigitFontHeight(dc);
  auto gridAt = [&](double value, const CRect& panel, double low, double high) {
    const int y = COpenBADays::ValueToY(value, panel, low, high);
    CDrawFunc::DrawArtLine(dc, CPoint(panel.left, y), CPoint(panel.right, y), kArtPatternDot, Colour(kColorGrid),
                           Colour(kColorBack));
    // Centres a box of the font's height on the grid line: for f = 13 it runs from y - 6 to y + 7.
    CRect label(m_labelColumn.left, y - f / 2, m_labelColumn.right, y - f / 2 + f);
    dc->DrawText(CTickBAChartWnd::FormatValueOf(SymbolType(), value, FALSE), label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  };
  const int upperRange = m_days.GetUpperHigh() - m_days.GetUpperLow();
  const int n = COpenBADays::PickValueDivisions(m_upper.bottom - m_labelColumn.top, f, upperRange);
  if (n >= 2) {
    const double d = static_cast<double>(upperRange) / n;
    // Only the inner lines are drawn, since the panel's edges have their own border. A range of
    // 100 to 500 with n = 4 gives d = 100 and lines at 200, 300 and 400.
    for (int k = 1; k < n; ++k) gridAt(m_days.GetUpperLow() + k * d, m_upper, m_days.GetUpperLow(), m_days.GetUpperHigh());
  }
  int low = 0, high = 0;
  m_days.GetLowerRange(m_lowerDivisions, low, high);
  if (m_lowerDivisions >= 1 && high != low) {
    const int m = m_lowerDivisions;
    // The lines are spaced from zero outwards: m = 5 and a span of 400 give d = 100 and lines from
    // -200 to 200. An even m = 4 runs g from -2 to 1. For m = 1 the divisor is 1, which avoids a
    // division by zero, and the single line lies at 0.
    const double d = static_cast<double>(m_days.GetLowerHigh() - m_days.GetLowerLow()) / (m == 1 ? 1 : m - 1);
    for (int g = -(m / 2); g <= -(m / 2) + m - 1; ++g) gridAt(g * d, m_lower, low, high);
  }
  if (old != nullptr) dc->SelectObject(old);
}

void CTickOpenBAWnd::DrawDateAxis(CDC* dc) {
  const auto& days = m_days.GetDays();
  const int first = m_days.FirstVisible(m_whole.Width());
  // Nothing is visible in an empty list, and days[first] below would read past its end.
  if (first >= static_cast<int>(days.size())) return;
  CFontRef font = GetModeData()->GetSmallerFontRef(1);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetTextColor(Colour(kColorHours));
  // Year and month together, 20240315 giving 202403, so the same month of another year still
  // counts as a change. The first visible day only sets the start and gets no line.
  int month = days[static_cast<size_t>(first)].date / 100;
  // Far to the left of any real position, so the first label is never taken as overlapping.
  int lastRight = -1 << 30;
  for (int i = first + 1; i < static_cast<int>(days.size()); ++i) {
    const int m = days[static_cast<size_t>(i)].date / 100;
    if (m == month) continue;
    month = m;
    const int x = DayX(i) + kLineOffset;
    CDrawFunc::DrawArtLine(dc, CPoint(x, m_whole.top), CPoint(x, m_whole.bottom), kArtPatternDot, Colour(kColorGrid),
                           Colour(kColorBack));
    const std::string text = StrFormat("%4d/%02d", m / 100, m % 100);
    const int width = dc->GetTextExtent(text).cx;
    CRect rect(std::max(0, x - width / 2), m_dateBand.top, std::max(0, x - width / 2) + width, m_dateBand.bottom);
    // Only the text is skipped when it would run into the previous label; the month's grid line is
    // already drawn.
    if (rect.left < lastRight) continue;
    dc->DrawText(text, rect, DT_CENTER | DT_TOP | DT_SINGLELINE);
    m_monthLabels.push_back(text);
    lastRight = rect.right;
  }
  if (old != nullptr) dc->SelectObject(old);
}

void CTickOpenBAWnd::DrawLines(CDC* dc) {
  const auto& days = m_days.GetDays();
  const int first = m_days.FirstVisible(m_whole.Width());
  if (first >= static_cast<int>(days.size())) return;
  const double low = m_days.GetUpperLow(), high = m_days.GetUpperHigh();
  const int width = std::max(1, GetModeData()->GetLineWidth());
  const int colours[2] = {kColorLine1, kColorLine2};
  for (int series = 0; series < 2; ++series) {
    // Starts the line at the panel's left side at the low value, so that even a single visible day
    // gives Polyline two points.
    std::vector<CPoint> points{CPoint(m_upper.left + 1, COpenBADays::ValueToY(low, m_upper, low, high))};
    for (int i = first; i < static_cast<int>(days.size()); ++i) {
      const OpenBADayRecord& d = days[static_cast<size_t>(i)];
      points.emplace_back(DayX(i) + kLineOffset,
                          COpenBADays::ValueToY(series == 0 ? d.value1 : d.value2, m_upper, low, high));
    }
    CPen pen(PS_SOLID, width, Colour(colours[series]));
    CPen* old = dc->SelectObject(&pen);
    dc->Polyline(points.data(), static_cast<int>(points.size()));
    // The pen is local to this turn of the loop and must be out of the DC before it is destroyed.
    dc->SelectObject(old);
    m_drawnLines.push_back(std::move(points));
  }
}

void CTickOpenBAWnd::DrawDiffBars(CDC* dc) {
  const auto& days = m_days.GetDays();
  int low = 0, high = 0;
  m_days.GetLowerRange(m_lowerDivisions, low, high);
  // Bars grow from the row of value 0 on the same scale as the lower grid. Taking min and max of
  // the two rows keeps the rectangle upright for either sign.
  const int zero = COpenBADays::ValueToY(0, m_lower, low, high);
  for (int i = m_days.FirstVisible(m_whole.Width()); i < static_cast<int>(days.size()); ++i) {
    const int diff = days[static_cast<size_t>(i)].difference;
    if (diff == 0) continue;
    const int y = COpenBADays::ValueToY(diff, m_lower, low, high);
    const int x = DayX(i);
    dc->FillSolidRect(CRect(x, std::min(y, zero), x + kBarWidth, std::max(y, zero)),
                      Colour(diff > 0 ? kColorLine1 : kColorLine2));
    ++m_drawnBars;
  }
}

std::string CTickOpenBAWnd::DayText(int date) const {
  // Splits a YYYYMMDD number: 20240315 gives 2024, 202403 % 100 = 3 and 15, shown as 2024/03/15.
  return StrFormat("%4d/%02d/%02d", date / 10000, date / 100 % 100, date % 100);
}

// ---- the tools --------------------------------------------------------------------------------------------------------

bool CTickOpenBAWnd::AreaOf(int area, CRect& rect, double& low, double& high) const {
  // Hands the conversions the panel and the same value range that painting uses: area 0 is the
  // upper panel, area 1 the lower one with its divisions. An unsupported key, another area or an
  // empty panel gives false.
  if (!IsKeySupported()) return false;
  if (area == 0) {
    rect = m_upper;
    low = m_days.GetUpperLow();
    high = m_days.GetUpperHigh();
  } else if (area == 1) {
    rect = m_lower;
    int l = 0, h = 0;
    m_days.GetLowerRange(m_lowerDivisions, l, h);
    low = l;
    high = h;
  } else {
    return false;
  }
  return !rect.IsRectEmpty();
}

BOOL CTickOpenBAWnd::GetChartRect(CRect* rect, int area) const {
  if (rect == nullptr) return FALSE;
  *rect = area == 0 ? m_upper : area == 1 ? m_lower : m_whole;
  return TRUE;
}

int CTickOpenBAWnd::GetAreaFreq(int area) { return GetAreaInfo(area, nullptr) ? kOpenToolFreq : -1; }

BOOL CTickOpenBAWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  // A pending layout is done first, since the rectangles below would otherwise belong to the old
  // size or ranges.
  if (TakeToolLayout()) Layout(nullptr);
  CRect rect;
  double low = 0, high = 0;
  if (point == nullptr || out == nullptr || !AreaOf(area, rect, low, high)) return FALSE;
  // The upper panel serves for both areas because the two share their left and right edges.
  const int day = m_days.NearestDay(point->x, m_upper, m_whole.Width());
  if (day < 0) return FALSE;
  const OpenBADayRecord& d = m_days.GetDays()[static_cast<size_t>(day)];
  *out = CToolLogicPoint();
  out->nBarOffset = day;
  // The price comes from the exact height of the point, while the bar values below are those of
  // the nearest day, so the two usually differ.
  out->dPrice = COpenBADays::YToValue(point->y, rect, low, high);
  out->nDate = d.date;
  out->nTimeKey = day;
  out->nBarValue1 = d.value1;
  out->nBarValue2 = d.value2;
  out->nBarValue4 = d.difference;
  return TRUE;
}

BOOL CTickOpenBAWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) {
  if (TakeToolLayout()) Layout(nullptr);
  if (visible != nullptr) *visible = FALSE;
  CRect rect;
  double low = 0, high = 0;
  if (out == nullptr || point == nullptr || !AreaOf(area, rect, low, high)) return FALSE;
  const int count = static_cast<int>(m_days.GetDays().size());
  const int first = m_days.FirstVisible(m_whole.Width());
  const bool inside = point->nBarOffset >= first && point->nBarOffset < count;
  if (visible != nullptr) *visible = inside ? TRUE : FALSE;
  if (!inside && !clamp) return FALSE;
  // With clamp, a hidden day moves to the nearest visible end: for first = 10 and 30 days, index 5
  // becomes 10. The call returns TRUE then while visible stays FALSE. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp requires.
  const int day = std::clamp(point->nBarOffset, first, std::max(first, count - 1));
  *out = CPoint(DayX(day) + kLineOffset, COpenBADays::ValueToY(point->dPrice, rect, low, high));
  return TRUE;
}

BOOL CTickOpenBAWnd::StoredToLogical(int area, int freq, int date, int /*timeKey*/, double price, CToolLogicPoint* out,
                                     BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  if (out == nullptr || freq != kOpenToolFreq || !GetAreaInfo(area, nullptr)) return FALSE;
  const auto& days = m_days.GetDays();
  for (int i = 0; i < static_cast<int>(days.size()); ++i) {
    // Only an exact date matches, never the nearest day. The price is passed through as stored,
    // and a day scrolled out on the left is still found but reported as not visible.
    if (days[static_cast<size_t>(i)].date != date) continue;
    *out = CToolLogicPoint();
    out->nBarOffset = i;
    out->nTimeKey = i;
    out->nDate = date;
    out->dPrice = price;
    if (visible != nullptr) *visible = i >= m_days.FirstVisible(m_whole.Width()) ? TRUE : FALSE;
    return TRUE;
  }
  return FALSE;
}

BOOL CTickOpenBAWnd::UpdateBarIndex(int area, ToolPoint* point) {
  CToolLogicPoint logical;
  if (point == nullptr ||
      !StoredToLogical(area, kOpenToolFreq, point->nDate, point->nTimeKey, point->dPrice, &logical, nullptr))
    return FALSE;
  // The index of a stored point goes stale when the list of days changes, so it is looked up again
  // by date. When the date is not found, the old index is left in place.
  point->nBarIndex = logical.nBarOffset;
  return TRUE;
}

BOOL CTickOpenBAWnd::FormatAreaValue(int area, double value, std::string& out) {
  if (!GetAreaInfo(area, nullptr)) return FALSE;
  out = CTickBAChartWnd::FormatValueOf(SymbolType(), value, TRUE);
  return TRUE;
}

// Both the index and the date have to match the last day, so an index kept from an older list does
// not count as the latest by chance. Repaint asks for this state before it sends a new value to
// the tool.
void CTickOpenBAWnd::UpdateAtLatest(int /*area*/, int date, int index) {
  const auto& days = m_days.GetDays();
  SetAtLatest(index >= 0 && index < static_cast<int>(days.size()) && days[static_cast<size_t>(index)].date == date &&
                      index == static_cast<int>(days.size()) - 1
                  ? TRUE
                  : FALSE);
}

namespace {

// Gives the index of the date, or -1 when the list does not hold it; the callers below treat -1 as
// no day.
int DayOfPoint(const std::vector<OpenBADayRecord>& days, int date) {
  for (int i = 0; i < static_cast<int>(days.size()); ++i)
    if (days[static_cast<size_t>(i)].date == date) return i;
  return -1;
}

}  // namespace

// The lines are cleared before the search, so a point whose day is gone returns 0 with an empty
// list.
int CTickOpenBAWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  lines.clear();
  const int day = GetAreaInfo(area, nullptr) ? DayOfPoint(m_days.GetDays(), point.nDate) : -1;
  if (day < 0) return 0;
  const OpenBADayRecord& d = m_days.GetDays()[static_cast<size_t>(day)];
  const std::string unit = LoadString(CTickBAChartWnd::UnitStringIdOf(SymbolType()));
  const auto value = [&](int v) { return CTickBAChartWnd::FormatValueOf(SymbolType(), v, FALSE) + unit; };
  lines.push_back({LoadString(kStrSymbol), GetKeySymbolName(GetStockKey()), Colour(kColorText), {}});
  lines.push_back({LoadString(kStrTime), DayText(d.date), Colour(kColorText), {}});
  lines.push_back({LoadString(kStrOpenBid), value(d.value1), Colour(kColorSeries1), {}});
  lines.push_back({LoadString(kStrOpenAsk), value(d.value2), Colour(kColorSeries2), {}});
  lines.push_back({LoadString(kStrDifference), value(d.difference), Colour(kColorOpenDiff), {}});
  return static_cast<int>(lines.size());
}

std::string CTickOpenBAWnd::GetInspectorText(int day) const {
  const auto& days = m_days.GetDays();
  // Also catches the -1 that GetStatusText passes on when DayOfPoint finds no day; the text is
  // empty then.
  if (day < 0 || day >= static_cast<int>(days.size())) return std::string();
  const OpenBADayRecord& d = days[static_cast<size_t>(day)];
  const std::string unit = LoadString(CTickBAChartWnd::UnitStringIdOf(SymbolType()));
  const auto value = [&](int v) { return CTickBAChartWnd::FormatValueOf(SymbolType(), v, FALSE) + unit; };
  return GetKeySymbolName(GetStockKey()) + " " + DayText(d.date) + " " + LoadString(kStrOpenBid) + ":" +
         value(d.value1) + " " + LoadString(kStrOpenAsk) + ":" + value(d.value2) + " " + LoadString(kStrDifference) +
         ":" + value(d.difference);
}

// Draws nothing: it only tells whether the point's date is among the loaded days for this
// frequency and area.
BOOL CTickOpenBAWnd::MarkBar(const ToolPoint& point, int freq, int area) {
  return freq == kOpenToolFreq && GetAreaInfo(area, nullptr) && DayOfPoint(m_days.GetDays(), point.nDate) >= 0
             ? TRUE
             : FALSE;
}

void CTickOpenBAWnd::GetStatusText(int /*area*/, const CToolLogicPoint* point, std::string& out) {
  out = point != nullptr ? GetInspectorText(DayOfPoint(m_days.GetDays(), point->nDate)) : std::string();
}

// ---- the cursor's labels --------------------------------------------------------------------------------------------

void CTickOpenBAWnd::ShowCursorLabels(int area, double value, int day, BOOL show) {
  CTickModeData* data = GetModeData();
  CRect rect;
  double low = 0, high = 0;
  const auto& days = m_days.GetDays();
  // One exit hides both labels, whether the cursor has left or the day or panel cannot be
  // resolved, so no label stays behind at an old place.
  if (!show || data == nullptr || day < 0 || day >= static_cast<int>(days.size()) || !AreaOf(area, rect, low, high)) {
    m_timeLabel.HideLabel();
    m_valueLabel.HideLabel();
    return;
  }
  const CFontRef font = data->GetSmallerFontRef(1);
  const int date = days[static_cast<size_t>(day)].date;
  const int x = DayX(day) + kLineOffset;
  const CRect band = m_dateBand;
  m_timeLabel.ShowTextAt(StrFormat("%d/%d/%d", date / 10000, date / 100 % 100, date % 100), font, [&](CSize size) {
    // Centred under the day but kept inside the band: with a band of 0 to 400, a label 60 wide and
    // x = 390, the left edge is min(360, 340) = 340. For a label wider than the band the left edge
    // wins.
    const int left = std::max(static_cast<int>(band.left), std::min(x - size.cx / 2, static_cast<int>(band.right) - size.cx));
    return CPoint(left, band.top);
  });
  const int y = COpenBADays::ValueToY(value, rect, low, high);
  const CRect column = m_labelColumn;
  m_valueLabel.ShowTextAt(CTickBAChartWnd::FormatValueOf(SymbolType(), value, TRUE), font, [&](CSize size) {
    // Centred on the value's row and held inside the column. The inner max keeps the bounds in
    // order when the column is shorter than the label.
    const int top = std::clamp(y - size.cy / 2, static_cast<int>(column.top),
                               std::max(static_cast<int>(column.top), static_cast<int>(column.bottom) - size.cy));
    return CPoint(column.left, top);
  });
}

void CTickOpenBAWnd::FollowCursor(int area, const CToolLogicPoint& point, BOOL shown) {
  // nBarOffset is the day's index in m_days, as PixelToLogical sets it.
  ShowCursorLabels(area, point.dPrice, point.nBarOffset, shown);
}
