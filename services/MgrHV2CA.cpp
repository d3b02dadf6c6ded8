// The trade-server bridge's account certificates after a login and at a disconnect: each certificate's message
// in its message window. The sign check and the expiry question are not part of this build: a record that asks
// for either is logged, and SetupCA still answers 1 so that the login goes on.
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "plugins/interface/ICAPlugin.h"
#include "platform/core/StrFormat.h"
#include "services/MgrHV2.h"
#include "services/MsgCADlg.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"

int CMgrHV2::ForEachCertificate(int index, const char* unit,
                                const std::function<void(const HVP_CAINFO& record, const std::string& owner)>& handle) {
  ITSObject* object = GetServerTSObject(index);
  if (object == nullptr) return 0;
  std::set<std::pair<int, std::string>> seen;
  int handled = 0;
  int count = object->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (!object->GetAccount(i, &account)) {
      MainLog()(KVLOG_FAILURE).Write("%s Get Account Info Fail", unit);
      continue;
    }
    std::string owner = RecordFieldText(account.uid, sizeof account.uid);
    int type = account.kind;
    WipeBytes(&account, sizeof account);
    // Each certificate once, however many accounts share it.
    if (!seen.insert({type, owner}).second) continue;
    HVP_CAINFO record;
    std::memset(&record, 0, sizeof record);
    if (!object->GetCAInfo(type, owner.c_str(), &record)) {
      MainLog()(KVLOG_FAILURE).Write("%s Get CAInfo Info Fail", unit);
      continue;
    }
    handle(record, owner);
    WipeBytes(&record, sizeof record);
    ++handled;
  }
  return handled;
}

int CMgrHV2::SetupCA(int index) {
  ForEachCertificate(index, "SetupCA()", [&](const HVP_CAINFO& record, const std::string& owner) {
    const std::string message = RecordFieldText(record.message, sizeof record.message);
    if (!message.empty()) ShowCAMessage(record.type, owner, message);
    if (record.require != 0)
      MainLog()(KVLOG_NOTICE).Write("SetupCA() the certificate of type %d asks for a sign check, which this build does not run",
                                    record.type);
  });
  return 1;
}

BOOL CMgrHV2::ShowCAMessage(int type, const std::string& owner, const std::string& html) {
  std::unique_ptr<CMsgCADlg>& window = caWindows_[StrFormat("%d-%s", type, owner.c_str())];
  if (!window) window = std::make_unique<CMsgCADlg>(nullptr);
  window->SetHtml(html);
  if (Host().ShowToolWindow(window.get(), IDD_MSG_CA_DLG)) return TRUE;
  MainLog()(KVLOG_FAILURE).Write("ShowCAMessage() the message window of type %d cannot be shown", type);
  return FALSE;
}

CMsgCADlg* CMgrHV2::GetCAMessageWindow(int type, const std::string& owner) const {
  auto found = caWindows_.find(StrFormat("%d-%s", type, owner.c_str()));
  return found != caWindows_.end() ? found->second.get() : nullptr;
}

void CMgrHV2::ResetCA(int index) {
  ForEachCertificate(index, "ResetCA()", [&](const HVP_CAINFO& record, const std::string&) {
    std::string plugin = RecordFieldText(record.plugin, sizeof record.plugin);
    ICAPlugin* object = nullptr;
    // A plug-in that cannot be loaded is skipped: there is no error of it to clear.
    if (plugin.empty() || !HVPGetCAObject(plugin.c_str(), &object) || object == nullptr) return;
    object->ClearError();
    object->Release();
  });
}
