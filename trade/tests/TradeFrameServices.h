#pragma once
// The trade tests' main-frame services: resource texts as "<id>", a connected service, no symbol sources, the
// trade workspace reading the given layout document and the trade library's group masks.

#include <functional>
#include <string>
#include <vector>

#include "ext/trade/KvtAppProp.h"
#include "frame/MainFrameServices.h"
#include "platform/core/StrFormat.h"
#include "trade/TradeFunctions.h"

inline MainFrameServices TradeFrameServices(CKvtAppProp* layout) {
  MainFrameServices services;
  services.loadString = [](UINT id) { return StrFormat("<%u>", id); };
  services.appInitDone = [] { return false; };
  services.isServiceConnected = [] { return true; };
  services.symbolSources.submit = [](std::function<void()>) { return TRUE; };
  services.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
  services.tradeLayoutDocument = [layout](const CMainFrame*) { return layout; };
  services.tradeGroupMask = [](int group) { return GetTradeGroupMask(group); };
  return services;
}
