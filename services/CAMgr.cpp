#include "services/CAMgr.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "config/ProtectedStore.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/base/XMLHelper.h"
#include "ext/trade/DealMgr.h"
#include "plugins/interface/ICAPlugin.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/XmlEscape.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccount.h"
#include "trade/TradeFunctions.h"
#include "util/MacAddress.h"

namespace {

// The enciphered file is readable by its owner only, like every file holding a secret.
constexpr unsigned kCAFileMode = 0600;
// The address the network list shows for an adapter without one; such an entry names no network.
constexpr const char* kNoAddress = "0.0.0.0";
// The resource language of a Simplified Chinese build, which writes the file in GB2312; any other (Traditional
// Chinese, the program's own language) writes Big5.
constexpr const char* kSimplifiedLang = "CN";

// The network address text of the file's Info element: the first adapter with an address, else the last one.
std::string NetworkAddressText() {
  std::vector<std::string> list;
  if (GetMacAddressList(list, true) <= 0 || list.empty()) return std::string();
  for (const std::string& entry : list)
    if (entry.find(kNoAddress) == std::string::npos) return entry;
  return list.back();
}

// Asks the plug-in a GetInfo request of that kind about the record's signer (its key in the second text), value
// given. The request comes back with the plug-in's answer in its texts and value.
void AskInfo(ICAPlugin* plugin, int kind, const HVP_CAINFO& record, int value, CA_INFO_REQUEST& request) {
  std::memset(&request, 0, sizeof request);
  request.kind = kind;
  request.value = value;
  std::string signer = RecordFieldText(record.signer, sizeof record.signer);
  std::string key = RecordFieldText(record.signerKey, sizeof record.signerKey);
  std::strncpy(request.text1, signer.c_str(), sizeof request.text1 - 1);
  std::strncpy(request.text2, key.c_str(), sizeof request.text2 - 1);
  WipeString(key);
  plugin->GetInfo(&request);
}

// The answer texts of a text request, only when the plug-in says it answered (value 1): otherwise the texts still
// hold what was handed in, the signer's key among them, which must never reach a window.
bool Answered(const CA_INFO_REQUEST& request) { return request.value == 1; }

}  // namespace

CCAMgr::CCAMgr(std::function<CTradeSvcAccount*()> activeService, std::function<std::string()> dataFolder)
    : m_activeService(std::move(activeService)), m_dataFolder(std::move(dataFolder)) {}

CCAMgr::~CCAMgr() { RemoveAll(); }

void CCAMgr::RemoveAll() { m_mapUIDs.clear(); }

std::string CCAMgr::MainUID() const {
  CTradeSvcAccount* service = m_activeService ? m_activeService() : nullptr;
  return service != nullptr ? service->UpdateMainUID() : std::string();
}

void CCAMgr::SetPathWhenEmpty() {
  if (m_strPath.empty() && m_dataFolder) m_strPath = m_dataFolder() + "/" + kFileName;
}

std::string CCAMgr::LoadXMLContent() const {
  std::string stored;
  if (!ReadFileContent(m_strPath, &stored)) {
    // Before the user's first save of the certificate settings there is no file: that is no fault.
    KVLogLine(KVLOG_MAIN, PathExists(m_strPath) ? KVLOG_FAILURE : KVLOG_INFO,
              "CCAMgr::LoadXMLContent !FileEnc.Open, strPath=[%s]", m_strPath.c_str());
    return std::string();
  }
  // The enciphered text is one line; its lines are joined without separators.
  std::string joined;
  joined.reserve(stored.size());
  for (char c : stored)
    if (c != '\n' && c != '\r') joined += c;
  std::string plain;
  if (!DecryptText(joined, plain)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::LoadXMLContent the file does not decipher, strPath=[%s]",
              m_strPath.c_str());
    return std::string();
  }
  return plain;
}

bool CCAMgr::LoadData() {
  RemoveAll();
  CTradeSvcAccount* service = m_activeService ? m_activeService() : nullptr;
  if (service == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::LoadData() !pTSA");
    return false;
  }
  SetPathWhenEmpty();
  std::string content = LoadXMLContent();
  if (content.empty()) {
    KVLogLine(KVLOG_MAIN, PathExists(m_strPath) ? KVLOG_FAILURE : KVLOG_INFO,
              "CCAMgr::LoadData() strContent.IsEmpty()");
    return false;
  }
  pugi::xml_document doc;
  BOOL parsed = CXMLHelper::ParseXMLText(content, doc);
  WipeString(content);
  if (!parsed) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::LoadData() !CXMLHelper::ParseXML");
    return false;
  }
  pugi::xml_node info = doc.select_node("/Result/Info").node();
  if (!info) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::LoadData() pElemNode2 == NULL [/Result/Info]");
    return false;
  }
  const std::string mainUid = service->UpdateMainUID();
  const std::string fileUid = info.attribute("PrimaryUID").as_string();
  // Settings saved under another main id are not used (the file stays until the next save).
  if (!EqualsNoCase(fileUid, mainUid)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CCAMgr::LoadData() - LoginPrimaryUID:%s, XmlPrimaryUID:%s",
              HideLoginNameTail(mainUid).c_str(), HideLoginNameTail(fileUid).c_str());
    return false;
  }
  pugi::xml_node data = doc.select_node("/Result/Data").node();
  if (!data) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::LoadData() pElemNode == NULL [/Result/Data]");
    return false;
  }
  for (pugi::xml_node row : data.children()) {
    if (row.type() != pugi::node_element) continue;
    auto item = std::make_unique<CCASettingItem>();
    item->SetUID(row.attribute("UID").as_string());
    if (pugi::xml_attribute path = row.attribute("Path")) item->SetPath(path.as_string());
    if (pugi::xml_attribute stored = row.attribute("CaPW")) {
      std::string password;
      // A password that does not open under this user's key is dropped rather than used as it stands.
      if (*stored.as_string() != '\0' && !CProtectedStore::Unprotect(stored.as_string(), password))
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::LoadData() the password of UID=[%s] does not open",
                  HideLoginNameTail(item->GetUID()).c_str());
      item->SetPassword(password);
      WipeString(password);
    }
    if (pugi::xml_attribute use = row.attribute("UseType")) item->SetUseType(static_cast<short>(use.as_int()));
    item->Push2CAModule();
    m_mapUIDs[item->GetUID()] = std::move(item);
  }
  // The deciphered document held the protected passwords; pugixml's copy goes with doc.
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CCAMgr::LoadData() OK, m_strPath=[%s]", m_strPath.c_str());
  return true;
}

bool CCAMgr::SaveData() {
  CTradeSvcAccount* service = m_activeService ? m_activeService() : nullptr;
  if (service == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::SaveData() !pTSA");
    return false;
  }
  SetPathWhenEmpty();
  const bool traditional = kvRCFileGetLang() != kSimplifiedLang;
  std::string text = traditional ? "<?xml version='1.0' encoding='big5' ?>\n" : "<?xml version='1.0' encoding='gb2312' ?>\n";
  text += "<Result><Data>\n";
  for (const auto& [uid, item] : m_mapUIDs) {
    std::string protectedPassword =
        item->GetPassword().empty() ? std::string() : CProtectedStore::Protect(item->GetPassword());
    text += StrFormat("<Row UID='%s' Path='%s' CaPW='%s' UseType='%d' />\n", EscapeXmlText(uid).c_str(),
                      EscapeXmlText(item->GetPath()).c_str(), protectedPassword.c_str(), item->GetUseType());
  }
  text += "</Data>\n";
  text += StrFormat("<Info PrimaryUID='%s' Mac='%s' />\n", EscapeXmlText(service->UpdateMainUID()).c_str(),
                    EscapeXmlText(NetworkAddressText()).c_str());
  text += "</Result>";
  std::string bytes = FromUtf8(text, traditional ? CodePage::Big5 : CodePage::Gbk, Unmappable::XmlReference);
  WipeString(text);
  std::string cipher;
  BOOL enciphered = EncryptText(bytes, cipher);
  WipeString(bytes);
  if (!enciphered) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::SaveData() !CTradeEncryptUtil::EncryptMessage");
    return false;
  }
  // Written whole or not at all: a failed save keeps every setting the old file held.
  if (!WriteFileAtomic(m_strPath, cipher + "\n", kCAFileMode)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::SaveData() !file.Open, strPath=[%s]", m_strPath.c_str());
    return false;
  }
  return true;
}

bool CCAMgr::AddData(const std::string& uid, const std::string& path, const std::string& password) {
  std::unique_ptr<CCASettingItem>& slot = m_mapUIDs[uid];
  if (!slot) slot = std::make_unique<CCASettingItem>();
  slot->SetUID(uid);
  slot->SetPath(path);
  slot->SetPassword(password);
  slot->SetUseType(m_nDefaultUseType);
  slot->Push2CAModule();
  return true;
}

bool CCAMgr::GetData(const std::string& uid, std::string& path, std::string& password, int& useType) const {
  auto it = m_mapUIDs.find(uid);
  if (it == m_mapUIDs.end()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::GetData !m_mapUIDs.Lookup, strKey=[%s]",
              HideLoginNameTail(uid).c_str());
    return false;
  }
  path = it->second->GetPath();
  password = it->second->GetPassword();
  useType = it->second->GetUseType();
  return true;
}

bool CCAMgr::CleanModule() {
  CTradeSvcAccount* service = m_activeService ? m_activeService() : nullptr;
  if (service == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::CleanModule() !pTSA");
    return false;
  }
  HVP_CAINFO record;
  ICAPlugin* plugin = nullptr;
  if (!OpenCAPluginFor(service->UpdateMainUID(), "CCAMgr::CleanModule()", record, plugin)) return false;
  plugin->CleanModule();
  plugin->Release();
  WipeBytes(&record, sizeof record);
  return true;
}

bool CCAMgr::GetCAInfo(const std::string& uid, const std::string& path, const std::string& password,
                       std::string& status, std::string& range, std::string& certificate) {
  if (path.empty() || password.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::GetCAInfo strPath.IsEmpty() || strPW.IsEmpty()");
    return false;
  }
  HVP_CAINFO record;
  ICAPlugin* plugin = nullptr;
  if (!OpenCAPluginFor(uid, "CCAMgr::GetCAInfo", record, plugin)) return false;
  std::string signer = RecordFieldText(record.signer, sizeof record.signer);
  std::string key = RecordFieldText(record.signerKey, sizeof record.signerKey);
  plugin->SetCertificate(signer.c_str(), path.c_str(), password.c_str(), m_nDefaultUseType);
  int result = plugin->GetCertStatus(signer.c_str(), key.c_str());
  WipeString(key);
  bool ok = false;
  if (result != 0) {
    status = LoadString(result == kCACertStatusWrongPassword ? IDS_CA_STATUS_WRONG_PASSWORD : IDS_CA_STATUS_UNUSABLE);
    const char* which = result == kCACertStatusWrongPassword ? "nRet == 5071"
                        : result == kCACertStatusUnusable    ? "nRet == 5010"
                                                             : "nRet != 0";
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCAMgr::GetCAInfo, strStatus=[%s] %s", status.c_str(), which);
  } else {
    CA_INFO_REQUEST request;
    AskInfo(plugin, CA_INFO_CERT_CHECKED, record, 0, request);
    // A plug-in that answers without dates gives no range (not a lone "~").
    if (Answered(request) && (request.text1[0] != '\0' || request.text2[0] != '\0'))
      range = StrFormat("%s~%s", request.text1, request.text2);
    AskInfo(plugin, CA_INFO_CERT_CHECKED_ONE, record, 0, request);
    if (Answered(request)) certificate = request.text1;
    int days = kCAInfoDefaultWarnDays;
    CDealMgr* deal = DealMgr();
    if (deal == nullptr || !deal->GetCASetting(deal->GetActServiceTSID(), &days)) days = kCAInfoDefaultWarnDays;
    AskInfo(plugin, CA_INFO_CERT_EXPIRY, record, days, request);
    // Any other answer keeps the status text the caller passed in.
    if (request.value == CA_CERT_VALID) status = LoadString(IDS_CA_STATUS_VALID);
    else if (request.value == CA_CERT_EXPIRING) status = LoadString(IDS_CA_STATUS_EXPIRING);
    else if (request.value == CA_CERT_EXPIRED) status = LoadString(IDS_CA_STATUS_EXPIRED);
    WipeBytes(&request, sizeof request);
    ok = true;
  }
  plugin->Release();
  WipeBytes(&record, sizeof record);
  return ok;
}

std::vector<std::string> CCAMgr::GetUIDs() const {
  std::vector<std::string> uids;
  for (const auto& entry : m_mapUIDs) uids.push_back(entry.first);
  return uids;
}
