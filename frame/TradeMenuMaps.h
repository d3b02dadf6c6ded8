#pragma once
// The command maps of a trade pane's menus: what each menu command id of the last build stands for (a location
// of the trade view, a menu handler, a frame command) and the parameters of the handlers' footers. The trade
// menu builder fills them; the frame's trade-pane manager runs commands through them.

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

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
  void ClearLocations() { m_locations.clear(); }
  void ClearMenuHandlers() {
    m_handlers.clear();
    m_footerParams.clear();
  }

  std::map<UINT, DWORD> m_locations;
  std::map<UINT, TradeMenuHandler> m_handlers;
  std::map<int, std::string> m_footerParams;
};
