#include "ta/multichart/MiniZRQuoteWnd.h"

#include "config/ColorSet.h"
#include "controls/PaneNotifyMessages.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "ta/multichart/MiniZRChartConstants.h"
#include "ta/multichart/MiniZRViewReload.h"
#include "tick/QuoteBoardModel.h"
#include "tick/TickConstants.h"

namespace {
// The board's padding and the symbol types from which on it shows three rows.
constexpr int kBoardPadding = 5;
constexpr int kCompactTypeAbove = 41;
constexpr int kCompactRows = 3;
// A row holds two caption and value pairs.
constexpr int kPairsPerRow = 2;
}  // namespace

void CMiniZRQuoteWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || !IsPaneActive()) return;
  PaintThroughHost(dc, [this](CDC* target, const CRect& client, const CRect& clip) {
    const CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    FillVerticalGradient(*target, client, colours->GetColor(kMiniChartGradientTop),
                         colours->GetColor(kMiniChartGradientBottom));
    if (GetStockKey() == nullptr) return;
    CRect inner = client;
    inner.DeflateRect(1, 1);
    DrawAll(target, inner, clip);
  });
}

void CMiniZRQuoteWnd::DrawAll(CDC* dc, const CRect& inner, const CRect& /*clip*/) {
  ClearClickAreas();
  CStockKey* key = GetStockKey();
  if (dc == nullptr || key == nullptr || GetModeData() == nullptr || GetColorSet() == nullptr) return;
  const CStockAttr& attr = key->GetAttr();
  if (!CQuoteBoardModel::HasBoard(attr)) return;
  DrawPairs(dc, inner, GetItems().GetUpperItems(CQuoteBoardModel::GetLayoutRow(attr)));
}

QuotePairColumns CMiniZRQuoteWnd::ShareSpareWidth(int width, const std::array<int, 4>& measured) {
  QuotePairColumns columns;
  columns.widths = measured;
  // A caption's cell keeps the board's gap after its text, and the two pairs of a row keep it between them, so
  // no value runs into the next caption.
  columns.gaps = {kQuoteCellGap, kQuoteCellGap, kQuoteCellGap};
  columns.fitted = true;
  const int spare = width - (measured[0] + measured[1] + measured[2] + measured[3]) - 3 * kQuoteCellGap;
  if (spare > 0) {
    columns.widths[1] += spare / kPairsPerRow;
    columns.widths[3] += spare / kPairsPerRow;
  }
  return columns;
}

int CMiniZRQuoteWnd::CalcTextMetrics(CDC* dc) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || dc == nullptr) return kBoardPadding;
  const CStockAttr& attr = key->GetAttr();
  const int rows = attr.GetSymbolType() > kCompactTypeAbove
                       ? kCompactRows
                       : GetItems().GetRow(CQuoteBoardModel::GetLayoutRow(attr)).upperCount / 2;
  return kBoardPadding + RowHeight(dc) * rows;
}

LRESULT CMiniZRQuoteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_RELOAD) {
    ++m_reloads;
    ReloadMiniZRView(*this);
    return 0;
  }
  return CMQTickQuoteWnd::WindowProc(message, wParam, lParam);
}
