/*
 * Draws one horizontal line per price bin, with a price axis, a volume axis and tips over the
 * lines. The bins come from m_sessions. UpdatePriceRange turns them into m_nTop and m_nBottom and
 * must have run for the current bins before a paint, since the price axis and the bars draw
 * nothing while either is -1. Screen paints (OnDraw, then DrawContent) and prints (DrawBackground)
 * meet in DrawChart, which works out the plot rectangle and the volume scale afresh each time.
 * DrawBars leaves what it drew in m_bars, and the tip callbacks set up in OnCreate read that list
 * back.
 */
#include "tick/pvh/TickPVHChartWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/OffscreenDC.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/pvh/TickPVHConstants.h"
#include "util/TileBlit.h"

using namespace tickpvh;

namespace {
constexpr int kFontDigits = 1;
// The chart's content starts 1 pixel in from the left and ends 3 pixels before the button strip.
constexpr int kChartLeftInset = 1;
constexpr int kChartStripGap = 3;
// The volume scale: 12/10 of the largest volume, rounded up by the rules of CalcVolumeScale.
constexpr double kScaleHeadroom = 1.2;
// The scale for a day without volume; it is not zero because VolumeToX divides by the scale.
constexpr int kScaleOfNothing = 12;
// Small scales are whole multiples of this, so the axis ends at 20, 40, 60 and so on.
constexpr int kScaleSmallStep = 20;
// Counts only the labels between the two ends; the top and bottom prices are labelled besides
// these.
constexpr int kMostPriceLines = 8;
constexpr int kMostDivisions = 8;
constexpr int kWideFewDivisions = 4;
constexpr int kWidePlot = 500;
// The symbol type whose reference price, when missing, is its first tick's field 49.
constexpr int kTypeFirstTickBid = 17;
}  // namespace

CTickPVHChartWnd::CTickPVHChartWnd() = default;
// Defined here, where ToolTip.h makes CToolTipCtrl a complete type, because the unique_ptr member
// has to delete one.
CTickPVHChartWnd::~CTickPVHChartWnd() = default;

// Returning -1 makes the window's creation fail; that happens when the base or the scroll bar
// fails, but not when the tips do.
int CTickPVHChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickPVHWnd::OnCreate(createStruct) == -1) return -1;
  if (!CreateScrollBar()) return -1;
  GetStripScrollBar()->EnableWindow(FALSE);
  m_pBarTips = std::make_unique<CToolTipCtrl>();
  if (!m_pBarTips->Create(this)) {
    // The chart works without its bar tips.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPVHChartWnd: the bar tips cannot be made");
    m_pBarTips.reset();
    return 0;
  }
  m_pBarTips->ModifyStyle(0, TTS_NOPREFIX);
  // Searched from the back so that the bar drawn last wins where rectangles overlap; the last
  // price's bar is repeated at the end of m_bars and so comes first here. The index found is the
  // tip's id, and -1 means no bar is under the point.
  m_pBarTips->SetHitTest([this](CPoint point, CRect* rect) {
    for (std::size_t i = m_bars.size(); i-- > 0;)
      if (m_bars[i].rect.PtInRect(point)) {
        if (rect != nullptr) *rect = m_bars[i].rect;
        return static_cast<int>(i);
      }
    return -1;
  });
  // The id is checked again because a paint may have cleared or shortened m_bars since the hit
  // test gave it out.
  m_pBarTips->SetNeedTextHandler(
      [this](UINT id, CPoint) { return id < m_bars.size() ? m_bars[id].tip : std::string(); });
  return 0;
}

// ---- the tick window -----------------------------------------------------------------------------------------------

void CTickPVHChartWnd::OnSymbolChanged() { ChangeSymbolIfSupported(); }

// Leaving the view (flag 0) only saves the zoom. On entering, the base takes over if the symbol is
// supported and already has ticks at kTickFrequency; otherwise the saved frequency and zoom are
// loaded before ResetAll.
void CTickPVHChartWnd::OnActivateChild(int flag) {
  if (flag == 0) {
    SaveZoomSetting();
    return;
  }
  const CStockKey* key = GetStockKey();
  if (IsPVHSupported() && key != nullptr && key->GetTickCurrentIndex(CTickPVHSessions::kTickFrequency) > 0) {
    CTickPVHWnd::OnActivateChild(flag);
    RecolorScrollBar();
  } else {
    LoadFreqSetting();
    LoadZoomSetting();
    ResetAll();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPVHChartWnd::OnPaneRefresh() {
  RecolorScrollBar();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// The scroll bar is disabled again after each placing: the plot spans the price range of the shown
// bins, so there is nothing to scroll.
void CTickPVHChartWnd::LayoutButtons() {
  PlaceStrip(GetStripLayout(kChartLeftInset), GetStripScrollBar());
  if (GetStripScrollBar() != nullptr && GetStripScrollBar()->GetSafeHwnd() != nullptr)
    GetStripScrollBar()->EnableWindow(FALSE);
}

// Must use the same inset as LayoutButtons, or the rectangles reported here would differ from
// where the strip was placed.
void CTickPVHChartWnd::GetButtonRects(StripRects& rects) { rects = GetStripLayout(kChartLeftInset); }

// ---- scales --------------------------------------------------------------------------------------------------------

void CTickPVHChartWnd::UpdatePriceRange() {
  // -1 in both marks "no range" and stays when there is no key or no bin.
  m_nTop = m_nBottom = -1;
  const CStockKey* key = GetStockKey();
  const int count = m_sessions.GetShowCount();
  if (key == nullptr || count == 0) return;
  const CSessionArray& shown = m_sessions.GetShow();
  // In price order the first bin is the lowest and the last bin the highest.
  m_nTop = shown.fnGetSession(count - 1, CSessionArray::kOrderPrice).nPrice;
  m_nBottom = shown.fnGetSession(0, CSessionArray::kOrderPrice).nPrice;
  // With a single price the range is widened to the neighbouring price on each side, because
  // PriceToY divides by top minus bottom.
  if (m_nTop == m_nBottom) {
    m_nTop = key->GetAttr().FindUpperPrice(m_nTop);
    m_nBottom = key->GetAttr().FindLowerPrice(m_nBottom);
  }
  // When the bins are single ticks the axis is held within the day's price limits, for instance
  // after the widening above stepped past one. A limit that is missing or not positive is ignored.
  if (m_sessions.GetFreq() == CTickPVHSessions::kFreqTicks) {
    const int up = key->GetField(kFieldLimitUp);
    const int down = key->GetField(kFieldLimitDown);
    if (up != kMissingInt && up > 0) m_nTop = std::min(m_nTop, up);
    if (down != kMissingInt && down > 0) m_nBottom = std::max(m_nBottom, down);
  }
}

// Adds the headroom, then rounds up to a step that suits the size. A largest volume of 55 gives 66
// and the scale 80; 310 gives 372, step 40 and 400; 1000 gives 1200, step 1000 and 2000; 4500
// gives 5400, step 2000 and 6000.
int CTickPVHChartWnd::CalcVolumeScale(double maxVolume) {
  if (maxVolume == 0) return kScaleOfNothing;
  double a = maxVolume * kScaleHeadroom;
  int k = 0;
  // Counts the divisions by ten until 10 or less is left, so b is the power of ten below a: 5400
  // gives k = 3 and b = 1000. An exact power stops one earlier, 1000 giving b = 100.
  for (double q = a; q > 10; q /= 10) ++k;
  const double b = std::pow(10.0, k);
  if (k >= 1 && b >= 100 && a >= 200) {
    double step = b;
    if (a <= 400)
      step = 40;
    else if (a <= 600)
      step = 80;
    else if (static_cast<int>(a) / static_cast<int>(b) > 4)
      step = 2 * b;
    if (std::fmod(a, step) != 0) a = (static_cast<int>(a / step) + 1) * step;
  } else {
    // Always goes on to the next multiple, even from an exact one, so the result is at least 20.
    a = (static_cast<int>(a) / kScaleSmallStep + 1) * kScaleSmallStep;
  }
  return static_cast<int>(a);
}

// Returns 0 to 8, where 0 means no volume axis is drawn. Each division needs room for the wider
// label plus the width of "00" as a gap: with widths 35 and 14, a plot of 300 holds 300 / 49 = 6,
// which is then capped at 4.
int CTickPVHChartWnd::CalcVolumeDivisions(int plotWidth, int scale, int digitsWidth, int labelWidth) {
  const int e = digitsWidth;
  const int g = std::max(e, labelWidth);
  if (e + g <= 0) return 0;
  int n = plotWidth / (e + g);
  if (n < 2) {
    // Too narrow for two full slots, but the end labels overhang the plot by half their width, so
    // two divisions or one may still fit.
    if (plotWidth >= g * 3 / 2 + 2 * e) return 2;
    return plotWidth >= g / 2 + e ? 1 : 0;
  }
  // Only a wide plot gets more than four divisions, and then a number that divides the scale
  // evenly, so that the labels are whole: 2000 gives 8 steps of 250.
  if (n > kMostDivisions && plotWidth > kWidePlot) {
    if (scale % 8 == 0) return 8;
    if (scale % 6 == 0 && n >= 6) return 6;
    if (scale % 5 == 0 && n >= 5) return 5;
    return kWideFewDivisions;
  }
  // Three divisions of a scale not divisible by 3 would give broken labels, so it becomes 2 or 4
  // by the room left. With slots of 49 and a label of 35, a plot of 160 leaves 143, under 147, and
  // gets 2; a plot of 180 leaves 163 and gets 4.
  if (n == 3 && scale % 3 != 0) n = plotWidth - g / 2 < 3 * (e + g) ? 2 : 4;
  return std::min(n, kWideFewDivisions);
}

// The bottom price falls on the plot's last pixel row and the top price on its first. For an axis
// of 1000 to 1100 in rows 10 to 210, the price 1050 gives 210 - 0.5 * 200 = 110.
int CTickPVHChartWnd::PriceToY(int price, int top, int bottom, const CRect& plot) {
  const double span = static_cast<double>(top) - bottom;
  const double y = (plot.bottom - 1) - (static_cast<double>(price) - bottom) / span * (plot.bottom - 1 - plot.top);
  return std::clamp(static_cast<int>(y), plot.top, plot.bottom - 1);
}

// Volume 0 is the plot's left column and the full scale its last one; the scale must not be 0.
// With 201 columns from x = 50 and a scale of 2000, a volume of 500 gives 50 + 200 * 500 / 2000 =
// 100. Unlike PriceToY, nothing is clamped.
int CTickPVHChartWnd::VolumeToX(double volume, int scale, const CRect& plot) {
  return plot.left + static_cast<int>((plot.right - plot.left - 1) * volume / scale);
}

std::string CTickPVHChartWnd::VolumeText(double volume, double* shown) const {
  std::string text;
  if (shown != nullptr) *shown = 0;
  FormatStockField(GetStockKey(), text, volume, kTickFieldVolume, shown, FALSE);
  return text;
}

CRect CTickPVHChartWnd::GetPlotRect(CDC* dc) {
  const CStockKey* key = GetStockKey();
  if (GetModeData() == nullptr) return CRect();
  // A caller without a DC gets a memory DC for measuring the text; it must outlive the
  // measurements below.
  CDC memory;
  if (dc == nullptr) {
    memory.CreateCompatibleDC(nullptr);
    dc = &memory;
  }
  const int h = GetFontHeight(dc, kFontDigits, TRUE, TRUE);
  const CRect area = GetDrawArea(kChartLeftInset, kChartStripGap);
  int labelWidth = 0;
  if (key != nullptr) {
    int reference = key->GetField(kFieldReference);
    // Without a reference price the first tick that carries a usable price stands in for it, here
    // only to measure the label's width.
    if (IsMissingOrZero(reference)) {
      const int field = key->GetAttr().GetSymbolType() == kTypeFirstTickBid ? kFieldBid : kFieldLast;
      for (int i = 0; i < key->GetTickCurrentIndex(CTickPVHSessions::kTickFrequency) && IsMissingOrZero(reference); ++i)
        reference = key->GetTickField(CTickPVHSessions::kTickFrequency, i, field);
    }
    for (int price : {reference, m_nTop, m_nBottom})
      if (price != -1)
        labelWidth = std::max(labelWidth, GetTextWidth(dc, kFontDigits, key->GetAttr().GetPriceString(price), TRUE));
  }
  labelWidth += GetTextWidth(dc, kFontDigits, "0", TRUE);
  const int scale = CalcVolumeScale(m_sessions.GetShow().fnGetMaxVolume());
  const int volumeWidth = GetTextWidth(dc, kFontDigits, VolumeText(scale, nullptr), TRUE);
  const int dash = GetTextWidth(dc, kFontDigits, "-", TRUE);
  // The margins hold what is drawn outside the plot: the price labels at the left, half a line
  // above for the label centred on the top price, one and a half lines below for the volume
  // labels, and half of the scale's label at the right.
  return CRect(area.left + labelWidth + 3, area.top + h / 2 + 3, area.right - volumeWidth / 2 - dash / 2 - 1,
               area.bottom - h * 3 / 2 - 3);
}

// ---- drawing -------------------------------------------------------------------------------------------------------

void CTickPVHChartWnd::DrawPriceLabel(CDC* dc, int price, const CRect& plot, const CRect& area) {
  const CStockKey* key = GetStockKey();
  CColorSet* colours = GetColorSet();
  if (key == nullptr || colours == nullptr) return;
  const CStockAttr& attr = key->GetAttr();
  const std::string text = price == kMissingInt ? std::string("--") : attr.GetPriceString(price);
  const int up = key->GetField(kFieldLimitUp);
  const int down = key->GetField(kFieldLimitDown);
  const int reference = key->GetField(kFieldReference);
  int back = kColorBack;
  int fore = kColorLevel;
  // The texts are compared as well, so a price that reads the same as the limit after formatting
  // gets the limit's colours too. The limits are tested before the rise or fall against the
  // reference.
  if (!IsMissingOrZero(up) && (price == up || text == attr.GetPriceString(up))) {
    back = kColorLimitUpBack;
    fore = kColorLimitUpText;
  } else if (!IsMissingOrZero(down) && (price == down || text == attr.GetPriceString(down))) {
    back = kColorLimitDownBack;
    fore = kColorLimitDownText;
  } else if (reference != kMissingInt && reference > 0 && price != reference) {
    fore = price > reference ? kColorUp : kColorDown;
  }
  const int fontHeight = GetFontHeight(dc, kFontDigits, TRUE, FALSE);
  // The label is centred on the price's own row, the row its grid line and bar use.
  const int y = PriceToY(price, m_nTop, m_nBottom, plot);
  CRect rect(area.left, y - fontHeight / 2, plot.left - 3, y - fontHeight / 2 + fontHeight);
  CRect clipped;
  if (!clipped.IntersectRect(rect, area)) return;
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(colours->GetColor(back));
  dc->SetTextColor(colours->GetColor(fore));
  dc->DrawText(text, clipped, DT_RIGHT | DT_TOP | DT_SINGLELINE);
}

// For 1003 to 1100 with tick 5, height 200 and labels of 20, there is room for (200 - 20) / 20 =
// 9. The 19 ticks over 9 round up to 3, so the step is 15 and the labels are 1020, 1035, 1050,
// 1065 and 1080.
std::vector<int> CTickPVHChartWnd::PriceLabelSteps(int top, int bottom, int tick, int plotHeight, int labelHeight) {
  std::vector<int> prices;
  const int t = std::max(1, tick);
  const int e = top - bottom;
  const int h = labelHeight > 0 ? (plotHeight - labelHeight) / labelHeight : 0;
  if (e <= 0 || h <= 0) return prices;
  int step = t * static_cast<int>(std::ceil(static_cast<double>(e / t) / h));
  // A range smaller than one tick gives a step of 0, which the divisions below could not take.
  if (step <= 0) return prices;
  while (e / step - 1 > kMostPriceLines) step = t * (step / t + 1);
  if (e / step - 1 <= 0) return prices;
  // The multiples of the step at least a step from either end: counted from the bottom itself, a bottom off the
  // step's grid put every label that far off the step's prices, between the steps a reader counts in.
  const int first = bottom + step;
  // Rounds first up to a multiple of the step: 1018 with step 15 gives 1032 / 15 = 68, and 68 * 15
  // = 1020.
  for (int price = (first + step - 1) / step * step; price <= top - step; price += step) prices.push_back(price);
  return prices;
}

void CTickPVHChartWnd::DrawPriceAxis(CDC* dc, const CRect& plot, const CRect& area) {
  const CStockKey* key = GetStockKey();
  CColorSet* colours = GetColorSet();
  if (key == nullptr || colours == nullptr || m_nTop == -1 || m_nBottom == -1 || m_nTop == m_nBottom) return;
  DrawPriceLabel(dc, m_nTop, plot, area);
  DrawPriceLabel(dc, m_nBottom, plot, area);
  const int f = GetFontHeight(dc, kFontDigits, TRUE, TRUE);
  // The tick size at the top price sets the step for the whole axis; CheckUpperPrice below then
  // fits each label to the symbol's price grid.
  const int t = std::max(1, key->GetAttr().FindSpread(m_nTop));
  for (int labelled : PriceLabelSteps(m_nTop, m_nBottom, t, plot.Height(), f)) {
    const int price = key->GetAttr().CheckUpperPrice(labelled);
    DrawPriceLabel(dc, price, plot, area);
    // Taken from the fitted price, so that the line stays level with its label.
    const int y = PriceToY(price, m_nTop, m_nBottom, plot);
    CDrawFunc::DrawArtLine(dc, CPoint(plot.left + 1, y), CPoint(plot.right, y), kArtPatternDot,
                           colours->GetColor(kColorGrid), colours->GetColor(kColorBack));
  }
}

void CTickPVHChartWnd::DrawVolumeAxis(CDC* dc, const CRect& plot, const CRect& area, int divisions, int scale) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  const int h = GetFontHeight(dc, kFontDigits, TRUE, TRUE);
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(colours->GetColor(kColorBack));
  dc->SetTextColor(colours->GetColor(kColorVolumeLabel));
  std::string first;
  for (int i = 0; i <= divisions; ++i) {
    const double value = divisions == 0 ? 0 : static_cast<double>(scale) / divisions * i;
    double shown = 0;
    const std::string text = VolumeText(value, &shown);
    if (i == 0) first = text;
    // Zero is always labelled. A later value that reads the same as zero, or is not above 0 once
    // formatted, is dropped with its grid line, so small scales don't repeat a label.
    if (i > 0 && (text == first || shown <= 0)) continue;
    const int x = VolumeToX(value, scale, plot);
    const int width = GetTextWidth(dc, kFontDigits, text, TRUE);
    CRect rect(x - width / 2 - 1, plot.bottom + h / 2, x + width / 2 + 2, plot.bottom + h / 2 + h);
    CRect clipped;
    if (clipped.IntersectRect(rect, area)) dc->DrawText(text, clipped, DT_CENTER | DT_TOP | DT_SINGLELINE);
    // No grid line within the last three columns, where it would run into the plot's frame.
    if (i > 0 && x < plot.right - 3)
      CDrawFunc::DrawArtLine(dc, CPoint(x, plot.top + 1), CPoint(x, plot.bottom - 1), kArtPatternDot,
                             colours->GetColor(kColorGrid), colours->GetColor(kColorBack));
  }
}

void CTickPVHChartWnd::DrawBars(CDC* dc, const CRect& plot, int scale) {
  // Emptied before the checks below, so an early return leaves no tips for bars that are no longer
  // drawn.
  m_bars.clear();
  const CStockKey* key = GetStockKey();
  CColorSet* colours = GetColorSet();
  const int count = m_sessions.GetShowCount();
  if (key == nullptr || colours == nullptr || m_nTop == -1 || m_nBottom == -1 || m_nTop == m_nBottom || count == 0)
    return;
  const CStockAttr& attr = key->GetAttr();
  const int last = GetLastPrice();
  int onTop = -1;
  for (int i = 0; i < count; ++i) {
    const CSession& bin = m_sessions.GetShow().fnGetSession(i, CSessionArray::kOrderPrice);
    if (bin.dVolume < 0) continue;
    const int y = PriceToY(bin.nPrice, m_nTop, m_nBottom, plot);
    const int x = VolumeToX(bin.dVolume, scale, plot);
    // A bin covering several prices holds the last price when it lies within nLow and nHigh, both
    // included: a bin of 100 to 104 holds 104.
    const bool holdsLast =
        last != -1 && (bin.nPrice == last || (bin.nLow != bin.nHigh && bin.nLow <= last && last <= bin.nHigh));
    const int color = holdsLast ? kColorLastBar : kColorBar;
    // One pixel high whatever the bin's range; a bin without volume still shows as a single pixel
    // at the left edge.
    dc->FillSolidRect(CRect(plot.left, y, x + 1, y + 1), colours->GetColor(color));
    const std::string volume = VolumeText(bin.dVolume, nullptr);
    const std::string tip =
        bin.nLow == bin.nHigh ? FormatResource(LoadString(kStrTipSinglePrice), {attr.GetPriceString(bin.nLow), volume})
                              : FormatResource(LoadString(kStrTipPriceRange),
                                               {attr.GetPriceString(bin.nLow), attr.GetPriceString(bin.nHigh), volume});
    // The tip's rectangle begins one row above the line, which gives the pointer two rows to hit
    // instead of one.
    m_bars.push_back({bin.nPrice, color, CRect(plot.left, y - 1, x + 1, y + 1), tip});
    // Taken from m_bars and not from i, as skipped bins put the two out of step.
    if (holdsLast) onTop = static_cast<int>(m_bars.size()) - 1;
  }
  if (onTop >= 0) {
    // The last price's bar again, so that no neighbour's line covers it.
    DrawnBar bar = m_bars[static_cast<std::size_t>(onTop)];
    // The tip's rectangle starts a row above the line, so one is added to get back to the line's
    // row.
    const int y = bar.rect.top + 1;
    dc->FillSolidRect(CRect(plot.left + 1, y, bar.rect.right, y + 1), colours->GetColor(kColorLastBar));
    m_bars.push_back(bar);
  }
}

// The order matters: plot fill, frame, axes with their grid lines, then the bars on top. Each part
// is skipped when the paint rectangle does not touch its area.
void CTickPVHChartWnd::DrawChart(CDC* dc, const CRect& paint) {
  CColorSet* colours = GetColorSet();
  const CRect area = GetDrawArea(kChartLeftInset, kChartStripGap);
  CRect meet;
  if (colours == nullptr || !meet.IntersectRect(area, paint)) return;
  const CRect plot = GetPlotRect(dc);
  if (meet.IntersectRect(plot, paint)) dc->FillSolidRect(meet, colours->GetColor(kColorPlot));
  CDrawFunc::DrawChartBorder(dc, plot, colours->GetColor(kColorPlotFrame));
  const int digits = GetFontHeight(dc, kFontDigits, FALSE, TRUE);
  // A plot too small for two lines of digits keeps its fill and frame but gets no axes or bars.
  if (plot.Width() < 3 || plot.Height() < 2 * digits) return;
  // Reaches to the plot's right edge, as the price axis also draws grid lines across the plot; the
  // volume area below starts at the plot's top for the same reason.
  const CRect priceArea(area.left, area.top, plot.right, area.bottom);
  if (meet.IntersectRect(priceArea, paint)) DrawPriceAxis(dc, plot, priceArea);
  const int scale = CalcVolumeScale(m_sessions.GetShow().fnGetMaxVolume());
  const int divisions = CalcVolumeDivisions(plot.Width(), scale, GetTextWidth(dc, kFontDigits, "00", TRUE),
                                            GetTextWidth(dc, kFontDigits, VolumeText(scale, nullptr), TRUE));
  const CRect volumeArea(area.left, plot.top, area.right, area.bottom);
  if (divisions > 0 && meet.IntersectRect(volumeArea, paint)) DrawVolumeAxis(dc, plot, volumeArea, divisions, scale);
  if (meet.IntersectRect(plot, paint)) DrawBars(dc, plot, scale);
}

void CTickPVHChartWnd::DrawContent(CDC* dc, const CRect& paint) {
  // What a paint drew last answers the tips: a caption or the unsupported text leaves nothing to point at.
  m_bars.clear();
  CTickPaneWnd* pane = FindOwnerPane();
  // Until the pane is ready only the background laid down by OnDraw shows.
  if (pane == nullptr || !pane->IsReady()) return;
  const CRect area = GetDrawArea(kChartLeftInset, kChartStripGap);
  if (DrawMarketClosed(dc, area)) return;
  if (IsPVHSupported())
    DrawChart(dc, paint);
  else
    DrawUnsupported(dc, area, kStrUnsupportedChart);
}

// The clip is filled first because DrawContent may return without drawing anything.
void CTickPVHChartWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [this](CDC* target, const CRect&, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    target->FillSolidRect(clip, colours->GetColor(kColorBack));
    DrawContent(target, clip);
  });
}

void CTickPVHChartWnd::DrawBackground(CDC* dc, int scale) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The chart is composed off the screen and copied to the printer in tiles (whole in print preview, which takes
  // one large copy), as a printer takes the pieces where one large copy fails.
  const IPaneMainFrame* frame = GetPaneMainFrame(this);
  const BOOL preview = frame != nullptr && frame->IsInPrintPreview() ? TRUE : FALSE;
  CDC* memory = COffscreenDC::Shared().GetDC(client.Size(), preview == FALSE);
  // Without a separate off-screen DC the chart is drawn straight into the target context; no copy
  // is made then and m_printTiles keeps its earlier value.
  CDC* target = memory != nullptr && memory != dc ? memory : dc;
  if (!FillBackground(target, &client)) return;
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane != nullptr && pane->IsReady()) {
    if (IsPVHSupported())
      DrawChart(target, client);
    else
      DrawUnsupported(target, GetDrawArea(kChartLeftInset, kChartStripGap), kStrUnsupportedChart);
  }
  if (target != dc) m_printTiles = BlitInTiles(dc, target, client.left, client.top, client.right, client.bottom, preview);
  // The strip goes directly to dc after the copy, which would otherwise cover it.
  PrintStrip(dc, scale, GetStripScrollBar());
}
