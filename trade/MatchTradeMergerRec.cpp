#include "trade/MatchTradeMergerRec.h"

#include <iterator>
#include <string>

namespace {

using Shade = COrderReportRec::Shade;
using Limit = COrderReportRec::Limit;
// The text colour of each column (NO .. SOURCE).
constexpr COrderReportRec::ColorRule kMergerRules[] = {
    {Shade::kFixed, 79, Limit::kNone},
    {Shade::kFixed, 80, Limit::kNone},
    {Shade::kOrderKind, 0, Limit::kNone},
    {Shade::kFixed, 85, Limit::kNone},
    {Shade::kOrderKind, 0, Limit::kPrice},
    {Shade::kFixed, 90, Limit::kNone},
    {Shade::kFixed, 91, Limit::kNone},
    {Shade::kFixed, 85, Limit::kNone},
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kSide, 0, Limit::kPrice},
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kFixed, 98, Limit::kNone},
    {Shade::kFixed, CReportColor::kIdText, Limit::kNone},
};
constexpr COrderReportRec::ColorIds kMergerIds = {94, 95, 86, 88, 87, 89, 1, 1, 1, 1, 1};
const COrderReportRec::RowKind kMergerKind = {CMatchTradeMergerRec::kEvenRowId, CMatchTradeMergerRec::kOddRowId,
                                              kMergerRules, static_cast<int>(std::size(kMergerRules)), kMergerIds};
// A merged row without a fill time shows one blank.
constexpr const char* kNoFillTime = " ";

}  // namespace

CMatchTradeMergerRec::CMatchTradeMergerRec() : COrderReportRec(kMergerKind) {}

CMatchTradeMergerRec::CMatchTradeMergerRec(const OrderReportRecord& record, const CStockKey* key,
                                           std::shared_ptr<CReportColor> color)
    : COrderReportRec(kMergerKind, record, key, std::move(color)) {
  AddOrderLeadCells();
  AddItem(TimeCell(record.orderTime));
  AddItem(QuantityCell(record, record.matchedQty, true));
  AddItem(RemainCell());
  AddItem(QuantityCell(record, record.addedUpQty, true));
  AddItem(PriceCell(record.matchPrice, true));
  AddItem(NumberCell(record.bidTotal, true));
  AddItem(TimeCell(record.matchTime, false, kNoFillTime));
  AddItem(SourceCell(record.sourceCode, kSourceTableStock));
  AddFillRows();
}

void CMatchTradeMergerRec::AddFillRows() {
  for (const OrderReportRecord& fill : GetData().fills) {
    auto* row = static_cast<CMatchTradeMergerRec*>(AdoptChild(std::make_unique<CMatchTradeMergerRec>(), GetStockKey()));
    row->FillEmptyTo(kBidAmount);
    row->AddItem(QuantityCell(GetData(), fill.matchedQty));
    row->AddItem(EmptyCell());
    row->AddItem(QuantityCell(GetData(), fill.addedUpQty));
    row->AddItem(PriceCell(fill.matchPrice));
    row->AddItem(NumberCell(fill.bidTotal));
    row->AddItem(TimeCell(fill.matchTime));
    row->FillEmptyTo(kColumnCount);
  }
}
