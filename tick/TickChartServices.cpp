// The intraday chart's small services: the four CDP levels from the symbol's named price levels, the alignment of
// a comparison symbol's ticks with the chart's own, the per-minute records of indicators 67 and 68, the colours and
// labels of trade marks, the text of a priced field, and a horizontal price line with its label.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "ext/trade/DealConstants.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// Case-insensitive equality of two level names.
bool SvcSameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, so both bytes go through unsigned
  // char; a byte above 127 would be negative where char is signed.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A valid tick time of the day (seconds, 1 to 86400).
bool SvcValidTime(int time) { return time >= 1 && time <= kChartSecondsPerDay; }

}  // namespace

// ---- CDP levels --------------------------------------------------------------------------------------------------

bool CTickChartWnd::LoadCdpLabels(const CStockKey* key) {
  // The labels are reset before the key is tested, so a call without a symbol leaves none behind.
  // True means only that there was a symbol: it is returned even when no row matched a level.
  for (CdpLabel& label : m_cdpLabels) label = CdpLabel{};
  if (key == nullptr) return false;
  std::array<std::string, kChartCdpLevels> names;
  for (int i = 0; i < kChartCdpLevels; ++i) names[static_cast<size_t>(i)] = LoadString(kChartStrCdpFirst + i);
  const int decimals = key->GetAttr().GetDecimalPt();
  const double unit = std::pow(10.0, decimals);
  const int rows = key->GetDBItemCount(kChartCdpDbKind, std::string());
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::string>* item = key->GetDBItemStringArrayAt(kChartCdpDbKind, row, std::string());
    if (item == nullptr || item->size() < 2) continue;
    std::vector<std::string> info;
    if (!key->GetInfoStringArray(kChartCdpDbKind, (*item)[0], info) || info.empty()) continue;
    // Prices are whole numbers scaled by the symbol's decimals. The added half rounds to the
    // nearest unit: with 2 decimals, 1.15 times 100 is 114.99999999999999 in a double, which a
    // plain cast would cut to 114, and here gives 115.
    const int value = static_cast<int>(std::floor(std::strtod((*item)[1].c_str(), nullptr) * unit + 0.5));
    const std::string priceText = key->GetAttr().GetSymbolType() == kChartSymbolTypeHundredths
                                      ? StrFormat("%.f", value / 100.0)
                                      : key->GetAttr().GetPriceString(value);
    // Only the name in info[0] ties a row to its level, not the row's position. When two rows
    // carry the same name, the later one wins.
    for (size_t level = 0; level < names.size(); ++level) {
      if (!SvcSameName(info[0], names[level])) continue;
      m_cdpLabels[level].value = value;
      m_cdpLabels[level].priceText = priceText;
      m_cdpLabels[level].description = info.size() > 1 ? info[1] : std::string();
    }
  }
  // Levels of one price share one label: the lower level's description leads, the higher follows, and a joint
  // text travels on down while the levels below are equal too.
  auto present = [&](size_t i) { return m_cdpLabels[i].value != kChartMissing; };
  auto equal = [&](size_t a, size_t b) { return present(a) && present(b) && m_cdpLabels[a].value == m_cdpLabels[b].value; };
  // The index is tested before it is lowered, so the unsigned value never wraps inside the body.
  // Only neighbouring levels are compared. If levels 1, 2 and 3 are equal with descriptions B, C
  // and D, upper 2 gives levels 2 and 3 the lines D, C, and upper 1 then gives levels 1 to 3 the
  // lines D, C, B.
  for (size_t upper = m_cdpLabels.size() - 1; upper-- > 0;) {
    if (!equal(upper, upper + 1)) continue;
    const std::string joint = m_cdpLabels[upper + 1].description + "\n" + m_cdpLabels[upper].description;
    for (size_t i = upper; i < m_cdpLabels.size() && (i == upper || equal(i - 1, i)); ++i) m_cdpLabels[i].description = joint;
  }
  return true;
}

// ---- Comparison ticks and session bars ---------------------------------------------------------------------------

int CTickChartWnd::FindTickAfterTime(const CStockKey* key, int from, int to, int time) const {
  // The result is the index just before the first later tick. With times 100, 160 and 220 and a
  // time of 170, tick 2 is the first later one and 1 is returned. Ticks without a time or price
  // cannot end the scan, and when none is later the result is the end of the range.
  for (int i = from; i <= to; ++i) {
    const int tickTime = GetTickField(key, m_nTickFreq, i, kTickFieldTime);
    const int price = GetTickField(key, m_nTickFreq, i, kFieldLast);
    if (tickTime == kChartMissing || price == kChartMissing) continue;
    if (tickTime > time) return i == 0 ? to : i - 1;
  }
  return to;
}

// Finds where the chart's own time span falls in the comparison symbol's ticks. Only the front and
// back of m_arTickTimes are read, so it must be in time order. The second search starts at first
// and does not scan the earlier ticks again.
bool CTickChartWnd::FindBenchmarkTickRange(const CStockKey* benchmark, int count, int& first, int& last) const {
  first = last = -1;
  if (m_arTickTimes.empty() || count <= 0) return false;
  first = FindTickAfterTime(benchmark, 0, count - 1, static_cast<int>(m_arTickTimes.front()));
  if (first < 0) return false;
  last = FindTickAfterTime(benchmark, first, count - 1, static_cast<int>(m_arTickTimes.back()));
  return last >= 0;
}

// first and last are input as well as output: they bring in the bars to search and leave narrowed
// to the session. They stay untouched whenever the result is false, which includes a chart with a
// single session.
bool CTickChartWnd::FindSessionBars(const CStockKey* key, int session, int& first, int& last) const {
  if (m_nSessionCount <= 1 || session < 0 || session >= static_cast<int>(m_arSessionStart.size()) ||
      session >= static_cast<int>(m_arSessionEnd.size()) || first > last)
    return false;
  const int frequency = CurrentFrequency();
  const int start = static_cast<int>(m_arSessionStart[static_cast<size_t>(session)]);
  const int end = static_cast<int>(m_arSessionEnd[static_cast<size_t>(session)]);
  // Bars without a time take the time of the bar before them, so the times stay ordered for the search.
  auto timeOf = [&](int i) {
    // The walk back stops at first, inside the caller's range. Bars ahead of the first known time
    // report -1 and so sort before any session start of 0 or later.
    for (int j = i; j >= first; --j)
      if (const int t = GetTickField(key, frequency, j, kTickFieldTime); t != kChartMissing) return t;
    return -1;
  };
  int lo = first, hi = last + 1;  // the first bar at or after the session start
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (timeOf(mid) < start) lo = mid + 1; else hi = mid;
  }
  const int begin = lo;
  // lo carries over from the first search, because the first bar past the end cannot come before
  // the session's first bar while end is not earlier than start.
  hi = last + 1;  // the first bar after the session end
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (timeOf(mid) <= end) lo = mid + 1; else hi = mid;
  }
  // lo is now one past the session's last bar, so an empty session has lo equal to begin. With bar
  // times 100, 200, 300 and 400 and a session from 200 to 300, begin is 1, lo is 3 and the result
  // is bars 1 to 2.
  if (begin > lo - 1) return false;
  first = begin;
  last = lo - 1;
  return true;
}

// ---- Per-minute records of indicators 67 and 68 ---------------------------------------------------------------------

int CTickChartWnd::FillMinuteRecords(const CStockKey* key, int firstTick, int count) {
  // Returns 0 when the range or the tick count rules the fill out, 1 when a record was added or
  // changed, and 2 when no record changed. A firstTick of 0 rebuilds the list from empty; a later
  // one builds on the records already held.
  if (firstTick < 0 || firstTick >= count) return 0;
  const int ticks = GetTickCount(key, kChartFreqMinuteRecords);
  if (ticks <= 0 || ticks < count || firstTick >= ticks) return 0;
  if (firstTick == 0) m_arMinuteRecords.clear();
  m_arMinuteRecords.reserve(static_cast<size_t>(ticks));
  bool changed = false;
  for (int i = firstTick; i < count; ++i) {
    const int time = GetTickField(key, kChartFreqMinuteRecords, i, kTickFieldTime);
    if (!SvcValidTime(time)) continue;
    // The time is cut to the start of its minute, so 34265 becomes 34260. The day's first minute
    // would give 0, which is no valid time, and is held as 1.
    int minute = time - time % 60;
    if (minute < 2) minute = 1;
    const int a = GetTickField(key, kChartFreqMinuteRecords, i, kTickFieldBidOrderVolume);
    const int b = GetTickField(key, kChartFreqMinuteRecords, i, kTickFieldAskOrderVolume);
    if (a == kChartMissing) continue;
    bool matched = false;
    for (auto it = m_arMinuteRecords.rbegin(); it != m_arMinuteRecords.rend() && !matched; ++it) {
      // A record covers the ticks from firstTick up to but not including endTick. The index is
      // tried before the minute, so a tick already covered updates its own record even if its time
      // has moved to another minute.
      if (i >= it->firstTick && i < it->endTick) {
        // A tick read again changes its record only when its values moved, so a repeated fill reports none.
        if (it->valueA != a || it->valueB != b) changed = true;
        it->valueA = a;
        it->valueB = b;
        matched = true;
      }
    }
    // A new tick of a known minute replaces the values, so they are not summed, and stretches the
    // record's range to cover it.
    for (auto it = m_arMinuteRecords.rbegin(); it != m_arMinuteRecords.rend() && !matched; ++it) {
      if (it->time != minute) continue;
      if (it->valueA != a || it->valueB != b) changed = true;
      it->valueA = a;
      it->valueB = b;
      it->endTick = std::max(it->endTick, i + 1);
      matched = true;
    }
    if (!matched) {
      m_arMinuteRecords.push_back(TickMinuteRecord{minute, a, b, i, i + 1});
      changed = true;
    }
  }
  return changed ? 1 : 2;
}

bool CTickChartWnd::IsSpecialIndicatorShown() const {
  const int id = GetModeIndicatorId();
  return m_bShowInd && (id == kChartIndicatorMinuteA || id == kChartIndicatorMinuteB);
}

// ---- Trade marks' colours and labels -----------------------------------------------------------------------------

void CTickChartWnd::TradeMarkColor(char side, int kind, int& colour) {
  // colour is written only for side B or S with an order or fill kind. Otherwise the caller's
  // value stays, so it must be set before the call.
  int base = 0;
  if (side == 'B') base = kChartColorTradeBuy;
  else if (side == 'S') base = kChartColorTradeSell;
  else return;
  if (kind == kChartTradeKindOrder) colour = base - kChartTradeOrderColorShift;
  else if (kind == kChartTradeKindFill) colour = base;
}

std::string CTickChartWnd::TradeMarkLabel(char side, int kind) {
  if (side == 'B' && kind == kChartTradeKindOrder) return LoadString(kChartStrBuyOrder);
  if (side == 'B' && kind == kChartTradeKindFill) return LoadString(kChartStrBuyFill);
  if (side == 'S' && kind == kChartTradeKindOrder) return LoadString(kChartStrSellOrder);
  if (side == 'S' && kind == kChartTradeKindFill) return LoadString(kChartStrSellFill);
  return {};
}

// ---- Prices of fields, lines and label boxes --------------------------------------------------------------------------

bool CTickChartWnd::GetPriceFieldText(const CStockKey* key, int& price, int kind, int source, std::string& text) const {
  // The source is tested before the kind, so a market order shows the last price and leaves price
  // as it came. The limit and reference kinds overwrite price with the field's value; the
  // remaining kinds read it to make the text.
  if (source == kOrderSourceMarket) {
    GetKeyFieldText(key, kFieldLast, text, 0);
  } else if (kind == kOrderPriceLimitUp || kind == kOrderPriceLimitDown || kind == kOrderPriceReference) {
    const int field = kind == kOrderPriceLimitUp     ? kFieldLimitUp
                      : kind == kOrderPriceLimitDown ? kFieldLimitDown
                                                         : kFieldReference;
    price = GetKeyFieldText(key, field, text, 0);
  } else {
    text = key != nullptr && price != kChartMissing ? key->GetAttr().GetPriceString(price) : std::string("--");
  }
  return text != "--";
}

// Returns the line's y, or kChartMissing when nothing was drawn, so test the result before using
// it as a coordinate. A price off the scale is refused, not moved to the edge.
int CTickChartWnd::DrawPriceLine(CDC* dc, const CRect& priceArea, int price, COLORREF colour, BOOL withoutLabel,
                                 const std::string& label) {
  const CStockKey* key = GetStockKey();
  PriceScaleParams scale;
  if (dc == nullptr || key == nullptr || price == kChartMissing || !GetPriceScaleParams(key, priceArea, scale))
    return kChartMissing;
  if (price > scale.maximum || price < scale.minimum) return kChartMissing;
  const int y = PriceToY(price, scale);
  dc->FillSolidRect(CRect(priceArea.left + 1, y, priceArea.right - 1, y + 1), colour);
  if (!withoutLabel) {
    m_arPriceLineTexts.push_back(PriceLineText{y, price, label});
    DrawPriceLineTexts(dc, priceArea);
  }
  return y;
}

// Only the height is measured; the width follows rect. No word-break flag is given, so only line
// breaks in the text add rows. A rect of 10, 20, 110, 200 and a height of 30 give 12, 22, 109, 52.
bool CTickChartWnd::CalcTextBlockRect(CDC* dc, const CRect& rect, const std::string& text, CRect& out) const {
  out.SetRectEmpty();
  CTickModeData* data = GetModeData();
  if (dc == nullptr || data == nullptr) return false;
  CFontRef font = data->GetFontRef(0);
  if (font == nullptr) return false;
  CFont* old = dc->SelectObject(&font->GetFont());
  CRect measured(rect);
  const int height = dc->DrawText(text, &measured, DT_CALCRECT);
  dc->SelectObject(old);
  out = CRect(rect.left + 2, rect.top + 2, rect.right - 1, rect.top + 2 + height);
  return true;
}

// The box is measured for exactly the returned text in the given font, so the two must be drawn
// together in that font. Both are empty when the result is false.
bool CTickChartWnd::CalcExtremePriceLabel(CDC* dc, const CStockKey* key, const CTickModeData* data,
                                          CFontRefObject* font, const CRect& priceArea, BOOL maximum, CRect& out,
                                          std::string& text) const {
  out.SetRectEmpty();
  text.clear();
  if (dc == nullptr || key == nullptr || data == nullptr || font == nullptr || data->GetShowMaxMinPrice() == 0)
    return false;
  const int price = maximum ? m_nMaxPrice : m_nMinPrice;
  const int time = maximum ? m_nMaxPriceTime : m_nMinPriceTime;
  if (price == kChartMissing || price == kChartEmptyMin || time == kChartMissing) return false;
  PriceScaleParams scale;
  if (!GetPriceScaleParams(key, priceArea, scale)) return false;
  int x = 0;
  if (data->GetChart() == kChartKindTickIndex) {
    x = TimeToIndexX(priceArea, time);
  } else {
    CRect area(priceArea);
    ApplyLeftInset(nullptr, &area, nullptr, nullptr);
    x = TimeToX(area, time, FALSE);
  }
  const int y = PriceToY(price, scale);
  const std::string priceText = key->GetAttr().GetPriceString(price);
  text = LoadString(kChartStrExtremeLead) + priceText;
  CFont* old = dc->SelectObject(&font->GetFont());
  CRect box(0, 0, 0, 0);
  dc->DrawText(text, &box, DT_CALCRECT | DT_SINGLELINE);
  // The label runs right from the extreme's x while it fits. With the area's right edge at 400, x
  // at 380 and a width of 45, only 20 pixels remain, so the text is rebuilt with the trailing
  // string, measured afresh and, at the same width, placed from 335 to 380.
  if (box.right > priceArea.right - x) {
    text = priceText + LoadString(kChartStrExtremeTrail);
    box.SetRect(0, 0, 0, 0);
    dc->DrawText(text, &box, DT_CALCRECT | DT_SINGLELINE);
    box.OffsetRect(x - box.Width(), y);
  } else {
    box.OffsetRect(x, y);
  }
  dc->SelectObject(old);
  // The box's top is at y here. A maximum is lifted by its own height to stand above its point,
  // while a minimum hangs below.
  if (maximum) box.OffsetRect(0, -box.Height());
  out = box;
  return true;
}
