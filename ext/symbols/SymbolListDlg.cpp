#include "ext/symbols/SymbolListDlg.h"

#include <algorithm>
#include <set>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DlgConstants.h"

namespace {

constexpr UINT kIdSymbolListDlg = 0x5303;
const CRect kListsRect(12, 12, 172, 300);
inline constexpr const char* kTextListEditorCaption = "自選股清單";
inline constexpr const char* kTextListName = "名稱：";
inline constexpr const char* kTextListRows = "商品（以逗號分隔，標題列前加「:」）：";
inline constexpr const char* kTextListNew = "新增";
inline constexpr const char* kTextListDelete = "刪除";
inline constexpr const char* kTextListApply = "套用";

}  // namespace

CSymbolListDlg::CSymbolListDlg(CWnd* owner, CKVSymbolListMgr& lists)
    : CDialog(kIdSymbolListDlg, owner), m_lists(lists), m_entries(ReadEntries(lists)) {}

std::vector<CSymbolListDlg::Entry> CSymbolListDlg::ReadEntries(const CKVSymbolListMgr& lists) {
  std::vector<Entry> entries;
  for (int i = 0; i < lists.GetKVSymbolListCount(kListUser); ++i) {
    SymbolListInfo info;
    if (!lists.GetKVSymbolListInfo(kListUser, i, info)) continue;
    Entry entry{info.GetID(), info.GetName(), std::string()};
    for (int row = 0; row < lists.GetKVSymbolCount(kListUser, i); ++row) {
      SymbolRecord record;
      if (!lists.GetKVSymbolInfo(kListUser, i, row, record)) continue;
      if (!entry.rows.empty()) entry.rows += ',';
      entry.rows += record.GetID();
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string CSymbolListDlg::NewListId(const std::vector<Entry>& entries) {
  std::set<std::string> taken;
  for (const Entry& entry : entries) taken.insert(entry.id);
  for (int n = 1;; ++n) {
    std::string id = StrFormat("ID_%d", n);
    if (taken.count(id) == 0) return id;
  }
}

void CSymbolListDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextListEditorCaption).Size(560, 350);
  tpl.Static(0, kTextListName, CRect(184, 12, 548, 30));
  tpl.Edit(kIdListEditName, CRect(184, 32, 548, 58), ES_AUTOHSCROLL);
  tpl.Static(0, kTextListRows, CRect(184, 66, 548, 84));
  tpl.Edit(kIdListEditRows, CRect(184, 86, 548, 260), ES_MULTILINE);
  tpl.Button(kIdListEditNew, kTextListNew, CRect(184, 268, 264, 296));
  tpl.Button(kIdListEditDelete, kTextListDelete, CRect(272, 268, 352, 296));
  tpl.Button(kIdListEditApply, kTextListApply, CRect(360, 268, 440, 296));
  tpl.Button(IDOK, kTextSearchOK, CRect(360, 310, 450, 338), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(458, 310, 548, 338));
}

BOOL CSymbolListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_list.GetSafeHwnd() == nullptr) m_list.CreateListBox(this, kIdListEditLists, kListsRect);
  Refill(m_entries.empty() ? -1 : 0);
  return TRUE;
}

void CSymbolListDlg::Refill(int select) {
  m_list.ResetContent();
  for (const Entry& entry : m_entries) m_list.AddString(entry.name);
  m_list.SetCurSel(select);
  ShowSelected();
}

void CSymbolListDlg::ShowSelected() {
  const int selected = m_list.GetCurSel();
  const bool valid = selected >= 0 && selected < static_cast<int>(m_entries.size());
  SetDlgItemText(kIdListEditName, valid ? m_entries[static_cast<size_t>(selected)].name : std::string());
  SetDlgItemText(kIdListEditRows, valid ? m_entries[static_cast<size_t>(selected)].rows : std::string());
}

BOOL CSymbolListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int selected = m_list.GetCurSel();
  const bool valid = selected >= 0 && selected < static_cast<int>(m_entries.size());
  const std::string name = TrimWhitespace(GetDlgItemText(kIdListEditName));
  switch (id) {
    case kIdListEditLists:
      if (HIWORD(wParam) == LBN_SELCHANGE) ShowSelected();
      return TRUE;
    case kIdListEditNew:
      // A list needs a name; the rows may come later.
      if (name.empty()) return TRUE;
      m_entries.push_back({NewListId(m_entries), name, TrimWhitespace(GetDlgItemText(kIdListEditRows))});
      Refill(static_cast<int>(m_entries.size()) - 1);
      return TRUE;
    case kIdListEditDelete:
      if (!valid) return TRUE;
      m_removed.push_back(m_entries[static_cast<size_t>(selected)].id);
      m_entries.erase(m_entries.begin() + selected);
      Refill(m_entries.empty() ? -1 : std::min(selected, static_cast<int>(m_entries.size()) - 1));
      return TRUE;
    case kIdListEditApply:
      if (!valid || name.empty()) return TRUE;
      m_entries[static_cast<size_t>(selected)].name = name;
      m_entries[static_cast<size_t>(selected)].rows = TrimWhitespace(GetDlgItemText(kIdListEditRows));
      Refill(selected);
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

void CSymbolListDlg::OnOK() {
  for (const std::string& id : m_removed) m_lists.RemoveSymbolList(id, kListUser);
  for (const Entry& entry : m_entries) m_lists.AddSymbolList(entry.id, kListUser, entry.name, entry.rows, 1);
  // A manager without a list file keeps the lists in memory only; the caller learns of a failed write.
  m_saved = m_lists.SaveSymbolList();
  CDialog::OnOK();
}

int CKVSymbolListMgr::DoSymbolListUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* /*table*/, CWnd* owner) {
  if (mgr == nullptr) return IDCANCEL;
  CSymbolListDlg dialog(owner, *mgr);
  return static_cast<int>(dialog.DoModal());
}
