/*
 * Lets the user check symbol lists and name a package file, and keeps the result for the caller;
 * the dialog itself writes no package. FillLists builds the rows and, in parallel, m_ids, through
 * which OnOK turns checked rows into list ids. Every change of a check runs UpdateOK, so OK is
 * enabled only while something is checked. The members for the chosen ids and the file are set
 * only once the file dialog has been accepted.
 */
#include "pages/dialogs/SymbolExportDlg.h"

#include <filesystem>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/FileDialog.h"

namespace {

// The string table spends the numbers of the two buttons' captions on other texts, so the dialog keeps its own.
constexpr char kSeTextCheckAll[] = "全選";
constexpr char kSeTextClearAll[] = "全部取消";
constexpr char kSeTextColumnName[] = "商品清單";
// After the name of a list the broker's system hands out.
constexpr char kSeTextSystemList[] = "（系統）";
constexpr char kSePackageFileName[] = "*.ksl";
constexpr int kSeDlgWidth = 360;
constexpr int kSeDlgHeight = 320;
constexpr int kSeMargin = 10;
constexpr int kSeRowHeight = 24;
constexpr int kSeButtonWidth = 80;
constexpr int kSeNameColumnWidth = 300;

}  // namespace

// The list manager is kept as a plain pointer and read in OnInitDialog, so it must still exist
// when the dialog runs. An empty folder means the configured one.
CSymbolExportDlg::CSymbolExportDlg(const std::string& folder, CWnd* parent, const CKVSymbolListMgr* lists)
    : CDialog(IDD_SYMBOL_EXPORT, parent), m_lists(lists), m_folder(folder.empty() ? CConfig::GetKslPath() : folder) {}

void CSymbolExportDlg::BuildTemplate(CDialogTemplate& tpl) {
  // The button row's top edge: 320 - 10 - 24 = 286. The list made in OnInitDialog ends at 276, one
  // margin above it.
  const int buttons = kSeDlgHeight - kSeMargin - kSeRowHeight;
  tpl.Caption(LoadString(IDS_SYMBOL_EXPORT_TITLE)).Size(kSeDlgWidth, kSeDlgHeight);
  tpl.Button(IDC_SE_CHECK_ALL, kSeTextCheckAll, CRect(kSeMargin, buttons, kSeMargin + kSeButtonWidth, buttons + kSeRowHeight));
  tpl.Button(IDC_SE_CLEAR_ALL, kSeTextClearAll,
             CRect(2 * kSeMargin + kSeButtonWidth, buttons, 2 * (kSeMargin + kSeButtonWidth), buttons + kSeRowHeight));
  tpl.Button(IDOK, "確定", CRect(kSeDlgWidth - 2 * (kSeButtonWidth + kSeMargin), buttons, kSeDlgWidth - kSeButtonWidth - 2 * kSeMargin,
                                 buttons + kSeRowHeight),
             BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(kSeDlgWidth - kSeButtonWidth - kSeMargin, buttons, kSeDlgWidth - kSeMargin, buttons + kSeRowHeight));
}

BOOL CSymbolExportDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Drops the choice of an earlier run, so a cancelled run leaves no ids behind.
  m_chosen.clear();
  m_list.Create(LVS_REPORT | WS_CHILD | WS_VISIBLE | WS_BORDER,
                CRect(kSeMargin, kSeMargin, kSeDlgWidth - kSeMargin, kSeDlgHeight - 2 * kSeMargin - kSeRowHeight), this, IDC_SE_LIST);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(0, kSeTextColumnName, LVCFMT_LEFT, kSeNameColumnWidth);
  FillLists();
  UpdateOK();
  return TRUE;
}

void CSymbolExportDlg::FillLists() {
  m_list.DeleteAllItems();
  m_ids.clear();
  if (m_lists == nullptr) return;
  const int count = m_lists->GetKVSymbolListCount(kListUser);
  for (int i = 0; i < count; ++i) {
    SymbolListInfo info;
    if (!m_lists->GetKVSymbolListInfo(kListUser, i, info)) continue;
    const bool system = m_lists->IsSystemList(info.GetID(), kListUser) != FALSE;
    const int row = m_list.InsertItem(m_list.GetItemCount(), info.GetName() + (system ? kSeTextSystemList : ""));
    // An id is added only after its row exists, which keeps row n and m_ids[n] together. If the
    // second of three lists gives no info, rows 0 and 1 stand for the first and third lists.
    if (row < 0) continue;
    m_ids.push_back(info.GetID());
  }
}

void CSymbolExportDlg::CheckAll(BOOL check) {
  for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetCheck(row, check);
  UpdateOK();
}

void CSymbolExportDlg::UpdateOK() {
  BOOL any = FALSE;
  for (int row = 0; row < m_list.GetItemCount() && !any; ++row) any = m_list.GetCheck(row);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(any);
}

BOOL CSymbolExportDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_SE_CHECK_ALL:
      CheckAll(TRUE);
      return TRUE;
    case IDC_SE_CLEAR_ALL:
      CheckAll(FALSE);
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

BOOL CSymbolExportDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  // Item changes other than checks, such as a moved selection, arrive here too; UpdateOK just
  // counts afresh from the rows.
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_SE_LIST) && header->code == LVN_ITEMCHANGED) {
    UpdateOK();
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

void CSymbolExportDlg::OnOK() {
  std::vector<std::string> chosen;
  for (int row = 0; row < m_list.GetItemCount() && row < static_cast<int>(m_ids.size()); ++row)
    if (m_list.GetCheck(row)) chosen.push_back(m_ids[static_cast<size_t>(row)]);
  // Nothing checked means there is nothing to export, so the dialog stays open.
  if (chosen.empty()) return;
  // The folder is created first so that the file dialog can open in it.
  if (!FolderExists(m_folder)) CreateFolderTree(m_folder);
  CFileDialog dialog(FALSE, kSymbolPackageExt, kSePackageFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                     LoadString(IDS_SYMBOL_LIST_FILES) + kSymbolPackageFilterTail, this);
  dialog.SetInitialFolder(m_folder);
  // Cancelling the file dialog leaves the choice open.
  if (dialog.DoModal() != IDOK) return;
  const std::filesystem::path target(dialog.GetPathName());
  m_chosen = std::move(chosen);
  // The picked path replaces the starting folder: D:\lists\my.ksl gives the folder D:\lists and
  // the file name my.ksl.
  m_folder = target.parent_path().string();
  m_fileName = target.filename().string();
  EndDialog(IDOK);
}
