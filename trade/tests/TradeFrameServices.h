#pragma once
// The trade tests' main-frame services: resource texts as "<id>", a connected service, no symbol sources, the
// trade workspace reading the given layout document and the trade library's group masks.

#include "ext/trade/KvtAppProp.h"
#include "frame/MainFrameServices.h"
#include "frame/tests/TradeServiceSupport.h"
#include "trade/TradeFunctions.h"

inline MainFrameServices TradeFrameServices(CKvtAppProp* layout) {
  MainFrameServices services = TradeTestFrameServices();
  services.login.isServiceConnected = [] { return true; };
  services.trade.tradeLayoutDocument = [layout](const CMainFrame*) { return layout; };
  services.trade.tradeGroupMask = [](int group) { return GetTradeGroupMask(group); };
  return services;
}
