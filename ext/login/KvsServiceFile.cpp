#include "ext/login/KvsServiceFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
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
    account.nebAddress = neb.attribute("Address").as_string();
    account.nebAccounts = neb.attribute("Accounts").as_string();
    for (pugi::xml_node entry : neb.children("Entry"))
      account.nebEntries.emplace_back(entry.attribute("Key").as_int(0), entry.attribute("Text").as_string());
    for (pugi::xml_node server : neb.children("MsgServer"))
      account.msgServers.push_back({server.attribute("Name").as_string(), server.attribute("Host").as_string(),
                                    server.attribute("Port").as_int(0)});
  }
  for (pugi::xml_node auth : node.children("Auth")) {
    int kind = auth.attribute("Kind").as_int(-1);
    if (kind >= 0 && kind < 3) account.auth[kind].push_back(ReadAuth(auth));
  }
}

constexpr const char* kRootElement = "KvsService";

// The file's bytes into text; FALSE with a reason when it cannot be read or holds more than the largest file
// read (logged: the file was made or grown by someone other than the program).
bool ReadServiceText(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!in || ec) {
    *error = StrFormat("%s: the file cannot be read", path.c_str());
    return false;
  }
  // Read by what the file holds, not by what it said it held: it may grow meanwhile.
  const std::uintmax_t limit = CKvsServiceFile::kMaxFileBytes;
  text->assign(static_cast<std::size_t>(std::min(size, limit)), '\0');
  in.read(text->data(), static_cast<std::streamsize>(text->size()));
  text->resize(static_cast<std::size_t>(in.gcount()));
  if (size > limit || (text->size() == limit && in.peek() != std::char_traits<char>::eof())) {
    *error = StrFormat("%s: larger than the %ju bytes a login service file may have", path.c_str(), limit);
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVS service file refused: %s", error->c_str());
    text->clear();
    text->shrink_to_fit();
    return false;
  }
  return true;
}

// The records of the root's elements of one name, read from the document the first time they are asked for.
template <class Record, class Read>
const std::vector<Record>& ReadOnce(std::optional<std::vector<Record>>& kept, const pugi::xml_document* doc,
                                    const char* element, Read read) {
  if (!kept) {
    kept.emplace();
    if (doc != nullptr) {
      auto nodes = doc->child(kRootElement).children(element);
      kept->reserve(static_cast<std::size_t>(std::distance(nodes.begin(), nodes.end())));
      for (pugi::xml_node node : nodes) kept->push_back(read(node));
    }
  }
  return *kept;
}

KvsDataServers ReadDataServers(const pugi::xml_node& node) {
  KvsDataServers servers;
  servers.group = node.attribute("Group").as_string();
  CopyText(servers.block.htmlServer, sizeof(servers.block.htmlServer), node.attribute("HTML").as_string());
  CopyText(servers.block.dbServer, sizeof(servers.block.dbServer), node.attribute("DB").as_string());
  CopyText(servers.block.rtServer, sizeof(servers.block.rtServer), node.attribute("RT").as_string());
  CopyText(servers.block.rtServerPull, sizeof(servers.block.rtServerPull), node.attribute("RTPull").as_string());
  servers.block.rtPort = static_cast<WORD>(node.attribute("RTPort").as_uint(0));
  return servers;
}

KvsAccount ReadAccount(const pugi::xml_node& node) {
  KvsAccount account;
  account.name = node.attribute("Name").as_string();
  account.salt = node.attribute("Salt").as_string();
  account.hash = node.attribute("Hash").as_string();
  account.iterations = node.attribute("Iterations").as_int(0);
  account.disabled = node.attribute("Disabled").as_int(0) != 0;
  account.endDate = node.attribute("EndDate").as_string();
  ReadEntitlements(node, account);
  return account;
}

KvsUpdate ReadUpdate(const pugi::xml_node& node) {
  KvsUpdate update;
  update.item.name = node.attribute("Name").as_string();
  update.config = std::string(node.attribute("Kind").as_string()) == "Config";
  update.required = node.attribute("Required").as_bool(false);
  for (pugi::xml_node entry : node.children("Entry")) {
    update.item.entries.push_back({entry.attribute("Path").as_string(), entry.attribute("Version").as_string(),
                                   entry.attribute("Url").as_string(), entry.attribute("Extra").as_string()});
  }
  return update;
}

KvsMessage ReadMessage(const pugi::xml_node& node) {
  return {node.attribute("Seq").as_uint(0), node.attribute("Time").as_string(), node.attribute("Title").as_string(),
          node.attribute("Detail").as_string()};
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

CKvsServiceFile::CKvsServiceFile() = default;
CKvsServiceFile::~CKvsServiceFile() = default;

BOOL CKvsServiceFile::Load(const std::string& path, std::string* error) {
  std::string reason;
  std::string* err = error ? error : &reason;
  doc_.reset();
  accounts_.clear();
  tradeIdentities_.clear();
  dataServers_.reset();
  updates_.reset();
  messages_.reset();
  noMessage_.clear();
  text_.clear();
  if (!ReadServiceText(path, &text_, err)) return FALSE;
  auto doc = std::make_unique<pugi::xml_document>();
  // Parsed in place: the document's texts point into the file's bytes, which stay with it.
  pugi::xml_parse_result parsed = doc->load_buffer_inplace(text_.data(), text_.size());
  if (!parsed) {
    *err = StrFormat("%s: %s", path.c_str(), parsed.description());
    text_.clear();
    return FALSE;
  }
  pugi::xml_node root = doc->child(kRootElement);
  if (!root) {
    *err = StrFormat("%s: no KvsService element", path.c_str());
    text_.clear();
    return FALSE;
  }
  noMessage_ = root.child("NoMessage").attribute("Detail").as_string();
  doc_ = std::move(doc);
  return TRUE;
}

const KvsAccount* CKvsServiceFile::FindAccount(const std::string& name) const {
  if (!doc_ || name.empty()) return nullptr;
  auto kept = accounts_.find(name);
  if (kept != accounts_.end()) return &kept->second;
  for (pugi::xml_node node : doc_->child(kRootElement).children("Account")) {
    if (name == node.attribute("Name").as_string()) return &accounts_.emplace(name, ReadAccount(node)).first->second;
  }
  return nullptr;
}

// A trade identity has no password here: its trade login checked it. It has the entitlements of an account.
const KvsAccount* CKvsServiceFile::FindTradeIdentity(const std::string& tsid, const std::string& uid) const {
  if (!doc_ || tsid.empty() || uid.empty()) return nullptr;
  const std::pair<std::string, std::string> key{tsid, uid};
  auto kept = tradeIdentities_.find(key);
  if (kept != tradeIdentities_.end()) return &kept->second;
  for (pugi::xml_node node : doc_->child(kRootElement).children("TradeIdentity")) {
    if (tsid != node.attribute("TSID").as_string() || uid != node.attribute("UID").as_string()) continue;
    KvsAccount entitlements;
    entitlements.name = uid;
    ReadEntitlements(node, entitlements);
    return &tradeIdentities_.emplace(key, std::move(entitlements)).first->second;
  }
  return nullptr;
}

const std::vector<KvsDataServers>& CKvsServiceFile::GetDataServers() const {
  return ReadOnce(dataServers_, doc_.get(), "DataServers", ReadDataServers);
}

const std::vector<KvsUpdate>& CKvsServiceFile::GetUpdates() const {
  return ReadOnce(updates_, doc_.get(), "Update", ReadUpdate);
}

const std::vector<KvsMessage>& CKvsServiceFile::GetMessages() const {
  return ReadOnce(messages_, doc_.get(), "Message", ReadMessage);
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
    std::string text;
    // A file too large to read is left as it is, as a damaged one is.
    if (!ReadServiceText(path, &text, err)) return FALSE;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
      // A damaged file is never overwritten: its other accounts would be lost.
      *err = StrFormat("%s: %s", path.c_str(), parsed.description());
      return FALSE;
    }
  }
  pugi::xml_node root = doc.child(kRootElement);
  if (!root) root = doc.append_child(kRootElement);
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
