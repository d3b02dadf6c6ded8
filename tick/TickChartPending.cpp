// Operations of the intraday chart whose own files are not in the terminal yet. Each answers a neutral value
// ("nothing here", FALSE, an empty text) so the window runs without them; each group moves whole into the file
// its comment names, and is deleted here when it does.

#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "tick/TickChartWnd.h"

// ---- TickChartSeries.cpp ----------------------------------------------------------------------------------------
void CTickChartWnd::DrawMinPrice(CDC*, CStockKey*, const PriceScaleParams&, int) {}
void CTickChartWnd::DrawMinVol(CDC*, const CRect&) {}
BOOL CTickChartWnd::BuildPriceDiffSeries(const CStockKey*, int, int, int) { return FALSE; }
void CTickChartWnd::DrawPriceSeries(CDC*, const CRect&) {}
void CTickChartWnd::DrawSecsPrice(CDC*, CStockKey*, const PriceScaleParams&, int) {}
void CTickChartWnd::DrawTickPrice(CDC*, CStockKey*, const PriceScaleParams&, int) {}
void CTickChartWnd::DrawTickVol(CDC*, const CRect&) {}
BOOL CTickChartWnd::FindPriceDiffEntry(int, int&) const { return FALSE; }
void CTickChartWnd::LayoutPriceDiff(const CRect&, const CRect&) {}
void CTickChartWnd::DrawPriceDiff(CDC*) {}
void CTickChartWnd::DrawCloseSegment(CDC*, int, int, int, int) {}
void CTickChartWnd::DrawStickSegment(CDC*, int, int, int, int, int) {}
void CTickChartWnd::DrawRangeSegment(CDC*, int, int, int, int) {}

// ---- TickChartAverage.cpp ---------------------------------------------------------------------------------------
BOOL CTickChartWnd::BuildAvgSeries(const CStockKey*, int, BOOL, int) { return FALSE; }
BOOL CTickChartWnd::FindAvgEntry(const CStockKey*, int, int, int&) const { return FALSE; }
void CTickChartWnd::DrawMinAVG(CDC*, CStockKey*, const PriceScaleParams&, int) {}
void CTickChartWnd::DrawTickAvg(CDC*, CStockKey*, const PriceScaleParams&, int) {}

// ---- TickChartBenchmark.cpp -------------------------------------------------------------------------------------
void CTickChartWnd::DrawBenchMark(CDC*, CStockKey*, const PriceScaleParams&, int) {}
void CTickChartWnd::DrawTickBenchmark(CDC*, CStockKey*, const PriceScaleParams&, int) {}
void CTickChartWnd::MergeBenchmarkSessions(const CStockKey*, const CStockKey*) {}
double CTickChartWnd::ScaleBenchmarkPrice(const CStockKey*, double price, double, const CStockKey*, double) const {
  return price;
}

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

// ---- TickChartMarks.cpp -----------------------------------------------------------------------------------------
BOOL CTickChartWnd::RebuildBenchmarkKeys() { return FALSE; }
BOOL CTickChartWnd::IsSameBenchmarkList(const CBenchList&) const { return FALSE; }
BOOL CTickChartWnd::AddBenchmarkKey(const std::string&) { return FALSE; }
BOOL CTickChartWnd::ReplaceBenchmarkKey(const CStockKey*) { return FALSE; }
int CTickChartWnd::BenchmarkIndexOf(const CStockKey*) const { return -1; }
void CTickChartWnd::ClearBenchmarkKeys() {
  for (auto& list : m_arBenchmarkKeys) list.clear();
}
void CTickChartWnd::RebuildTradeMarks() {}
void CTickChartWnd::ClearTradeRecords() {
  m_mapTradeMarks.clear();
  m_arTradeRecords0.clear();
  m_arTradeRecords1.clear();
}
void CTickChartWnd::RebuildAlertPrices() {}

// ---- TickChartTrades.cpp ----------------------------------------------------------------------------------------
void CTickChartWnd::DrarEvoruMarks(CDC*, const TickChartLayout&) {}
int CTickChartWnd::DrarEvoruGroup(CDC*, const TickChartLayout&, const std::vector<const COrder*>&, BOOL, BOOL) {
  return 0;
}
BOOL CTickChartWnd::LayoutTradeGroup(CDC*, const TickChartLayout&, const std::vector<const COrder*>&) {
  return FALSE;
}
BOOL CTickChartWnd::TradeMarkPoint(const COrder&, const CRect&, CPoint&) const { return FALSE; }
BOOL CTickChartWnd::PlaceTradeBoxes(const CRect&, CPoint, CSize, CRect&, CRect&) const { return FALSE; }
BOOL CTickChartWnd::PlaceTradeBoxesSimple(const CRect&, CPoint, CSize, CRect&, CRect&) const { return FALSE; }

// ---- TickChartLabels.cpp ----------------------------------------------------------------------------------------
void CTickChartWnd::DrawPriceLabels(CDC*, CStockKey*, const CRect&, const CRect&, const PriceScaleParams&) {}
void CTickChartWnd::DrawPriceLabel(CDC*, CStockKey*, const CRect&, int, int, const PriceScaleParams&) {}
void CTickChartWnd::DrawAreaBorders(CDC*, const TickChartLayout&) {}
void CTickChartWnd::DrawPriceLabelsSplit(CDC*, CStockKey*, const CRect&, const CRect&, const PriceScaleParams&) {}
void CTickChartWnd::DrawRefLine(CDC*, const CRect&, const PriceScaleParams&) {}
void CTickChartWnd::DrawVolumeLabels(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawVolumeLabelsUnit(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawIndicatorLabels(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawHourGrid(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawTickTimeGrid(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawMaxMin(CDC*, const CRect&) {}
void CTickChartWnd::DrawMaxMinVol(CDC*, const CRect&) {}
void CTickChartWnd::PlaceMaxVolLabel(CDC*, const CRect&) {}
void CTickChartWnd::DrawCdpMarks(CDC*, const CRect&, const CRect&) {}
void CTickChartWnd::DrawCdpStars(CDC*, const CRect&) {}
void CTickChartWnd::DrawAlertLines(CDC*, const CRect&) {}
void CTickChartWnd::DrawPriceLineTexts(CDC*, const CRect&) {}

// ---- TickChartServices.cpp --------------------------------------------------------------------------------------
bool CTickChartWnd::LoadCdpLabels(const CStockKey*) { return false; }
bool CTickChartWnd::FindBenchmarkTickRange(const CStockKey*, int, int&, int&) const { return false; }
int CTickChartWnd::FindTickAfterTime(const CStockKey*, int, int, int) const { return -1; }
bool CTickChartWnd::FindSessionBars(const CStockKey*, int, int&, int&) const { return false; }
int CTickChartWnd::FillMinuteRecords(const CStockKey*, int, int) { return 0; }
void CTickChartWnd::FillSpecialIndicator(const CStockKey*, int) {}
bool CTickChartWnd::IsSpecialIndicatorShown() const { return false; }
void CTickChartWnd::TradeMarkColor(char, int, int& colour) { colour = 27; }
std::string CTickChartWnd::TradeMarkLabel(char, int) { return {}; }
int CTickChartWnd::DrawPriceLine(CDC*, const CRect&, int, COLORREF, BOOL, const std::string&) { return kChartMissing; }
bool CTickChartWnd::CalcTextBlockRect(CDC*, const CRect&, const std::string&, CRect& out) const {
  out.SetRectEmpty();
  return false;
}
bool CTickChartWnd::CalcExtremePriceLabel(CDC*, const CStockKey*, const CTickModeData*, CFontRefObject*, const CRect&,
                                          BOOL, CRect& out, std::string& text) const {
  out.SetRectEmpty();
  text.clear();
  return false;
}
bool CTickChartWnd::GetPriceFieldText(const CStockKey*, int&, int, int, std::string& text) const {
  text = "--";
  return false;
}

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
