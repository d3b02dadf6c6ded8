// The frame manager's history schedule window and data refresh: what it hands down to the scheduler and the
// refresh dialogs, and the commands that show them.
#include "app/AppLogs.h"
#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "config/UserSettings.h"
#include "data/HistConstants.h"
#include "data/HistScheduleDlg.h"
#include "data/Scheduler.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "frame/MainFrame.h"
#include "frame/RefreshDlg.h"
#include "frame/RefreshHooks.h"
#include "services/MgrHq.h"
#include "services/MgrHqConstants.h"
#include "services/MgrKvs.h"

namespace {
constexpr int kConnStateDisconnected = 0;
constexpr int kConnStateDataUp = 3;
}  // namespace

void CFrameMgr::LinkHistoryAndRefresh() {
  histScheduleDlg_ = std::make_unique<CHistScheduleDlg>(this);
  SetHistViewHook([this]() -> IHistScheduleView* { return histScheduleDlg_.get(); });
  // Without an application XML the schedule comes from the edition's configuration file in the program folder.
  CScheduler::SetEditionConfigName([&program = program_] { return program.GetConfigFileName(); });
  AddConnStateListener([this](int state, const std::string& /*toolTip*/, const std::string& /*notice*/) {
    if (!histScheduleDlg_) return;
    if (state == kConnStateDataUp) {
      if (!histScheduleDlg_->StartScheduler()) MainLog()(kLogFailure).Write("CFrameMgr: the history scheduler did not start");
    } else if (state == kConnStateDisconnected) {
      histScheduleDlg_->StopScheduler();
      if (histScheduleDlg_->GetSafeHwnd() != nullptr)
        histScheduleDlg_->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
  });
  RefreshHooks hooks;
  hooks.dbServer = [] {
    char block[KVS_HQSINFO_SIZE] = {};
    return KVSGetHQSInfo(block) ? std::string(reinterpret_cast<const KVS_HQSINFO*>(block)->dbServer) : std::string();
  };
  hooks.dataKey = [] { return GetUserSettings().Key(); };
  hooks.isInitialised = [] { return GetUserSettings().IsInitialised() != FALSE; };
  hooks.setAppInitState = [&services = services_](int state) {
    // Telling the login service the init state marks the settings initialised: a later first refresh of the
    // same run does not report "refreshing" again.
    GetUserSettings().SetInitialised(TRUE);
    services.GetMgrKvs()->SetAppInitState(state);
  };
  hooks.afterFirstRefresh = [&services = services_](bool succeeded) {
    CUserSettings& settings = GetUserSettings();
    if (succeeded) settings.SetSysDataRefreshed(1);
    settings.UpdateRTOverHttp();
    // The data service connects afresh, both channels, as after a login (a failure is logged and shown there).
    CMgrHq* hq = services.GetMgrHq();
    hq->SetConnectedFlag(0);
    hq->Connect(TRUE, kHqChannelRT | kHqChannelDB);
  };
  SetRefreshHooks(std::move(hooks));
}

void CFrameMgr::UnlinkHistoryAndRefresh() {
  if (histScheduleDlg_) histScheduleDlg_->StopScheduler();
  SetHistViewHook(nullptr);
  CScheduler::SetEditionConfigName(nullptr);
  histScheduleDlg_.reset();
  SetRefreshHooks({});
}

void CFrameMgr::ShowHistorySchedule() {
  if (!histScheduleDlg_) return;
  // Before the data service is up there is no schedule yet: the window shows empty and fills once it starts.
  if (histScheduleDlg_->GetSafeHwnd() == nullptr && !histScheduleDlg_->Create(IDD_HIST_SCHEDULE, this)) {
    MainLog()(kLogFailure).Write("CFrameMgr: the history schedule window cannot be created");
    return;
  }
  histScheduleDlg_->ShowWindow(SW_SHOW);
  histScheduleDlg_->SetForegroundWindow();
}

void CFrameMgr::ShowRefreshDialog(CWnd* parent) {
  if (parent == nullptr) parent = GetMainFrameCount() > 0 ? static_cast<CWnd*>(GetMainFrame(0)) : this;
  CSingleDBChecker checker;
  if (!checker.Check(parent)) return;  // another guarded dialog is open
  CRefreshDlg dlg(parent);
  RunModal(&dlg);
}
