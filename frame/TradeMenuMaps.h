#pragma once
// The command maps of a trade pane's menus: what each menu command id of the last build stands for (a location
// of the trade view, a menu handler, a frame command) and the parameters of the handlers' footers. The trade
// menu builder fills them; the frame's trade-pane manager runs commands through them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Command ids of menu items restart here at every build; the range ends with the trade server menu's entry.
constexpr UINT kTradeMenuFirstId = 9780;
constexpr UINT kTradeMenuLastId = 9980;
constexpr UINT kTradeServerMenuId = 9980;
// The trade popup's last item.
constexpr UINT kTradeMenuLastItemId = 5069;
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

struct TradeMenuHandler {
  int footer = -1;
  std::string className;
};

// What a pane keeps to run its menu commands.
class CTradeMenuMaps {
 public:
  // The location (MAKELONG(group id, view index)) of a classic item; FALSE for an id without one.
  BOOL GetMenuLocation(UINT id, DWORD* value) const;
  // The parameter of a handler's footer id; FALSE when none was read.
  BOOL GetFooterParam(int footer, std::string* param) const;
  // The frame command a "CMD" item stands for (its footer); FALSE unless the parameter is exactly "CMD" and the
  // id has a handler record.
  BOOL GetCmdItemCommand(UINT id, const std::string& parameter, int* command) const;
  // The handler record of an id, or null.
  const TradeMenuHandler* FindHandler(UINT id) const;
  // The parameter an item runs with: the one its menu carries, else (a classic or popup menu carries none) the one
  // the build read for its handler's footer.
  std::string ParameterOf(UINT id, const std::string& given) const;
  void ClearLocations() { m_locations.clear(); }
  void ClearMenuHandlers() {
    m_handlers.clear();
    m_footerParams.clear();
  }

  std::map<UINT, DWORD> m_locations;
  std::map<UINT, TradeMenuHandler> m_handlers;
  std::map<int, std::string> m_footerParams;
};

// The menu builder of the trade views' library, which the frame reaches only through the functions the program
// hands it at start-up: the three menu forms from a menu text (FALSE, nothing changed, when the text or its
// section cannot be read). Empty: the frame builds no trade menus.
struct TradeMenuBuilders {
  std::function<BOOL(const std::string& xml, std::vector<TradeMenuControl>* controls, CTradeMenuMaps* maps)>
      commandBar;
  std::function<BOOL(const std::string& xml, std::vector<TradeMenuEntry>* bar, CTradeMenuMaps* maps)> classic;
  std::function<BOOL(const std::string& xml, const std::string& lastCaption, std::vector<TradeMenuEntry>* menu,
                     CTradeMenuMaps* maps)>
      popup;
};
