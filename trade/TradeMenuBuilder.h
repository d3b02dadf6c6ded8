#pragma once
// The trade menus of a main frame, built from the menu text of the current trade pane's layout (already cut to
// the service's business mask): the command-bar controls, the classic menu bar entries and the trade popup, with
// the maps that turn a menu command back into its action. Windows and frame commands are the caller's.

#include <map>
#include <string>
#include <vector>

#include "frame/TradeMenuMaps.h"
#include "platform/core/WinTypes.h"

// The order items of the symbol menu.
constexpr UINT kSymbolBuyItemId = 6621;
constexpr UINT kSymbolSellItemId = 6622;

// The command-bar controls of section "TradeMenu2007" (ids from 9780; every map of the pane rebuilt). FALSE, with
// controls and maps unchanged, for an empty text or one without the section.
BOOL BuildCommandBarControls(const std::string& menuXml, std::vector<TradeMenuControl>* controls,
                             CTradeMenuMaps* maps);
// The menu bar popups of section "TradeMenu" (Trade, Query, Book; ids from 9780; only the location map
// rebuilt). FALSE, with bar and maps unchanged, for an empty text or one without the section.
BOOL BuildClassicMenuEntries(const std::string& menuXml, std::vector<TradeMenuEntry>* bar, CTradeMenuMaps* maps);
// The trade popup: every "PopupMenu" of Trade as its own popup, the Query and Book popups, a separator and the
// last item captioned lastCaption. FALSE as the classic build.
BOOL BuildPopupMenuEntries(const std::string& menuXml, const std::string& lastCaption,
                           std::vector<TradeMenuEntry>* menu, CTradeMenuMaps* maps);
