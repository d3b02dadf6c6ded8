#include "ext/symbols/SymbolAddDlg.h"

#include <algorithm>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DlgConstants.h"

namespace {

constexpr UINT kIdSymbolAddDlg = 0x5306;
const CRect kSymbolAddListsRect(12, 12, 312, 300);
inline constexpr const char* kTextSymbolAddCaption = "加入自選清單 - %s";
inline constexpr const char* kTextSymbolAddHolds = "%s (已有)";

}  // namespace

CSymbolAddDlg::CSymbolAddDlg(CWnd* owner, const CKVSymbolListMgr& mgr, const std::string& symbol)
    : CDialog(kIdSymbolAddDlg, owner), m_symbol(symbol) {
  for (int i = 0; i < mgr.GetKVSymbolListCount(kListUser); ++i) {
    SymbolListInfo info;
    std::vector<std::string> ids;
    if (!mgr.GetKVSymbolListInfo(kListUser, i, info) || !mgr.GetSymbolListIDs(kListUser, i, ids)) continue;
    const bool holds = std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return EqualsNoCase(id, symbol); });
    m_choices.push_back({info.GetID(), holds ? StrFormat(kTextSymbolAddHolds, info.GetName().c_str()) : info.GetName(), holds});
  }
}

void CSymbolAddDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(StrFormat(kTextSymbolAddCaption, m_symbol.c_str())).Size(324, 350);
  tpl.Button(IDOK, kTextSearchOK, CRect(124, 312, 214, 340), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(222, 312, 312, 340));
}

BOOL CSymbolAddDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_lists.GetSafeHwnd() == nullptr) m_lists.CreateListBox(this, kIdSymbolAddLists, kSymbolAddListsRect);
  for (const Choice& choice : m_choices) m_lists.AddString(choice.caption);
  // The first list that lacks the symbol is offered.
  for (size_t i = 0; i < m_choices.size(); ++i) {
    if (m_choices[i].holds) continue;
    m_lists.SetCurSel(static_cast<int>(i));
    break;
  }
  return TRUE;
}

void CSymbolAddDlg::OnOK() {
  const int sel = m_lists.GetCurSel();
  // Without a choice OK does nothing: the dialog waits for one or Cancel.
  if (sel < 0 || sel >= static_cast<int>(m_choices.size())) return;
  m_chosen = sel;
  CDialog::OnOK();
}

int CKVSymbolListMgr::DoSymbolAddUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* /*table*/, CWnd* owner,
                                    const std::string& symbol, const std::string& /*text*/) {
  if (mgr == nullptr || symbol.empty()) return 0;
  CSymbolAddDlg dlg(owner, *mgr, symbol);
  if (dlg.DoModal() != IDOK || dlg.GetChosen() == nullptr) return 0;
  const CSymbolAddDlg::Choice& chosen = *dlg.GetChosen();
  // A list never holds a symbol twice.
  if (chosen.holds) return 0;
  const int index = mgr->FindSymbolList(kListUser, chosen.id);
  std::vector<std::string> ids;
  if (index < 0 || !mgr->GetSymbolListIDs(kListUser, index, ids)) return 0;
  // The library keeps no log: a refusal is the caller's to report.
  if (!mgr->InsertSymbolList(chosen.id, static_cast<int>(ids.size()) - 1, symbol, FALSE)) return 0;
  mgr->SaveSymbolList();
  return 1;
}

int CKVSymbolListMgr::DoGroupSymbolAdd(CKVSymbolListMgr* mgr, CSymbolTableMgr* /*table*/, CWnd* owner,
                                       const std::string& symbols) {
  std::vector<std::string> wanted;
  for (const std::string& piece : SplitAll(symbols, ',')) {
    const std::string id = TrimSpaces(piece);
    if (!id.empty() && std::find(wanted.begin(), wanted.end(), id) == wanted.end()) wanted.push_back(id);
  }
  if (mgr == nullptr || wanted.empty()) return 0;
  CSymbolAddDlg dlg(owner, *mgr, wanted.front());
  if (dlg.DoModal() != IDOK || dlg.GetChosen() == nullptr) return 0;
  const std::string listId = dlg.GetChosen()->id;
  int added = 0;
  for (const std::string& id : wanted) {
    const int index = mgr->FindSymbolList(kListUser, listId);
    std::vector<std::string> ids;
    if (index < 0 || !mgr->GetSymbolListIDs(kListUser, index, ids)) break;
    // A list never holds a symbol twice.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
    if (mgr->InsertSymbolList(listId, static_cast<int>(ids.size()) - 1, id, FALSE)) ++added;
  }
  if (added > 0) mgr->SaveSymbolList();
  return added;
}
