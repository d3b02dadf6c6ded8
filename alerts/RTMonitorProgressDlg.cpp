/*
 * Builds a dialog holding one static text that fills it up to a margin. SetMessage finds that text
 * again by the id BuildTemplate gave it, so the two must keep the same id. Both setters work only
 * between the window's creation and its destruction.
 */
#include "alerts/RTMonitorProgressDlg.h"

#include "alerts/AlertConstants.h"
#include "ext/base/RcFile.h"

CRTMonitorProgressDlg::CRTMonitorProgressDlg(CWnd* parent)
    : CDialog(kAlertProgressDialogId, parent), m_parent(parent) {}

void CRTMonitorProgressDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsAlertProgressCaption)).Size(kAlertProgressWidth, kAlertProgressHeight);
  tpl.Static(kAlertProgressMessageId, LoadString(kIdsAlertProgressMessage),
             CRect(kAlertProgressMargin, kAlertProgressMargin, kAlertProgressWidth - kAlertProgressMargin,
                   kAlertProgressHeight - kAlertProgressMargin));
}

BOOL CRTMonitorProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Needs the window to exist, so it cannot be done in the constructor, which only keeps the
  // parent for it.
  CenterWindow(m_parent);
  return TRUE;
}

BOOL CRTMonitorProgressDlg::SetCaption(const std::string& text) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  SetWindowText(text);
  return TRUE;
}

BOOL CRTMonitorProgressDlg::SetMessage(const std::string& text) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  SetDlgItemText(kAlertProgressMessageId, text);
  return TRUE;
}
