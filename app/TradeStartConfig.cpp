#include "app/TradeStartConfig.h"

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppServiceHost.h"
#include "app/FrameMgr.h"
#include "ext/trade/DealMgr.h"
#include "platform/ui/Messages.h"
#include "services/MgrHV2.h"

BOOL RunTradeStartConfig(CWnd* owner, CMgrHV2* bridge) {
  const int answer = CAppServiceHost::RunTradeConfigUpdate(owner);
  if (answer != IDYES) {
    MainLog()(kLogFailure).Write("KvcInitPos the trade configuration was not confirmed (%d)", answer);
    return FALSE;
  }
  // The broker's start message of the first trade service, when it has one.
  if (auto* frameMgr = dynamic_cast<CFrameMgr*>(owner)) {
    if (bridge != nullptr) frameMgr->ShowStartMessage(bridge->GetTSID(0));
  }
  // The trade library lives from here on; the first trade login finds it started.
  if (!StartDealMgr()->SetActService(0)) {
    MainLog()(kLogFailure).Write("KvcInitPos no trade service to make active");
    return FALSE;
  }
  return TRUE;
}
