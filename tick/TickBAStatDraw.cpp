// The bid/ask detail table's statistics of an index: the market's title band and its table of order and trade
// volumes, counts and average orders, for the newest record and the day's first (markets 1 to 3), or for the
// fourth market's two parts and their sum.
#include <algorithm>
#include <iterator>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "tick/CellTextWidth.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

constexpr const char* kStatCjkSample = "國";
// The codes of the value columns by row of a section: volumes, counts and average orders.
constexpr int kStatCodes[3][4] = {
    {kBATableCodeBidVolume, kBATableCodeAskVolume, kBATableCodeTradeVolume, kBATableCodeVolumeDiff},
    {kBATableCodeBidCount, kBATableCodeAskCount, kBATableCodeTradeCount, kBATableCodeCountDiff},
    {kBATableCodeBidAverage, kBATableCodeAskAverage, kBATableCodeTradeAverage, kBATableCodeAverageDiff}};
constexpr int kStatRowLabels[4] = {kBATableCodeBidVolume, kBATableCodeAskVolume, kBATableCodeTradeVolume,
                                   kBATableCodeVolumeDiff};
constexpr int kStatHeaders[3] = {kBATableLabelVolumes, kBATableLabelCounts, kBATableLabelAverages};
// Rows of a section: its header and four values.
constexpr int kSectionRows = 5;

bool IsSignedCode(int code) {
  return code == kBATableCodeVolumeDiff || code == kBATableCodeCountDiff || code == kBATableCodeAverageDiff ||
         code == kBATableCodeDerivedDiff;
}

// The colour of a statistics value: bids rise, asks fall, differences by their sign.
int StatColor(int code, int value) {
  if (value == kMissingInt) return kTickValueEvenColor;
  switch (code) {
    case kBATableCodeBidVolume:
    case kBATableCodeBidCount:
    case kBATableCodeBidAverage:
    case kBATableCodeDerivedBid: return kTickValueUpColor;
    case kBATableCodeAskVolume:
    case kBATableCodeAskCount:
    case kBATableCodeAskAverage:
    case kBATableCodeDerivedAsk: return kTickValueDownColor;
    case kBATableCodeVolumeDiff:
    case kBATableCodeCountDiff:
    case kBATableCodeAverageDiff:
    case kBATableCodeDerivedDiff:
      return value > 0 ? kTickValueUpColor : value < 0 ? kTickValueDownColor : kTSColorPlain;
    default: return kTickValueEvenColor;
  }
}

}  // namespace

std::string CTickBATableWnd::GetStatLabelText(int code, BOOL alternateA, BOOL alternateB) {
  switch (code) {
    case kBATableCodeBidVolume: return LoadString(alternateB ? kBATableStrFirstBid : kBATableStrBidTitle);
    case kBATableCodeAskVolume: return LoadString(alternateB ? kBATableStrFirstAsk : kBATableStrAskTitle);
    case kBATableCodeTradeVolume: return LoadString(alternateB ? kBATableStrFirstTrade : kBATableStrTrade);
    case kBATableCodeVolumeDiff: return LoadString(kBATableStrDifference);
    case kBATableLabelVolumes: return LoadString(alternateA ? kBATableStrVolumes : kBATableStrLots);
    case kBATableLabelCounts: return LoadString(kBATableStrCounts);
    case kBATableLabelAverages: return LoadString(alternateA ? kBATableStrAverage : kBATableStrLotAverage);
    case kBATableLabelDerived: return alternateA ? std::string() : LoadString(kBATableStrDerived);
    case kBATableLabelPart2: return LoadString(kMatchStrPart2);
    case kBATableLabelPart3: return LoadString(kMatchStrPart3);
    default: return std::string();
  }
}

std::string CTickBATableWnd::GetStatCellText(int code, BOOL first, int section, int& textColor) const {
  std::string text;
  const int value = m_market == kBATableMarketLast ? GetMarket4StatValue(code, text, section)
                                                   : GetStatValue(code, text, first);
  textColor = StatColor(code, value);
  if (IsSignedCode(code) && value != kMissingInt && value > 0) text = "+" + text;
  return text;
}

void CTickBATableWnd::MeasureStatColumns(CDC* dc) {
  std::fill(std::begin(m_widths), std::end(m_widths), 0);
  for (auto& section : m_statCells)
    for (auto& column : section)
      for (StatCell& cell : column) cell = StatCell();
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  const CFontRef text = data->GetFontRef(0), digits = data->GetFontRef(1);
  m_widths[0] = CellTextWidth(dc, text, GetStatLabelText(kBATableCodeBidVolume, TRUE, TRUE));
  for (int c = 0; c < 3; ++c) m_widths[c + 1] = CellTextWidth(dc, text, GetStatLabelText(kStatHeaders[c], TRUE, FALSE));
  // Each value's text is read once a paint: the drawing takes the texts measured here.
  auto read = [&](int section, int c, int line, BOOL first, int part) {
    StatCell& cell = m_statCells[section][c][line];
    cell.text = GetStatCellText(kStatCodes[c][line], first, part, cell.colour);
    cell.read = true;
    return cell.text;
  };
  for (int c = 0; c < 3; ++c)
    for (int line = 0; line < 4; ++line) {
      if (m_market == kBATableMarketLast) {
        // The longest of the three sections' texts.
        std::string longest;
        for (int section = 0; section < 3; ++section) {
          const std::string t = read(section, c, line, FALSE, section + 1);
          if (t.size() > longest.size()) longest = t;
        }
        m_widths[c + 1] = std::max(m_widths[c + 1], CellTextWidth(dc, digits, longest));
        continue;
      }
      m_widths[c + 1] = std::max(m_widths[c + 1], CellTextWidth(dc, digits, read(0, c, line, FALSE, 0)));
      if (m_market <= 2)
        m_widths[c + 1] = std::max(m_widths[c + 1], CellTextWidth(dc, digits, read(1, c, line, TRUE, 0)));
    }
}

void CTickBATableWnd::DrawTitleBand(CDC* dc) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (data == nullptr || colours == nullptr || m_headerBand.IsRectEmpty()) return;
  dc->FillSolidRect(m_headerBand, kBATableBandColor);
  CFontRef font = data->GetFontRef(0);
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kTSColorPlain));
  CRect band = m_headerBand;
  dc->DrawText(LoadString(kBATableStrMarket1 + static_cast<UINT>(m_market - 1)), band,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc->SelectObject(old);
}

void CTickBATableWnd::DrawStatistics(CDC* dc, const CRect& area) {
  m_statRowsDrawn = 0;
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  DrawTitleBand(dc);
  CRect table = area;
  if (!m_headerBand.IsRectEmpty()) table.top = m_headerBand.bottom + 1;
  MeasureStatColumns(dc);
  int gap = 0;
  const int uniform = GetColumnGap(table.left, table.right, gap);
  int lefts[4] = {}, widths[4] = {};
  int x = table.left;
  for (int c = 0; c < 4; ++c) {
    widths[c] = uniform != 0 ? uniform : m_widths[c];
    lefts[c] = x;
    x += widths[c] + gap;
  }
  const int height = RowHeight(dc);
  const int indent = CellTextWidth(dc, data->GetFontRef(0), kStatCjkSample) - 1;
  const bool fourth = m_market == kBATableMarketLast;
  const int rows = fourth ? 3 * kSectionRows : m_market == 3 ? kSectionRows : 2 * kSectionRows;
  for (int row = 0; row < rows; ++row) {
    const int top = table.top + row * height;
    if (top + height > table.bottom) break;
    m_statRowsDrawn = row + 1;
    const int section = row / kSectionRows;
    const int line = row % kSectionRows;
    for (int c = 0; c < 4; ++c) {
      if (lefts[c] >= table.right) break;
      CRect cell(lefts[c], top, lefts[c] + widths[c], top + height);
      if (c == 0) {
        int code = line == 0 ? 0 : kStatRowLabels[line - 1];
        if (fourth && line == 0) code = section == 1 ? kBATableLabelPart2 : section == 2 ? kBATableLabelPart3 : 0;
        if (fourth && line != 0 && section > 0) cell.left += indent;
        const int colour = code == kBATableLabelPart2 ? kMatchColorPart2
                           : code == kBATableLabelPart3 ? kMatchColorPart3 : kTSColorPlain;
        const BOOL alternateB = !fourth && section == 1 ? TRUE : FALSE;
        DrawCellText(dc, GetStatLabelText(code, TRUE, alternateB), cell, table, 0, colour, kTSColorBack, FALSE);
        continue;
      }
      if (line == 0) {
        if (row == 0 || !fourth)
          DrawCellText(dc, GetStatLabelText(kStatHeaders[c - 1], TRUE, FALSE), cell, table, 0, kTSColorPlain,
                       kTSColorBack);
        continue;
      }
      StatCell& value = m_statCells[section][c - 1][line - 1];
      if (!value.read)
        value.text = GetStatCellText(kStatCodes[c - 1][line - 1], !fourth && section == 1 ? TRUE : FALSE,
                                     fourth ? section + 1 : 0, value.colour);
      DrawCellText(dc, value.text, cell, table, 1, value.colour, kTSColorBack);
    }
  }
}

// ---- A futures or options contract -------------------------------------------------------------------------------

namespace {

// The fifth column's codes by row of the five-column form (row 3 has none).
constexpr int kContractDerivedCodes[4] = {kBATableCodeDerivedBid, kBATableCodeDerivedAsk, 0, kBATableCodeDerivedDiff};
// The codes whose widths the columns take.
constexpr int kContractMeasured[4][3] = {{kBATableCodeBidVolume, kBATableCodeAskVolume, kBATableCodeVolumeDiff},
                                         {kBATableCodeBidCount, kBATableCodeAskCount, kBATableCodeCountDiff},
                                         {kBATableCodeBidAverage, kBATableCodeAskAverage, kBATableCodeAverageDiff},
                                         {kBATableCodeDerivedBid, kBATableCodeDerivedAsk, kBATableCodeDerivedDiff}};

template <size_t N>
bool AmongTypes(const int (&types)[N], int type) {
  return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

BOOL CTickBATableWnd::IsContractStatsType(int symbolType) {
  return AmongTypes(kBATableContractFiveTypes, symbolType) || AmongTypes(kBATableContractFourTypes, symbolType)
             ? TRUE
             : FALSE;
}

std::string CTickBATableWnd::GetContractCellText(int code, BOOL first, int& textColor) const {
  textColor = kTickValueEvenColor;
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return std::string();
  const bool statistics = AmongTypes(kBATableContractFourTypes, key->GetAttr().GetSymbolType());
  const bool derived = code == kBATableCodeDerivedBid || code == kBATableCodeDerivedAsk || code == kBATableCodeDerivedDiff;
  if (!statistics && (code == kBATableCodeTradeCount || code == kBATableCodeTradeAverage)) return std::string();
  if (statistics && derived) return std::string();
  int value = kMissingInt;
  std::string text;
  bool fromRecord = false;
  if (code == kBATableCodeTradeVolume && !statistics) {
    // The five-column form shows the day's volume: the quote's, or the first trade's.
    if (first) {
      fromRecord = true;
      value = key->GetTickCurrentIndex(kBATableFreqTrades) > 0 ? key->GetTickField(kBATableFreqTrades, 0, kFieldTotalVolume)
                                                               : 0;
    } else {
      value = key->GetFieldString(kFieldTotalVolume, text, 0);
    }
  } else if (first && !derived) {
    fromRecord = true;
    value = key->GetTickCurrentIndex(kBATableFreqMarket1Fallback) > 0
                ? RecordStatValue(kBATableFreqMarket1Fallback, 0, code, false)
                : 0;
  } else {
    value = key->GetFieldString(code, text, 0);
  }
  textColor = StatColor(code, value);
  if (value == kMissingInt) return "--";
  if (value == 0) return "0";
  const bool average = code >= kBATableCodeBidAverage && code <= kBATableCodeAverageDiff;
  if (fromRecord || text.empty()) text = average ? StrFormat("%.2f", value / kBATableAverageUnit) : StrFormat("%d", value);
  if (IsSignedCode(code) && value > 0) text = "+" + text;
  return text;
}

void CTickBATableWnd::MeasureContractColumns(CDC* dc) {
  std::fill(std::begin(m_widths), std::end(m_widths), 0);
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  const bool five = AmongTypes(kBATableContractFiveTypes, key->GetAttr().GetSymbolType());
  const CFontRef text = data->GetFontRef(0), digits = data->GetFontRef(1);
  const UINT titles[5] = {kBATableStrFirstBid, kBATableStrVolumes, kBATableStrCounts, kBATableStrAverage,
                          kBATableStrDerived};
  const int columns = five ? 5 : 4;
  for (int c = 0; c < columns; ++c) m_widths[c] = CellTextWidth(dc, text, LoadString(titles[c]));
  int colour = 0;
  for (int c = 0; c + 1 < columns; ++c)
    for (int code : kContractMeasured[c])
      for (BOOL first : {FALSE, TRUE})
        m_widths[c + 1] = std::max(m_widths[c + 1], CellTextWidth(dc, digits, GetContractCellText(code, first, colour)));
}

void CTickBATableWnd::DrawFuturesTable(CDC* dc, const CRect& area) {
  m_statRowsDrawn = 0;
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  const bool five = AmongTypes(kBATableContractFiveTypes, key->GetAttr().GetSymbolType());
  const BOOL statistics = five ? FALSE : TRUE;
  MeasureContractColumns(dc);
  int gap = 0;
  const int uniform = GetColumnGap(area.left, area.right, gap);
  const int columns = five ? 5 : 4;
  int lefts[5] = {}, widths[5] = {};
  int x = area.left;
  for (int c = 0; c < columns; ++c) {
    widths[c] = uniform != 0 ? uniform : m_widths[c];
    lefts[c] = x;
    x += widths[c] + gap;
  }
  const int height = RowHeight(dc);
  for (int row = 0; row < 2 * kSectionRows; ++row) {
    const int top = area.top + row * height;
    if (top + height > area.bottom) break;
    m_statRowsDrawn = row + 1;
    const int section = row / kSectionRows;
    const int line = row % kSectionRows;
    for (int c = 0; c < columns; ++c) {
      if (lefts[c] >= area.right) break;
      const CRect cell(lefts[c], top, lefts[c] + widths[c], top + height);
      if (c == 0) {
        const int code = line == 0 ? 0 : kStatRowLabels[line - 1];
        DrawCellText(dc, GetStatLabelText(code, statistics, section == 1 ? TRUE : FALSE), cell, area, 0,
                     kTSColorPlain, kTSColorBack, FALSE);
        continue;
      }
      if (c == 4) {
        // The derived orders stand beside the newest figures only.
        if (section != 0) continue;
        if (line == 0) {
          DrawCellText(dc, GetStatLabelText(kBATableLabelDerived, statistics, FALSE), cell, area, 0, kTSColorPlain,
                       kTSColorBack);
          continue;
        }
        const int code = kContractDerivedCodes[line - 1];
        if (code == 0) continue;
        int colour = 0;
        const std::string text = GetContractCellText(code, FALSE, colour);
        DrawCellText(dc, text, cell, area, 1, colour, kTSColorBack);
        continue;
      }
      if (line == 0) {
        DrawCellText(dc, GetStatLabelText(kStatHeaders[c - 1], statistics, FALSE), cell, area, 0, kTSColorPlain,
                     kTSColorBack);
        continue;
      }
      int colour = 0;
      const std::string text = GetContractCellText(kStatCodes[c - 1][line - 1], section == 1 ? TRUE : FALSE, colour);
      DrawCellText(dc, text, cell, area, 1, colour, kTSColorBack);
    }
  }
}
