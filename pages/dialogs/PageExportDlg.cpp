#include "pages/dialogs/PageExportDlg.h"

#include <filesystem>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/FileDialog.h"

namespace {

constexpr char kPePackageFileName[] = "*.kvo";

// The list's folder the dialog showed last, kept for the run.
std::string& ExportListFolder() {
  static std::string folder;
  return folder;
}

CSize& ExportDlgSize() {
  static CSize size;
  return size;
}

// The folder a remembered path names on this system: Windows-made "//" and "\" become one separator.
std::string ExportFolderOnDisk(std::string folder) {
  for (char& c : folder)
    if (c == '\\') c = '/';
  for (size_t at = folder.find("//"); at != std::string::npos; at = folder.find("//", at)) folder.erase(at, 1);
  return folder;
}

}  // namespace

CPageExportDlg::CPageExportDlg(CWnd* parent, const std::string& folder)
    : CPageFolderDlg(IDD_PAGE_EXPORT, parent, std::make_unique<CKVFolderListCtrl>()),
      m_folder(folder.empty() ? CConfig::GetPagePath() : folder) {}

CPageExportDlg::~CPageExportDlg() = default;

CPageFolderDlg::FrameSpec CPageExportDlg::Spec() const {
  FrameSpec spec;
  spec.captionId = IDS_PAGE_EXPORT_TITLE;
  spec.folderCaptionId = IDC_PD_CAPTION_EXPORT;
  spec.folderCaptionText = IDS_CAPTION_EXPORT;
  spec.viewButtonId = IDC_PD_VIEW_EXPORT;
  spec.keepViewChoice = false;
  return spec;
}

CSize& CPageExportDlg::RememberedSize() const { return ExportDlgSize(); }

void CPageExportDlg::FillList() {
  GetList()->SetMultiStyle(TRUE);
  GetList()->ClearCB();
  // The list only shows what can be exported: nothing is deleted, renamed or made from here.
  ShowFolder(FLC_OP_OPENFOLDER, 0, CConfig::GetPagePath(), ExportListFolder(), LoadString(IDS_PAGE_EXT), TRUE);
}

void CPageExportDlg::UpdateButtons() {
  if (CWnd* up = GetToolButton(IDC_PD_UP)) up->EnableWindow(GetList()->CanMoveUp());
  for (int id : {IDC_PD_DELETE, IDC_PD_NEWFOLDER, IDC_PD_RENAME})
    if (CWnd* button = GetToolButton(id)) button->EnableWindow(FALSE);
  EnableOK(GetList()->GetSelectedIndices().empty() ? FALSE : TRUE);
}

void CPageExportDlg::OnListNotify(int code, int) {
  // A double click on a folder goes into it; on a page it only chooses, as OK asks for the package's name.
  if (code == FLCN_ACTIVATE) {
    OpenSelectedFolder();
    return;
  }
  FollowListState(code);
}

void CPageExportDlg::OnOK() {
  const std::vector<int> selected = GetList()->GetSelectedIndices();
  if (selected.empty()) return;
  const std::string folder = ExportFolderOnDisk(m_folder);
  if (!FolderExists(folder)) CreateFolderTree(folder);
  CFileDialog dialog(FALSE, kPagePackageExt, kPePackageFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                     kPagePackageFilter, this);
  dialog.SetInitialFolder(folder);
  // Cancelling the file dialog leaves the choice open.
  if (dialog.DoModal() != IDOK) return;
  std::vector<std::string> items;
  for (int index : selected) {
    std::string path, name;
    BOOL isFolder = FALSE;
    if (!GetList()->GetItemInfo(index, path, name, isFolder) || path.empty()) return;
    items.push_back(path);
  }
  m_items = std::move(items);
  m_target = dialog.GetPathName();
  m_folder = std::filesystem::path(m_target).parent_path().string();
  ExportListFolder() = GetList()->GetCurrentFolder();
  EndDialog(IDOK);
}
