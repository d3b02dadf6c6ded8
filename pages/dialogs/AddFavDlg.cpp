/*
 * Asks for the name, folder and optional page number of a new favourite. The base dialog is given
 * a frame description, a starting folder and reactions to the list, and its helpers check the
 * name. OnOK leaves the chosen path in m_result and, when a number is wanted, ties it to that path
 * in the page number list. The number control is enabled only while its box is ticked.
 */
#include "pages/dialogs/AddFavDlg.h"

#include "config/Config.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "pages/PageNoList.h"
#include "pages/dialogs/PageDlgConstants.h"

namespace {
CSize& AddFavDlgSize() {
  static CSize size;
  return size;
}
}  // namespace

CAddFavDlg::CAddFavDlg(const std::string& initialName, CWnd* parent)
    : CPageFolderDlg(IDD_ADD_FAV, parent, std::make_unique<CKVFolderListCtrl>()), m_initialName(initialName) {}

CAddFavDlg::~CAddFavDlg() = default;

CPageFolderDlg::FrameSpec CAddFavDlg::Spec() const {
  FrameSpec spec;
  spec.captionId = IDS_DLG_ADD_FAV;
  spec.viewButtonId = IDC_PD_VIEW_FAV;
  spec.nameBox = true;
  spec.pageNumber = true;
  return spec;
}

CSize& CAddFavDlg::RememberedSize() const { return AddFavDlgSize(); }

BOOL CAddFavDlg::OnInitDialog() {
  CPageFolderDlg::OnInitDialog();
  const int free = CPageNoList::FindFreeUserNumber();
  // A negative result means that no number was found, and the last one is shown instead.
  GetPageNoSpin()->SetPos(free < 0 ? kPdPageNoLast : free);
  CheckDlgButton(IDC_PD_PAGENO_CHECK, BST_UNCHECKED);
  GetPageNoSpin()->EnableWindow(FALSE);
  SetOKText(IDS_OK_ADD);
  if (!m_initialName.empty()) SetNameText(m_initialName);
  UpdateButtons();
  return TRUE;
}

void CAddFavDlg::FillList() {
  // No folder is remembered: every run starts at the favourites folder itself.
  std::string start;
  ShowFolder(kPdOpAll, 0, CConfig::GetFavoritePath(), start, LoadString(IDS_LINK_EXT), TRUE);
}

void CAddFavDlg::UpdateButtons() {
  UpdateToolButtons();
  ShowOKFor(IDS_OK_ADD, true);
}

void CAddFavDlg::OnListNotify(int code, int) {
  if (code == FLCN_CONTENTCHANGED || code == FLCN_FOLDERCHANGED || code == FLCN_REFRESHED) {
    UpdateButtons();
  } else if (code == FLCN_SELCHANGED) {
    // Picking an existing favourite offers its name, so it can be replaced.
    CopySelectedName();
    UpdateButtons();
  }
}

BOOL CAddFavDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_PD_PAGENO_CHECK && HIWORD(wParam) == BN_CLICKED) {
    GetPageNoSpin()->EnableWindow(IsDlgButtonChecked(IDC_PD_PAGENO_CHECK) == BST_CHECKED);
    return TRUE;
  }
  return CPageFolderDlg::OnCommand(wParam, lParam);
}

// An early return keeps the dialog open: a number out of range, a selected folder opened instead,
// or a name that fails the check. m_result is set before the question about a taken number because
// Cancel there still ends with IDOK.
void CAddFavDlg::OnOK() {
  const bool numbered = IsDlgButtonChecked(IDC_PD_PAGENO_CHECK) == BST_CHECKED;
  if (numbered && !GetPageNoSpin()->CheckRange()) return;
  if (OpenSelectedFolder()) return;
  std::string target;
  if (!CheckFileName(LoadString(IDS_LINK_EXT), &target)) return;
  m_result = target;
  if (numbered) {
    const int number = GetPageNoSpin()->GetPos();
    if (CPageNoList::HasMainAddress(number)) {
      const int answer = kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_ASK_PAGENO_TAKEN),
                                          MB_YESNOCANCEL | MB_ICONEXCLAMATION);
      if (answer == IDCANCEL) {
        // Cancel adds the favourite without a number.
        EndDialog(IDOK);
        return;
      }
      if (answer != IDYES) {
        GotoDlgCtrl(GetPageNoSpin());
        return;
      }
    }
    // Reached with a free number or after Yes, which gives a taken number to the new favourite.
    // The notice goes out only if the list was saved; the dialog ends with IDOK either way.
    CPageNoList::SetUser(number, target);
    if (CPageNoList::Save()) KVSCall("", -1, kKvsCallPageNoSaved, "");
  }
  EndDialog(IDOK);
}
