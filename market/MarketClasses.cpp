#include "market/MarketClasses.h"

#include "market/ConditionSetDlg.h"
#include "market/EffectChartWnd.h"
#include "market/bar/BarPaneWnd.h"
#include "market/breadth/AdvPaneWnd.h"
#include "market/panes/BidAskPaneWnd.h"
#include "market/panes/CallQuotePaneWnd.h"
#include "market/panes/EffectPaneWnd.h"
#include "market/panes/OptCallPutContractWnd.h"
#include "market/panes/PaneAskWnd.h"
#include "market/panes/PaneBidWnd.h"
#include "market/panes/PaneChartWnd.h"
#include "market/panes/PaneKWnd.h"
#include "market/panes/TickRelatedFuture.h"
#include "market/sector/SectorPaneWnd.h"
#include "tick/TickPaneWnd.h"

void RegisterMarketPaneClasses() {
  REGISTER_RUNTIME_CLASS(CEffectChartWnd);
  REGISTER_RUNTIME_CLASS(CConditionSetDlg);
  // The bid/ask statistics pane takes mode 7's row of the pane classes.
  CBidAskPaneWnd::Register();
  // The performance pane takes mode 16's row.
  CEffectPaneWnd::Register();
  // The bar graph of the indices' statistics takes mode 2's row.
  CBarPaneWnd::Register();
  // The sector pane takes mode 9's row.
  CSectorPaneWnd::Register();
  // The market-breadth pane takes mode 3's row.
  CAdvPaneWnd::Register();
  // The integrated information windows of the tick pane make their K chart, ask and bid levels and minute chart by name.
  REGISTER_RUNTIME_CLASS(CPaneAskWnd);
  REGISTER_RUNTIME_CLASS(CPaneBidWnd);
  REGISTER_RUNTIME_CLASS(CPaneChartWnd);
  REGISTER_RUNTIME_CLASS(CPaneKWnd);
  // The tick pane lists the futures related to its symbol as its kind 49.
  REGISTER_RUNTIME_CLASS(CTickRelatedFuture);
  CTickPaneWnd::RegisterChildClass(CTickRelatedFuture::kKind, RUNTIME_CLASS(CTickRelatedFuture));
  // The option chain makes its call and put boards and its contract window by name.
  REGISTER_RUNTIME_CLASS(CCallQuotePaneWnd);
  REGISTER_RUNTIME_CLASS(CPutQuotePaneWnd);
  REGISTER_RUNTIME_CLASS(CCallReportTickQuoteWnd);
  REGISTER_RUNTIME_CLASS(CPutReportTickQuoteWnd);
  REGISTER_RUNTIME_CLASS(COptCallPutContractWnd);
}
