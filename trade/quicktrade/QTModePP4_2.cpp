/*
 * Runs the page that switches keyboard trading on and picks which of its keys are active. Each
 * list row stands for one key, and its index is the value kept in the settings' key list, so the
 * row order must stay fixed. The switch and the checked rows are stored by SaveData, but turning
 * keyboard trading on or off also acts at once on the spread order setting and on the general
 * page's spread controls.
 */
#include "trade/quicktrade/QTModePP4_2.h"

#include <algorithm>
#include <vector>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "trade/quicktrade/QTModePP4_1.h"
#include "trade/quicktrade/QTSettingDlg4.h"
#include "trade/quicktrade/QTSettingIds4.h"

namespace {

// Lies between the check box, which ends at 28, and the default button, which starts at 270.
const CRect kQT4KeyListRect(8, 36, 392, 262);
// The check column is as wide as this text in the list's font.
constexpr const char* kQT4CheckColumnText = "國國國";

}  // namespace

CQTModePP4_2::CQTModePP4_2() : CPropertyPage(IDD_QTMODE4_KEYS) {}

CQTModeData4* CQTModePP4_2::Data() const { return CQTSettingDlg4::DataOf(this); }

void CQTModePP4_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_QT4_KEYS_CAPTION)).Size(400, 310);
  tpl.CheckBox(IDC_QT4_KEY_ENABLE, LoadString(IDS_QT4_KEY_ENABLE), CRect(8, 8, 300, 28));
  tpl.Button(IDC_QT4_DEFAULT, LoadString(IDS_QT4_DEFAULT), CRect(300, 270, 392, 296));
}

BOOL CQTModePP4_2::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The list is not part of the template, so it is created here and must exist before the columns,
  // the rows and LoadData.
  m_list.Create(LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, kQT4KeyListRect, this, IDC_QT4_LIST);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_INFOTIP);
  CRect client;
  m_list.GetClientRect(&client);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int checkWidth = dc.GetTextExtent(kQT4CheckColumnText).cx;
  // The list's own frame takes a little of its client width.
  const int rest = std::max(client.Width() - checkWidth - kQT4ListFrame, 0);
  // The last column takes what is left, not two fifths, so rounding loses no pixel: a rest of 316
  // gives 189 and 127.
  const int widths[] = {checkWidth, rest * 3 / 5, rest - rest * 3 / 5};
  for (int c = 0; c < 3; ++c) {
    m_list.InsertColumn(c, LoadString(IDS_QT4_KEY_HEAD_FIRST + static_cast<UINT>(c)), LVCFMT_CENTER, widths[c]);
    m_list.FreezeColumn(c, TRUE);
  }
  // Names and actions come from consecutive string ids, so row i shows string i of each group.
  for (int i = 0; i < kQT4KeyRows; ++i) {
    const int row = m_list.InsertItem(i, std::string());
    m_list.SetItemText(row, 1, LoadString(IDS_QT4_KEY_NAME_FIRST + static_cast<UINT>(i)));
    m_list.SetItemText(row, 2, LoadString(IDS_QT4_KEY_ACTION_FIRST + static_cast<UINT>(i)));
  }
  LoadData();
  return TRUE;
}

void CQTModePP4_2::LoadData() {
  CQTModeData4* data = Data();
  if (data == nullptr) return;
  // The key list names only the checked rows, so old check marks have to be cleared first.
  for (int i = 0; i < m_list.GetItemCount(); ++i) m_list.SetCheck(i, FALSE);
  for (unsigned key : data->GetKeyList())
    if (static_cast<int>(key) < m_list.GetItemCount()) m_list.SetCheck(static_cast<int>(key), TRUE);
  m_keyEnable = data->GetKeyEnable() != 0 ? 1 : 0;
  CheckDlgButton(IDC_QT4_KEY_ENABLE, m_keyEnable != 0 ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CQTModePP4_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_QT4_KEY_ENABLE) {
    OnKeyboardMode();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_QT4_DEFAULT) {
    SetDefaultSetting();
    return TRUE;
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

void CQTModePP4_2::OnKeyboardMode() {
  if (IsDlgButtonChecked(IDC_QT4_KEY_ENABLE) != BST_CHECKED) {
    KeyboardModeOff();
    return;
  }
  if (kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_QT4_ASK_KEYBOARD), MB_YESNO) != IDYES) {
    // The user declined: nothing but the box and the member is touched, and the spread setting
    // stays.
    CheckDlgButton(IDC_QT4_KEY_ENABLE, BST_UNCHECKED);
    m_keyEnable = 0;
    return;
  }
  m_keyEnable = 1;
  auto* sheet = dynamic_cast<CQTSettingDlg4*>(GetSheet());
  if (sheet != nullptr) sheet->GetGeneralPage().EnableSpreadControls(FALSE);
  if (CQTModeData4* data = Data()) {
    // Must be read before the 0 is written, or KeyboardModeOff would have no earlier value to put
    // back.
    m_rememberedSpread = data->GetSpreadOrder();
    m_spreadRemembered = true;
    data->SetSpreadOrder(0);
  }
}

void CQTModePP4_2::KeyboardModeOff() {
  m_keyEnable = 0;
  auto* sheet = dynamic_cast<CQTSettingDlg4*>(GetSheet());
  if (sheet != nullptr) sheet->GetGeneralPage().EnableSpreadControls(TRUE);
  if (CQTModeData4* data = Data()) data->SetSpreadOrder(m_spreadRemembered ? m_rememberedSpread : 0);
}

void CQTModePP4_2::SetDefaultSetting() {
  CheckDlgButton(IDC_QT4_KEY_ENABLE, BST_UNCHECKED);
  // Called directly because unchecking the box from code sends no click.
  KeyboardModeOff();
  for (int i = 0; i < m_list.GetItemCount(); ++i) m_list.SetCheck(i, TRUE);
}

BOOL CQTModePP4_2::SaveData() {
  CQTModeData4* data = Data();
  if (data == nullptr) return TRUE;
  // The box is read again, so what is stored matches what the user sees.
  m_keyEnable = IsDlgButtonChecked(IDC_QT4_KEY_ENABLE) == BST_CHECKED ? 1 : 0;
  data->SetKeyEnable(m_keyEnable);
  // Collects row indexes in ascending order: with rows 0, 2 and 5 checked, the key list becomes 0,
  // 2, 5. With none checked it is stored empty.
  std::vector<unsigned> checked;
  for (int i = 0; i < m_list.GetItemCount(); ++i)
    if (m_list.GetCheck(i)) checked.push_back(static_cast<unsigned>(i));
  data->SetKeyList(checked);
  return TRUE;
}
