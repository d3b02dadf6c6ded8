#include "ext/symbols/GroupListDlg.h"

#include <algorithm>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"

namespace {

const CRect kGroupRowsRect(12, 12, 272, 330);

bool IsHeadingRow(const std::string& row) { return !row.empty() && row[0] == ':'; }

}  // namespace

CGroupListDlg::CGroupListDlg(CWnd* owner, const CKVSymbolListMgr& mgr, std::string name,
                             std::vector<std::string> rows)
    : CDialog(kIdGroupListDlg, owner), m_mgr(mgr), m_name(std::move(name)), m_rows(std::move(rows)) {}

void CGroupListDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(StrFormat("%s - %s", kTextGroupListCaption, m_name.c_str())).Size(420, 380);
  tpl.Edit(kIdGroupListEntry, CRect(284, 12, 408, 36), ES_AUTOHSCROLL);
  tpl.Button(kIdGroupListAddSymbol, kTextGroupListAddSymbol, CRect(284, 44, 408, 70));
  tpl.Button(kIdGroupListAddHeading, kTextGroupListAddHeading, CRect(284, 78, 408, 104));
  tpl.Button(kIdGroupListRemove, kTextGroupListRemove, CRect(284, 130, 408, 156));
  tpl.Button(kIdGroupListUp, kTextTitleUp, CRect(284, 164, 408, 190));
  tpl.Button(kIdGroupListDown, kTextTitleDown, CRect(284, 198, 408, 224));
  tpl.Button(IDOK, kTextSearchOK, CRect(220, 340, 310, 368), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(318, 340, 408, 368));
}

BOOL CGroupListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_list.GetSafeHwnd() == nullptr) m_list.CreateListBox(this, kIdGroupListRows, kGroupRowsRect);
  Refill(0);
  return TRUE;
}

void CGroupListDlg::Refill(int select) {
  m_list.ResetContent();
  for (const std::string& row : m_rows) {
    if (IsHeadingRow(row)) {
      m_list.AddString(StrFormat("【%s】", row.substr(1).c_str()));
      continue;
    }
    SymbolRecord record;
    m_list.AddString(m_mgr.GetSymbolInfo(row, record) ? StrFormat("%s %s", row.c_str(), record.GetName().c_str())
                                                      : row);
  }
  if (!m_rows.empty()) m_list.SetCurSel(std::clamp(select, 0, static_cast<int>(m_rows.size()) - 1));
}

void CGroupListDlg::AddRow(bool heading) {
  std::string text = GetDlgItemText(kIdGroupListEntry);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  // Commas separate the rows of a list: a row never holds one.
  if (text.empty() || text.find(',') != std::string::npos) return;
  std::string row;
  if (heading) {
    row = ":" + text;
  } else {
    // A symbol by its id, else by its code; one the symbol table does not know, or one already in the list, is
    // not added.
    SymbolRecord record;
    if (m_mgr.GetSymbolInfo(text, record)) {
      row = record.GetID();
    } else {
      for (const SymbolRecord& known : m_mgr.GetSymbolInfos(-1, -1))
        if (known.GetCode() == text) {
          row = known.GetID();
          break;
        }
    }
    if (row.empty() || std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end()) return;
  }
  const int selected = m_list.GetCurSel();
  const int at = selected < 0 ? static_cast<int>(m_rows.size()) : selected + 1;
  m_rows.insert(m_rows.begin() + at, row);
  SetDlgItemText(kIdGroupListEntry, std::string());
  Refill(at);
}

void CGroupListDlg::MoveRow(int step) {
  const int selected = m_list.GetCurSel();
  const int target = selected + step;
  if (selected < 0 || target < 0 || target >= static_cast<int>(m_rows.size())) return;
  std::swap(m_rows[static_cast<size_t>(selected)], m_rows[static_cast<size_t>(target)]);
  Refill(target);
}

BOOL CGroupListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
  switch (id) {
    case kIdGroupListAddSymbol:
      AddRow(false);
      return TRUE;
    case kIdGroupListAddHeading:
      AddRow(true);
      return TRUE;
    case kIdGroupListRemove: {
      const int selected = m_list.GetCurSel();
      if (selected < 0) return TRUE;
      m_rows.erase(m_rows.begin() + selected);
      Refill(selected);
      return TRUE;
    }
    case kIdGroupListUp:
      MoveRow(-1);
      return TRUE;
    case kIdGroupListDown:
      MoveRow(1);
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}
