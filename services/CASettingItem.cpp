/*
 * Finds the certificate plug-in for a login id and hands it that id's stored setting.
 * OpenCAPluginFor fetches the id's record from the trade service and passes it to OpenCAPluginOf,
 * which loads and initialises the plug-in; Push2CAModule builds on both. The record holds signing
 * data, so whoever ends up with it wipes it.
 */
#include "services/CASettingItem.h"

#include <cstring>
#include <string>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "plugins/interface/ICAPlugin.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"

BOOL OpenCAPluginFor(const std::string& uid, const char* unit, HVP_CAINFO& record, ICAPlugin*& plugin) {
  plugin = nullptr;
  std::memset(&record, 0, sizeof record);
  ITSObject* service = CDealMgr::GetTSObject();
  if (service == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s spTSObj == NULL", unit);
    return FALSE;
  }
  // The second lookup runs only when the first finds nothing, so an id with both accounts gets the
  // securities record.
  BOOL found = service->GetCAInfo(kCAAccountTypeStock, uid.c_str(), &record) ||
               service->GetCAInfo(kCAAccountTypeFutures, uid.c_str(), &record);
  // Released before the result is tested, so both outcomes drop the service once.
  service->Release();
  if (!found) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s !spTSObj->GetCAInfo, m_strUID=[%s]", unit, HideLoginNameTail(uid).c_str());
    WipeBytes(&record, sizeof record);
    return FALSE;
  }
  if (OpenCAPluginOf(record, unit, plugin)) return TRUE;
  WipeBytes(&record, sizeof record);
  return FALSE;
}

BOOL OpenCAPluginOf(const HVP_CAINFO& record, const char* unit, ICAPlugin*& plugin) {
  plugin = nullptr;
  const std::string name = RecordFieldText(record.plugin, sizeof record.plugin);
  const std::string param = RecordFieldText(record.param, sizeof record.param);
  if (name.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s !dsCA.szCLSID[0]", unit);
  } else if (!HVPGetCAObject(name.c_str(), &plugin) || plugin == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s !HVPGetCAObject, dsCA.szCLSID=[%s]", unit, name.c_str());
    plugin = nullptr;
  } else if (!plugin->Init(param.c_str())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s !spCAObject->Init, dsCA.szParam=[%s]", unit, param.c_str());
    // Loaded but not initialised: it is released here because the caller gets null and could not
    // do it.
    plugin->Release();
    plugin = nullptr;
  } else {
    return TRUE;
  }
  return FALSE;
}

CCASettingItem::~CCASettingItem() { WipeString(m_strPassword); }

void CCASettingItem::SetPassword(const std::string& password) {
  // Wiped before the assignment, which may free the old buffer with its text still in it. The
  // argument must not refer to this item's own password.
  WipeString(m_strPassword);
  m_strPassword = password;
}

void CCASettingItem::Push2CAModule() const {
  HVP_CAINFO record;
  ICAPlugin* plugin = nullptr;
  if (!OpenCAPluginFor(m_strUID, "CCASettingItem::Push2CAModule()", record, plugin)) return;
  const std::string signer = RecordFieldText(record.signer, sizeof record.signer);
  plugin->SetCertificate(signer.c_str(), m_strPath.c_str(), m_strPassword.c_str(), m_nUseType);
  plugin->Release();
  WipeBytes(&record, sizeof record);
}
