// The bid/ask chart's answers to the drawing tools: its two areas (the main plot and the first record's strip),
// the conversions between pixels and (record, value) points, the inspector's rows at a record, the one-line
// description of a record and the value and time labels that follow the cursor while a tool is in use.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "data/ToolData.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "ta/objects/InspItem.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskPaneHost.h"
#include "data/SymbolUtil.h"

namespace {

using namespace bidask;

// The smaller digit font the cursor labels are written in.
constexpr int kCursorLabelFont = 1;
constexpr int kBarMinuteSeconds = 60;
constexpr int kBarFiveMinutes = 5;

// One series row of the inspector: its label, the series (0 to 2) and its colour-set index.
struct InspectSeries {
  // A string resource id, given to LoadString when the row is built.
  int label;
  // Index into m_series; a row can pick any of the three, so a type that plots one line can still
  // use series 2.
  int series;
  int colour;
};

// The rows of a chart type: heading, heading with summed series, heading for the market of counts, the series.
struct InspectRows {
  // Headings are string resource ids too. GetInspectLines starts from this one and replaces it
  // with countHeading in the market of counts, or otherwise with summedHeading when the data has a
  // data type.
  int heading;
  int summedHeading;
  int countHeading;
  std::vector<InspectSeries> series;
};

// The tables are function-local statics, built at the first call that reaches them, so the
// returned reference stays valid after the call and repeated inspections build nothing new.
const InspectRows& RowsOfType(int type) {
  // The ratio rows carry the same heading three times, because the choice made in GetInspectLines
  // must not change it.
  static const InspectRows kRatios{kStrInspRatioHeading, kStrInspRatioHeading, kStrInspRatioHeading,
                                   {{kStrInspRatio1, 0, kColorSeries1}, {kStrInspRatio2, 1, kColorSeries2},
                                    {kStrInspRatio3, 2, kColorSeries3}}};
  static const InspectRows kQuantities{kStrInspQuantityHeading, kStrInspSummedQuantityHeading,
                                       kStrInspCountQuantityHeading,
                                       {{kStrFirstQuantityTitle, 0, kColorInspSeries1},
                                        {kStrFirstQuantityTitle + 1, 1, kColorInspSeries2},
                                        {kStrFirstQuantityTitle + 2, 2, kColorSeries3}}};
  static const InspectRows kOrders{kStrInspOrderHeading, kStrInspSummedOrderHeading, kStrInspCountOrderHeading,
                                   {{kStrInspOrders1, 0, kColorInspSeries1}, {kStrInspOrders1 + 1, 1, kColorInspSeries2},
                                    {kStrInspOrders1 + 2, 2, kColorSeries3}}};
  static const InspectRows kBuySellLessTrade{kStrInspQuantityHeading, kStrInspQuantityHeading,
                                             kStrInspCountQuantityHeading,
                                             {{kStrInspLessTrade1, 0, kColorInspSeries1},
                                              {kStrInspLessTrade1 + 1, 1, kColorInspSeries2}}};
  static const InspectRows kTotalLessTrade{kStrInspQuantityHeading, kStrInspQuantityHeading,
                                           kStrInspCountQuantityHeading,
                                           {{kStrInspLessTrade1 + 2, 0, kColorInspSeries1},
                                            {kStrInspLessTrade1 + 3, 1, kColorInspSeries2}}};
  static const InspectRows kBuyLessSell{kStrInspQuantityHeading, kStrInspQuantityHeading, kStrInspCountQuantityHeading,
                                        {{kStrInspLessTrade1 + 4, 2, kColorSeries3}}};
  static const InspectRows kTotalBuyLessSell{kStrInspQuantityHeading, kStrInspQuantityHeading,
                                             kStrInspCountQuantityHeading,
                                             {{kStrInspLessTrade1 + 5, 2, kColorSeries3}}};
  // Types 1 to 3 share their rows with 4 to 6. The last branch serves type 10 and any number
  // outside the range, so a table is returned for every input.
  switch (type) {
    case 1:
    case 4: return kRatios;
    case 2:
    case 5: return kQuantities;
    case 3:
    case 6: return kOrders;
    case 7: return kBuySellLessTrade;
    case 8: return kTotalLessTrade;
    case 9: return kBuyLessSell;
    default: return kTotalBuyLessSell;
  }
}

// "-0.00" and "-0.000" are zero.
std::string WithoutNegativeZero(std::string text) {
  // Rounding a small negative value leaves a sign with no digits behind it: -0.004 printed with
  // two decimals is "-0.00" and becomes "0.00", while "-0.01" keeps its sign.
  if (text == "-0.00" || text == "-0.000" || text == "-0") text.erase(0, 1);
  return text;
}

// Takes seconds since midnight, the unit of column 0 of the rows. For example 34215 gives 9 hours,
// 570 % 60 = 30 minutes and 15 seconds, so "09:30:15".
std::string Clock(int seconds) {
  return StrFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// ---- what the chart knows of its key -------------------------------------------------------------------------------

int CBidAskChart::GetCountFreq() const {
  // A data type of 1 to 4 names one part series; 0 and everything else count on the whole series.
  switch (m_dataType) {
    case 1: return kSeriesFreqPart1;
    case 2: return kSeriesFreqPart2;
    case 3: return kSeriesFreqPart3;
    case 4: return kSeriesFreqPart4;
    default: return kSeriesFreqWhole;
  }
}

// The count less one is the number of the last update. A count of 0 gives -1, the same answer as
// having no key, and callers test for >= 0 before they use it as a limit.
int CBidAskChart::GetLatestTick() const {
  IBidAskPaneHost* host = Host();
  CStockKey* key = host != nullptr ? host->GetBidAskKey() : nullptr;
  return key != nullptr ? key->GetTickCurrentIndex(GetCountFreq()) - 1 : -1;
}

int CBidAskChart::GetTradeDateKey() const {
  IBidAskPaneHost* host = Host();
  CStockKey* key = host != nullptr ? host->GetBidAskKey() : nullptr;
  // A missing key is folded into time 0, so one test below covers both no key and no quote yet.
  const int quoteTime = key != nullptr ? key->GetField(kFieldQuoteTime) : 0;
  if (quoteTime <= 0) return 0;
  // The quote time counts seconds since 1970; the trading day is its local date.
  const std::time_t at = static_cast<std::time_t>(quoteTime);
  // localtime_r fills this local struct instead of a shared static one. The result depends on the
  // time zone of the process, so the day changes at that zone's midnight.
  std::tm day{};
  if (localtime_r(&at, &day) == nullptr) return 0;
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. Packed this way, keys
  // can be compared as plain integers and keep calendar order.
  return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

std::string CBidAskChart::GetSymbolName() const {
  IBidAskPaneHost* host = Host();
  CStockKey* key = host != nullptr ? host->GetBidAskKey() : nullptr;
  return key != nullptr ? GetSymbolNameOrId(key->GetSymbolID()) : std::string();
}

bool CBidAskChart::ShowsCountsWhole() const {
  CBidAskModeData* data = Data();
  // Types 1 and 4 are ratios and need their decimals even in the market of counts, so they are
  // excluded here.
  return data != nullptr && IsWholeCountMarket() && data->GetType() != 1 && data->GetType() != 4;
}

// ---- areas ----------------------------------------------------------------------------------------------------------

bool CBidAskChart::AreaGeometry(int area, CRect& rect, double& low, double& high) const {
  // The common gate of the area functions. Once it has passed, Host() and Data() are known to
  // exist, which is why GetAreaInfo, PixelToLogical and LogicalToPixelEx use them without another
  // test. Both conditions on m_whole ask for at least kChartMinPlot pixels.
  if (Host() == nullptr || Data() == nullptr || m_whole.Width() <= kChartMinPlot - 1 ||
      m_whole.Height() < kChartMinPlot)
    return false;
  if (area == 0) {
    rect = m_plot;
    low = m_mainMin;
    high = m_mainMax;
  } else if (area == 1 && m_stripOn) {
    // The strip has its own value range, so the same height in pixels means different values in
    // the two areas. It exists only while m_stripOn is set, although GetAreaCount answers 2
    // regardless; callers must expect area 1 to fail.
    rect = m_strip;
    low = m_stripMin;
    high = m_stripMax;
  } else {
    return false;
  }
  // An empty rectangle counts as failure even though the outputs are already written, so they may
  // be used only after a true result.
  return !rect.IsRectEmpty();
}

int CBidAskChart::HitTestArea(CPoint point, void* areaInfo, BOOL /*allowOutside*/) const {
  // Points inside m_whole but in neither area, such as a gap between plot and strip, keep the -1
  // set below.
  if (!m_whole.PtInRect(point)) return -1;
  int area = -1;
  if (m_plot.PtInRect(point)) area = 0;
  else if (m_stripOn && m_strip.PtInRect(point)) area = 1;
  // A hit whose information cannot be filled in is reported as a miss, so a caller that passed
  // areaInfo never gets an area number with an unfilled structure.
  if (area >= 0 && areaInfo != nullptr && !GetAreaInfo(area, areaInfo)) return -1;
  return area;
}

// With a null areaInfo this is a plain test of whether the area can be used now; GetAreaFreq and
// FormatAreaValue call it that way. Otherwise the pointer must address a BidAskChartAreaInfo,
// since the cast below cannot check it.
BOOL CBidAskChart::GetAreaInfo(int area, void* areaInfo) const {
  CRect rect;
  double low = 0, high = 0;
  if (!AreaGeometry(area, rect, low, high)) return FALSE;
  if (areaInfo != nullptr) {
    auto* info = static_cast<BidAskChartAreaInfo*>(areaInfo);
    info->rect = rect;
    // A negative m_lastRow stands for no record, and the area's left edge is given instead.
    info->lastX = m_lastRow >= 0 ? RecordX(m_lastRow) : rect.left;
    const int freq = Data()->GetFreq();
    info->freqKind = freq == kFreqFiveMinutes ? kAreaFreqKindFiveMinutes : freq == kFreqOneMinute ? kAreaFreqKindMinute : 0;
  }
  return TRUE;
}

int CBidAskChart::GetAreaFreq(int area) {
  CBidAskModeData* data = Data();
  // -1 also tells that the area is unusable; StoredToLogical relies on this to reject such an
  // area.
  return data != nullptr && GetAreaInfo(area, nullptr) ? data->GetFreq() : -1;
}

int CBidAskChart::GetBarWidth() const {
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = Data();
  const int session = m_sessionEnd - m_sessionStart;
  // One pixel is the fallback, so a caller that moves by this width still moves. The test also
  // keeps session from being a zero divisor below.
  if (host == nullptr || data == nullptr || session <= 0 || m_plot.Width() <= 1) return 1;
  // The seconds one record covers: 60 for one minute, otherwise 300, unless the next branch
  // replaces them.
  double seconds = data->GetFreq() == kFreqOneMinute ? kBarMinuteSeconds : kBarMinuteSeconds * kBarFiveMinutes;
  if (data->GetFreq() == kFreqEveryTick) {
    const int count = host->GetRowCount();
    const int span = count > 1 ? host->GetRowValue(count - 1, 0) - host->GetRowValue(0, 0) : 0;
    // n records have n - 1 gaps: 5 records over 20 seconds are 5 seconds apart. If all share one
    // second, or there are fewer than two, one second is assumed.
    seconds = span > 0 ? static_cast<double>(span) / (count - 1) : 1.0;
  }
  // Scales the spacing to pixels. With a session of 16200 seconds and a plot 541 pixels wide, a
  // minute is 60 * 540 / 16200 = 2 pixels and five minutes are 10. Narrow plots would round to 0,
  // which the lower limit prevents.
  return std::max(1, static_cast<int>(std::lround(seconds * (m_plot.Width() - 1) / session)));
}

// The band between the bottom of m_whole and the bottom of the client area, where ShowCursorLabels
// puts the time label. Until the layout has given m_whole a size the result is an empty rectangle.
void CBidAskChart::GetTimeAxisStrip(CRect* strip) {
  CRect client;
  GetClientRect(&client);
  *strip = m_whole.IsRectEmpty() ? CRect() : CRect(m_whole.left, m_whole.bottom, m_whole.right, client.bottom);
}

// ---- conversions ----------------------------------------------------------------------------------------------------

int CBidAskChart::RecordX(int record) const {
  IBidAskPaneHost* host = Host();
  // Without a host no row can be read, so the plot's left edge stands in.
  if (host == nullptr) return m_plot.left;
  // The market of counts opens its day at the session's start.
  if (record == 0 && IsWholeCountMarket()) return TimeToX(m_sessionStart);
  return TimeToX(host->GetRowValue(record, 0));
}

int CBidAskChart::RecordAtX(int x) const {
  IBidAskPaneHost* host = Host();
  if (host == nullptr) return -1;
  // Never past the last record, nor past the last update the key holds.
  int last = host->GetRowCount() - 1;
  // With 300 rows and a latest update of 250 the search ends at record 250. A latest of -1 sets no
  // limit, and the rows alone decide.
  if (const int latest = GetLatestTick(); latest >= 0) last = std::min(last, latest);
  int best = -1, bestDistance = 0;
  for (int i = 0; i <= last; ++i) {
    // A row without a time has no place on the time axis and cannot be picked.
    if (host->GetRowValue(i, 0) <= 0) continue;
    const int distance = std::abs(RecordX(i) - x);
    // The strict comparison keeps the earliest of equally near records. Updates within the same
    // second share one x, so the first of them is returned.
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  // Still -1 when there are no rows or none has a time; PixelToLogical then fails.
  return best;
}

double CBidAskChart::YToValue(int y, const CRect& rect, double low, double high) const {
  // At least 1, so an empty rectangle cannot cause a division by zero.
  const double height = std::max(static_cast<double>(rect.Height()), 1.0);
  // The lowest pixel row, bottom - 1, stands for low. With top 10, bottom 110 and a range of 0 to
  // 200, y 109 gives 0, y 59 gives 100 and y 10 gives 198; high itself is reached only from above
  // the rectangle, through the clamp.
  const double value = low + ((rect.bottom - 1) - y) * std::fabs(high - low) / height;
  // std::clamp requires its lower bound not to exceed the upper one, so the bounds are put in
  // order first.
  return std::clamp(value, std::min(low, high), std::max(low, high));
}

// Turns an axis value back into the scale of m_series before ValueToY sees it: with a divisor of
// 100, an axis value of 12.5 is passed on as 1250. Leaving the factor out would mix the two
// scales.
int CBidAskChart::ValueToAreaY(double value, const CRect& rect, double low, double high) const {
  // The tools' values are in the axis' units already.
  return ValueToY(value * PlotDivisor(), rect, low, high);
}

BOOL CBidAskChart::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  CRect rect;
  double low = 0, high = 0;
  // The output is not touched until all checks have passed, so a failed call leaves the caller's
  // point as it was.
  if (point == nullptr || out == nullptr || !AreaGeometry(area, rect, low, high)) return FALSE;
  const int record = RecordAtX(point->x);
  if (record < 0) return FALSE;
  const int date = GetTradeDateKey();
  *out = CToolLogicPoint();
  out->nBarOffset = record;
  // The value comes from the cursor's height and not from the record, so a tool can be anchored
  // away from the lines.
  out->dPrice = YToValue(point->y, rect, low, high);
  out->nDate = date;
  out->nTimeKey = Host()->GetRowValue(record, 0);
  // nTimeKey holds seconds while nTime holds the digits HHMMSS as one decimal number: 34215
  // becomes 90000 + 3000 + 15 = 93015.
  out->nTime = out->nTimeKey / 3600 * 10000 + out->nTimeKey / 60 % 60 * 100 + out->nTimeKey % 60;
  const double f = PlotDivisor();
  // The three bar values are the record's series in axis units, rounded to whole numbers with
  // halves away from zero: 1250 with divisor 100 is 12.5 and is stored as 13. The index relies on
  // m_series holding an entry for each row RecordAtX can return.
  out->nBarValue1 = static_cast<int>(std::lround(m_series[0][static_cast<size_t>(record)] / f));
  out->nBarValue2 = static_cast<int>(std::lround(m_series[1][static_cast<size_t>(record)] / f));
  out->nBarValue3 = static_cast<int>(std::lround(m_series[2][static_cast<size_t>(record)] / f));
  return TRUE;
}

BOOL CBidAskChart::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) {
  CRect rect;
  double low = 0, high = 0;
  IBidAskPaneHost* host = Host();
  if (out == nullptr || point == nullptr || !AreaGeometry(area, rect, low, high)) return FALSE;
  const int count = host->GetRowCount();
  int record = point->nBarOffset;
  const bool inside = record >= 0 && record < count;
  // Without clamp a record outside the rows has no pixel, and neither out nor visible is written.
  if (!inside && !clamp) return FALSE;
  // The inner maximum keeps the upper bound at 0 when there are no rows; std::clamp must not be
  // given -1 as its upper bound. A negative offset lands on record 0.
  record = std::clamp(record, 0, std::max(count - 1, 0));
  int x = count > 0 ? RecordX(record) : rect.left;
  // Beyond the records a clamped point stays just inside the area's right edge.
  if (!inside && point->nBarOffset >= count) x = std::min(std::max(x, static_cast<int>(rect.left)), static_cast<int>(rect.right) - 1);
  *out = CPoint(x, ValueToAreaY(point->dPrice, rect, low, high));
  // Tells whether the point's own record exists, not whether a pixel was found. Offset 120 with
  // 100 rows and clamp set returns TRUE with the pixel of record 99, but visible is FALSE.
  if (visible != nullptr) *visible = inside ? TRUE : FALSE;
  return TRUE;
}

BOOL CBidAskChart::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                   BOOL* visible) {
  CBidAskModeData* data = Data();
  IBidAskPaneHost* host = Host();
  // A time key belongs to the frequency it was stored at, so a point from another frequency is
  // refused instead of being placed on a row that happens to have the same time.
  if (out == nullptr || data == nullptr || host == nullptr || freq != data->GetFreq() || GetAreaFreq(area) < 0)
    return FALSE;
  // The rows cover one trading day and carry no date of their own, so the day has to be compared
  // here before times are.
  if (date != GetTradeDateKey()) return FALSE;
  for (int i = 0; i < host->GetRowCount(); ++i) {
    // The time must match exactly, and the first row with it is taken.
    if (host->GetRowValue(i, 0) != timeKey) continue;
    *out = CToolLogicPoint();
    out->nBarOffset = i;
    // The price is passed through without being held to the area's range, and the three bar values
    // keep their defaults, unlike in PixelToLogical.
    out->dPrice = price;
    out->nDate = date;
    out->nTimeKey = timeKey;
    out->nTime = timeKey / 3600 * 10000 + timeKey / 60 % 60 * 100 + timeKey % 60;
    if (visible != nullptr) *visible = TRUE;
    return TRUE;
  }
  return FALSE;
}

// Finds the point's row again from its date and time key, which identify the record independently
// of its position in the rows. On failure nBarIndex keeps its old value.
BOOL CBidAskChart::UpdateBarIndex(int area, ToolPoint* point) {
  CToolLogicPoint logical;
  CBidAskModeData* data = Data();
  if (point == nullptr || data == nullptr ||
      !StoredToLogical(area, data->GetFreq(), point->nDate, point->nTimeKey, point->dPrice, &logical, nullptr))
    return FALSE;
  point->nBarIndex = logical.nBarOffset;
  return TRUE;
}

void CBidAskChart::UpdateAtLatest(int /*area*/, int /*date*/, int index) {
  const int latest = GetLatestTick();
  // Before the first update latest is -1 and the answer is FALSE, whatever the index.
  SetAtLatest(latest >= 0 && index >= latest ? TRUE : FALSE);
}

BOOL CBidAskChart::FormatAreaValue(int area, double value, std::string& out) {
  // The area only decides whether there is an answer; the text is the same for both areas, and out
  // stays unchanged on failure.
  if (!GetAreaInfo(area, nullptr)) return FALSE;
  out = ValueText(value);
  return TRUE;
}

// ---- the inspector --------------------------------------------------------------------------------------------------

std::string CBidAskChart::SeriesText(double value) const {
  CBidAskModeData* data = Data();
  const int type = data != nullptr ? data->GetType() : kDefaultType;
  // The ratio types are tested first so that they keep two decimals in the market of counts too.
  // For the other types a value of 1234 reads "1234" there and "12.34" elsewhere.
  if (type == 1 || type == 4) return WithoutNegativeZero(StrFormat("%.2f", value));
  if (IsWholeCountMarket()) return WithoutNegativeZero(StrFormat("%.0f", value));
  return WithoutNegativeZero(StrFormat("%.2f", value / 100.0));
}

int CBidAskChart::InspectedRecord(const ToolPoint& point) const {
  IBidAskPaneHost* host = Host();
  if (host == nullptr || host->GetRowCount() == 0) return -1;
  // The time key is preferred to the stored index, which may be out of date. The loop runs to the
  // end, so among rows with the same time the last one wins.
  int record = -1;
  for (int i = 0; i < host->GetRowCount(); ++i)
    if (host->GetRowValue(i, 0) == point.nTimeKey) record = i;
  if (record < 0) record = point.nBarIndex;
  // Never past the last update the key holds, nor past the last record.
  const int latest = GetLatestTick();
  if (latest >= 0) record = std::min(record, latest);
  // The stored index may lie outside the rows, so the result is forced into range. After the test
  // at the top there is at least one row, so -1 comes back only when there is no host or no row.
  return std::clamp(record, 0, host->GetRowCount() - 1);
}

int CBidAskChart::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  // Cleared before any test, so a return of 0 goes with an empty list.
  lines.clear();
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = Data();
  CColorSet* colors = host != nullptr ? host->GetBidAskColorSet() : nullptr;
  CRect rect;
  double low = 0, high = 0;
  // A null colour set also covers a missing host, so host may be used from here on.
  if (colors == nullptr || data == nullptr || !AreaGeometry(area, rect, low, high)) return 0;
  const int record = InspectedRecord(point);
  if (record < 0) return 0;
  const COLORREF text = colors->GetColor(kColorText);
  lines.push_back({LoadString(kStrTimeTitle), Clock(host->GetRowValue(record, 0)), text, {}});
  lines.push_back({LoadString(kStrInspSymbol), GetSymbolName(), text, {}});
  const int type = data->GetType();
  const InspectRows& rows = RowsOfType(type);
  int heading = rows.heading;
  // The market of counts is asked first and takes precedence over a chosen data type.
  if (IsWholeCountMarket()) heading = rows.countHeading;
  else if (data->HasDataType()) heading = rows.summedHeading;
  lines.push_back({LoadString(static_cast<UINT>(heading)), std::string(), text, {}});
  // The number of rows depends on the type: a ratio type gives three and so seven lines in all,
  // type 9 gives one and so five.
  for (const InspectSeries& s : rows.series)
    lines.push_back({LoadString(static_cast<UINT>(s.label)),
                     SeriesText(m_series[static_cast<size_t>(s.series)][static_cast<size_t>(record)]),
                     colors->GetColor(s.colour), {}});
  // The value at the cursor's height, inside the area's range.
  const double top = std::max(low, high), bottom = std::min(low, high);
  // The upper bound is the largest double below top, so the cursor's value stays under the upper
  // end of the range. If both ends are equal, nextafter returns that same value and the bounds
  // remain valid for std::clamp.
  const double cursor = std::clamp(point.dPrice, bottom, std::nextafter(top, bottom));
  lines.push_back({LoadString(kStrInspCursor), ValueText(cursor), text, {}});
  return static_cast<int>(lines.size());
}

// Lists all three series whatever the chart type, unlike the inspector, which shows only the rows
// of its type.
std::string CBidAskChart::GetToolPointText(const ToolPoint& point) const {
  IBidAskPaneHost* host = Host();
  const int record = InspectedRecord(point);
  if (host == nullptr || record < 0) return std::string();
  const bool counts = ShowsCountsWhole();
  CBidAskModeData* data = Data();
  const bool ratios = data != nullptr && (data->GetType() == 1 || data->GetType() == 4);
  // Must agree with the format chosen below: counts are printed whole and ratios as they are,
  // while other values are divided by 100, so 1234 reads "12.34".
  const double f = counts || ratios ? 1.0 : 100.0;
  std::vector<std::string> values;
  for (int k = 0; k < 3; ++k)
    values.push_back(StrFormat(counts ? "%.0f" : "%.2f", m_series[static_cast<size_t>(k)][static_cast<size_t>(record)] / f));
  return FormatResource(LoadString(counts ? kStrInspLineCounts : kStrInspLine),
                        {GetSymbolName(), Clock(host->GetRowValue(record, 0)), values[0], values[1], values[2]});
}

// ---- the cursor's labels --------------------------------------------------------------------------------------------

void CBidAskChart::ShowCursorLabels(int area, int record, double value, BOOL shown) {
  // The two labels are handled as a pair, so nothing is done until both windows exist.
  if (m_valueLabel.GetSafeHwnd() == nullptr || m_timeLabel.GetSafeHwnd() == nullptr) return;
  CRect rect;
  double low = 0, high = 0;
  CBidAskModeData* data = Data();
  IBidAskPaneHost* host = Host();
  // A record outside the rows or an unusable area hides the labels just as shown = FALSE does, so
  // a label cannot stay behind with an outdated value.
  if (!shown || data == nullptr || host == nullptr || record < 0 || record >= host->GetRowCount() ||
      !AreaGeometry(area, rect, low, high)) {
    for (CToolYValueWnd* label : {&m_valueLabel, &m_timeLabel}) {
      label->SetWindowText(std::string());
      label->ShowWindow(SW_HIDE);
    }
    return;
  }
  const CFontRef font = data->GetSmallerFontRef(kCursorLabelFont);
  CRect size;
  m_valueLabel.SetWindowText(ValueText(std::clamp(value, std::min(low, high), std::max(low, high))));
  // size receives the measure used to place the label, so this call must come before MoveWindow.
  // The variable is used again for the time label, so the value label has to be placed first.
  m_valueLabel.SetFont(font, &size);
  const int y = ValueToAreaY(value, rect, low, high);
  // Left of the plot, centred on the cursor's height.
  m_valueLabel.MoveWindow(CRect(m_plot.left - size.Width(), y - size.Height() / 2, m_plot.left,
                                y - size.Height() / 2 + size.Height()));
  // SW_SHOWNA shows the window without activating it, so the focus stays where it is while the
  // tool is in use.
  m_valueLabel.ShowWindow(SW_SHOWNA);
  m_valueLabel.Invalidate(TRUE);
  m_timeLabel.SetWindowText(Clock(host->GetRowValue(record, 0)));
  m_timeLabel.SetFont(font, &size);
  // Under the time axis, centred on the record, never past the plot's right edge.
  const int left = std::max(0, std::min(RecordX(record) - size.Width() / 2, static_cast<int>(m_whole.right) - size.Width()));
  m_timeLabel.MoveWindow(CRect(left, m_whole.bottom, left + size.Width(), m_whole.bottom + size.Height()));
  m_timeLabel.ShowWindow(SW_SHOWNA);
  m_timeLabel.Invalidate(TRUE);
}

int CBidAskChart::OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base class handles the message first and its answer is returned unchanged; updating the
  // labels never alters whether the message counts as taken.
  const int taken = CBidAskChildWnd::OnToolMouse(message, wParam, lParam);
  if (message != WM_MOUSEMOVE) return taken;
  // While a tool is in use here the labels follow the cursor over either area.
  int area = -1;
  CToolLogicPoint logical;
  // The converted point supplies both labels: its record gives the time and its price the value.
  // When there is no tool point, the call with area -1 and shown FALSE empties and hides them.
  if (GetToolPointUnderCursor(lParam, area, logical))
    ShowCursorLabels(area, logical.nBarOffset, logical.dPrice, TRUE);
  else
    ShowCursorLabels(-1, -1, 0, FALSE);
  return taken;
}
