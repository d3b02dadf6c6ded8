#include "trade/quicktrade/QuickTradeRec3.h"

#include <memory>

#include "ext/trade/TradeColors.h"
#include "ext/ui/KvtReportCtrl.h"

namespace {

// The trade colour each cell starts its text in: the buy side's cells left of the price, the sell side's right.
constexpr int kCellColorIndex[CQuickTradeRec3::kColumns] = {60, 60, 60, 60, 60, 62, 61, 61, 61, 61, 61};

}  // namespace

CQuickTradeRec3::CQuickTradeRec3() {
  for (int column = 0; column < kColumns; ++column) {
    auto item = std::make_unique<CReportRecordItemText>(" ");
    item->SetTextColor(DefaultTextColor(column));
    AddItem(std::move(item));
  }
}

COLORREF CQuickTradeRec3::DefaultTextColor(int column) {
  return column >= 0 && column < kColumns ? GetColor(kCellColorIndex[column]) : 0;
}

CReportRecordItemText* CQuickTradeRec3::GetCell(int column) const {
  return dynamic_cast<CReportRecordItemText*>(GetItem(column));
}

void CQuickTradeRec3::GetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) {
  if (metrics == nullptr) return;
  CStockTradeRec::GetItemMetrics(args, metrics);
  if (args.control != nullptr) {
    if (CReportPaintManager* paint = args.control->GetPaintManager()) {
      // A selected row keeps the cell's own text colour on the light green.
      paint->SetHighlightColors(kSelectedGround, metrics->foreground);
    }
  }
  const bool price = args.column != nullptr && args.column->GetItemIndex() == kPriceColumn;
  metrics->background = price && m_priceGround != kNoGround ? m_priceGround : GetColor(kGroundColorIndex);
}
