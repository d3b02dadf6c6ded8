#include "trade/accounts/ModeViewStockHoldingTT1Rec.h"

#include <memory>

#include "ext/trade/TradeFormatUtil.h"
#include "trade/accounts/HoldingRecordItems.h"


CModeViewStockHoldingTT1Rec::CModeViewStockHoldingTT1Rec(const COrder& order)
    : CStockTradeRec(std::make_unique<COrder>(order)) {
  const COrder& o = *GetOrder();
  AddItem(HoldingProduct(o));
  AddItem(HoldingLinkedNumber(CTradeFormatUtil::GetTT1(o, o.holding[0]), true));
  // Each term converted, then added, in 32-bit integers: the sum may be negative.
  AddItem(HoldingNumber(CTradeFormatUtil::GetTT1(o, o.holding[0]) - CTradeFormatUtil::GetTT1(o, o.holding[5]) +
                        CTradeFormatUtil::GetTT1(o, o.holding[3])));
}
