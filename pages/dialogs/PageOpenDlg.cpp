#include "pages/dialogs/PageOpenDlg.h"

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"

namespace {
// The open dialog keeps one remembered folder per folder kind it can show.
constexpr int kOpenDlgFolderSlots = 3;
struct PageOpenDlgState {
  CSize size;
  std::string folders[kOpenDlgFolderSlots];
  int kind = kPdKindUserPages;
};
PageOpenDlgState& OpenDlgState() {
  static PageOpenDlgState state;
  return state;
}
}  // namespace

CPageOpenDlg::CPageOpenDlg(CWnd* parent, int option)
    : CPageFolderDlg(IDD_PAGE_OPEN, parent, std::make_unique<CKVFolderListCtrl>()), m_option(option) {}

CPageOpenDlg::~CPageOpenDlg() = default;

CPageFolderDlg::FrameSpec CPageOpenDlg::Spec() const {
  FrameSpec spec;
  spec.captionId = IDS_DLG_PAGE_OPEN;
  spec.folderCaptionId = IDC_PD_CAPTION_OPEN;
  spec.folderCaptionText = IDS_CAPTION_PAGES;
  spec.viewButtonId = IDC_PD_VIEW_OPEN;
  return spec;
}

CSize& CPageOpenDlg::RememberedSize() const { return OpenDlgState().size; }

void CPageOpenDlg::FillList() {
  GetList()->SetOwnerField(m_listField);
  ShowFolder(kPdOpAll, 0, CConfig::GetPagePath(), OpenDlgState().folders[OpenDlgState().kind],
             LoadString(IDS_PAGE_EXT), TRUE);
}

void CPageOpenDlg::UpdateButtons() {
  UpdateToolButtons();
  EnableOK(GetList()->GetSelectedIndex() >= 0 ? TRUE : FALSE);
}

void CPageOpenDlg::OnToolButton(int id) {
  CPageFolderDlg::OnToolButton(id);
  if (id == IDC_PD_DELETE && GetList()->GetItemCount() == 0) EnableOK(FALSE);
}

void CPageOpenDlg::OnListNotify(int code, int) {
  if (code == FLCN_ACTIVATE) {
    OnOK();
    return;
  }
  FollowListState(code);
}

void CPageOpenDlg::OnOK() {
  std::string path, name;
  BOOL folder = FALSE;
  if (GetSelection(path, name, folder) == 0) return;
  if (OpenSelectedFolder()) return;
  m_result = path;
  OpenDlgState().folders[OpenDlgState().kind] = GetList()->GetCurrentFolder();
  EndDialog(IDOK);
}
