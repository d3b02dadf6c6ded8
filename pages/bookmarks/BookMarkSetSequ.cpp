/*
 * Shows the bookmark groups in a list and changes their order in memory. The constructor loads
 * them, OnInitDialog fills the list, and Move reorders the vector and rebuilds the list from it.
 * Each row carries the index of its group as item data, so the list must be refilled after a
 * change of the vector. OnOK passes the result to BMSaveCategories.
 */
#include "pages/bookmarks/BookMarkSetSequ.h"

#include "ext/base/RcFile.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"

CBookMarkSetSequ::CBookMarkSetSequ(CWnd* parent) : CDialog(kBMOrderDlgTemplate, parent) {
  BMLoadCategories(m_categories);
}

CBookMarkSetSequ::~CBookMarkSetSequ() {
  for (TBBOOKMARKFOLDER& category : m_categories) BMFreeChildren(category);
}

// The list box is missing here because OnInitDialog creates it, in the space left of the buttons.
void CBookMarkSetSequ::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsBMOrderTitle))
      .Size(300, 250)
      .Button(kBMMoveUpButton, LoadString(kIdsBMMoveUp), CRect(210, 10, 290, 36))
      .Button(kBMMoveDownButton, LoadString(kIdsBMMoveDown), CRect(210, 44, 290, 70))
      .Button(IDOK, LoadString(kIdsBMOk), CRect(210, 170, 290, 196))
      .Button(IDCANCEL, LoadString(kIdsBMCancel), CRect(210, 204, 290, 230));
}

BOOL CBookMarkSetSequ::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_list.CreateListBox(this, kBMOrderList, CRect(10, 10, 200, 230))) return FALSE;
  FillList();
  UpdateButtons();
  return TRUE;
}

void CBookMarkSetSequ::FillList() {
  m_list.ResetContent();
  for (size_t i = 0; i < m_categories.size(); ++i) {
    const int row = m_list.AddString(m_categories[i].name);
    m_list.SetItemData(row, i);
  }
}

// With three groups, row 0 allows only Down and row 2 only Up; without a selection GetCurSel is -1
// and both are off.
void CBookMarkSetSequ::UpdateButtons() {
  const int selected = m_list.GetCurSel();
  const int count = m_list.GetCount();
  const BOOL up = selected > 0 ? TRUE : FALSE;
  const BOOL down = selected >= 0 && selected < count - 1 ? TRUE : FALSE;
  if (CWnd* button = GetDlgItem(kBMMoveUpButton)) button->EnableWindow(up);
  if (CWnd* button = GetDlgItem(kBMMoveDownButton)) button->EnableWindow(down);
}

void CBookMarkSetSequ::Move(int step) {
  const int selected = m_list.GetCurSel();
  const int target = selected + step;
  if (selected < 0 || target < 0 || target >= m_list.GetCount()) return;
  const size_t from = m_list.GetItemData(selected);
  const size_t to = m_list.GetItemData(target);
  if (from >= m_categories.size() || to >= m_categories.size()) return;
  // The group's record moves whole, its entries with it.
  TBBOOKMARKFOLDER moved = m_categories[from];
  m_categories.erase(m_categories.begin() + static_cast<std::ptrdiff_t>(from));
  // The target index holds for both directions after the removal. From A, B, C, moving B down
  // leaves A, C and inserts at 2 for A, C, B; moving it up inserts at 0 for B, A, C.
  m_categories.insert(m_categories.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
  FillList();
  // Refilling drops the selection, and setting it from code sends no LBN_SELCHANGE, so
  // UpdateButtons is called directly.
  m_list.SetCurSel(target);
  UpdateButtons();
}

BOOL CBookMarkSetSequ::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kBMMoveUpButton && code == BN_CLICKED) {
    Move(-1);
    return TRUE;
  }
  if (id == kBMMoveDownButton && code == BN_CLICKED) {
    Move(1);
    return TRUE;
  }
  if (id == kBMOrderList && code == LBN_SELCHANGE) {
    UpdateButtons();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CBookMarkSetSequ::OnOK() {
  // A failed write keeps the dialog open with the new order still in it.
  if (!BMSaveCategories(m_categories, GetSafeHwnd())) return;
  CDialog::OnOK();
}
