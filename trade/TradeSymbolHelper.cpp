/*
 * Turns a click on a quote field into an order for the trade input. SendSymbolToTrade checks the
 * connection and the target's markets, then either only shows the trade cursor or lets BuildOrder
 * fill an order and passes it to the target. The field number decides whether the click counts,
 * which side it takes and where the price comes from. The connection state comes from one function
 * shared by all helpers, so it must be set before clicks are taken.
 */
#include "trade/TradeSymbolHelper.h"

#include <cstdlib>
#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "trade/TradeFunctions.h"
#include "trade/TradePaneBase.h"

namespace {

// The market-data connection states in which clicks are taken.
constexpr int kQuoteConnected = 2;
constexpr int kQuoteOnline = 3;
// Fields a click may use, as closed ranges.
constexpr int kTradeFields[][2] = {{6, 11},    {17, 21},   {27, 31},     {44, 44},   {48, 50}, {82, 85},
                                   {143, 143}, {170, 171}, {226, 228},   {1001, 1001}, {1003, 1003}};
// The buy and sell ranges do not overlap and lie within kTradeFields. Trade fields in neither,
// such as 10, 11 or 44, keep the target's default side.
constexpr int kBuyFields[][2] = {{6, 9}, {17, 21}, {48, 49}, {226, 226}, {228, 228}};
constexpr int kSellFields[][2] = {{27, 31}, {50, 50}, {227, 227}};
// The odd-share fields, whose orders trade odd shares.
constexpr int kOddShareFirst = 226;
constexpr int kOddShareLast = 228;
// The fields the price falls back on: the last price, then the reference price.
constexpr int kFallbackFields[] = {kFieldLast, kFieldReference};
constexpr const char* kNoValueText = "--";
// The open/close flag and order type of a clicked order.
constexpr int kClickOpenClose = 2;
constexpr int kClickOrderType = -1;

CTradeSymbolHelper::QuoteConnState& ConnState() {
  static CTradeSymbolHelper::QuoteConnState state;
  return state;
}

template <std::size_t N>
bool InRanges(const int (&ranges)[N][2], int field) {
  // Both ends count: {6, 9} takes 6 and 9 but not 10.
  for (const auto& r : ranges) {
    if (field >= r[0] && field <= r[1]) return true;
  }
  return false;
}

// A field's value as a price: the field, else the last price, else the reference price; kNoPrice without any.
double FieldPrice(const CStockKey& key, int field) {
  // Shared with valueOf, which leaves the accepted text here for atof. A field that is missing,
  // empty or "--" moves on to the next; a shown "0" is a value and stops the search.
  std::string text;
  auto valueOf = [&](int f) {
    text.clear();
    if (key.GetField(f) == kMissingInt) return false;
    key.GetFieldString(f, text, 0);
    return !text.empty() && text != kNoValueText;
  };
  if (valueOf(field)) return std::atof(text.c_str());
  for (int fallback : kFallbackFields) {
    if (valueOf(fallback)) return std::atof(text.c_str());
  }
  return CTradeSymbolHelper::kNoPrice;
}

}  // namespace

void CTradeSymbolHelper::SetQuoteConnState(QuoteConnState state) { ConnState() = std::move(state); }

BOOL CTradeSymbolHelper::SendSymbolToTrade(const CStockKey* symbol, int field, int checkOnly) {
  // Without a state function the state is 0, which the next test refuses.
  const int state = ConnState() ? ConnState()() : 0;
  if ((state != kQuoteConnected && state != kQuoteOnline) || symbol == nullptr) return FALSE;
  const std::string id = symbol->GetAttr().GetID();
  if (target_ == nullptr || id.empty() || !target_->IsSupportedSymbol(id)) return FALSE;
  if (checkOnly) {
    std::string leg1, leg2;
    if (!InRanges(kTradeFields, field) || !COrderUtil::TradedLegs(id, &leg1, &leg2) || DealMgr() == nullptr ||
        !CDealMgr::IsSupportedTradeSymbolType(target_->GetActiveTSID(), symbol->GetAttr().GetSymbolType())) {
      return FALSE;
    }
    // The check has a visible effect: the cursor changes when the click would be taken.
    SetCursor(LoadCursorResource(kTradeCursor));
    return TRUE;
  }
  COrder order;
  if (!BuildOrder(*symbol, field, &order)) return FALSE;
  // The order lives on this stack frame, so the target must copy what it wants to keep.
  target_->OnTradeOrder(&order);
  return TRUE;
}

BOOL CTradeSymbolHelper::BuildOrder(const CStockKey& symbol, int field, COrder* order) {
  const CStockAttr& attr = symbol.GetAttr();
  std::string leg1, leg2;
  if (target_ == nullptr || !InRanges(kTradeFields, field) || !COrderUtil::TradedLegs(attr.GetID(), &leg1, &leg2)) return FALSE;
  const int dealKind = GetTradeSymbolType(attr.GetSymbolType(), attr.GetSubType());
  if (dealKind == kDealTypeNone) return FALSE;
  // The default side stands unless the field is a buy or sell field; GetTradeSetBS then gives the
  // side code for that deal kind.
  char side = static_cast<char>(target_->GetDefaultSide());
  if (InRanges(kBuyFields, field)) side = COrderUtil::GetTradeSetBS(dealKind, kOrderSideBuy);
  else if (InRanges(kSellFields, field)) side = COrderUtil::GetTradeSetBS(dealKind, kOrderSideSell);
  if (DealMgr() == nullptr || !CDealMgr::IsSupportedTradeSymbolType(target_->GetActiveTSID(), attr.GetSymbolType())) {
    return FALSE;
  }
  // Filled apart from the out parameter, so *order stays as it was whenever FALSE is returned.
  COrder built;
  built.symbolId = leg1;
  built.symbolId2 = leg2;
  built.dealType = dealKind;
  built.side = side;
  built.price = FieldPrice(symbol, field);
  built.orderType = kClickOrderType;
  built.openClose = kClickOpenClose;
  // Fields 226 to 228 make an odd-share order; for the others the trade type stays unchosen.
  built.tradeType = field >= kOddShareFirst && field <= kOddShareLast ? kOrderTradeOdd : kOrderTradeUnchosen;
  built.condition = kOrderConditionROD;
  // Futures start at 1; other kinds start at 0, which leaves the quantity open.
  built.quantity = IsFuturesDeal(dealKind) ? 1 : 0;
  const COrder* current = target_->GetCurrentOrder();
  // Clicking another price of the order already held keeps its quantity: with 5 held for the same
  // legs and side, the new order has 5 too. If the side or a leg differs, or the held quantity is
  // 0, the starting quantity stays.
  if (current != nullptr && EqualsNoCase(current->symbolId, built.symbolId) &&
      EqualsNoCase(current->symbolId2, built.symbolId2) && current->side == built.side && current->quantity > 0) {
    built.quantity = current->quantity;
  }
  *order = built;
  return TRUE;
}
