/*
 * Works on a copy of the store's list: OnInitDialog fills the rows with names, checks and style
 * pointers, the commands rearrange those rows, and OnOK alone writes them back. Each row's item
 * data borrows a pointer to a style that the store owns, so whatever rebuilds a row has to carry
 * that pointer and the check along. A new name arrives in WindowProc as two messages, one to
 * validate it and one to apply it. UpdateButtons has to follow a change of selection, because the
 * move buttons depend on it.
 */
#include "ta/kchart/KChartGraSetDlg.h"

#include <algorithm>
#include <map>
#include <vector>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/ListBox.h"
#include "ta/kchart/KChartStyleStore.h"

using namespace kchart;

CKChartGraSetDlg::CKChartGraSetDlg(CKChartStyleStore* store, int initialSelection, CWnd* parent)
    : CDialog(IDD_KCHART_GRA_SET, parent), m_selection(initialSelection), m_store(store) {}

// The list is not part of the template; OnInitDialog creates it in the free area left of the
// button column.
void CKChartGraSetDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("技術分析設定管理").Size(340, 300);
  tpl.Button(IDC_GRA_RENAME, "更名", CRect(250, 30, 330, 56));
  tpl.Button(IDC_GRA_DELETE, "刪除", CRect(250, 64, 330, 90));
  tpl.Button(IDC_GRA_MOVE_UP, "上移", CRect(250, 98, 330, 124));
  tpl.Button(IDC_GRA_MOVE_DOWN, "下移", CRect(250, 132, 330, 158));
  tpl.Button(IDOK, "確定", CRect(160, 260, 240, 286), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(250, 260, 330, 286));
}

void CKChartGraSetDlg::EnableItem(int id, BOOL enable) {
  if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable);
}

BOOL CKChartGraSetDlg::OnInitDialog() {
  if (!CDialog::OnInitDialog()) return FALSE;
  if (!m_list.Create(WS_CHILD | WS_VISIBLE, CRect(6, 30, 240, 250), this, IDC_GRA_SET_LIST)) return FALSE;
  m_list.CreateEdit();
  m_list.ResetContent();
  if (m_store != nullptr) {
    for (int i = 0; i < m_store->GetCount(); ++i) {
      const std::string name = m_store->GetName(i);
      CKChartModeData* style = m_store->GetStyle(name);
      if (style == nullptr) continue;  // a name without its style is not listed
      const int row = m_list.AddString(name);
      // The row borrows the store's own object, so the store must keep its styles in place until
      // OnOK has copied them.
      m_list.SetItemData(row, reinterpret_cast<UINT_PTR>(style));
      m_list.SetCheck(row, m_store->GetChecked(name));
      m_list.SetItemHeight(row, m_list.GetItemHeight(row) + kGraItemExtraHeight);
    }
  }
  m_tip.Create(this, &m_list);
  m_list.SetCurSel(m_selection);
  // The selection comes unchecked from the caller; one outside the list leaves both move buttons
  // disabled.
  UpdateButtons(m_selection);
  // UpdateButtons does not touch these two buttons, so an empty list has to switch them off here
  // and in OnDelete.
  if (m_list.GetCount() == 0) {
    EnableItem(IDC_GRA_DELETE, FALSE);
    EnableItem(IDC_GRA_RENAME, FALSE);
  }
  return TRUE;
}

// With three rows, selection 0 enables only down, 1 enables both and 2 only up; -1 enables
// neither.
void CKChartGraSetDlg::UpdateButtons(int selection) {
  const int count = m_list.GetCount();
  const bool none = selection < 0 || selection >= count;
  EnableItem(IDC_GRA_MOVE_UP, !none && selection != 0);
  EnableItem(IDC_GRA_MOVE_DOWN, !none && selection != count - 1);
  m_list.EnableWindow(count > 0);
}

BOOL CKChartGraSetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_GRA_RENAME: OnRename(); return TRUE;
    case IDC_GRA_DELETE: OnDelete(); return TRUE;
    case IDC_GRA_MOVE_UP: MoveItem(true); return TRUE;
    case IDC_GRA_MOVE_DOWN: MoveItem(false); return TRUE;
    case IDC_GRA_SET_LIST:
      if (HIWORD(wParam) == LBN_SELCHANGE) UpdateButtons(m_list.GetCurSel());
      return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

// wParam is the address of the new name and lParam its row. A validation answers TRUE when the
// name is refused.
LRESULT CKChartGraSetDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_GRA_VALIDATE_NAME || message == WM_GRA_APPLY_NAME) && wParam != 0) {
    const std::string& name = *reinterpret_cast<const std::string*>(wParam);
    if (message == WM_GRA_VALIDATE_NAME) return OnValidateName(name, static_cast<int>(lParam));
    OnApplyName(name, static_cast<int>(lParam));
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CKChartGraSetDlg::OnRename() {
  const int selected = m_list.GetCurSel();
  if (selected < 0) return;
  m_editText = m_list.GetText(selected);
  m_list.BeginEdit();
}

// Collects the item data of the surviving rows first and writes it back by position: deleting row
// 1 of 3 leaves the data of old rows 0 and 2 on rows 0 and 1. The selection goes to the row above,
// or stays at 0.
void CKChartGraSetDlg::OnDelete() {
  const int selected = m_list.GetCurSel();
  if (selected < 0) return;
  std::vector<UINT_PTR> data;
  for (int i = 0; i < m_list.GetCount(); ++i)
    if (i != selected) data.push_back(m_list.GetItemData(i));
  m_list.HideEdit();
  m_list.DeleteString(selected);
  const int next = selected == 0 ? 0 : selected - 1;
  m_list.SetCurSel(next);
  m_list.SetFocus();
  for (size_t i = 0; i < data.size(); ++i) m_list.SetItemData(static_cast<int>(i), data[i]);
  if (m_list.GetCount() == 0) {
    EnableItem(IDC_GRA_DELETE, FALSE);
    EnableItem(IDC_GRA_RENAME, FALSE);
  }
  UpdateButtons(m_list.GetCount() > 0 ? next : -1);
}

// Swaps two neighbours by removing and reinserting both. Moving row 2 up gives other = 1 and first
// = 1: the old row 2 lands on 1, the old row 1 on 2, and the selection follows to 1.
void CKChartGraSetDlg::MoveItem(bool up) {
  const int selected = m_list.GetCurSel();
  const int count = m_list.GetCount();
  if (selected < 0 || (up && selected == 0) || (!up && selected >= count - 1)) return;
  const int other = up ? selected - 1 : selected + 1;
  const int first = std::min(selected, other);
  struct Row {
    std::string text;
    UINT_PTR data;
    int check;
  };
  const Row a{m_list.GetText(first), m_list.GetItemData(first), m_list.GetCheck(first)};
  const Row b{m_list.GetText(first + 1), m_list.GetItemData(first + 1), m_list.GetCheck(first + 1)};
  // The lower row goes first, so that the index of the upper one still holds.
  m_list.DeleteString(first + 1);
  m_list.DeleteString(first);
  // b goes in before a, so position first + 1 exists even at the end of the list.
  for (const Row* row : {&b, &a}) {
    const int at = m_list.InsertString(row == &b ? first : first + 1, row->text);
    m_list.SetItemData(at, row->data);
    m_list.SetCheck(at, row->check);
  }
  m_list.SetCurSel(other);
  UpdateButtons(other);
}

// TRUE means refused. Only an empty name shows a message here; a name in use is just reported to
// the sender.
BOOL CKChartGraSetDlg::OnValidateName(const std::string& name, int row) {
  const std::string trimmed = TrimWhitespace(name);
  if (trimmed.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_GRA_NAME_EMPTY), MB_ICONEXCLAMATION);
    return TRUE;
  }
  return IsNameUsedElsewhere(trimmed, row);
}

// The edited row is left out, so a name may be changed in letter case only.
BOOL CKChartGraSetDlg::IsNameUsedElsewhere(const std::string& name, int row) const {
  for (int i = 0; i < m_list.GetCount(); ++i)
    if (i != row && EqualsNoCase(m_list.GetText(i), name)) return TRUE;
  return FALSE;
}

// The text is replaced by deleting and inserting the row, so its data, check and the selection are
// read beforehand and put back.
void CKChartGraSetDlg::OnApplyName(const std::string& name, int row) {
  if (row < 0 || row >= m_list.GetCount() || m_list.GetItemData(row) == 0) return;
  const UINT_PTR data = m_list.GetItemData(row);
  const int check = m_list.GetCheck(row);
  const int selected = m_list.GetCurSel();
  m_list.DeleteString(row);
  m_list.InsertString(row, name);
  m_list.SetItemData(row, data);
  m_list.SetCheck(row, check);
  m_list.SetCurSel(selected);
}

void CKChartGraSetDlg::StoreOrder() {
  m_store->ClearNames();
  for (int i = 0; i < m_list.GetCount(); ++i) m_store->AppendName(m_list.GetText(i));
}

// Styles, names and checks are all stored under the row text, and Save comes last to include all
// three. Without a store the selection keeps its initial value.
void CKChartGraSetDlg::OnOK() {
  if (m_store != nullptr) {
    // The copies are taken before the store drops the styles the rows point at.
    std::map<std::string, CKChartModeData> styles;
    for (int i = 0; i < m_list.GetCount(); ++i)
      if (const UINT_PTR data = m_list.GetItemData(i))
        styles.insert_or_assign(m_list.GetText(i), *reinterpret_cast<const CKChartModeData*>(data));
    m_store->ReplaceStyles(std::move(styles));
    StoreOrder();
    m_selection = m_list.GetCurSel();
    for (int i = 0; i < m_list.GetCount(); ++i) m_store->SetChecked(m_list.GetText(i), m_list.GetCheck(i));
    m_store->Save();
  }
  CDialog::OnOK();
}
