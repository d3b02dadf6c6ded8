#include "market/MarketClasses.h"

#include "market/ConditionSetDlg.h"
#include "market/EffectChartWnd.h"

void RegisterMarketPaneClasses() {
  REGISTER_RUNTIME_CLASS(CEffectChartWnd);
  REGISTER_RUNTIME_CLASS(CConditionSetDlg);
}
