#include "pages/dialogs/PageNewDlg.h"

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/LayoutFolderListCtrl.h"
#include "pages/dialogs/PageDlgConstants.h"

namespace {
struct PageNewDlgState {
  CSize size;
  std::string folder;
  std::string lastLayout;
  int kind = kPdKindBuiltinLayouts;
};
PageNewDlgState& NewDlgState() {
  static PageNewDlgState state;
  return state;
}
}  // namespace

CPageNewDlg::CPageNewDlg(CWnd* parent)
    : CPageFolderDlg(IDD_PAGE_NEW, parent, std::make_unique<CLayoutFolderListCtrl>()) {}

CPageNewDlg::~CPageNewDlg() = default;

const std::string& CPageNewDlg::GetLastLayout() { return NewDlgState().lastLayout; }

CLayoutFolderListCtrl* CPageNewDlg::GetLayoutList() const {
  return static_cast<CLayoutFolderListCtrl*>(GetList());
}

CPageFolderDlg::FrameSpec CPageNewDlg::Spec() const {
  FrameSpec spec;
  spec.captionId = IDS_DLG_PAGE_NEW;
  spec.folderCaptionId = IDC_PD_CAPTION_NEW;
  spec.folderCaptionText = IDS_CAPTION_LAYOUTS;
  spec.toolButtons = false;  // 1101..1107 and 1109 are hidden: one folder kind, no operations
  return spec;
}

CSize& CPageNewDlg::RememberedSize() const { return NewDlgState().size; }

void CPageNewDlg::FillList() {
  CLayoutFolderListCtrl* list = GetLayoutList();
  list->SetMode(CLayoutFolderListCtrl::kModeBuiltin);
  m_builtin = NewDlgState().kind == kPdKindBuiltinLayouts ? TRUE : FALSE;
  ShowFolder(kPdOpNone, kPdDispThumbnails, CConfig::GetSystemLayoutPath(), NewDlgState().folder,
             LoadString(IDS_LAYOUT_EXT), FALSE);
  const int index = list->GetSpecifiedIndex(NewDlgState().lastLayout);
  if (index >= 0 && index < list->GetItemCount()) {
    list->SetSelectedIndex(index);
    list->SetFocus();
  } else {
    NewDlgState().lastLayout.clear();
  }
}

void CPageNewDlg::UpdateButtons() {
  std::string path, name;
  BOOL folder = FALSE;
  const BOOL enable = GetSelection(path, name, folder) != 0 && !folder;
  EnableOK(enable);
  SendMessage(DM_SETDEFID, static_cast<WPARAM>(enable ? IDOK : IDC_PD_NODEFAULT));
}

void CPageNewDlg::OnListNotify(int code, int) {
  if (code == FLCN_SELCHANGED || code == FLCN_FOLDERCHANGED || code == FLCN_REFRESHED) UpdateButtons();
  else if (code == FLCN_ACTIVATE) OnOK();
}

void CPageNewDlg::OnOK() {
  std::string path, name;
  BOOL folder = FALSE;
  if (GetSelection(path, name, folder) == 0 || folder) return;
  m_result = name;
  NewDlgState().lastLayout = name;
  EndDialog(IDOK);
}
