// The intraday chart's texts for the drawing tools: the inspector's rows at a bar (symbol, time, price, change,
// volumes, average, the comparison symbols), the value and time labels that follow a tool, one text per tool
// point, and how an indicator's values are classified and written.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/StockValueFormat.h"
#include "controls/ValueFormat.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "util/SessionTimes.h"

namespace {

// Row labels.
constexpr UINT kInsLabelName = 39016;
constexpr UINT kInsLabelTime = 39132;
constexpr UINT kInsLabelPrice = 39001;
constexpr UINT kInsLabelChange = 40001;
constexpr UINT kInsLabelRatio = 40002;
constexpr UINT kInsLabelVolume = 39005;
constexpr UINT kInsLabelTotal = 39006;
constexpr UINT kInsLabelMinute = 39135;
constexpr UINT kInsLabelMinuteVolume = 39136;
constexpr UINT kInsLabelCursor = 39018;
constexpr UINT kInsLabelAverage = 40006;
constexpr UINT kInsLabelBaseDif = 63030;
constexpr int kInsTypeFutures = 6;
constexpr int kInsSubTypeNoBasis = 1;
constexpr UINT kInsNoBarText = 39129;
// Value formats and units.
constexpr UINT kInsFormatPlain2 = 39162;
constexpr UINT kInsFormatPlain0 = 39163;
constexpr UINT kInsFormat2 = 39171;
constexpr UINT kInsFormat0 = 39172;
constexpr UINT kInsFormatToolPoint = 43756;
constexpr UINT kInsUnitSheets = 39174;
constexpr UINT kInsUnitLots = 39175;
constexpr UINT kInsUnitDollars = 39176;
constexpr UINT kInsUnitPoints = 39177;
constexpr UINT kInsUnitTenThousandDollars = 39178;
constexpr UINT kInsUnitShares = 39179;
constexpr UINT kInsUnitTenThousandShares = 39180;
constexpr UINT kInsUnitPercent = 39181;
// Ids 1 to 68 read the strings 43301 to 43368.
constexpr UINT kInsIndicatorNames = 43300;  // + indicator id
constexpr int kInsIndicatorMax = 68;
// Colour-set indexes.
constexpr int kInsColorFlat = 27;
constexpr int kInsColorUp = 28;
constexpr int kInsColorDown = 29;
// The sides of a tick (field 53).
constexpr int kInsSideSell = 49;
constexpr int kInsSideBuy = 50;
// Symbols whose volume is shown only with the real-time entitlement of their exchange.
constexpr int kInsHongKongExchange = 7;
constexpr int kInsHongKongType = 16;
constexpr int kInsHiddenVolumeSubTypes[] = {2, 201, 203, 204, 205};
constexpr int kInsTypeEmerging = 12;
constexpr int kInsMaxAverageDigits = 6;
// The benchmark lines' colours: 79 + position, the tenth and every later one 88 (as the lines draw them).
constexpr int kInsBenchmarkColorFirst = 79;
constexpr int kInsBenchmarkColorCount = 9;
constexpr int kInsBenchmarkColorLast = 88;

std::string InsText(UINT id) { return LoadString(id); }

// Seconds of the day as "hh:mm:ss"; "--:--:--" for none.
std::string InsClock(int seconds) {
  // Zero counts as no time, so midnight reads as dashes. 34205 gives 09:30:05.
  if (seconds < 1 || seconds == kChartMissing) return "--:--:--";
  return StrFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// A number as the text FormatResource reads back for a %f conversion, without losing digits.
std::string InsNumberArg(double value) { return StrFormat("%.17g", value); }

bool InsTypeIn(int type, int low, int high) { return low <= type && type <= high; }

// A null key gives type 0, which none of the type tests here match, so callers need no null check
// of their own for the type.
int InsSymbolType(const CStockKey* key) { return key != nullptr ? key->GetAttr().GetSymbolType() : 0; }

}  // namespace

// ---- Colours ----------------------------------------------------------------------------------------------------

int CTickChartWnd::ChangeColor(int value) {
  // The missing marker is tested before the sign, as it would otherwise be coloured as a rise or a
  // fall.
  if (value == kChartMissing || value == 0) return kInsColorFlat;
  return value > 0 ? kInsColorUp : kInsColorDown;
}

int CTickChartWnd::PriceColor(int reference, int price) {
  // A reference of zero stands for no reference, so the price stays in the flat colour instead of
  // counting as a rise.
  if (reference == 0 || reference == price) return kInsColorFlat;
  return reference < price ? kInsColorUp : kInsColorDown;
}

int CTickChartWnd::TickColor(const CStockKey* key, int bar) const {
  const int type = InsSymbolType(key);
  // These types are coloured by the move from the tick before; the others by the side field of the
  // tick itself.
  if (InsTypeIn(type, 2, 4) || type == 11) {
    const int price = GetTickField(key, m_nTickFreq, bar, kFieldLast);
    // The first bar is compared with itself and so comes out flat.
    const int previous = GetTickField(key, m_nTickFreq, std::max(bar - 1, 0), kFieldLast);
    if (price > previous) return kInsColorUp;
    return price < previous ? kInsColorDown : kInsColorFlat;
  }
  const int side = GetTickField(key, m_nTickFreq, bar, kTickFieldSide);
  if (side == kInsSideSell) return kInsColorDown;
  return side == kInsSideBuy ? kInsColorUp : kInsColorFlat;
}

// ---- Texts of symbols, volumes and indicator values ---------------------------------------------------------------

std::string CTickChartWnd::GetSymbolName(const CStockKey* key) const { return GetKeySymbolName(key); }

BOOL CTickChartWnd::IsVolumeHidden(const CStockKey* key) const {
  if (key == nullptr) return FALSE;
  const CStockAttr& attr = key->GetAttr();
  // Exchange, type and sub type must all match before the entitlement is asked for; a symbol that
  // fails one of them shows its volume.
  if (attr.GetExchID() != kInsHongKongExchange || attr.GetSymbolType() != kInsHongKongType) return FALSE;
  if (std::find(std::begin(kInsHiddenVolumeSubTypes), std::end(kInsHiddenVolumeSubTypes), attr.GetSubType()) ==
      std::end(kInsHiddenVolumeSubTypes)) {
    return FALSE;
  }
  return CTickPaneWnd::IsRealtimeAuthorised(kInsHongKongExchange) ? FALSE : TRUE;
}

// The unit is added only to a real number, so a missing volume reads as bare dashes.
std::string CTickChartWnd::FormatVolumeText(const CStockKey* key, int value) const {
  if (key == nullptr || value == kChartMissing) return "--";
  std::string text;
  FormatStockField(key, text, value, kTickFieldVolume, nullptr, FALSE);
  if (text.empty()) return "--";
  std::string unit;
  GetSymbolTypeLabel(&key->GetAttr(), unit);
  return text + unit;
}

std::string CTickChartWnd::GetIndicatorName(int indicator) const {
  if (indicator < 1 || indicator > kInsIndicatorMax) return std::string();
  return InsText(kInsIndicatorNames + static_cast<UINT>(indicator));
}

// Sorts an indicator into a value kind, which picks the branch FormatScaledValue takes. The format
// text is filled only for kinds 1 and 10. An id in none of the lists leaves kind 0 and gives
// FALSE. The two functions must be changed together, because the kind numbers are their only link.
BOOL CTickChartWnd::GetIndicatorValueKind(int indicator, const CStockKey* key, std::string& format, int& kind,
                                          BOOL& isPrice, BOOL plain) const {
  format.clear();
  kind = 0;
  isPrice = FALSE;
  const int type = InsSymbolType(key);
  auto ids = [indicator](std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), indicator) != list.end();
  };
  // Percent display overrides the indicator's own kind, so it has to be tested before the id
  // lists.
  if (IsIndicatorPercent()) {
    kind = 10;
    format = InsText(plain ? kInsFormatPlain2 : kInsFormat0);
    return TRUE;
  }
  if (ids({1, 7, 36})) {
    isPrice = indicator != 36 ? TRUE : FALSE;
    kind = 3;
    // For these symbol types the indicators 1, 7 and 36 use the shortened number of kind 2; with
    // plain set they stay at kind 3, the volume text.
    const bool twoKind = type == 1 || type == 6 || type == 9 || type == 11 || type == 12 || type == 13;
    if (twoKind && !plain) kind = 2;
  } else if (ids({3, 17, 42, 47})) {
    kind = 10;
    format = InsText(kInsFormat2);
  } else if (ids({5, 13, 15, 16, 23, 27, 38, 40, 41, 45, 49}) || InsTypeIn(indicator, 65, 68)) {
    kind = 1;
    // Types 2 to 4 take the format with decimals because FormatScaledValue divides their kind 1
    // values by 10000.
    format = InsText(InsTypeIn(type, 2, 4) ? kInsFormat2 : kInsFormat0);
  } else if (ids({9, 31, 33})) {
    kind = 10;
    format = InsText(kInsFormat0);
  } else if (ids({11, 19, 25, 29, 34})) {
    kind = 4;
  } else if (ids({37, 63})) {
    kind = 7;
  } else if (ids({44, 62})) {
    kind = 8;
  } else if (InsTypeIn(indicator, 51, 54) || ids({58, 59})) {
    kind = 5;
  } else if (ids({55, 56, 60, 61, 64})) {
    kind = 6;
  } else if (indicator == 57) {
    kind = 9;
  }
  // A format text makes every kind but the scaled one a plain formatted value.
  if (!format.empty() && kind != 1) kind = 10;
  return kind != 0 ? TRUE : FALSE;
}

// Gives the unit for texts that do not carry one yet. Indicators of kind 4 are in none of these
// lists, since FormatValueWithUnit writes their unit along with the number.
std::string CTickChartWnd::GetIndicatorUnitText(int indicator, int symbolType) const {
  auto ids = [indicator](std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), indicator) != list.end();
  };
  const bool futuresLike = InsTypeIn(symbolType, 2, 4);
  if (IsIndicatorPercent()) return symbolType == 21 || symbolType == 22 ? std::string() : InsText(kInsUnitPercent + 1);
  if (ids({1, 5, 7, 13, 15, 23, 27, 38, 40, 49}) || InsTypeIn(indicator, 65, 68)) {
    // The ten-thousand units for types 2 to 4, here and for shares below, belong to the division
    // by 10000 in FormatScaledValue; changing one without the other would misstate the amount.
    if (futuresLike) return InsText(kInsUnitTenThousandDollars);
    return InsText(symbolType == 6 || symbolType == 9 ? kInsUnitPoints : kInsUnitDollars);
  }
  if (ids({3, 17})) return InsText(kInsUnitDollars);
  if (ids({9, 31, 33})) return InsText(kInsUnitPercent);
  if (ids({16, 41, 45})) return InsText(futuresLike ? kInsUnitTenThousandShares : kInsUnitShares);
  if (indicator == 36) return InsText(kInsUnitSheets);
  if (ids({42, 47})) return InsText(kInsUnitPoints);
  if (ids({55, 56, 60, 61})) return InsText(kInsUnitPercent + 1);
  return std::string();
}

std::string CTickChartWnd::FormatScaledValue(double value, int kind, const std::string& format) const {
  const CStockKey* key = GetStockKey();
  const int type = InsSymbolType(key);
  std::string text;
  std::string unit;
  switch (kind) {
    // A raw 2500000 reaches the format as 250 for types 2 to 4 and as 2500000 for the others.
    case 1:
      // Futures-like symbols keep these values in units of 1/10000.
      return FormatResource(format, {InsNumberArg(InsTypeIn(type, 2, 4) ? value / 10000.0 : value)});
    case 2:
      // Without this, zero could end in the one-decimal form below and read 0.0.
      if (value == 0) return "0";
      FormatUnitValue(value, text, 0);
      // The text is cut at the magnitude letter, so 12.5K is returned as 12.5. A text with neither
      // letter is dropped in favour of the value with one decimal.
      if (const size_t suffix = text.find_first_of("KM"); suffix != std::string::npos) {
        text.resize(suffix);
        return text;
      }
      return StrFormat("%.1f", value);
    case 3:
      // This type shows the whole number alone, without the unit the symbol's volume texts carry.
      if (type == kInsTypeEmerging) return StrFormat("%d", static_cast<int>(value));
      if (key == nullptr) return std::string();
      FormatStockField(key, text, value, kTickFieldVolume, nullptr, FALSE);
      GetSymbolTypeLabel(&key->GetAttr(), unit);
      return text + unit;
    case 4:
      // The result is not checked: for a type FormatValueWithUnit does not handle, both strings
      // are empty and so is the returned text.
      FormatValueWithUnit(value, FALSE, text, unit);
      return text + unit;
    case 10:
      return FormatResource(format, {InsNumberArg(value)});
    default:
      // Kinds 5 to 9 end here, and so does kind 0, the one for an indicator without a
      // classification.
      return FormatKeySeriesValue(key, value, kind, kChartTheoryDigitsScale);
  }
}

// Writes number and unit separately for types 2 to 4, 15 and 11. For other types both strings stay
// empty and the result is FALSE, which callers use as the sign that there is nothing to show. A
// value of 1234500 becomes 123.45 for type 3 before formatting and stays whole for type 11.
BOOL CTickChartWnd::FormatValueWithUnit(double value, BOOL plain, std::string& text, std::string& unit) const {
  text.clear();
  unit.clear();
  const int type = InsSymbolType(GetStockKey());
  if (InsTypeIn(type, 2, 4) || type == 15) {
    text = FormatResource(InsText(plain ? kInsFormatPlain2 : kInsFormat2), {InsNumberArg(value / 10000.0)});
    unit = InsText(kInsUnitSheets);
  } else if (type == 11) {
    text = FormatResource(InsText(plain ? kInsFormatPlain0 : kInsFormat0), {InsNumberArg(value)});
    unit = InsText(kInsUnitLots);
  }
  return text.empty() ? FALSE : TRUE;
}

// Gives the number and its unit as two strings, so that the caller decides whether to join them.
// FALSE means there is no text, and then no unit is looked up either.
BOOL CTickChartWnd::FormatIndicatorValue(int indicator, double value, BOOL plain, std::string& text,
                                         std::string& unit) const {
  text.clear();
  unit.clear();
  const CStockKey* key = GetStockKey();
  std::string format;
  int kind = 0;
  BOOL isPrice = FALSE;
  GetIndicatorValueKind(indicator, key, format, kind, isPrice, plain);
  // Set when a branch has supplied its own unit; without it the lookup at the end would overwrite
  // that unit with the indicator's general one.
  bool unitMade = false;
  if (kind == 4) {
    unitMade = FormatValueWithUnit(value, plain, text, unit) != FALSE;
  } else if (kind == 3 && key != nullptr && InsSymbolType(key) != kInsTypeEmerging) {
    // The symbol's own volume unit is the unit of this text.
    FormatStockField(key, text, value, kTickFieldVolume, nullptr, FALSE);
    GetSymbolTypeLabel(&key->GetAttr(), unit);
    unitMade = true;
  } else {
    // Also takes kind 3 without a key or for the emerging type, where no symbol unit is wanted.
    text = FormatScaledValue(value, kind, format);
  }
  if (!text.empty() && !unitMade) unit = GetIndicatorUnitText(indicator, InsSymbolType(key));
  return text.empty() ? FALSE : TRUE;
}

std::vector<int> CTickChartWnd::GetIndicatorLineColors(int /*indicator*/, int colourVariant) const {
  // These are colour-set indexes; variant 1 draws the third line in the first line's colour.
  return {76, 77, colourVariant == 1 ? 76 : 78};
}

// ---- Inspector rows -------------------------------------------------------------------------------------------------

int CTickChartWnd::GetInspectorRows(int area, const TickToolPoint& point, std::vector<InspectorRow>& rows) {
  // Rows are appended in a fixed order: the symbol's own rows, the comparison symbols, the
  // indicator, and last the cursor's value for a point in the indicator area. Each helper adds to
  // the same vector, so the clearing has to come first. A wrong area, no key or no layout gives no
  // rows.
  rows.clear();
  const CStockKey* key = GetStockKey();
  TickChartLayout layout;
  if (area < 0 || area > kChartAreaLast || key == nullptr || !CalcInsetLayout(nullptr, layout)) return 0;

  // A tool point without a trade date has no bar.
  int bar = -1;
  // Two positions are kept because ticks and indicator records are counted separately. The tool
  // point holds the index of its own area, and the other one is found through the x coordinate
  // both areas share.
  int indicatorBar = -1;
  if (point.date != 0) {
    if (area == kChartAreaIndicator) {
      indicatorBar = point.absIndex;
      const int x = IndicatorIndexToX(indicatorBar);
      if (m_bDrawSecs) {
        // In the time chart an x may have no tick to go with it. The bar then returns to -1, and
        // the rows below print the text for no bar.
        bar = XToIndex(layout.price, x);
      } else if (!XToTickIndex(key, layout.price, x, bar)) {
        bar = -1;
      }
    } else {
      bar = point.absIndex;
      if (m_bShowInd && !XToIndicatorIndex(layout.indicator, ToolBarX(key, layout, bar), indicatorBar)) {
        indicatorBar = -1;
      }
    }
  }
  int time = kChartMissing;
  if (bar >= 0) {
    // With one bar per tick the time is read from the chart's own list by point.index, not by
    // absIndex, and the range check covers a point whose index no longer fits the list.
    if (m_bDrawSecs && point.index >= 0 && point.index < static_cast<int>(m_arTickTimes.size())) {
      time = static_cast<int>(m_arTickTimes[static_cast<size_t>(point.index)]);
    } else {
      time = GetTickField(key, m_nTickFreq, bar, kTickFieldTime);
    }
  }
  // In the indicator area point.value is neither a price nor a volume position, so the cursor row
  // is left out here and written after the indicator's rows instead.
  const BOOL withValueRow = area != kChartAreaIndicator ? TRUE : FALSE;
  FillPriceInspectorRows(bar, key, rows, withValueRow, point.value, area == kChartAreaPrice ? TRUE : FALSE,
                         area == kChartAreaVolume ? TRUE : FALSE);
  FillBenchmarkInspectorRows(static_cast<int>(rows.size()), key, time, rows);
  // The area is tested last on purpose: the indicator's rows must be added for points in the price
  // and volume areas too, and an earlier area test would skip the call.
  if (m_bShowInd && FillIndicatorInspectorRows(indicatorBar, key, rows) > 0 && area == kChartAreaIndicator) {
    std::string valueText;
    std::string timeText;
    if (FormatValueAt(area, key, point.value, indicatorBar, valueText, timeText, FALSE)) {
      rows.push_back(InspectorRow{InsText(kInsLabelCursor), valueText, kInsColorFlat});
    }
  }
  return static_cast<int>(rows.size());
}

int CTickChartWnd::ToolBarX(const CStockKey* key, const TickChartLayout& layout, int bar) const {
  if (m_bDrawSecs) return IndexToX(layout.price, bar);
  const int time = GetTickField(key, m_nTickFreq, bar, kTickFieldTime);
  // A missing time is placed as 0 so that the marker value is not turned into a coordinate.
  return TimeToX(layout.price, time == kChartMissing ? 0 : time, FALSE);
}

// Appends to the rows already there and returns how many it added. Without a bar the labels are
// still written, with the no-bar text beside them, so the list keeps its shape while the point
// moves.
int CTickChartWnd::FillPriceInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows,
                                          BOOL withValueRow, double value, BOOL valueIsPrice, BOOL volumeArea) {
  const size_t first = rows.size();
  const bool hasBar = bar >= 0 && key != nullptr;
  const std::string none = InsText(kInsNoBarText);
  auto add = [&rows](UINT label, std::string text, int colour) {
    rows.push_back(InspectorRow{InsText(label), std::move(text), colour});
  };
  const int reference = GetKeyField(key, kFieldReference);

  add(kInsLabelName, GetSymbolName(key), kInsColorFlat);
  const int time = hasBar ? GetTickField(key, m_nTickFreq, bar, kTickFieldTime) : kChartMissing;
  add(kInsLabelTime, hasBar ? InsClock(time) : none, kInsColorFlat);

  std::string text;
  const int price = hasBar ? GetTickFieldText(key, m_nTickFreq, bar, kFieldLast, text, 0) : kChartMissing;
  add(kInsLabelPrice, hasBar ? text : none, hasBar ? PriceColor(reference, price) : kInsColorFlat);
  const int change = hasBar ? GetTickFieldText(key, m_nTickFreq, bar, kFieldChange, text, 0) : kChartMissing;
  add(kInsLabelChange, hasBar ? text : none, ChangeColor(change));
  // The ratio takes its colour from the change, so the two rows agree even when the ratio is
  // rounded to zero.
  if (hasBar) GetTickFieldText(key, m_nTickFreq, bar, kFieldChangeRatio, text, 0);
  add(kInsLabelRatio, hasBar ? text : none, ChangeColor(change));

  if (m_nVolumeMode != kVolumeModeNone) {
    const int volume = hasBar ? GetTickField(key, m_nTickFreq, bar, kTickFieldVolume) : kChartMissing;
    const std::string volumeText = IsVolumeHidden(key) ? "--" : FormatVolumeText(key, volume);
    add(kInsLabelVolume, hasBar ? volumeText : none, hasBar ? TickColor(key, bar) : kInsColorFlat);
    const int total = hasBar ? GetTickField(key, m_nTickFreq, bar, kFieldTotalVolume) : kChartMissing;
    add(kInsLabelTotal, hasBar ? FormatVolumeText(key, total) : none, kInsColorFlat);
    // The two minute rows belong to the time chart; with one bar per tick they are left out.
    if (!m_bDrawSecs) {
      // A tick at 34205 seconds lies in minute 570, shown as 09:30:00. Minute -1 stands for an
      // unknown time and makes MinuteVolumeText use the tick's own volume.
      const int minute = time == kChartMissing || time < 0 ? -1 : time / 60;
      add(kInsLabelMinute,
          hasBar ? (minute < 0 ? "--:--:--" : StrFormat("%02d:%02d:00", minute / 60, minute % 60)) : none,
          kInsColorFlat);
      add(kInsLabelMinuteVolume, hasBar ? MinuteVolumeText(key, bar, minute) : none, kInsColorFlat);
    }
  }

  if (ShowsBaseDifRow(key)) {
    const int basis = hasBar ? key->GetBaseDif(time) : kChartMissing;
    add(kInsLabelBaseDif, hasBar ? key->GetBaseDifString(basis) : none, kInsColorFlat);
  }

  if (withValueRow) {
    std::string cursor;
    int colour = kInsColorFlat;
    if (valueIsPrice) {
      // The price area shows the cursor as a change when the range mode asks for it: with a
      // reference of 5000 a value of 5125 reads 2.50%. A zero or missing reference falls back to
      // the plain price, which also avoids dividing by zero.
      if (IsRangeMode4(key) && reference != 0 && reference != kChartMissing) {
        cursor = StrFormat("%.2f%%", (value - reference) * 100.0 / reference);
      } else if (key != nullptr) {
        // The cursor lies between whole price units, so the value is rounded, not cut, before it
        // is written.
        cursor = key->GetAttr().GetPriceString(static_cast<int>(std::lround(value)));
      }
      colour = PriceColor(reference, static_cast<int>(std::lround(value)));
    } else if (volumeArea && key != nullptr) {
      // For the volume area the value is a y coordinate, which CursorVolumeText turns into a
      // volume.
      cursor = CursorVolumeText(key, static_cast<int>(value));
    }
    // An empty text, such as the one given when there is no volume area, adds no row at all.
    if (!cursor.empty()) add(kInsLabelCursor, cursor, colour);
  }

  const CTickModeData* data = GetModeData();
  if (data != nullptr && data->GetShowAvgLine()) {
    int index = -1;
    // The index is checked against the series after the search, because it is used directly on the
    // vector below.
    if (hasBar && time != kChartMissing && FindAvgEntry(key, time, bar, index) && index >= 0 &&
        index < static_cast<int>(m_arAvgSeries.size())) {
      // The average is a whole number in the symbol's price units: 12345 with two decimals reads
      // 123.45. At most six decimals are written, but the divisor uses the symbol's full count, so
      // the cap changes the precision and not the value.
      const int average = m_arAvgSeries[static_cast<size_t>(index)].average;
      const int decimals = key->GetAttr().GetDecimalPt();
      add(kInsLabelAverage,
          StrFormat("%.*f", std::min(decimals, kInsMaxAverageDigits), average / std::pow(10.0, decimals)),
          PriceColor(reference, average));
    } else {
      add(kInsLabelAverage, none, kInsColorFlat);
    }
  }
  return static_cast<int>(rows.size() - first);
}

bool CTickChartWnd::ShowsBaseDifRow(const CStockKey* key) const {
  const CTickModeData* data = GetModeData();
  // The basis row needs the setting switched on and a symbol chosen in the mode data, besides a
  // futures key of a fitting sub type.
  if (key == nullptr || data == nullptr || data->GetShowPriceDiff() == 0 || data->GetSymbol().empty()) return false;
  return key->GetAttr().GetSymbolType() == kInsTypeFutures && key->GetAttr().GetSubType() != kInsSubTypeNoBasis;
}

std::string CTickChartWnd::MinuteVolumeText(const CStockKey* key, int bar, int minute) const {
  int volume = kChartMissing;
  if (minute >= 0) {
    // The minute record that holds the bar's time.
    const int count = GetTickCount(key, m_nMinuteFreq);
    // The search runs from the newest record back, so it ends quickly near the current time and
    // takes the last record when a minute has several.
    for (int i = count - 1; i >= 0; --i) {
      const int t = GetTickField(key, m_nMinuteFreq, i, kTickFieldTime);
      // Records match on the whole minute: times 34200 and 34259 both belong to minute 570.
      if (t == kChartMissing || t / 60 != minute) continue;
      volume = GetTickField(key, m_nMinuteFreq, i, kMinuteFieldVolume);
      break;
    }
  }
  // If no minute record matches, the volume of the tick itself stands in.
  if (volume == kChartMissing) volume = GetTickField(key, m_nTickFreq, bar, kTickFieldVolume);
  if (volume == kChartMissing) return "--";
  std::string text;
  if (InsSymbolType(key) == kInsTypeEmerging) {
    text = StrFormat("%d", volume);
  } else {
    FormatStockField(key, text, volume, kTickFieldVolume, nullptr, FALSE);
  }
  // Only a positive volume gets the plus sign; zero stays bare.
  if (volume > 0) text = "+" + text;
  std::string unit;
  GetSymbolTypeLabel(&key->GetAttr(), unit);
  return text + unit;
}

// Reads the volume at a y coordinate. It must use the same scale setting and the same m_nVolumeMax
// as the drawn bars, or the text would not match the height under the cursor. The result is empty
// when there is no volume area.
std::string CTickChartWnd::CursorVolumeText(const CStockKey* key, int y) const {
  TickChartLayout layout;
  const CTickModeData* data = GetModeData();
  if (data == nullptr || !CalcInsetLayout(nullptr, layout) || layout.volume.IsRectEmpty()) return std::string();
  const BOOL linear = data->GetVolumeScale() == kChartVolumeScaleLinear ? TRUE : FALSE;
  const double volume = YToVolume(y, layout.volume, linear, m_nVolumeMax);
  std::string text;
  FormatStockField(key, text, volume, kTickFieldVolume, nullptr, FALSE);
  // The cursor row should still show a figure when the formatter gives no text, so that case reads
  // as zero.
  if (text.empty()) text = "0";
  std::string unit;
  GetSymbolTypeLabel(&key->GetAttr(), unit);
  return text + unit;
}

int CTickChartWnd::FillBenchmarkInspectorRows(int /*firstRow*/, const CStockKey* key, int time,
                                              std::vector<InspectorRow>& rows) {
  if (!IsBenchmarkShown() || key == nullptr) return 0;
  const size_t before = rows.size();
  const int benchmarkIndex = GetBenchmarkIndex();
  // The index picks one of two key lists, so anything but 0 or 1 ends here.
  if (benchmarkIndex < 0 || benchmarkIndex > 1) return 0;
  const int today = GetTradeDateCode(key);
  // Without a trade date for the main symbol the comparison below has no day to match, so no rows
  // are added.
  if (today == 0) return 0;
  int number = 0;
  for (const auto& benchmark : m_arBenchmarkKeys[static_cast<size_t>(benchmarkIndex)]) {
    const int colour = number < kInsBenchmarkColorCount ? kInsBenchmarkColorFirst + number : kInsBenchmarkColorLast;
    // The count goes up before anything is skipped, so an empty or skipped position still uses up
    // its colour. The third symbol keeps 79 + 2 = 81, the colour of its line, even if the second
    // has no rows.
    ++number;
    if (benchmark == nullptr) continue;
    // A comparison symbol of another trading day or other trading hours has nothing at this bar.
    if (GetTradeDateCode(benchmark.get()) != today || !SessionsOverlap(key, benchmark.get())) {
      continue;
    }
    // The bar is looked up by time, because the same index in another symbol's ticks can be a
    // different moment.
    const int bar = BenchmarkBarAtTime(benchmark.get(), time);
    std::string text;
    rows.push_back(InspectorRow{InsText(kInsLabelName), GetSymbolName(benchmark.get()), colour});
    const int price =
        bar >= 0 ? GetTickFieldText(benchmark.get(), m_nTickFreq, bar, kFieldLast, text, 0) : kChartMissing;
    rows.push_back(InspectorRow{InsText(kInsLabelPrice), bar >= 0 ? text : InsText(kInsNoBarText),
                                PriceColor(GetKeyField(benchmark.get(), kFieldReference), price)});
    // Change and ratio are the symbol's own day fields, not values at the bar, so they do not move
    // with the cursor as the price row does.
    const int change = GetKeyField(benchmark.get(), kFieldChange);
    GetKeyFieldText(benchmark.get(), kFieldChangeRatio, text, 0);
    rows.push_back(InspectorRow{InsText(kInsLabelRatio), text, ChangeColor(change)});
  }
  return static_cast<int>(rows.size() - before);
}

// ---- Value labels and tool-point texts ------------------------------------------------------------------------------

bool CTickChartWnd::FormatValueAt(int area, const CStockKey* key, double value, int bar, std::string& valueText,
                                  std::string& timeText, BOOL withUnit) {
  // The meaning of value depends on the area: a price in the price area, a y coordinate in the
  // volume and indicator areas. Both texts are cleared first, so a caller that ignores the result
  // finds no old text, and the result is whether a value text was made.
  valueText.clear();
  timeText.clear();
  TickChartLayout layout;
  if (key == nullptr || area < 0 || area > kChartAreaLast || !CalcInsetLayout(nullptr, layout)) return false;
  std::string unit;
  if (area == kChartAreaPrice) {
    const int reference = GetKeyField(key, kFieldReference);
    // The flag also chooses the price form here: with it the label shows the price itself, even
    // when the range mode would otherwise give a percentage.
    if (withUnit) {
      valueText = key->GetAttr().GetPriceString(static_cast<int>(std::lround(value)));
    } else if (IsRangeMode4(key) && reference != 0 && reference != kChartMissing) {
      valueText = StrFormat("%.2f%%", (value - reference) * 100.0 / reference);
    } else {
      FormatPrice(key, value, valueText);
    }
    GetTickFieldText(key, m_nTickFreq, bar, kTickFieldTime, timeText, 0);
    timeText = InsClock(GetTickField(key, m_nTickFreq, bar, kTickFieldTime));
  } else if (area == kChartAreaVolume) {
    const CTickModeData* data = GetModeData();
    const BOOL linear = data != nullptr && data->GetVolumeScale() == kChartVolumeScaleLinear ? TRUE : FALSE;
    const double volume = YToVolume(static_cast<int>(value), layout.volume, linear, m_nVolumeMax);
    FormatStockField(key, valueText, volume, kTickFieldVolume, nullptr, FALSE);
    if (valueText.empty()) valueText = "0";
    std::string label;
    GetSymbolTypeLabel(&key->GetAttr(), label);
    // The volume's unit is joined regardless of withUnit; the separate unit string stays empty in
    // this branch, so nothing is added a second time at the end.
    valueText += label;
    timeText = InsClock(GetTickField(key, m_nTickFreq, bar, kTickFieldTime));
  } else {
    const int time = IndicatorRecordTime(bar);
    // An indicator point needs a record with a real time; otherwise both texts stay empty and the
    // labels have nothing to show.
    if (layout.indicator.IsRectEmpty() || time == kChartMissing || time <= 0) return false;
    const double indicatorValue = YToIndValue(static_cast<int>(value), layout.indicator);
    FormatIndicatorValue(GetIndicatorId(), indicatorValue, FALSE, valueText, unit);
    std::string format;
    int kind = 0;
    BOOL isPrice = FALSE;
    GetIndicatorValueKind(GetIndicatorId(), key, format, kind, isPrice, FALSE);
    // The cursor reads a theoretical price to the cent, finer than the whole units of its scale labels.
    if (kind == kChartIndValueTheory && !valueText.empty()) {
      // Replaced only when the first formatting produced something, so a value that could not be
      // written stays empty.
      valueText = FormatKeySeriesValue(key, indicatorValue, kind, kChartTheoryDigitsText);
    }
    timeText = InsClock(time);
  }
  if (withUnit && !unit.empty()) valueText += unit;
  return !valueText.empty();
}

void CTickChartWnd::CalcToolValueLabelTexts(const TickToolPoint& point, std::string& yText, std::string& xText) {
  yText.clear();
  xText.clear();
  FormatValueAt(point.area, GetStockKey(), point.value, point.absIndex, yText, xText, TRUE);
}

void CTickChartWnd::ShowToolValueLabels(const TickToolPoint& point, BOOL show) {
  // The labels are used as a pair, so neither is touched until both windows exist.
  if (m_wndYValue.GetSafeHwnd() == nullptr || m_wndXValue.GetSafeHwnd() == nullptr) return;
  TickChartLayout layout;
  CPoint screen;
  if (!show || point.area < 0 || point.area > kChartAreaLast || !CalcInsetLayout(nullptr, layout)) {
    m_wndYValue.ShowWindow(SW_HIDE);
    m_wndXValue.ShowWindow(SW_HIDE);
    return;
  }
  ToolPointToPoint(point.area, point, screen);
  m_lastToolPoint = point;
  std::string yText;
  std::string xText;
  CalcToolValueLabelTexts(point, yText, xText);
  const CPoint valueAnchor(layout.chart.left - kChartAreaMargin, screen.y);
  const CPoint timeAnchor(screen.x, layout.timeAxis.top);
  const BOOL movedValue = PlaceValueLabel(m_wndYValue, m_rcYValuePlaced, yText, valueAnchor, FALSE);
  const BOOL movedTime = PlaceValueLabel(m_wndXValue, m_rcXValuePlaced, xText, timeAnchor, TRUE);
  // When neither label changed, the chart's pending paint is carried out at once instead of
  // waiting for the message queue.
  if (!movedValue && !movedTime) UpdateWindow();
}

// Returns TRUE when the label was changed or shown, and FALSE when it already stood right. The
// caller keeps one placed rectangle per label and must pass the matching one, since it is compared
// and updated here.
BOOL CTickChartWnd::PlaceValueLabel(CToolYValueWnd& label, CRect& placed, const std::string& text, CPoint anchor,
                                    BOOL timeLabel) {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  const CFontRef font = data->GetSmallerFontRef(1);
  const BOOL sameText = label.GetWindowText() == text ? TRUE : FALSE;
  if (!sameText) label.SetWindowText(text);
  CRect size;
  // SetFont also fills in the size the placement below is worked out from, so it runs after the
  // new text is set.
  label.SetFont(font, &size);
  // The value label stands left of its anchor, centred on the point's height; the time label hangs centred
  // below the point from the top of the time axis.
  const CPoint topLeft = timeLabel ? CPoint(anchor.x - size.Width() / 2, anchor.y)
                                   : CPoint(anchor.x - size.Width(), anchor.y - size.Height() / 2);
  // With a label of 40 by 16 and an anchor at (100, 200), the value label starts at (60, 192) and
  // the time label at (80, 200).
  const CRect rect(topLeft.x, topLeft.y, topLeft.x + size.Width(), topLeft.y + size.Height());
  // Leaving early avoids a needless repaint while the cursor stays put. Visibility is part of the
  // test because a hidden label may keep the same text and place and must still be shown.
  if (sameText && rect == placed && label.IsWindowVisible()) return FALSE;
  placed = rect;
  label.MoveWindow(rect);
  // Shown without activation, so the keyboard focus stays where it is while the label follows the
  // tool.
  label.ShowWindow(SW_SHOWNA);
  label.Invalidate(TRUE);
  return TRUE;
}

void CTickChartWnd::GetToolPointText(int area, const TickToolPoint& point, std::string& text) {
  text.clear();
  const CStockKey* key = GetStockKey();
  TickChartLayout layout;
  if (key == nullptr || area < 0 || area > kChartAreaLast || !CalcInsetLayout(nullptr, layout)) return;
  // In the price and volume areas absIndex already counts tick bars; an indicator point is
  // converted through its x, and -1 stands for no tick there.
  int bar = point.absIndex;
  if (area == kChartAreaIndicator) {
    // The tick bar under the indicator bar's x.
    const int x = IndicatorIndexToX(point.absIndex);
    if (m_bDrawSecs) {
      bar = XToIndex(layout.price, x);
    } else if (!XToTickIndex(key, layout.price, x, bar)) {
      bar = -1;
    }
  }
  std::string time;
  std::string price;
  GetTickFieldText(key, m_nTickFreq, bar, kTickFieldTime, time, 0);
  GetTickFieldText(key, m_nTickFreq, bar, kFieldLast, price, 0);
  const std::string volume =
      IsVolumeHidden(key) ? "--" : FormatVolumeText(key, GetTickField(key, m_nTickFreq, bar, kTickFieldVolume));
  std::string open;
  std::string high;
  std::string low;
  std::string reference;
  // Open, high, low and reference belong to the symbol's whole day, while time, price and the two
  // volumes belong to the bar.
  GetKeyFieldText(key, kFieldOpen, open, 0);
  GetKeyFieldText(key, kFieldHigh, high, 0);
  GetKeyFieldText(key, kFieldLow, low, 0);
  GetKeyFieldText(key, kFieldReference, reference, 0);
  const std::string total = FormatVolumeText(key, GetTickField(key, m_nTickFreq, bar, kFieldTotalVolume));
  // The nine arguments are matched to the resource string by position, so their order may change
  // only together with that string.
  text = FormatResource(InsText(kInsFormatToolPoint),
                        {GetSymbolName(key), time, price, volume, open, high, low, reference, total});
}
