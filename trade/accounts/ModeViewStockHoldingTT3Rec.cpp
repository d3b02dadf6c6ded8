/*
 * Builds one row of the full report by walking columns 1 to 18, converting the slot of each and
 * choosing link, linkable or plain cell.
 */
#include "trade/accounts/ModeViewStockHoldingTT3Rec.h"

#include <memory>

#include "ext/trade/DealConstants.h"
#include "ext/trade/TradeFormatUtil.h"
#include "trade/accounts/HoldingRecordItems.h"


// The second and third groups repeat the first with 7 and 14 added: column 8 shows slot 2 + 7 = 9.
const int CModeViewStockHoldingTT3Rec::kSlots[18] = {0, 2, 3, 4, 5, 1, 7, 9, 10, 11, 12, 8, 14, 16, 17, 18, 19, 15};

CModeViewStockHoldingTT3Rec::CModeViewStockHoldingTT3Rec(const COrder& order)
    : CStockTradeRec(std::make_unique<COrder>(order)) {
  const COrder& o = *GetOrder();
  AddItem(HoldingProduct(o));
  for (int column = 1; column <= 18; ++column) {
    const int slot = kSlots[column - 1];
    const int value = CTradeFormatUtil::GetTT3(o, o.holding[slot]);
    bool link = false;
    switch (column) {
      case 1: case 7: case 13: link = true; break;
      // Column 3 is a link for the stock deal type alone.
      case 3: link = o.dealType == kDealTypeStock; break;
      // The raw slots decide, not the converted values shown.
      case 17: link = o.holding[10] < o.holding[19]; break;
      default: break;
    }
    const bool plain = column == 6 || column == 12 || (column >= 14 && column <= 16) || column == 18;
    AddItem(plain ? HoldingNumber(value) : HoldingLinkedNumber(value, link));
  }
}
