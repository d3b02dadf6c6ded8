// The trade-server bridge's connect and disconnect of a server: the silent and the user's connect, the
// question and the local end of a disconnect, the logout request, the re-login of the dialogs, and what runs
// after a connect.
#include <algorithm>
#include <cstring>
#include <memory>

#include "config/Config.h"
#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "services/ProxyRef.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/TiroUtility.h"
#include "services/TradeSvcAccountVector.h"


BOOL CMgrHV2::Connect(BOOL connect, int silent) { return Connect(0, connect, silent) != 0 ? TRUE : FALSE; }

int CMgrHV2::Connect(int index, BOOL connect, BOOL silent) {
  CTradeSvcKvc2* server = GetServer(index);
  if (server == nullptr) return 0;
  int result = connect ? DoTradeConnect(index, silent) : DoTradeDisconnect(index, silent);
  if (result == 0) return 0;
  server->SetProcessing(connect);
  HWND stockWnd = Host().GetStockMgrWnd();
  if (connect) {
    if (msgMgr_ != nullptr) {
      msgMgr_->AddNotifyWnd(WM_TRADE_MSG_NOTIFY, stockWnd);
      msgMgr_->Connect(TRUE, index);
    }
  } else {
    if (msgMgr_ != nullptr) {
      msgMgr_->Connect(FALSE, index);
      msgMgr_->RemoveNotifyWnd(WM_TRADE_MSG_NOTIFY, stockWnd);
    }
    // A day's query under way asks no further account of a server that went.
    if (CDealMgr* deal = DealMgr()) deal->GetTradeCenter()->SetQueryData(0);
    HVClearAllCache(server->GetTSID().c_str());
    if (ITSObject* object = server->GetTSObject()) object->ClearAccount();
  }
  // A test account skips the steps that need real accounts.
  if (connect && !GetUserSettings().TradeLogin().testAccount) AfterConnect(index);
  return result;
}

void CMgrHV2::AfterConnect(int index) {
  Host().RunLoginIDUpdateDlg(TradeUID(index));
  CDealMgr::bDelayQuery = 0;
  // The broker may ask the user to review the account first; its page opens beside the trade windows, which the
  // requery below then fills (a web-trade broker's pane opens its web trade page on it).
  CTiroUtility::OpenTiroReview(CTiroUtility::Inputs{Host().GetLocalIP(), Host().GetIniValues().reviewKeySuffix});
  if (CStockMgr2* stockMgr2 = StockMgr()) ::PostMessage(stockMgr2->GetSafeHwnd(), WM_TRADE_REQUERY, 0, 0);
  CDealMgr* deal = StartDealMgr();
  deal->LoadSetting(CConfig::GetUserDataPath());
  if (!deal->HasTradeSetting() || deal->GetTradeSetting()->loginNotice != 0) Host().RunLoginAlertDlg();
  deal->GetTradeCenter()->SetQueryData(1);
  // The login's dialogs are answered: from here the frame takes the user's input (support reads the delay
  // between the login and this line).
  MainLog()(KVLOG_INFO).Write("%s %d", kLoginNoticesAnsweredLine, index);
}

int CMgrHV2::DoTradeConnect(int index, BOOL silent) {
  CTradeSvcKvc2* server = GetServer(index);
  if (server == nullptr) return 0;
  lastError_.clear();
  lastLoginCode_ = 0;
  MainLog()(KVLOG_INFO).Write("** Login ** HV DoTradeConnect: %s", silent ? "Silence Mode" : "UserAction Mode");
  if (silent) {
    if (!server->InitTSObject(this)) return 0;
    if (!HandleConn(index, this, 1, -1, -1)) return 0;
    if (Host().IsTradeEdition()) {
      // The login service lets the trade identity in only once it knows this trade login.
      server->PublishTradeLogin();
      const int accepted = Host().LoginServiceWithTrade(TradeUID(index), server->GetTSID());
      if (accepted == 0) server->StopProcTradeData();
      return accepted;
    }
    SetTradeConnState(index, HVP_STATE_CONNECTED, FALSE);
    return 1;
  }
  if (Host().IsLoginDlgRunning() || IsTradeConnected(index)) return 0;
  std::string caption = StrFormat("%s(%s)\n", server->TSName().c_str(), server->GetTSID().c_str());
  auto fail = [&](const char* text) {
    MainLog()(KVLOG_FAILURE).Write("%s", text);
    Host().ShowTopMessage(caption + text, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  };
  if (!server->InitTSObject(this)) return fail("CMgrHV::DoTradeConnect() InitTSObject fail.");
  ITSObject* object = server->GetTSObject();
  if (object == nullptr) return fail("CMgrHV::DoTradeConnect() GetTSObject fail.");
  CProxyRef<ITSConfig> config;
  if (!object->GetConfig(config.Out()) || !config) return fail("CMgrHV::DoTradeConnect() GetConfig fail.");
  int loginResult = 0;
  if (Host().RunTradeLoginDlg(index, &loginResult) == IDOK) return loginResult;
  if (lastLoginCode_ == kLoginCodeForceUpdate) Host().ShowForcedVersionDlg();
  return 0;
}

int CMgrHV2::DoTradeDisconnect(int index, BOOL silent) {
  CTradeSvcKvc2* server = GetServer(index);
  if (server == nullptr) return 0;
  if (!silent && IsTradeConnected(index)) {
    std::string question = LoadString(IDS_HV_DISCONNECT_ASK);
    if (!Host().IsTradeEdition()) question = StrFormat("%s\n%s", server->TSName().c_str(), question.c_str());
    if (!Host().IsClosing() &&
        Host().ShowTopMessage(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return 0;
    ResetCA(index);
  }
  DisconnectServer(index);
  return 1;
}

void CMgrHV2::DisconnectServer(int index) {
  CTradeSvcKvc2* server = GetServer(index);
  if (server == nullptr) return;
  if (Host().IsTradeEdition()) Host().DisconnectLoginService();
  SetTradeConnState(index, HVP_STATE_DISCONNECTED, FALSE);
  SendLogoutRequest(index);
  SelectLoginAccount(index, 0, nullptr);
  if (CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(server->GetTSID())) {
    // The identities go with their accounts and certificate records; the next login starts a new main one.
    if (!service->LoadUidFile(FALSE))
      MainLog()(KVLOG_FAILURE).Write("CMgrHV::DisconnectServer() the identity file of %s is not saved.",
                                     server->GetTSID().c_str());
    service->Clear(TRUE);
    service->ResetUIDs();
  }
}

BOOL CMgrHV2::SendLogoutRequest(int index) {
  ITSObject* object = GetServerTSObject(index);
  if (object == nullptr) return FALSE;
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  HVP_LOGOUT_INFO record;
  std::memset(&record, 0, sizeof record);
  bool tradeEdition = Host().IsTradeEdition();
  record.flag = tradeEdition ? 0 : 1;
  record.kind = trade.MethodLoginKind();
  PutRecordField(record.branchId, sizeof record.branchId, trade.bid);
  PutRecordField(record.loginId, sizeof record.loginId, trade.MethodLoginID());
  if (tradeEdition) PutRecordField(record.third, sizeof record.third, TradeUID(index));
  CProxyRef<ITSRequest> request;
  if (!HVPRequest_Logout(object, request.Out(), &record) || !request) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SendLogoutRequest() HVPRequest_Logout fail.");
    return FALSE;
  }
  int started = pendingLogouts_.Start(object, request.Get());
  if (started < 0) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SendLogoutRequest() Call fail.%d", started);
    return FALSE;
  }
  return TRUE;
}

int CMgrHV2::ReLoginServer(const std::string& tsid, int index, CWnd* owner, int kind) {
  if (FindServer(tsid) == nullptr || GetServer(index) == nullptr) return 0;
  int result = HandleConn(index, owner, 0, kind, 1);
  if (result != 0) {
    CTradeSvcKvc2* server = GetServer(index);
    server->SetProcessing(FALSE);
    server->SetProcessing(TRUE);
    if (msgMgr_ != nullptr) {
      msgMgr_->SubscribeTradeService(tsid, server->TradeUID(), 1);
      msgMgr_->SubscribeTradeService(tsid, server->TradeUID(), 0);
    }
    SetTradeConnState(index, HVP_STATE_CONNECTED, TRUE);
  }
  return result;
}

BOOL CMgrHV2::BuildServerMenu(CMenu* menu) {
  if (menu == nullptr) return TRUE;
  // Both command ranges hold this many servers before they meet.
  int count = std::min(GetServerCount(), kMaxMenuServers);
  for (int k = 0; k < count; ++k) {
    CTradeSvcKvc2* server = GetServer(k);
    if (server->GetTSObject() == nullptr) continue;
    server->connectCmdId = kCmdTradeConnect + k;
    server->disconnectCmdId = kCmdTradeDisconnect + k;
    auto popup = std::make_unique<CMenu>();
    popup->CreatePopupMenu();
    popup->AppendMenu(MF_STRING, static_cast<UINT>(server->connectCmdId), LoadString(IDS_HV_MENU_CONNECT));
    popup->AppendMenu(MF_STRING, static_cast<UINT>(server->disconnectCmdId), LoadString(IDS_HV_MENU_DISCONNECT));
    menu->AppendPopup(std::move(popup), server->TSName());
  }
  return TRUE;
}

void CMgrHV2::SelectLoginAccount(int index, int, std::unique_ptr<AccInfo> record) {
  auto kept = loginAccounts_.find(index);
  if (kept != loginAccounts_.end()) {
    // The record holds the account's trade password.
    if (kept->second) WipeBytes(kept->second.get(), sizeof(AccInfo));
    loginAccounts_.erase(kept);
  }
  if (record) loginAccounts_[index] = std::move(record);
}

const AccInfo* CMgrHV2::GetLoginAccount(int index) const {
  auto kept = loginAccounts_.find(index);
  return kept != loginAccounts_.end() ? kept->second.get() : nullptr;
}
