// The deal manager's order sending: confirmation, one proxy order request per order, the broker's answers
// written back into the orders and shown to the user.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderAmount.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/Event.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Messages.h"
#include "platform/ui/LentMessage.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kDealLog = "Trade";

// The trading units a securities order in whole units goes to the broker as; 0 for an order counted in shares
// (odd shares, an emerging-market order below one unit) or contracts.
int WholeLots(const COrder& order, int unit) {
  if (!IsStockDeal(order.dealType) || order.tradeType == kOrderTradeOdd || unit <= 0) return 0;
  return order.quantity >= unit && order.quantity % unit == 0 ? order.quantity / unit : 0;
}

// The broker's id of a quote id: the quote library's trade id, else the code before the market part.
std::string TradeSymbol(const std::string& quoteId) {
  if (quoteId.empty()) return std::string();
  std::string id = HQGetTradeID(quoteId);
  if (id.empty()) id = quoteId.substr(0, quoteId.find('.'));
  return id;
}

std::string PriceText(double price, int decimals) {
  return StrFormat("%.*f", decimals < 0 ? 0 : decimals, price);
}

bool PutField(char* field, std::size_t size, const std::string& text) {
  if (text.size() >= size) return false;
  std::memcpy(field, text.data(), text.size());
  field[text.size()] = '\0';
  return true;
}

std::string OrderLine(const COrder& order) {
  const char* side = order.side == kOrderSideSell ? kDealTextSell : kDealTextBuy;
  const std::string price =
      order.priceKind == kOrderPriceMarket ? kDealTextMarketPrice : PriceText(order.price, order.decimals);
  std::string line = StrFormat(kDealTextOrderLine, order.account.c_str(), side, order.symbolId.c_str(),
                               order.quantity, price.c_str());
  const std::string amount = OrderAmountText(order);
  if (!amount.empty()) line += StrFormat(kDealTextOrderAmount, amount.c_str());
  return line;
}

int Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}


// The broker's change kind of a SendOrder action; -1 for a new order or an action the library does not send.
int ChangeKindOf(int action) {
  switch (action) {
    case kOrderActionCancel:
    case kOrderActionCancelOne: return HVP_MODIFY_CANCEL;
    case kOrderActionAltCancel: return HVP_MODIFY_PRE_CANCEL;
    case kOrderActionChangeQty: return HVP_MODIFY_QUANTITY;
    case kOrderActionChangePrice: return HVP_MODIFY_PRICE;
    default: return -1;
  }
}

const char* ChangeQuestion(int kind) {
  if (kind == HVP_MODIFY_QUANTITY) return kDealTextConfirmChangeQty;
  if (kind == HVP_MODIFY_PRICE) return kDealTextConfirmChangePrice;
  return kDealTextConfirmCancel;
}

// A price change names the price the order goes to.
std::string ChangeLine(const COrder& order, int kind) {
  const char* side = order.side == kOrderSideSell ? kDealTextSell : kDealTextBuy;
  if (kind == HVP_MODIFY_PRICE)
    return StrFormat(kDealTextChangeLinePrice, order.account.c_str(), side, order.symbolId.c_str(),
                     order.orderNo.c_str(), PriceText(order.price, order.decimals).c_str());
  return StrFormat(kDealTextChangeLine, order.account.c_str(), side, order.symbolId.c_str(), order.orderNo.c_str());
}

// What the user is told of a change the broker took: the kind of change, not the state text of the order.
std::string ChangedLine(const COrder& order, int kind) {
  if (kind == HVP_MODIFY_PRICE)
    return StrFormat(kDealTextChangedPrice, order.symbolId.c_str(), PriceText(order.price, order.decimals).c_str(),
                     order.orderNo.c_str());
  if (kind == HVP_MODIFY_QUANTITY) return StrFormat(kDealTextChangedQty, order.symbolId.c_str(), order.orderNo.c_str());
  return StrFormat(kDealTextCancelled, order.symbolId.c_str(), order.orderNo.c_str());
}

// The report flag an order-state report of a send carries: a new order's, a cancellation's or a change's.
int ReportFlagOf(int changeKind) {
  if (changeKind < 0) return kActReportNewOrder;
  return changeKind == HVP_MODIFY_CANCEL || changeKind == HVP_MODIFY_PRE_CANCEL ? kActReportCancel
                                                                                 : kActReportQtyChange;
}

// Sends the orders one after the other (sendOne: 1 when the broker took the order, its answer added to the
// report), then has tell(booked, report, box type) tell the user the answers; showOrders set when one was
// taken. 1 when every one was.
template <class SendOne, class Tell>
int SendEach(const std::vector<COrder*>& orders, BOOL* showOrders, SendOne sendOne, Tell tell) {
  std::string report;
  std::vector<bool> booked;
  for (COrder* order : orders) {
    if (!report.empty()) report += "\n";
    booked.push_back(sendOne(order, &report) != 0);
  }
  const auto taken = std::count(booked.begin(), booked.end(), true);
  const bool all = taken == static_cast<std::ptrdiff_t>(orders.size());
  tell(booked, report, MB_OK | (all ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
  if (showOrders != nullptr && taken > 0) *showOrders = TRUE;
  return all ? 1 : 0;
}

// The copies of a batch's orders one order-state report lends its receiver.
struct OrderStateReport {
  std::vector<std::unique_ptr<COrder>> copies;
  std::vector<COrder*> orders;
};

// A new orders' batch sent on the window thread reaches the window that sent it as order-state reports: the
// orders booked as kOrderStateBooked, the refused ones (kOrderFlagWarn) as kOrderStateRefused. Posted, not sent:
// a list that drops the rows of sent orders does so after its own send returned, never while it still uses them;
// the copies live until the receiver's call ended.
void PostStateReports(const std::vector<COrder*>& orders, const std::vector<bool>& booked, HWND caller) {
  if (caller == nullptr || !::IsWindow(caller)) return;
  for (const bool took : {true, false}) {
    auto report = std::make_unique<OrderStateReport>();
    for (std::size_t i = 0; i < orders.size(); ++i) {
      if ((i < booked.size() && booked[i]) != took) continue;
      auto copy = std::make_unique<COrder>(*orders[i]);
      // Reports, not notices: the frame manager's notices of failures come from the answer box.
      copy->reportFlags = 0;
      if (!took) copy->flag |= kOrderFlagWarn;
      report->orders.push_back(copy.get());
      report->copies.push_back(std::move(copy));
    }
    if (report->orders.empty()) continue;
    OrderStateReport* lent = report.release();
    ::PostLentMessage(caller, WM_ORDER_STATE_NOTIFY, took ? kOrderStateBooked : kOrderStateRefused,
                      reinterpret_cast<LPARAM>(&lent->orders), [lent] { delete lent; });
  }
}

}  // namespace

// Whether the broker booked (took) an order or a change, its number, trading date, id and text, and the reason
// it was not booked.
struct CDealMgr::BrokerAnswer {
  bool booked = false;
  std::string orderNo, tdate, oid, text, reason;
};

CDealMgr::BrokerAnswer CDealMgr::ReadBrokerAnswer(ITSResult* result) {
  BrokerAnswer out;
  if (result->GetResultCode() != 0) {
    out.reason = result->GetDescription();
    if (out.reason.empty()) out.reason = result->GetErrorCode();
    result->Release();
    return out;
  }
  ITSResultOrder* answers = nullptr;
  BOOL booked = FALSE;
  std::string code;
  if (HVPResult_Order(result, &answers) &&
      answers->GetAnswer(0, &booked, &out.orderNo, &out.tdate, &out.oid, &code, &out.text)) {
    out.booked = booked != FALSE;
    if (!out.booked) out.reason = out.text.empty() ? code : out.text;
  } else {
    out.reason = kDealTextNoAnswer;
  }
  if (answers != nullptr) answers->Release();
  result->Release();
  return out;
}

BOOL CDealMgr::Confirm(const std::vector<COrder*>& orders, HWND owner) const {
  if (m_confirm) return m_confirm(orders, owner);
  std::string text = kDealTextConfirm;
  for (const COrder* order : orders) text += "\n" + OrderLine(*order);
  return kvShowMessageStr(owner, text, MB_YESNO | MB_ICONQUESTION) == IDYES ? TRUE : FALSE;
}

void CDealMgr::GetOrderTDate(COrder* order) const {
  if (order == nullptr) return;
  const std::string tsid = order->tsid.empty() ? m_actTSID : order->tsid;
  const int kind = ConvertTT2TDateType(order->dealType);
  const std::string tradeId = TradeSymbol(order->symbolId);
  int subType = 0;
  HVGetID2SubTT(tsid.c_str(), tradeId.c_str(), kind, &subType);
  HVP_TDATE date{};
  int tdate = 0;
  if (!tsid.empty() && HVGetTDate(tsid.c_str(), kind, subType, &date) && date.date > 0) {
    std::time_t midnight = static_cast<std::time_t>(date.date);
    std::tm local{};
    if (localtime_r(&midnight, &local) != nullptr) {
      tdate = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    }
  }
  const int today = Today();
  if (tdate == 0) tdate = today;
  order->tdate = tdate;
  if (tdate > today) order->flag |= kOrderFlagPreOrder;
  else order->flag &= ~kOrderFlagPreOrder;
}

void CDealMgr::TellAnswers(const std::vector<COrder*>& orders, const std::vector<bool>& booked, int reportFlag,
                           const std::string& text, UINT type, HWND owner, HWND caller) const {
  if (std::this_thread::get_id() == m_windowThread) {
    kvShowMessageStr(owner, text, type);
    if (reportFlag == kActReportNewOrder) PostStateReports(orders, booked, caller);
    return;
  }
  std::vector<std::unique_ptr<COrder>> copies;
  std::vector<COrder*> reports;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    const bool took = i < booked.size() && booked[i];
    auto copy = std::make_unique<COrder>(*orders[i]);
    copy->reportFlags = reportFlag | (took ? 0 : kActReportFailed);
    if (!took) copy->statusText = orders[i]->message;
    copy->time = std::time(nullptr);
    // A notice counts a whole-unit securities order in units, as the broker's reports do.
    const int lots = WholeLots(*copy, copy->GetVolUnit(nullptr));
    if (lots > 0) copy->quantity = lots;
    reports.push_back(copy.get());
    copies.push_back(std::move(copy));
  }
  if (caller == nullptr || !::IsWindow(caller)) {
    KVLogLine(kDealLog, KVLOG_FAILURE, "SendOrder off the window thread: no window to tell the answers to (%s)",
              text.c_str());
    return;
  }
  // Sent, not posted: the window reads the reports during the call, and the worker waits only for that.
  ::SendMessage(caller, WM_ORDER_STATE_NOTIFY, kOrderStateAnswered, reinterpret_cast<LPARAM>(&reports));
}

int CDealMgr::SendOrder(std::vector<COrder*>& orders, int action, BOOL* showOrders, HWND owner, HWND caller,
                        BOOL noConfirm, int) {
  if (showOrders != nullptr) *showOrders = FALSE;
  std::vector<COrder*> toSend;
  for (COrder* order : orders) {
    if (order != nullptr && (order->flag & kOrderFlagStopped) == 0) toSend.push_back(order);
  }
  if (toSend.empty()) return 0;
  const int changeKind = ChangeKindOf(action);
  if (action != kOrderActionNew && changeKind < 0) {
    KVLogLine(kDealLog, KVLOG_FAILURE, "SendOrder: action %d is not one the library sends", action);
    return 0;
  }
  const int reportFlag = ReportFlagOf(changeKind);
  // An order refused before anything is sent: the user is told why, nothing of the array goes.
  auto refuseOne = [&](COrder* order, const std::string& reason) {
    order->message = reason;
    TellAnswers({order}, {false}, reportFlag, reason, MB_OK | MB_ICONEXCLAMATION, owner, caller);
    return 0;
  };
  for (COrder* order : toSend) {
    if (order->tsid.empty()) order->tsid = m_actTSID;
    const int state = TradeConnState(order->tsid);
    if (state != kTradeStateLoggedIn && state != kTradeStateOnline) {
      KVLogLine(kDealLog, KVLOG_FAILURE, "SendOrder: the trade service %s is not logged in", order->tsid.c_str());
      return refuseOne(order, kDealTextNotLoggedIn);
    }
  }
  // The safety settings may ask for a cancel or a cut the caller would send unconfirmed.
  if (changeKind >= 0)
    return SendChanges(toSend, changeKind, showOrders, owner, caller,
                       noConfirm && !m_setting.safe.AsksChange(toSend, changeKind) ? TRUE : FALSE);
  // Each order's trading unit is asked of the market data once: the checks and the send all count with it.
  std::map<const COrder*, int> units;
  for (const COrder* order : toSend) units[order] = order->GetVolUnit(nullptr);
  // A quantity the market does not take is refused before the user is asked to confirm anything.
  for (COrder* order : toSend) {
    if (order->FitsVolUnit(units[order])) continue;
    KVLogLine(kDealLog, KVLOG_FAILURE, "SendOrder CHECK_VOL %s %s quantity %d is no whole number of %d", order->account.c_str(),
              order->symbolId.c_str(), order->quantity, units[order]);
    return refuseOne(order, LoadString(IDS_ORDER_BAD_VOLUME));
  }
  // The user's safety settings refuse an order, or the user declines one they warn of, before anything is sent.
  std::map<const COrder*, int> lots;
  for (const COrder* order : toSend) lots[order] = WholeLots(*order, units[order]);
  if (!PassesSafeSetting(toSend, lots, owner, [&](COrder* order, const std::string& reason) { refuseOne(order, reason); }))
    return 0;
  if (!noConfirm && !Confirm(toSend, owner)) return 0;
  return SendEach(
      toSend, showOrders,
      [&](COrder* order, std::string* report) { return SendOneOrder(order, units[order], owner, report); },
      [&](const std::vector<bool>& booked, const std::string& report, UINT type) {
        TellAnswers(toSend, booked, reportFlag, report, type, owner, caller);
      });
}

// Sends one order and waits for its answer; 1 when the broker booked it. The answer (or the reason it was
// not sent) is added to the report.
int CDealMgr::SendOneOrder(COrder* order, int unit, HWND, std::string* report) {
  order->bookNo.clear();
  const bool futures = IsFuturesDeal(order->dealType);
  const bool hk = order->dealType == kDealTypeHongKong;
  auto refuse = [&](const std::string& reason) {
    order->message = reason;
    *report += StrFormat(kDealTextRefused, order->symbolId.c_str(), reason.c_str());
    KVLogLine(kDealLog, KVLOG_FAILURE, "SendOrder %s %s: %s", order->account.c_str(), order->symbolId.c_str(),
              reason.c_str());
    return 0;
  };
  if (!futures && !hk && !IsStockDeal(order->dealType)) return refuse(kDealTextNotSupported);
  ITSObject* service = GetTSObject(order->tsid);
  if (service == nullptr) return refuse(kDealTextNotSupported);
  HVP_ORDER_INFO record{};
  bool built = BuildOrderAccInfo(service, &record.account, *order) != FALSE;
  record.dealType = order->dealType;
  built = built && PutField(record.symbol, sizeof(record.symbol), TradeSymbol(order->symbolId)) &&
          PutField(record.symbol2, sizeof(record.symbol2), TradeSymbol(order->symbolId2)) &&
          PutField(record.price, sizeof(record.price), PriceText(order->price, order->decimals)) &&
          PutField(record.price2, sizeof(record.price2), PriceText(order->price2, order->decimals)) &&
          PutField(record.clientId, sizeof(record.clientId), StrFormat("VK%08d", m_nextClientId++));
  record.side = order->side;
  record.side2 = order->side2 == kOrderSideNone ? '\0' : order->side2;
  record.condition = order->condition;
  record.priceType = order->priceKind;
  const int lots = WholeLots(*order, unit);
  record.quantity = lots > 0 ? lots : order->quantity;
  // A securities order in shares is an odd-share order, whatever trade type it came with.
  const int stockTradeType = order->tradeType == kOrderTradeUnchosen ? kOrderTradeRegular : order->tradeType;
  record.tradeType = futures ? (order->dealType == kDealTypeFutures || order->dealType == kDealTypeFuturesCombo ? 0 : 1)
                             : (lots > 0 ? stockTradeType : kOrderTradeOdd);
  record.orderType = futures ? order->openClose : order->orderType;
  ITSRequest* request = nullptr;
  const bool made = built && (futures ? HVPRequest_TFX_Order(service, &request, &record)
                              : hk    ? HVPRequest_HKOrder(service, &request, &record)
                                      : HVPRequest_Order(service, &request, &record));
  if (!made) {
    service->Release();
    return refuse(kDealTextNotSupported);
  }
  service->Release();
  const BrokerAnswer answer = AwaitBrokerAnswer(request);
  if (!answer.booked) return refuse(answer.reason);
  order->message = answer.text;
  order->orderNo = answer.orderNo;
  order->bookNo = answer.orderNo;
  order->oid = answer.oid;
  if (std::atoi(answer.tdate.c_str()) > 0) order->tdate = std::atoi(answer.tdate.c_str());
  order->flag |= kOrderFlagAccepted;
  order->status = kOrderStatusWorking;
  // The reports and order views of the order's market open on the account last traded.
  SetLastTradeAccount(order->dealType, order->account);
  *report += StrFormat(kDealTextBooked, order->symbolId.c_str(), answer.text.c_str(), answer.orderNo.c_str());
  return 1;
}

CDealMgr::BrokerAnswer CDealMgr::AwaitBrokerAnswer(ITSRequest* request) {
  ITSResult* result = nullptr;
  std::string why;
  if (AwaitAnswer(request, &result, &why)) return ReadBrokerAnswer(result);
  BrokerAnswer none;
  none.reason = why.empty() ? kDealTextNoAnswer : why;
  return none;
}

// Starts the request and waits for its answer (CancelRequest ends the wait); the request is released. FALSE
// (nothing to release) when it could not start (why: the request's own text) or got no answer.
bool CDealMgr::AwaitAnswer(ITSRequest* request, ITSResult** result, std::string* why) {
  *result = nullptr;
  CEvent done(FALSE, TRUE);
  HVP_NOTIFYPARAM notify;
  notify.event = &done;
  if (request->Call(&notify) != HVP_CALL_OK) {
    *why = request->GetErrorText();
    request->Release();
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending.push_back({request, &done});
  }
  const bool answered = done.Wait(kOrderAnswerWaitMs, kOrderAnswerSpin) == WAIT_OBJECT_0;
  {
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    std::erase_if(m_pending, [&](const PendingOrder& p) { return p.request == request; });
  }
  if (!answered || !request->GetResult(result)) {
    request->Cancel();
    request->Release();
    *result = nullptr;
    return false;
  }
  request->Release();
  return true;
}

int CDealMgr::SendChanges(std::vector<COrder*>& orders, int kind, BOOL* showOrders, HWND owner, HWND caller,
                          BOOL noConfirm) {
  if (!noConfirm) {
    if (m_confirm) {
      if (!m_confirm(orders, owner)) return 0;
    } else {
      std::string text = ChangeQuestion(kind);
      for (const COrder* order : orders) text += "\n" + ChangeLine(*order, kind);
      if (kvShowMessageStr(owner, text, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
    }
  }
  return SendEach(
      orders, showOrders, [&](COrder* order, std::string* report) { return SendOneChange(order, kind, report); },
      [&](const std::vector<bool>& booked, const std::string& report, UINT type) {
        TellAnswers(orders, booked, ReportFlagOf(kind), report, type, owner, caller);
      });
}

// Sends one change or cancel and waits for its answer; 1 when the broker took it. The answer (or the reason it
// was not sent) is added to the report.
int CDealMgr::SendOneChange(COrder* order, int kind, std::string* report) {
  auto refuse = [&](const std::string& reason) {
    order->message = reason;
    *report += StrFormat(kDealTextRefused, order->symbolId.c_str(), reason.c_str());
    KVLogLine(kDealLog, KVLOG_FAILURE, "SendOrder change %d %s %s: %s", kind, order->account.c_str(),
              order->orderNo.c_str(), reason.c_str());
    return 0;
  };
  const bool futures = IsFuturesDeal(order->dealType);
  const bool hk = order->dealType == kDealTypeHongKong;
  if (!futures && !hk && !IsStockDeal(order->dealType)) return refuse(kDealTextNotSupported);
  if (order->oid.empty() && order->orderNo.empty()) return refuse(kDealTextNoOrderId);
  ITSObject* service = GetTSObject(order->tsid);
  if (service == nullptr) return refuse(kDealTextNotSupported);
  HVP_MODIFY_INFO record{};
  bool built = BuildOrderAccInfo(service, &record.account, *order) != FALSE;
  record.kind = kind;
  record.dealType = order->dealType;
  built = built && PutField(record.oid, sizeof(record.oid), order->oid) &&
          PutField(record.orderNo, sizeof(record.orderNo), order->orderNo) &&
          PutField(record.tdate, sizeof(record.tdate), order->tdate > 0 ? std::to_string(order->tdate) : "") &&
          PutField(record.symbol, sizeof(record.symbol), TradeSymbol(order->symbolId)) &&
          PutField(record.price, sizeof(record.price), PriceText(order->price, order->decimals));
  record.side = order->side;
  record.side2 = order->side2 == kOrderSideNone ? '\0' : order->side2;
  record.condition = order->condition;
  record.priceType = order->priceKind;
  record.tradeType = !futures ? order->tradeType
                     : order->dealType == kDealTypeFutures || order->dealType == kDealTypeFuturesCombo ? 0 : 1;
  record.orderType = futures ? order->openClose : order->orderType;
  // The broker counts whole-unit securities orders in units: the cut and what is left go as units.
  const int unit = IsStockDeal(order->dealType) && order->tradeType != kOrderTradeOdd ? order->GetVolUnit(nullptr) : 1;
  const int working = order->quantity - order->filled - order->cancelled;
  if (kind == HVP_MODIFY_QUANTITY && (order->changeCut <= 0 || order->changeCut > working || order->changeCut % unit != 0)) {
    service->Release();
    return refuse(LoadString(IDS_ORDER_BAD_VOLUME));
  }
  const int cut = kind == HVP_MODIFY_QUANTITY ? order->changeCut : 0;
  record.cut = cut / unit;
  record.quantity = (order->quantity - order->cancelled - cut) / unit;
  ITSRequest* request = nullptr;
  const BOOL made = !built ? FALSE
                    : futures ? HVPRequest_TFX_ModifyOrder(service, &request, &record)
                    : hk      ? HVPRequest_HKModifyOrder(service, &request, &record)
                              : HVPRequest_ModifyOrder(service, &request, &record);
  service->Release();
  if (!made) return refuse(kDealTextNotSupported);
  const BrokerAnswer answer = AwaitBrokerAnswer(request);
  if (!answer.booked) return refuse(answer.reason);
  order->message = answer.text;
  *report += ChangedLine(*order, kind);
  return 1;
}

void CDealMgr::CancelRequest() {
  // The broker may still book a cancelled order; its answer reaches nobody, and the send reports no answer.
  std::lock_guard<std::mutex> lock(m_pendingMutex);
  for (const PendingOrder& pending : m_pending) {
    pending.request->Cancel();
    pending.done->SetEvent();
  }
  m_pending.clear();
}

BOOL CDealMgr::ActReportNotify(const COrder* order) {
  if (order == nullptr || (order->reportFlags & kActReportCancel) == 0) return FALSE;
  if (!m_tradeCenter.MarkCancelled(order->orderNo, order->account, order->statusText)) {
    KVLogLine(kDealLog, KVLOG_INFO, "ActReportNotify: order %s of %s is not kept", order->orderNo.c_str(),
              order->account.c_str());
    return FALSE;
  }
  return TRUE;
}

std::string CDealMgr::OrderTradeKey(ITSObject* service, const COrder& order) {
  return order.account2.empty() ? AccountTradeKey(service, order.account) : order.account2;
}

BOOL CDealMgr::BuildOrderAccInfo(ITSObject* service, HVP_ACCOUNT_INFO* out, const COrder& order) {
  const bool futures = IsFuturesDeal(order.dealType);
  const bool hk = order.dealType == kDealTypeHongKong;
  const int accountKind = futures ? kAccountKindFutures : hk ? kAccountKindOverseas : kAccountKindStock;
  return BuildRequestAccInfo(service, out, order.account.c_str(), OrderTradeKey(service, order).c_str(), '\0',
                             accountKind);
}
