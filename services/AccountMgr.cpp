/*
 * Holds an in-memory list of login identities that is filled from one XML file and written back
 * only when SaveFile is called. Reload takes the main id from the active service, derives the file
 * name from it, checks the digest, then parses the identities and default accounts. items_ owns
 * the identities, while loaded_ holds plain pointers to those that came from the file, so the two
 * must change together. Digest mixes in fileName_, which is why the name has to be set before a
 * file is checked or saved.
 */
#include "services/AccountMgr.h"

#include <algorithm>
#include <cstdio>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <pugixml.hpp>

#include "config/Config.h"
#include "config/ProtectedStore.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/XMLHelper.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/XmlEscape.h"
#include "services/TradeSvcAccount.h"

namespace {

// Names the digest key among the user's derived keys.
constexpr const char* kDigestPurpose = "account file digest";
// SaveFile writes this exact text and LoadFileAndCheck searches for it as plain text, so both need
// the same spelling, without attributes or spaces.
constexpr const char* kInfoOpen = "<Info>";
constexpr const char* kInfoClose = "</Info>";

// Gives two lower-case digits per byte, the leading zero kept (10 becomes "0a"), so a 32-byte
// SHA-256 result is 64 characters long.
std::string HexOf(const unsigned char* bytes, unsigned int size) {
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) hex += StrFormat("%02x", bytes[i]);
  return hex;
}

// The account types' letters in flag keys; any other type is written as its number.
std::string AccountTypeLetter(int type) {
  switch (type) {
    case 1: return "S";
    case 2: return "F";
    case 3: return "HK";
    case 4: return "E";
    default: return std::to_string(type);
  }
}

}  // namespace

CAccountMgr::CAccountMgr(std::function<CTradeSvcAccount*()> activeService)
    : activeService_(std::move(activeService)) {}

CAccountMgr::~CAccountMgr() { Empty(); }

void CAccountMgr::Empty() {
  // The pointers go first, since clearing items_ destroys what they point to.
  loaded_.clear();
  items_.clear();
  defaults_.clear();
}

CUIDItem* CAccountMgr::GetUIDItem(int n) const {
  if (n < 0 || n >= GetUIDCount()) return nullptr;
  // The pointer stays good while other identities are added, because the vector holds owning
  // pointers, but not after this identity is deleted or the list is reloaded.
  return items_[static_cast<size_t>(n)].get();
}

CUIDItem* CAccountMgr::GetFileUIDItem(int n) const {
  if (n < 0 || n >= GetFileUIDCount()) return nullptr;
  return loaded_[static_cast<size_t>(n)];
}

std::string CAccountMgr::Digest(const std::string& body) const {
  std::string key;
  if (!CProtectedStore::DeriveKey(kDigestPurpose, key)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - no key for the account file digest");
    return std::string();
  }
  // With the name appended, the same text under another main id's file name gives a different
  // digest.
  std::string message = body + fileName_;
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int outLen = 0;
  const unsigned char* done =
      HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(message.data()), message.size(), out, &outLen);
  // The derived key is wiped as soon as the HMAC is done, before either return.
  OPENSSL_cleanse(key.data(), key.size());
  return done != nullptr ? HexOf(out, outLen) : std::string();
}

// Only records the outcome in checkState_; Reload goes on to parse whatever the outcome. Text
// without the tag, including the empty text of an unreadable file, gives kAccountFileNoInfo.
void CAccountMgr::LoadFileAndCheck() {
  checkState_ = 0;
  size_t info = fileText_.find(kInfoOpen);
  if (info == std::string::npos) {
    checkState_ = kAccountFileNoInfo;
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - LoadFileAndCheck(): Can't find <Info> tag");
    return;
  }
  size_t start = info + std::char_traits<char>::length(kInfoOpen);
  size_t end = fileText_.find(kInfoClose, start);
  // Without a closing tag, all the remaining text counts as the stored digest.
  std::string stored = fileText_.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::string computed = Digest(fileText_.substr(0, info));
  // The empty test comes first so that a missing key cannot match an empty <Info> element. The
  // sizes must agree before CRYPTO_memcmp, which reads that many bytes from both sides.
  if (computed.empty() || computed.size() != stored.size() ||
      CRYPTO_memcmp(computed.data(), stored.data(), stored.size()) != 0) {
    checkState_ = kAccountFileHashError;
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - LoadFileAndCheck(): Compare hash error");
  }
}

BOOL CAccountMgr::Reload(const std::string& folder) {
  Empty();
  CTradeSvcAccount* service = activeService_ ? activeService_() : nullptr;
  if (service == nullptr) return FALSE;
  const std::string& mainUid = service->UpdateMainUID();
  std::string name = mainUid + kFileSuffix;
  // The main id comes from the trade server: it names a file only when it is one plain name (and there is one).
  if (mainUid.empty() || !CConfig::IsSafePathComponent(name)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - Reload(): the main id names no file of ours");
    // With both names cleared, DeleteFile and a SaveFile without a path return FALSE instead of
    // touching the previous id's file.
    fileName_.clear();
    filePath_.clear();
    return FALSE;
  }
  fileName_ = name;
  filePath_ = folder + "/" + name;
  // The raw bytes are kept apart from the parsed document because the digest covers the bytes as
  // stored, not their decoded text.
  fileText_.clear();
  if (!ReadFileContent(filePath_, &fileText_)) fileText_.clear();
  LoadFileAndCheck();

  pugi::xml_document doc;
  if (!CXMLHelper::ParseXMLFile(filePath_, doc)) return FALSE;
  pugi::xml_node uids = doc.select_node("/Data/UIDs").node();
  if (!uids) return FALSE;
  for (pugi::xml_node element : uids.children()) {
    if (element.type() != pugi::node_element) continue;
    auto item = std::make_unique<CUIDItem>();
    if (!item->Load(element)) continue;
    // The pointer is taken before the move on the next line, which leaves item null.
    loaded_.push_back(item.get());
    items_.push_back(std::move(item));
  }
  pugi::xml_node defAcc = doc.select_node("/Data/DefAcc").node();
  // A file without default accounts gives FALSE, yet the identities read above stay in the list.
  if (!defAcc) return FALSE;
  for (pugi::xml_node element : defAcc.children()) {
    std::string type = element.attribute("Type").as_string();
    std::string id = element.attribute("ID").as_string();
    if (!type.empty() && !id.empty()) defaults_[type] = id;
  }
  return TRUE;
}

BOOL CAccountMgr::SaveFile(const std::string& path) {
  const std::string& target = path.empty() ? filePath_ : path;
  if (target.empty()) return FALSE;
  std::string text = "<?xml version='1.0' encoding='big5' ?>\n<Data>\n<UIDs>\n";
  for (const auto& item : items_) item->AppendXml(text);
  text += "</UIDs>\n<DefAcc>\n";
  for (const auto& [type, id] : defaults_)
    text += StrFormat("<Account Type='%s' ID='%s' />\n", EscapeXmlText(type).c_str(), EscapeXmlText(id).c_str());
  text += "</DefAcc>\n";
  // Stored in Big5 as the file declares; the digest covers the bytes as written.
  std::string bytes = FromUtf8(text, CodePage::Big5, Unmappable::XmlReference);
  // The right-hand side is complete before anything is appended, so Digest sees the bytes up to
  // and including the </DefAcc> line. That is the stretch LoadFileAndCheck cuts out in front of
  // the tag.
  bytes += kInfoOpen + Digest(bytes) + kInfoClose + "\n</Data>\n";
  if (!WriteFileAtomic(target, bytes)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - SaveFile(): cannot write the account file");
    return FALSE;
  }
  return TRUE;
}

// The list in memory and filePath_ stay as they are, so a later SaveFile creates the file again.
BOOL CAccountMgr::DeleteFile() { return !filePath_.empty() && RemoveFile(filePath_) ? TRUE : FALSE; }

CUIDItem* CAccountMgr::AddUIDItem(const std::string& uid, const std::string& password) {
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - AddUIDItem(): Add UID %s", HideLoginNameTail(uid).c_str());
  for (const auto& item : items_) {
    if (EqualsNoCase(item->GetUID(), uid)) {
      item->SetPassword(password);
      return item.get();
    }
  }
  auto item = std::make_unique<CUIDItem>();
  item->SetUID(uid);
  item->SetPassword(password);
  // A new identity goes into items_ only, so GetFileUIDCount keeps counting just the loaded ones.
  items_.push_back(std::move(item));
  return items_.back().get();
}

BOOL CAccountMgr::DelUIDItem(const std::string& uid) {
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - DelUIDItem(): Delete UID %s",
            HideLoginNameTail(uid).c_str());
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const auto& item) { return EqualsNoCase(item->GetUID(), uid); });
  if (it == items_.end()) return FALSE;
  // The pointer must leave loaded_ while the identity still exists; erasing it from items_ first
  // would leave it dangling.
  loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), it->get()), loaded_.end());
  items_.erase(it);
  return TRUE;
}

std::string CAccountMgr::GetDefaultAccount(const std::string& typeKey) const {
  auto it = defaults_.find(typeKey);
  return it != defaults_.end() ? it->second : std::string();
}

void CAccountMgr::SetDefaultAccount(const std::string& typeKey, const std::string& accountId) {
  defaults_[typeKey] = accountId;
}

void CAccountMgr::GetUIDList(std::vector<std::string>& list) const {
  list.clear();
  for (const auto& item : items_) {
    if (!item->GetUID().empty()) list.push_back(item->GetUID());
  }
}

// Needs an active service even for type 0. Types outside 0 to 3 match nothing, and the accounts
// come from the service's records, not from the file.
BOOL CAccountMgr::HasUID(const std::string& uid, int accountType) const {
  CTradeSvcAccount* service = activeService_ ? activeService_() : nullptr;
  if (service == nullptr) return FALSE;
  for (const auto& item : items_) {
    if (item->GetUID() != uid) continue;
    if (accountType == 0) return TRUE;
    if (accountType < 1 || accountType > 3) continue;
    CUserAcc* user = service->FindUserAcc(uid);
    for (int i = 0; user != nullptr && i < user->GetAccountCount(); ++i) {
      if (user->GetAccount(i)->kind == accountType) return TRUE;
    }
  }
  return FALSE;
}

std::string CAccountMgr::FlagKey(const std::string& keyId, const std::string& accountNo, int accountType, int flag) {
  // For example, key id "K1", account "77", type 3 and flag 2 give "K1_77HK_2".
  std::string key = keyId + "_" + accountNo + AccountTypeLetter(accountType);
  return StrFormat("%s_%d", key.c_str(), flag);
}

int CAccountMgr::GetAccountFlag(const std::string& loginId, const std::string& keyId, const std::string& accountNo,
                                int accountType, int flag) const {
  std::string key = FlagKey(keyId, accountNo, accountType, flag);
  for (const auto& item : items_) {
    // The first identity with the state bit set and a matching id decides, even when it lacks the
    // flag.
    if ((item->GetState() & 1) != 0 && EqualsNoCase(item->GetUID(), loginId)) return item->GetFlag(key);
  }
  return -1;
}
