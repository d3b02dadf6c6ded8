/*
 * Turns a tab kind into a control id and a layout and returns a finished report window, which the
 * caller owns.
 */
#include "trade/quicktrade/MiniTradeTabQuoteBase.h"

#include "ext/base/KVLog.h"
#include "pages/model/QuickReportModeData.h"
#include "trade/quickreport/QuickReportWnd.h"

std::unique_ptr<CMiniTradeBaseWnd> CMiniTradeTabQuoteBase::CreateTabWindow(int kind, CWnd* parent) {
  if (kind != kMiniTradeTabOrders && kind != kMiniTradeTabFills) return nullptr;
  auto window = std::make_unique<CQuickReportWnd>();
  const UINT id = kind == kMiniTradeTabOrders ? kMiniTradeTabOrdersId : kMiniTradeTabFillsId;
  // Created with an empty rectangle: the panel gets its place from OnSize once the window is given
  // a real size.
  if (!window->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), parent, id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeTabQuoteBase::CreateTabWindow() tab %d not made", kind);
    return nullptr;
  }
  // Set after Create, because the panel that must hear the relayout exists only from then on.
  window->SetLayout(kind == kMiniTradeTabOrders ? QRL_STOCK_ORDERS : QRL_STOCK_FILLS);
  return window;
}
