#pragma once
// The trade-service proxy's object for one trade server: its configuration, connection state, user record,
// accounts and certificate records. Reference counted: whoever receives one owns one reference and releases it.

#include <string>

#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

// The configuration of one trade server: named text values, the server-and-path block and the display name.
class ITSConfig {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // A named text value (FALSE when the server has none of that name).
  virtual BOOL GetValue(const char* name, std::string* out) = 0;
  virtual BOOL GetServerInfo(HVP_SERVERINFO* out) = 0;
  // Fills out->text with the text of kind out->kind; FALSE for a kind it does not know.
  virtual BOOL GetText(HVP_CONFIGTEXT* inout) = 0;
  // The broker's branches, as records by index; FALSE for an index it has no record of.
  virtual int GetBranchCount() = 0;
  virtual BOOL GetBranch(int index, HVP_BRANCHINFO* out) = 0;

 protected:
  virtual ~ITSConfig() = default;
};

class ITSObject {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // A new reference to the configuration.
  virtual BOOL GetConfig(ITSConfig** out) = 0;
  virtual BOOL SetState(int state) = 0;
  virtual BOOL GetState(int* state) = 0;
  virtual BOOL SetUserInfo(const HVP_USERINFO* user) = 0;
  virtual BOOL ClearAccount() = 0;
  virtual BOOL AddAccount(const AccInfo* account) = 0;
  // Replaces the account of the same kind and trade id; FALSE when there is none.
  virtual BOOL UpdateAccount(const AccInfo* account) = 0;
  virtual int GetAccountCount() = 0;
  virtual BOOL GetAccount(int index, AccInfo* out) = 0;
  // Keeps a certificate record for an owner (the accounts' certificate owner text); a record of the same type
  // and owner is replaced.
  virtual BOOL AddCAInfo(const char* owner, const HVP_CAINFO* record) = 0;
  virtual BOOL GetCAInfo(int type, const char* owner, HVP_CAINFO* out) = 0;

 protected:
  virtual ~ITSObject() = default;
};
