// The bid/ask chart's answers to the drawing tools: its two areas (the lines and the histogram's lower half), the
// conversions between pixels and (minute record, value) points, a stored point found again by its minute, the
// inspector's rows and one-line text of a record and the labels that follow the cursor while a tool is in use.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "ta/objects/InspItem.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickBAChartWnd.h"
#include "tick/TickModeData.h"

using namespace tickba;

namespace {

std::string Clock(int seconds) {
  return StrFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int ClockCode(int seconds) { return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60; }

// A value's y in an area of a plain linear range, held inside the area; a range of no span maps to the bottom.
int LinearY(double value, const CRect& rect, double low, double high) {
  if (rect.Height() <= 0) return rect.top;
  if (high == low) return rect.bottom - 1;
  const double y = rect.bottom - 1 - (value - low) * rect.Height() / (high - low);
  return static_cast<int>(std::clamp(y, static_cast<double>(rect.top), static_cast<double>(rect.bottom - 1)));
}

double LinearValue(int y, const CRect& rect, double low, double high) {
  if (rect.Height() <= 0 || high == low) return low;
  const double v = low + (rect.bottom - 1 - y) * (high - low) / rect.Height();
  return std::clamp(v, std::min(low, high), std::max(low, high));
}

}  // namespace

bool CTickBAChartWnd::AreaOf(int area, CRect& rect, double& low, double& high) const {
  const auto& ranges = m_records.GetAreaRanges();
  if (area == 0) {
    rect = m_plot;
    low = ranges[0];
    high = ranges[1];
  } else if (area == 1) {
    rect = CRect(m_plot.left, m_plot.bottom, m_plot.right, m_histogram.bottom);
    low = ranges[2];
    high = ranges[3];
  } else {
    return false;
  }
  return IsSupported() && GetStockKey() != nullptr && !rect.IsRectEmpty();
}

BOOL CTickBAChartWnd::GetChartRect(CRect* rect, int area) const {
  if (rect == nullptr) return FALSE;
  if (area == 0) {
    *rect = m_plot;
  } else if (area == 1) {
    *rect = CRect(m_plot.left, m_plot.bottom, m_plot.right, m_histogram.bottom);
  } else {
    *rect = m_plot;
    if (!m_histogram.IsRectEmpty()) rect->bottom = m_histogram.bottom;
  }
  return TRUE;
}

int CTickBAChartWnd::GetAreaFreq(int area) { return GetAreaInfo(area, nullptr) ? kToolFreq : -1; }

int CTickBAChartWnd::AreaValueToY(int area, double value) const {
  CRect rect;
  double low = 0, high = 0;
  if (!AreaOf(area, rect, low, high)) return 0;
  return area == 0 ? m_records.ValueToY(value, rect) : LinearY(value, rect, low, high);
}

double CTickBAChartWnd::AreaYToValue(int area, int y) const {
  CRect rect;
  double low = 0, high = 0;
  if (!AreaOf(area, rect, low, high)) return 0;
  return area == 0 ? m_records.YToValue(y, rect) : LinearValue(y, rect, low, high);
}

// ---- conversions ----------------------------------------------------------------------------------------------------

BOOL CTickBAChartWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  if (TakeToolLayout()) Layout(nullptr);
  CRect rect;
  double low = 0, high = 0;
  if (point == nullptr || out == nullptr || !AreaOf(area, rect, low, high)) return FALSE;
  const int record = m_records.NearestRecord(point->x, m_plot);
  if (record < 0) return FALSE;
  const BAMinuteRecord& r = m_records.GetRecords()[static_cast<size_t>(record)];
  const CStockKey* key = GetStockKey();
  const int date = key->GetTradingDate();
  *out = CToolLogicPoint();
  out->nBarOffset = record;
  out->dPrice = AreaYToValue(area, point->y);
  out->nDate = date == kMissingInt ? 0 : date;
  out->nTimeKey = r.minute;
  out->nTime = ClockCode(r.minute);
  out->nBarValue1 = static_cast<int>(r.value1);
  out->nBarValue2 = static_cast<int>(r.value2);
  out->nBarValue3 = static_cast<int>(r.value3);
  out->nBarValue4 = static_cast<int>(r.difference);
  return TRUE;
}

BOOL CTickBAChartWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp,
                                       BOOL* visible) {
  if (TakeToolLayout()) Layout(nullptr);
  if (visible != nullptr) *visible = FALSE;
  CRect rect;
  double low = 0, high = 0;
  if (out == nullptr || point == nullptr || !AreaOf(area, rect, low, high)) return FALSE;
  const int count = static_cast<int>(m_records.GetRecords().size());
  const bool inside = point->nBarOffset >= 0 && point->nBarOffset < count;
  if (visible != nullptr) *visible = inside ? TRUE : FALSE;
  if (!inside && !clamp) return FALSE;
  const int record = std::clamp(point->nBarOffset, 0, std::max(count - 1, 0));
  *out = CPoint(count > 0 ? RecordX(record) : m_plot.left + 1, AreaValueToY(area, point->dPrice));
  return TRUE;
}

BOOL CTickBAChartWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                      BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  const CStockKey* key = GetStockKey();
  if (out == nullptr || key == nullptr || freq != kToolFreq || !GetAreaInfo(area, nullptr)) return FALSE;
  const int today = key->GetTradingDate();
  // A figure of another trading day has no minute on this chart.
  if (today != kMissingInt && date != today) return FALSE;
  const auto& records = m_records.GetRecords();
  for (int k = 0; k < static_cast<int>(records.size()); ++k) {
    const BAMinuteRecord& r = records[static_cast<size_t>(k)];
    if (r.minute != timeKey) continue;
    *out = CToolLogicPoint();
    out->nBarOffset = k;
    out->dPrice = price;
    out->nDate = date;
    out->nTimeKey = timeKey;
    out->nTime = ClockCode(timeKey);
    out->nBarValue1 = static_cast<int>(r.value1);
    out->nBarValue2 = static_cast<int>(r.value2);
    out->nBarValue3 = static_cast<int>(r.value3);
    out->nBarValue4 = static_cast<int>(r.difference);
    if (visible != nullptr) *visible = TRUE;
    return TRUE;
  }
  return FALSE;
}

BOOL CTickBAChartWnd::UpdateBarIndex(int area, ToolPoint* point) {
  CToolLogicPoint logical;
  if (point == nullptr ||
      !StoredToLogical(area, kToolFreq, point->nDate, point->nTimeKey, point->dPrice, &logical, nullptr))
    return FALSE;
  point->nBarIndex = logical.nBarOffset;
  return TRUE;
}

BOOL CTickBAChartWnd::FormatAreaValue(int area, double value, std::string& out) {
  if (!GetAreaInfo(area, nullptr)) return FALSE;
  out = FormatValue(value, TRUE);
  return TRUE;
}

void CTickBAChartWnd::UpdateAtLatest(int /*area*/, int /*date*/, int index) {
  const int count = static_cast<int>(m_records.GetRecords().size());
  SetAtLatest(count > 0 && index >= count - 1 ? TRUE : FALSE);
}

// ---- the inspector --------------------------------------------------------------------------------------------------

namespace {

// The record a stored point names: the one of its minute, else its index when that is inside.
int RecordOfPoint(const std::vector<BAMinuteRecord>& records, const ToolPoint& point) {
  for (int k = 0; k < static_cast<int>(records.size()); ++k)
    if (records[static_cast<size_t>(k)].minute == point.nTimeKey) return k;
  return point.nBarIndex >= 0 && point.nBarIndex < static_cast<int>(records.size()) ? point.nBarIndex : -1;
}

}  // namespace

int CTickBAChartWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  lines.clear();
  if (!GetAreaInfo(area, nullptr)) return 0;
  const auto& records = m_records.GetRecords();
  const int record = RecordOfPoint(records, point);
  if (record < 0) return 0;
  const BAMinuteRecord& r = records[static_cast<size_t>(record)];
  const std::string unit = LoadString(GetUnitStringId());
  lines.push_back({LoadString(kStrSymbol), SymbolName(), Colour(kColorText), {}});
  lines.push_back({LoadString(kStrTime), Clock(r.minute), Colour(kColorText), {}});
  const std::vector<UINT> labels = GetSeriesLabels();
  const double values[3] = {r.value1, r.value2, r.value3};
  const int colours[3] = {kColorSeries1, kColorSeries2, kColorSeries3};
  for (size_t i = 0; i < labels.size(); ++i)
    lines.push_back({LoadString(labels[i]), FormatValue(values[i], FALSE) + unit, Colour(colours[i]), {}});
  std::string difference = FormatValue(r.difference, FALSE);
  // The index type shows the difference of the two values as they read, so the rows add up.
  if (SymbolType() == 2)
    difference = StrFormat("%.f", std::atof(FormatValue(r.value1, FALSE).c_str()) -
                                      std::atof(FormatValue(r.value2, FALSE).c_str()));
  lines.push_back({LoadString(kStrDifference), difference + unit,
                   Colour(m_records.IsNoPositiveDifference() ? kColorDiffDown : kColorDiffUp), {}});
  return static_cast<int>(lines.size());
}

std::string CTickBAChartWnd::GetInspectorText(int record) const {
  const auto& records = m_records.GetRecords();
  if (record < 0 || record >= static_cast<int>(records.size())) return std::string();
  const BAMinuteRecord& r = records[static_cast<size_t>(record)];
  const std::string unit = LoadString(GetUnitStringId());
  std::string text = SymbolName() + " " + Clock(r.minute);
  const std::vector<UINT> labels = GetSeriesLabels();
  const double values[3] = {r.value1, r.value2, r.value3};
  for (size_t i = 0; i < labels.size(); ++i)
    text += " " + LoadString(labels[i]) + ":" + FormatValue(values[i], FALSE) + unit;
  return text + " " + LoadString(kStrDifference) + ":" + FormatValue(r.difference, FALSE) + unit;
}

BOOL CTickBAChartWnd::MarkBar(const ToolPoint& point, int freq, int area) {
  return freq == kToolFreq && GetAreaInfo(area, nullptr) && RecordOfPoint(m_records.GetRecords(), point) >= 0
             ? TRUE
             : FALSE;
}

void CTickBAChartWnd::GetStatusText(int /*area*/, const CToolLogicPoint* point, std::string& out) {
  out.clear();
  if (point == nullptr) return;
  ToolPoint stored;
  stored.nTimeKey = point->nTimeKey;
  stored.nBarIndex = point->nBarOffset;
  out = GetInspectorText(RecordOfPoint(m_records.GetRecords(), stored));
}

// ---- the cursor's labels --------------------------------------------------------------------------------------------

void CTickBAChartWnd::ShowCursorLabels(int area, double value, int seconds, int record, BOOL show) {
  if (m_timeLabel.GetSafeHwnd() == nullptr || m_valueLabel.GetSafeHwnd() == nullptr) return;
  CTickModeData* data = GetModeData();
  CRect rect;
  double low = 0, high = 0;
  if (!show || data == nullptr || record < 0 || record >= static_cast<int>(m_records.GetRecords().size()) ||
      !AreaOf(area, rect, low, high)) {
    m_timeLabel.HideLabel();
    m_valueLabel.HideLabel();
    return;
  }
  const CFontRef font = data->GetSmallerFontRef(kFontDigits);
  const int x = RecordX(record);
  const CRect band = m_timeBand;
  m_timeLabel.ShowTextAt(Clock(seconds), font, [&](CSize size) {
    const int left = std::max(static_cast<int>(band.left),
                              std::min(x - size.cx / 2, static_cast<int>(band.right) - size.cx));
    return CPoint(left, band.top);
  });
  const int y = AreaValueToY(area, value);
  const CRect column = m_labelColumn;
  m_valueLabel.ShowTextAt(FormatValue(value, TRUE), font, [&](CSize size) {
    const int top = std::clamp(y - size.cy / 2, static_cast<int>(column.top),
                               std::max(static_cast<int>(column.top), static_cast<int>(column.bottom) - size.cy));
    return CPoint(column.left, top);
  });
}

void CTickBAChartWnd::FollowCursor(int area, const CToolLogicPoint& point, BOOL shown) {
  ShowCursorLabels(area, point.dPrice, point.nTimeKey, point.nBarOffset, shown);
}
