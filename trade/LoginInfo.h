#pragma once
// The login server list (Kvs.cfg beside the program): the servers of the login service with their addresses,
// service paths and backup flags, read once at start-up before any service manager starts.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// One login server. Texts are cut to their field's byte limit in the user's code page.
struct KvsServerEntry {
  static constexpr size_t kNameMax = 64;
  static constexpr size_t kAddressMax = 128;
  static constexpr size_t kPathMax = 260;
  static constexpr size_t kSpareMax = 64;

  std::string name;
  std::string address;
  std::string path;
  std::string spare;
  short backup = 0;  // 1 backup server, 0 primary
};

class CLoginInfo {
 public:
  CLoginInfo();
  virtual ~CLoginInfo();

  // The file is Kvs.cfg in that folder.
  void SetPath(const std::string& folder);
  const std::string& GetFilePath() const { return filePath_; }
  // Builds the list: the file, else the older registry values (then the file is written anew and the registry
  // values retired), else the two default resource strings (then the file is written).
  BOOL Init();
  BOOL LoadFile();
  BOOL LoadRegistry();
  BOOL LoadResources();
  BOOL SaveFile();
  BOOL RetireRegistrySource();
  // Appends an entry from "address/path"; FALSE for an empty text, TRUE (nothing added) without a slash.
  BOOL AddServer(const std::string& text, BOOL isPrimary);
  // Appends the entries (owned by this object) to out in list order; nothing for a null out.
  void CopyServers(std::vector<const KvsServerEntry*>* out) const;
  void Clear();

  const std::vector<const KvsServerEntry*>& GetServers() const { return view_; }
  int GetEnableHostSel() const { return enableHostSel_; }

 private:
  std::vector<std::unique_ptr<KvsServerEntry>> servers_;
  std::vector<const KvsServerEntry*> view_;
  int enableHostSel_ = 0;
  std::string filePath_;
};
