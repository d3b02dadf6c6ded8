#pragma once
// One login identity the user keeps for a trade service: its id and password, a state, the certificate it signs
// with, its account rows with their use flags and a table of numbered account flags (the permission flags).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_node;
}

// The identity's certificate settings.
class CCaItem {
 public:
  // Reads ID, KeyPath, CaPW (protected) and CaMethod where present.
  void Load(const pugi::xml_node& element);
  // The certificate attributes of the identity's element; FALSE and nothing when there is no key path.
  BOOL FormatAttributes(std::string& out) const;

  std::string id;
  std::string keyPath;
  std::string password;
  int method = 1;
};

// One account row: the account id and whether the user uses it.
struct AccItem {
  std::string id;
  int use = 1;
};

class CUIDItem {
 public:
  CUIDItem() = default;
  ~CUIDItem();
  CUIDItem(const CUIDItem&) = delete;
  CUIDItem& operator=(const CUIDItem&) = delete;

  const std::string& GetUID() const { return uid_; }
  void SetUID(const std::string& uid) { uid_ = uid; }
  const std::string& GetPassword() const { return password_; }
  // An empty password leaves the stored one.
  void SetPassword(const std::string& password);
  int GetState() const { return state_; }
  void SetState(int state) { state_ = state; }
  CCaItem& GetCaItem() { return ca_; }
  const CCaItem& GetCaItem() const { return ca_; }

  void AddAccount(const std::string& id, int use);
  // Deletes the account rows and empties the flag table.
  void ClearAccounts();
  int GetAccountCount() const { return static_cast<int>(accounts_.size()); }
  const AccItem* GetAccount(int n) const;
  // TRUE when the first row of exactly that id is in use; FALSE for an empty id or none.
  BOOL IsAccountUsed(const std::string& id) const;
  // -1 for a key never set.
  int GetFlag(const std::string& key) const;
  void SetFlag(const std::string& key, int value);

  // Reads the identity from its element; FALSE (nothing kept) when it has no id or an account row is unreadable.
  BOOL Load(const pugi::xml_node& element);
  // Appends the identity's lines of the account file.
  void AppendXml(std::string& text) const;

 private:
  std::map<std::string, int> flags_;
  std::vector<AccItem> accounts_;
  CCaItem ca_;
  std::string uid_;
  std::string password_;
  int state_ = 1;
};
