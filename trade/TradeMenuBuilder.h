#pragma once
// The trade menus of a main frame, built from the menu text of the current trade pane's layout (already cut to
// the service's business mask): the command-bar controls, the classic menu bar entries and the trade popup, with
// the maps that turn a menu command back into its action. Windows and frame commands are the caller's.

#include <map>
#include <string>
#include <vector>

#include "frame/TradeMenuMaps.h"
#include "platform/core/WinTypes.h"

// Command ids of menu items restart here at every build.
constexpr UINT kTradeMenuFirstId = 9780;
// The trade popup's last item.
constexpr UINT kTradeMenuLastItemId = 5069;
// The order items of the symbol menu.
constexpr UINT kSymbolBuyItemId = 6621;
constexpr UINT kSymbolSellItemId = 6622;
// The overseas business bit, kept in the command-bar mask only when the account supports it.
constexpr int kTradeMenuOverseasBit = 0x10;

// One control of a command-bar menu: a button, or a popup holding further controls.
struct TradeMenuControl {
  int id = -1;  // nested popups have none
  bool popup = false;
  std::string caption;
  DWORD tag = 0;  // MAKELONG of the item's location; 0 runs a handler
  std::string parameter;
  std::vector<TradeMenuControl> controls;
};

// One entry of a classic menu: a string item, a separator or a popup.
struct TradeMenuEntry {
  enum class Kind { Item, Separator, Popup };
  Kind kind = Kind::Item;
  UINT id = 0;
  std::string text;
  std::vector<TradeMenuEntry> entries;
};

// The business mask of a command-bar build: the service's mask without the overseas bit when the account lacks it.
int CommandBarMenuMask(int serviceMask, int accountMask);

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
