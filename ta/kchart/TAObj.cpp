/*
 * Does the chart object's groundwork: symbol attributes for the indicators, lookups of data sets
 * and changed outputs, a reusable bar buffer, and the placing of price labels and bar bodies.
 * ReserveScratchBars grows the buffer and EnsureScratchBars hands it out zeroed; a count of
 * handed-out records links the two. Label placing reads the high and low bar indexes held in the
 * object and stores the resulting rectangles beside them, so the indexes have to be set first.
 */
#include "ta/kchart/TAObj.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <tuple>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/FieldNumbers.h"
#include "ta/kchart/HistDataSets.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/ModeData.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/kchart/KChartModeData.h"

namespace {

// The main chart types whose high/low labels show the close (line charts) and the extremes (candles, bars).
constexpr int kChartTypeCloseLine = 0;
constexpr int kChartTypeCandle = 1;
constexpr int kChartTypeBar = 2;
constexpr int kChartTypeCloseArea = 4;
// The symbol information string holding the control-cost multiplier (field 176 stands in for it).
constexpr int kInfoCostMultiplier = kFieldTradingUnit;

}  // namespace

bool SignalMarkLess::operator()(const CRect& a, const CRect& b) const {
  // Size and position together fix the whole rectangle, so only identical rectangles are equal
  // keys: a second image on the same rectangle shares the first one's entry in m_signalMarks.
  return std::make_tuple(a.Height(), a.Width(), a.top, a.left) < std::make_tuple(b.Height(), b.Width(), b.top, b.left);
}

CTAObj::CTAObj() { m_displayBars.reserve(kchart::kMinDisplayBars); }

// The balloon goes first: its window may still be on the screen and must not outlive the object that owns it.
CTAObj::~CTAObj() { CloseSignalBalloon(); }

void CTAObj::CloseSignalBalloon() {
  if (m_signalBalloon == nullptr) return;
  // The system may have destroyed the window already (the balloon closes on a mouse move): then only the object
  // is deleted.
  if (m_signalBalloon->GetSafeHwnd() != nullptr && ::IsWindow(m_signalBalloon->GetSafeHwnd())) {
    m_signalBalloon->DestroyWindow();
  }
  delete m_signalBalloon;
  m_signalBalloon = nullptr;
}

CKChartModeData* CTAObj::GetKChartModeData() const { return dynamic_cast<CKChartModeData*>(m_modeData); }

BOOL CTAObj::IsAreaLastOutputChanged(int area, CKChartModeData* modeData) const {
  if (area == 0) {
    if (modeData == nullptr || !modeData->HasMainChart(modeData->GetFreqType())) return FALSE;
    return std::any_of(m_mainIndicators.begin(), m_mainIndicators.end(),
                       [](const std::shared_ptr<CTASubBase>& calc) { return calc->IsLastOutputChanged(); })
               ? TRUE
               : FALSE;
  }
  if (area < 1 || area > static_cast<int>(m_subIndicators.size())) return FALSE;
  // Sub charts count from 1 and the list from 0: area 3 reads m_subIndicators[2].
  return m_subIndicators[area - 1]->IsLastOutputChanged() ? TRUE : FALSE;
}

void CTAObj::ClearIndicatorOutputs() {
  for (const auto& calc : m_mainIndicators) calc->ClearOutputs();
  for (const auto& calc : m_subIndicators) calc->ClearOutputs();
}

std::shared_ptr<CHistData> CTAObj::GetMainDataSet() const { return FindDataSet(0); }

std::shared_ptr<CHistData> CTAObj::FindDataSet(int type, const std::string& param, int* index) const {
  return FindHistDataSet(m_dataSets, type, param, index);
}

void CTAObj::UpdateSymbolInfo(const CStockKey* key) {
  if (key == nullptr) return;
  const CStockAttr& attr = key->GetAttr();
  m_symbolInfo.symbolType = attr.GetSymbolType();
  m_symbolInfo.subType = attr.GetSubType();
  m_symbolInfo.decimals = std::max(0, attr.GetDecimalPt());
  // The tick size, and with it the decimals its grid needs, depends on the price: take the last price, else the
  // reference price.
  int price = key->GetField(kFieldLast);
  if (price == kMissingInt || price <= 0) price = key->GetField(kFieldReference);
  int digits = m_symbolInfo.decimals;
  // digits starts as the plain decimals, so tickDecimals falls back to them when neither price is
  // usable.
  if (price != kMissingInt && price > 0) attr.FindSpread(price, &digits);
  m_symbolInfo.tickDecimals = digits;
  std::string text;
  int multiplier = 0;
  if (key->GetFieldString(kInfoCostMultiplier, text, 0) != kMissingInt) multiplier = std::atoi(text.c_str());
  // The second field is asked only when the text gave nothing above 0. Its return value is used as
  // the number itself, which is why kMissingInt is ruled out once more below before 1 takes over.
  if (multiplier <= 0) multiplier = key->GetFieldString(kFieldEmergingDenominator, text, 0);
  m_symbolInfo.costMultiplier = multiplier > 0 && multiplier != kMissingInt ? multiplier : 1;
}

COLORREF CTAObj::GetColor(int index) const { return m_colorSet != nullptr ? m_colorSet->GetColor(index) : 0; }

BOOL CTAObj::ReserveScratchBars(int n) {
  if (m_scratchCapacity >= n) return TRUE;
  // With room for 600 bars, a request for 601 allocates 1202.
  const int capacity = 2 * n;
  // The records come zeroed from the allocation: a grown buffer is cleared this once.
  std::shared_ptr<KBar[]> fresh(new (std::nothrow) KBar[static_cast<size_t>(capacity)]());
  if (!fresh) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTAObj::ReserveScratchBars no memory for %d bars", capacity);
    return FALSE;
  }
  // The old records are not copied. A raw pointer from an earlier EnsureScratchBars stays valid
  // only while someone else shares the old buffer, so ask again after any growth.
  m_scratchBars = std::move(fresh);
  m_scratchCapacity = capacity;
  m_scratchHandedOut = 0;
  return TRUE;
}

KBar* CTAObj::EnsureScratchBars(int n) {
  if (!ReserveScratchBars(n)) return nullptr;
  // A holder of an earlier hand-out may have written any record of it; nothing else writes the buffer.
  std::fill_n(m_scratchBars.get(), m_scratchHandedOut, KBar{});
  // The whole capacity counts as handed out, not just n: after a request for 300 from a buffer of
  // 600, the next call clears all 600.
  m_scratchHandedOut = m_scratchCapacity;
  return m_scratchBars.get();
}

int CTAObj::PlaceHighLabel(const PriceLabelPlace& place) { return PlacePriceLabel(place, true); }

int CTAObj::PlaceLowLabel(const PriceLabelPlace& place) { return PlacePriceLabel(place, false); }

int CTAObj::PlacePriceLabel(const PriceLabelPlace& place, bool high) {
  if (place.attr == nullptr || place.bars == nullptr || place.dc == nullptr) return 0;
  // The index has to fit the array in place.bars; it is used as it stands.
  const KBar& bar = place.bars[high ? m_highBarIndex : m_lowBarIndex];
  int price = 0;
  if (place.chartType == kChartTypeCloseLine || place.chartType == kChartTypeCloseArea) {
    price = bar.close;
  } else if (place.chartType == kChartTypeCandle || place.chartType == kChartTypeBar) {
    price = high ? bar.high : bar.low;
  } else {
    return 0;
  }
  const CSize size = place.dc->GetTextExtent(place.attr->GetPriceString(price));
  const int centre = (place.barLeft + place.barRight) / 2;
  const int half = size.cx / 2;
  // A text 40 wide over a bar from 100 to 110 spans 85 to 125; with visibleRight 120 it moves to
  // 80 to 120. The left edge is tested first, so a text that sticks out on both sides is aligned
  // left.
  CRect rect(centre - half, 0, centre + half, 0);
  if (rect.left < place.visibleLeft) {
    rect.OffsetRect(place.visibleLeft - rect.left, 0);
  } else if (rect.right > place.visibleRight) {
    rect.OffsetRect(place.visibleRight - rect.right, 0);
  }
  const int lift = size.cy / 10;
  if (high) {
    const int y = place.y == kchart::kNoHighLabelY ? place.fallbackY : place.y;
    // With y 50 and a text 20 high, lift is 2 and the label spans 28 to 48. An areaTop of 30 then
    // pushes it down to 30 to 50, keeping its height.
    rect.bottom = y - lift;
    rect.top = rect.bottom - size.cy;
    if (rect.top < place.areaTop) rect.OffsetRect(0, place.areaTop - rect.top);
    m_highLabelRect = rect;
  } else {
    const int y = place.y == kchart::kNoLowLabelY ? place.fallbackY : place.y;
    rect.top = y + lift;
    rect.bottom = rect.top + size.cy;
    if (rect.bottom > place.areaBottom) rect.OffsetRect(0, place.areaBottom - rect.bottom);
    m_lowLabelRect = rect;
  }
  return 1;
}

void CTAObj::MeasureSymbolTitle(CDC& dc, CModeData* modeData, CRect& rect) const {
  if (modeData == nullptr) return;
  const CFontRef font = modeData->GetLargerFontRef(0);
  if (!font) return;
  std::string symbol;
  modeData->GetSymbolID(symbol);
  const CKChartModeData* kchartData = dynamic_cast<const CKChartModeData*>(modeData);
  const BOOL withCode = kchartData != nullptr && kchartData->GetShowSymbolID();
  const std::string text = GetSymbolDisplayName(symbol, std::string(), withCode, FALSE);
  CFont* old = dc.SelectObject(&font->GetFont());
  rect.right = rect.left + dc.GetTextExtent(text).cx;
  // The old font goes back while the local font reference still holds the selected one, so the
  // device context is not left with a font that may be gone.
  dc.SelectObject(old);
}

void CTAObj::GetBarInnerRect(const CRect& rect, int gap, CRect& out) {
  if (rect.IsRectEmpty()) return;
  out = rect;
  out.left += 1;
  out.right -= 1;
  out.bottom -= 1;
  if (gap > 0) {
    // An odd gap takes its extra pixel from the right: a slot from 10 to 30 with gap 5 becomes 11
    // to 29, then 13 to 26.
    out.left += gap / 2;
    out.right -= gap - gap / 2;
  }
}
