// The titles of the chart areas: where each indicator's title goes, whether it may be drawn and at which bar its
// values are taken, the rectangles the titles took; and the highest and lowest bar of the shown bars, which the
// main chart marks with price labels.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "ext/symbols/StockAttr.h"
#include "pages/model/ModeData.h"
#include "platform/ui/DC.h"
#include "ta/TAFactory.h"
#include "ta/kchart/TAObj.h"
#include "util/ChartPerf.h"

namespace {

// Kind 1 is the font one size below normal (digits and the main chart's titles), kind 0 the normal one.
constexpr int kTitleDigitFont = 1;
constexpr int kTitleTextFont = 0;
// Title rows keep 2 pixels from the area's edges and 2 between rows.
constexpr int kTitleInset = 2;
constexpr int kTitleRowGap = 2;
// The overlays that share one title row (the moving averages) and the other overlays, one row each.
constexpr int kTitleFirstMA = 3001;
constexpr int kTitleLastMA = 3008;
constexpr int kTitleFirstOtherOverlay = 3009;
constexpr int kTitleLastOverlay = 3017;
// A sub chart's title step is logged when it took longer than this.
constexpr int kTitleSlowMs = 1;
// The text measured for a row's height: a full-width character is the tallest a title shows.
constexpr const char* kTitleTallText = "國";
constexpr const char* kTitleDigitText = "9";

bool IsTitleMA(int id) { return id >= kTitleFirstMA && id <= kTitleLastMA; }
bool IsTitleOtherOverlay(int id) { return id >= kTitleFirstOtherOverlay && id <= kTitleLastOverlay; }

// The name of the indicator's first line, for the timing lines.
std::string FirstLineName(CTASubBase& calc) {
  std::vector<std::string> rows(4 * std::max<size_t>(calc.GetLineSlots(), 1));
  std::string* cursor = rows.data();
  calc.EnumLines(cursor);
  return rows[0];
}

}  // namespace

void CTAObj::LayoutIndicatorTitle(CTASubBase& calc, CDC* dc, CModeData* modeData, const CRect& item, int barIndex,
                                  int decimals, int symbolType, bool draw, CRect& extent) {
  const CFontRef digits = modeData->GetSmallerFontRef(kTitleDigitFont);
  const CFontRef texts = modeData->GetSmallerFontRef(kTitleTextFont);
  TATitleBlock block;
  block.attr = &m_symbolInfo;
  block.dc = dc;
  block.digitFont = digits ? &digits->GetFont() : nullptr;
  block.textFont = texts ? &texts->GetFont() : nullptr;
  block.callerInt = GetChartFrequency();
  block.item = item;
  block.barIndex = barIndex;
  block.priceDecimals = decimals;
  block.symbolType = symbolType;
  block.total = extent;
  block.enable = draw;
  calc.LayoutTitle(block);
  extent = block.total;
  if (!draw || dc == nullptr || !digits) return;
  // Each line's name and value in the line's colour, where the layout put them.
  CFont* old = dc->SelectObject(&digits->GetFont());
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const int gap = digits->CalcTextSizeCached(dc, kTitleDigitText).cx / 2;
  for (int line = 0; line < static_cast<int>(calc.GetLineSlots()); ++line) {
    const std::string& name = calc.GetTitleName(line);
    const std::string& value = calc.GetTitleValue(line);
    const CRect r = calc.GetTitleRect(line);
    if (r.IsRectEmpty() || (name.empty() && value.empty())) continue;
    const COLORREF oldColour = dc->SetTextColor(calc.GetLineColor(line));
    dc->TextOut(r.left, r.top, name);
    dc->TextOut(r.left + digits->CalcTextSize(dc, name).cx + gap, r.top, value);
    dc->SetTextColor(oldColour);
  }
  dc->SetBkMode(oldMode);
  dc->SelectObject(old);
}

void CTAObj::CalcMainChartTATitle(CDC* dc, const CStockAttr* attr, CModeData* modeData, const CRect& chart,
                                  int decimals, int symbolType, CRect& rect) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (dc == nullptr || attr == nullptr || modeData == nullptr || !main || main->GetFilledCount() == 0) return;
  const CFontRef font = modeData->GetSmallerFontRef(kTitleDigitFont);
  const CSize digit = font ? font->CalcTextSizeCached(dc, kTitleDigitText) : CSize(0, 0);
  const int w = digit.cx, h = digit.cy;
  const auto rowRect = [&](int row) {
    const int top = chart.top + kTitleInset + (h + kTitleRowGap) * row;
    return CRect(chart.left + kTitleInset, top, chart.right - kTitleInset, top + h);
  };
  CRect item = rowRect(0);
  CRect extent;
  int row = 0;
  bool draw = false;
  const int valueIndex = main->GetFilledCount() - 1;
  for (size_t i = 0; i < m_mainIndicators.size(); ++i) {
    CTASubBase& calc = *m_mainIndicators[i];
    const int id = calc.GetIndexID();
    if (i > 0 && IsTitleMA(id)) {
      item.left = extent.right + 2 * w;  // the averages continue the row
    } else if (i > 0 && IsTitleOtherOverlay(id)) {
      item = rowRect(++row);
    }
    draw = draw || item.bottom < chart.bottom;
    LayoutIndicatorTitle(calc, dc, modeData, item, valueIndex, decimals, symbolType, draw, extent);
  }
  rect.UnionRect(rect, extent);
  m_titleRects[0] = rect;
}

void CTAObj::CalcSubChartTATitleRect(CDC* dc, const CStockAttr* attr, CModeData* modeData, const CRect& area,
                                     int index, int decimals, int symbolType, CRect& rect) {
  if (modeData == nullptr) return;
  const CFontRef digits = modeData->GetSmallerFontRef(kTitleDigitFont);
  const CFontRef texts = modeData->GetSmallerFontRef(kTitleTextFont);
  if (!digits || !texts) return;
  const int H = std::max(digits->CalcTextSizeCached(dc, kTitleTallText).cy,
                         texts->CalcTextSizeCached(dc, kTitleTallText).cy);
  const CChartPerf lookupTimer;
  if (index < 1 || index > static_cast<int>(m_subIndicators.size())) return;
  CTASubBase& calc = *m_subIndicators[static_cast<size_t>(index - 1)];
  const std::shared_ptr<CHistData> set = FindDataSet(GetTADataType(calc.GetIndexID()), calc.GetArgText());
  const std::string symbol = attr != nullptr ? attr->GetID() : std::string();
  const auto logSlow = [&](const CChartPerf& timer, const char* format) {
    const int ms = timer.ElapsedMs();
    if (!timer.IsTimed() || ms <= kTitleSlowMs) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    CChartPerf::WriteLine(format, symbol.c_str(), index - 1, FirstLineName(calc).c_str(), ms);
#pragma GCC diagnostic pop
  };
  logSlow(lookupTimer, "[%s]TAObj CalcSubChartTATitleRect%d(%s) GetFitHistData over elapse([%d]millisecs)!");

  const CRect item(area.left + kTitleInset, area.top + kTitleInset, area.right - kTitleInset,
                   area.top + H + kTitleInset);
  const bool draw = item.bottom < area.bottom;
  const int valueIndex = set ? set->GetStart() + set->GetCount() - 1 : -1;
  CRect extent;
  const CChartPerf drawTimer;
  LayoutIndicatorTitle(calc, dc, modeData, item, valueIndex, decimals, symbolType, draw, extent);
  logSlow(drawTimer, "[%s]TAObj CalcSubChartTATitleRect%d(%s) over elapse([%d]millisecs)!");
  m_titleRects[static_cast<size_t>(index)] = extent;
  rect = extent;
}

bool CTAObj::FindHighLowBars(const CHistData* set, const CStockAttr* attr, int first, int /*unused*/, int limit,
                             int style) {
  const auto* bars = set != nullptr ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (bars == nullptr || attr == nullptr) return false;
  const bool byClose = style == 0 || style == 4;
  const bool byRange = style == 1 || style == 2;
  if (!byClose && !byRange) return false;
  const int type = attr->GetSymbolType(), subType = attr->GetSubType();
  const int end = std::min({set->GetStart() + set->GetCount(), limit, set->GetCapacity()});
  int high = -1, low = -1;
  for (int i = std::max(first, 0); i < end; ++i) {
    const KBar& bar = bars[i];
    if (!IsValidFieldValue(bar.open, type, subType) || !IsValidFieldValue(bar.high, type, subType) ||
        !IsValidFieldValue(bar.low, type, subType) || !IsValidFieldValue(bar.close, type, subType)) {
      continue;
    }
    const int up = byClose ? bar.close : bar.high;
    const int down = byClose ? bar.close : bar.low;
    // Ties go to the later bar.
    if (high < 0 || up >= (byClose ? bars[high].close : bars[high].high)) high = i;
    if (low < 0 || down <= (byClose ? bars[low].close : bars[low].low)) low = i;
  }
  m_highBarIndex = high;
  m_lowBarIndex = low;
  return high >= 0 && low >= 0;
}
