/*
 * Keeps the identities of one trade service in a list and finds them by a linear search on the
 * UID; accounts, certificate records and login state are then handled by the CUserAcc found. List
 * order matters: new identities go to the end and SwapUsers exchanges places. The main UID names
 * the file through which LoadUidFile carries identities from one run to the next, while the
 * current UID picks the identity whose key goes into the web headers. AddAccInfo creates a missing
 * identity; the other calls that take a UID leave the list as it is when they find none.
 */
#include "services/TradeSvcAccount.h"

#include <algorithm>
#include <cstring>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/XmlText.h"
#include "ext/base/XMLHelper.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"

#include "platform/core/StrFormat.h"
#include "services/RecordField.h"

namespace {

// The broker code every header block carries.
constexpr const char* kBrokerCode = "TIRO";
// The identity file: its folder under the user folder, extension and section.
constexpr const char* kUidFolder = "UID";
constexpr const char* kUidExtension = ".uid";
constexpr const char* kUidSection = "TSUID";
constexpr const char* kUidAssoc = "Assoc";


}  // namespace

// The comparison is exact. The list owns the identity; the pointer survives additions and swaps,
// because only the owning pointers move, but not RemoveUser with remove or Clear(TRUE).
CUserAcc* CTradeSvcAccount::FindUserAcc(const std::string& uid) const {
  for (const auto& user : users_) {
    if (user->GetUID() == uid) return user.get();
  }
  return nullptr;
}

CUserAcc* CTradeSvcAccount::GetUserAcc(int n) const {
  if (n < 0 || n >= GetUserCount()) return nullptr;
  return users_[static_cast<size_t>(n)].get();
}

// For a UID already listed the given display UID is dropped and the old one stays.
BOOL CTradeSvcAccount::AddUserAcc(const std::string& uid, const std::string& dispUid) {
  if (FindUserAcc(uid) == nullptr) users_.push_back(std::make_unique<CUserAcc>(uid, dispUid));
  return TRUE;
}

BOOL CTradeSvcAccount::AddAccInfo(const AccInfo& record) {
  std::string uid = RecordFieldText(record.uid, sizeof record.uid);
  CUserAcc* user = FindUserAcc(uid);
  if (user == nullptr) {
    AddUserAcc(uid, RecordFieldText(record.dispUid, sizeof record.dispUid));
    // The search is repeated because AddUserAcc returns no pointer; it finds the identity just
    // appended.
    user = FindUserAcc(uid);
  }
  user->AddAccount(record);
  return TRUE;
}

BOOL CTradeSvcAccount::AddLoginRecord(const std::string& uid, const HVP_CAINFO& record) {
  CUserAcc* user = FindUserAcc(uid);
  if (user == nullptr) return FALSE;
  user->AddLoginRecord(record);
  return TRUE;
}

BOOL CTradeSvcAccount::ClearLoginRecords(const std::string& uid) {
  CUserAcc* user = FindUserAcc(uid);
  if (user == nullptr) return FALSE;
  user->ClearLoginRecords();
  return TRUE;
}

// With remove FALSE the identity keeps its list place, and its login value is not reset here as
// Clear does.
BOOL CTradeSvcAccount::RemoveUser(const std::string& uid, BOOL remove) {
  auto it = std::find_if(users_.begin(), users_.end(), [&](const auto& user) { return user->GetUID() == uid; });
  if (it == users_.end()) return FALSE;
  (*it)->ClearAccounts();
  (*it)->ClearLoginRecords();
  if (remove) users_.erase(it);
  return TRUE;
}

BOOL CTradeSvcAccount::SwapUsers(const std::string& uid1, const std::string& uid2) {
  auto find = [&](const std::string& uid) {
    return std::find_if(users_.begin(), users_.end(), [&](const auto& user) { return user->GetUID() == uid; });
  };
  auto first = find(uid1);
  auto second = find(uid2);
  if (first == users_.end() || second == users_.end()) return FALSE;
  std::iter_swap(first, second);
  return TRUE;
}

void CTradeSvcAccount::SetAuthKey(const std::string& uid, const std::string& key) {
  if (CUserAcc* user = FindUserAcc(uid)) user->SetAuthKey(key);
}

CUserAcc* CTradeSvcAccount::SetLoggedIn(const std::string& uid, int value) {
  CUserAcc* user = FindUserAcc(uid);
  if (user != nullptr) user->SetLoggedIn(value);
  return user;
}

int CTradeSvcAccount::GetLoggedIn(const std::string& uid) const {
  CUserAcc* user = FindUserAcc(uid);
  return user != nullptr ? user->GetLoggedIn() : 0;
}

// The current and main UID stay set, even when the identities go; ResetUIDs clears those.
BOOL CTradeSvcAccount::Clear(BOOL removeIdentities) {
  for (const auto& user : users_) {
    user->ClearAccounts();
    user->ClearLoginRecords();
    user->SetLoggedIn(0);
  }
  if (removeIdentities) users_.clear();
  return TRUE;
}

std::string CTradeSvcAccount::GetHttpHeaders(const std::string& accountId, const std::string& stockId) const {
  CUserAcc* current = FindUserAcc(uid_);
  if (current == nullptr) return std::string();
  const std::pair<const char*, std::string> headers[] = {
      {"X-YV-UIDMAIN", mainUid_},          {"X-YV-UID", uid_},         {"X-YV-AID", accountId},
      {"X-YV-AUTHKEY", current->GetAuthKey()}, {"X-YV-BID", kBrokerCode}, {"X-YV-STKID", stockId},
  };
  std::string block;
  for (const auto& [name, value] : headers) {
    // A header without a value is left out entirely: an empty stockId gives no X-YV-STKID line
    // rather than an empty one.
    if (!value.empty()) block += StrFormat("%s: %s\r\n", name, value.c_str());
  }
  return block;
}

std::string CTradeSvcAccount::GetUidFilePath() const {
  // The UID comes from the trade server: it names a file only when it is one plain name.
  if (!CConfig::IsSafePathComponent(mainUid_ + kUidExtension)) return std::string();
  return CConfig::GetUserPath(FALSE) + "/" + kUidFolder + "/" + mainUid_ + kUidExtension;
}

BOOL CTradeSvcAccount::LoadUidFile(BOOL load) {
  std::string path = GetUidFilePath();
  if (load) {
    pugi::xml_document doc;
    if (path.empty() || !CXMLHelper::ParseXMLFile(path, doc)) return FALSE;
    pugi::xml_node root = doc.child(kUidSection);
    if (!root) return FALSE;
    // Only the Assoc children are read. The main identity stands in the root's own attributes and
    // is not added from there.
    for (pugi::xml_node assoc : root.children(kUidAssoc)) {
      std::string uid = assoc.attribute("UID").as_string();
      std::string dispUid = assoc.attribute("DispUID").as_string();
      // A missing attribute reads as an empty string, so an incomplete entry is skipped. Entries
      // already in the list change nothing.
      if (!uid.empty() && !dispUid.empty()) AddUserAcc(uid, dispUid);
    }
    return TRUE;
  }
  // One identity has nothing to remember: an older file stays as it is.
  if (GetUserCount() <= 1) return TRUE;
  CUserAcc* main = FindUserAcc(mainUid_);
  if (main == nullptr || path.empty()) return FALSE;
  // The document is built in memory and the file is touched only by the last step, so a return
  // before that leaves an existing file as it was.
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(kUidSection);
  root.append_attribute("UID") = main->GetUID().c_str();
  root.append_attribute("DispUID") = main->GetDispUID().c_str();
  for (const auto& user : users_) {
    // The main identity is already written in the root. The others follow in list order, which is
    // the order a later load appends them in.
    if (user->GetUID() == mainUid_) continue;
    pugi::xml_node assoc = root.append_child(kUidAssoc);
    assoc.append_attribute("UID") = user->GetUID().c_str();
    assoc.append_attribute("DispUID") = user->GetDispUID().c_str();
  }
  std::string folder = CConfig::GetUserPath(FALSE) + "/" + kUidFolder;
  if (!FolderExists(folder) && !CreateFolderTree(folder)) return FALSE;
  // Stored in Big5 as the file declares; a character Big5 lacks becomes a numeric reference.
  std::string bytes = "<?xml version='1.0' encoding='big5'?>\n" +
                      FromUtf8(NodeXmlText(root), CodePage::Big5, Unmappable::XmlReference) + "\n";
  return WriteFileAtomic(path, bytes) ? TRUE : FALSE;
}
