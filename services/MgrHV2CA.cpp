// The trade-server bridge's account certificates after a login and at a disconnect: each certificate's message
// in its message window, the sign check the broker asks for, the renewal question of a certificate that expires
// soon, and the plug-ins' errors cleared at a disconnect.
#include <algorithm>
#include <cstring>
#include <vector>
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

namespace {
// A certificate is the same for every account that names the same signer, key and plug-in. A record that names
// none of them carries only a message: it stands for its own account type and owner.
std::string CertificateKey(const HVP_CAINFO& record, const std::string& owner) {
  const std::string signer = RecordFieldText(record.signer, sizeof record.signer);
  std::string key = RecordFieldText(record.signerKey, sizeof record.signerKey);
  const std::string plugin = RecordFieldText(record.plugin, sizeof record.plugin);
  std::string out = signer.empty() && key.empty() && plugin.empty()
                        ? StrFormat("%d-%s", record.type, owner.c_str())
                        : StrFormat("%s-%s-%s", signer.c_str(), key.c_str(), plugin.c_str());
  WipeString(key);
  return out;
}

// The text an account's certificate record is asked for with.
std::string CertificateOwner(const AccInfo& account) {
  std::string owner = RecordFieldText(account.caOwner, sizeof account.caOwner);
  return owner.empty() ? RecordFieldText(account.uid, sizeof account.uid) : owner;
}
}  // namespace

int CMgrHV2::ForEachCertificateOf(
    ITSObject* object, int type, const char* unit,
    const std::function<void(const HVP_CAINFO& record, const std::string& owner)>& handle, bool reportMissing) {
  if (object == nullptr) return 0;
  // The keys hold signer keys: a list that is wiped at the end.
  std::vector<std::string> seen;
  int handled = 0;
  const int count = object->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (!object->GetAccount(i, &account)) {
      MainLog()(KVLOG_FAILURE).Write("%s Get Account Info Fail", unit);
      continue;
    }
    const std::string owner = CertificateOwner(account);
    const int kind = account.kind;
    WipeBytes(&account, sizeof account);
    if (type != kAllAccountTypes && kind != type) continue;
    HVP_CAINFO record;
    std::memset(&record, 0, sizeof record);
    if (!object->GetCAInfo(kind, owner.c_str(), &record)) {
      if (reportMissing) MainLog()(KVLOG_FAILURE).Write("%s Get CAInfo Info Fail", unit);
      continue;
    }
    std::string key = CertificateKey(record, owner);
    const bool fresh = std::find(seen.begin(), seen.end(), key) == seen.end();
    if (fresh) seen.push_back(key);
    WipeString(key);
    if (fresh) {
      handle(record, owner);
      ++handled;
    }
    WipeBytes(&record, sizeof record);
  }
  for (std::string& key : seen) WipeString(key);
  return handled;
}

int CMgrHV2::ForEachCertificate(int index, const char* unit,
                                const std::function<void(const HVP_CAINFO& record, const std::string& owner)>& handle) {
  return ForEachCertificateOf(GetServerTSObject(index), kAllAccountTypes, unit, handle);
}

BOOL CMgrHV2::SetupAccountCA(ITSObject* object, int type, const std::string& owner, bool* signCheck,
                             bool* expiryCheck) {
  HVP_CAINFO record;
  std::memset(&record, 0, sizeof record);
  if (object == nullptr || !object->GetCAInfo(type, owner.c_str(), &record)) return FALSE;
  const std::string message = RecordFieldText(record.message, sizeof record.message);
  if (!message.empty()) ShowCAMessage(record.type, owner, message);
  if (record.require != 0) {
    *signCheck = true;
    const bool hasSigner = !RecordFieldText(record.signer, sizeof record.signer).empty();
    const bool hasSignString = !RecordFieldText(record.initSignString, sizeof record.initSignString).empty();
    if (hasSigner && hasSignString && (record.signMethod == 0 || record.signMethod == 1)) *expiryCheck = true;
  }
  WipeBytes(&record, sizeof record);
  return TRUE;
}

int CMgrHV2::SetupCA(int index) {
  ITSObject* object = GetServerTSObject(index);
  bool signCheck = false;
  bool expiryCheck = false;
  ForEachCertificateOf(object, kAllAccountTypes, "SetupCA()", [&](const HVP_CAINFO& record, const std::string& owner) {
    SetupAccountCA(object, record.type, owner, &signCheck, &expiryCheck);
  });
  if (signCheck) PostMessage(WM_TRADE_SIGN_CHECK, MAKELONG(static_cast<WORD>(index), kSignCheckAsk), 0);
  if (expiryCheck) PromptCertRenewal(kAllAccountTypes);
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
