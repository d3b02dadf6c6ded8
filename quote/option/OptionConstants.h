#pragma once
// The numbers of the option chain pane (pane mode 6) and its settings.

#include "platform/core/WinTypes.h"

namespace option {

// Settings defaults and limits.
constexpr int kDefaultType = 1;
constexpr int kDefaultShowType = 1;
constexpr int kDefaultCycleSec = 5;
constexpr int kMinCycleSec = 3;
constexpr int kMaxCycleSec = 180;
constexpr int kDefaultSortSide = 1;   // the call grid
constexpr int kNoSortColumn = -1;
constexpr int kNoFirstCol = -1;
constexpr int kDefaultGridAlign = 1;  // columns from the first scrolled one rightwards
// The quote fields the grids show by default: bid, ask, last, change, volume, total volume.
constexpr UINT kDefaultTitleIDs[] = {49, 50, 48, 78, 51, 52};
// The kind of group notification after which the pane reads its product again.
constexpr int kProductNotifyKind = 5;
// The symbol table's look-up of whether a symbol is known, and the relation that gives a product's underlyings.
constexpr int kLookupKnownSymbol = 110;
constexpr int kRelationUnderlyings = 3;
// The symbol-list exchange a product id may carry, and the one it stands for.
constexpr const char* kListExchangeFrom = "TE";
constexpr const char* kListExchangeTo = "TW";

}  // namespace option
