#include "controls/SymbolSearchRun.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"

BOOL RunSymbolSearch(CKVSymbolListMgr* mgr, CWnd* owner, const std::string& text, int mode,
                     const std::vector<UINT>& exchangeOrder, std::string& id, SymbolRecord* record) {
  if (mgr == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "RunSymbolSearch() no symbol-list manager");
    return FALSE;
  }
  mgr->LoadDefExchOrder(exchangeOrder);
  SymbolRecord chosen;
  if (!CKVSymbolListMgr::DoSearchUI(mgr, &mgr->GetSymbolTable(), owner, text, &chosen, mode, nullptr)) return FALSE;
  id = chosen.GetID();
  if (record != nullptr) *record = chosen;
  return id.empty() ? FALSE : TRUE;
}
