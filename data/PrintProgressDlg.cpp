/*
 * Follows one background process through window messages. StartProcess obtains the process id,
 * OnCreate registers the window with the stock manager, and OnDataNotify then moves the bar for
 * the notices that carry this id. StartProcess must have succeeded before the dialog runs, since
 * the id both picks out the notices and tells OnCancel what to abort.
 */
#include "data/PrintProgressDlg.h"

#include <cstring>

#include "data/DataConstants.h"
#include "data/ProgressDlg.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/StrFormat.h"

namespace {
// With a range of 0 to 100 the percentage can be set as the bar's position directly.
constexpr int kRangeHigh = 100;
const CRect kProgressBarRect(10, 32, 250, 50);
}  // namespace

CPrintProgressDlg::CPrintProgressDlg(CWnd* parent) : CDialog(kIdProgressDialog, parent), m_parent(parent) {}

BOOL CPrintProgressDlg::StartProcess(const std::string& items) {
  int id = 0;
  if (!HQBackProcAllItems(items, &id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPrintProgressDlg::StartProcess HQBackProcAllItems fails.");
    return FALSE;
  }
  m_processId = id;
  return TRUE;
}

void CPrintProgressDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kStrProgressCaption)).Size(260, 90);
  tpl.Static(kIdProgressText, LoadString(kStrProgressText), CRect(10, 10, 250, 30));
  // The bar (control 1295) is created in OnInitDialog over the band between the text and the button.
  tpl.Button(IDCANCEL, LoadString(kStrProgressCancel), CRect(170, 55, 250, 80));
}

int CPrintProgressDlg::OnCreate(LPCREATESTRUCT createStruct) {
  // A result of -1 tells Windows to give up creating the window.
  if (CDialog::OnCreate(createStruct) == -1) return -1;
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPrintProgressDlg::OnCreate AddNotifyWnd fails.");
    return -1;
  }
  m_registered = TRUE;
  return 0;
}

void CPrintProgressDlg::OnDestroy() {
  // The handle is still valid at this point, and the flag limits the removal to a window that was
  // really registered.
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = FALSE;
  CDialog::OnDestroy();
}

BOOL CPrintProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_progress.GetSafeHwnd() == nullptr) m_progress.CreateProgress(this, kIdProgressBar, kProgressBarRect);
  m_progress.SetRange(0, kRangeHigh);
  return TRUE;
}

void CPrintProgressDlg::OnCancel() {
  // A failed abort is only logged; the dialog closes either way.
  if (!HQBackProcAbort(m_processId))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CPrintProgressDlg::OnCancel HQBackProcAbort(%d) fails.", m_processId);
  CDialog::OnCancel();
}

BOOL CPrintProgressDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (static_cast<int>(LOWORD(wParam)) == kIdProgressBar) {
    if (result != nullptr) *result = 0;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CPrintProgressDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Caught before the base class, which gets the remaining messages.
  if (message == WM_HQ_DATA_NOTIFY) return OnDataNotify(wParam, lParam);
  return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT CPrintProgressDlg::OnDataNotify(WPARAM type, LPARAM lParam) {
  if (type != kHqsBackProcProgress || lParam == 0) return 0;
  BackProcProgress progress;
  // lParam carries the payload's address; copying the bytes out makes no demand on its alignment.
  std::memcpy(&progress, reinterpret_cast<const void*>(lParam), sizeof progress);
  // Notices are relayed to every registered window, so those of other processes are dropped here.
  if (progress.processId != m_processId) return 0;
  // Tested before the total, so a finishing notice closes the dialog even when its total is 0.
  if (progress.finished != 0) {
    CDialog::OnOK();
    return 0;
  }
  m_total = progress.total;
  if (m_total == 0) return 0;
  // 30 of 120 gives 3000 / 120 = 25; the division drops the rest.
  const int percent = progress.done * 100 / m_total;
  m_progress.SetPos(percent);
  std::string caption = GetDlgItemText(kIdProgressText);
  // The text on show may already end in the last percentage. Cutting from the colon on keeps the
  // numbers from piling up: "Text: 25" becomes "Text" and then "Text: 26".
  const size_t colon = caption.find(':');
  if (colon != std::string::npos && colon > 0) caption.erase(colon);
  SetDlgItemText(kIdProgressText, StrFormat("%s: %d", caption.c_str(), percent));
  // Reaching the total closes the dialog too, without waiting for the finished mark.
  if (progress.done == m_total) CDialog::OnOK();
  return 0;
}
