#pragma once
// Helper of the tests that log in as the demo user: how long the demo's waits may take, the answers a user of
// the demo gives the trade edition's dialogs, and the wait for the data service over the simulated market.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/KvcMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/RefreshSysFirstDlg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/LoginAlertDlg.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "services/TradeConfigUpdateDlg.h"

// Puts text into the login service's file of a demo installation copy (System/KvsService.xml), before the first
// place that begins with anchor; false (the file unchanged) when there is none.
inline bool InsertIntoDemoServiceFile(const std::filesystem::path& install, const std::string& anchor,
                                      const std::string& text) {
  const std::filesystem::path file = install / "System" / "KvsService.xml";
  std::string xml;
  {
    std::ifstream in(file);
    xml.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const size_t at = xml.find(anchor);
  if (at == std::string::npos) return false;
  xml.insert(at, text);
  std::ofstream(file, std::ios::trunc) << xml;
  return true;
}

// How long a demo login, refresh or data connection may take. The waits end as soon as their condition holds;
// the simulated market advances with each turn of the wait, so a loaded machine needs more of them.
constexpr DWORD kDemoWaitMs = 60000;

// The version module of the same installation as an edition whose login goes to the login service (the demo's
// own is a trade edition, its login through the trade bridge).
inline std::string QuoteEditionVersionModule() {
  return std::string(VK_BINARY_DIR) + "/editions/quote/libkvVersion.so";
}

// Answers the dialogs a trade edition's start and login open: the trade configuration runs to its end, the trade
// login dialog is sent as the demo fills it, the first refresh runs to its end and the login alert is confirmed;
// any other dialog is cancelled.
inline int AnswerDemoTradeDialogs(const ModalRequest& request) {
  if (auto* config = dynamic_cast<CTradeConfigUpdateDlg*>(request.dialog)) {
    EXPECT_TRUE(PumpMessagesUntil([&] { return !config->IsModalRunning(); }, kDemoWaitMs));
    return config->GetEndResult();
  }
  if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog)) {
    login->GetDlgItemAs<CButton>(IDOK)->Click();
    EXPECT_TRUE(PumpMessagesUntil([&] { return !login->IsModalRunning(); }, kDemoWaitMs));
    return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
  }
  if (auto* refresh = dynamic_cast<CRefreshSysFirstDlg*>(request.dialog)) {
    EXPECT_TRUE(PumpMessagesUntil([&] { return !refresh->IsModalRunning(); }, kDemoWaitMs));
    return refresh->GetEndResult();
  }
  if (dynamic_cast<LoginAlertDlg*>(request.dialog) != nullptr) return IDOK;
  return IDCANCEL;
}

// Lets the market run until the data service is connected; false when it was not within the demo's wait.
inline bool WaitForDataService() {
  CMgrHq* hq = KvcMgr().GetMgrHq();
  return PumpMessagesUntil(
      [&] {
        HQTestAdvance(100);
        return hq->GetConnState() == kConnConnected;
      },
      kDemoWaitMs);
}
