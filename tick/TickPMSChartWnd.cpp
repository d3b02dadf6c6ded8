/*
 * Draws the pre-market chart on top of CTickChartWnd, from one tick series, kPmsSeries, and a mode
 * data object the window owns rather than the pane's. Creation fixes the chart's settings in that
 * object before the base class starts. BuildSessions turns the key's period fields into the
 * session arrays, and the time axis and the price line draw nothing while those are empty.
 * CalcMaxVolume likewise has to leave a positive m_nVolumeMax before DrawMinVol draws. The draw
 * methods also record the labels, columns and volume lines they put on the screen.
 */
#include "tick/TickPMSChartWnd.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "data/DataConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "tick/PaneFontCopy.h"
#include "tick/PreMarketRules.h"
#include "tick/TickChartConstants.h"
#include "tick/PreMarketConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr int kPmsChartStyle = 2;
constexpr int kPmsVolumeSetting = 3;
constexpr int kPmsLead = 10;            // the reference price's lead before the first tick
constexpr int kPmsLineColorByDirection = 2;
constexpr int kPmsClrVolume = 75;
constexpr int kPmsClrPrice = 78;
constexpr int kPmsClrPriceUp = 76;
constexpr int kPmsClrPriceDown = 77;

// Zero counts as absent too, so a tick with time 0 or price 0 is passed over like one with the
// missing marker.
bool Present(int value) { return value != kChartMissing && value != 0; }

COLORREF Colour(const CColorSet* colours, int index) { return colours != nullptr ? colours->GetColor(index) : 0; }

// The area the price line maps onto: the width of the scale's rectangles, the height of both.
CRect LineArea(const PriceScaleParams& scale) {
  CRect area = scale.upper;
  // Only top and bottom grow; left and right stay those of the upper rectangle. With upper 0 to
  // 100 and lower 110 to 150 the area runs from 0 to 150, the gap included.
  if (!scale.onePart && !scale.lower.IsRectEmpty()) {
    area.top = std::min(area.top, scale.lower.top);
    area.bottom = std::max(area.bottom, scale.lower.bottom);
  }
  return area;
}

}  // namespace

CTickPMSChartWnd::CTickPMSChartWnd() : m_modeData(std::make_unique<CTickModeData>()) {
  m_nTickFreq = kPmsSeries;
  m_nMinuteFreq = kPmsSeries;
}

// Deleting through the unique_ptr needs the complete CTickModeData, which TickModeData.h gives
// here.
CTickPMSChartWnd::~CTickPMSChartWnd() = default;

CTickModeData* CTickPMSChartWnd::GetModeData() const { return m_modeData.get(); }

// Starts from the real parent once the window exists and from the base's answer before that. A
// host that is itself a tick child is asked in turn, so nested children arrive at the outer pane.
// The result may be null.
CWnd* CTickPMSChartWnd::GetOwnerPane() const {
  const CWnd* host = GetSafeHwnd() != nullptr ? GetParent() : CTickChildWnd::GetOwnerPane();
  if (const auto* child = dynamic_cast<const CTickChildWnd*>(host)) return child->GetOwnerPane();
  return const_cast<CWnd*>(host);
}

// The mode data is this window's own, so pane fonts reach it only by copying; creation, a settings
// change and activation each do it again.
void CTickPMSChartWnd::CopyPaneFonts() { CopyTickPaneFonts(FindOwnerPane(), *m_modeData); }

void CTickPMSChartWnd::PrepareModeData() {
  // Without a key the symbol is left as it was, while the fixed settings below are still made.
  if (const CStockKey* key = GetStockKey()) m_modeData->SetSymbolID(key->GetSymbolID(), TRUE, 0);
  m_modeData->SetLayout(1);
  m_modeData->SetSubchart(kPmsKind);
  m_modeData->SetShowTab(0);
  m_modeData->SetShowInd(0);
  m_modeData->SetShowBenchmark(false);
  m_modeData->SetShowAvgLine(0);
  m_modeData->SetChart(kPmsChartStyle);
  m_modeData->SetVolume(kPmsVolumeSetting);
  m_modeData->SetShowMaxMinPrice(1);
  CopyPaneFonts();
}

int CTickPMSChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Comes before the base's OnCreate so that whatever the base reads through GetModeData already
  // holds this chart's settings.
  PrepareModeData();
  return CTickChartWnd::OnCreate(createStruct) == -1 ? -1 : 0;
}

void CTickPMSChartWnd::OnSettingsChanged() {
  // The fonts are copied first, so the base reacts to the change with the new ones in place.
  CopyPaneFonts();
  CTickChartWnd::OnSettingsChanged();
}

void CTickPMSChartWnd::OnActivateChild(int flag) {
  CopyPaneFonts();
  CTickChartWnd::OnActivateChild(flag);
}

// No drawing tools and no inspector: a click does nothing.
void CTickPMSChartWnd::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}
void CTickPMSChartWnd::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {}

int CTickPMSChartWnd::GetTailMinutes(const CStockKey* /*key*/, const CTickModeData* /*data*/) const {
  return kPmsCloseExtension;
}

BOOL CTickPMSChartWnd::BuildSessions(const CStockKey* key, const CTickModeData* data) {
  // Cleared before the checks, so a FALSE return leaves no periods of an earlier symbol behind.
  // TRUE only says that the fields were read: the count may still be 0.
  m_arSessionStart.clear();
  m_arSessionEnd.clear();
  m_nSessionCount = 0;
  if (key == nullptr || data == nullptr) return FALSE;
  CPreMarketRules::BuildPeriods(key->GetExtAttrField(kExtAttrPreMarketPeriods, "V1"),
                                key->GetExtAttrField(kExtAttrPreMarketPeriods, "V2"), m_arSessionStart,
                                m_arSessionEnd);
  m_nSessionCount = static_cast<int>(m_arSessionStart.size());
  return TRUE;
}

void CTickPMSChartWnd::DrawTimeAxis(CDC* dc, const CRect& timeAxis, const CRect& chart) {
  m_drawnLabels.clear();
  CFontRefObject* font = GetChartFont(dc);
  const CColorSet* colours = GetColorSet();
  if (dc == nullptr || font == nullptr || colours == nullptr || m_nSessionCount <= 0) return;
  const CSize zero = font->CalcTextSizeCached(dc, "0");
  const int gap = std::max(zero.cx, 3);
  TickChartLayout layout;
  if (!CalcInsetLayout(dc, layout)) return;
  CRect price = layout.price;
  if (price.Width() < 2 * zero.cx || price.Height() < zero.cy) return;
  CRect area(chart);
  ApplyLeftInset(&area, nullptr, nullptr, nullptr);
  const COLORREF text = Colour(colours, kChartColorHour);
  const COLORREF back = Colour(colours, kChartColorLabelBack);
  const COLORREF grid = Colour(colours, kChartColorGrid);
  // The early returns all lie above this line, so the one restore at the end is enough to put the
  // old font back.
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetTextColor(text);
  dc->SetBkColor(back);
  dc->SetBkMode(TRANSPARENT);
  int lastRight = kChartMissing;
  int lastGrid = kChartMissing;
  for (const PreMarketLabel& label : CPreMarketRules::AxisLabels(m_arSessionStart, m_arSessionEnd)) {
    const int x = TimeToX(area, label.time, FALSE);
    const CSize size = dc->GetTextExtent(label.text);
    const int left = x - size.cx / 2;
    // A label needs more than the gap after the last one drawn and must end before the axis does.
    // With labels 30 wide and a gap of 6, one centred at 100 ends at 115, so the next must start
    // at 122 or later, centred at 137.
    if ((lastRight == kChartMissing || left > lastRight + gap) && left + size.cx < timeAxis.right) {
      CRect cell(left, timeAxis.top, left + size.cx, timeAxis.top + size.cy);
      dc->FillSolidRect(cell, back);
      dc->DrawText(label.text, cell, DT_CENTER | DT_SINGLELINE);
      dc->FillSolidRect(CRect(x, price.bottom, x + 1, price.bottom + std::max(1, size.cy / 2)), text);
      lastRight = x + size.cx / 2;
      m_drawnLabels.push_back(label.text);
    }
    // The grid line does not depend on the label having had room. It is left out on the plot's
    // edge columns and where it would repeat the previous line's x.
    if (x != area.left + 1 && x != price.right - 1 && x != lastGrid) {
      CDrawFunc::DrawArtLine(dc, CPoint(x, price.top + 1), CPoint(x, price.bottom), kArtPatternDot, grid, back);
      lastGrid = x;
    }
  }
  dc->SelectObject(old);
}

void CTickPMSChartWnd::DrawMinPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int /*end*/) {
  m_drawnColumns.clear();
  const CTickModeData* data = GetModeData();
  const CColorSet* colours = GetColorSet();
  const int count = GetTickCount(key, kPmsSeries);
  if (dc == nullptr || key == nullptr || count <= 0 || colours == nullptr || data == nullptr || m_nSessionCount <= 0)
    return;
  const int width = std::max(1, data->GetLineWidth());
  CPen flat(PS_SOLID, width, Colour(colours, kPmsClrPrice));
  CPen up(PS_SOLID, width, Colour(colours, kPmsClrPriceUp));
  CPen down(PS_SOLID, width, Colour(colours, kPmsClrPriceDown));
  const bool byDirection = data->GetLineColor() == kPmsLineColorByDirection;
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  CRect area = LineArea(scale);
  // Without a reference price the lead runs along the area's bottom row.
  const int yRef = found ? PriceToY(reference, scale) : area.bottom - 1;
  // The three pens are local, so each way out from here first selects the old pen back.
  CPen* old = dc->SelectObject(&flat);
  dc->MoveTo(area.left, yRef);
  dc->LineTo(area.left + kPmsLead, yRef);
  // Times map onto what remains right of the lead; DrawMinVol makes the same shift.
  area.left += kPmsLead;
  // The first tick with a time and a price, which the reference price's line runs to.
  int first = -1;
  for (int i = 0; i < count && first < 0; ++i) {
    if (Present(GetTickField(key, kPmsSeries, i, kTickFieldTime)) && Present(GetTickField(key, kPmsSeries, i, kFieldLast)))
      first = i;
  }
  if (first < 0) {
    dc->SelectObject(old);
    return;
  }
  int column = TimeToX(area, GetTickField(key, kPmsSeries, first, kTickFieldTime), FALSE);
  dc->LineTo(column, yRef);
  std::vector<int> times;
  for (int i = first; i < count; ++i) times.push_back(GetTickField(key, kPmsSeries, i, kTickFieldTime));
  // The result counts from first, not from the series' start: with first 4 and a result of 2 the
  // columns begin at tick 6.
  const int inPeriods = CPreMarketRules::FirstTickInPeriods(times, m_arSessionStart, m_arSessionEnd);
  if (inPeriods < 0) {
    dc->SelectObject(old);
    return;
  }
  int open = kChartMissing, high = 0, low = 0, close = 0, previousClose = kChartMissing;
  // Draws the finished pixel column. The pen stands at the previous close, or at the end of the
  // reference line, and joins it to the open. Prices 101, 105, 99, 102 in one column give a join
  // to 101, a stroke from 105 to 99, and a pen left at 102 for the next column.
  auto drawColumn = [&] {
    if (open == kChartMissing) return;
    CPen* pen = &flat;
    // Direction compares the closes of neighbouring columns, not open with close: 102 after 100
    // takes the up pen. The first column has no predecessor and stays flat.
    if (byDirection && previousClose != kChartMissing) pen = close > previousClose ? &up : close < previousClose ? &down : &flat;
    dc->SelectObject(pen);
    dc->LineTo(column, PriceToY(open, scale));
    dc->MoveTo(column, PriceToY(high, scale));
    // LineTo leaves out its end point, so the extra pixel includes the low and keeps a column with
    // a single price visible.
    dc->LineTo(column, PriceToY(low, scale) + 1);
    dc->MoveTo(column, PriceToY(close, scale));
    m_drawnColumns.push_back(column);
    previousClose = close;
  };
  for (int i = first + inPeriods; i < count; ++i) {
    const int time = GetTickField(key, kPmsSeries, i, kTickFieldTime);
    const int price = GetTickField(key, kPmsSeries, i, kFieldLast);
    if (!Present(time) || !Present(price)) continue;
    const int x = TimeToX(area, time, FALSE);
    const int y = PriceToY(price, scale);
    if (x <= 0 || y <= 0) continue;
    if (m_nMaxPrice == kChartMissing || (price > m_nMaxPrice && x >= column)) {
      m_nMaxPrice = price;
      m_nMaxPriceTime = time;
    }
    // The comparison is strict, as for the maximum, so an equal price later on keeps the earlier
    // time.
    if (m_nMinPrice == kChartEmptyMin || price < m_nMinPrice) {
      if (x < column) continue;
      m_nMinPrice = price;
      m_nMinPriceTime = time;
    }
    // Ticks that map left of the current column are dropped, so the line only moves rightward.
    if (x < column) continue;
    // The test on open is needed because column starts at the first tick's x: a tick at that same
    // x would otherwise be merged into the zeros above and pull the low to 0.
    if (x > column || open == kChartMissing) {
      drawColumn();
      column = x;
      open = high = low = close = price;
      continue;
    }
    high = std::max(high, price);
    low = std::min(low, price);
    close = price;
  }
  // No later tick closes the last column, so it is drawn here.
  drawColumn();
  dc->SelectObject(old);
}

void CTickPMSChartWnd::DrawMinVol(CDC* dc, const CRect& volumeArea) {
  m_drawnVolumeLines.clear();
  const CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  if (dc == nullptr || key == nullptr || data == nullptr || m_nVolumeMax <= 0) return;
  const BOOL linear = data->GetVolumeScale() == kChartVolumeScaleLinear ? TRUE : FALSE;
  int top = 0;
  int step = 0;
  if (!GetVolumeScale(dc, volumeArea, linear, top, step)) return;
  CRect area = volumeArea;
  if (data->GetChart() != kChartKindTickIndex) area.left += kPmsLead;
  const int bottom = area.bottom - 1;
  std::vector<std::pair<int, double>> ticks;
  const int count = GetTickCount(key, kPmsSeries);
  for (int i = 0; i < count; ++i) {
    const int volume = GetTickField(key, kPmsSeries, i, kTickFieldVolume);
    // A missing volume is passed on as missing, not as 0, so MinuteVolumes can tell the two apart.
    ticks.emplace_back(GetTickField(key, kPmsSeries, i, kTickFieldTime),
                       volume == kChartMissing ? kMissingDouble : static_cast<double>(volume));
  }
  CPen pen(PS_SOLID, 1, Colour(GetColorSet(), kPmsClrVolume));
  CPen* old = dc->SelectObject(&pen);
  double largest = -1;
  for (const PreMarketMinuteVolume& minute : CPreMarketRules::MinuteVolumes(ticks)) {
    const int x = TimeToX(area, minute.minute, FALSE);
    const int y = VolumeToY(minute.volume, area, linear, top);
    dc->MoveTo(x, y);
    dc->LineTo(x, bottom);
    m_drawnVolumeLines.push_back(x);
    // Only a minute whose line has some height can be marked as the largest, and a tie keeps the
    // earlier one: of 500, 800, 800 the second is marked.
    if (y < bottom && minute.volume > largest) {
      largest = minute.volume;
      m_nMaxVol = static_cast<int>(minute.volume);
      m_ptMaxVol = CPoint(x, y);
      m_bMaxVolFound = TRUE;
    }
  }
  dc->SelectObject(old);
}

bool CTickPMSChartWnd::CalcTickPriceRange(const CStockKey* key, int firstBar, int lastBar, int& maximum,
                                          int& minimum) {
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  // Without a reference price there is no range, and maximum and minimum are left untouched.
  if (!found || key == nullptr) return false;
  const int type = key->GetAttr().GetSymbolType();
  const int sub = key->GetAttr().GetSubType();
  const int count = GetTickCount(key, kPmsSeries);
  if (count <= 0) {
    maximum = minimum = reference;
    return true;
  }
  int a = std::max(firstBar, 0);
  const int b = std::min(lastBar, count - 1);
  int start = reference;
  // The reference price belongs to the range only when it starts at the first tick. With reference
  // 100 and ticks 103 and 105, bars 0 to 1 give 100 to 105, while bar 1 alone gives 105 to 105.
  // The loop leaves a just past the tick it took.
  if (a > 0) {
    start = kChartMissing;
    for (; a <= b && start == kChartMissing; ++a) {
      const int price = GetTickField(key, kPmsSeries, a, kFieldLast);
      if (IsValidFieldValue(price, type, sub)) start = price;
    }
  }
  // If a later range holds no valid price, both stay kChartMissing and the method still returns
  // true, so callers have to expect that value.
  maximum = minimum = start;
  for (int i = a; i <= b; ++i) {
    const int price = GetTickField(key, kPmsSeries, i, kFieldLast);
    if (!IsValidFieldValue(price, type, sub)) continue;
    if (maximum == kChartMissing) maximum = minimum = price;
    maximum = std::max(maximum, price);
    minimum = std::min(minimum, price);
  }
  return true;
}

// Takes the largest volume of a single tick, skipping missing and negative ones. With no usable
// tick it is 0, which makes DrawMinVol draw nothing.
bool CTickPMSChartWnd::CalcMaxVolume(BOOL* changed) {
  const CStockKey* key = GetStockKey();
  int largest = 0;
  const int count = GetTickCount(key, kPmsSeries);
  for (int i = 0; i < count; ++i) {
    const int volume = GetTickField(key, kPmsSeries, i, kTickFieldVolume);
    if (volume != kChartMissing && volume >= 0) largest = std::max(largest, volume);
  }
  // Compared before the member is overwritten, or the change could not be seen.
  if (changed != nullptr) *changed = largest != m_nVolumeMax ? TRUE : FALSE;
  m_nVolumeMax = largest;
  return true;
}
