// Operations of the intraday chart whose own files are not in the terminal yet. Each answers a neutral value
// ("nothing here", FALSE, an empty text) so the window runs without them; each group moves whole into the file
// its comment names, and is deleted here when it does.

#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "tick/TickChartWnd.h"

// ---- TickChartSeries.cpp (the seconds line, drawn from the seconds buckets) ---------------------------------------
void CTickChartWnd::DrawSecsPrice(CDC*, CStockKey*, const PriceScaleParams&, int) {}

// ---- TickChartIndicator.cpp -------------------------------------------------------------------------------------
void CTickChartWnd::WidenSessionsToIndicator() {}
void CTickChartWnd::DrawIndicator(CDC*, const CRect&) {}
void CTickChartWnd::DrawIndicatorTitle(CDC*, const CRect&) {}
BOOL CTickChartWnd::GetIndicatorRange(CDC*, const std::vector<TickMinuteRecord>*, int& start, int& end) const {
  start = end = -1;
  return FALSE;
}
int CTickChartWnd::IndicatorIndexToX(int) const { return 0; }
BOOL CTickChartWnd::CreateIndicator() { return FALSE; }
BOOL CTickChartWnd::RecalcIndicator() { return FALSE; }
BOOL CTickChartWnd::UpdateIndicatorRange() { return FALSE; }
BOOL CTickChartWnd::XToIndicatorIndex(const CRect&, int, int& index) const {
  index = -1;
  return FALSE;
}
BOOL CTickChartWnd::CalcIndicatorStrip(CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}

// ---- TickChartServices.cpp --------------------------------------------------------------------------------------
void CTickChartWnd::FillSpecialIndicator(const CStockKey*, int) {}

// ---- TickChartCursorRows.cpp (the indicator's rows, once the chart holds the indicator's series) ----------------
int CTickChartWnd::FillIndicatorInspectorRows(int, const CStockKey*, std::vector<InspectorRow>&) { return 0; }
int CTickChartWnd::FillIndicatorLineRows(int, int, int, std::vector<InspectorRow>&) { return 0; }
std::vector<std::string> CTickChartWnd::GetIndicatorLineLabels(int) const { return {}; }
std::vector<std::string> CTickChartWnd::FormatIndicatorLineValues(int, int) const { return {}; }

