// The user's orders and fills of the day as marks on the intraday chart's price area: at the time and price of each
// group of trade records an arrow, and beside it a shaded price box and a shaded quantity box per record, laid out
// so that they stay inside the price area.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// A trade record's time of day in seconds (local time); -1 without a time.
int TradeSecondsOfDay(std::int64_t time) {
  if (time <= 0) return -1;
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return -1;
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// A record's price as a whole number of its decimal places.
int TradeWholePrice(const COrder& record) {
  // A price of 12.34 with two decimals is scaled by 100 to about 1234, the unit the bounds of the
  // price scale are compared in.
  return static_cast<int>(COrderUtil::Double2Long(record.price * std::pow(10.0, record.decimals)));
}

// The records a group shows: fills, and orders that still work at the exchange.
bool TradeIsShown(const COrder& record) {
  if (record.status == kOrderStatusFilled) return true;
  return record.status == kOrderStatusWorking && record.IsWorking() && record.flag == kOrderFlagAccepted;
}

}  // namespace

// Splits each group of records into buys and sells and hands each side to DrarEvoruGroup as a mark
// of its own. Records of another side, null entries and those TradeIsShown rejects are dropped.
// The two vectors hold borrowed pointers, used only during the call.
void CTickChartWnd::DrarEvoruMarks(CDC* dc, const TickChartLayout& layout) {
  const CTickModeData* data = GetModeData();
  if (dc == nullptr || DealMgr() == nullptr || GetStockKey() == nullptr || data == nullptr ||
      data->GetShowMOPrice() == 0)
    return;
  for (const auto& [group, records] : m_mapTradeMarks) {
    std::vector<const COrder*> buys, sells;
    for (const COrder* record : records) {
      if (record == nullptr || !TradeIsShown(*record)) continue;
      if (record->side == 'B') buys.push_back(record);
      else if (record->side == 'S') sells.push_back(record);
    }
    const BOOL both = !buys.empty() && !sells.empty() ? TRUE : FALSE;
    if (!buys.empty()) DrarEvoruGroup(dc, layout, buys, TRUE, both);
    if (!sells.empty()) DrarEvoruGroup(dc, layout, sells, FALSE, both);
  }
}

// Tries up to four positions for the boxes, draws the first that fits and returns the number of
// rows drawn, or 0 when nothing is. The layout travels through m_tradeLayout, shared with
// LayoutTradeGroup and the placing methods, so it describes only the group handled last.
int CTickChartWnd::DrarEvoruGroup(CDC* dc, const TickChartLayout& layout, const std::vector<const COrder*>& records,
                                  BOOL firstSide, BOOL bothSides) {
  CTickModeData* data = GetModeData();
  if (dc == nullptr || data == nullptr || records.empty() || layout.price.IsRectEmpty()) return 0;
  // With both sides in one group the buys start above the point and the sells below it, so they part.
  const BOOL startUp = bothSides ? firstSide : TRUE;
  // Both horizontal sides are tried before the vertical direction flips: buys of a two-sided group
  // go right-up, left-up, right-down, left-down, and sells start with right-down.
  const std::pair<BOOL, BOOL> tries[] = {{TRUE, startUp}, {FALSE, startUp}, {TRUE, !startUp}, {FALSE, !startUp}};
  bool placed = false;
  for (const auto& [right, up] : tries) {
    m_tradeLayout.right = right;
    m_tradeLayout.up = up;
    if (LayoutTradeGroup(dc, layout, records)) {
      placed = true;
      break;
    }
    // LayoutTradeGroup leaves rows filled when only the fit failed and empty when it gave up
    // earlier, and that difference ends the loop here.
    if (m_tradeLayout.rows.empty()) return 0;  // the group's point is not on the chart: no layout can help
  }
  if (!placed) return 0;
  CFontRef large = data->GetFontRef(1);
  CFontRef small = data->GetFontRef(0);
  if (large == nullptr || small == nullptr) return 0;
  const CColorSet* colours = GetColorSet();
  // No return lies between here and RestoreDC, which undoes the clipping, the background mode and
  // the text colour.
  dc->SaveDC();
  // Only the boxes were tested against the price area; an arrow near its edge can reach past it
  // and is cut off here.
  dc->IntersectClipRect(layout.price);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours != nullptr ? colours->GetColor(kChartColorHour) : 0);
  int colour = kChartColorTradeBuy;
  TradeMarkColor(records.front()->side, records.front()->status, colour);
  // The arrow points at the mark's point from the side the boxes stand on.
  CDrawFunc::DrawArrow(dc, m_tradeLayout.arrow, m_tradeLayout.up ? FALSE : TRUE,
                       colours != nullptr ? colours->GetColor(colour) : 0);
  const COLORREF shade = colours != nullptr ? colours->GetColor(kChartColorTradeBox) : 0;
  CFont* old = dc->SelectObject(&large->GetFont());
  for (TradeBoxRow& row : m_tradeLayout.rows) {
    CDrawFunc::DrawAdumbrate(dc, row.price, shade);
    dc->SelectObject(&large->GetFont());
    dc->DrawText(row.priceText, &row.price, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CDrawFunc::DrawAdumbrate(dc, row.quantity, shade);
    dc->SelectObject(&small->GetFont());
    dc->DrawText(row.quantityText, &row.quantity, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  dc->SelectObject(old);
  dc->RestoreDC(-1);
  return static_cast<int>(m_tradeLayout.rows.size());
}

// Measures the texts, then places the arrow and one row of boxes per record for the right and up
// flags the caller has set in m_tradeLayout. It can return FALSE with rows filled, which means
// that the point was found but a box fell outside the area.
BOOL CTickChartWnd::LayoutTradeGroup(CDC* dc, const TickChartLayout& layout,
                                     const std::vector<const COrder*>& records) {
  m_tradeLayout.rows.clear();
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  if (dc == nullptr || data == nullptr || key == nullptr || records.empty()) return FALSE;
  CFontRef large = data->GetFontRef(1);
  CFontRef small = data->GetFontRef(0);
  if (large == nullptr || small == nullptr) return FALSE;
  CPoint point;
  if (!TradeMarkPoint(*records.front(), layout.price, point)) return FALSE;
  std::vector<TradeBoxRow> rows;
  // All boxes of the group share one size, the widest text by the taller font, so that rows and
  // columns line up.
  CSize box(0, std::max(large->GetHeight(), small->GetHeight()));
  for (const COrder* record : records) {
    TradeBoxRow row;
    row.priceText = key->GetAttr().GetPriceString(TradeWholePrice(*record));
    row.quantityText = std::to_string(record->quantity);
    box.cx = std::max({box.cx, large->CalcTextSize(dc, row.priceText).cx, small->CalcTextSize(dc, row.quantityText).cx});
    rows.push_back(std::move(row));
  }
  box.cx += 2 * std::max(1, large->GetChineseWidth() / 4);
  box.cy = std::max(box.cy, 1);
  // The arrow stands between the point and the boxes, one line tall.
  const int arrowTop = m_tradeLayout.up ? point.y - box.cy : point.y + 1;
  m_tradeLayout.point = point;
  m_tradeLayout.arrow = CRect(point.x - box.cy / 2, arrowTop, point.x - box.cy / 2 + box.cy, arrowTop + box.cy);
  bool fits = true;
  // With the point at y 100 and boxes 14 high, an upward arrow covers 86 to 99 and the rows 72 to
  // 85, then 58 to 71; downward the arrow covers 101 to 114 and the first row 115 to 128.
  for (size_t i = 0; i < rows.size(); ++i) {
    const int step = static_cast<int>(i + 1) * box.cy;
    const CPoint anchor(point.x, m_tradeLayout.up ? point.y - step : point.y + 1 + step);
    if (!PlaceTradeBoxes(layout.price, anchor, box, rows[i].price, rows[i].quantity)) fits = false;
  }
  m_tradeLayout.rows = std::move(rows);
  return fits ? TRUE : FALSE;
}

// Gives the pixel of a record's time and price; out is meaningful only with TRUE, as x may already
// be set when a later test fails.
BOOL CTickChartWnd::TradeMarkPoint(const COrder& record, const CRect& priceArea, CPoint& out) const {
  const CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  const int time = TradeSecondsOfDay(record.time);
  if (key == nullptr || data == nullptr || time < 0) return FALSE;
  if (data->GetChart() == kChartKindTickIndex) {
    if (m_arTickTimes.empty() || time < static_cast<int>(m_arTickTimes.front()) ||
        time > static_cast<int>(m_arTickTimes.back()))
      return FALSE;
    out.x = TimeToIndexX(priceArea, time);
    if (out.x < 0) return FALSE;
  } else {
    CRect area(priceArea);
    // The inset is applied to a copy, used for x only; the price scale below takes the full
    // priceArea.
    ApplyLeftInset(nullptr, &area, nullptr, nullptr);
    if (FindSession(time) < 0) return FALSE;
    out.x = TimeToX(area, time, FALSE);
    int minute = -1;
    if (!XToMinuteIndex(key, area, out.x, minute) || minute < 0) return FALSE;
  }
  PriceScaleParams scale;
  const int price = TradeWholePrice(record);
  // A price beyond the scale is refused, not moved to the edge, so no mark stands at a price it
  // does not have.
  if (!GetPriceScaleParams(key, priceArea, scale) || price > scale.maximum || price < scale.minimum) return FALSE;
  out.y = PriceToY(price, scale);
  return TRUE;
}

// The price box touches the point and the quantity box stands outside it: leftwards, with x 200
// and width 40, price spans 160 to 199 and quantity 120 to 159.
BOOL CTickChartWnd::PlaceTradeBoxes(const CRect& area, CPoint point, CSize box, CRect& first, CRect& second) const {
  if (m_tradeLayout.right) return PlaceTradeBoxesSimple(area, point, box, first, second);
  const int top = m_tradeLayout.up ? point.y - box.cy : point.y;
  first = CRect(point.x - box.cx, top, point.x, top + box.cy);
  second = CRect(point.x - 2 * box.cx, top, point.x - box.cx, top + box.cy);
  // Testing the two outermost corners covers both boxes, and the 1 is taken off because right and
  // bottom are exclusive.
  return area.PtInRect(second.TopLeft()) && area.PtInRect(CPoint(first.right - 1, first.bottom - 1)) ? TRUE : FALSE;
}

BOOL CTickChartWnd::PlaceTradeBoxesSimple(const CRect& area, CPoint point, CSize box, CRect& first,
                                          CRect& second) const {
  const int top = m_tradeLayout.up ? point.y - box.cy : point.y;
  first = CRect(point.x, top, point.x + box.cx, top + box.cy);
  second = CRect(point.x + box.cx, top, point.x + 2 * box.cx, top + box.cy);
  return area.PtInRect(first.TopLeft()) && area.PtInRect(CPoint(second.right - 1, second.bottom - 1)) ? TRUE : FALSE;
}
