#include "alerts/CloudSyncEventImp.h"

#include <new>

#include "data/DataConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kHistoryName = "CloudHistory";
// (64152 is the strategy window's "next month": the symbol lists' file name takes a free number.)
constexpr UINT kIdsSymbolListFile = 64154;
constexpr UINT kIdsAlertListFile = 64153;
constexpr UINT kIdsSyncDone = 64157;
constexpr UINT kIdsSyncFailed = 64158;
constexpr int kAuthAttached = 1;

}  // namespace

void CCloudUserInfoImp::Fill(const CloudUserTexts& texts) {
  texts_ = texts;
  history_ = kHistoryName;
}

CCloudSyncEventImp::~CCloudSyncEventImp() { Detach(); }

bool CCloudSyncEventImp::Attach(CWnd* notifyWnd) {
  Detach();
  cloud_.reset(new (std::nothrow) CKVCloud());
  if (!cloud_) return false;
  userInfo_.Fill(host_.userTexts ? host_.userTexts() : CloudUserTexts());
  auth_.SetAuthState(kAuthAttached);
  cloud_->InitKVCloud(&userInfo_, &auth_);
  cloud_->AddCloudSyncEvent(this);
  notifyWnd_ = notifyWnd;
  return true;
}

void CCloudSyncEventImp::Detach() {
  if (!cloud_) return;
  cloud_->RemoveCloudSyncEvent(this);
  cloud_->FiniKVCloud();
  cloud_.reset();
  notifyWnd_ = nullptr;
}

void CCloudSyncEventImp::StartSync(int fileKind, int flag) {
  ISyncSetting* setting = cloud_ ? cloud_->GetISyncSetting() : nullptr;
  if (setting == nullptr) return;
  bool wanted = false;
  if (fileKind == kCloudFileSymbolList) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Sync Start : SymbolList.xml");
    wanted = setting->SyncsSymbolLists();
  } else if (fileKind == kCloudFileAlertList) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Sync Start : AlertList.xml");
    wanted = setting->SyncsAlertLists();
  } else {
    return;
  }
  cloud_->Save();
  if (wanted) cloud_->DoSync(fileKind, flag);
}

void CCloudSyncEventImp::ShowSyncHistory(CWnd* parent) {
  CSingleDBChecker guard;
  if (!guard.Check(parent) || !cloud_) return;
  cloud_->DoSyncHistDlg(parent);
}

void CCloudSyncEventImp::ShowSyncSettings(CWnd* parent) {
  CSingleDBChecker guard;
  if (!guard.Check(parent) || !cloud_) return;
  cloud_->DoSyncDlg(parent);
}

void CCloudSyncEventImp::SetCloudFlag(BYTE value) {
  if (cloud_) cloud_->SetCloudFlag(value);
}

bool CCloudSyncEventImp::FormatResultText(int fileKind, int result, std::string& out) {
  out = LoadString(fileKind == kCloudFileSymbolList ? kIdsSymbolListFile : kIdsAlertListFile) + " " +
        LoadString(result == kCloudResultFailed ? kIdsSyncFailed : kIdsSyncDone);
  return true;
}

void CCloudSyncEventImp::OnSyncResult(int fileKind, int result, int) {
  if (notifyWnd_ == nullptr || notifyWnd_->GetSafeHwnd() == nullptr || fileKind != kCloudFileSymbolList || !cloud_)
    return;
  if (result == kCloudResultFailed) {
    if (ISyncSetting* setting = cloud_->GetISyncSetting()) setting->MarkSyncFailed(1);
    std::string text;
    FormatResultText(fileKind, result, text);
    if (host_.showText) host_.showText(text);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "SymbolList.xml --> Sync Fail!");
    return;
  }
  if (result == kCloudResultChanged) {
    notifyWnd_->SendMessage(kWmSymbolListChanged, kListChangeWParam, kListKindUpdate39);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "雲端自選股同步成功!!(Res_Changed)");
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "雲端自選股同步成功!!(Res_NoChanged)");
  }
  if (cloud_->GetFirstLogin()) {
    cloud_->SetFirstLogin(FALSE);
    cloud_->SetSyncOption(1);
    cloud_->Save();
  }
}
