/*
 * Shows one order as a row of text cells behind a check box. The constructor hands the order to
 * the base class and adds the cells, and Refresh copies the order's fields into them. Data flows
 * only from order to cells, so whoever changes the order must call Refresh for the row to show it.
 */
#include "trade/strategy/StrategyLegRec.h"

#include <utility>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/ReportItems.h"
#include "platform/core/StrFormat.h"
#include "trade/strategy/ViewStrategyDeal.h"
#include "trade/views/MultiOrderConstants.h"


namespace {
// The text of the row button that changes a leg's contract.
constexpr UINT kTextChangeContract = 38124;
}  // namespace

CStrategyLegRec::CStrategyLegRec(std::unique_ptr<COrder> order) : CStockTradeRec(std::move(order)) {
  // A new leg is part of the analysis from the start.
  AddItem(std::make_unique<CKvtRecordItemCheck>(TRUE));
  // Starts at 1 because the check box takes column 0. The cells must exist before Refresh, which
  // passes over missing ones without a word.
  for (int column = 1; column < kDealColCount; ++column) AddItem(std::make_unique<CReportRecordItemText>());
  Refresh();
}

std::string CStrategyLegRec::SideText(char side) {
  if (side == kOrderSideBuy) return LoadString(kTextSideBuy);
  if (side == kOrderSideSell) return LoadString(kTextSideSell);
  return LoadString(kTextSideNone);
}

std::string CStrategyLegRec::PriceText(const COrder& order) {
  // Tested first because a market order's price is 0 and would show as blank.
  if (order.priceKind == kOrderPriceMarket) return LoadString(kTextMarketPrice);
  // A price of 0 means none yet and gives an empty cell; %g drops trailing zeros, so 105.50 shows
  // as 105.5.
  return order.price != 0.0 ? StrFormat("%g", order.price) : std::string();
}

std::string CStrategyLegRec::ConditionText(char condition) { return CTradeFormatUtil::GetCondString(condition); }

void CStrategyLegRec::Refresh() {
  const COrder* order = GetOrder();
  if (order == nullptr) return;
  // The cast gives null for a missing cell or one that is not text, and such a column is left
  // alone.
  auto set = [this](int column, const std::string& text) {
    if (auto* item = dynamic_cast<CReportRecordItemText*>(GetItem(column))) item->SetValue(text);
  };
  set(kDealColDelete, LoadString(kTextRowDelete));
  set(kDealColSide, SideText(order->side));
  set(kDealColContract, COrderUtil::FormatSymbolString(order->symbolId, order->symbolName, 0) + " " + order->symbolName);
  set(kDealColChange, LoadString(kTextChangeContract));
  set(kDealColCurrent, order->currentPrice != 0.0 ? StrFormat("%g", order->currentPrice) : std::string());
  set(kDealColQuantity, std::to_string(order->quantity));
  set(kDealColPrice, PriceText(*order));
  set(kDealColOpenClose, CTradeFormatUtil::GetOffserString(order->openClose));
  set(kDealColCondition, ConditionText(order->condition));
}
