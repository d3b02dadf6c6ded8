/*
 * Shows and edits the two settings of a user page pane, an address and a scroll bar switch, on a
 * single page over the sheet's copy. The two reach the copy at different times: the switch is
 * written as soon as it is clicked, the address when SaveData runs. LoadData fills both controls
 * from the copy.
 */
#include "modes/ModePS_User.h"

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "web/UserPaneModeData.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_USER_TEXT_FIRST.
enum UserPageTextId : UINT {
  kTextUserPage = 0,
  kTextUserAddress,
  kTextUserScroll,
};

std::string UserPageText(UserPageTextId text) { return LoadString(IDS_MODE_USER_TEXT_FIRST + text); }

}  // namespace

CModePP_User_1::CModePP_User_1() : CModeApplyPage(IDD_MODE_USER_1) {}

void CModePP_User_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(UserPageText(kTextUserPage)).Size(420, 140);
  tpl.Static(0, UserPageText(kTextUserAddress), CRect(12, 16, 120, 36));
  tpl.Edit(IDC_USER_LINK_ADDR, CRect(12, 40, 408, 62), ES_AUTOHSCROLL);
  tpl.CheckBox(IDC_USER_SHOW_SCROLL, UserPageText(kTextUserScroll), CRect(12, 76, 200, 96));
}

CUserPaneModeData* CModePP_User_1::Data() const {
  // Gives null without a sheet of this class or a copy of the right class; callers then leave both
  // controls and data alone.
  auto* sheet = dynamic_cast<CModePS_User*>(GetSheet());
  return sheet != nullptr ? sheet->GetUserData() : nullptr;
}

BOOL CModePP_User_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  // Follows the base call so that the page already counts as initialised when its controls are
  // filled.
  LoadData();
  return TRUE;
}

void CModePP_User_1::LoadData() {
  CUserPaneModeData* data = Data();
  if (data == nullptr) return;
  m_strLinkAddr = data->GetLinkAddr();
  SetDlgItemText(IDC_USER_LINK_ADDR, m_strLinkAddr);
  CheckDlgButton(IDC_USER_SHOW_SCROLL, data->GetShowScroll() != 0 ? 1 : 0);
}

BOOL CModePP_User_1::SaveData() {
  CUserPaneModeData* data = Data();
  if (data == nullptr) return TRUE;
  m_strLinkAddr = GetDlgItemText(IDC_USER_LINK_ADDR);
  // The scroll switch is missing here because OnCommand has already stored it.
  data->SetLinkAddr(m_strLinkAddr);
  return TRUE;
}

BOOL CModePP_User_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_USER_SHOW_SCROLL && HIWORD(wParam) == BN_CLICKED) {
    // Any nonzero check state is stored as 1, matching the nonzero test in LoadData.
    if (CUserPaneModeData* data = Data()) data->SetShowScroll(IsDlgButtonChecked(IDC_USER_SHOW_SCROLL) ? 1 : 0);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

CModePS_User::CModePS_User(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kUserSheetIdentity, parent, kUserSheetMode,
                         TakeModeDataCopy<CUserPaneModeData>(std::move(copy))) {
  AddPage(&m_page1);
}

CUserPaneModeData* CModePS_User::GetUserData() const {
  return dynamic_cast<CUserPaneModeData*>(GetModeDataCopy());
}
