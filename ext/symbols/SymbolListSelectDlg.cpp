#include "ext/symbols/SymbolListSelectDlg.h"

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgConstants.h"

namespace {

constexpr UINT kIdListSelectDlg = 0x5305;
const CRect kListSelectListsRect(12, 12, 312, 300);
inline constexpr const char* kTextListSelectCaption = "選擇商品清單";
inline constexpr const char* kTextListSelectDefault = "預設自選股";
inline constexpr const char* kTextListSelectAll = "全部商品";
inline constexpr const char* kTextListSelectGroup = "%s - %s";

}  // namespace

CSymbolListSelectDlg::CSymbolListSelectDlg(CWnd* owner, const CKVSymbolListMgr& mgr, int type,
                                           const std::string& text, BOOL withDefault)
    : CDialog(kIdListSelectDlg, owner) {
  if (withDefault) m_choices.push_back({kListDefault, std::string(), kTextListSelectDefault});
  for (int i = 0; i < mgr.GetKVSymbolListCount(kListUser); ++i) {
    SymbolListInfo info;
    if (mgr.GetKVSymbolListInfo(kListUser, i, info)) m_choices.push_back({kListUser, info.GetID(), info.GetName()});
  }
  // Groups with sub-groups are offered one sub-group at a time; the one-level kinds by their names.
  for (const auto& [groupType, listType] : {std::pair{kGroupNormal, kListGroup}, std::pair{kGroupSpecial, kListSpecial},
                                            std::pair{kGroupSecond, kListGroup2}}) {
    for (int g = 0; g < mgr.GetGroupCount(groupType); ++g) {
      std::string name;
      if (!mgr.GetGroupInfo(groupType, g, name)) continue;
      const std::vector<std::string> subs = mgr.GetSubGroups(groupType, name);
      bool any = false;
      for (const std::string& sub : subs) {
        if (sub.empty()) continue;
        m_choices.push_back({listType, name + "," + sub, StrFormat(kTextListSelectGroup, name.c_str(), sub.c_str())});
        any = true;
      }
      if (!any) m_choices.push_back({listType, name, name});
    }
  }
  if (withDefault) m_choices.push_back({kListAll, std::string(), kTextListSelectAll});
  for (size_t i = 0; i < m_choices.size(); ++i) {
    if (m_choices[i].type == type && (m_choices[i].text == text || type == kListDefault || type == kListAll)) {
      m_start = static_cast<int>(i);
      break;
    }
  }
}

void CSymbolListSelectDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextListSelectCaption).Size(324, 350);
  tpl.Button(IDOK, kTextSearchOK, CRect(124, 312, 214, 340), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(222, 312, 312, 340));
}

BOOL CSymbolListSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_lists.GetSafeHwnd() == nullptr) m_lists.CreateListBox(this, kIdListSelectLists, kListSelectListsRect);
  for (const Choice& choice : m_choices) m_lists.AddString(choice.caption);
  m_lists.SetCurSel(m_start);
  return TRUE;
}

BOOL CSymbolListSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdListSelectLists) {
    if (HIWORD(wParam) == LBN_DBLCLK) OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CSymbolListSelectDlg::OnOK() {
  const int sel = m_lists.GetCurSel();
  // Without a choice OK does nothing: the dialog waits for one or Cancel.
  if (sel < 0 || sel >= static_cast<int>(m_choices.size())) return;
  m_chosen = sel;
  CDialog::OnOK();
}

BOOL CKVSymbolListMgr::DoSelectUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* /*table*/, CWnd* owner, int& type,
                                  std::string& text, int withDefault, int /*flag*/) {
  if (mgr == nullptr) return FALSE;
  CSymbolListSelectDlg dlg(owner, *mgr, type, text, withDefault != 0 ? TRUE : FALSE);
  if (dlg.DoModal() != IDOK || dlg.GetChosen() == nullptr) return FALSE;
  type = dlg.GetChosen()->type;
  text = dlg.GetChosen()->text;
  return TRUE;
}
