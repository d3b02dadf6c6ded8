#pragma once
// The frame tests' trade library: the trade proxy started on a program folder whose server list the test
// gives, and the deal manager with the first server active; stopped again by StopTradeServices.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "frame/MainFrameServices.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

// A securities and a futures server, neither reachable: enough for panes, accounts and forms.
inline constexpr const char* kSecuritiesAndFuturesServers =
    "<TradeServers>"
    "<Server TSID=\"SEC\" Name=\"Securities\" Server=\"127.0.0.1:1\" Path=\"t\">"
    "<Value Name=\"ServiceType\">1</Value></Server>"
    "<Server TSID=\"FUT\" Name=\"Futures\" Server=\"127.0.0.1:1\" Path=\"t\">"
    "<Value Name=\"ServiceType\">2</Value></Server>"
    "</TradeServers>";

inline bool StartTradeServices(TempFolder& folder, const std::string& serversXml) {
  folder.Write(HVP_SERVER_FILE, serversXml);
  HVSetProgramFolder(folder.Path());
  return HVInit(nullptr, "trade", "trade proxy", nullptr) && HVInitData("r", "i", "127.0.0.1", "VK", "a", "b") &&
         HVPInit(nullptr, "trade proxy", 1) && StartDealMgr()->SetActService(0);
}

inline void StopTradeServices() {
  StopDealMgr();
  HVFini();
  HVSetProgramFolder(std::string());
}

// What a trade test's main frame asks of the program: texts shown as their ids, a start-up not done yet and a
// symbol box that finds nothing; the test adds the connection states it plays.
inline MainFrameServices TradeTestFrameServices() {
  MainFrameServices services;
  services.menus.loadString = [](UINT id) { return StrFormat("<%u>", id); };
  services.login.appInitDone = [] { return false; };
  services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
  services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
  return services;
}

// The bridge gives a started service an account of a kind (as a login would); FALSE without that service.
inline bool AddServiceAccount(const std::string& tsid, int kind, const char* tradeId) {
  ITSObject* object = CDealMgr::GetTSObject(tsid);
  if (object == nullptr) return false;
  AccInfo account{};
  account.kind = kind;
  std::strncpy(account.tradeId, tradeId, sizeof(account.tradeId) - 1);
  const bool added = object->AddAccount(&account) != FALSE;
  object->Release();
  return added;
}
