/*
 * Shows a list of named sources with tick boxes and turns the user's ticks into a result. The
 * sources fill the list when the dialog opens, each tick change rebuilds them from the list, and
 * the result is read from them after the modal run ends. ChooseTriggerSources wraps the whole
 * round trip for a pane: settings to sources, dialog, then names back to kind numbers.
 */
#include "alerts/AlertSignalSourceSettingDlg.h"

#include <algorithm>

#include "alerts/AlertConstants.h"
#include "config/ZRTriggerAuth.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {

bool Has(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

CAlertSignalSourceSettingDlg::CAlertSignalSourceSettingDlg(CWnd* parent) : CDialog(kAlertSourceDialogId, parent) {}

void CAlertSignalSourceSettingDlg::BuildTemplate(CDialogTemplate& tpl) {
  // The top of the button row: the list's height with a margin above and below it. Both buttons
  // are placed from the right edge, Cancel outermost.
  const int buttons = kAlertSourceMargin + kAlertSourceListHeight + kAlertSourceMargin;
  tpl.Caption(LoadString(kIdsZIVSourceCaption))
      .Size(kAlertSourceDialogWidth, buttons + kAlertSourceButtonHeight + kAlertSourceMargin * 2);
  const int right = kAlertSourceDialogWidth - kAlertSourceMargin;
  tpl.Button(IDOK, LoadString(kIdsAlertSourceOk),
             CRect(right - 2 * kAlertSourceButtonWidth - kAlertSourceMargin, buttons,
                   right - kAlertSourceButtonWidth - kAlertSourceMargin, buttons + kAlertSourceButtonHeight),
             BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(kIdsAlertSourceCancel),
             CRect(right - kAlertSourceButtonWidth, buttons, right, buttons + kAlertSourceButtonHeight));
}

BOOL CAlertSignalSourceSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_list.Create(0,
                     CRect(kAlertSourceMargin, kAlertSourceMargin, kAlertSourceDialogWidth - kAlertSourceMargin,
                           kAlertSourceMargin + kAlertSourceListHeight),
                     this, kAlertSourceListId))
    return TRUE;
  m_list.ResetContent();
  for (const Source& source : m_sources) {
    const int row = m_list.AddString(source.first);
    // A source that is not selectable is greyed and gets no tick; the other two states pass
    // straight to SetCheck as 0 or 1.
    if (source.second == kNotSelectable) {
      m_list.Enable(row, FALSE);
    } else {
      m_list.SetCheck(row, source.second);
    }
  }
  // Greying by position comes after the ticks and leaves them alone, so a ticked row greyed here
  // still counts as ticked in OnOK and GetResult.
  for (int position : m_disabled) m_list.Enable(position, FALSE);
  return TRUE;
}

// After the first tick change m_sources holds ticked rows only, so its positions no longer match
// the list's rows.
BOOL CAlertSignalSourceSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kAlertSourceListId && HIWORD(wParam) == CLBN_CHKCHANGE) {
    // The sources become the ticked rows alone, in list order.
    m_sources.clear();
    for (int row = 0; row < m_list.GetCount(); ++row)
      if (m_list.GetCheck(row) == kChecked) m_sources.emplace_back(m_list.GetText(row), kChecked);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// Looks at the list itself rather than m_sources, which may still hold unticked sources when the
// user has changed nothing. A single ticked row is enough to close.
void CAlertSignalSourceSettingDlg::OnOK() {
  bool ticked = false;
  for (int row = 0; row < m_list.GetCount(); ++row) ticked = ticked || m_list.GetCheck(row) == kChecked;
  if (!ticked) {
    // The dialog stays open: the caller's action tells the user why.
    if (m_emptyChoice) m_emptyChoice();
    return;
  }
  SetForegroundWindow();
  CDialog::OnOK();
}

// The result is appended to, not cleared. If no tick was changed it also holds the unticked
// sources, as false; after a change it holds ticked ones only, so a caller must test the flag and
// not expect an entry for each source.
void CAlertSignalSourceSettingDlg::GetResult(std::vector<std::pair<std::string, bool>>& result) const {
  for (const Source& source : m_sources)
    if (source.second != kNotSelectable) result.emplace_back(source.first, source.second != kUnchecked);
}

int CAlertSignalSourceSettingDlg::ChooseTriggerSources(ZIVPaneWnd* pane) {
  ZIVModeData* data = pane != nullptr ? pane->GetZIVModeData() : nullptr;
  if (data == nullptr) return kAlertSourceNotTaken;
  std::vector<int> allowed;
  CZRTriggerAuth::GetInstance().GetAllowedKinds(allowed);
  // Without an allowed kind the dialog is never opened and the settings stay as they are.
  if (allowed.empty()) return kAlertSourceNothingToChoose;
  const std::vector<int> active = data->GetActiveTriggerSources();
  std::vector<Source> sources;
  // Being allowed is tested before being active: a kind that is active in the settings but not
  // allowed is greyed, and so drops out of the settings at the next OK.
  for (int kind = 0; kind < kAlertTriggerKinds; ++kind)
    sources.emplace_back(CZRTriggerAuth::GetKindName(kind),
                         !Has(allowed, kind) ? kNotSelectable : Has(active, kind) ? kChecked : kUnchecked);
  CAlertSignalSourceSettingDlg dialog(pane);
  dialog.SetSources(sources);
  // The action holds the dialog by reference, which is valid because it runs from OnOK while the
  // local dialog is still in its modal loop.
  dialog.SetEmptyChoiceAction([&dialog] { kvShowMessageStr(dialog.GetSafeHwnd(), LoadString(kIdsZIVSourceEmpty), MB_OK); });
  if (kvDoModal(&dialog) != IDOK) return kAlertSourceNotTaken;
  std::vector<std::pair<std::string, bool>> result;
  dialog.GetResult(result);
  std::vector<int> chosen;
  // The result carries names only, so each kind is found again by its name, which must therefore
  // differ between kinds. The outer loop over kinds makes the chosen list ascend by kind number,
  // whatever the order of the result.
  for (int kind = 0; kind < kAlertTriggerKinds; ++kind)
    for (const auto& [name, ticked] : result)
      if (ticked && name == CZRTriggerAuth::GetKindName(kind) && Has(allowed, kind)) chosen.push_back(kind);
  data->SetActiveTriggerSources(chosen);
  return kAlertSourceTaken;
}
