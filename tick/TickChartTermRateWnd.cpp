/*
 * Shows rates in place of prices on a tick chart, with its own texts, price scale and date report.
 * The text overrides mostly let CTickChartModuleWnd fetch the value and then rewrite only the text
 * through CTickModuleRules, so callers get the same numbers as from the base class. CalcPriceScale
 * fills the label table m_arPriceLabels, which DrawPriceScale reads for its labels and grid lines,
 * so it has to run first. Data notifications also pass the trade date to ReportDateText, which one
 * of the two charts at the end delivers as a window message and the other as a direct call.
 */
#include "tick/TickChartTermRateWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/Time.h"
#include "platform/ui/DrawFunc.h"
#include "tick/TickChartChequeAccRateBaseModuleWnd.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartTypes.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickModuleRules.h"

CTickChartTermRateWnd::CTickChartTermRateWnd() = default;
CTickChartTermRateWnd::~CTickChartTermRateWnd() = default;

CWnd* CTickChartTermRateWnd::GetModuleWindow() const {
  CWnd* pane = GetOwnerPane();
  return pane != nullptr ? pane->GetParent() : nullptr;
}

// A missing quote time is passed on as 0, so the missing marker itself is not formatted as a time.
std::string CTickChartTermRateWnd::GetDateText() const {
  CStockKey* key = GetStockKey();
  const int date = key != nullptr ? GetKeyField(key, kFieldQuoteTime) : kChartMissing;
  return CTickModuleRules::TradeDateText(date == kChartMissing ? 0 : date);
}

// The base class handles the notification first, so the date is read after that. It is reported
// whatever the type, which leaves any filtering of repeats to ReportDateText.
void CTickChartTermRateWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CTickChartModuleWnd::OnDataNotify(type, payload, concerned);
  ReportDateText(GetDateText());
}

std::string CTickChartTermRateWnd::PriceLabelText(const CStockKey* key, int price) const {
  if (key == nullptr) return "--";
  return CTickModuleRules::RateAxisText(price, key->GetAttr().GetDecimalPt());
}

// The price is a scaled whole number carried in a double. Rounding takes 123.6 to 124, where a
// plain cast would give 123.
void CTickChartTermRateWnd::FormatPrice(const CStockKey* key, double price, std::string& text) const {
  if (key == nullptr || price == kChartMissing) {
    text = "--";
    return;
  }
  text = CTickModuleRules::RateText(static_cast<int>(std::lround(price)), key->GetAttr().GetDecimalPt());
}

// Only the text of the four listed fields is replaced; the returned value and the texts of other
// fields are those of the base class.
int CTickChartTermRateWnd::GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const {
  const int value = CTickChartModuleWnd::GetKeyFieldText(key, field, text, flag);
  if (key != nullptr &&
      (field == kFieldOpen || field == kFieldHigh || field == kFieldLow || field == kFieldReference))
    text = CTickModuleRules::RateText(value, key->GetAttr().GetDecimalPt());
  return value;
}

int CTickChartTermRateWnd::GetTickFieldText(const CStockKey* key, int frequency, int index, int field,
                                            std::string& text, int flag) const {
  const int value = CTickChartModuleWnd::GetTickFieldText(key, frequency, index, field, text, flag);
  if (key != nullptr && field == kFieldLast) text = CTickModuleRules::RateText(value, key->GetAttr().GetDecimalPt());
  return value;
}

// rows may already hold entries from the caller, so everything here starts at first and leaves the
// earlier ones alone. The base class's rows are recognised by their label text, so these string
// ids must load the same words the base class used. The count is taken again at the end because
// rows were removed.
int CTickChartTermRateWnd::FillPriceInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows,
                                                  BOOL withValueRow, double value, BOOL valueIsPrice,
                                                  BOOL volumeArea) {
  const size_t first = rows.size();
  const int count =
      CTickChartModuleWnd::FillPriceInspectorRows(bar, key, rows, withValueRow, value, valueIsPrice, volumeArea);
  if (key == nullptr) return count;
  const int decimals = key->GetAttr().GetDecimalPt();
  const std::string price = LoadString(kTermRateRowPrice), change = LoadString(kTermRateRowChange),
                    cursor = LoadString(kTermRateRowCursor), minuteTime = LoadString(kBillsRowMinuteTime),
                    minuteVolume = LoadString(kBillsRowMinuteVolume);
  // A rate's trade stands for itself: the rows of the minute it fell in go.
  rows.erase(std::remove_if(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
                            [&](const InspectorRow& row) { return row.label == minuteTime || row.label == minuteVolume; }),
             rows.end());
  for (size_t i = first; i < rows.size(); ++i) {
    InspectorRow& row = rows[i];
    if (bar >= 0 && row.label == price)
      row.value = CTickModuleRules::RateText(GetTickField(key, GetTickFreq(), bar, kFieldLast), decimals);
    else if (bar >= 0 && row.label == change)
      row.value = CTickModuleRules::RateChangeText(GetTickField(key, GetTickFreq(), bar, kFieldChange), decimals);
    else if (withValueRow && valueIsPrice && row.label == cursor)
      row.value = CTickModuleRules::RateText(static_cast<int>(std::lround(value)), decimals);
  }
  return static_cast<int>(rows.size() - first);
}

// ---- The rate scale ------------------------------------------------------------------------------------------------

namespace {

// The scale's kinds: the reference in the middle of the range, strictly inside it, or anything else.
constexpr int kRateScaleMiddle = 1;
constexpr int kRateScaleInside = 2;
// The label table's places, and the last place kept for the high.
constexpr int kRateLabelPlaces = 10;
// A y below any window: the first stepped label is always far enough from "the one before".
constexpr int kRateFirstLabelY = 3000;
// A label this close to the price area's top keeps its text but draws no grid line.
constexpr int kRateGridTopGap = 3;

}  // namespace

// Steps up from the bottom price and always labels the top. With a bottom of 100, a top of 200 and
// a step of 25, the candidates are 100, 125, 150 and 175, and 200 comes last from its own
// assignment. The result is the number of labels, or 0 without a usable step.
int CTickChartTermRateWnd::PlaceRateLabels(const CStockKey* key, const CRect& area, int th) {
  int step = 0, count = 0;
  if (!CalcPriceStepByTick(area, th, step, count) || step <= 0) return 0;
  // The labels stand where the line's points do: on the scale the line is drawn with, or over the whole area
  // when that scale has no reference to split at.
  PriceScaleParams scale;
  if (!GetPriceScaleParams(key, area, scale)) {
    scale = PriceScaleParams();
    scale.upper = area;
    scale.maximum = m_nPriceTop;
    scale.minimum = m_nPriceBottom;
  }
  const int highY = PriceToY(m_nPriceTop, scale);
  int n = 0;
  int lastY = kRateFirstLabelY;
  for (int64_t k = 0; k <= count + 1 && n < kRateLabelPlaces - 1; ++k) {
    // The 64-bit sum cannot overflow near the int limits; the value is narrowed only after it is
    // known to be below the top.
    const int64_t value = static_cast<int64_t>(m_nPriceBottom) + k * step;
    if (value >= m_nPriceTop) break;
    const int y = PriceToY(static_cast<int>(value), scale);
    // y shrinks as the price grows. A label needs more than a row height plus one pixel both from
    // the label below it and from the top label; a candidate that fails is skipped, and the next
    // is measured against the last one placed.
    if (lastY - y > th + 1 && y - highY > th + 1) {
      m_arPriceLabels[static_cast<size_t>(n++)] = static_cast<int>(value);
      lastY = y;
    }
  }
  m_arPriceLabels[static_cast<size_t>(n++)] = m_nPriceTop;
  return n;
}

// The table and the split are cleared before the checks, so a false result from them leaves no
// labels of an earlier range to be drawn.
bool CTickChartTermRateWnd::CalcPriceScale(CDC* dc) {
  m_arPriceLabels.fill(kChartMissing);
  m_nVolumeSplitY = -1;
  if ((m_nPriceTop == 0 && m_nPriceBottom == 0) || m_nPriceTop == kChartMissing || m_nPriceBottom == kChartEmptyMin)
    return false;
  const CStockKey* key = GetStockKey();
  if (key == nullptr || GetModeData() == nullptr) return false;
  const CStockAttr& attr = key->GetAttr();
  // A flat range has no height to divide, so a valid price becomes the single label and the step
  // calculation is skipped.
  if (m_nPriceTop == m_nPriceBottom) {
    if (!IsValidFieldValue(m_nPriceTop, attr.GetSymbolType(), attr.GetSubType())) return false;
    m_arPriceLabels[0] = m_nPriceTop;
    return true;
  }
  CRect area;
  if (!GetPriceAreaRect(dc, area) || area.IsRectEmpty()) return false;
  const int th = RowHeight();
  m_nPriceScaleClass = PriceScaleClass(key);
  int kind = 0;
  GetPriceScaleKind(key, &kind, nullptr);
  int levels = 0;
  // The scale's kind and class together choose the method. A pair with no branch here leaves
  // levels at 0, and the result is then false.
  if (kind == kRateScaleMiddle || kind == kRateScaleInside) {
    if (m_nPriceScaleClass == 0) levels = CalcClass0Levels(key, area, th);
    if (m_nPriceScaleClass == 1) levels = CalcClass1Levels(key, area, th);
  } else {
    if (m_nPriceScaleClass == 0) levels = PlaceRateLabels(key, area, th);
    if (m_nPriceScaleClass == 2) levels = CalcClass2Levels(key, area, th);
  }
  PlaceVolumeSplit(area, levels);
  return levels > 0;
}

void CTickChartTermRateWnd::DrawPriceScale(CDC* dc, const CRect& strip, const CRect& priceArea) {
  CStockKey* key = GetStockKey();
  PriceScaleParams scale;
  if (dc == nullptr || key == nullptr || GetChartFont(dc) == nullptr || (m_nPriceTop == 0 && m_nPriceBottom == 0) ||
      !GetPriceScaleParams(key, priceArea, scale))
    return;
  // A scale split in two is drawn as one area, from the top of the upper part to the bottom of the
  // lower; with one part or an empty lower rectangle the upper part is enough.
  const CRect area(scale.upper.left, scale.upper.top, scale.upper.right,
                   scale.onePart || scale.lower.IsRectEmpty() ? scale.upper.bottom : scale.lower.bottom);
  DrawRefLine(dc, area, scale);
  const CColorSet* colours = GetColorSet();
  const COLORREF grid = colours != nullptr ? colours->GetColor(kChartColorGrid) : 0;
  const COLORREF back = colours != nullptr ? colours->GetColor(kChartColorLabelBack) : 0;
  for (int level : m_arPriceLabels) {
    if (level == kChartMissing || level > scale.maximum || level < scale.minimum) continue;
    const int y = PriceToY(level, scale);
    DrawPriceLabel(dc, key, strip, y, level, scale);
    if (y - area.top <= kRateGridTopGap) continue;
    CDrawFunc::DrawArtLine(dc, CPoint(area.left + 1, y), CPoint(area.right, y), kArtPatternDot, grid, back);
  }
}

// ---- The two term-rate charts ----------------------------------------------------------------------------------

CTickChartChequeSymbolRateModuleWnd::CTickChartChequeSymbolRateModuleWnd() = default;
CTickChartChequeSymbolRateModuleWnd::~CTickChartChequeSymbolRateModuleWnd() = default;

void CTickChartChequeSymbolRateModuleWnd::ReportDateText(const std::string& text) {
  // The bar repaints only for a new date.
  if (text == m_lastDate) return;
  CWnd* module = GetModuleWindow();
  if (module == nullptr || module->GetSafeHwnd() == nullptr) return;
  // The date is remembered only once there is a window to tell, so one that arrives too early is
  // tried again at the next report.
  m_lastDate = text;
  // SendMessage returns only after the window has handled the message, so the pointer into
  // m_lastDate holds for the call. The next new date changes that string, so a receiver that keeps
  // the text must copy it.
  module->SendMessage(WM_TICKCHART_DATE_TEXT, 0, reinterpret_cast<LPARAM>(m_lastDate.c_str()));
}

CTickChartChequeAccRateModuleWnd::CTickChartChequeAccRateModuleWnd() = default;
CTickChartChequeAccRateModuleWnd::~CTickChartChequeAccRateModuleWnd() = default;

// In range mode 4 the rate format is bypassed and the label comes straight from
// CTickChartModuleWnd, the class above the rate window.
std::string CTickChartChequeAccRateModuleWnd::PriceLabelText(const CStockKey* key, int price) const {
  if (key != nullptr && IsRangeMode4(key)) return CTickChartModuleWnd::PriceLabelText(key, price);
  return CTickChartTermRateWnd::PriceLabelText(key, price);
}

// The cast gives null for a missing window or one of another class, and the date is then dropped.
// Repeated dates are passed on, unlike in the other chart.
void CTickChartChequeAccRateModuleWnd::ReportDateText(const std::string& text) {
  if (auto* module = dynamic_cast<CTickChartChequeAccRateBaseModuleWnd*>(GetModuleWindow())) module->ShowDate(text);
}
