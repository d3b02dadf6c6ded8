/*
 * Offers two exit choices as check boxes and keeps the picked one in m_choice. Opening the dialog
 * and clicking a box both go through Select, so the marks and m_choice change together.
 */
#include "frame/AppExistDlg.h"

CAppExistDlg::CAppExistDlg(CWnd* parent) : CDialog(IDD_APP_EXIT, parent) {}

void CAppExistDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("結束").Size(300, 130);
  tpl.CheckBox(kExitCloseWindowOnly, "只關閉此視窗", CRect(20, 15, 280, 37));
  tpl.CheckBox(kExitProgram, "結束程式", CRect(20, 45, 280, 67));
  tpl.Button(IDOK, "確定", CRect(110, 90, 190, 116), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(200, 90, 280, 116));
}

BOOL CAppExistDlg::OnInitDialog() {
  Select(kExitCloseWindowOnly);
  return TRUE;
}

void CAppExistDlg::Select(int choice) {
  m_choice = choice;
  // The two choices behave as one group of radio buttons: exactly one is checked.
  CheckDlgButton(kExitCloseWindowOnly, choice == kExitCloseWindowOnly ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kExitProgram, choice == kExitProgram ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CAppExistDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(LOWORD(wParam));
  // Clicking the box that is already checked leaves it checked, since Select sets both marks
  // again. OK and Cancel go to the base class.
  if (HIWORD(wParam) == BN_CLICKED && (id == kExitCloseWindowOnly || id == kExitProgram)) {
    Select(id);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
