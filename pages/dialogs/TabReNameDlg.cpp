/*
 * Edits a copy of a tab name and releases it only after the page window has accepted it.
 * OnInitDialog fills the field, and OnOK compares, trims and checks the text through the window
 * GetChecker finds, storing it in m_name last. Until then GetName returns the old name.
 */
#include "pages/dialogs/TabReNameDlg.h"

#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {
constexpr UINT IDS_TAB_RENAME_OK = 47262;
}  // namespace

CTabReNameDlg::CTabReNameDlg(const std::string& name, CWnd* target, CWnd* parent)
    : CDialog(IDD_TAB_RENAME, parent), m_name(name), m_target(target) {}

CTabReNameDlg::~CTabReNameDlg() = default;

void CTabReNameDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TAB_RENAME_CAPTION))
      .Size(260, 90)
      .Edit(IDC_TAB_RENAME_EDIT, CRect(10, 12, 250, 36))
      .Button(IDOK, LoadString(IDS_TAB_RENAME_OK), CRect(80, 52, 160, 78))
      .Button(IDCANCEL, LoadString(IDS_CANCEL), CRect(170, 52, 250, 78));
}

BOOL CTabReNameDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* edit = GetDlgItemAs<CEdit>(IDC_TAB_RENAME_EDIT)) {
    edit->SetWindowText(m_name);
    // 0 to -1 selects the whole text, so typing replaces the old name.
    edit->SetSel(0, -1);
    GotoDlgCtrl(edit);
  }
  // FALSE tells the dialog code that the focus has been set here and should not move to the first
  // control.
  return FALSE;
}

// A pane frame leads to the page window through its page view; any other target must be the page
// window itself.
CPageViewWnd* CTabReNameDlg::GetChecker(BOOL* paneTab) const {
  if (auto* frame = dynamic_cast<CPaneFrame*>(m_target)) {
    *paneTab = TRUE;
    return dynamic_cast<CPageViewWnd*>(frame->GetPageView());
  }
  *paneTab = FALSE;
  return dynamic_cast<CPageViewWnd*>(m_target);
}

void CTabReNameDlg::OnOK() {
  BOOL paneTab = FALSE;
  CPageViewWnd* checker = GetChecker(&paneTab);
  if (checker == nullptr) {
    EndDialog(IDCANCEL);
    return;
  }
  auto* edit = GetDlgItemAs<CEdit>(IDC_TAB_RENAME_EDIT);
  const std::string text = edit != nullptr ? edit->GetWindowText() : std::string();
  // The text as it was, blanks and all: nothing to check.
  if (text == m_name) {
    EndDialog(IDOK);
    return;
  }
  const std::string name = TrimWhitespace(text);
  // A nonzero result means the name is refused.
  if (checker->ValidateTabName(name, paneTab)) {
    if (edit != nullptr) {
      edit->SetWindowText(std::string());
      GotoDlgCtrl(edit);
    }
    return;
  }
  m_name = name;
  EndDialog(IDOK);
}
