/*
 * Lays out a futures or options order as a row of cells, with child rows for its fills. The
 * constructor picks one of two paths by market: a single-leg order gets one child per fill, a
 * spread order a leg row followed by alternating fill rows. Cells are appended by position, so the
 * order of the AddItem calls must follow the Column enum, and child rows pad the columns they
 * leave blank. Child number i stands for fill record i on both paths, which GetColourSide relies
 * on for spreads.
 */
#include "trade/MatchFutOptQueryRec.h"

#include <iterator>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "trade/AuthMatchReportItems.h"
#include "trade/ReportValues.h"

namespace {

// The words of the times in force.
constexpr std::pair<int, UINT> kTimeInForceTexts[] = {
    {kReportTimeInForceROD, 50356}, {kReportTimeInForceIOC, 50357}, {kReportTimeInForceFOK, 50358}};
// A symbol of this type (the derived book) takes no limit grounds.
constexpr int kNoLimitSymbolType = 6;

using Shade = COrderReportRec::Shade;
using Limit = COrderReportRec::Limit;
// The text colour of each column (TIME .. SOURCE).
constexpr COrderReportRec::ColorRule kFutOptRules[] = {
    {Shade::kFixed, 178, Limit::kNone},       {Shade::kFixed, 179, Limit::kNone},
    {Shade::kFixed, 180, Limit::kNone},       {Shade::kOrderKind, 0, Limit::kNone},
    {Shade::kOwnOrderKind, 0, Limit::kNone},  {Shade::kFixed, 189, Limit::kNone},
    {Shade::kOwnOrderKind, 0, Limit::kPrice}, {Shade::kFixed, 194, Limit::kNone},
    {Shade::kState, 0, Limit::kNone},         {Shade::kSide, 0, Limit::kPrice},
    {Shade::kFixed, 199, Limit::kNone},       {Shade::kFixed, 194, Limit::kNone},
    {Shade::kChange, 0, Limit::kCurrent},     {Shade::kFixed, CReportColor::kIdText, Limit::kNone},
};
constexpr COrderReportRec::ColorIds kFutOptIds = {36, 37, 181, 183, 182, 184, 34, 35, 39, 40, 41};
// Rules are matched to columns by position: there are 14 of each, so a new column needs its rule
// at the same place.
const COrderReportRec::RowKind kFutOptKind = {CMatchFutOptQueryRec::kEvenRowId, CMatchFutOptQueryRec::kOddRowId,
                                              kFutOptRules, static_cast<int>(std::size(kFutOptRules)), kFutOptIds};

// A value outside the table gives an empty text, so the cell stays blank.
std::string TimeInForceText(int timeInForce) {
  for (const auto& [value, id] : kTimeInForceTexts)
    if (value == timeInForce) return LoadString(id);
  return std::string();
}

std::unique_ptr<CReportRecordItem> Text(const std::string& text) {
  return std::make_unique<CReportRecordItemText>(text);
}

}  // namespace

CMatchFutOptQueryRec::CMatchFutOptQueryRec() : COrderReportRec(kFutOptKind) {}

CMatchFutOptQueryRec::CMatchFutOptQueryRec(const OrderReportRecord& record, const CStockKey* key,
                                           const CStockKey* legKey, std::shared_ptr<CReportColor> color)
    : COrderReportRec(kFutOptKind, record, key, std::move(color)) {
  if (!IsSpreadMarket(GetData().market)) {
    BuildOrderCells(GetData().side);
    AddFillRows();
    return;
  }
  BuildOrderCells(GetData().legSide);
  // AddLegRow reads the first fill record without a check, so a spread order without fills has to
  // stop here, with no child rows.
  if (GetData().fills.empty()) return;
  AddLegRow(legKey);
  AddLegFillRows(legKey);
}

void CMatchFutOptQueryRec::BuildOrderCells(int typeSide) {
  const OrderReportRecord& data = GetData();
  AddItem(TimeCell(data.orderTime));
  AddItem(Text(data.orderNo));
  AddItem(ProductCell(data.symbol, false));
  // The side comes from the caller because a spread order shows its leg side here, a single-leg
  // order its own side.
  AddItem(Text(GetSideText(typeSide)));
  AddItem(Text(TimeInForceText(data.timeInForce)));
  AddItem(NoteCell());
  AddItem(OrderPriceCell());
  AddItem(NumberCell(GetQuantityInUnits(data, data.orderQty)));
  AddItem(StateCell());
  AddItem(PriceCell(data.matchPrice, true));
  AddItem(NumberCell(GetQuantityInUnits(data, data.matchedQty), true));
  AddItem(NumberCell(GetRemainQty(data)));
  AddItem(QuoteCell(GetPriceCell(GetStockKey())));
  AddItem(SourceCell(data.sourceCode, kSourceTableFutOpt));
}

void CMatchFutOptQueryRec::AddFillRow(const CStockKey* key, const OrderReportRecord& fill) {
  auto* row = static_cast<CMatchFutOptQueryRec*>(AdoptChild(std::make_unique<CMatchFutOptQueryRec>(), key));
  // Padding up to kBidPrice makes the next two cells land in the matched price and matched
  // quantity columns.
  row->FillEmptyTo(kBidPrice);
  row->AddItem(PriceCellOf(key, fill.matchPrice, true));
  // The units come from the order's record, the quantity from the fill, so child rows count in the
  // same units as the order row.
  row->AddItem(NumberCell(GetQuantityInUnits(GetData(), fill.matchedQty)));
  row->FillEmptyTo(kColumnCount);
}

void CMatchFutOptQueryRec::AddFillRows() {
  for (const OrderReportRecord& fill : GetData().fills) AddFillRow(GetStockKey(), fill);
}

void CMatchFutOptQueryRec::AddLegRow(const CStockKey* legKey) {
  const OrderReportRecord& leg = GetData().fills.front();
  auto* row = static_cast<CMatchFutOptQueryRec*>(AdoptChild(std::make_unique<CMatchFutOptQueryRec>(), legKey));
  // Leaves the time and order number blank, so the leg's product comes under the id column.
  row->FillEmptyTo(kId);
  row->AddItem(ProductCellOf(legKey, GetData().legSymbol, false));
  row->AddItem(Text(GetSideText(leg.legSide)));
  row->FillEmptyTo(kBidPrice);
  row->AddItem(PriceCellOf(legKey, leg.matchPrice, true));
  row->AddItem(NumberCell(GetQuantityInUnits(GetData(), leg.matchedQty), true));
  // Holds the place of the remaining quantity; without it the leg's quote would slip one column to
  // the left.
  row->AddItem(EmptyCell());
  row->AddItem(QuoteCell(GetPriceCell(legKey)));
  row->FillEmptyTo(kColumnCount);
}

void CMatchFutOptQueryRec::AddLegFillRows(const CStockKey* legKey) {
  // The fills after the leg's record alternate between the order's own symbol and the leg's.
  const std::vector<OrderReportRecord>& fills = GetData().fills;
  // Record 0 is already shown by the leg row. Record 1 goes to the order's symbol, 2 to the leg's,
  // 3 to the order's again.
  for (size_t i = 1; i < fills.size(); ++i) AddFillRow((i - 1) % 2 == 0 ? GetStockKey() : legKey, fills[i]);
}

int CMatchFutOptQueryRec::GetColourSide() const {
  const OrderReportRecord& data = GetData();
  if (!IsSpreadMarket(data.market)) return data.side;
  // A negative index marks the order row itself, which is no one's child.
  const int index = GetChildIndex();
  if (index < 0) return data.legSide;
  // A child without a matching fill record gets no side instead of a read past the end of the
  // list.
  return static_cast<size_t>(index) < data.fills.size() ? data.fills[static_cast<size_t>(index)].legSide
                                                        : kReportSideNone;
}

bool CMatchFutOptQueryRec::TakesLimits() const {
  const CStockAttr* attr = GetStockAttr();
  // A row whose symbol has no attribute keeps its limit grounds.
  return attr == nullptr || attr->GetSymbolType() != kNoLimitSymbolType;
}
