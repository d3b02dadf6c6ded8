/*
 * Builds a row by appending cells in the order of the table's columns: product, side, quantity,
 * average price, profit, currency. The constructor first hands a copy of the position to the base
 * record and then reads only that copy, so the row does not depend on the caller's object. The
 * child row of a two-leg position repeats the same cell order, with empty texts where the second
 * leg has nothing to show.
 */
#include "trade/accounts/ModeViewFutOptOIRec.h"

#include <memory>

#include "ext/base/RcFile.h"
#include "ext/base/StrUtil.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/ReportRecordItemHyperlink.h"
#include "ext/ui/ReportRecordItemProdID.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/OIPositionMerge.h"

namespace {

// Prints two places first and trims afterwards; the child row's profit skips this helper because
// it must not be trimmed.
std::string Figure(double value) {
  return CStrUtil::TrimNumberString(COrderUtil::ConvertNumber(StrFormat("%.2f", value), -1));
}

// One number picks the leg for both the word and the colour, so the two cannot disagree: 1 takes
// side2, anything else takes side.
std::unique_ptr<CReportRecordItem> SideItem(const COrder& order, int line) {
  auto item = std::make_unique<CReportRecordItemText>(
      CModeViewFutOptOIRec::SideText(line == 1 ? order.side2 : order.side));
  CStockTradeRec::SetBSTextColor(item.get(), &order, line);
  return item;
}

}  // namespace

// Any letter that is neither the buy nor the sell constant ends in kOISideNone, so the cell gets a
// text for every input.
std::string CModeViewFutOptOIRec::SideText(char side) {
  return LoadString(side == kOrderSideBuy ? kOISideBuy : side == kOrderSideSell ? kOISideSell : kOISideNone);
}

CModeViewFutOptOIRec::CModeViewFutOptOIRec(const COrder& position) : CStockTradeRec(std::make_unique<COrder>(position)) {
  const COrder& order = *GetOrder();
  AddItem(std::make_unique<CReportRecordItemProdID>(order.FormatSymbolString(), std::string()));
  // A two-leg deal shows the side of its second leg.
  const bool bySecond = order.dealType == kDealTypeOptionPair || order.dealType == kDealTypeFuturesCombo;
  AddItem(SideItem(order, bySecond ? 1 : 0));
  auto quantity = std::make_unique<CReportRecordItemHyperlink<CReportRecordItemNumber>>();
  quantity->SetValue(static_cast<double>(order.quantity));
  AddItem(std::move(quantity));
  // The price is printed with the order's own number of decimals, unlike the profit, which has
  // two.
  const std::string average = CStrUtil::TrimNumberString(
      COrderUtil::ConvertNumber(StrFormat(GetFormat(order.decimals).c_str(), order.avgPrice), -1));
  AddItem(std::make_unique<CReportRecordItemNumber>(average, -1, std::string(), std::string(), 0));
  AddItem(std::make_unique<CReportRecordItemNumber>(Figure(order.position.profit), -1, std::string(), std::string(), 0));
  AddItem(std::make_unique<CReportRecordItemText>(order.currencyName));
  // A two-leg position shows its second leg as a child row.
  if (!IsTwoLegPosition(order.tradeType)) return;
  // Writes to the row's own copy, the object that order refers to; the caller's position stays as
  // it was.
  GetOrder()->position.secondSide = order.side2;
  auto child = std::make_unique<CStockTradeRec>();
  child->AddItem(std::make_unique<CReportRecordItemProdID>(
      COrderUtil::FormatSymbolString(order.symbolId2, order.symbolName2, 0), std::string()));
  child->AddItem(SideItem(order, 1));
  // The two empty cells stand for quantity and average price. They push the profit to index 4,
  // where the parent row has its own.
  child->AddItem(std::make_unique<CReportRecordItemText>(std::string()));
  child->AddItem(std::make_unique<CReportRecordItemText>(std::string()));
  // The child's figure keeps its two places.
  child->AddItem(std::make_unique<CReportRecordItemNumber>(
      COrderUtil::ConvertNumber(StrFormat("%.2f", order.position.profit2), -1), -1, std::string(), std::string(), 0));
  child->AddItem(std::make_unique<CReportRecordItemText>(std::string()));
  GetChilds().push_back(std::move(child));
}
