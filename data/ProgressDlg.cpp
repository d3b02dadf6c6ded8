#include "data/ProgressDlg.h"

#include "data/DataConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kRangeHigh = 100;
// Texts of the language resource: the caption (358), the progress text (1151) and the cancel button (1152).
constexpr UINT kStrCaption = 358;
constexpr UINT kStrText = 1151;
constexpr UINT kStrCancel = 1152;

}  // namespace

void CProgressDlg::BuildTemplate(CDialogTemplate& tpl) {
  // The caption and the text come from the language resource's dialog 358.
  tpl.Caption(LoadString(kStrCaption)).Size(260, 90);
  tpl.Static(kIdProgressText, LoadString(kStrText), CRect(10, 10, 250, 30));
  tpl.Button(IDCANCEL, LoadString(kStrCancel), CRect(170, 55, 250, 80));
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_rangeHigh = kRangeHigh;
  m_pos = 0;
  return TRUE;
}

void CProgressDlg::SetProgress(int position) {
  if (GetSafeHwnd() == nullptr || m_total <= 0) return;
  m_pos = position * 100 / m_total;
  std::string caption = GetDlgItemText(kIdProgressText);
  const size_t colon = caption.find(':');
  if (colon != std::string::npos && colon > 0) caption.erase(colon);
  SetDlgItemText(kIdProgressText, StrFormat("%s: %d%s", caption.c_str(), m_pos, "%"));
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
