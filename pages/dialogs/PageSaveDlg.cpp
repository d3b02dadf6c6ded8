#include "pages/dialogs/PageSaveDlg.h"

#include <filesystem>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DlgControls.h"

namespace {
struct PageSaveDlgState {
  CSize size;
  std::string folder;
};
PageSaveDlgState& SaveDlgState() {
  static PageSaveDlgState state;
  return state;
}
}  // namespace

CPageSaveDlg::CPageSaveDlg(CWnd* parent, const std::string& proposed, BOOL offerSystemPage)
    : CPageFolderDlg(IDD_PAGE_SAVE, parent, std::make_unique<CKVFolderListCtrl>()),
      m_proposed(proposed),
      m_offerSystemPage(offerSystemPage) {}

CPageSaveDlg::~CPageSaveDlg() = default;

CPageFolderDlg::FrameSpec CPageSaveDlg::Spec() const {
  FrameSpec spec;
  spec.captionId = IDS_DLG_PAGE_SAVE;
  spec.folderCaptionId = IDC_PD_CAPTION_SAVE;
  spec.folderCaptionText = IDS_CAPTION_SAVE_IN;
  spec.viewButtonId = IDC_PD_VIEW_SAVE;
  spec.band = true;  // the place band stays, its button hidden
  spec.nameBox = true;
  spec.systemPage = m_offerSystemPage != FALSE;
  return spec;
}

CSize& CPageSaveDlg::RememberedSize() const { return SaveDlgState().size; }

BOOL CPageSaveDlg::OnInitDialog() {
  CPageFolderDlg::OnInitDialog();
  // Enter in the list saves, as Enter in the name box does.
  GetList()->SetReturnHandler([this] { PressEnter(); });
  FileStatus status;
  if (!m_proposed.empty() && GetFileStatus(m_proposed, &status) && !status.isFolder) {
    SetNameText(std::filesystem::path(m_proposed).stem().string());
    if (auto* box = GetDlgItemAs<CEdit>(IDC_PD_NAME)) {
      box->SetSel(0, -1);
      GotoDlgCtrl(box);
    }
  }
  UpdateButtons();
  return FALSE;
}

void CPageSaveDlg::FillList() {
  ShowFolder(kPdOpAll, 0, CConfig::GetPagePath(), SaveDlgState().folder, LoadString(IDS_PAGE_EXT), TRUE);
}

void CPageSaveDlg::UpdateButtons() {
  UpdateToolButtons();
  ShowOKFor(IDS_OK_SAVE, true);
}

void CPageSaveDlg::OnListNotify(int code, int) {
  switch (code) {
    case FLCN_CONTENTCHANGED:
    case FLCN_FOLDERCHANGED:
    case FLCN_REFRESHED:
      UpdateButtons();
      break;
    case FLCN_SELCHANGED:
      CopySelectedName();
      UpdateButtons();
      break;
    default:
      break;
  }
}

void CPageSaveDlg::OnOK() {
  if (OpenSelectedFolder()) return;
  std::string target;
  if (!CheckFileName(LoadString(IDS_PAGE_EXT), &target)) return;
  SaveDlgState().folder = GetList()->GetCurrentFolder();
  m_result = target;
  m_systemPage = m_offerSystemPage && IsDlgButtonChecked(IDC_PD_SYSTEM_PAGE) == BST_CHECKED ? TRUE : FALSE;
  EndDialog(IDOK);
}
