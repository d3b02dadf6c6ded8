#include "app/TradeViewLink.h"

#include <cstdlib>
#include <string>

#include "config/UserSettings.h"
#include "ext/login/KvsProxy.h"

#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/TradeGroupWindow.h"
#include "trade/TradeFunctions.h"
#include "trade/TradeMenuBuilder.h"
#include "trade/accounts/AccountReportView.h"
#include "trade/accounts/AccountReportWnd.h"
#include "trade/reportpane/TradeReportDlg.h"
#include "trade/reportpane/TradeReportPane.h"
#include "ext/base/KvMessage.h"
#include "trade/matchreport/MatchReportBarDlg.h"
#include "trade/matchreport/MatchReportBarWnd.h"

namespace {

// The automatic-trade flag comes as decimal text.
constexpr int kAutoTradeInfoSize = 32;

}  // namespace

void LinkTradeView(MainFrameServices& services) {
  services.trade.createTradeReportPane = [](CMainFrame*) -> std::shared_ptr<CTradeReportPaneFace> {
    return std::make_shared<CTradeReportPane>();
  };
  services.trade.createTradeReportDlg = [](CMainFrame* frame) -> std::unique_ptr<CTradeReportDlgFace> {
    return std::make_unique<CTradeReportDlg>(frame);
  };
  services.trade.createAccountReport = [](CMainFrame* frame, UINT command) -> std::unique_ptr<CWnd> {
    return CAccountReportWnd::Open(frame, command);
  };
  // The fills report bar's window by its run-time class, and its settings dialog on the frame's copy.
  services.trade.createMatchReportBarWnd = [](CMainFrame*) -> std::unique_ptr<IMatchReportBarContent> {
    CObject* made = CRuntimeClass::CreateObject("CMatchReportBarWnd");
    auto* window = dynamic_cast<CMatchReportBarWnd*>(made);
    if (window == nullptr) {
      delete made;
      return nullptr;
    }
    return std::unique_ptr<IMatchReportBarContent>(window);
  };
  services.trade.runMatchReportBarDialog = [](CMainFrame* frame, CMatchReportBarData& settings) {
    CMatchReportBarDlg dialog(frame);
    dialog.SetData(settings);
    if (kvDoModal(&dialog) != IDOK) return false;
    dialog.GetData(settings);
    return true;
  };
  services.trade.hasAccountReport = [](UINT command) { return CAccountReportWnd::MakeView(command) != nullptr; };
  services.trade.hasTradeView = [](CMainFrame* frame) {
    return frame != nullptr && frame->GetTradeGroupWindow() != nullptr;
  };
  services.trade.tradeViewSwitchGroup = [](CMainFrame* frame, int group) {
    if (ITradeGroupWindow* window = frame != nullptr ? frame->GetTradeGroupWindow() : nullptr)
      window->SwitchGroup(group);
  };
  services.trade.tradeViewLogin = [](CMainFrame* frame, const std::string& tsid, BOOL loggedIn, int flag) {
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
  services.trade.tradeGroupMask = [](int group) { return GetTradeGroupMask(group); };
  services.trade.tradeMenuBuilders.commandBar = BuildCommandBarControls;
  services.trade.tradeMenuBuilders.classic = BuildClassicMenuEntries;
  services.trade.tradeMenuBuilders.popup = BuildPopupMenuEntries;
  services.trade.execTradeCommand = [](CMainFrame* frame, const std::string& command) {
    if (frame != nullptr) frame->ExecTradeCommand(command);
  };
  services.trade.autoTradeInfo = [] {
    char value[kAutoTradeInfoSize] = {};
    if (!KVSGetUserInfo(kUserInfoAutoTrade, value, sizeof value, "")) return 0;
    return std::atoi(value);
  };
  services.trade.saveAutoTrade = [](int value) {
    CUserSettings& settings = GetUserSettings();
    settings.SetLoginInfoInt(kUserInfoAutoTrade, value);
    settings.ExchangeAutoTrade(FALSE);
  };
}
