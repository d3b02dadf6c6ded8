/*
 * Lets the user rearrange a list of tabs and writes the new order into the caller's vector on OK.
 * Each row carries its tab's pointer as item data, and SwapRows moves name and pointer together,
 * so the rows themselves are the working order. The vector is read once in OnInitDialog and not
 * touched again until OnOK, which is why Cancel needs no undo. UpdateButtons has to run after each
 * change of the selection.
 */
#include "trade/buckets/ChangeTabOrderDlg.h"

#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "trade/buckets/BucketTabItem.h"

namespace {

constexpr UINT IDS_TAB_ORDER_CAPTION = 37553;
constexpr UINT IDS_TAB_ORDER_UP = 37554;
constexpr UINT IDS_TAB_ORDER_DOWN = 37555;
constexpr UINT IDS_TAB_ORDER_OK = 37540;
constexpr UINT IDS_TAB_ORDER_CANCEL = 37541;

}  // namespace

CChangeTabOrderDlg::CChangeTabOrderDlg(std::vector<CBucketTabItem*>* tabs, CWnd* parent)
    : CDialog(kTemplateId, parent), m_tabs(tabs) {}

CChangeTabOrderDlg::CChangeTabOrderDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

void CChangeTabOrderDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TAB_ORDER_CAPTION)).Size(300, 240);
  tpl.Button(kUpId, LoadString(IDS_TAB_ORDER_UP), CRect(208, 12, 288, 38));
  tpl.Button(kDownId, LoadString(IDS_TAB_ORDER_DOWN), CRect(208, 46, 288, 72));
  tpl.Button(kExtraId, std::string(), CRect(208, 80, 288, 106));
  tpl.Button(IDOK, LoadString(IDS_TAB_ORDER_OK), CRect(118, 198, 198, 224));
  tpl.Button(IDCANCEL, LoadString(IDS_TAB_ORDER_CANCEL), CRect(208, 198, 288, 224));
}

BOOL CChangeTabOrderDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_list.CreateListBox(this, kListId, CRect(12, 12, 196, 186))) return TRUE;
  CListBox* box = &m_list;
  if (m_tabs != nullptr) {
    for (CBucketTabItem* tab : *m_tabs) {
      if (tab == nullptr) continue;
      // A tab without a name ends the list: the rows after it could not be told apart.
      if (tab->Name.empty()) break;
      const int row = box->AddString(tab->Name);
      // The pointer, not the name, identifies the row's tab when OnOK rebuilds the vector. The
      // dialog only borrows it.
      box->SetItemData(row, reinterpret_cast<UINT_PTR>(tab));
    }
  }
  if (CWnd* extra = GetDlgItem(kExtraId)) extra->ShowWindow(SW_HIDE);
  UpdateButtons();
  return TRUE;
}

void CChangeTabOrderDlg::UpdateButtons() {
  CListBox* box = m_list.GetSafeHwnd() != nullptr ? &m_list : nullptr;
  CWnd* up = GetDlgItem(kUpId);
  CWnd* down = GetDlgItem(kDownId);
  if (box == nullptr || up == nullptr || down == nullptr) return;
  const int selected = box->GetCurSel();
  const int last = box->GetCount() - 1;
  up->EnableWindow(selected == 0 ? FALSE : TRUE);
  // With an empty list both selected and last are -1. The test for selected >= 0 keeps that from
  // counting as "last row selected".
  down->EnableWindow(selected >= 0 && selected == last ? FALSE : TRUE);
}

// Both rows are read before either is changed, because deleting a row loses its text and data.
// Each delete is followed by an insert at the same place, so the other row's index stays right.
// With A, B, C and a = 1, b = 0: row 1 becomes A (A, A, C), then row 0 becomes B (B, A, C), and
// row 0, the moved tab, is selected.
void CChangeTabOrderDlg::SwapRows(int a, int b) {
  CListBox* box = m_list.GetSafeHwnd() != nullptr ? &m_list : nullptr;
  if (box == nullptr) return;
  const std::string textA = box->GetText(a);
  const UINT_PTR dataA = box->GetItemData(a);
  const std::string textB = box->GetText(b);
  const UINT_PTR dataB = box->GetItemData(b);
  box->DeleteString(a);
  box->InsertString(a, textB);
  box->SetItemData(a, dataB);
  box->DeleteString(b);
  box->InsertString(b, textA);
  box->SetItemData(b, dataA);
  box->SetFocus();
  box->SetCurSel(b);
  UpdateButtons();
}

BOOL CChangeTabOrderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  CListBox* box = m_list.GetSafeHwnd() != nullptr ? &m_list : nullptr;
  const int id = LOWORD(wParam);
  if (box != nullptr && id == kUpId) {
    const int selected = box->GetCurSel();
    if (selected >= 1) SwapRows(selected, selected - 1);
    return TRUE;
  }
  if (box != nullptr && id == kDownId) {
    const int selected = box->GetCurSel();
    const int count = box->GetCount();
    // The last row cannot move down. The command still counts as handled.
    if (selected == count - 1 && selected >= 0) return TRUE;
    if (selected >= 0 && selected < count - 1) {
      SwapRows(selected, selected + 1);
    } else if (count > 0) {
      // No selection: Down selects the first row.
      box->SetFocus();
      box->SetCurSel(0);
      UpdateButtons();
    }
    return TRUE;
  }
  if (id == kListId && HIWORD(wParam) == LBN_SELCHANGE) {
    UpdateButtons();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CChangeTabOrderDlg::OnOK() {
  CListBox* box = m_list.GetSafeHwnd() != nullptr ? &m_list : nullptr;
  if (m_tabs != nullptr && box != nullptr) {
    m_tabs->clear();
    for (int row = 0; row < box->GetCount(); ++row)
      if (UINT_PTR data = box->GetItemData(row)) m_tabs->push_back(reinterpret_cast<CBucketTabItem*>(data));
  }
  EndDialog(IDOK);
}
