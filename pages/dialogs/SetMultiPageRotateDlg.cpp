#include "pages/dialogs/SetMultiPageRotateDlg.h"

#include <string>

#include "pages/dialogs/PageDlgConstants.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {

inline constexpr const char* kTextRotateCaption = "自動輪播";
// The two options are rotation off (1178) and on (1179), for pages and for a frame's tabs alike.
inline constexpr const char* kTextRotateOption0 = "不自動輪播";
inline constexpr const char* kTextRotateOption1 = "自動輪播";
inline constexpr const char* kTextRotateSecondsLabel = "間隔秒數";
inline constexpr const char* kTextRotateOK = "確定";
inline constexpr const char* kTextRotateCancel = "取消";
const CRect kRotateSpinRect(100, 76, 180, 100);

}  // namespace

CSetMultiPageRotateDlg::CSetMultiPageRotateDlg(CWnd* parent, int option, int seconds)
    : CDialog(IDD_MULTIPAGE_ROTATE, parent), m_option(option), m_seconds(seconds) {}

void CSetMultiPageRotateDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextRotateCaption).Size(292, 156);
  tpl.CheckBox(IDC_ROTATE_OPTION0, kTextRotateOption0, CRect(12, 12, 280, 36));
  tpl.CheckBox(IDC_ROTATE_OPTION1, kTextRotateOption1, CRect(12, 42, 280, 66));
  tpl.Static(0, kTextRotateSecondsLabel, CRect(12, 78, 96, 98));
  tpl.Button(IDOK, kTextRotateOK, CRect(92, 116, 182, 142), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextRotateCancel, CRect(190, 116, 280, 142));
}

BOOL CSetMultiPageRotateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_spin.GetSafeHwnd() == nullptr) m_spin.Create(WS_CHILD | WS_VISIBLE, kRotateSpinRect, this, IDC_ROTATE_SECONDS);
  CheckOption(m_option == 1 ? 1 : 0);
  m_spin.SetRange(kRotateMinSeconds, kRotateMaxSeconds);
  // The seconds are shown as given, also outside the range: OK's check then refuses them.
  if (m_spin.GetEdit() != nullptr) m_spin.GetEdit()->SetText(std::to_string(m_seconds));
  return TRUE;
}

void CSetMultiPageRotateDlg::CheckOption(int option) {
  if (auto* first = GetDlgItemAs<CButton>(IDC_ROTATE_OPTION0)) first->SetCheck(option == 0 ? 1 : 0);
  if (auto* second = GetDlgItemAs<CButton>(IDC_ROTATE_OPTION1)) second->SetCheck(option == 1 ? 1 : 0);
}

BOOL CSetMultiPageRotateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if ((id == IDC_ROTATE_OPTION0 || id == IDC_ROTATE_OPTION1) && HIWORD(wParam) == BN_CLICKED) {
    CheckOption(id == IDC_ROTATE_OPTION0 ? 0 : 1);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CSetMultiPageRotateDlg::OnOK() {
  // The seconds must be a whole number within the range; otherwise the box says so and the dialog stays.
  if (!m_spin.CheckRange()) return;
  auto* first = GetDlgItemAs<CButton>(IDC_ROTATE_OPTION0);
  m_option = first != nullptr && first->GetCheck() != 0 ? 0 : 1;
  m_seconds = m_spin.GetPos();
  CDialog::OnOK();
}
