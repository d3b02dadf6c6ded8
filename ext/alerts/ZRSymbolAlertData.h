#pragma once
// The symbol-alert data of the logged-in user: a login hands it the user's record, the entitlements and the
// active trade service's report settings, then switches it on; a logout forgets the user and switches it off,
// and the program's end takes it down. It keeps the alert manager it was started over (the alert library's
// interface) and is reached by the plug-ins as the application's interface 18.

#include <array>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CActReportConfig;
class IAlertMgr;
class IZRApp;

// The record a login hands over, nine texts in this order.
enum class ZRAlertInitField {
  Reserved0 = 0,
  Edition = 1,
  UserID = 2,
  Reserved3 = 3,
  Language = 4,
  UserKey = 5,
  Reserved6 = 6,
  Reserved7 = 7,
  PullServer = 8,
};
constexpr int kZRAlertInitFieldCount = 9;
using ZRSymbolAlertInitRecord = std::array<std::string, kZRAlertInitFieldCount>;

class IZRSymbolAlertData {
 public:
  virtual ~IZRSymbolAlertData() = default;
  // The active trade service's report settings (null: none); the data does not own them.
  virtual void SetActReportConfig(const CActReportConfig* config) = 0;
  // The user's record and the entitlements text ("EXCHAUTH").
  virtual void SetInitData(const ZRSymbolAlertInitRecord& record, const std::string& exchAuth) = 0;
  // 1 switches the data on, 0 off.
  virtual void Enable(int on) = 0;
};

class CZRSymbolAlertData : public IZRSymbolAlertData {
 public:
  explicit CZRSymbolAlertData(IAlertMgr* alertMgr) : alertMgr_(alertMgr) {}

  void SetActReportConfig(const CActReportConfig* config) override { config_ = config; }
  void SetInitData(const ZRSymbolAlertInitRecord& record, const std::string& exchAuth) override;
  void Enable(int on) override { enabled_ = on != 0; }
  void SetAlertMgr(IAlertMgr* alertMgr) { alertMgr_ = alertMgr; }
  // The logout: the user's record, entitlements and report settings are forgotten and the data is off.
  void Logout();

  bool IsEnabled() const { return enabled_; }
  IAlertMgr* GetAlertMgr() const { return alertMgr_; }
  const CActReportConfig* GetActReportConfig() const { return config_; }
  const std::string& GetField(ZRAlertInitField field) const { return record_[static_cast<size_t>(field)]; }
  const std::string& GetExchAuth() const { return exchAuth_; }

 private:
  IAlertMgr* alertMgr_ = nullptr;
  const CActReportConfig* config_ = nullptr;
  ZRSymbolAlertInitRecord record_;
  std::string exchAuth_;
  bool enabled_ = false;
};

// The program's one symbol-alert data: made over the alert manager at the first login (a later login keeps it and
// takes the new manager), null before that and after FinitZRSymbolAlertData. FALSE without an alert manager.
BOOL InitZRSymbolAlertData(IAlertMgr* alertMgr);
CZRSymbolAlertData* GetIZRSymbolAlertData();
// A logout: the data forgets the user (it stays for the next login).
void LogoutZRSymbolAlertData();
// The program's end: the data goes.
void FinitZRSymbolAlertData();

// The symbol-alert manager learns the data its alerts come from and the application it serves; Fini forgets both
// and drops every alert it showed.
void InitZRSymbolAlertMgr(IZRSymbolAlertData* data, IZRApp* app);
void FiniZRSymbolAlertMgr();
IZRSymbolAlertData* GetZRSymbolAlertMgrData();
IZRApp* GetZRSymbolAlertMgrApp();
