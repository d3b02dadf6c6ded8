/*
 * Lets the user tick items on three tab pages and fetches them again on a detached worker thread.
 * CRefreshDlg owns the pages and the current RefreshJob; its run button has the selected page fill
 * a new job, then opens the modal CRefreshingDlg, which starts the worker as it initialises.
 * RunJob calls the library and writes the outcome into the job; the worker then posts
 * WM_REFRESH_DONE, and the progress dialog has its owner turn the job into text. The job's mutex
 * covers the results and the running flag. The choices must be complete before the worker starts,
 * because RunJob reads them without the lock.
 */
#include "frame/RefreshDlg.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "frame/MainFrameIds.h"
#include "frame/RefreshConstants.h"
#include "frame/RefreshHooks.h"
#include "platform/ui/MessageBox.h"
#include "util/MtxData.h"
#include "util/UtilConstants.h"

// One user refresh: what to fetch, the worker's stop flag and results, and whether the worker still runs. The
// worker holds it too, so a worker left to end after a cancel never touches a dialog that is gone.
struct RefreshJob {
  // Decides which fields count: types 0 and 2 use flags and done, type 1 uses codes, names and
  // refreshed.
  int type = 0;
  int flags = 0;
  // names[i] belongs to codes[i]: Validate appends to both together, and BuildResultText relies on
  // the shared index.
  std::vector<int> codes;
  std::vector<std::string> names;  // of the codes
  CMtxData<int> stop{0};
  std::mutex mutex;
  std::condition_variable ended;
  // Set before the thread starts and cleared under the mutex once RunJob has returned; StopWorker
  // waits on ended for that change.
  bool running = false;
  int done = 0;
  std::vector<int> refreshed;
};

namespace {

struct FlagText {
  int flag;
  UINT text;
};
// The order of the result text.
constexpr FlagText kResultOrder[] = {{kRefreshSettings1, IDS_REFRESH_SETTINGS1},
                                     {kRefreshSettings3, IDS_REFRESH_SETTINGS3},
                                     {kRefreshSettings2, IDS_REFRESH_SETTINGS2},
                                     {kRefreshGroups, IDS_REFRESH_PAGE_GROUPS}};
// The order of the settings page's lines.
constexpr FlagText kSettingsLines[] = {{kRefreshSettings1, IDS_REFRESH_SETTINGS1},
                                       {kRefreshSettings3, IDS_REFRESH_SETTINGS3},
                                       {kRefreshSettings2, IDS_REFRESH_SETTINGS2}};

const CRect kTabsRect(10, 10, 330, 250);
const CRect kPageItemsRect(8, 8, 300, 180);
const CRect kAnimationBand(10, 10, 310, 110);

// Calling an empty std::function throws, so a hook that was not set yields an empty string
// instead.
std::string HookText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

// Runs on the worker thread. The result is TRUE only when everything the job asked for came back,
// but a partial outcome stays in the job and is still shown to the user.
BOOL RunJob(RefreshJob& job) {
  // GetRefreshHooks returns a copy; binding it to a const reference keeps that copy alive until
  // the function ends.
  const RefreshHooks& hooks = GetRefreshHooks();
  if (!HQRefreshBegin(HookText(hooks.dbServer), HookText(hooks.dataKey), "")) return FALSE;
  BOOL succeeded = FALSE;
  if (job.type == 0 || job.type == 2) {
    int done = 0;
    const BOOL ok = job.type == 0 ? HQRefreshSetting(job.flags, &done, FALSE)
                                  : HQRefreshGroup(job.flags, &done, FALSE, "");
    {
      std::lock_guard<std::mutex> lock(job.mutex);
      // A failed call counts as nothing fetched, whatever it wrote to done, so BuildResultText
      // then shows the "nothing done" text.
      job.done = ok ? done : 0;
    }
    // With two flags asked for and one reported done, this gives FALSE, while job.done still holds
    // the one that arrived.
    succeeded = ok && done == job.flags ? TRUE : FALSE;
  } else {
    size_t count = 0;
    for (int code : job.codes) {
      // The flag is read only here, between two codes. A stop seen after 2 of 5 codes keeps those
      // two in refreshed, and count 2 against size 5 makes the result FALSE.
      if (job.stop.Get() != 0) break;
      std::vector<int> result;
      HQRefreshSymbol(code, &result, FALSE, FALSE);
      // The call's return value is not used: a code counts as refreshed when the library's list
      // starts with that same code.
      if (!result.empty() && result.front() == code) {
        std::lock_guard<std::mutex> lock(job.mutex);
        job.refreshed.push_back(code);
        ++count;
      }
    }
    succeeded = count == job.codes.size() ? TRUE : FALSE;
  }
  HQRefreshEnd();
  return succeeded;
}

}  // namespace

// ---- CRefreshSymbolDlg ------------------------------------------------------------------------------------------

CRefreshSymbolDlg::CRefreshSymbolDlg(int type, CWnd* parent) : CDialog(IDD_REFRESH_PAGE, parent), m_type(type) {}

void CRefreshSymbolDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_CHILD).Size(310, 220);
  tpl.Button(IDC_REFRESH_CHECK_ALL, LoadString(IDS_REFRESH_CHECK_ALL), CRect(8, 186, 88, 210));
}

// Each line's item data carries what Validate collects later: a refresh flag on the settings and
// groups pages, an exchange id on the exchanges page. All lines start checked.
BOOL CRefreshSymbolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_items.Create(WS_CHILD | WS_VISIBLE, kPageItemsRect, this, IDC_REFRESH_ITEMS);
  if (m_type == 0) {
    for (const FlagText& line : kSettingsLines) m_items.SetItemData(m_items.AddString(LoadString(line.text)), line.flag);
  } else if (m_type == 2) {
    m_items.SetItemData(m_items.AddString(LoadString(IDS_REFRESH_PAGE_GROUPS)), kRefreshGroups);
  } else {
    HQExchange* records = nullptr;
    int count = 0;
    if (!HQGetExch(&records, &count, 1)) {
      delete[] records;
      EndDialog(IDCANCEL);
      return TRUE;
    }
    for (int i = 0; i < count; ++i) {
      // strnlen keeps the read inside the name field even when no terminator ends it.
      const int line = m_items.AddString(std::string(records[i].name, strnlen(records[i].name, sizeof records[i].name)));
      m_items.SetItemData(line, records[i].id);
    }
    delete[] records;
  }
  for (int line = 0; line < m_items.GetCount(); ++line) m_items.SetCheck(line, 1);
  return TRUE;
}

BOOL CRefreshSymbolDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_REFRESH_CHECK_ALL) {
    for (int line = 0; line < m_items.GetCount(); ++line) m_items.SetCheck(line, 1);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// Overwrites the job's type and choices, so nothing from an earlier fill remains. Flags are joined
// with OR into one value, whereas exchanges stay a list because RunJob fetches them one by one.
BOOL CRefreshSymbolDlg::Validate(RefreshJob& job) const {
  job.type = m_type;
  job.flags = 0;
  job.codes.clear();
  job.names.clear();
  for (int line = 0; line < m_items.GetCount(); ++line) {
    if (m_items.GetCheck(line) != 1) continue;
    if (m_type == 1) {
      job.codes.push_back(static_cast<int>(m_items.GetItemData(line)));
      job.names.push_back(m_items.GetText(line));
    } else {
      job.flags |= static_cast<int>(m_items.GetItemData(line));
    }
  }
  return m_type == 1 ? !job.codes.empty() : job.flags != 0;
}

// ---- CRefreshingDlg ---------------------------------------------------------------------------------------------

CRefreshingDlg::CRefreshingDlg(CRefreshDlg* owner) : CDialog(IDD_REFRESHING, owner), m_owner(owner) {}

void CRefreshingDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_REFRESHING_CAPTION)).Size(320, 220);
  tpl.Static(IDC_REFRESHING_STATE, LoadString(IDS_REFRESHING_CAPTION), CRect(10, 10, 270, 30));
  tpl.Edit(IDC_REFRESHING_RESULT, CRect(10, 40, 310, 170), ES_MULTILINE | ES_READONLY);
  tpl.Button(IDC_REFRESHING_CLOSE, LoadString(IDS_REFRESH_CLOSE), CRect(140, 180, 220, 206));
  tpl.Button(IDC_REFRESHING_CANCEL, LoadString(IDS_REFRESH_CANCEL), CRect(230, 180, 310, 206));
}

// StartWorker comes last: the worker posts to this window, so the handle, the animation and the
// button states must be in place before it can report.
BOOL CRefreshingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The animation sits at the right end, 4 pixels above the result box.
  CSize size(24, 24);
  m_animation.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), this, 0);
  if (m_animation.Open(CKvcUtil::GetModulePath(nullptr) + kBusyAnimationFile)) {
    const CSize picture = m_animation.GetPictureSize();
    if (picture.cx > 0 && picture.cy > 0) size = picture;
  }
  // With the 24 by 24 default the rectangle is left 286, top 12, right 310, bottom 36. A larger
  // picture grows to the left and upwards, as the right and bottom edges stay fixed.
  m_animation.MoveWindow(CRect(kAnimationBand.right - size.cx, 40 - 4 - size.cy, kAnimationBand.right, 40 - 4));
  m_animation.Play(0, 0xFFFF, 0xFFFFFFFF);
  if (CWnd* close = GetDlgItem(IDC_REFRESHING_CLOSE)) close->EnableWindow(FALSE);
  m_owner->StartWorker(this);
  return TRUE;
}

LRESULT CRefreshingDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_REFRESH_DONE) {
    // Finished and stopped share the path below, since the text is built from what the job holds
    // and not from wParam.
    if (wParam == kRefreshProgress) return 0;
    m_animation.Stop();
    SetDlgItemText(IDC_REFRESHING_STATE, LoadString(IDS_REFRESH_ENDED));
    m_owner->BuildResultText();
    SetDlgItemText(IDC_REFRESHING_RESULT, m_owner->GetResultText());
    // The focus moves to the result box before the cancel button is disabled, as a disabled window
    // that keeps the focus would leave the keyboard without effect.
    if (CWnd* result = GetDlgItem(IDC_REFRESHING_RESULT)) GotoDlgCtrl(result);
    if (CWnd* close = GetDlgItem(IDC_REFRESHING_CLOSE)) close->EnableWindow(TRUE);
    if (CWnd* cancel = GetDlgItem(IDC_REFRESHING_CANCEL)) cancel->EnableWindow(FALSE);
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_REFRESHING_CLOSE && HIWORD(wParam) == BN_CLICKED) {
    OnOK();
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_REFRESHING_CANCEL && HIWORD(wParam) == BN_CLICKED) {
    OnCancel();
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CRefreshingDlg::OnOK() {
  m_animation.Stop();
  CDialog::OnOK();
}

// Blocks the user interface thread for at most about kUserRefreshStopWaitMs while StopWorker
// waits, then closes the dialog whether or not the worker has ended.
void CRefreshingDlg::OnCancel() {
  m_animation.Stop();
  m_owner->StopWorker();
  CDialog::OnCancel();
}

// ---- CRefreshDlg ------------------------------------------------------------------------------------------------

CRefreshDlg::CRefreshDlg(CWnd* parent) : CDialog(IDD_REFRESH, parent) {}

// Covers a worker that still runs when the dialog object goes; without a job, or after the
// worker's end, StopWorker has nothing to wait for.
CRefreshDlg::~CRefreshDlg() { StopWorker(); }

// Gives null for an index outside the pages, such as -1 for no selection; RunRefresh then does
// nothing.
CRefreshSymbolDlg* CRefreshDlg::GetPage(int index) const {
  return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(index)].get() : nullptr;
}

void CRefreshDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_REFRESH_CAPTION)).Size(340, 300);
  tpl.Button(IDC_REFRESH_RUN, LoadString(IDS_REFRESH_RUN), CRect(160, 262, 240, 288));
  tpl.Button(IDOK, LoadString(IDS_REFRESH_CLOSE), CRect(250, 262, 330, 288));
}

BOOL CRefreshDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, kTabsRect, this, IDC_REFRESH_TABS);
  const UINT captions[] = {IDS_REFRESH_PAGE_SETTINGS, IDS_REFRESH_PAGE_EXCHANGES, IDS_REFRESH_PAGE_GROUPS};
  // The loop index is page type, caption index and tab position at once. RunRefresh uses the
  // selected tab as an index into m_pages, so the three orders must stay the same.
  for (int type = 0; type < 3; ++type) {
    auto page = std::make_unique<CRefreshSymbolDlg>(type, &m_tabs);
    if (!page->Create(IDD_REFRESH_PAGE, &m_tabs)) {
      EndDialog(IDCANCEL);
      return TRUE;
    }
    m_tabs.AddControl(LoadString(captions[type]), page.get());
    // m_pages owns the page while the tab control was given only a plain pointer, so the page must
    // stay in m_pages as long as its tab is used.
    m_pages.push_back(std::move(page));
  }
  m_tabs.SetCurSel(0);
  return TRUE;
}

BOOL CRefreshDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_REFRESH_RUN && HIWORD(wParam) == BN_CLICKED) {
    RunRefresh();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CRefreshDlg::RunRefresh() {
  CRefreshSymbolDlg* page = GetPage(m_tabs.GetCurSel());
  if (page == nullptr) return;
  // A new job for each run: a worker left over from a cancelled run keeps writing to its own job
  // and cannot mix its results into this one.
  auto job = std::make_shared<RefreshJob>();
  if (!page->Validate(*job)) {
    MessageBoxA(GetSafeHwnd(), LoadString(IDS_REFRESH_NOTHING_CHECKED), LoadString(IDS_REFRESH_CAPTION),
                MB_OK | MB_TOPMOST);
    return;
  }
  m_result.clear();
  // Must be set before DoModal, because the progress dialog calls StartWorker during its
  // initialisation and that takes the job from here.
  m_job = job;
  CRefreshingDlg running(this);
  running.DoModal();
}

void CRefreshDlg::StartWorker(CWnd* target) {
  std::shared_ptr<RefreshJob> job = m_job;
  if (!job) return;
  const HWND hwnd = target != nullptr ? target->GetSafeHwnd() : GetSafeHwnd();
  {
    // Set before the thread exists; otherwise a stop right after the start could find running
    // FALSE and return without waiting.
    std::lock_guard<std::mutex> lock(job->mutex);
    job->running = true;
  }
  // The thread captures the shared job and a plain window handle but not this dialog, so it can
  // outlive both dialogs.
  std::thread([job, hwnd] {
    const BOOL succeeded = RunJob(*job);
    ::PostMessage(hwnd, WM_REFRESH_DONE, succeeded ? kRefreshFinished : kRefreshStopped, 0);
    // Locked only after RunJob has returned, since RunJob takes the same non-recursive mutex to
    // store its results.
    std::lock_guard<std::mutex> lock(job->mutex);
    job->running = false;
    job->ended.notify_all();
  }).detach();
}

void CRefreshDlg::StopWorker() {
  std::shared_ptr<RefreshJob> job = m_job;
  if (!job) return;
  // Set ahead of the check of running, so the exchange loop sees the stop at its next code even
  // while this thread still waits for the mutex.
  job->stop.Set(1);
  std::unique_lock<std::mutex> lock(job->mutex);
  if (!job->running) return;
  HQRefreshAbort();
  // wait_for releases the mutex while it waits, which lets the worker store results and clear
  // running. The predicate also covers spurious wake-ups and an end that came before the wait.
  if (!job->ended.wait_for(lock, std::chrono::milliseconds(kUserRefreshStopWaitMs), [&] { return !job->running; })) {
    // Not killed (that could leave the library's state half-done): it ends on its own; its message goes to a
    // window that is gone by then, and the library's refresh is closed here.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRefreshDlg: the refresh did not stop within %u ms; it ends on its own",
              static_cast<unsigned>(kUserRefreshStopWaitMs));
    // The worker still needs this mutex to finish, so it is not held during the library call.
    lock.unlock();
    HQRefreshEnd();
  }
}

// Lists exchanges in the order they were ticked and flags in the order of kResultOrder, one line
// each. The lock is needed because the worker may still be alive when the text is built.
void CRefreshDlg::BuildResultText() {
  std::shared_ptr<RefreshJob> job = m_job;
  m_result.clear();
  if (!job) return;
  std::lock_guard<std::mutex> lock(job->mutex);
  if (job->type == 1) {
    for (size_t i = 0; i < job->codes.size(); ++i)
      for (int code : job->refreshed)
        if (code == job->codes[i]) m_result += job->names[i] + "\r\n";
    if (m_result.empty()) m_result = LoadString(IDS_REFRESH_NOTHING_DONE);
    return;
  }
  if (job->done == 0) m_result = LoadString(IDS_REFRESH_NOTHING_DONE);
  for (const FlagText& item : kResultOrder)
    if ((job->done & item.flag) != 0) m_result += LoadString(item.text) + "\r\n";
}

// Page windows are destroyed while their objects still exist, and the objects are freed before the
// base class finishes the teardown.
void CRefreshDlg::OnDestroy() {
  for (auto& page : m_pages)
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
  m_pages.clear();
  CDialog::OnDestroy();
}
