#pragma once
// The candidates' list of the strategy statistics dialog: a report list whose rows are coloured by their pack,
// the suggested combination red on yellow, the others black on white and light blue by turns.

#include "platform/ui/ListCtrl.h"

constexpr COLORREF kLookSuggestedText = RGB(255, 0, 0);
constexpr COLORREF kLookSuggestedBack = RGB(255, 225, 96);
constexpr COLORREF kLookText = RGB(0, 0, 0);
constexpr COLORREF kLookEvenBack = RGB(255, 255, 255);
constexpr COLORREF kLookOddBack = RGB(225, 244, 253);

class CLookListCtrl : public CListCtrl {
 protected:
  // Rows hold a CStrategyPack as item data (none once handed over).
  BOOL GetItemColors(int item, int subItem, COLORREF* text, COLORREF* back) const override;
};
