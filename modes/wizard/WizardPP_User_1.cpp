/*
 * Edits the address and scroll bar setting of a CUserPaneModeData through two members.
 * ReadModeData fills the members, InitControls shows them, and WriteModeData stores them back. The
 * check box updates its member on each click, while the address is fetched from the edit only when
 * it is written.
 */
#include "modes/wizard/WizardPP_User_1.h"

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "web/UserPaneModeData.h"

namespace {

// The step in the step list, and the page's labels (those of the settings page, 36255 + n).
constexpr UINT IDS_USER_STEP_TITLE = 47140;
constexpr UINT IDS_USER_STEP_TEXT = 47239;
constexpr UINT IDS_USER_STEP_CAPTION = IDS_MODE_USER_TEXT_FIRST;
constexpr UINT IDS_USER_STEP_ADDRESS = IDS_MODE_USER_TEXT_FIRST + 1;
constexpr UINT IDS_USER_STEP_SCROLL = IDS_MODE_USER_TEXT_FIRST + 2;

}  // namespace

CWizardPP_User_1::CWizardPP_User_1()
    : CWizardStepPage(IDD_WIZARD_USER_1, PM_USER, {{IDS_USER_STEP_TITLE, IDS_USER_STEP_TEXT}}, 1, true) {}

void CWizardPP_User_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_USER_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_USER_STEP_ADDRESS), CRect(8, 12, 100, 32));
  tpl.Edit(IDC_USER_LINK_ADDR, CRect(8, 36, 400, 58), ES_AUTOHSCROLL);
  tpl.CheckBox(IDC_USER_SHOW_SCROLL, LoadString(IDS_USER_STEP_SCROLL), CRect(8, 70, 300, 90));
}

// Data of another type, or null, leaves the members as they were.
void CWizardPP_User_1::ReadModeData(CModeData* data) {
  auto* user = dynamic_cast<CUserPaneModeData*>(data);
  if (user == nullptr) return;
  m_address = user->GetLinkAddr();
  m_showScroll = user->GetShowScroll();
}

void CWizardPP_User_1::WriteModeData(CModeData* data) {
  auto* user = dynamic_cast<CUserPaneModeData*>(data);
  if (user == nullptr) return;
  // Without a window there is no edit to read, so the address from ReadModeData is written back
  // unchanged.
  if (GetSafeHwnd() != nullptr) m_address = GetDlgItemText(IDC_USER_LINK_ADDR);
  user->SetLinkAddr(m_address);
  user->SetShowScroll(m_showScroll);
}

void CWizardPP_User_1::InitControls() {
  SetDlgItemText(IDC_USER_LINK_ADDR, m_address);
  SetCheck(IDC_USER_SHOW_SCROLL, m_showScroll != 0);
  // The base call builds the step list and comes last, after the step's own controls are filled.
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_User_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_USER_SHOW_SCROLL && HIWORD(wParam) == BN_CLICKED) {
    // Keeps the member in step with the box, since WriteModeData does not read the control.
    m_showScroll = IsChecked(IDC_USER_SHOW_SCROLL) ? 1 : 0;
    return TRUE;
  }
  return CWizardStepPage::OnCommand(wParam, lParam);
}
