#include "frame/TradeStateWords.h"

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameMenuServices.h"

std::string TradeStateWords(int state) {
  UINT id = IDS_TITLE_NOT_LOGGED_IN;
  if (state == kTradeStateLoggedIn || state == kTradeStateOnline) id = IDS_TRADE_STATE_UP;
  if (state == kTradeStateChanging) id = IDS_TRADE_STATE_CHANGING;
  // Texts as the frame loads them: its services' loader, else the string tables.
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  return menuServices.loadString ? menuServices.loadString(id) : LoadString(id);
}
