/*
 * Answers which indicators a symbol type and sub-type allow, and runs the dialog that picks one of
 * them. Both uses take the same path: FindIndicatorEntry picks a table entry, ExpandIndicatorIds
 * turns its written list into plain ids, and GetIndicatorList hands these to the static queries
 * and to OnInitDialog. Each list row carries its id as item data, and OnOK reads the choice back
 * from there. m_show and m_chosen are input and result alike; once constructed they change only in
 * OnOK, so Cancel leaves them as they were.
 */
#include "tick/IndicatorDlg.h"

#include <cstdint>
#include <string>

#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "tick/TickConstants.h"

namespace {

// One entry of the table: a symbol type, a sub-type and its id list as written (ranges marked, -1 ends it).
struct IndicatorEntry {
  int type;
  int subType;
  std::vector<int> ids;
};

constexpr int R = kIndicatorRangeMark;
constexpr int E = kIndicatorListEnd;

// Built once, on the first call, and constant from then on, so the entry pointers
// FindIndicatorEntry returns stay valid.
const std::vector<IndicatorEntry>& IndicatorTable() {
  static const std::vector<IndicatorEntry> table = [] {
    std::vector<IndicatorEntry> t = {
        {1, kIndicatorAnySubType, {R, 1, 8, E}},
        {2, kIndicatorAnySubType, {R, 9, 15, 45, R, 17, 18, 5, 6, 19, 20, R, 23, 35, 7, 8, 65, 66, E}},
        {3, kIndicatorAnySubType, {R, 9, 12, R, 5, 6, 19, 20, R, 23, 36, 7, 8, E}},
        {4, kIndicatorAnySubType, {9, 10, 11, 12, 31, 32, 33, 34, 35, 7, 8, E}},
        {5, kIndicatorAnySubType, {E}},
        {6, kIndicatorAnySubType, {1, 2, R, 47, 50, 7, 8, 37, 63, R, 38, 43, 64, 67, 68, E}},
    };
    // The general entry of type 6 stands before these four because FindIndicatorEntry falls back
    // on a type's first entry. Sub-type 302 gets this shorter list, ending in 37 and 63; a
    // sub-type without an entry gets the general one.
    for (int sub : {301, 302, 303, 304}) t.push_back({6, sub, {1, 2, R, 47, 48, 7, 8, 37, 63, E}});
    t.push_back({7, kIndicatorAnySubType, {E}});
    t.push_back({8, kIndicatorAnySubType, {R, 1, 8, 37, 63, R, 38, 43, E}});
    t.push_back({9, kIndicatorAnySubType, {1, 2, R, 47, 50, 7, 8, R, 38, 43, 44, 62, 55, 60, 57, 51, 52, 53, 54, 58,
                                           56, 61, 59, 64, 67, 68, E}});
    t.push_back({10, kIndicatorAnySubType, {64, E}});
    t.push_back({11, kIndicatorAnySubType, {R, 13, 15, 45, 17, 18, 31, 32, 34, 35, 7, 8, E}});
    t.push_back({12, kIndicatorAnySubType, {7, 8, E}});
    t.push_back({13, kIndicatorAnySubType, {37, 63, 7, 8, E}});
    // Types 14 to 27 are listed with nothing allowed, so GetDefaultIndicator gives 0 for them;
    // type 28 has no entry and gives kIndicatorNoEntry.
    for (int type = 14; type <= 27; ++type) t.push_back({type, kIndicatorAnySubType, {E}});
    return t;
  }();
  return table;
}

// The entry of the sub-type, else the type's first; null for a type the table lacks.
const IndicatorEntry* FindIndicatorEntry(int symbolType, int subType) {
  const IndicatorEntry* first = nullptr;
  for (const IndicatorEntry& entry : IndicatorTable()) {
    if (entry.type != symbolType) continue;
    if (entry.subType == subType) return &entry;
    if (first == nullptr) first = &entry;
  }
  return first;
}

// Reads a written list left to right: ranges expanded in ascending order, nothing after the end mark (nor after
// a range cut short).
std::vector<int> ExpandIndicatorIds(const std::vector<int>& written) {
  std::vector<int> ids;
  for (size_t i = 0; i < written.size(); ++i) {
    const int v = written[i];
    if (v == kIndicatorListEnd) break;
    if (v != kIndicatorRangeMark) {
      ids.push_back(v);
      continue;
    }
    // A range mark needs two bounds after it. {R, 9, 12, R, 5, 6, E} gives 9, 10, 11, 12, 5, 6:
    // the step of two below passes the bounds, which would otherwise be read again as ids of their
    // own.
    if (i + 2 >= written.size()) break;
    for (int id = written[i + 1]; id <= written[i + 2]; ++id) ids.push_back(id);
    i += 2;
  }
  return ids;
}

const CRect kIndicatorListRect(12, 40, 220, 260);

}  // namespace

CIndicatorDlg::CIndicatorDlg(int show, int symbolType, int subType, int chosenId, CWnd* parent)
    : CDialog(kIndicatorDlgTemplate, parent), m_show(show), m_symbolType(symbolType), m_subType(subType),
      m_chosen(chosenId) {}

std::vector<int> CIndicatorDlg::GetIndicatorList(int symbolType, int subType) {
  const IndicatorEntry* entry = FindIndicatorEntry(symbolType, subType);
  return entry != nullptr ? ExpandIndicatorIds(entry->ids) : std::vector<int>();
}

int CIndicatorDlg::GetDefaultIndicator(int symbolType, int subType) {
  if (FindIndicatorEntry(symbolType, subType) == nullptr) return kIndicatorNoEntry;
  const std::vector<int> ids = GetIndicatorList(symbolType, subType);
  return ids.empty() ? 0 : ids.front();
}

bool CIndicatorDlg::IsIndicatorAllowed(int symbolType, int subType, int id) {
  for (int allowed : GetIndicatorList(symbolType, subType))
    if (allowed == id) return true;
  return false;
}

void CIndicatorDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIndicatorNameBase)).Size(232, 310);
  tpl.CheckBox(kIndicatorDlgShow, LoadString(kIndicatorNameBase), CRect(12, 12, 220, 32));
  tpl.Button(IDOK, "OK", CRect(40, 270, 126, 298), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "Cancel", CRect(134, 270, 220, 298));
}

BOOL CIndicatorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_list.GetSafeHwnd() == nullptr) m_list.CreateListBox(this, kIndicatorDlgList, kIndicatorListRect);
  CheckDlgButton(kIndicatorDlgShow, m_show != 0 ? BST_CHECKED : BST_UNCHECKED);
  m_list.EnableWindow(m_show != 0);
  m_list.ResetContent();
  for (int id : GetIndicatorList(m_symbolType, m_subType)) {
    const int item = m_list.AddString(LoadString(kIndicatorNameBase + static_cast<UINT>(id)));
    m_list.SetItemData(item, static_cast<UINT_PTR>(id));
  }
  // A stored id that the list lacks selects nothing. Without a stored id the first row is
  // selected, even while the list is disabled.
  if (m_chosen != 0) {
    // The stored choice shows only while the indicator is on.
    if (m_show != 0)
      for (int i = 0; i < m_list.GetCount(); ++i)
        if (static_cast<int>(m_list.GetItemData(i)) == m_chosen) m_list.SetCurSel(i);
  } else if (m_list.GetCount() > 0) {
    m_list.SetCurSel(0);
  }
  return TRUE;
}

BOOL CIndicatorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(static_cast<std::uintptr_t>(wParam));
  const WORD code = HIWORD(static_cast<std::uintptr_t>(wParam));
  if (id == kIndicatorDlgShow && code == BN_CLICKED) {
    // Switching on or off drops the selection, so OK without a new pick falls to the rules in
    // OnOK.
    m_list.SetCurSel(-1);
    m_list.EnableWindow(IsDlgButtonChecked(kIndicatorDlgShow) == BST_CHECKED);
    return TRUE;
  }
  if (id == kIndicatorDlgList && code == LBN_DBLCLK) {
    if (m_list.GetCurSel() >= 0) OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// With no row selected, an empty list gives 0 and a nonzero earlier choice stays. For example,
// type 1 with choice 0, the box clicked and OK pressed gives the first id, 1.
void CIndicatorDlg::OnOK() {
  m_show = IsDlgButtonChecked(kIndicatorDlgShow) == BST_CHECKED ? 1 : 0;
  const int selected = m_list.GetCurSel();
  if (selected >= 0)
    m_chosen = static_cast<int>(m_list.GetItemData(selected));
  else if (m_list.GetCount() == 0)
    m_chosen = 0;
  else if (m_chosen == 0)
    m_chosen = static_cast<int>(m_list.GetItemData(0));
  EndDialog(IDOK);
}
