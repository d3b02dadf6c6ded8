/*
 * Colours whole rows, whatever the column: the pack in the item data decides, and a row without
 * one gets the plain alternating colours.
 */
#include "trade/strategy/LookListCtrl.h"

#include "ext/trade/StrategyPack.h"

BOOL CLookListCtrl::GetItemColors(int item, int, COLORREF* text, COLORREF* back) const {
  const auto* pack = reinterpret_cast<const CStrategyPack*>(GetItemData(item));
  if (pack != nullptr && pack->m_bSuggested != 0) {
    *text = kLookSuggestedText;
    *back = kLookSuggestedBack;
  } else {
    *text = kLookText;
    *back = item % 2 == 0 ? kLookEvenBack : kLookOddBack;
  }
  return TRUE;
}
