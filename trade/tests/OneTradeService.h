#pragma once
// The trade tests' one trade service: the proxy started on a program folder whose server list names one server
// with a business mask, and the deal manager with that server active. Undone when the object goes.

#include <string>

#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

class OneTradeService {
 public:
  // TRUE when the proxy started and the service became the active one. values: further <Value> elements of
  // the server's entry.
  bool Start(const char* tsid, int serviceMask, const std::string& values = std::string()) {
    dir_.Write(HVP_SERVER_FILE, StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"s\" Server=\"127.0.0.1:1\" "
                                          "Path=\"t\"><Value Name=\"ServiceType\">%d</Value>%s</Server></TradeServers>",
                                          tsid, serviceMask, values.c_str()));
    HVSetProgramFolder(dir_.Path());
    // The program's frame manager owns the act-report configurations; here the service's own.
    SetActReportConfigMgr(&configs_);
    started_ = true;
    return HVInit(nullptr, "trade", "trade proxy", nullptr) && HVInitData("r", "i", "127.0.0.1", "VK", "a", "b") &&
           HVPInit(nullptr, "trade proxy", 1) && StartDealMgr()->SetActService(0);
  }
  ~OneTradeService() {
    if (!started_) return;
    SetActReportConfigMgr(nullptr);
    StopDealMgr();
    HVFini();
    HVSetProgramFolder(std::string());
  }

 private:
  TempFolder dir_;
  CActReportConfigMgr configs_;
  bool started_ = false;
};
