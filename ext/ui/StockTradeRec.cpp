/*
 * Supplies the text, check state and colours of a trade row's cells. GetItemMetrics takes the text
 * from the virtual GetItemString, then the colours from DoGetItemMetrics, so a derived row can
 * replace the text or the row's ground without touching the rest. A ground is chosen in steps,
 * each used only while the one before left kReportColorDefault.
 */
#include "ext/ui/StockTradeRec.h"

#include "ext/trade/TradeColors.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/UiConstants.h"
#include "platform/core/StrFormat.h"

namespace {
// The ground of an odd row of a banded report: a touch darker than the window.
constexpr COLORREF kOddRowGround = RGB(245, 245, 245);
}  // namespace

std::string CStockTradeRec::GetItemString(CWnd*, int, int itemIndex) const {
  const CReportRecordItem* item = GetItem(itemIndex);
  return item != nullptr ? item->GetCaption() : std::string();
}

BOOL CStockTradeRec::IsItemChecked(int itemIndex) const {
  // The cast gives null both for a missing item and for one of another type, so the two cases
  // share the FALSE answer.
  const auto* check = dynamic_cast<const CKvtRecordItemCheck*>(GetItem(itemIndex));
  return check != nullptr ? check->IsChecked() : FALSE;
}

BOOL CStockTradeRec::SetItemChecked(int itemIndex, BOOL checked) {
  auto* check = dynamic_cast<CKvtRecordItemCheck*>(GetItem(itemIndex));
  if (check == nullptr) return FALSE;
  check->SetChecked(checked);
  return TRUE;
}

void CStockTradeRec::GetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) {
  if (metrics == nullptr || args.control == nullptr || args.column == nullptr) return;
  metrics->text = GetItemString(args.control->GetParent(), args.row, args.column->GetItemIndex());
  DoGetItemMetrics(args, metrics);
}

// Row 0 counts as even and keeps the control's ground; row 1 is the first shaded one.
COLORREF CStockTradeRec::EvenOddMode(int row) const { return row % 2 != 0 ? kOddRowGround : kReportColorDefault; }

void CStockTradeRec::DoGetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) const {
  DoGetItemMetrics2(args, metrics, 0);
}

void CStockTradeRec::DoGetItemMetrics2(const KvtReportDrawArgs& args, ReportItemMetrics* metrics, int banded) const {
  if (metrics == nullptr) return;
  // Without an item the colours already in metrics stand, and only a default background is filled
  // in below.
  if (args.item != nullptr) {
    metrics->foreground = args.item->GetTextColor();
    metrics->background = args.item->GetBackgroundColor();
    metrics->underline = args.item->GetHyperlinksCount() > 0;
  }
  // The item's own ground wins over the row's, and the row's over the banding. A row that colours
  // itself by side therefore shows no stripes.
  if (metrics->background == kReportColorDefault) metrics->background = BuySellMode();
  if (metrics->background == kReportColorDefault && banded != 0) metrics->background = EvenOddMode(args.row);
}

// The doubled percent sign survives formatting as a single one: 2 decimals give "%.2f".
std::string CStockTradeRec::GetFormat(int decimals) { return decimals < 0 ? "%f" : StrFormat("%%.%df", decimals); }

void CStockTradeRec::SetBSTextColor(CReportRecordItem* item, const COrder* order, int line) {
  if (item == nullptr || order == nullptr) return;
  // Any line other than 1 reads the first leg's side.
  const char side = line == 1 ? order->side2 : order->side;
  // Neither side keeps the report's text colour, which reads on whatever ground the report has.
  item->SetTextColor(side == kOrderSideBuy    ? GetColor(kTradeColorBuy)
                     : side == kOrderSideSell ? GetColor(kTradeColorSell)
                                              : kReportColorDefault);
}
