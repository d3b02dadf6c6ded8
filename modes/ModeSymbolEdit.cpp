#include "modes/ModeSymbolEdit.h"

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"

bool IsModeSearchKey(const MSG* msg) {
  return msg != nullptr && msg->message == WM_SYSKEYDOWN && msg->wParam == kModeSearchKey;
}

BOOL CModeSymbolEdit::Resolve(CDialog* page, const std::string& text, std::string& id) {
  std::string found;
  std::string display;
  if (page == nullptr || !SearchSymbol(page, text, found) || found.empty() || !FormatSymbolInfo(found, display))
    return FALSE;
  id = found;
  shown = display;
  page->SetDlgItemText(editId, display);
  return TRUE;
}

void CModeSymbolEdit::Show(CDialog* page, const std::string& id) {
  std::string text;
  if (id.empty() || !FormatSymbolInfo(id, text)) text.clear();
  ShowText(page, text);
}

void CModeSymbolEdit::ShowListed(CDialog* page, const std::string& id) {
  std::string text;
  if (id.empty() || !FormatListedSymbolInfo(id, text)) text.clear();
  ShowText(page, text);
}

void CModeSymbolEdit::ShowText(CDialog* page, const std::string& text) {
  shown = text;
  if (page != nullptr) page->SetDlgItemText(editId, text);
}

std::string CModeSymbolEdit::Typed(CDialog* page) const {
  return page != nullptr ? page->GetDlgItemText(editId) : std::string();
}

bool CModeSymbolEdit::ShowsTyped(CDialog* page) const { return EqualsNoCase(Typed(page), shown); }

void SelectFaceOrFallback(CComboBox* combo, const std::string& face, const std::string& fallback) {
  if (combo == nullptr) return;
  for (const std::string& wanted : {face, fallback}) {
    if (wanted.empty()) continue;
    for (int i = 0; i < combo->GetCount(); ++i)
      if (combo->GetLBText(i) == wanted) {
        combo->SetCurSel(i);
        return;
      }
  }
}

BOOL ChooseSymbolList(CWnd* owner, CListID& list, int selectFlag) {
  CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (mgr == nullptr) return FALSE;
  int type = list.GetType();
  std::string text = list.GetText();
  if (!CKVSymbolListMgr::DoSelectUI(mgr, g_pStockMgr->GetSymbolTableMgr(), owner, type, text, selectFlag, 0)) return FALSE;
  list.SetData(type, text);
  return TRUE;
}
