#pragma once
// The login identities a user keeps for the active trade service, beside the main id they logged in with: their
// passwords, account rows and permission flags, and one default account per account type. They are kept in one
// file per main id whose last element is a keyed digest of the rest, so a file changed outside the program is
// noticed at the next load.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/IAccountMgr.h"
#include "platform/core/WinTypes.h"
#include "services/UIDItem.h"

class CTradeSvcAccount;

// Check states after a load: the message ids the callers show.
constexpr int kAccountFileNoInfo = 47781;
constexpr int kAccountFileHashError = 47782;

class CAccountMgr : public IAccountMgr {
 public:
  // activeService: the account record of the active trade service (null when none); its main UID names the file.
  explicit CAccountMgr(std::function<CTradeSvcAccount*()> activeService);
  ~CAccountMgr() override;
  CAccountMgr(const CAccountMgr&) = delete;
  CAccountMgr& operator=(const CAccountMgr&) = delete;

  static constexpr const char* kFileSuffix = "-AccountMgr.xml";

  // Empties the manager and loads the main id's file from the folder; TRUE when the document was read.
  BOOL Reload(const std::string& folder);
  // Writes the file (an empty path: the manager's own); FALSE when it cannot be written.
  BOOL SaveFile(const std::string& path);
  BOOL DeleteFile();
  int GetCheckState() const { return checkState_; }
  const std::string& GetFilePath() const { return filePath_; }
  const std::string& GetFileContent() const { return fileText_; }

  int GetUIDCount() const { return static_cast<int>(items_.size()); }
  CUIDItem* GetUIDItem(int n) const;
  int GetFileUIDCount() const { return static_cast<int>(loaded_.size()); }
  CUIDItem* GetFileUIDItem(int n) const;
  // The identity of that id (letter case aside), its password replaced by a non-empty one; else a new one.
  CUIDItem* AddUIDItem(const std::string& uid, const std::string& password);
  // Deletes the first identity of that id (letter case aside); FALSE when none.
  BOOL DelUIDItem(const std::string& uid);

  std::string GetDefaultAccount(const std::string& typeKey) const override;
  void SetDefaultAccount(const std::string& typeKey, const std::string& accountId);
  void GetUIDList(std::vector<std::string>& list) const override;

  // TRUE when an identity of exactly that id exists (type 0) or has an account of that type (1, 2 or 3).
  BOOL HasUID(const std::string& uid, int accountType) const;
  // The flag n of an account of a listed identity; -1 when never set or no such identity.
  int GetAccountFlag(const std::string& loginId, const std::string& keyId, const std::string& accountNo,
                     int accountType, int flag) const;
  // The key of flag n of an account: key id, "_", account number and the type's letter, then "_" and n.
  static std::string FlagKey(const std::string& keyId, const std::string& accountNo, int accountType, int flag);

 private:
  void Empty();
  void LoadFileAndCheck();
  // The keyed digest of the file text before its <Info> element, bound to the file's name; empty without a key.
  std::string Digest(const std::string& body) const;

  std::function<CTradeSvcAccount*()> activeService_;
  std::vector<std::unique_ptr<CUIDItem>> items_;
  std::map<std::string, std::string> defaults_;
  std::string filePath_;
  std::string fileName_;
  int checkState_ = 0;
  std::vector<CUIDItem*> loaded_;
  std::string fileText_;
};
