#pragma once
// One login id's certificate setting (the certificate file, its password and the usage type), and how a setting
// reaches the certificate plug-in of the active trade service, which then signs for that id with that file.

#include <string>

#include "ext/trade/TradeRecords.h"

class ICAPlugin;

// The usage type a setting gets when it is made or stored again.
constexpr int kCADefaultUseType = 1;
// The account types whose certificate record is asked for a login id: securities first, then futures.
constexpr int kCAAccountTypeStock = 1;
constexpr int kCAAccountTypeFutures = 2;

// The certificate plug-in of the active trade service for a login id: the id's certificate record (securities,
// else futures), its plug-in loaded and initialised with the record's parameter. On FALSE a line starting with
// unit names the step that failed (at the failure level) and nothing is held; on TRUE the caller releases the
// plug-in and wipes the record.
BOOL OpenCAPluginFor(const std::string& uid, const char* unit, HVP_CAINFO& record, ICAPlugin*& plugin);
// The plug-in a certificate record names, loaded and initialised with the record's parameter; FALSE (nothing held,
// a line starting with unit logged) when the record names none or it cannot be loaded or initialised.
BOOL OpenCAPluginOf(const HVP_CAINFO& record, const char* unit, ICAPlugin*& plugin);

class CCASettingItem {
 public:
  CCASettingItem() = default;
  virtual ~CCASettingItem();
  CCASettingItem(const CCASettingItem&) = delete;
  CCASettingItem& operator=(const CCASettingItem&) = delete;

  const std::string& GetUID() const { return m_strUID; }
  const std::string& GetPath() const { return m_strPath; }
  const std::string& GetPassword() const { return m_strPassword; }
  int GetUseType() const { return m_nUseType; }
  void SetUID(const std::string& uid) { m_strUID = uid; }
  void SetPath(const std::string& path) { m_strPath = path; }
  void SetPassword(const std::string& password);
  void SetUseType(int useType) { m_nUseType = useType; }

  // Hands the setting to the plug-in; each failure is logged and ends the push (the setting stays kept).
  void Push2CAModule() const;

 private:
  std::string m_strUID;
  std::string m_strPath;
  std::string m_strPassword;  // in memory only; wiped when replaced or when the setting goes
  int m_nUseType = kCADefaultUseType;
};
