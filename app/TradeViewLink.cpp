#include "app/TradeViewLink.h"

#include "app/TradeContainerLink.h"

#include <string>

#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/TradeGroupWindow.h"
#include "trade/TradeFunctions.h"

void LinkTradeView(MainFrameServices& services) {
  services.hasTradeView = [](CMainFrame* frame) { return frame != nullptr && frame->GetTradeGroupWindow() != nullptr; };
  services.tradeViewSwitchGroup = [](CMainFrame* frame, int group) {
    if (ITradeGroupWindow* window = frame != nullptr ? frame->GetTradeGroupWindow() : nullptr) window->SwitchGroup(group);
  };
  services.tradeViewLogin = [](CMainFrame* frame, const std::string& tsid, BOOL loggedIn, int flag) {
    ITradeGroupWindow* window = frame != nullptr ? frame->GetTradeGroupWindow() : nullptr;
    if (window == nullptr) return;
    if (loggedIn) {
      window->NotifyTradeLogin(tsid, TRUE, flag);
      window->ExchangeViewStates(TRUE, TRUE);
    } else {
      // The views' states are kept before the logout empties them.
      window->ExchangeViewStates(FALSE, TRUE);
      window->NotifyTradeLogin(tsid, FALSE, flag);
    }
  };
  services.tradeGroupMask = [](int group) { return GetTradeGroupMask(group); };
  services.execTradeCommand = [](CMainFrame* frame, const std::string& command) {
    if (frame != nullptr) frame->ExecTradeCommand(command);
  };
  // The containers' own services are linked with the views.
  LinkTradeContainers();
}
