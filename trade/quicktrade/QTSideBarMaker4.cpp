/*
 * Makes the stock side bar for market kind 0 and the general one for other kinds, and creates its
 * window before handing over ownership.
 */
#include "ext/base/KVLog.h"
#include "trade/quicktrade/QTBarInterface4.h"
#include "trade/quicktrade/QTSideBar4.h"
#include "trade/quicktrade/QTSideBar4Stk.h"

std::unique_ptr<CQTBarInterface4> MakeQTSideBar4(int marketKind, CWnd* parent, UINT id) {
  std::unique_ptr<CQTSideBar4> bar =
      marketKind == 0 ? std::make_unique<CQTSideBar4Stk>() : std::make_unique<CQTSideBar4>();
  // A bar that fails here is freed on return, so a non-null result has been created.
  if (!bar->Create(parent, id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MakeQTSideBar4 the side bar of market kind %d cannot be made", marketKind);
    return nullptr;
  }
  return bar;
}
