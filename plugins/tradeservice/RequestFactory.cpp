#include "plugins/tradeservice/RequestFactory.h"

#include <exception>

#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/XMLParser.h"
#include "plugins/tradeservice/account/AccountStatusHtm.h"
#include "plugins/tradeservice/account/BankBalance.h"
#include "plugins/tradeservice/account/BankBalance2.h"
#include "plugins/tradeservice/account/CASignCheck.h"
#include "plugins/tradeservice/account/CAStatusCheck.h"
#include "plugins/tradeservice/account/Caveator.h"
#include "plugins/tradeservice/account/CaveatorGroup.h"
#include "plugins/tradeservice/account/ContactPerson.h"
#include "plugins/tradeservice/account/Credit.h"
#include "plugins/tradeservice/account/ETDate.h"
#include "plugins/tradeservice/account/Gains.h"
#include "plugins/tradeservice/account/PayMoney.h"
#include "plugins/tradeservice/account/PositionList.h"
#include "plugins/tradeservice/account/PositionList2.h"
#include "plugins/tradeservice/futures/TfxHisMatch.h"
#include "plugins/tradeservice/futures/TfxIExe.h"
#include "plugins/tradeservice/futures/TfxIMultiCancelOrderAll.h"
#include "plugins/tradeservice/futures/TfxIOrder.h"
#include "plugins/tradeservice/futures/TfxIOrderCancel.h"
#include "plugins/tradeservice/futures/TfxMarginpress.h"
#include "plugins/tradeservice/futures/TfxMatch.h"
#include "plugins/tradeservice/futures/TfxModifyOrder.h"
#include "plugins/tradeservice/futures/TfxMultiCancelOrder.h"
#include "plugins/tradeservice/futures/TfxMultiOrder.h"
#include "plugins/tradeservice/futures/TfxOrder.h"
#include "plugins/tradeservice/futures/TfxPosition.h"
#include "plugins/tradeservice/futures/TfxPosition2.h"
#include "plugins/tradeservice/futures/TfxPositionSum.h"
#include "plugins/tradeservice/futures/TfxQueryAll.h"
#include "plugins/tradeservice/futures/TfxQueryHisOrder.h"
#include "plugins/tradeservice/futures/TfxQueryHisOrder2.h"
#include "plugins/tradeservice/futures/TfxQueryIAll.h"
#include "plugins/tradeservice/futures/TfxQueryTrade.h"
#include "plugins/tradeservice/futures/TfxQueryReport.h"
#include "plugins/tradeservice/futures/TfxQueryReport2.h"
#include "plugins/tradeservice/futures/TfxQueryTrans.h"
#include "plugins/tradeservice/futures/TfxQueryMargin.h"
#include "plugins/tradeservice/futures/TfxWithdrawAmount.h"
#include "plugins/tradeservice/futures/TfxWithdrawBankAccount.h"
#include "plugins/tradeservice/futures/TfxWithdraw.h"
#include "plugins/tradeservice/futures/TfxWithdrawCancel.h"
#include "plugins/tradeservice/futures/TfxQueryWithdraw.h"
#include "plugins/tradeservice/futures/TfxPayBankAccount.h"
#include "plugins/tradeservice/futures/TfxQueryHisWithdraw.h"
#include "plugins/tradeservice/futures/TfxClosedPos.h"
#include "plugins/tradeservice/futures/TfxComOrder.h"
#include "plugins/tradeservice/futures/TfxClosedPosition.h"
#include "plugins/tradeservice/futures/TfxCoverCall.h"
#include "plugins/tradeservice/futures/TfxDeposit.h"
#include "plugins/tradeservice/futures/TfxEquity.h"
#include "plugins/tradeservice/futures/TfxHisEquity.h"
#include "plugins/tradeservice/underwriting/ListUnderwriting.h"
#include "plugins/tradeservice/underwriting/QueryUnderwriting.h"
#include "plugins/tradeservice/underwriting/OrderUnderwriting.h"
#include "plugins/tradeservice/underwriting/CancelUnderwriting.h"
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
#include "plugins/tradeservice/stock/ModifyOrder.h"
#include "plugins/tradeservice/stock/MultiCancelOrderAll.h"
#include "plugins/tradeservice/stock/MultiOrder.h"
#include "plugins/tradeservice/stock/IExe.h"
#include "plugins/tradeservice/stock/IMultiCancelOrderAll.h"
#include "plugins/tradeservice/stock/IOrder.h"
#include "plugins/tradeservice/stock/IOrderCancel.h"
#include "plugins/tradeservice/stock/Iavg.h"
#include "plugins/tradeservice/stock/Match.h"
#include "plugins/tradeservice/stock/MatchSum.h"
#include "plugins/tradeservice/stock/Order.h"
#include "plugins/tradeservice/stock/QueryHisMatch.h"
#include "plugins/tradeservice/stock/QueryHisOrder.h"
#include "plugins/tradeservice/stock/QueryHisOrder2.h"
#include "plugins/tradeservice/stock/QuerySAHisOrder.h"
#include "plugins/tradeservice/stock/QueryIAll.h"
#include "plugins/tradeservice/stock/QuerySAAll.h"
#include "plugins/tradeservice/stock/QueryTrade.h"
#include "plugins/tradeservice/stock/QueryAll.h"
#include "plugins/tradeservice/stock/Quota.h"
#include "plugins/tradeservice/stock/SAMultiCancelOrder.h"
#include "plugins/tradeservice/stock/SAOrderCancel.h"
#include "plugins/tradeservice/stock/SAOrderSet.h"
#include "plugins/tradeservice/stock/RtPosition.h"
#include "plugins/tradeservice/stock/RtQuota.h"
#include "plugins/tradeservice/stock/RtTrans.h"
#include "plugins/tradeservice/stock/Trans.h"
#include "plugins/tradeservice/stock/TransMoney.h"
#include "plugins/tradeservice/stock/TransMoney2.h"
#include "plugins/tradeservice/stock/TransMoney3.h"
#include "plugins/tradeservice/stock/UnGains.h"
#include "plugins/tradeservice/stock/UnGainsDetail.h"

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

int CreateStockRequests(int command, RequestList& list) {
  switch (command) {
    case 1: return Make<CXMLParser_Order>(list);
    case 2:
    case 63: return Make<CXMLParser_ModifyOrder>(list);
    case 10: return Make<CXMLParser_MultiOrder>(list);
    case 12: return Make<CXMLParser_MultiCancelOrderAll>(list);
    case 3:
    case 11:
    case 14:
    case 15:
    case 46:
    case 47:
    case 48: return Make<CXMLParser_QueryAll>(list);
    case 4:
    case 23: return Make<CXMLParser_Match>(list);
    case 53: return Make<CXMLParser_MatchSum>(list);
    case 9: return Make<CXMLParser_QueryHisMatch>(list);
    case 42: return Make<CXMLParser_QueryHisMatch2>(list);
    case 22: return Make<CXMLParser_QueryTrade>(list);
    case 50: return Make<CXMLParser_QueryTrade2>(list);
    case 27: return Make<CXMLParser_Iavg>(list);
    case 28: return Make<CXMLParser_IOrder>(list);
    case 31: return Make<CXMLParser_IExe>(list);
    case 32: return Make<CXMLParser_IOrderCancel>(list);
    case 35: return Make<CXMLParser_IMultiCancelOrderAll>(list);
    case 29:
    case 30: return Make<CXMLParser_QueryIAll>(list);
    case 57:
    case 58: return Make<CXMLParser_QuerySAAll>(list);
    case 8: return Make<CXMLParser_QueryHisOrder>(list);
    case 33:
    case 34: return Make<CXMLParser_QueryHisOrder2>(list);
    case 59:
    case 60: return Make<CXMLParser_QuerySAHisOrder>(list);
    case 7:
    case 37: return Make<CXMLParser_Credit>(list) && Make<CXMLParser_PositionList>(list);
    case 38:
    case 39: return Make<CXMLParser_PositionList>(list);
    case 19: return Make<CXMLParser_BankBalance>(list);
    case 41: return Make<CXMLParser_BankBalance2>(list);
    case 43: return Make<CXMLParser_PositionList2>(list);
    case 26: return Make<CXMLParser_Gains>(list);
    case 45: return Make<CXMLParser_PayMoney>(list);
    case 21: return Make<CXMLParser_Caveator>(list);
    case 49: return Make<CXMLParser_CaveatorGroup>(list);
    case 51: return Make<CXMLParser_ContactPerson>(list);
    case 61: return Make<CXMLParser_ETDate>(list);
    case 5: return Make<CXMLParser_Trans>(list);
    case 6: return Make<CXMLParser_RtPosition>(list, 1);
    case 18: return Make<CXMLParser_RtPosition>(list, 0);
    case 13: return Make<CXMLParser_TransMoney>(list);
    case 20: return Make<CXMLParser_Quota>(list);
    case 24: return Make<CXMLParser_UnGains>(list);
    case 25: return Make<CXMLParser_UnGains_Detail>(list);
    case 36: return Make<CXMLParser_TransMoney2>(list);
    case 40: return Make<CXMLParser_RtTrans>(list);
    case 44: return Make<CXMLParser_TransMoney3>(list);
    case 52: return Make<CXMLParser_RtQuota>(list);
    case 54: return Make<CXMLParser_SAOrderSet>(list);
    case 55: return Make<CXMLParser_SAOrderCancel>(list);
    case 56: return Make<CXMLParser_SAMultiCancelOrder>(list);
    default: return 0;  // 16, 17, 62, anything outside 1 to 63, and pages not served by this module
  }
}

int CreateFutureRequests(int command, RequestList& list) {
  switch (command) {
    case 1: return Make<CXMLParser_TfxOrder>(list);
    case 2:
    case 48: return Make<CXMLParser_TfxModifyOrder>(list);
    case 3:
    case 15:
    case 16:
    case 17:
    case 44:
    case 45:
    case 46: return Make<CXMLParser_TfxQueryAll>(list);
    case 7:
    case 47:
    case 52:
    case 53: return Make<CXMLParser_TfxPosition>(list, 1);
    case 26: return Make<CXMLParser_TfxPosition>(list, 0);
    case 43: return Make<CXMLParser_TfxPosition2>(list);
    case 51: return Make<CXMLParser_TfxPositionSum>(list);
    case 10: return Make<CXMLParser_TfxMultiOrder>(list);
    case 11: return Make<CXMLParser_TfxMultiCancelOrder>(list);
    case 4:
    case 31: return Make<CXMLParser_TfxMatch>(list);
    case 6: return Make<CXMLParser_TfxHisMatch>(list);
    case 23: return Make<CXMLParser_TfxMarginpress>(list);
    case 30: return Make<CXMLParser_TfxQueryTrade>(list);
    case 12: return Make<CXMLParser_TfxQueryReport>(list);
    case 42: return Make<CXMLParser_TfxQueryReport2>(list);
    case 27: return Make<CXMLParser_TfxQueryTrans>(list);
    case 41: return Make<CXMLParser_TfxQueryMargin>(list);
    case 25: return Make<CXMLParser_TfxWithdrawAmount>(list);
    case 29: return Make<CXMLParser_TfxWithdrawBankAccount>(list);
    case 13: return Make<CXMLParser_TfxWithdraw>(list);
    case 14: return Make<CXMLParser_TfxWithdrawCancel>(list);
    case 9: return Make<CXMLParser_TfxQueryWithdraw>(list);
    case 35: return Make<CXMLParser_TfxPayBankAccount>(list);
    case 28: return Make<CXMLParser_TfxQueryHisWithdraw>(list);
    case 54: return Make<CXMLParser_TfxClosedPos>(list);
    case 50: return Make<CXMLParser_TfxComOrder>(list);
    case 20:
    case 21: return Make<CXMLParser_TfxClosedPosition>(list);
    case 24: return Make<CXMLParser_TfxCoverCall>(list);
    case 49: return Make<CXMLParser_TfxDeposit>(list);
    case 8: return Make<CXMLParser_TfxEquity>(list);
    case 22: return Make<CXMLParser_TfxHisEquity>(list);
    case 33:
    case 34: return Make<CXMLParser_TfxQueryIAll>(list);
    case 5: return Make<CXMLParser_TfxQueryHisOrder>(list);
    case 32: return Make<CXMLParser_TfxIOrder>(list);
    case 38: return Make<CXMLParser_TfxIExe>(list);
    case 39: return Make<CXMLParser_TfxIOrderCancel>(list);
    case 40: return Make<CXMLParser_TfxIMultiCancelOrderAll>(list);
    case 36:
    case 37: return Make<CXMLParser_TfxQueryHisOrder2>(list);
    default: return 0;  // 18, 19, anything outside 1 to 54, and pages not served by this module
  }
}

int CreateUnderwritingRequests(int command, RequestList& list) {
  switch (command) {
    case 1: return Make<CXMLParser_QueryUnderwriting>(list);
    case 2: return Make<CXMLParser_CancelUnderwriting>(list);
    case 3: return Make<CXMLParser_OrderUnderwriting>(list);
    case 4: return Make<CXMLParser_ListUnderwriting>(list);
    default: return 0;
  }
}

int CreateAccountRequests(int command, RequestList& list) {
  switch (command) {
    case 8: return Make<CXMLParser_CASignCheck>(list);
    case 9: return Make<CXMLParser_CAStatusCheck>(list);
    case 10: return Make<CXMLParser_AccountStatusHtm>(list);
    case 11: return Make<CXMLParser_QueryAccountHtm>(list);
    default: return 0;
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
      case ts::kMarketAccount:
        return CreateAccountRequests(command, list);
      case ts::kMarketStock:
        return (serviceMask & ts::kMaskStock) ? CreateStockRequests(command, list) : 0;
      case ts::kMarketFuture:
        return (serviceMask & (ts::kMaskFuture | ts::kMaskOption | ts::kMaskCombination))
                   ? CreateFutureRequests(command, list)
                   : 0;
      case ts::kMarketUnderwriting:
        return (serviceMask & ts::kMaskStock) ? CreateUnderwritingRequests(command, list) : 0;
      default:
        return 0;
    }
  } catch (const std::exception&) {
    return 0;
  }
}
