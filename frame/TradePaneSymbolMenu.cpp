// The buy and sell items a symbol's context menu gets from the trade panes.
#include <string>

#include "frame/TradePaneManager.h"
#include "platform/ui/Menu.h"

BOOL CTradePaneManager::AddSymbolTradeItems(int symbolType, int subType, const std::string& symbol, CMenu* menu) {
  // The items act on the price-order symbol, so they are offered only when the current pane takes this one;
  // the price is left to the order form.
  if (menu == nullptr || !SetPriceOrderSymbol(symbolType, subType, symbol, 0)) return FALSE;
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, kCmdTradeBuy, Text(kCmdTradeBuy));
  menu->AppendMenu(MF_STRING, kCmdTradeSell, Text(kCmdTradeSell));
  menu->AppendMenu(MF_SEPARATOR);
  return TRUE;
}
