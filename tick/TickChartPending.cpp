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

// ---- TickChartInspector.cpp (the indicator's rows, once the chart holds the indicator's series) ----------------
int CTickChartWnd::FillIndicatorInspectorRows(int, const CStockKey*, std::vector<InspectorRow>&) { return 0; }
int CTickChartWnd::FillIndicatorLineRows(int, int, int, std::vector<InspectorRow>&) { return 0; }
std::vector<std::string> CTickChartWnd::GetIndicatorLineLabels(int) const { return {}; }
std::vector<std::string> CTickChartWnd::FormatIndicatorLineValues(int, int) const { return {}; }

// ---- TickChartDraw.cpp ------------------------------------------------------------------------------------------
void CTickChartWnd::OnDraw(CDC* dc) { CTickChildWnd::DrawBackground(dc, 1); }
void CTickChartWnd::DrawBackground(CDC* dc, int scale) { CTickChildWnd::DrawBackground(dc, scale); }
void CTickChartWnd::DrawTimeAxis(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawStateCaption(CDC*, const CRect&) {}
void CTickChartWnd::DrawPriceScale(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawVolumeScale(CDC*, const CRect&, const CRect&, const CRect&) {}
void CTickChartWnd::DrawChartSeries(CDC*, const CRect&, const CRect&, const CRect&) {}
void CTickChartWnd::DrawVolume(CDC*, const CRect&) {}
void CTickChartWnd::DrawIndicatorArea(CDC*, const CRect&) {}
std::string CTickChartWnd::GetStateCaption(const CStockKey*) const { return {}; }
int CTickChartWnd::CalcCaptionFontHeight(CDC*, const CStockKey*, int fontHeight, const CRect&) const {
  return fontHeight;
}
BOOL CTickChartWnd::CalcPriceValue(CRect& out, BOOL* changed) {
  out.SetRectEmpty();
  if (changed != nullptr) *changed = FALSE;
  return FALSE;
}
BOOL CTickChartWnd::CalcVolSepLabel(CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::CalcVolOverLabel(BOOL, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::CalcBenchLabel(const CStockKey*, CRect& out, BOOL* changed) {
  out.SetRectEmpty();
  if (changed != nullptr) *changed = FALSE;
  return FALSE;
}
BOOL CTickChartWnd::CalcIndLabel(const CStockKey*, CRect& out, int) {
  out.SetRectEmpty();
  return FALSE;
}

// ---- TickChartNotify.cpp ----------------------------------------------------------------------------------------
void CTickChartWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CTickChildWnd::OnDataNotify(type, payload, concerned);
}
BOOL CTickChartWnd::OnStockNotify(int, const void*, CRect& update, CRect& volume) {
  update.SetRectEmpty();
  volume.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::OnBenchmarkNotify(CStockKey*, int, const void*, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::OnIndicatorNotify(int, const void*, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::ReloadForSymbol(CStockKey*, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::ReloadForQuote(CStockKey*, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::ReloadAfterTicks(CStockKey*, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::UpdateMainLabels(CStockKey*, CRect& update, CRect& volume) {
  update.SetRectEmpty();
  volume.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::UpdateTickWindow(CStockKey*, int, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::ReloadIndicatorNow(CStockKey*, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::CheckMarketStateChanged(const CStockKey*, CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
BOOL CTickChartWnd::AreTicksUpdated(const CStockKey*) const { return FALSE; }
BOOL CTickChartWnd::QuoteLimitsChanged(const CStockKey*) { return FALSE; }
BOOL CTickChartWnd::IndicatorTicksUpdated(const CStockKey*) const { return FALSE; }
BOOL CTickChartWnd::IsVolumeOverPrice(BOOL) const { return FALSE; }

// ---- SecsBuckets (the seconds buckets and their worker, owned by the window) ------------------------------------
void CTickChartWnd::InitChartDrawSecs() {}
BOOL CTickChartWnd::IsSecsChartActive() const { return FALSE; }
int CTickChartWnd::FillSecsData(int, int) { return 0; }
BOOL CTickChartWnd::SessionsChanged(const std::vector<UINT>& starts, const std::vector<UINT>& ends) const {
  return starts != m_arSessionStart || ends != m_arSessionEnd;
}
int CTickChartWnd::GetSecsCount() const { return 0; }
void CTickChartWnd::StartSecsJob() {}
LRESULT CTickChartWnd::OnSecsBucketsDone(WPARAM, LPARAM) { return 0; }
BOOL CTickChartWnd::CalcSecsStrip(CRect& out) {
  out.SetRectEmpty();
  return FALSE;
}
