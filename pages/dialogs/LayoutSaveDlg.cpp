#include "pages/dialogs/LayoutSaveDlg.h"

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/LayoutFolderListCtrl.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {
CSize& LayoutSaveDlgSize() {
  static CSize size;
  return size;
}
}  // namespace

CLayoutSaveDlg::CLayoutSaveDlg(CWnd* parent)
    : CPageFolderDlg(IDD_LAYOUT_SAVE, parent, std::make_unique<CLayoutFolderListCtrl>()) {}

CLayoutSaveDlg::~CLayoutSaveDlg() = default;

CLayoutFolderListCtrl* CLayoutSaveDlg::GetLayoutList() const {
  return static_cast<CLayoutFolderListCtrl*>(GetList());
}

CPageFolderDlg::FrameSpec CLayoutSaveDlg::Spec() const {
  FrameSpec spec;
  spec.captionId = IDS_DLG_LAYOUT_SAVE;
  spec.placeButton = true;
  spec.placeIcon = kPdPlaceLayouts;
  spec.band = true;
  spec.nameBox = true;
  return spec;
}

CSize& CLayoutSaveDlg::RememberedSize() const { return LayoutSaveDlgSize(); }

BOOL CLayoutSaveDlg::OnInitDialog() {
  CPageFolderDlg::OnInitDialog();
  GetList()->SetReturnHandler([this] { PressEnter(); });
  if (CWnd* box = GetDlgItem(IDC_PD_NAME)) GotoDlgCtrl(box);
  UpdateButtons();
  return FALSE;
}

void CLayoutSaveDlg::FillList() {
  GetLayoutList()->SetMode(CLayoutFolderListCtrl::kModeUserFiles);
  std::string start;
  ShowFolder(kPdOpLayouts, kPdDispThumbnails, CConfig::GetLayoutPath(), start, LoadString(IDS_LAYOUT_EXT), FALSE);
}

void CLayoutSaveDlg::UpdateButtons() {
  const bool selected = GetList()->GetItemCount() > 0 && GetList()->GetSelectedIndex() >= 0;
  GetToolButton(IDC_PD_UP)->EnableWindow(FALSE);
  GetToolButton(IDC_PD_NEWFOLDER)->EnableWindow(FALSE);
  GetToolButton(IDC_PD_DELETE)->EnableWindow(selected);
  GetToolButton(IDC_PD_RENAME)->EnableWindow(selected);
  EnableOK(GetNameText().empty() ? FALSE : TRUE);
}

void CLayoutSaveDlg::OnListNotify(int code, int) {
  if (code == FLCN_SELCHANGED) {
    CopySelectedName();
    UpdateButtons();
  } else if (code == FLCN_FOLDERCHANGED || code == FLCN_REFRESHED) {
    UpdateButtons();
  }
}

void CLayoutSaveDlg::OnOK() {
  std::string target;
  if (!CheckFileName(LoadString(IDS_LAYOUT_EXT), &target)) return;
  m_result = target;
  EndDialog(IDOK);
}
