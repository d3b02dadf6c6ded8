#include "ext/alerts/ZRSymbolAlertData.h"

#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/KVLog.h"

namespace {
std::unique_ptr<CZRSymbolAlertData>& TheData() {
  static std::unique_ptr<CZRSymbolAlertData> data;
  return data;
}
struct AlertMgrBinding {
  IZRSymbolAlertData* data = nullptr;
  IZRApp* app = nullptr;
};
AlertMgrBinding& Binding() {
  static AlertMgrBinding binding;
  return binding;
}
}  // namespace

void CZRSymbolAlertData::SetInitData(const ZRSymbolAlertInitRecord& record, const std::string& exchAuth) {
  record_ = record;
  exchAuth_ = exchAuth;
}

void CZRSymbolAlertData::Logout() {
  enabled_ = false;
  config_ = nullptr;
  record_ = ZRSymbolAlertInitRecord();
  exchAuth_.clear();
}

BOOL InitZRSymbolAlertData(IAlertMgr* alertMgr) {
  if (alertMgr == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "InitZRSymbolAlertData without an alert manager");
    return FALSE;
  }
  std::unique_ptr<CZRSymbolAlertData>& data = TheData();
  // The plug-ins may hold the object: a later login keeps it, over the manager of now and with nothing of the
  // last user.
  if (data) {
    data->Logout();
    data->SetAlertMgr(alertMgr);
  } else {
    data = std::make_unique<CZRSymbolAlertData>(alertMgr);
  }
  return TRUE;
}

CZRSymbolAlertData* GetIZRSymbolAlertData() { return TheData().get(); }

void LogoutZRSymbolAlertData() {
  if (CZRSymbolAlertData* data = TheData().get()) data->Logout();
}

void FinitZRSymbolAlertData() {
  if (Binding().data == TheData().get()) Binding().data = nullptr;
  TheData().reset();
}

void InitZRSymbolAlertMgr(IZRSymbolAlertData* data, IZRApp* app) {
  Binding().data = data;
  Binding().app = app;
}

void FiniZRSymbolAlertMgr() {
  Binding() = AlertMgrBinding();
  if (IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr()) mgr->ClearAllAlerts();
}

IZRSymbolAlertData* GetZRSymbolAlertMgrData() { return Binding().data; }
IZRApp* GetZRSymbolAlertMgrApp() { return Binding().app; }
