#include "ext/login/KvsServiceFile.h"

#include <cstring>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "ext/login/PasswordHash.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/WinError.h"
#include "platform/core/TextCompare.h"

namespace {

KVS_AUTHINFO ReadAuth(const pugi::xml_node& node) {
  KVS_AUTHINFO auth{};
  CopyText(auth.id, sizeof(auth.id), node.attribute("ID").as_string());
  CopyText(auth.startDate, sizeof(auth.startDate), node.attribute("StartDate").as_string());
  CopyText(auth.endDate, sizeof(auth.endDate), node.attribute("EndDate").as_string());
  auth.valid = node.attribute("Valid").as_int(1);
  CopyText(auth.substitute, sizeof(auth.substitute), node.attribute("Substitute").as_string());
  CopyText(auth.exchTitle, sizeof(auth.exchTitle), node.attribute("ExchTitle").as_string());
  return auth;
}

// What an account or a trade identity is entitled to: its full id, login and user information, extra values,
// order-return server and authorisations.
void ReadEntitlements(const pugi::xml_node& node, KvsAccount& account) {
  account.fullId = node.attribute("FullID").as_string();
  for (pugi::xml_node info : node.children("Info")) {
    // An item with a key (item 28 per exchange) is kept apart from the plain items.
    if (pugi::xml_attribute key = info.attribute("Key")) {
      account.keyedInfo[{info.attribute("Item").as_int(-1), key.as_string()}] = info.text().as_string();
    } else {
      account.info[info.attribute("Item").as_int(-1)] = info.text().as_string();
    }
  }
  for (pugi::xml_node info : node.children("UserInfo")) {
    account.userInfo[{info.attribute("Item").as_int(-1), info.attribute("Key").as_string()}] =
        info.text().as_string();
  }
  for (pugi::xml_node extra : node.children("Extra")) {
    account.extra[extra.attribute("Key").as_string()] = extra.text().as_string();
  }
  if (pugi::xml_node neb = node.child("NEB")) {
    account.nebName = neb.attribute("Name").as_string();
    account.nebType = neb.attribute("Type").as_int(0);
    account.nebServer = neb.attribute("Server").as_string();
    account.nebAccounts = neb.attribute("Accounts").as_string();
    for (pugi::xml_node entry : neb.children("Entry"))
      account.nebEntries.emplace_back(entry.attribute("Key").as_int(0), entry.attribute("Text").as_string());
  }
  for (pugi::xml_node auth : node.children("Auth")) {
    int kind = auth.attribute("Kind").as_int(-1);
    if (kind >= 0 && kind < 3) account.auth[kind].push_back(ReadAuth(auth));
  }
}

// Holds an exclusive lock on "<file>.lock" while a writer reads, changes and replaces the file.
class CFileLock {
 public:
  explicit CFileLock(const std::string& path) {
    fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~CFileLock() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace

BOOL CKvsServiceFile::Load(const std::string& path, std::string* error) {
  accounts_.clear();
  tradeIdentities_.clear();
  dataServers_.clear();
  updates_.clear();
  messages_.clear();
  noMessage_.clear();
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    if (error) *error = StrFormat("%s: %s", path.c_str(), parsed.description());
    return FALSE;
  }
  pugi::xml_node root = doc.child("KvsService");
  if (!root) {
    if (error) *error = StrFormat("%s: no KvsService element", path.c_str());
    return FALSE;
  }
  for (pugi::xml_node node : root.children("DataServers")) {
    KvsDataServers servers;
    servers.group = node.attribute("Group").as_string();
    CopyText(servers.block.htmlServer, sizeof(servers.block.htmlServer), node.attribute("HTML").as_string());
    CopyText(servers.block.dbServer, sizeof(servers.block.dbServer), node.attribute("DB").as_string());
    CopyText(servers.block.rtServer, sizeof(servers.block.rtServer), node.attribute("RT").as_string());
    CopyText(servers.block.rtServerPull, sizeof(servers.block.rtServerPull), node.attribute("RTPull").as_string());
    servers.block.rtPort = static_cast<WORD>(node.attribute("RTPort").as_uint(0));
    dataServers_.push_back(servers);
  }
  for (pugi::xml_node node : root.children("Account")) {
    KvsAccount account;
    account.name = node.attribute("Name").as_string();
    if (account.name.empty()) continue;
    account.salt = node.attribute("Salt").as_string();
    account.hash = node.attribute("Hash").as_string();
    account.iterations = node.attribute("Iterations").as_int(0);
    account.disabled = node.attribute("Disabled").as_int(0) != 0;
    account.endDate = node.attribute("EndDate").as_string();
    ReadEntitlements(node, account);
    accounts_.push_back(std::move(account));
  }
  // A trade identity has no password here: its trade login checked it. It has the entitlements of an account.
  for (pugi::xml_node node : root.children("TradeIdentity")) {
    KvsTradeIdentity identity;
    identity.tsid = node.attribute("TSID").as_string();
    identity.entitlements.name = node.attribute("UID").as_string();
    if (identity.tsid.empty() || identity.entitlements.name.empty()) continue;
    ReadEntitlements(node, identity.entitlements);
    tradeIdentities_.push_back(std::move(identity));
  }
  for (pugi::xml_node node : root.children("Update")) {
    KvsUpdate update;
    update.item.name = node.attribute("Name").as_string();
    update.config = std::string(node.attribute("Kind").as_string()) == "Config";
    for (pugi::xml_node entry : node.children("Entry")) {
      update.item.entries.push_back({entry.attribute("Path").as_string(), entry.attribute("Version").as_string(),
                                     entry.attribute("Url").as_string(), entry.attribute("Extra").as_string()});
    }
    updates_.push_back(std::move(update));
  }
  for (pugi::xml_node node : root.children("Message")) {
    messages_.push_back({node.attribute("Seq").as_uint(0), node.attribute("Time").as_string(),
                         node.attribute("Title").as_string(), node.attribute("Detail").as_string()});
  }
  noMessage_ = root.child("NoMessage").attribute("Detail").as_string();
  return TRUE;
}

const KvsAccount* CKvsServiceFile::FindAccount(const std::string& name) const {
  for (const KvsAccount& account : accounts_) {
    if (account.name == name) return &account;
  }
  return nullptr;
}

const KvsAccount* CKvsServiceFile::FindTradeIdentity(const std::string& tsid, const std::string& uid) const {
  for (const KvsTradeIdentity& identity : tradeIdentities_) {
    if (identity.tsid == tsid && identity.entitlements.name == uid) return &identity.entitlements;
  }
  return nullptr;
}

BOOL CKvsServiceFile::SetPassword(const std::string& path, const std::string& name, const std::string& password,
                                  std::string* error, int iterations) {
  std::string reason;
  std::string* err = error ? error : &reason;
  if (name.empty() || password.empty()) {
    *err = "the account name and the password must not be empty";
    return FALSE;
  }
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  CFileLock lock(path);
  if (!lock.ok()) {
    *err = StrFormat("cannot lock %s", path.c_str());
    return FALSE;
  }
  pugi::xml_document doc;
  if (std::filesystem::exists(path, ec)) {
    pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
      // A damaged file is never overwritten: its other accounts would be lost.
      *err = StrFormat("%s: %s", path.c_str(), parsed.description());
      return FALSE;
    }
  }
  pugi::xml_node root = doc.child("KvsService");
  if (!root) root = doc.append_child("KvsService");
  pugi::xml_node account = root.find_child_by_attribute("Account", "Name", name.c_str());
  if (!account) {
    account = root.append_child("Account");
    account.append_attribute("Name") = name.c_str();
  }
  int rounds = iterations > 0 ? iterations : CPasswordHash::kIterations;
  std::string salt;
  std::string hash;
  if (!CPasswordHash::Make(password, rounds, &salt, &hash)) {
    *err = "the password hash cannot be made";
    return FALSE;
  }
  for (const char* attr : {"Salt", "Hash", "Iterations"}) {
    if (!account.attribute(attr)) account.append_attribute(attr);
  }
  account.attribute("Salt") = salt.c_str();
  account.attribute("Hash") = hash.c_str();
  account.attribute("Iterations") = rounds;
  std::ostringstream out;
  doc.save(out, "  ");
  if (!WriteFileAtomic(path, out.str(), kFileMode)) {
    *err = StrFormat("cannot write %s (error %u)", path.c_str(), static_cast<unsigned>(GetLastError()));
    return FALSE;
  }
  return TRUE;
}
