#include "pages/dialogs/EditFavDlg.h"

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"

namespace {
CSize& EditFavDlgSize() {
  static CSize size;
  return size;
}
std::function<void()>& PageNumbersDialog() {
  static std::function<void()> run;
  return run;
}
}  // namespace

CEditFavDlg::CEditFavDlg(CWnd* parent) : CPageFolderDlg(IDD_EDIT_FAV, parent, std::make_unique<CKVFolderListCtrl>()) {}

CEditFavDlg::~CEditFavDlg() = default;

void CEditFavDlg::SetPageNumbersDialog(std::function<void()> run) { PageNumbersDialog() = std::move(run); }

CPageFolderDlg::FrameSpec CEditFavDlg::Spec() const {
  FrameSpec spec;
  spec.captionId = IDS_DLG_EDIT_FAV;
  spec.viewButtonId = IDC_PD_VIEW_FAV;
  spec.extraButtonId = IDC_PD_PAGENO_BUTTON;
  spec.extraButtonText = IDS_PAGE_NUMBERS;
  return spec;
}

CSize& CEditFavDlg::RememberedSize() const { return EditFavDlgSize(); }

BOOL CEditFavDlg::OnInitDialog() {
  CPageFolderDlg::OnInitDialog();
  if (CWnd* numbers = GetDlgItem(IDC_PD_PAGENO_BUTTON)) numbers->EnableWindow(PageNumbersDialog() ? TRUE : FALSE);
  return TRUE;
}

void CEditFavDlg::FillList() {
  std::string start;
  ShowFolder(kPdOpAll, 0, CConfig::GetFavoritePath(), start, LoadString(IDS_LINK_EXT), TRUE);
}

void CEditFavDlg::UpdateButtons() {
  UpdateToolButtons();
  ShowOKFor(IDS_OK_CLOSE, false);
}

void CEditFavDlg::OnListNotify(int code, int) {
  if (code == FLCN_CONTENTCHANGED || code == FLCN_SELCHANGED || code == FLCN_FOLDERCHANGED ||
      code == FLCN_REFRESHED)
    UpdateButtons();
}

BOOL CEditFavDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_PD_PAGENO_BUTTON && HIWORD(wParam) == BN_CLICKED) {
    if (std::function<void()> run = PageNumbersDialog()) run();
    return TRUE;
  }
  return CPageFolderDlg::OnCommand(wParam, lParam);
}

void CEditFavDlg::OnOK() {
  if (!OpenSelectedFolder()) EndDialog(IDOK);
}
