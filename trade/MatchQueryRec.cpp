/*
 * Builds a flat row for one stock fill, with no child rows. The fill's own values come from the
 * record, while price, change and volume come from the symbol key. Cells, colour rules and the
 * Column enum are matched by position, so all three must change together.
 */
#include "trade/MatchQueryRec.h"

#include <iterator>
#include <string>

#include "trade/ReportValues.h"

namespace {

using Shade = COrderReportRec::Shade;
using Limit = COrderReportRec::Limit;
// The text colour of each column (NO .. SOURCE).
constexpr COrderReportRec::ColorRule kQueryRules[] = {
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kSide, 0, Limit::kPrice},
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kSide, 0, Limit::kNone},
    {Shade::kChange, 0, Limit::kCurrent},
    {Shade::kChange, 0, Limit::kNone},
    {Shade::kChange, 0, Limit::kNone},
    {Shade::kFixed, CReportColor::kIdText, Limit::kNone},
};
constexpr COrderReportRec::ColorIds kQueryIds = {58, 59, 1, 1, 1, 1, 1, 1, 60, 61, 62};
const COrderReportRec::RowKind kQueryKind = {CMatchQueryRec::kEvenRowId, CMatchQueryRec::kOddRowId, kQueryRules,
                                             static_cast<int>(std::size(kQueryRules)), kQueryIds};

}  // namespace

CMatchQueryRec::CMatchQueryRec() : COrderReportRec(kQueryKind) {}

CMatchQueryRec::CMatchQueryRec(const OrderReportRecord& record, const CStockKey* key,
                               std::shared_ptr<CReportColor> color)
    : COrderReportRec(kQueryKind, record, key, std::move(color)) {
  // This has to fill the five columns from kNo to kBidPrice, since the amount added next belongs
  // in kBidTotal.
  AddOrderLeadCells();
  AddItem(NumberCell(record.matchAmount));
  // The fill query's time column is fed from the record's orderTime.
  AddItem(TimeCell(record.orderTime));
  AddItem(QuoteCell(GetPriceCell(key)));
  AddItem(QuoteCell(GetChangeCell(key)));
  AddItem(QuoteCell(GetVolumeCell(key)));
  AddItem(SourceCell(record.sourceCode, kSourceTableStock));
}
