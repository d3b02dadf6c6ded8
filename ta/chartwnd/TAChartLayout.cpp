// The chart window's geometry: title line, axes and the splitting of the chart region into its areas.
#include <algorithm>
#include <array>

#include "config/FontRef.h"
#include "platform/ui/DC.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

using chartwnd::kAreaCount;
using chartwnd::kAreaGap;

namespace {

// A null font counts as height 0, so a missing title font simply loses to the other one in
// CalcLayout's maximum.
int FontHeight(const CFontRef& font) { return font != nullptr ? font->GetHeight() : 0; }

}  // namespace

// The count CalcChartAreas stored for the current frequency, 0 before its first layout. Slot 0 is
// counted even when the main chart is hidden: two sub charts give 3 either way.
int CTAChartWnd::GetChartCount() const {
  if (GetKModeData() == nullptr) return 0;
  const auto found = m_chartCounts.find(CurrentFreq());
  return found != m_chartCounts.end() ? found->second : 0;
}

BOOL CTAChartWnd::HasMainArea(CKChartModeData* data, int freq) const {
  return data->HasMainChart(freq) && data->GetMainParam(freq)->GetState() != kchart::kStateHidden;
}

// Cuts strips off the client in a fixed order: title from the top, value axis from the right, time
// axis from the bottom. What is left becomes m_chartRect. Each strip is measured on the rest the
// one before it left, so changing the order changes the rectangles.
void CTAChartWnd::CalcLayout(const CRect& client) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  CRect rest = client;
  rest.DeflateRect(chartwnd::kClientInset, chartwnd::kClientInset);
  if (rest.IsRectEmpty()) rest.SetRectEmpty();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // The active pane's chart lays the frame's edit bar over its title first, so the title makes room for it.
  if (IsActivePane()) PlaceSymbolEditBar();

  m_titleRect.SetRectEmpty();
  if (data->IsShowTitle()) {
    int height = IsEditBarOnChart() ? GetEditBarRect().Height() : 0;
    const int fontHeight = std::max(FontHeight(data->GetLargerFontRef(0)), FontHeight(data->GetLargerFontRef(1)));
    height = std::max(height, fontHeight + chartwnd::kTitlePadding);
    m_titleRect.SetRect(rest.left, rest.top, rest.right, rest.top + height);
    rest.top = m_titleRect.bottom + kAreaGap;
    CRect symbolTitle = m_titleRect;
    m_taObj->MeasureSymbolTitle(dc, data, symbolTitle);
    symbolTitle.UnionRect(symbolTitle, GetEditBarRect());
    // m_titleRect here is the whole title row; the base class is given only the symbol's part,
    // joined with the edit bar's rectangle.
    SetTitleRect(symbolTitle);
  }

  const CFontRef small = data->GetSmallerFontRef(0);
  m_valueAxisRect.SetRectEmpty();
  // With the Y coordinate off or no font the axis is 0 wide, but the gap beside it is still taken
  // from the chart.
  const int axisWidth =
      data->IsShowYCoord() && small != nullptr ? small->CalcTextSize(&dc, chartwnd::kValueAxisSample).cx : 0;
  m_valueAxisRect.SetRect(rest.right - axisWidth, rest.top, rest.right, rest.bottom);
  rest.right = m_valueAxisRect.left - kAreaGap;

  const int textHeight = FontHeight(small);
  // One and a half text heights plus the gap: a 13 pixel font takes 6 + 13 + kAreaGap, the half
  // being rounded down.
  m_timeAxisRect.SetRect(rest.left, rest.bottom - textHeight / 2 - textHeight - kAreaGap, rest.right, rest.bottom);
  rest.bottom = m_timeAxisRect.top;

  m_chartRect = rest;
  // A client too small for the strips would leave an inverted rectangle; it is emptied instead,
  // and CalcChartAreas stops at a region without height.
  if (m_chartRect.right < m_chartRect.left || m_chartRect.bottom < m_chartRect.top) m_chartRect.SetRectEmpty();
}

// A ratio of 0 means none is stored; the share then comes from the chart's Y value against the sum
// of those shown.
double CTAChartWnd::AreaShare(double ratio, int y, int total) const {
  if (ratio != 0.0) return ratio;
  return total < 1 ? 0.0 : static_cast<double>(y) / total;
}

int CTAChartWnd::SumOfY(CKChartModeData* data, int freq, BOOL hasMain) const {
  int total = hasMain ? data->GetMainY(freq) : 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i)
    if (data->IsSubChartShown(freq, i)) total += data->GetSubY(freq, i);
  return total;
}

// Slot 0 of areas belongs to the main chart and stays empty without one; shown sub charts are
// packed from slot 1 in order, so a slot number is not a sub chart index.
void CTAChartWnd::CalcChartAreas(const CRect& region, AreaRects& areas, CRect& newsRect, BOOL forceSave) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  const CFontRef small = data->GetSmallerFontRef(0);
  if (small == nullptr) return;
  const int freq = CurrentFreq();
  const int prev = GetChartCount();
  const int minHeight = small->GetHeight();
  for (CRect& area : areas) area.SetRectEmpty();
  newsRect.SetRectEmpty();
  if (region.bottom == region.top) return;

  const BOOL hasMain = HasMainArea(data, freq);
  int height = region.Height();
  // The gaps come from the previous layout's count. With a count of 3 that is two gaps with a main
  // chart, but one without, as slot 0 is then empty.
  if (hasMain && prev >= 1) height -= kAreaGap * (prev - 1);
  if (!hasMain && prev >= 2) height -= kAreaGap * (prev - 2);
  int total = SumOfY(data, freq, hasMain);
  if (total == 0) total = height;
  // While this is set no ratio is written, so the stored proportions outlast the temporary state.
  const BOOL magnified = data->IsChartStateChanged(freq);

  std::array<int, kAreaCount> heights{};
  double shares = 0.0;
  if (hasMain) {
    const double share = AreaShare(data->GetMainYRatio(freq), data->GetMainY(freq), total);
    if (data->GetMainYRatio(freq) == 0.0 && !magnified) data->SetMainYRatio(freq, share);
    heights[0] = static_cast<int>(height * share);
    shares += share;
  }
  int count = 1;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    if (!data->IsSubChartShown(freq, i)) {
      if (!magnified) data->SetSubYRatio(freq, i, 0.0);
      continue;
    }
    const double share = AreaShare(data->GetSubYRatio(freq, i), data->GetSubY(freq, i), total);
    if (data->GetSubYRatio(freq, i) == 0.0 && !magnified) data->SetSubYRatio(freq, i, share);
    heights[count++] = static_cast<int>(height * share);
    shares += share;
  }
  if (count != prev) m_chartCounts[freq] = count;

  // The stored shares are dropped for an even split when their sum is out of tolerance, the main
  // chart rounds to nothing, or the count differs from a known earlier one.
  const BOOL redistribute = shares > chartwnd::kRatioSumHigh || shares < chartwnd::kRatioSumLow ||
                            (hasMain && heights[0] == 0) || (prev != 0 && count != 0 && prev != count);
  if (redistribute) {
    const int subCount = count - 1;
    const int units = (hasMain ? chartwnd::kMainChartUnits : 0) + subCount;
    // What is shared out is the region less the gaps between the areas now shown, taken off once.
    const int shown = subCount + (hasMain ? 1 : 0);
    int pool = std::max(0, region.Height() - kAreaGap * std::max(0, shown - 1));
    if (units > 0) {
      const int unit = pool / units;
      for (int i = 1; i < count; ++i) heights[i] = unit;
      pool -= unit * subCount;
      if (hasMain) heights[0] = pool;
      // The main chart has already taken the division's remainder, so 0 is passed with one.
      // Without it, 100 pixels for three sub charts give 33 each and the pixel left over makes the
      // first 34.
      DistributeRemainder(count, minHeight, heights, hasMain, hasMain ? 0 : pool);
    }
  }

  int last = -1;
  if (hasMain) {
    areas[0].SetRect(region.left, region.top, region.right, region.top + heights[0]);
    last = 0;
  }
  int top = region.top;
  for (int k = 1; k < count; ++k) {
    const CRect& before = areas[k - 1];
    // An area without height adds no gap after it, and without a main chart the first sub chart
    // starts at the region's top.
    if (k > 1 || hasMain) top = before.bottom + (before.IsRectEmpty() ? 0 : kAreaGap);
    areas[k].SetRect(region.left, top, region.right, top + heights[k]);
    last = k;
  }
  // The last area ends at the region's bottom whatever the rounding: shares of 0.7 and 0.3 of 401
  // pixels truncate to 280 and 120, and the odd pixel lands here.
  if (last >= 0) areas[last].bottom = region.bottom;
  if (last >= 0 && data->IsLastSubChartShown(freq)) newsRect = areas[last];

  if (redistribute) {
    if (!magnified && (count != prev || hasMain != m_lastHasMain || forceSave)) SaveYRatios(data, areas);
    m_lastHasMain = hasMain;
  } else {
    data->SetLoaded(FALSE);
  }
}

// Deals pool out one pixel at a time, round and round from the first shown slot: 2 pixels over 33,
// 33, 33 give 34, 34, 33. A negative pool is taken back the same way.
void CTAChartWnd::DistributeRemainder(int count, int minHeight, std::array<int, kAreaCount>& heights, BOOL hasMain,
                                      int pool) const {
  const int first = hasMain ? 0 : 1;
  if (count <= first) return;
  int i = first;
  while (pool != 0) {
    // Pixels are taken only from areas above the font's height: once none is, the rest stays unshared
    // (an area already below that height would otherwise keep the loop turning).
    if (pool < 0 && std::all_of(heights.begin() + first, heights.begin() + count,
                                [minHeight](int h) { return h <= minHeight; }))
      break;
    if (pool < 0 && heights[i] > minHeight) {
      --heights[i];
      ++pool;
    } else if (pool > 0) {
      ++heights[i];
      --pool;
    }
    i = i + 1 < count ? i + 1 : first;
  }
}

// Ratios are taken from the final rectangles with the gaps left out, so heights of 300 and 100 are
// stored as 0.75 and 0.25. With no area at all every ratio becomes 0, which sends AreaShare back
// to the Y values.
void CTAChartWnd::SaveYRatios(CKChartModeData* data, const AreaRects& areas) {
  if (data == nullptr) return;
  const int freq = CurrentFreq();
  int sum = 0;
  for (const CRect& area : areas) sum += area.IsRectEmpty() ? 0 : area.Height();
  if (sum == 0) {
    data->SetMainYRatio(freq, 0.0);
    for (int i = 0; i < kchart::kSubChartCount; ++i) data->SetSubYRatio(freq, i, 0.0);
    return;
  }
  data->SetMainYRatio(freq, HasMainArea(data, freq) ? static_cast<double>(areas[0].Height()) / sum : 0.0);
  int next = 1;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    if (!data->IsSubChartShown(freq, i)) {
      // A hidden sub chart keeps no ratio and uses up no slot, so next stays in step with the
      // packed areas.
      data->SetSubYRatio(freq, i, 0.0);
      continue;
    }
    while (next < kAreaCount && areas[next].IsRectEmpty()) ++next;
    data->SetSubYRatio(freq, i, next < kAreaCount ? static_cast<double>(areas[next].Height()) / sum : 0.0);
    ++next;
  }
}
