// The trade-server bridge's trade password change: the change request, the password dialog it runs after a login
// or on the user's command, the follow-up that decides between the dialog and the removal of other identities.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "config/TradeLoginSettings.h"
#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "services/AccountMgr.h"
#include "services/MgrHV2.h"
#include "services/PswDlg.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"

namespace {

// The error base text of a change: "%s" the unit, "%d" the step.
constexpr UINT IDS_HV_CHANGE_PWD_FAIL = 37195;
constexpr UINT IDS_HV_ERROR_CODE = 37438;
constexpr UINT IDS_HV_ERROR_TEXT = 37439;
// The message naming secondary identities removed because they must change their password.
constexpr UINT IDS_HV_UIDS_MUST_CHANGE = 47776;
// The value of the trade default setting that asks for a new login after the password dialog.
constexpr int kDefaultSettingReLogin = 12;

void CopyField(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::strncpy(field, text.c_str(), size - 1);
}

}  // namespace

std::string CMgrHV2::ChangeFailText(int step) const {
  return FormatResource(LoadString(IDS_HV_CHANGE_PWD_FAIL), {kHVUnitName, std::to_string(step)});
}

BOOL CMgrHV2::ChangePwd(int index, const std::string& newPassword, const std::string& branchId, int kind,
                        const std::string& uid) {
  ITSObject* object = GetServerTSObject(index);
  if (object == nullptr) return FALSE;
  HVP_CHANGEPWD_INFO record;
  std::memset(&record, 0, sizeof record);
  record.kind = kind;
  CopyField(record.branchId, sizeof record.branchId, branchId);
  CopyField(record.uid, sizeof record.uid, uid.empty() && kind == 0 ? TradeUID(index) : uid);
  std::string oldPassword = GetUserSettings().TradeLogin().MethodPassword();
  CopyField(record.oldPassword, sizeof record.oldPassword, oldPassword);
  WipeString(oldPassword);
  CopyField(record.newPassword, sizeof record.newPassword, newPassword);
  lastError_.clear();

  CProxyRef<ITSRequest> request;
  const BOOL made = HVPRequest_ChangePwd(object, request.Out(), &record);
  // The request keeps its own copy; the record on the stack goes now.
  WipeBytes(&record, sizeof record);
  if (!made || !request) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::ChangePwd() HVPRequest_ChangePwd fail.");
    lastError_ = ChangeFailText(kFailRequest);
    return FALSE;
  }
  int called = request->Call(tracker_.GetNotifyParam());
  if (called < 0) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::ChangePwd() Call fail.%d", called);
    lastError_ = ChangeFailText(kFailCall);
    return FALSE;
  }
  int waitResult = 0;
  if (!tracker_.Wait(request.Get(), REQUEST_WAIT_LIMIT, &waitResult)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::ChangePwd() RequestTracker.Wait fails.");
    lastError_ = ChangeFailText(kFailWait);
    return FALSE;
  }
  if (waitResult != kWaitCompleted) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::ChangePwd() RequestTracker.Wait return %d", waitResult);
    if (waitResult == kWaitStopped) lastError_ = LoadString(IDS_HV_LOGIN_STOPPED);
    else if (waitResult == kWaitTimedOut) lastError_ = LoadString(IDS_HV_LOGIN_NO_ANSWER);
    else lastError_ = ChangeFailText(kFailWaitResult);
    return FALSE;
  }
  CProxyRef<ITSResult> result;
  if (!request->GetResult(result.Out()) || !result) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::ChangePwd() GetResult fail.");
    lastError_ = ChangeFailText(kFailGetResult);
    return FALSE;
  }
  const int code = result->GetResultCode();
  if (code != 0) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::ChangePwd() GetResultCode() is %d", code);
    const std::string errorCode = result->GetErrorCode();
    const std::string description = result->GetDescription();
    lastError_ = errorCode.empty() && description.empty()
                     ? std::string()
                     : StrFormat("%s:%s\n%s:%s", LoadString(IDS_HV_ERROR_CODE).c_str(), errorCode.c_str(),
                                 LoadString(IDS_HV_ERROR_TEXT).c_str(), description.c_str());
    return FALSE;
  }
  CProxyRef<ITSResultChangePwd> changed;
  if (!HVPResult_ChangePwd(result.Get(), changed.Out()) || !changed) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::ChangePwd() HVPResult_ChangePwd fail.");
    lastError_ = ChangeFailText(kFailResultLogin);
    return FALSE;
  }
  if (changed->IsRefused()) {
    // A refused change stores nothing; a refusal without a reason leaves the text empty.
    lastError_ = ResultErrorText(changed->GetDescription(), changed->GetCode());
    MainLog()(KVLOG_INFO).Write("CMgrHV::ChangePwd() the broker refused the change");
    return FALSE;
  }
  UpdateStoredPassword(index, branchId, uid.empty() ? TradeUID(index) : uid, newPassword);
  KVSChangePwd(newPassword.c_str(), 0);
  return TRUE;
}

void CMgrHV2::UpdateStoredPassword(int index, const std::string& branchId, const std::string& uid,
                                   const std::string& newPassword) {
  ITSObject* object = GetServerTSObject(index);
  if (object == nullptr) return;
  const std::string key = branchId.empty() ? uid : StrFormat("%s-%s", branchId.c_str(), uid.c_str());
  const int count = object->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (!object->GetAccount(i, &account)) continue;
    if (RecordFieldText(account.tradeId, sizeof account.tradeId) != key) {
      WipeBytes(&account, sizeof account);
      continue;
    }
    CopyField(account.password, sizeof account.password, newPassword);
    if (CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(GetTSID(index))) service->AddAccInfo(account);
    object->UpdateAccount(&account);
    WipeBytes(&account, sizeof account);
    return;
  }
}

int CMgrHV2::RunPasswordDialog(int index, CWnd* owner) {
  CWnd* frame = Host().GetOwnerMainFrame();
  CSingleDBChecker guard;
  if (owner != nullptr) {
    flowOwner_ = owner;
  } else if (!guard.Check(frame)) {
    return 0;
  }
  CPswDlg dlg(*this, frame);
  dlg.SetDemanded(owner != nullptr ? 1 : 0);
  dlg.SetServiceIndex(index);
  dlg.SetUID(TradeUID(index));
  dlg.SetAccountMgr(Host().GetAccountMgr());
  std::string current = GetUserSettings().TradeLogin().MethodPassword();
  dlg.SetCurrentPassword(current);
  WipeString(current);
  const int result = Host().RunDialogOverFrames(dlg);
  if (result == IDOK) {
    // Both stored passwords take the new one; the settings keep them only protected.
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    const std::string& changed = dlg.GetNewPassword();
    GetUserSettings().Password(changed);
    if (trade.method == static_cast<DWORD>(kTradeMethodPID)) trade.pidPwd = changed;
    if (trade.method == static_cast<DWORD>(kTradeMethodAccount)) trade.pwd = changed;
  }
  FinishPasswordDialog(result);
  return 1;
}

void CMgrHV2::FinishPasswordDialog(int result) {
  if (flowOwner_ == nullptr) return;
  TradeDefaultSetting setting;
  CDealMgr* deal = DealMgr();
  const bool reLogin = deal != nullptr && deal->GetTradeDefaultSetting(std::string(), &setting) &&
                       setting.values[kDefaultSettingReLogin] == 1;
  if (reLogin || (result != IDOK && result != IDYES)) PostMessage(WM_TRADE_PASSWORD_FLOW, kPasswordFlowLogin, 0);
  flowOwner_ = nullptr;
}

LRESULT CMgrHV2::OnPasswordFlow(WPARAM action, LPARAM /*account*/) {
  if (action == kPasswordFlowDialog) {
    RunPasswordDialog(0, PasswordFlowMarker());
  } else if (action == kPasswordFlowLogin) {
    Host().SwitchConnection(0);
  }
  return 1;
}

int CMgrHV2::CheckPasswordChange(int index, BOOL dialog, const AccInfo* account) {
  ITSObject* object = GetServerTSObject(index);
  CDealMgr* deal = DealMgr();
  CTradeSvcAccount* service =
      deal != nullptr && g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID()) : nullptr;
  if (object == nullptr || service == nullptr) return 0;
  const std::string mainUid = service->UpdateMainUID();
  std::vector<AccInfo> flagged;
  std::vector<std::string> others;
  std::set<std::string> seen;
  const int count = object->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo row;
    std::memset(&row, 0, sizeof row);
    if (!object->GetAccount(i, &row)) continue;
    if (row.changePwd != 1) {
      WipeBytes(&row, sizeof row);
      continue;
    }
    const std::string uid = RecordFieldText(row.uid, sizeof row.uid);
    if (uid != mainUid && seen.insert(uid).second) others.push_back(uid);
    flagged.push_back(row);
    WipeBytes(&row, sizeof row);
  }
  auto wipeFlagged = [&] {
    for (AccInfo& row : flagged) WipeBytes(&row, sizeof row);
  };
  if (others.empty()) {
    int answer = 0;
    for (const AccInfo& row : flagged) {
      if (!dialog) {
        PostMessage(WM_TRADE_PASSWORD_FLOW, kPasswordFlowDialog, 0);
        answer = 1;
        break;
      }
      if (account == nullptr) {
        answer = 1;
        break;
      }
      if (RecordFieldText(row.tradeId, sizeof row.tradeId) != RecordFieldText(account->tradeId, sizeof account->tradeId))
        continue;
      PostMessage(WM_TRADE_PASSWORD_FLOW, kPasswordFlowDialog, reinterpret_cast<LPARAM>(account));
      answer = 1;
      break;
    }
    wipeFlagged();
    return answer;
  }
  wipeFlagged();
  // Secondary identities that must change their password are dropped; one message names them all.
  CAccountMgr* accounts = Host().GetAccountMgr();
  std::string names;
  for (const std::string& uid : others) {
    if (accounts != nullptr) accounts->DelUIDItem(uid);
    names += (names.empty() ? "" : " ") + uid;
  }
  Host().ShowMessageOver(this, names + "\n" + LoadString(IDS_HV_UIDS_MUST_CHANGE), MB_OK | MB_ICONEXCLAMATION);
  if (accounts != nullptr && !accounts->GetFilePath().empty()) accounts->SaveFile(std::string());
  return 0;
}
