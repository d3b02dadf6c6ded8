/*
 * Splits a client rectangle into a price panel, a volume panel, two label columns and a time axis,
 * working from the measured size of two sample texts and the label widths set beforehand.
 * CalcRects does all the arithmetic and stores nothing in the object, so each getter runs the
 * layout afresh and copies out the part it was asked for. The window overloads fetch the client
 * area first and then take the same path.
 */
#include "tick/chartcalc/TickChartCalcRect.h"

#include <algorithm>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/ui/Wnd.h"
#include "tick/chartcalc/ChartCalcConstants.h"

using namespace chartcalc;

bool CTickChartCalcRect::CalcRects(CDC* dc, const CRect& client, Rects& out) const {
  // The getters copy from the result even after a failure, so it must hold empty rectangles before
  // the first early return.
  out = Rects{};
  if (client.IsRectEmpty()) return false;
  CSize indent, axisText;
  if (!MeasureText(dc, kSampleIndent, indent) || !MeasureText(dc, kSampleTime, axisText)) return false;
  CRect area = client;
  area.DeflateRect(1, 1);
  area.left += indent.cx;
  if (area.right < area.left) return false;

  const int w = axisText.cx;
  const int h = axisText.cy;
  out.timeAxis = CRect(area.left, area.bottom - h, area.right, area.bottom);
  // Half a text row stays free above and below the chart, because the label columns reach h / 2
  // beyond its edges. With h = 12 the chart ends 18 rows plus kChartGap above the bottom of the
  // area.
  CRect chart(area.left, area.top + h / 2 + kChartGap, area.right, area.bottom - h - h / 2 - kChartGap);
  if (chart.bottom < chart.top) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: %d rows leave no room for the chart", client.Height());
    out.timeAxis.SetRectEmpty();
    return false;
  }
  out.chart = chart;
  if (chart.Width() < kMinAxisHeights * h || chart.Height() < h) {
    // Too small for labels: the chart keeps its rectangle, nothing is drawn around it.
    out.timeAxis.SetRectEmpty();
    return true;
  }
  const int wp = m_priceLabelWidth < kMinLabelWidth ? kNarrowLabelWidth : m_priceLabelWidth;
  const int wv = m_volumeLabelWidth < kMinLabelWidth ? kNarrowLabelWidth : m_volumeLabelWidth;
  // Both columns end at e, so the wider one decides where the panels start: widths of 50 and 40
  // put e at chart.left + 50 and the narrower column's left edge at chart.left + 10.
  const int e = chart.left + std::max(wp, wv);
  const int height = chart.Height();
  // The division drops any fraction of the volume share, which leaves the odd row to the price
  // panel; the volume panel starts where the price panel ends, so the two fill the height exactly.
  const int f = height - kVolumePartPercent * height / 100;
  out.priceLabels = CRect(e - wp, chart.top - h / 2, e, chart.top + f + h / 2);
  out.volumeLabels = CRect(e - wv, chart.top + f + h / 2, e, chart.bottom + h / 2);
  chart.left = e + kChartGap;
  chart.right -= kChartGap;
  out.chart = chart;
  out.price = CRect(chart.left, chart.top, chart.right, chart.top + f);
  out.volume = CRect(chart.left, chart.top + f, chart.right, chart.bottom);
  // Starting w / 2 left of the panels leaves room for a time label centred on the chart's left
  // edge.
  out.timeAxis.left = chart.left - w / 2;
  out.timeAxis.right = chart.right;
  return true;
}

// When the chart is too small for labels the layout succeeds but the price panel stays empty, so
// this returns false while GetChartRect can still return true.
bool CTickChartCalcRect::GetPriceRect(CDC* dc, const CRect& client, CRect& price) const {
  Rects r;
  const bool ok = CalcRects(dc, client, r);
  price = r.price;
  return ok && !price.IsRectEmpty();
}

bool CTickChartCalcRect::GetChartRect(CDC* dc, const CRect& client, CRect& chart) const {
  Rects r;
  const bool ok = CalcRects(dc, client, r);
  chart = r.chart;
  return ok && !chart.IsRectEmpty();
}

bool CTickChartCalcRect::GetChartAndAxisRects(CDC* dc, const CRect& client, CRect& chart, CRect& timeAxis) const {
  Rects r;
  const bool ok = CalcRects(dc, client, r);
  chart = r.chart;
  timeAxis = r.timeAxis;
  return ok && !chart.IsRectEmpty() && !timeAxis.IsRectEmpty();
}

bool CTickChartCalcRect::GetVolumeRect(CDC* dc, const CRect& client, CRect& volume) const {
  Rects r;
  const bool ok = CalcRects(dc, client, r);
  volume = r.volume;
  return ok && !volume.IsRectEmpty();
}

CRect CTickChartCalcRect::ClientOf(const CWnd* wnd) {
  CRect client;
  if (wnd != nullptr) wnd->GetClientRect(&client);
  return client;
}

bool CTickChartCalcRect::GetPriceRect(CDC* dc, const CWnd* wnd, CRect& price) const {
  return GetPriceRect(dc, ClientOf(wnd), price);
}
bool CTickChartCalcRect::GetChartRect(CDC* dc, const CWnd* wnd, CRect& chart) const {
  return GetChartRect(dc, ClientOf(wnd), chart);
}
bool CTickChartCalcRect::GetChartAndAxisRects(CDC* dc, const CWnd* wnd, CRect& chart, CRect& timeAxis) const {
  return GetChartAndAxisRects(dc, ClientOf(wnd), chart, timeAxis);
}
bool CTickChartCalcRect::GetVolumeRect(CDC* dc, const CWnd* wnd, CRect& volume) const {
  return GetVolumeRect(dc, ClientOf(wnd), volume);
}
