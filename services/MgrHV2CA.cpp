// The trade-server bridge's account certificates after a login and at a disconnect. The certificate message
// window and the sign-check dialog are not part of this build: a record that asks for either is logged, and
// SetupCA still answers 1 so that the login goes on as it does when no record asks for anything.
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "plugins/interface/ICAPlugin.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"

int CMgrHV2::ForEachCertificate(int index, const char* unit,
                                const std::function<void(const HVP_CAINFO& record)>& handle) {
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
    handle(record);
    WipeBytes(&record, sizeof record);
    ++handled;
  }
  return handled;
}

int CMgrHV2::SetupCA(int index) {
  ForEachCertificate(index, "SetupCA()", [&](const HVP_CAINFO& record) {
    bool message = RecordFieldText(record.message, sizeof record.message).size() > 0;
    if (message || record.require != 0)
      MainLog()(KVLOG_NOTICE).Write("SetupCA() the certificate of type %d asks for %s, which this build does not show",
                                    record.type, record.require != 0 ? "a sign check" : "its message");
  });
  return 1;
}

void CMgrHV2::ResetCA(int index) {
  ForEachCertificate(index, "ResetCA()", [&](const HVP_CAINFO& record) {
    std::string plugin = RecordFieldText(record.plugin, sizeof record.plugin);
    ICAPlugin* object = nullptr;
    // A plug-in that cannot be loaded is skipped: there is no error of it to clear.
    if (plugin.empty() || !HVPGetCAObject(plugin.c_str(), &object) || object == nullptr) return;
    object->ClearError();
    object->Release();
  });
}
