/*
 * Turns one margin position into a row of cells and colours its text by the position's kind. The
 * constructor only copies the record; a derived row calls BuildCells once from its own
 * constructor, choosing whether the matched price is included. The kind's colour is looked up on
 * request, so it follows the row's current colour object.
 */
#include "trade/FinancePreRec.h"

#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "trade/AuthMatchReportItems.h"
#include "trade/OrderReportRecord.h"

namespace {

// Ratios show two decimals and a percent sign.
constexpr const char* kRatioFormat = "%.2f";
constexpr int kRatioDecimals = 2;
constexpr const char* kRatioSuffix = "%";

std::unique_ptr<CReportRecordItem> RatioCell(double ratio, bool blankWhenZero) {
  auto cell = std::make_unique<CAuthMatchReportRecordItemNumber>(ratio, kRatioFormat, kRatioDecimals, kRatioSuffix,
                                                                 std::string());
  cell->SetBlankWhenZero(blankWhenZero ? TRUE : FALSE);
  return cell;
}

}  // namespace

CFinancePreRec::CFinancePreRec(const MarginPositionRecord& record, const CStockKey* key,
                               std::shared_ptr<CReportColor> color)
    : CAuthMatchReportRec(key, std::move(color)), m_data(record) {}

COLORREF CFinancePreRec::GetKindColor() const {
  if (m_data.kind == kReportCreditMarginPurchase) return Color(kIdMarginPurchase);
  return Color(m_data.kind == kReportCreditShortSale ? kIdShortSale : CReportColor::kIdText);
}

COLORREF CFinancePreRec::GetItemTextColor(int /*item*/, int /*row*/, COLORREF /*text*/) const { return GetKindColor(); }

// The order of the AddItem calls fixes each cell's index and must match the derived rows' Column
// values: ten cells with the matched price, nine without, where the date and all after it move up
// by one.
void CFinancePreRec::BuildCells(bool withMatchPrice) {
  AddItem(ProductCell(m_data.symbol, true));
  std::string kind;
  if (m_data.kind == kReportCreditMarginPurchase)
    kind = LoadString(IDS_ORDER_TYPE_MARGIN_PURCHASE);
  else if (m_data.kind == kReportCreditShortSale)
    kind = LoadString(IDS_ORDER_TYPE_SHORT_SALE);
  AddItem(std::make_unique<CReportRecordItemText>(kind));
  // Without a key the id comes from the position's own code, so the lot size can still be looked
  // up.
  const std::string id = GetStockAttr() != nullptr ? GetStockAttr()->GetID() : GetDisplaySymbolId(m_data.symbol);
  // With a lot size of 1000, a quantity of 5000 shows as 5.
  AddItem(NumberCell(m_data.quantity / GetOrderLotSize(GetMarketOfSymbolId(id), kReportOrderTypeNone, id)));
  if (withMatchPrice) AddItem(PriceCell(m_data.price));
  AddItem(TimeCell(m_data.date, true));
  AddItem(NumberCell(m_data.collateral));
  AddItem(NumberCell(m_data.guarantee));
  AddItem(RatioCell(m_data.ratio, false));
  const int current = GetStockKey() != nullptr ? GetStockKey()->GetField(kFieldLast) : kMissingValue;
  // A delivered ratio of zero is shown, while a reckoned zero leaves the cell blank.
  AddItem(RatioCell(ComputeMaintenanceRatio(m_data, GetStockAttr(), current), true));
  AddItem(QuoteCell(GetPriceCell(GetStockKey())));
}
