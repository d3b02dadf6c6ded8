/*
 * Turns an order's numeric and letter codes into display text through constant tables and
 * switches, keeping no state between calls. Two composers join such texts by a bit mask, the
 * securities one without separators and the futures and options one with spaces. An unknown trade
 * or order type comes out as its number, other unknown codes as empty text.
 */
#include "ext/trade/TradeFormatUtil.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"

namespace {

template <std::size_t N>
std::string FormatPick(const char* const (&texts)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? std::string(texts[index]) : std::string();
}

}  // namespace

std::string CTradeFormatUtil::GetTT1(int tradeType) {
  std::string text = FormatPick(kDealTextTradeTypes, tradeType);
  return text.empty() ? StrFormat("%d", tradeType) : text;
}

std::string CTradeFormatUtil::GetTT3(int orderType) {
  std::string text = FormatPick(kDealTextOrderTypes, orderType);
  return text.empty() ? StrFormat("%d", orderType) : text;
}

std::string CTradeFormatUtil::GetOffserString(int offset) { return FormatPick(kDealTextOffsets, offset); }

std::string CTradeFormatUtil::GetCondString(char condition) {
  switch (condition) {
    case kOrderConditionROD: return kDealTextConditionROD;
    case kOrderConditionIOC: return kDealTextConditionIOC;
    case kOrderConditionFOK: return kDealTextConditionFOK;
    default: return std::string();
  }
}

std::string CTradeFormatUtil::GetProcessString(int process) {
  // The order commands of the reports name their process too: the cancels and the changes.
  if (process == kProcessCmdCancel || process == kProcessCmdCancelRecord || process == kProcessCmdAltCancel)
    process = kProcessCancelOrders;
  else if (process == kProcessCmdChangeQty || process == kProcessCmdChangePrice)
    process = kProcessChangeOrder;
  // The table starts at process 1: command 6902 becomes process 4 and picks entry 3, while process
  // 0 gives index -1 and so empty text.
  return FormatPick(kDealTextProcesses, process - 1);
}

std::string CTradeFormatUtil::GetSideString(char side) {
  return side == kOrderSideBuy ? kDealTextBuy : side == kOrderSideSell ? kDealTextSell : "";
}

std::string CTradeFormatUtil::FormatStockTypeString(const COrder& order, int parts, int) {
  std::string text;
  if ((parts & 0x4) != 0 && order.tradeType != kOrderTradeRegular) text += GetTT1(order.tradeType);
  // A negative order type is skipped, since GetTT3 would print it as a number.
  if ((parts & 0x2) != 0 && order.orderType >= 0) text += GetTT3(order.orderType);
  if ((parts & 0x1) != 0) text += GetSideString(order.side);
  return text;
}

std::string CTradeFormatUtil::FormatFutOptTypeString(const COrder& order, char side, int parts) {
  std::string text;
  const auto add = [&text](const std::string& part) {
    // Leaving before the separator is added keeps a code without text from causing a double space.
    if (part.empty()) return;
    if (!text.empty()) text += ' ';
    text += part;
  };
  if ((parts & 0x1) != 0) add(GetSideString(side));
  if ((parts & 0x2) != 0) add(GetOffserString(order.openClose));
  if ((parts & 0x4) != 0) add(GetCondString(order.condition));
  return text;
}

int CTradeFormatUtil::GetTT3(const COrder&, int quantity) { return quantity; }

int CTradeFormatUtil::GetTT1(const COrder& order, int quantity) {
  // The unit is looked up for whole-unit trading, whatever the order's own trade type. With a unit
  // of 1000, 2500 shares leave 500; a unit of 1 or less returns the full quantity and keeps zero
  // out of the modulo.
  const int unit = COrderUtil::GetVolUnit(kDealTypeStock, kOrderTradeRegular, order.symbolId);
  return unit > 1 ? quantity % unit : quantity;
}
