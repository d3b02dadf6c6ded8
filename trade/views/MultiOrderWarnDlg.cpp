/*
 * Shows a modal warning ahead of a send and remembers, in one flag shared by the whole process,
 * whether to show it again. WarnBeforeSend checks that flag, then the account type, runs the
 * dialog and stores the state of its box back into the flag.
 */
#include "trade/views/MultiOrderWarnDlg.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/TradeRecords.h"

namespace {

constexpr UINT kWarningText = 6628;
constexpr UINT kNotAgainText = 37538;
constexpr UINT kCaptionText = 37539;
constexpr UINT kOkText = 37540;
constexpr UINT kCancelText = 37541;
// The account type the warning is for.
constexpr int kWarnedAccountType = 2;

// For the run only: a new start shows the warning again.
int& Suppressed() {
  static int suppressed = 0;
  return suppressed;
}

}  // namespace

CMultiOrderWarnDlg::CMultiOrderWarnDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

void CMultiOrderWarnDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kCaptionText)).Size(360, 170);
  tpl.Static(kTextId, std::string(), CRect(16, 14, 344, 84));
  tpl.CheckBox(kNotAgainId, LoadString(kNotAgainText), CRect(16, 94, 344, 116));
  tpl.Button(IDOK, LoadString(kOkText), CRect(172, 128, 252, 154));
  tpl.Button(IDCANCEL, LoadString(kCancelText), CRect(262, 128, 342, 154));
}

BOOL CMultiOrderWarnDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The template creates the static empty; its text can be set only after the base class call,
  // once the controls exist.
  SetDlgItemText(kTextId, LoadString(kWarningText));
  return TRUE;
}

BOOL CMultiOrderWarnDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kNotAgainId) {
    // Other commands, OK and Cancel among them, go on to the base class.
    m_notAgain = IsDlgButtonChecked(kNotAgainId) != 0 ? 1 : 0;
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CMultiOrderWarnDlg::IsSuppressed() { return Suppressed() != 0 ? TRUE : FALSE; }

void CMultiOrderWarnDlg::ResetSuppression() { Suppressed() = 0; }

BOOL CMultiOrderWarnDlg::WarnBeforeSend(CWnd* parent, const std::vector<AccInfo>& accounts, const AccInfo* selected) {
  if (Suppressed() != 0) return FALSE;
  // A selected account decides alone: if it is of another type there is no warning, even when the
  // list holds an account of type 2. With none selected, an empty list gives no warning either.
  const bool applies = selected != nullptr ? selected->kind == kWarnedAccountType
                                           : std::any_of(accounts.begin(), accounts.end(), [](const AccInfo& a) {
                                               return a.kind == kWarnedAccountType;
                                             });
  if (!applies) return FALSE;
  CMultiOrderWarnDlg dialog(parent);
  kvDoModal(&dialog);
  // Read after the run: the box counts whichever button closed the dialog.
  Suppressed() = dialog.m_notAgain;
  // TRUE is returned after Cancel too, because the dialog's result is not passed on.
  return TRUE;
}
