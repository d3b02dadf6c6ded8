#include "trade/reports/OrderErrorView.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "platform/ui/MessageBox.h"
#include "trade/reports/TradeReportHost.h"

int riRarovOravOpenErrMsg(int kind, const std::string& tsid, const COrder& order, HWND owner) {
  if (kind != kOrderErrorViewOrder) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "order error view: kind %d shows nothing", kind);
    return 0;
  }
  const std::string message = order.errorMessage.empty() ? order.stateText : order.errorMessage;
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "order error view %s %s: %s %s", tsid.c_str(), order.orderNo.c_str(),
            order.errorCode.c_str(), message.c_str());
  return kvShowMessageStr(owner, CTradeReportHost::FormatResultError(order.errorCode, message), MB_ICONERROR);
}
