#include "plugins/tradeservice/RequestFactory.h"

#include <exception>

#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/XMLParser.h"
#include "plugins/tradeservice/hk/HKBankBalance.h"
#include "plugins/tradeservice/hk/HKBankBalanceWithCache.h"
#include "plugins/tradeservice/hk/HKBankID.h"
#include "plugins/tradeservice/hk/HKCancelPreOrderDel.h"
#include "plugins/tradeservice/hk/HKHisMatch.h"
#include "plugins/tradeservice/hk/HKMatch.h"
#include "plugins/tradeservice/hk/HKModifyOrder.h"
#include "plugins/tradeservice/hk/HKMultiCancelOrder.h"
#include "plugins/tradeservice/hk/HKMultiOrder.h"
#include "plugins/tradeservice/hk/HKOrder.h"
#include "plugins/tradeservice/hk/HKPayMoney.h"
#include "plugins/tradeservice/hk/HKQueryCurrencyRate.h"
#include "plugins/tradeservice/hk/HKQueryHisOrder.h"
#include "plugins/tradeservice/hk/HKQueryHisWithdraw.h"
#include "plugins/tradeservice/hk/HKQueryMergeOrder.h"
#include "plugins/tradeservice/hk/HKQueryWithdraw.h"
#include "plugins/tradeservice/hk/HKRtPosition.h"
#include "plugins/tradeservice/hk/HKTrans.h"
#include "plugins/tradeservice/hk/HKWithdraw.h"
#include "plugins/tradeservice/hk/HKWithdrawCancel.h"
#include "plugins/tradeservice/mix/MixDelMultiOrder.h"
#include "plugins/tradeservice/mix/MixMultiOrder.h"
#include "plugins/tradeservice/mix/MixQueryData.h"

namespace {
template <typename T, typename... Args>
int Make(RequestList& list, Args... args) {
  list.push_back(std::make_unique<T>(args...));
  return 1;
}
}  // namespace

int CreateHKRequests(int command, RequestList& list) {
  switch (command) {
    case 1: return Make<CHKOrder>(list);
    case 2: return Make<CHKModifyOrder>(list);
    case 5: return Make<CHKMatch>(list);
    case 6: return Make<CHKTrans>(list);
    case 7: return Make<CHKRtPosition>(list, 1);
    case 8: return Make<CHKQueryHisOrder>(list);
    case 9: return Make<CHKHisMatch>(list);
    case 10: return Make<CHKMultiOrder>(list);
    case 11: return Make<CHKMultiCancelOrder>(list);
    case 14: return Make<CHKBankID>(list);
    case 15: return Make<CHKWithdraw>(list);
    case 16: return Make<CHKWithdrawCancel>(list);
    case 17: return Make<CHKQueryHisWithdraw>(list);
    case 18: return Make<CHKQueryWithdraw>(list);
    case 19: return Make<CHKBankBalance>(list);
    case 20: return Make<CHKBankBalanceGetData>(list);
    case 21: return Make<CHKGetDataCancel>(list);
    case 22: return Make<CHKGetDataForceCancel>(list);
    case 23: return Make<CHKCancelPreOrderDel>(list);
    case 24: return Make<CHKQueryMergeOrder>(list);
    case 25: return Make<CHKRtPosition>(list, 0);
    case 26: return Make<CHKQueryCurrencyRate>(list);
    case 27: return Make<CHKPayMoney>(list);
    case 28: return Make<CHKBankBalanceWithCache>(list);
    default: return 0;  // 3, 4, 12, 13 and anything outside 1 to 28
  }
}

int CreateMixedRequests(int command, RequestList& list) {
  switch (command) {
    case 1:
    case 3: return Make<CXMLParser_MixMultiOrder>(list);
    case 2:
    case 4: return Make<CXMLParser_MixDelMultiOrder>(list);
    case 5:
    case 6: return Make<CXMLParser_MixQueryData>(list);
    default: return 0;
  }
}

int CreateRequestObjects(int serviceMask, int market, int command, RequestList& list) {
  try {
    switch (market) {
      case ts::kMarketHK:
        return (serviceMask & ts::kMaskHK) ? CreateHKRequests(command, list) : 0;
      case ts::kMarketMixed:
        return CreateMixedRequests(command, list);
      default:
        // Markets 1 to 4 are served once their request classes are part of the module.
        return 0;
    }
  } catch (const std::exception&) {
    return 0;
  }
}
