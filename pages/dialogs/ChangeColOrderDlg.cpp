#include "pages/dialogs/ChangeColOrderDlg.h"

#include <algorithm>
#include <utility>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/TabReNameDlg.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"

namespace {
constexpr UINT IDS_ORDER_OK = 47262;
constexpr UINT IDS_ORDER_RENAME = 43617;
const CRect kOrderListRect(10, 10, 200, 230);
}  // namespace

CChangeColOrderDlg::CChangeColOrderDlg(std::vector<std::string>* names, std::vector<int>* indexes, CWnd* opener)
    : CDialog(IDD_CHANGE_COL_ORDER, opener), m_pNames(names), m_pIndexes(indexes), m_opener(opener) {
  if (names != nullptr && indexes != nullptr) {
    const size_t n = std::min(names->size(), indexes->size());
    m_names.assign(names->begin(), names->begin() + static_cast<std::ptrdiff_t>(n));
    m_indexes.assign(indexes->begin(), indexes->begin() + static_cast<std::ptrdiff_t>(n));
  }
}

CChangeColOrderDlg::~CChangeColOrderDlg() = default;

void CChangeColOrderDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ORDER_CAPTION))
      .Size(310, 240)
      .Button(IDC_ORDER_UP, LoadString(IDS_ORDER_UP), CRect(210, 10, 300, 34))
      .Button(IDC_ORDER_DOWN, LoadString(IDS_ORDER_DOWN), CRect(210, 40, 300, 64))
      .Button(IDC_ORDER_RENAME, LoadString(IDS_ORDER_RENAME), CRect(210, 70, 300, 94))
      .Button(IDOK, LoadString(IDS_ORDER_OK), CRect(210, 176, 300, 200))
      .Button(IDCANCEL, LoadString(IDS_CANCEL), CRect(210, 206, 300, 230));
}

BOOL CChangeColOrderDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.CreateListBox(this, IDC_ORDER_LIST, kOrderListRect);
  FillList();
  if (m_initialRow >= 0 && m_initialRow < m_list.GetCount()) m_list.SetCurSel(m_initialRow);
  UpdateButtons();
  return TRUE;
}

void CChangeColOrderDlg::FillList() {
  m_list.ResetContent();
  for (const std::string& name : m_names) m_list.AddString(name);
}

void CChangeColOrderDlg::UpdateButtons() {
  const int row = m_list.GetCurSel();
  const int last = m_list.GetCount() - 1;
  CWnd* up = GetDlgItem(IDC_ORDER_UP);
  CWnd* down = GetDlgItem(IDC_ORDER_DOWN);
  if (up == nullptr || down == nullptr) return;
  if (last < 0 && row < 0) {
    up->EnableWindow(TRUE);
    down->EnableWindow(FALSE);
    return;
  }
  up->EnableWindow(row != 0);
  down->EnableWindow(row < 0 || row != last);
}

void CChangeColOrderDlg::MoveUp() {
  const int row = m_list.GetCurSel();
  m_list.SetFocus();
  if (row >= 1) {
    const auto r = static_cast<size_t>(row);
    std::swap(m_names[r - 1], m_names[r]);
    std::swap(m_indexes[r - 1], m_indexes[r]);
    m_list.DeleteString(row);
    m_list.DeleteString(row - 1);
    m_list.InsertString(row - 1, m_names[r - 1]);
    m_list.InsertString(row, m_names[r]);
    m_list.SetCurSel(row - 1);
  }
  UpdateButtons();
}

void CChangeColOrderDlg::MoveDown() {
  const int row = m_list.GetCurSel();
  const int last = m_list.GetCount() - 1;
  if (row < 0) {
    if (last >= 0) m_list.SetCurSel(0);
  } else if (row < last) {
    const auto r = static_cast<size_t>(row);
    std::swap(m_names[r], m_names[r + 1]);
    std::swap(m_indexes[r], m_indexes[r + 1]);
    m_list.DeleteString(row + 1);
    m_list.DeleteString(row);
    m_list.InsertString(row, m_names[r]);
    m_list.InsertString(row + 1, m_names[r + 1]);
    m_list.SetCurSel(row + 1);
  }
  m_list.SetFocus();
  UpdateButtons();
}

void CChangeColOrderDlg::Rename() {
  int row = m_list.GetCurSel();
  if (row < 0) row = 0;
  m_list.SetFocus();
  if (static_cast<size_t>(row) >= m_names.size()) return;
  const std::string old = m_names[static_cast<size_t>(row)];
  CTabReNameDlg dialog(old, m_opener, this);
  if (kvDoModal(&dialog) == IDOK && dialog.GetName() != old) {
    const std::string& name = dialog.GetName();
    if (name.empty() || std::find(m_names.begin(), m_names.end(), name) != m_names.end()) {
      kvShowMessage(IDS_TAB_NAME_IN_USE, MB_OK);
    } else {
      m_names[static_cast<size_t>(row)] = name;
      FillList();
    }
  }
  m_list.SetCurSel(row);
  UpdateButtons();
}

BOOL CChangeColOrderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_ORDER_UP:
      MoveUp();
      return TRUE;
    case IDC_ORDER_DOWN:
      MoveDown();
      return TRUE;
    case IDC_ORDER_RENAME:
      Rename();
      return TRUE;
    case IDC_ORDER_LIST:
      if (HIWORD(wParam) == LBN_SELCHANGE) UpdateButtons();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

void CChangeColOrderDlg::OnOK() {
  if (m_pNames != nullptr && m_pIndexes != nullptr) {
    m_pNames->clear();
    m_pIndexes->clear();
    for (int row = 0; row < m_list.GetCount(); ++row) {
      m_pNames->push_back(m_names[static_cast<size_t>(row)]);
      m_pIndexes->push_back(m_indexes[static_cast<size_t>(row)]);
    }
  }
  EndDialog(IDOK);
}
