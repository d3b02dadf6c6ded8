#pragma once
// The certificate settings of the login ids of the active trade service: per id the certificate file, its password
// and a usage type, kept for the user in one enciphered file (Data/CASetting.xml.enc) and handed to the
// certificate plug-in as soon as a setting is loaded or changed, so that it signs for each id with its own file.
// One manager for the run, made by the frame manager.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "services/CASettingItem.h"

class CTradeSvcAccount;

// Status texts of GetCAInfo.
constexpr UINT IDS_CA_STATUS_VALID = 38923;
constexpr UINT IDS_CA_STATUS_EXPIRING = 38924;
constexpr UINT IDS_CA_STATUS_EXPIRED = 38925;
constexpr UINT IDS_CA_STATUS_UNUSABLE = 38927;
constexpr UINT IDS_CA_STATUS_WRONG_PASSWORD = 38928;
// The plug-in's two refusals of a certificate the callers tell apart.
constexpr int kCACertStatusUnusable = 5010;
constexpr int kCACertStatusWrongPassword = 5071;
// The days of warning GetCAInfo asks about when the trade service has no certificate setting.
constexpr int kCAInfoDefaultWarnDays = 30;

class CCAMgr {
 public:
  // activeService: the record of the active trade service (null when none); its main id owns the file.
  // dataFolder: the user's Data folder, where the file lies.
  CCAMgr(std::function<CTradeSvcAccount*()> activeService, std::function<std::string()> dataFolder);
  virtual ~CCAMgr();
  CCAMgr(const CCAMgr&) = delete;
  CCAMgr& operator=(const CCAMgr&) = delete;

  static constexpr const char* kFileName = "CASetting.xml.enc";

  // Replaces every setting by those of the file and pushes each; false (nothing loaded) when the file is missing,
  // does not decipher or parse, or was saved under another main id.
  bool LoadData();
  // Writes every setting; false (the old file kept) when there is no active service or it cannot be written.
  bool SaveData();
  // Stores or replaces the id's setting with the default usage type and pushes it.
  bool AddData(const std::string& uid, const std::string& path, const std::string& password);
  // Copies the id's setting out; false (outputs untouched) when it has none.
  bool GetData(const std::string& uid, std::string& path, std::string& password, int& useType) const;
  int GetUseType() const { return m_nDefaultUseType; }
  // Has the plug-in of the main id clean its module.
  bool CleanModule();
  // Asks the plug-in about a certificate file and password for the id: its status text, validity range and
  // certificate text. false with an empty file or password (nothing asked) or when the plug-in refuses it.
  bool GetCAInfo(const std::string& uid, const std::string& path, const std::string& password, std::string& status,
                 std::string& range, std::string& certificate);

  const std::string& GetFilePath() const { return m_strPath; }
  int GetCount() const { return static_cast<int>(m_mapUIDs.size()); }
  // The ids that have a setting, in id order.
  std::vector<std::string> GetUIDs() const;

 private:
  void RemoveAll();
  void SetPathWhenEmpty();
  std::string LoadXMLContent() const;
  std::string MainUID() const;

  std::function<CTradeSvcAccount*()> m_activeService;
  std::function<std::string()> m_dataFolder;
  // Login id (exact) to its setting, in id order as the file lists them.
  std::map<std::string, std::unique_ptr<CCASettingItem>> m_mapUIDs;
  std::string m_strPath;
  int m_nDefaultUseType = kCADefaultUseType;
};
