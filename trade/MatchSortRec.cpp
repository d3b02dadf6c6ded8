/*
 * Lays out a stock order as a row of cells and hangs one child row under it for each fill. The
 * order row mixes values from the record with a quote from the symbol key. Children share the
 * order's symbol and show only a matched price and quantity, with blanks elsewhere. Cells are
 * placed by the order in which they are added.
 */
#include "trade/MatchSortRec.h"

#include <iterator>
#include <string>

#include "trade/ReportValues.h"

namespace {

using Shade = COrderReportRec::Shade;
using Limit = COrderReportRec::Limit;
// The text colour of each column (TIME .. SOURCE).
constexpr COrderReportRec::ColorRule kSortRules[] = {
    {Shade::kFixed, 21, Limit::kNone},
    {Shade::kFixed, 22, Limit::kNone},
    {Shade::kFixed, 23, Limit::kNone},
    {Shade::kOrderKind, 0, Limit::kNone},
    {Shade::kFixed, 28, Limit::kNone},
    {Shade::kOrderKind, 0, Limit::kPrice},
    {Shade::kFixed, 33, Limit::kNone},
    {Shade::kState, 0, Limit::kNone},
    {Shade::kSide, 0, Limit::kPrice},
    {Shade::kFixed, 38, Limit::kNone},
    {Shade::kFixed, 33, Limit::kNone},
    {Shade::kChange, 0, Limit::kCurrent},
    {Shade::kFixed, CReportColor::kIdText, Limit::kNone},
};
constexpr COrderReportRec::ColorIds kSortIds = {36, 37, 29, 31, 30, 32, 34, 35, 39, 40, 41};
// The 13 rules stand in the same order as the 13 cells the constructor adds; one out of place
// would shift the colours of the columns after it.
const COrderReportRec::RowKind kSortKind = {CMatchSortRec::kEvenRowId, CMatchSortRec::kOddRowId, kSortRules,
                                            static_cast<int>(std::size(kSortRules)), kSortIds};

}  // namespace

CMatchSortRec::CMatchSortRec() : COrderReportRec(kSortKind) {}

CMatchSortRec::CMatchSortRec(const OrderReportRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color)
    : COrderReportRec(kSortKind, record, key, std::move(color)) {
  AddItem(TimeCell(record.orderTime));
  AddItem(std::make_unique<CReportRecordItemText>(record.orderNo));
  AddItem(ProductCell(record.symbol, false));
  AddItem(CreditSideCell());
  AddItem(NoteCell());
  // A market order shows the market price's word, as the futures rows do, rather than a price of 0.
  AddItem(OrderPriceCell());
  AddItem(QuantityCell(record, record.orderQty));
  AddItem(StateCell());
  AddItem(PriceCell(record.matchPrice, true));
  AddItem(QuantityCell(record, record.matchedQty, true));
  AddItem(RemainCell());
  AddItem(QuoteCell(GetPriceCell(key)));
  AddItem(SourceCell(record.sourceCode, kSourceTableStock));
  // An order without fills simply gets no children.
  AddFillRows();
}

void CMatchSortRec::AddFillRows() {
  for (const OrderReportRecord& fill : GetData().fills) {
    auto* row = static_cast<CMatchSortRec*>(AdoptChild(std::make_unique<CMatchSortRec>(), GetStockKey()));
    // Blanks up to kBidPrice put the fill's price and quantity right under the order's matched
    // price and quantity.
    row->FillEmptyTo(kBidPrice);
    row->AddItem(PriceCell(fill.matchPrice));
    // The order's record is passed for the fill's quantity too, so parent and child are shown on
    // the same basis.
    row->AddItem(QuantityCell(GetData(), fill.matchedQty));
    row->FillEmptyTo(kColumnCount);
  }
}
