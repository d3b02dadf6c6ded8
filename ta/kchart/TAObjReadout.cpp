// What the chart shows of the bar under the cursor: the rows of the data window and the inspector, the value and
// date labels on the axes, the bar lookup by date and time, and the count of time boundaries the time axis uses.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "ta/TAConstants.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/KBarFields.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// Labels of the rows.
constexpr UINT kIdsReadDate = 39003;
constexpr UINT kIdsReadName = 39016;
constexpr UINT kIdsReadValue = 39018;
constexpr UINT kIdsReadOpen = 41051;
constexpr UINT kIdsReadHigh = 41052;
constexpr UINT kIdsReadLow = 41053;
constexpr UINT kIdsReadClose = 41054;
constexpr UINT kIdsReadVolume = 41058;
constexpr UINT kIdsReadChange = 41064;
constexpr UINT kIdsReadChangeRate = 41065;
constexpr UINT kIdsReadChangeRateFormat = 41066;
constexpr UINT kIdsReadMissing = 41169;
// Colours of the rows: the bar's rows, and the two lines of a comparison chart (main chart type 4).
constexpr int kClrReadRow = 21;
constexpr int kClrReadCompareData = 224;
constexpr int kClrReadCompare = 223;
constexpr int kReadCompareChartType = 4;
// Indicators from this id on are the overlays' kind: no bar for an incomplete one.
constexpr int kReadOverlayIdFirst = 3001;
// The engine's strings per row: name, value, colour, trend; and the rows of one scratch block.
constexpr int kReadEntryStrings = 4;
// A floor for the scratch buffer, not a limit on rows: an overlay with 25 lines gets 25 * 4 = 100
// strings, one with 3 lines still gets 20 * 4 = 80.
constexpr int kReadOverlayBlock = 20;
constexpr int kReadSubChartBlock = 10;
// The minute marks the time axis counts.
constexpr int kReadHalfHour = 30;
constexpr int kReadQuarterHour = 15;
constexpr int kReadFiveMinutes = 5;
constexpr int kNoMark = -1;
// The settings' coordinate kind of a logarithmic value axis.
constexpr int kReadLogCoord = 2;

std::string ReadMissingText() { return LoadString(kIdsReadMissing); }

// Decides whether a bar is labelled by its clock time: tick and minute charts have many bars in
// one day, so the date alone would not tell them apart.
bool IsIntraday(int frequency) { return CFrequencyUtility::IsTick(frequency) || CFrequencyUtility::IsMin(frequency); }

bool IsDayWeekMonth(int frequency) {
  return CFrequencyUtility::IsDWM(frequency) || CFrequencyUtility::IsAdjustDWM(frequency);
}

bool IsMonthOrLonger(int frequency) {
  return CFrequencyUtility::IsMAdjustM(frequency) || CFrequencyUtility::IsQHY(frequency);
}

// Time is packed as HHMMSS in one integer: 93005 gives 93005 / 10000 = 9, 930 % 100 = 30 and 5, so
// the text is 09:30:05.
std::string TimeText(int time) { return StrFormat("%02d:%02d:%02d", time / 10000, time / 100 % 100, time % 100); }

// The date of a row: the year, the year and month, or the whole date.
std::string RowDateText(int frequency, int date) {
  // Date is packed as YYYYMMDD: 20240315 splits into 2024, 3 and 15. The frequency then decides
  // how many of the three parts are shown.
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  if (CFrequencyUtility::IsYear(frequency)) return StrFormat("%02d", year);
  if (CFrequencyUtility::IsQHY(frequency)) return StrFormat("%02d/%02d", year, month);
  return StrFormat("%02d/%02d/%02d", year, month, day);
}

CInspectItem Row(const std::string& label, const std::string& value, COLORREF colour) {
  return CInspectItem{label, value, colour, std::string()};
}

// Rows from the engine's strings: name, value, colour as a number, trend.
void AppendEngineRows(const std::vector<std::string>& cells, int count, KReadoutRows& rows) {
  // The caller must supply at least count * 4 strings, since the cells are read without a bounds
  // check. Row i starts at i * 4, so row 2 uses cells 8 to 11.
  for (int i = 0; i < count; ++i) {
    const size_t at = static_cast<size_t>(i * kReadEntryStrings);
    // The colour travels as decimal text. Text that holds no number parses as 0, which as a
    // COLORREF is black.
    rows.push_back(CInspectItem{cells[at], cells[at + 1],
                               static_cast<COLORREF>(std::strtoul(cells[at + 2].c_str(), nullptr, 10)),
                               cells[at + 3]});
  }
}

}  // namespace

// Result of one cursor lookup, shared by the data window and the inspector. The prices start as
// missing, so a failed lookup still yields a usable object. Index is a position in the whole bar
// array and is valid when not -1, while absolute is the slot under the cursor and may lie beyond
// the last bar.
struct CTAObj::CursorBar {
  int index = -1;  // among the real bars, -1 none
  int absolute = 0;
  int date = 0;
  int time = 0;
  int open = kMissingInt;
  int high = kMissingInt;
  int low = kMissingInt;
  int close = kMissingInt;
  double volume = MISSING_VALUE;
  // Stays missing for the first loaded bar, which has nothing before it to compare with.
  int previousClose = kMissingInt;
  bool complete = false;  // found, dated and with all four prices
};

// Scans the bars from the first and returns a position in that array, or -1 for no match, a date
// that is not positive, or no bars. What counts as a match depends on the frequency. Exact matches
// return at once; week and longer periods keep scanning, so the last matching bar wins.
int CTAObj::FindBarIndex(int frequency, int date, int time, const KBar* bars, int count, int /*unused*/) {
  if (date <= 0 || bars == nullptr || count <= 0) return -1;
  int found = -1;
  for (int i = 0; i < count; ++i) {
    const KBar& bar = bars[i];
    // Slots without a date hold no bar and must not take part in the week or month comparison.
    if (bar.date <= 0) continue;
    if (CFrequencyUtility::IsTick(frequency)) {
      // For ticks the time argument carries the tick's sequence number, not a clock time, because
      // several ticks can share one second.
      if (bar.date == date && bar.sequence == time) return i;
    } else if (CFrequencyUtility::IsDAdjustD(frequency)) {
      if (bar.date == date) return i;
    } else if (CFrequencyUtility::IsWAdjustW(frequency)) {
      // Both dates are reduced to the start of their week, so any day of the week finds the bar,
      // whichever day the bar itself is dated.
      if (WeekStartOf(bar.date) == WeekStartOf(date)) found = i;
    } else if (IsMonthOrLonger(frequency)) {
      // Dividing by 100 drops the day: 20240315 and 20240328 both become 202403 and match.
      if (bar.date / 100 == date / 100) found = i;
    } else if (bar.date == date && bar.time / 100 == time / 100) {
      // Minute bars are compared without seconds: 93000 and 93059 both reduce to 930.
      return i;
    }
  }
  return found;
}

// Finds the bar by the point's date and time and uses its bar index just to tell whether the
// cursor stands past the data. It also stores the cursor's absolute slot in m_cursorIndex, so it
// is not a pure query; without data it returns before touching that member.
CTAObj::CursorBar CTAObj::FindCursorBar(const CHistData* main, const ToolPoint& point) {
  CursorBar result;
  // The point's own date and time are the fallback, so the date row can still be filled when no
  // bar is found.
  result.date = point.nDate;
  result.time = point.nTimeKey;
  if (main == nullptr || main->GetDataArray() == nullptr) return result;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  // End of the real bars, counted from the start of the array and held within its capacity. With
  // start 100, count 50 and capacity 400 it is 150.
  const int real = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  // The point counts from the first bar on screen, the array from the first loaded bar. With start
  // 100, a point index of 20 is slot 120.
  m_cursorIndex = main->GetStart() + point.nBarIndex;
  result.absolute = m_cursorIndex;
  int index = FindBarIndex(GetChartFrequency(), point.nDate, point.nTimeKey, bars, real);
  // The cursor past the real bars has no bar, whatever the date says.
  if (m_cursorIndex >= real) index = -1;
  if (index < 0) return result;
  const KBar& bar = bars[index];
  result.index = index;
  // The date shown comes from BarDisplayDate, whereas the lookup above compared the bar's raw
  // date.
  result.date = BarDisplayDate(bar);
  result.time = bar.time;
  result.open = bar.open;
  result.high = bar.high;
  result.low = bar.low;
  result.close = bar.close;
  result.volume = bar.volume;
  if (index > 0) result.previousClose = bars[index - 1].close;
  // A bar can be found and still lack prices. Index then stays set while complete is false, and
  // the indicator rows treat the two cases differently.
  result.complete = bar.date > 0 && HasBarPrices(bar);
  return result;
}

// Works on a copy, so the chart's own symbol data stays as it is. The type, subtype and decimals
// come from the attribute; with a null attribute the chart's values remain.
CTASymbolInfo CTAObj::ReadoutSymbolInfo(const CStockAttr* attr) const {
  CTASymbolInfo info = m_symbolInfo;
  if (attr != nullptr) {
    info.symbolType = attr->GetSymbolType();
    info.subType = attr->GetSubType();
    info.decimals = attr->GetDecimalPt();
  }
  return info;
}

int CTAObj::AppendValueLabelRows(CTASubBase& calc, const CTASymbolInfo& info, int barIndex, KReadoutRows& rows) const {
  // FormatValueLabel writes straight into this buffer and is not told its size, so the buffer must
  // be allocated for the larger of the line count and the minimum block before the call.
  std::vector<std::string> cells(
      static_cast<size_t>(std::max(calc.GetLineCount(), kReadSubChartBlock) * kReadEntryStrings));
  // The result is a number of rows, not of strings; AppendEngineRows reads four strings for each.
  const int n = calc.FormatValueLabel(&info, barIndex, info.decimals, GetChartFrequency(), cells.data(), 0, false);
  AppendEngineRows(cells, n, rows);
  return n;
}

int CTAObj::AppendOverlayRows(const CTASymbolInfo& info, const CursorBar& bar, const ToolPoint& point,
                              KReadoutRows& rows) const {
  int added = 0;
  for (const std::shared_ptr<CTASubBase>& overlay : m_mainIndicators) {
    // -1 tells the indicator that there is no bar. It stays so for a bar that was found but lacks
    // prices, and for an empty slot under an overlay without a backward shift.
    int index = -1;
    if (bar.complete) {
      index = bar.index;
    } else if (bar.index < 0 && point.nDate > 0 && overlay->GetBackwardShift() > 0) {
      // Lines shifted back reach into the blank slots right of the last bar.
      index = bar.absolute;
    }
    std::vector<std::string> cells(
        static_cast<size_t>(std::max(overlay->GetLineCount(), kReadOverlayBlock) * kReadEntryStrings));
    const int n = overlay->FormatValueLabel(&info, index, info.decimals, GetChartFrequency(), cells.data(), 0, false);
    AppendEngineRows(cells, n, rows);
    added += n;
  }
  return added;
}

// Adds seven rows: date, four prices, change and volume, or none without an attribute or data set.
// Values that are missing still get their row with the missing text, so the layout does not move
// as the cursor does.
int CTAObj::BuildCursorBarRows(const CStockAttr* attr, const CHistData* main, const ToolPoint& point,
                               KReadoutRows& rows, int /*chartType*/) {
  if (attr == nullptr || main == nullptr) return 0;
  const CursorBar bar = FindCursorBar(main, point);
  const int frequency = GetChartFrequency();
  const COLORREF colour = GetColor(kClrReadRow);
  const size_t before = rows.size();
  // Intraday charts put the clock time in the date row here, while the inspector shows date and
  // time in two rows.
  const std::string date = IsIntraday(frequency) ? TimeText(bar.time) : RowDateText(frequency, bar.date);
  rows.push_back(Row(LoadString(kIdsReadDate), date, colour));
  const std::pair<UINT, int> prices[] = {
      {kIdsReadOpen, bar.open}, {kIdsReadHigh, bar.high}, {kIdsReadLow, bar.low}, {kIdsReadClose, bar.close}};
  for (const auto& [label, price] : prices) {
    const std::string text = IsPresentPrice(price) ? attr->GetPriceString(price) : ReadMissingText();
    rows.push_back(Row(LoadString(label), text, colour));
  }
  std::string change = ReadMissingText();
  // Index 0 is excluded as well as -1, since the first bar has no previous close. The difference
  // stays in price units, and GetPriceString turns it into text.
  if (bar.index > 0 && IsPresentPrice(bar.close) && IsPresentPrice(bar.previousClose)) {
    change = attr->GetPriceString(bar.close - bar.previousClose);
  }
  rows.push_back(Row(LoadString(kIdsReadChange), change, colour));
  std::string volume = ReadMissingText();
  // Zero is a real volume and is shown; a negative or missing one keeps the missing text.
  if (bar.volume >= 0 && bar.volume != MISSING_VALUE) {
    // The larger of the chart's maximum and this bar's volume is the scale for both the number and
    // its unit label. Both calls must get the same value, or the unit could disagree with the
    // digits.
    const double larger = std::max(m_maxVolume, bar.volume);
    std::string unit;
    volume.clear();
    FormatVolumeFor(attr, bar.volume, larger, GetVolumeUnit(), volume);
    GetAmountUnitLabel(attr, larger, unit);
    volume += unit;
  }
  rows.push_back(Row(LoadString(kIdsReadVolume), volume, colour));
  return static_cast<int>(rows.size() - before);
}

int CTAObj::BuildCursorOverlayRows(const CStockAttr* attr, const CHistData* main, const ToolPoint& point,
                                   KReadoutRows& rows, int /*chartType*/) {
  if (attr == nullptr || main == nullptr) return 0;
  const CursorBar bar = FindCursorBar(main, point);
  return AppendOverlayRows(ReadoutSymbolInfo(attr), bar, point, rows);
}

// Adds one group per sub chart indicator, even an empty one, so group order follows
// m_subIndicators. The result counts rows, not groups.
int CTAObj::BuildCursorSubChartRows(const CStockAttr* attr, const CHistData* main, const ToolPoint& point,
                                    KReadoutGroups& groups, int /*chartType*/) {
  if (attr == nullptr || main == nullptr) return 0;
  const CursorBar bar = FindCursorBar(main, point);
  const CTASymbolInfo info = ReadoutSymbolInfo(attr);
  int added = 0;
  for (const std::shared_ptr<CTASubBase>& calc : m_subIndicators) {
    KReadoutRows group;
    std::vector<std::string> lines(
        static_cast<size_t>(std::max(calc->GetLineCount(), kReadSubChartBlock) * kReadEntryStrings));
    // EnumLines advances this pointer past the strings it writes, and the distance gives the row
    // count: 12 strings moved means 12 / 4 = 3 rows.
    std::string* cursor = lines.data();
    calc->EnumLines(cursor);
    AppendEngineRows(lines, static_cast<int>(cursor - lines.data()) / kReadEntryStrings, group);
    // The bar index is passed on even when the bar lacks prices; a missing bar arrives as -1.
    AppendValueLabelRows(*calc, info, bar.index, group);
    added += static_cast<int>(group.size());
    groups.push_back(std::move(group));
  }
  return added;
}

// Group order is fixed: bar rows first, overlay rows second, then one group per sub chart. The
// first two are added even when empty, so readers can rely on their positions. A negative bar
// index adds no groups at all.
int CTAObj::GetCursorInfo(const CStockAttr* attr, const ToolPoint& point, KReadoutGroups& groups, int chartType) {
  if (point.nBarIndex < 0) return 0;
  // This local pointer shares ownership of the data set, keeping it alive while the builders below
  // work with the raw pointer.
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  KReadoutRows barRows, overlayRows;
  int total = BuildCursorBarRows(attr, main.get(), point, barRows, chartType);
  total += BuildCursorOverlayRows(attr, main.get(), point, overlayRows, chartType);
  groups.push_back(std::move(barRows));
  groups.push_back(std::move(overlayRows));
  total += BuildCursorSubChartRows(attr, main.get(), point, groups, chartType);
  return total;
}

int CTAObj::FillInspectorBarRows(const CStockAttr* attr, const CHistData* main, BOOL withoutValue,
                                 const ToolPoint& point, KReadoutRows& rows, BOOL limitToData, int chartType) {
  if (attr == nullptr || main == nullptr) return 0;
  const CursorBar bar = FindCursorBar(main, point);
  const int frequency = GetChartFrequency();
  const COLORREF plain = GetColor(kClrReadRow);
  COLORREF colour = plain;
  // Just the comparison chart colours its rows by line; the date and time rows keep the plain
  // colour in either case.
  if (chartType == kReadCompareChartType) {
    colour = GetColor(limitToData != FALSE ? kClrReadCompareData : kClrReadCompare);
  }
  const size_t before = rows.size();
  rows.push_back(Row(LoadString(kIdsReadDate), RowDateText(frequency, bar.date), plain));
  if (IsIntraday(frequency)) rows.push_back(Row(std::string(), TimeText(bar.time), plain));
  rows.push_back(Row(LoadString(kIdsReadName),
                     GetSymbolDisplayName(attr->GetID(), GetSymbolExchange(attr->GetID()), FALSE, FALSE), colour));
  const std::pair<UINT, int> prices[] = {
      {kIdsReadOpen, bar.open}, {kIdsReadHigh, bar.high}, {kIdsReadLow, bar.low}, {kIdsReadClose, bar.close}};
  for (const auto& [label, price] : prices) rows.push_back(Row(LoadString(label), attr->GetPriceString(price), colour));
  // Requires a bar before the found one; without it both change and rate show the missing text.
  const bool hasChange = bar.index > 0;
  rows.push_back(Row(LoadString(kIdsReadChange),
                     hasChange ? attr->GetPriceString(bar.close - bar.previousClose) : ReadMissingText(), colour));
  std::string rate = ReadMissingText();
  // A previous close of zero has no rate and would divide by zero.
  if (hasChange && bar.previousClose != 0) {
    // Dividing by the absolute value keeps the sign tied to the direction of the move. From 10000
    // to 10250 gives 2.50; from -200 to -150 gives 50 * 100 / 200 = 25.00, not a fall.
    const double percent = (bar.close - bar.previousClose) * 100.0 / std::abs(bar.previousClose);
    rate = FormatResource(LoadString(kIdsReadChangeRateFormat), {StrFormat("%.2f", percent)});
  }
  rows.push_back(Row(LoadString(kIdsReadChangeRate), rate, colour));
  if (withoutValue == FALSE) {
    // The cursor's value is in price units: with two decimals 12345 becomes 123.45. The divisor
    // uses the symbol's decimals, the text those of the main area's axis.
    rows.push_back(Row(LoadString(kIdsReadValue),
                       StrFormat("%.*f", m_areaDecimals[0], point.dPrice / std::pow(10.0, PriceDecimalsOf(attr))),
                       colour));
  }
  return static_cast<int>(rows.size() - before);
}

// Adds the overlay rows, then the value rows of each sub chart. The value at the cursor follows
// the rows of the sub chart it belongs to, so it sits in the middle of the list when further sub
// charts come after it.
int CTAObj::FillInspectorIndicatorRows(const CStockAttr* attr, const CHistData* main, int cursorArea,
                                       const ToolPoint& point, KReadoutRows& rows, int /*unused*/,
                                       int /*chartType*/) {
  if (attr == nullptr || main == nullptr) return 0;
  const CursorBar bar = FindCursorBar(main, point);
  const CTASymbolInfo info = ReadoutSymbolInfo(attr);
  int added = AppendOverlayRows(info, bar, point, rows);
  for (size_t i = 0; i < m_subIndicators.size(); ++i) {
    CTASubBase& calc = *m_subIndicators[i];
    int index = bar.index;
    // Indicators below this id still receive the index of a bar without prices; those from it on
    // are told there is no bar.
    if (calc.GetIndexID() >= kReadOverlayIdFirst && !bar.complete) index = -1;
    added += AppendValueLabelRows(calc, info, index, rows);
    // Area 0 is the main chart, so the first sub chart is area 1. With a cursor area of 0 no value
    // row is added here.
    if (static_cast<int>(i) + 1 != cursorArea) continue;
    // The value at the cursor, in the area the cursor is in.
    std::string value = ReadMissingText();
    // An indicator without outputs has nothing to format with, but its row still appears with the
    // missing text.
    if (calc.GetOutputCount() > 0) {
      std::string unit;
      calc.FormatValue(&info, 0, point.dPrice, value, false);
      calc.GetUnitTextFor(&info, 0, point.dPrice, unit);
      value += unit;
    }
    rows.push_back(Row(LoadString(kIdsReadValue), value, GetColor(kClrReadRow)));
    ++added;
  }
  return added;
}

int CTAObj::AppendInspectorLines(const CStockAttr* attr, int area, const ToolPoint& point, int chartType,
                                 size_t maxLines, KReadoutRows& lines) {
  // The read-outs count a point's bar from the first bar on screen, as the cursor's do; a stored point counts it
  // from the first loaded bar.
  ToolPoint shown = point;
  int offset = 0;
  // Works on a copy, so the stored point keeps its own index. If no offset is found, the index is
  // passed on unchanged.
  if (FindToolBarOffset(point.nDate, point.nTimeKey, offset)) shown.nBarIndex = offset;
  KReadoutRows rows;
  GetInspectorRows(attr, FALSE, area, shown, rows, TRUE, chartType);
  const size_t before = lines.size();
  for (const CInspectItem& row : rows) {
    // The limit applies to the whole list, including lines already there: with 8 lines present and
    // a limit of 10, two rows are added and the rest dropped.
    if (lines.size() >= maxLines) break;
    lines.push_back(row);
  }
  return static_cast<int>(lines.size() - before);
}

int CTAObj::GetInspectorRows(const CStockAttr* attr, BOOL withoutValue, int cursorArea, const ToolPoint& point,
                             KReadoutRows& rows, BOOL limitToData, int chartType) {
  // Without an attribute or a data set both halves add nothing and the sum is 0.
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  return FillInspectorBarRows(attr, main.get(), withoutValue, point, rows, limitToData, chartType) +
         FillInspectorIndicatorRows(attr, main.get(), cursorArea, point, rows, 0, chartType);
}

// Records the cursor before checking anything, so the members describe the latest call even when
// it fails. A null result means no bar data or a negative area, and callers must then stop.
std::shared_ptr<CHistData> CTAObj::StoreCursorState(const KCursorLabelArgs& args) {
  m_cursorValue = args.value;
  m_cursorArea = args.area;
  m_cursorAreaRect = args.areaRect;
  m_cursorPass = args.pass;
  std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr || args.area < 0) return nullptr;
  return main;
}

BOOL CTAObj::CalcCursorLabels(const CStockAttr* attr, CDC* /*dc*/, const KCursorLabelArgs& args,
                              KCursorLabels& labels) {
  const std::shared_ptr<CHistData> main = StoreCursorState(args);
  if (!main) return FALSE;
  const int first = main->GetStart();
  const int last = first + main->GetTotal() - 1;
  // The cursor may move past the last bar into the forward slots. With 50 bars and 10 forward
  // slots, offset 59 is accepted and 60 is refused.
  if (args.barOffset >= main->GetCount() + main->GetForward()) return FALSE;
  const int index = first + args.barOffset;
  // Forward slots are read from the same array, so the index must also stay inside its capacity.
  if (index < 0 || index >= main->GetCapacity()) return FALSE;
  const KBar& bar = static_cast<const KBar*>(main->GetDataArray())[index];
  const int date = BarDisplayDate(bar);
  const int frequency = GetChartFrequency();

  if (args.area == 0) {
    MainCursorValueLabel(args, args.logScale != FALSE, PriceDecimalsOf(attr), labels);
  } else if (args.area <= static_cast<int>(m_subIndicators.size())) {
    CTASubBase& calc = *m_subIndicators[static_cast<size_t>(args.area - 1)];
    labels.valuePos = CPoint(args.valueX, calc.ValueToY(args.areaRect, args.value));
    labels.valueText = ReadMissingText();
    if (calc.GetOutputCount() > 0) {
      // A null attribute selects the chart's own symbol data, including its decimals.
      const CTASymbolInfo info = ReadoutSymbolInfo(nullptr);
      calc.FormatValue(&info, 0, args.value, labels.valueText, false);
    }
  }

  labels.dateText = CursorDateText(frequency, date, bar.time, false);
  // The index and both ends of the range are absolute slots; mixing in the on-screen offset would
  // shift the label.
  labels.datePos = CPoint(BarToX(args.areaRect, index, first, last), args.dateBaseY + 2);
  return TRUE;
}

// Without an attribute the main area's axis decimals stand in, so scaling and text then use the
// same number.
int CTAObj::PriceDecimalsOf(const CStockAttr* attr) const {
  return attr != nullptr ? attr->GetDecimalPt() : m_areaDecimals[0];
}

// Values are in the symbol's price units (the price times 10 to its decimals); the text has the axis labels'
// decimals, which can be fewer.
void CTAObj::MainCursorValueLabel(const KCursorLabelArgs& args, bool logScale, int priceDecimals,
                                  KCursorLabels& labels) const {
  const int decimals = m_areaDecimals[0];
  // The value goes through single precision first, as the axis has always shown it.
  const double shown = static_cast<double>(static_cast<float>(args.value)) / std::pow(10.0, priceDecimals);
  // Single precision holds whole numbers exactly up to 16777216, so 16777217 is shown as 16777216.
  // The position below uses the unrounded value.
  labels.valueText = StrFormat("%.*f", decimals, shown);
  labels.valuePos = CPoint(args.valueX, ValueToY(args.value, args.areaRect.top, args.areaRect.bottom, m_areaMax[0],
                                                 m_areaMin[0], logScale));
}

// Picks the format from the longest period to the shortest; whatever is not year, quarter-like or
// day, week and month is labelled with a time. On a tick chart 20240315 and 93005 give 03/15
// 09:30:05, or 03/15 09:30 with minutesOnly.
std::string CTAObj::CursorDateText(int frequency, int date, int time, bool minutesOnly) {
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  const int hour = time / 10000, minute = time / 100 % 100, second = time % 100;
  if (date == 0) return ReadMissingText();
  if (CFrequencyUtility::IsYear(frequency)) return StrFormat("%d", year);
  if (CFrequencyUtility::IsQHY(frequency)) return StrFormat("%d/%02d", year, month);
  if (IsDayWeekMonth(frequency)) return StrFormat("%d/%02d/%02d", year, month, day);
  if (CFrequencyUtility::IsTick(frequency) && !minutesOnly) {
    return StrFormat("%02d/%02d %02d:%02d:%02d", month, day, hour, minute, second);
  }
  return StrFormat("%02d/%02d %02d:%02d", month, day, hour, minute);
}

// Finds the bar by date and time but places the date label by the slot numbers the caller passes,
// so the two need not refer to the same array. When no bar matches, the labels stay untouched
// although the cursor state is already stored.
BOOL CTAObj::CalcCompareCursorLabels(const CStockAttr* attr, CDC* /*dc*/, const KCursorLabelArgs& args,
                                     const ToolPoint& point, int barIndex, int firstSlot, int lastSlot,
                                     KCursorLabels& labels) {
  const std::shared_ptr<CHistData> main = StoreCursorState(args);
  if (!main) return FALSE;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  const int real = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  const int frequency = GetChartFrequency();
  const int index = FindBarIndex(frequency, point.nDate, point.nTimeKey, bars, real);
  if (index < 0) return FALSE;
  // The comparison chart keeps its logarithmic switch in the settings: coordinate kind 2.
  CKChartModeData* kchartData = GetKChartModeData();
  // The scale comes from the settings here, not from args.logScale; without settings it is linear.
  const bool logScale = kchartData != nullptr && kchartData->GetCoord() == kReadLogCoord;
  MainCursorValueLabel(args, logScale, PriceDecimalsOf(attr), labels);
  labels.dateText = CursorDateText(frequency, BarDisplayDate(bars[index]), bars[index].time, true);
  labels.datePos = CPoint(BarToX(args.areaRect, barIndex, firstSlot, lastSlot), args.dateBaseY + 2);
  return TRUE;
}

// Uses the frequency passed in, which decides how the point's date and time are matched. The point
// is changed only when a bar is found, and the prices are copied as the bar holds them.
bool CTAObj::FillToolPointPrices(int /*area*/, int frequency, ToolPoint& point) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return false;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  const int real = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  const int index = FindBarIndex(frequency, point.nDate, point.nTimeKey, bars, real);
  if (index < 0) return false;
  point.nOpen = bars[index].open;
  point.nHigh = bars[index].high;
  point.nLow = bars[index].low;
  point.nClose = bars[index].close;
  return true;
}

// Counts the boundaries among the bars from the first on screen on. The slots are 0 month, 1 day,
// 2 hour, then 3 to 6 for the 30, 15, 5 and 1 minute marks. Counts are added to what the array
// holds, so the caller must clear it first for fresh totals.
bool CTAObj::CountTimeBoundaries(std::array<int, kTimeBoundaryKinds>& counters) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return false;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  const int end = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  // No real date is 0, so the first usable bar counts as both a new day and a new month.
  int lastDay = 0;
  int lastHour = kNoMark;
  std::array<int, 4> lastMinute{kNoMark, kNoMark, kNoMark, kNoMark};  // 30, 15, 5 and 1 minute marks
  const int marks[] = {kReadHalfHour, kReadQuarterHour, kReadFiveMinutes, 1};
  for (int i = main->GetStart(); i < end; ++i) {
    const KBar& bar = bars[i];
    if (bar.date <= 0 || !HasBarPrices(bar)) continue;
    const int day = BarDisplayDate(bar);
    if (day != lastDay) {
      ++counters[1];
      if (day / 100 % 100 != lastDay / 100 % 100) ++counters[0];
      lastDay = day;
      // Each day starts its own hours and minute marks.
      lastHour = kNoMark;
      lastMinute.fill(kNoMark);
      // The bar that opens a day counts for the day alone, not for an hour or minute mark; the
      // next bar of that day starts those.
      continue;
    }
    // A bar without a time can still mark a new day but has no hour or minute to count.
    if (bar.time == -1) continue;
    const int hour = bar.time / 10000;
    const int minute = bar.time / 100 % 100;
    if (hour != lastHour) {
      ++counters[2];
      lastHour = hour;
    }
    for (size_t k = 0; k < lastMinute.size(); ++k) {
      // One bar can advance several counters: minute 30 fits all four marks, minute 45 fits 15, 5
      // and 1. The comparison with the last counted minute keeps several ticks within one minute
      // from counting repeatedly.
      if (minute % marks[k] == 0 && minute != lastMinute[k]) {
        ++counters[3 + k];
        lastMinute[k] = minute;
      }
    }
  }
  return true;
}
