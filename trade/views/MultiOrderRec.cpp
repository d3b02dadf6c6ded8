/*
 * Turns a COrder into the texts and ticks of one grid row. The constructor makes one cell per
 * layout column, and Refresh then writes them all from the order, finding each cell through the
 * layout's role lookup, so the same code serves the lists and the broker grids. The order is the
 * source of truth and the cells are a rendering of it: a caller that changes the order, or the
 * flag saying whether a two-leg price is known, calls Refresh to make it show.
 */
#include "trade/views/MultiOrderRec.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/ReportItems.h"
#include "platform/core/StrFormat.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderEdit.h"

namespace {

// A side that is neither buy nor sell still gets a text of its own, so the cell is not blank for
// it.
std::string SideText(char side) {
  if (side == kOrderSideBuy) return LoadString(kTextSideBuy);
  if (side == kOrderSideSell) return LoadString(kTextSideSell);
  return LoadString(kTextSideNone);
}

// Just stock and emerging-stock orders have a trade type to show; other markets get an empty cell.
std::string TradeTypeText(const COrder& order) {
  if (order.dealType != kDealTypeStock && order.dealType != kDealTypeEmerging) return std::string();
  // The string id is computed from the trade type, so a value outside the range has to stop here
  // or it would load some unrelated string.
  if (order.tradeType < kOrderTradeRegular || order.tradeType > kOrderTradeFixed) return std::string();
  return LoadString(kTextTradeRegular + static_cast<UINT>(order.tradeType));
}

// Hong Kong order types have their own two captions, and another value there leaves the cell
// empty. A negative type counts as none in every market.
std::string OrderTypeText(const COrder& order) {
  if (order.orderType < 0) return std::string();
  if (order.dealType != kDealTypeHongKong) return OrderTypeCaption(order.orderType);
  if (order.orderType == kHKOrderTypeAuction) return LoadString(kTextHKOrderTypeAuction);
  if (order.orderType == kHKOrderTypeEnhancedLimit) return LoadString(kTextHKOrderTypeEnhancedLimit);
  return std::string();
}

// Any value other than IOC and FOK, an unset one included, reads as ROD.
std::string ConditionText(char condition) {
  switch (condition) {
    case kOrderConditionIOC: return "IOC";
    case kOrderConditionFOK: return "FOK";
    default: return "ROD";
  }
}

// The order of the tests matters: the price kind decides first, and the number is used only when
// no kind has a name. An order at limit up therefore shows that name even if its price field holds
// a number.
std::string PriceText(const COrder& order) {
  if (order.priceKind == kOrderPriceMarket) return LoadString(kTextMarketPrice);
  // The stock market's prices without number say which they are.
  if ((order.dealType == kDealTypeStock || order.dealType == kDealTypeEmerging) && order.priceKind >= kOrderPriceLimitUp &&
      order.priceKind <= kOrderPriceReference)
    return LoadString(kTextPriceKindFirst + static_cast<UINT>(order.priceKind - kOrderPriceLimitUp));
  // Zero means that no price was entered, so the cell stays empty instead of showing a formatted
  // 0.
  if (order.price == 0.0) return std::string();
  return StrFormat(CStockTradeRec::GetFormat(order.decimals).c_str(), order.price);
}

// A two-leg order names both legs ("TXO17000L4/TXO17100L4"); any other its symbol as its market shows it.
std::string SymbolText(const COrder& order) {
  // A two-leg type whose second symbol is missing falls back to the single-symbol form, which
  // avoids a text ending in a bare slash.
  if (!IsTwoLegTradeType(order.tradeType) || order.symbolId2.empty()) return order.FormatSymbolString();
  return COrderUtil::FormatSymbolString(order.symbolId, std::string(), 0) + "/" +
         COrderUtil::FormatSymbolString(order.symbolId2, std::string(), 0);
}

}  // namespace

// AddPoolKey appends without looking for duplicates, so this is the way to find out whether a key
// is already held before adding it.
bool CMultiOrderRec::HoldsPoolKey(const std::string& symbol) const {
  return std::find(m_poolKeys.begin(), m_poolKeys.end(), symbol) != m_poolKeys.end();
}

// The layout is kept by pointer, not copied, so it must outlive the row. The layouts returned by
// CMultiOrderLayout's static functions live until the program ends.
CMultiOrderRec::CMultiOrderRec(std::unique_ptr<COrder> order, const CMultiOrderLayout& layout, bool offsetChoices)
    : CStockTradeRec(std::move(order)), m_layout(&layout), m_offsetChoices(offsetChoices) {
  // Items are added in column order because an item's index is later used as its column number.
  for (int column = 0; column < layout.Count(); ++column) {
    // The open/close cell is a check unless it lists the market's values.
    const bool offset = layout.Column(column).role == kMultiColOpenClose;
    // For the open/close column offsetChoices alone decides the kind of cell; the layout's own
    // check flag is not consulted there.
    if (offset ? !offsetChoices : layout.Column(column).check)
      AddItem(std::make_unique<CKvtRecordItemCheck>(FALSE));
    else
      AddItem(std::make_unique<CReportRecordItemText>());
  }
  Refresh();
}

// The order's flag must change with the box: Refresh sets the box from order->checked, so a tick
// made on the cell alone would be undone by the next Refresh.
void CMultiOrderRec::SetChecked(BOOL checked) {
  SetItemChecked(m_layout->ColumnOf(kMultiColCheck), checked);
  if (COrder* order = GetOrder()) order->checked = checked != FALSE ? TRUE : FALSE;
}

// A role the layout lacks has column -1 and is skipped, which lets Refresh write every role
// without asking which grid it is in.
void CMultiOrderRec::SetText(int role, const std::string& text) {
  const int column = m_layout->ColumnOf(role);
  if (column < 0) return;
  if (auto* item = dynamic_cast<CReportRecordItemText*>(GetItem(column))) item->SetValue(text);
}

void CMultiOrderRec::Refresh() {
  const COrder* order = GetOrder();
  if (order == nullptr) return;
  auto check = [this](int role, BOOL checked) {
    const int column = m_layout->ColumnOf(role);
    if (column >= 0) SetItemChecked(column, checked);
  };
  check(kMultiColCheck, order->checked);
  check(kMultiColOpenClose, order->openClose == kOrderOpenClosePresetOther ? TRUE : FALSE);
  check(kMultiColHKOption, order->priceKind == kPriceKindHKOption ? TRUE : FALSE);
  // The unit is used further down to show the quantity in whole units where it divides evenly.
  const int unit = ListQuantityUnit(*order);
  // The broker grids' actions cell holds both of the row's actions.
  SetText(kMultiColDelete, m_layout->ActionsInOneCell() ? LoadString(kTextRowDelete) + " " + LoadString(kTextRowSend)
                                                        : LoadString(kTextRowDelete));
  SetText(kMultiColAccount, order->accountName.empty() ? order->account : order->account + " " + order->accountName);
  SetText(kMultiColTradeType, TradeTypeText(*order));
  SetText(kMultiColOrderType, OrderTypeText(*order));
  // A two-leg order shows both legs' sides, in the legs' order.
  SetText(kMultiColSide, IsTwoLegTradeType(order->tradeType) && order->side2 != kOrderSideNone
                             ? SideText(order->side) + "/" + SideText(order->side2)
                             : SideText(order->side));
  SetText(kMultiColCondition, ConditionText(order->condition));
  if (m_offsetChoices) SetText(kMultiColOpenClose, CTradeFormatUtil::GetOffserString(order->openClose));
  SetText(kMultiColSymbol, SymbolText(*order));
  // A known two-leg price of 0 is shown as "0", while 0 in any other row means no price and leaves
  // the cell empty.
  if (IsTwoLegTradeType(order->tradeType))
    SetText(kMultiColCurrentPrice, m_legPriceKnown ? StrFormat("%g", order->currentPrice) : m_unpricedText);
  else
    SetText(kMultiColCurrentPrice, order->currentPrice != 0.0
                                       ? StrFormat(GetFormat(order->decimals).c_str(), order->currentPrice)
                                       : std::string());
  // With a unit of 1000, a quantity of 3000 shows as 3, but 3500 shows as 3500, since dividing
  // would drop the odd 500.
  SetText(kMultiColQuantity, unit > 1 && order->quantity % unit == 0 ? std::to_string(order->quantity / unit)
                                                                      : std::to_string(order->quantity));
  SetText(kMultiColPrice, PriceText(*order));
  SetText(kMultiColMessage, order->message);
  // When both actions share a cell, the send role leads to the delete column, and writing here
  // would replace the combined text set above.
  if (!m_layout->ActionsInOneCell()) SetText(kMultiColSend, LoadString(kTextRowSend));
  SetText(kMultiColProduct, LoadString(kTextProductChange));
  SetText(kMultiColBroker, order->brokerId.empty() && order->brokerName.empty()
                               ? std::string()
                               : order->brokerId + " " + order->brokerName);
  // The market as the service's report configuration names it, else its code.
  SetText(kMultiRoleMarket, order->marketName.empty() ? order->marketInfo : order->marketName);
  SetText(kMultiRoleChoice, LoadString(order->reserved == kHKChoiceReserved ? kTextHKChoiceReserved : kTextHKChoiceNormal));
}
