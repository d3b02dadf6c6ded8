// Operations of the intraday chart whose own files are not in the terminal yet. Each answers a neutral value
// ("nothing here", FALSE, an empty text) so the window runs without them; each group moves whole into the file
// its comment names, and is deleted here when it does.

#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "tick/TickChartWnd.h"

// ---- TickChartPriceScale.cpp ------------------------------------------------------------------------------------
bool CTickChartWnd::SetPriceRangeToLimits(const CStockKey*) { return false; }
bool CTickChartWnd::CalcPriceRange(const CStockKey*, int&, int&) { return false; }
bool CTickChartWnd::CalcTickPriceRange(const CStockKey*, int, int, int&, int&) { return false; }
bool CTickChartWnd::CalcPriceScale(CDC*) { return false; }
bool CTickChartWnd::RecalcPriceRange(BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  return false;
}
double CTickChartWnd::PriceAtY(int, const PriceScaleParams&) const { return kChartMissing; }
bool CTickChartWnd::CalcPriceStepByTick(const CRect&, int, int&, int&) { return false; }
bool CTickChartWnd::CalcAutoPriceRange(const CStockKey*, int) { return false; }
bool CTickChartWnd::CalcPercentRange(const CStockKey*, int&, int&, BOOL) { return false; }
void CTickChartWnd::FitPercentRangeRect(const CStockKey*, int&, int&, CRect&) const {}
bool CTickChartWnd::CalcPriceLabelWidth(CDC*) { return false; }
void CTickChartWnd::AddRangeMargin(int&, int&) const {}
void CTickChartWnd::AlignType17Range(const CStockKey*, int&, int&) const {}

// ---- TickChartVolumeScale.cpp -----------------------------------------------------------------------------------
bool CTickChartWnd::RecalcScales(CDC*, CStockKey*, BOOL) { return false; }
bool CTickChartWnd::CalcMaxVolume(BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  return false;
}
void CTickChartWnd::RecalcAllScales(CDC*, CStockKey*) {}
void CTickChartWnd::RecalcScalesKeepRange(CDC*, CStockKey*) {}
bool CTickChartWnd::RecalcPriceRangeOnly(BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  return false;
}
bool CTickChartWnd::CalcVolumeScale(CDC*) { return false; }
bool CTickChartWnd::GetVolumeScale(CDC*, const CRect&, BOOL, int&, int&) const { return false; }
void CTickChartWnd::LinearVolumeStep(int, int& step) { step = 0; }
int CTickChartWnd::LogScaleTop(int&) { return 0; }
int CTickChartWnd::VolumeToY(double, const CRect& volumeArea, BOOL, int) const { return volumeArea.bottom; }
double CTickChartWnd::YToVolume(int, const CRect&, BOOL, int) const { return 0; }
bool CTickChartWnd::CalcVolumeLabelWidth(CDC*) { return false; }
bool CTickChartWnd::CalcIndScaleRange(CDC*, BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  return false;
}
bool CTickChartWnd::CalcIndLabelRows(CDC*, const CRect&, int&, int&) { return false; }
bool CTickChartWnd::CalcIndScaleLabels(CDC*) { return false; }
bool CTickChartWnd::CalcIndLabelWidth(CDC*, const CStockKey*) { return false; }
double CTickChartWnd::YToIndValue(int, const CRect&) const { return 0; }
int CTickChartWnd::GetIndicatorId() const { return 0; }
int CTickChartWnd::GetModeIndicatorId() const { return 0; }
int CTickChartWnd::RowHeight() const { return 0; }

// ---- TickChartValues.cpp ----------------------------------------------------------------------------------------
void CTickChartWnd::FormatPrice(const CStockKey*, double, std::string& text) const { text = "--"; }
int CTickChartWnd::GetRefPrice(const CStockKey*, BOOL* found) const {
  if (found != nullptr) *found = FALSE;
  return kChartMissing;
}
BOOL CTickChartWnd::GetPriceScaleKind(const CStockKey*, int*, int*) const { return FALSE; }
BOOL CTickChartWnd::GetPriceAreaScale(const CStockKey*, const CRect&, CRect&, CRect&, int&, int&, int&, BOOL&) const {
  return FALSE;
}
BOOL CTickChartWnd::GetPriceScaleParams(const CStockKey*, const CRect&, PriceScaleParams&) const { return FALSE; }
BOOL CTickChartWnd::IsRangeMode4(const CStockKey*) const { return FALSE; }
int CTickChartWnd::GetRefPriceText(const CStockKey*, std::string& text) const {
  text.clear();
  return kChartMissing;
}
void CTickChartWnd::FormatPriceBySpread(const CStockKey*, double, std::string& text) const { text = "--"; }
void CTickChartWnd::FormatFieldValue(const CStockKey*, int, std::string& text, BOOL) const { text = "--"; }
std::vector<int> CTickChartWnd::GetIndicatorDataKinds(const CStockKey*, int) const { return {}; }
BOOL CTickChartWnd::EnsureIndicatorTicks() { return FALSE; }
BOOL CTickChartWnd::IsAltIndicator(int) { return FALSE; }
BOOL CTickChartWnd::GetBaseIndicator(int, int& base) {
  base = 0;
  return FALSE;
}
BOOL CTickChartWnd::IsYLabelSplit(BOOL* split) const {
  if (split != nullptr) *split = FALSE;
  return FALSE;
}
BOOL CTickChartWnd::IsYScaleLimits(BOOL* limits) const {
  if (limits != nullptr) *limits = FALSE;
  return FALSE;
}
BOOL CTickChartWnd::IsTwoColourLine() const { return FALSE; }
BOOL CTickChartWnd::IsIndexSymbol(const CStockKey*) { return FALSE; }
BOOL CTickChartWnd::HasIndValueData(BOOL* has) const {
  if (has != nullptr) *has = FALSE;
  return FALSE;
}
BOOL CTickChartWnd::IsTickUpdatedNow(const CStockKey*) const { return FALSE; }
int CTickChartWnd::FindTickIndexNear(const CStockKey*, int, int, int) const { return -1; }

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

// ---- TickChartTools.cpp -----------------------------------------------------------------------------------------
BOOL CTickChartWnd::PointToToolPoint(int, CPoint, TickToolPoint&) const { return FALSE; }
BOOL CTickChartWnd::ToolPointToPointEx(int, CPoint&, const TickToolPoint&, BOOL, BOOL* inside) const {
  if (inside != nullptr) *inside = FALSE;
  return FALSE;
}
BOOL CTickChartWnd::ToolPointToPoint(int, const TickToolPoint&, CPoint&) const { return FALSE; }
BOOL CTickChartWnd::MakeToolPoint(int, int, int, double, TickToolPoint&, BOOL* inside) const {
  if (inside != nullptr) *inside = FALSE;
  return FALSE;
}
BOOL CTickChartWnd::StepToolPoint(int, TickToolPoint&, CPoint&, int, int, int*, BOOL*, BOOL*) const { return FALSE; }
bool CTickChartWnd::IsToolPointVisible(const TickToolPoint&, int, int) const { return false; }
void CTickChartWnd::UpdateAtLatest(int area, int date, int index) { CTickChildWnd::UpdateAtLatest(area, date, index); }
void CTickChartWnd::NotifyLatestTick(BOOL) {}
BOOL CTickChartWnd::IsLatestToolPoint(int, int, int) const { return FALSE; }
void CTickChartWnd::OnToolLayerActivate(BOOL) {}
bool CTickChartWnd::PriceToYInScale(double, CPoint&, BOOL) const { return false; }
double CTickChartWnd::StepToolPrice(double price, int, const CRect&, int*, BOOL*, BOOL*) const { return price; }
int CTickChartWnd::NeighbourArea(int area, BOOL) const { return area; }

// ---- TickChartInspector.cpp -------------------------------------------------------------------------------------
int CTickChartWnd::GetInspectorRows(int, const TickToolPoint&, std::vector<InspectorRow>&) { return 0; }
void CTickChartWnd::GetToolPointText(int, const TickToolPoint&, std::string& text) { text.clear(); }
void CTickChartWnd::ShowToolValueLabels(const TickToolPoint&, BOOL) {}
int CTickChartWnd::FillPriceInspectorRows(int, const CStockKey*, std::vector<InspectorRow>&, BOOL, double, BOOL, BOOL) {
  return 0;
}
bool CTickChartWnd::FormatValueAt(int, const CStockKey*, double, int, std::string& valueText, std::string& timeText,
                                  BOOL) {
  valueText.clear();
  timeText.clear();
  return false;
}
int CTickChartWnd::FillBenchmarkInspectorRows(int, const CStockKey*, int, std::vector<InspectorRow>&) { return 0; }
int CTickChartWnd::FillIndicatorInspectorRows(int, const CStockKey*, std::vector<InspectorRow>&) { return 0; }
int CTickChartWnd::FillIndicatorLineRows(int, int, int, std::vector<InspectorRow>&) { return 0; }
std::vector<std::string> CTickChartWnd::GetIndicatorLineLabels(int) const { return {}; }
std::vector<int> CTickChartWnd::GetIndicatorLineColors(int, int) const { return {}; }
std::vector<std::string> CTickChartWnd::FormatIndicatorLineValues(int, int) const { return {}; }
BOOL CTickChartWnd::GetIndicatorValueKind(int, const CStockKey*, std::string& format, int& kind, BOOL& isPrice,
                                          BOOL) const {
  format.clear();
  kind = 0;
  isPrice = FALSE;
  return FALSE;
}
std::string CTickChartWnd::GetIndicatorUnitText(int) const { return {}; }
std::string CTickChartWnd::GetIndicatorName(int) const { return {}; }
std::string CTickChartWnd::FormatScaledValue(double, int, const std::string&) const { return "--"; }
std::string CTickChartWnd::FormatValueWithUnit(double, int, const std::string&) const { return "--"; }
int CTickChartWnd::ChangeColor(int) { return 27; }
int CTickChartWnd::PriceColor(int, int) { return 27; }
int CTickChartWnd::TickColor(const CStockKey*, int) const { return 27; }
void CTickChartWnd::CalcToolValueLabelTexts(const TickToolPoint&, std::string& yText, std::string& xText) {
  yText.clear();
  xText.clear();
}

// ---- TickChartInput.cpp -----------------------------------------------------------------------------------------
int CTickChartWnd::OnToolHitTest(CPoint, CRect*) const { return 0; }
void CTickChartWnd::OnLButtonDown(UINT flags, CPoint point) { CTickChildWnd::OnLButtonDown(flags, point); }
void CTickChartWnd::OnMouseMove(UINT flags, CPoint point) { CTickChildWnd::OnMouseMove(flags, point); }
void CTickChartWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) { CTickChildWnd::OnKeyDown(key, repeat, flags); }
void CTickChartWnd::OnLButtonDblClk(UINT flags, CPoint point) { CTickChildWnd::OnLButtonDblClk(flags, point); }
BOOL CTickChartWnd::OnToolTipNotify(UINT, void*, LRESULT*) { return FALSE; }
int CTickChartWnd::GetPointAreaCode(int, int) const { return 0; }
unsigned CTickChartWnd::GetLineMask(const CRect&, const CRect&, int, int, int) { return 0; }
BOOL CTickChartWnd::HitTestMainLine(const CStockKey*, const CRect&, const CRect&, CPoint, const PriceScaleParams&,
                                    int&) {
  return FALSE;
}
BOOL CTickChartWnd::HitTestBenchmarkLine(const CStockKey*, const CRect&, const CRect&, CPoint, const PriceScaleParams&,
                                         int&) {
  return FALSE;
}
BOOL CTickChartWnd::HitTestTickMainLine(const CStockKey*, const CRect&, const CRect&, CPoint, const PriceScaleParams&,
                                        int&) {
  return FALSE;
}
BOOL CTickChartWnd::HitTestTickBenchmarkLine(const CStockKey*, const CRect&, const CRect&, CPoint,
                                             const PriceScaleParams&, int&) {
  return FALSE;
}
BOOL CTickChartWnd::SegmentHitsRect(int, int, int, int, const CRect&) { return FALSE; }
void CTickChartWnd::HoverCdpLabel(int, int) {}
int CTickChartWnd::HitTestCdpLabel(int, int) const { return -1; }
void CTickChartWnd::SetBalloonColors() {}
