#include "data/ProgressDlg.h"

#include "data/DataConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kProgressRangeHigh = 100;
const CRect kProgressDlgBarRect(10, 32, 250, 50);

}  // namespace

void CProgressDlg::BuildTemplate(CDialogTemplate& tpl) {
  // The caption and the text come from the language resource's dialog 358.
  tpl.Caption(LoadString(kStrProgressCaption)).Size(260, 90);
  tpl.Static(kIdProgressText, LoadString(kStrProgressText), CRect(10, 10, 250, 30));
  // The bar itself (control 1295) is created in OnInitDialog over the band between the text and the button.
  tpl.Button(IDCANCEL, LoadString(kStrProgressCancel), CRect(170, 55, 250, 80));
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_progress.GetSafeHwnd() == nullptr) m_progress.CreateProgress(this, kIdProgressBar, kProgressDlgBarRect);
  m_progress.SetRange(0, kProgressRangeHigh);
  m_progress.SetPos(0);
  return TRUE;
}

BOOL CProgressDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (static_cast<int>(LOWORD(wParam)) == kIdProgressBar) {
    if (result != nullptr) *result = 0;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

void CProgressDlg::SetProgress(int position) {
  // The owner must set a total above 0 first; without one there is no share to show (and no division by 0).
  if (m_progress.GetSafeHwnd() == nullptr || m_total <= 0) return;
  const int percent = position * 100 / m_total;
  m_progress.SetPos(percent);
  std::string caption = GetDlgItemText(kIdProgressText);
  const size_t colon = caption.find(':');
  if (colon != std::string::npos && colon > 0) caption.erase(colon);
  SetDlgItemText(kIdProgressText, StrFormat("%s: %d%s", caption.c_str(), percent, "%"));
  if (position == m_total) {
    NotifyOwner(kProgressCompleted);
    CDialog::OnOK();
  }
}

void CProgressDlg::CloseOK(int flag) {
  if (flag != 0) CDialog::OnOK();
}

void CProgressDlg::OnCancel() {
  NotifyOwner(kProgressCancelled);
  CDialog::OnCancel();
}

void CProgressDlg::NotifyOwner(WPARAM result) {
  if (m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr) m_owner->SendMessage(kWmQuoteBufferNotify, result, 0);
}
