#include "ta/multichart/MiniZRQuoteWnd.h"

#include "config/ColorSet.h"
#include "controls/PaneNotifyMessages.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "ta/multichart/MiniZRChartConstants.h"
#include "ta/multichart/MiniZRViewReload.h"
#include "tick/QuoteBoardModel.h"

namespace {
// The board's padding and the symbol types from which on it shows three rows.
constexpr int kBoardPadding = 5;
constexpr int kCompactTypeAbove = 41;
constexpr int kCompactRows = 3;
}  // namespace

void CMiniZRQuoteWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (const CColorSet* colours = GetColorSet())
    FillVerticalGradient(*dc, client, colours->GetColor(kMiniChartGradientTop),
                         colours->GetColor(kMiniChartGradientBottom));
  if (!IsPaneActive() || GetStockKey() == nullptr) return;
  CRect inner = client;
  inner.DeflateRect(1, 1);
  DrawAll(dc, inner, client);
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
