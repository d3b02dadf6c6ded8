/*
 * Runs the first full refresh behind a small dialog with a busy bar, and holds the hooks that both
 * refresh dialogs read. A timer starts CSysUpdateRefresher, whose Run works through settings,
 * exchanges and groups on a worker thread and reports only through posted WM_REFRESH_DONE
 * messages. WindowProc turns these into progress text or, once, into OnEnd, which tells the hooks
 * the outcome and closes the dialog. Cancelling only asks the worker to stop; the closing still
 * comes from the end message.
 */
#include "frame/RefreshSysFirstDlg.h"

#include <cstring>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "frame/RefreshConstants.h"
#include "frame/RefreshHooks.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "util/UtilConstants.h"

namespace {

// Guards g_hooks. Callers get a copy and run the hooks without the lock, so a hook may itself call
// SetRefreshHooks without a deadlock.
std::mutex g_hooksMutex;
RefreshHooks g_hooks;

constexpr UINT kBusyIntervalMs = 30;
const CRect kBarRect(10, 40, 290, 58);

}  // namespace

void SetRefreshHooks(RefreshHooks hooks) {
  std::lock_guard<std::mutex> lock(g_hooksMutex);
  g_hooks = std::move(hooks);
}

RefreshHooks GetRefreshHooks() {
  std::lock_guard<std::mutex> lock(g_hooksMutex);
  return g_hooks;
}

// ---- CSysUpdateRefresher ----------------------------------------------------------------------------------------

CSysUpdateRefresher::CSysUpdateRefresher() = default;

// Waits here and not only in the base class: once this destructor has finished, a virtual call no
// longer reaches this class's Run.
CSysUpdateRefresher::~CSysUpdateRefresher() { WaitForWorker(); }

// Every path ends in PostDone, also when HQRefreshBegin fails, because the dialog closes only on
// that message. Success means the group step was reached without a stop request.
void CSysUpdateRefresher::Run() {
  const HWND target = GetTarget();
  auto progress = [&](int flag) {
    if (target != nullptr) ::PostMessage(target, WM_REFRESH_DONE, kRefreshProgress, flag);
  };
  const RefreshHooks hooks = GetRefreshHooks();
  const std::string db = hooks.dbServer ? hooks.dbServer() : std::string();
  const std::string key = hooks.dataKey ? hooks.dataKey() : std::string();
  bool succeeded = false;
  if (HQRefreshBegin(db, key, "")) {
    // All three are posted before the single call that fetches the settings, so the text of the
    // last one, kRefreshSettings1, stays on screen meanwhile.
    progress(kRefreshSettings3);
    progress(kRefreshSettings2);
    progress(kRefreshSettings1);
    int done = 0;
    HQRefreshSetting(kRefreshAllSettings, &done, TRUE);
    HQExchange* records = nullptr;
    int count = 0;
    if (!IsStopping() && HQGetExch(&records, &count, 1)) {
      for (int i = 0; i < count && !IsStopping(); ++i) {
        // The exchange id travels in the low 16 bits of the flag: id 5 arrives in ShowProgress as
        // kRefreshExchange + 5, and the mask 0xFFFF gives 5 again. Ids must therefore fit in 16
        // bits.
        progress(kRefreshExchange + records[i].id);
        std::vector<int> refreshed;
        HQRefreshSymbol(records[i].id, &refreshed, TRUE, TRUE);
      }
    }
    // Also reached with a null pointer when the stop came before the list was fetched; delete[]
    // accepts that.
    delete[] records;
    if (!IsStopping()) {
      progress(kRefreshGroups);
      HQRefreshGroup(kRefreshGroups, &done, TRUE, kRefreshGroupText);
      succeeded = true;
    }
    HQRefreshEnd();
  }
  PostDone(succeeded ? kRefreshFinished : kRefreshStopped);
}

void CSysUpdateRefresher::RequestStop() {
  // The stop flag goes first, so that when the abort makes a library call return, the loop in Run
  // already sees the stop and does not begin the next exchange.
  CRefresher::RequestStop();
  HQRefreshAbort();
}

// ---- CRefreshSysFirstDlg ----------------------------------------------------------------------------------------

CRefreshSysFirstDlg::CRefreshSysFirstDlg(CWnd* parent, bool disableParent, bool hideParent)
    : CDialog(IDD_REFRESH_FIRST, parent), m_parentWnd(parent), m_disableParent(disableParent), m_hideParent(hideParent) {}

// A refresh still running is stopped and, past the stop bound, let go by the refresher's deleter.
CRefreshSysFirstDlg::~CRefreshSysFirstDlg() = default;

void CRefreshSysFirstDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_REFRESH_FIRST_CAPTION)).Size(300, 110);
  tpl.Static(IDC_REFRESH_FIRST_TEXT, "", CRect(10, 10, 290, 32));
  tpl.Button(IDC_REFRESHING_CANCEL, LoadString(IDS_REFRESH_CANCEL), CRect(210, 70, 290, 96));
}

void CRefreshSysFirstDlg::StartTimer(UINT_PTR id, UINT ms) {
  if (m_startTimer) {
    m_startTimer(id, ms);
  } else {
    SetTimer(id, ms);
  }
}

BOOL CRefreshSysFirstDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* cancel = GetDlgItem(IDC_REFRESHING_CANCEL)) cancel->ShowWindow(SW_HIDE);
  if (m_parentWnd != nullptr && m_parentWnd->GetSafeHwnd() != nullptr) {
    if (m_hideParent) m_parentWnd->ShowWindow(SW_HIDE);
    if (m_disableParent) m_parentWnd->EnableWindow(FALSE);
  }
  m_bar.CreateProgress(this, IDC_REFRESH_FIRST_BAR, kBarRect, PBS_MARQUEE);
  m_bar.SetMarquee(TRUE, kBusyIntervalMs);
  // The refresh starts from a timer and not from here, so the dialog is fully set up before the
  // worker can post to it.
  StartTimer(kRefreshStartTimer, kRefreshStartMs);
  StartTimer(kRefreshCancelTimer, kRefreshCancelShowMs);
  return TRUE;
}

void CRefreshSysFirstDlg::OnTimer(UINT_PTR id) {
  // Window timers repeat until killed, and a second start tick would replace the running
  // refresher. With a starter set from outside there is no window timer to kill.
  if (!m_startTimer) KillTimer(id);  // both fire once
  if (id == kRefreshStartTimer) {
    m_refresher.reset(new CSysUpdateRefresher());
    if (!m_refresher->Start(this)) {
      OnEnd(false);
      return;
    }
    const RefreshHooks hooks = GetRefreshHooks();
    // A missing hook counts as not initialised, so the refreshing state is then reported too.
    const bool initialised = hooks.isInitialised && hooks.isInitialised();
    if (!initialised && hooks.setAppInitState) hooks.setAppInitState(kAppInitRefreshing);
  } else if (id == kRefreshCancelTimer) {
    if (CWnd* cancel = GetDlgItem(IDC_REFRESHING_CANCEL)) {
      cancel->ShowWindow(SW_SHOW);
      cancel->EnableWindow(TRUE);
    }
  } else {
    CDialog::OnTimer(id);
  }
}

// Gates both OnOK and OnCancel, so Enter and Escape have no effect until the cancel button is
// shown.
bool CRefreshSysFirstDlg::CancelEnabled() {
  CWnd* cancel = GetDlgItem(IDC_REFRESHING_CANCEL);
  return cancel != nullptr && cancel->IsWindowVisible() && cancel->IsWindowEnabled();
}

void CRefreshSysFirstDlg::ShowProgress(int flag) {
  std::string text;
  switch (flag) {
    case kRefreshSettings1: text = LoadString(IDS_REFRESH_SETTINGS1); break;
    case kRefreshSettings2: text = LoadString(IDS_REFRESH_SETTINGS2); break;
    case kRefreshSettings3: text = LoadString(IDS_REFRESH_FIRST_SETTINGS3); break;
    case kRefreshGroups: text = LoadString(IDS_REFRESH_PAGE_GROUPS); break;
    default: {
      // An unknown flag returns here and leaves the previous text standing.
      if ((flag & kRefreshExchange) == 0) return;
      const int code = flag & 0xFFFF;
      // The number serves as the name when the list cannot be read or holds no such id.
      std::string name = std::to_string(code);
      HQExchange* records = nullptr;
      int count = 0;
      if (HQGetExch(&records, &count, 1)) {
        for (int i = 0; i < count; ++i)
          if (records[i].id == code) name.assign(records[i].name, strnlen(records[i].name, sizeof records[i].name));
      }
      delete[] records;
      text = LoadString(IDS_REFRESH_PAGE_EXCHANGES) + " : " + name;
    }
  }
  SetDlgItemText(IDC_REFRESH_FIRST_TEXT, text);
}

LRESULT CRefreshSysFirstDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_REFRESH_DONE) {
    if (wParam == kRefreshProgress) {
      ShowProgress(static_cast<int>(lParam));
    } else if (!m_ended) {
      OnEnd(wParam == kRefreshFinished);
    }
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_REFRESHING_CANCEL && HIWORD(wParam) == BN_CLICKED) {
    OnCancel();
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CRefreshSysFirstDlg::OnEnd(bool succeeded) {
  // Set first, so that a further end message is ignored and the hooks are not told twice.
  m_ended = true;
  m_succeeded = succeeded;
  if (CWnd* cancel = GetDlgItem(IDC_REFRESHING_CANCEL)) {
    cancel->ShowWindow(SW_SHOW);
    cancel->EnableWindow(TRUE);
  }
  ShowWindow(SW_HIDE);
  const RefreshHooks hooks = GetRefreshHooks();
  if (hooks.setAppInitState) hooks.setAppInitState(succeeded ? kAppInitRefreshed : kAppInitRefreshFailed);
  // The refresher is let go before the hook runs, so the follow-up work does not start while this
  // dialog still holds it.
  m_refresher.reset();
  if (hooks.afterFirstRefresh) hooks.afterFirstRefresh(succeeded);
  // Calls the base class directly, past the cancel button check in this class's OnOK.
  CDialog::OnOK();
}

void CRefreshSysFirstDlg::OnOK() {
  if (CancelEnabled()) CDialog::OnOK();
}

void CRefreshSysFirstDlg::OnCancel() {
  // Only once the cancel button shows: it stops the refresh, which then ends as failed.
  if (!CancelEnabled() || !m_refresher) return;
  m_refresher->Stop();
}

void CRefreshSysFirstDlg::OnDestroy() {
  // The parent is enabled again before this window is gone; otherwise Windows would activate some
  // other window instead.
  if (m_parentWnd != nullptr && m_parentWnd->GetSafeHwnd() != nullptr) {
    if (m_disableParent) m_parentWnd->EnableWindow(TRUE);
    if (m_hideParent) m_parentWnd->ShowWindow(SW_SHOW);
  }
  CDialog::OnDestroy();
}
