// The small K window's answers to the drawing tools and the inspector: each coordinate service hands its own chart
// object the area's rectangle and the bar offset with the tool's arguments, as the K-line chart windows do, and the
// two labels at the price axis and the time axis follow the inspector's point.
#include <algorithm>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/kchart/KReadoutTypes.h"
#include "ta/kchart/TAObj.h"
#include "ta/objects/InspItem.h"
#include "tick/TickChartTypes.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/kwnd/TickKWnd.h"

using namespace tickk;

// The common gate of the coordinate services: true means that the chart object and the stock key
// exist and the area has a size, so callers use both without testing them again. On false the
// rectangle may have been overwritten with an empty one.
bool CTickKWnd::ToolArea(int area, CRect& rect) const {
  if (area < 0 || area > 1 || m_taObj == nullptr || GetStockKey() == nullptr) return false;
  rect = m_rects.area[area];
  return !rect.IsRectEmpty();
}

BOOL CTickKWnd::GetAreaInfo(int area, void* areaInfo) const {
  CRect rect;
  if (!ToolArea(area, rect)) return FALSE;
  // A null areaInfo makes this a plain test of the area, which is how GetAreaFreq uses it.
  if (areaInfo != nullptr) {
    // The tick windows' form of an area: its rectangle and the span of its bars.
    auto* info = static_cast<TickChartAreaInfo*>(areaInfo);
    info->area = rect;
    m_taObj->GetBarSpanRect(rect, m_barOffset, info->span);
    info->valid = TRUE;
  }
  return TRUE;
}

int CTickKWnd::GetAreaFreq(int area) { return GetAreaInfo(area, nullptr) ? ResolveFreq(GetStockKey()) : -1; }

BOOL CTickKWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  CStockKey* key = GetStockKey();
  CRect rect;
  if (point == nullptr || out == nullptr || !ToolArea(area, rect)) return FALSE;
  // The key was fetched before the checks but is used only here, after ToolArea has found it
  // non-null.
  return m_taObj->PixelToLogicalPoint(&key->GetAttr(), ResolveFreq(key), area, rect, m_barOffset, FALSE, *point,
                                      *out);
}

BOOL CTickKWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) {
  CRect rect;
  if (out == nullptr || point == nullptr || !ToolArea(area, rect)) return FALSE;
  return m_taObj->LogicalPointToPixel(area, rect, m_barOffset, FALSE, *point, clamp, *out, visible);
}

BOOL CTickKWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                BOOL* visible) {
  // GetAreaFreq answers -1 for an unusable area, so a negative frequency is refused first;
  // otherwise -1 would match it and reach a chart object that may be null.
  if (out == nullptr || freq < 0 || freq != GetAreaFreq(area)) return FALSE;
  return m_taObj->StoredToLogicalPoint(freq, date, timeKey, price, *out, visible);
}

BOOL CTickKWnd::PlaceOffscreen(int area, const ToolData* record, const ToolPoint* point, CPoint* out, BOOL* visible,
                               BOOL) {
  // A bar scrolled out of the window still has its place beyond the edge, so a line through it is drawn.
  return PlaceStoredPoint(area, record, point, out, visible);
}

void CTickKWnd::GetTimeAxisStrip(CRect* strip) { *strip = m_rects.timeAxis; }

int CTickKWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  // Cleared before any check, so a return of 0 also leaves the caller with an empty list.
  lines.clear();
  CStockKey* key = GetStockKey();
  CRect rect;
  if (key == nullptr || GetModeData() == nullptr || !ToolArea(area, rect)) return 0;
  ToolPoint shown = point;
  int offset = 0;
  // The bar index is looked up again by date and time key among the bars now held. If the bar is
  // not found, the index passed in stands.
  if (m_taObj->FindToolBarOffset(point.nDate, point.nTimeKey, offset)) shown.nBarIndex = offset;
  m_taObj->GetInspectorRows(&key->GetAttr(), FALSE, area, shown, lines, TRUE, 0);
  return static_cast<int>(lines.size());
}

void CTickKWnd::UpdateAtLatest(int, int date, int timeKey) {
  int offset = 0;
  const int bars = m_taObj != nullptr ? m_taObj->GetBarCount() : 0;
  // Needs both the tool's bar among the records and a range that reaches the newest one: with 250
  // bars, last must be 249 or more. The test for bars keeps an empty chart from passing, since
  // last >= -1 would hold.
  SetAtLatest(m_taObj != nullptr && m_taObj->FindToolBarOffset(date, timeKey, offset) && bars > 0 &&
                      m_range.last >= bars - 1
                  ? TRUE
                  : FALSE);
}

BOOL CTickKWnd::MarkBar(const ToolPoint& point, int, int area) {
  // The point and its area are kept so that UpdateValueLabels can place the labels again later
  // without a new point. The answer is TRUE even when the labels end up hidden.
  m_inspected = point;
  m_inspectedArea = area;
  UpdateValueLabels();
  return TRUE;
}

void CTickKWnd::HideValueLabels() {
  // The handle is tested first because the labels may not have been created yet.
  if (m_valueLabel.GetSafeHwnd() != nullptr && m_valueLabel.IsWindowVisible()) m_valueLabel.ShowWindow(SW_HIDE);
  if (m_timeLabel.GetSafeHwnd() != nullptr && m_timeLabel.IsWindowVisible()) m_timeLabel.ShowWindow(SW_HIDE);
}

void CTickKWnd::UpdateValueLabels() {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CRect rect;
  int offset = 0;
  // The order matters: ToolArea proves the chart object exists before the lookups below call it,
  // and the offset must be found before IsToolOffsetShown is asked about it. Any failure hides
  // both labels, so none stays behind at an old bar.
  if (key == nullptr || data == nullptr || m_inspectedArea < 0 || !ToolArea(m_inspectedArea, rect) ||
      m_valueLabel.GetSafeHwnd() == nullptr ||
      !m_taObj->FindToolBarOffset(m_inspected.nDate, m_inspected.nTimeKey, offset) ||
      !m_taObj->IsToolOffsetShown(offset)) {
    HideValueLabels();
    return;
  }
  KCursorLabelArgs args;
  args.barOffset = offset;
  args.value = m_inspected.dPrice;
  args.area = m_inspectedArea;
  args.areaRect = CTAObj::GetBarSlotRect(rect, m_barOffset);
  args.valueX = m_rects.priceAxis.left;
  args.dateBaseY = m_rects.timeAxis.top;
  KCursorLabels labels;
  CDC dc;
  // A memory context compatible with the screen, handed to the label calculation so that it needs
  // no paint in progress; it is released when the function returns.
  dc.CreateCompatibleDC(nullptr);
  if (!m_taObj->CalcCursorLabels(&key->GetAttr(), &dc, args, labels)) {
    HideValueLabels();
    return;
  }
  const CFontRef font = data->GetSmallerFontRef(kDigitFont);
  // Sets one label's text and font, then places it by the size that SetFont hands back, so the
  // position can only be worked out after both are set.
  auto place = [&](CToolYValueWnd& label, const std::string& text, CPoint anchor, bool timeLabel) {
    // Read before the text is replaced, since the test for an unchanged label below compares
    // against it.
    const std::string before = label.GetWindowText();
    label.SetWindowText(text);
    CRect size;
    label.SetFont(font, &size);
    int left = anchor.x;
    // The time label stays left of the price axis strip's right edge.
    if (timeLabel) left = std::min(left, static_cast<int>(m_rects.priceAxis.right) - size.Width());
    // The value label is centred on its anchor: y 50 and height 12 give top 44. The time label
    // hangs half its height below: y 128 gives top 134.
    const int top = timeLabel ? anchor.y + size.Height() / 2 : anchor.y - size.Height() / 2;
    const CRect at(left, top, left + size.Width(), top + size.Height());
    CRect was;
    label.GetWindowRect(&was);
    // GetWindowRect answers in screen coordinates, while the new place is in this window's; they
    // can be compared only after this.
    ScreenToClient(GetSafeHwnd(), &was);
    // A visible label with the same text and place is left alone, which spares a repaint on each
    // repeated update.
    if (before == text && label.IsWindowVisible() && was == at) return;
    // Moved without a repaint, shown without being activated, then painted at once by UpdateWindow
    // instead of waiting for the next paint message.
    label.MoveWindow(at, FALSE);
    label.ShowWindow(SW_SHOWNOACTIVATE);
    label.UpdateWindow();
  };
  place(m_valueLabel, labels.valueText, labels.valuePos, false);
  place(m_timeLabel, labels.dateText, labels.datePos, true);
}
