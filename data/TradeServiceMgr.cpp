#include "data/TradeServiceMgr.h"

#include "data/SymbolUtil.h"

BOOL CTradeServiceMgr::PickSymbol(CWnd* edit, CWnd* owner, const std::string& text, std::string& symbolId,
                                  std::string& display) {
  return ResolveSymbolInWindow(edit, owner, text, symbolId, display);
}
