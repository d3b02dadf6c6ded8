#include "pages/dialogs/ChoosePasteDlg.h"

#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {
constexpr UINT IDS_PASTE_OK = 47262;
}  // namespace

CChoose_PasteDlg::CChoose_PasteDlg(int choice, CWnd* parent) : CDialog(IDD_CHOOSE_PASTE, parent), m_choice(choice) {}

CChoose_PasteDlg::~CChoose_PasteDlg() = default;

void CChoose_PasteDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_PASTE_CAPTION)).Size(300, 180);
  for (int i = 0; i < kPasteChoiceCount; ++i)
    tpl.CheckBox(IDC_PASTE_CHOICE_FIRST + i, LoadString(IDS_PASTE_CHOICE_FIRST + static_cast<UINT>(i)),
                 CRect(10, 10 + 28 * i, 290, 34 + 28 * i));
  tpl.Button(IDOK, LoadString(IDS_PASTE_OK), CRect(120, 140, 200, 166))
      .Button(IDCANCEL, LoadString(IDS_CANCEL), CRect(210, 140, 290, 166));
}

void CChoose_PasteDlg::ShowChoice() {
  for (int i = 0; i < kPasteChoiceCount; ++i)
    if (auto* box = GetDlgItemAs<CButton>(IDC_PASTE_CHOICE_FIRST + i)) box->SetCheck(i == m_choice ? 1 : 0);
}

BOOL CChoose_PasteDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowChoice();
  return TRUE;
}

BOOL CChoose_PasteDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id >= IDC_PASTE_CHOICE_FIRST && id < IDC_PASTE_CHOICE_FIRST + kPasteChoiceCount) {
    m_choice = id - IDC_PASTE_CHOICE_FIRST;
    // The boxes act as one group of radio buttons.
    ShowChoice();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
