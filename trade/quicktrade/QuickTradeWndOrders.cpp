// The quick-trade window's picture of the account: the working orders of the traded symbol (the order book the
// ladder shows) and its positions (the side bar's), asked of the trade service through the proxy, refreshed by
// targeted reads of single orders when the broker's notices name them, and the cancels the ladder asks for.
#include <algorithm>
#include <ctime>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "trade/TradeFunctions.h"
#include "trade/quicktrade/QTBarInterface4.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"
#include "trade/reports/ReportNotice.h"
#include "trade/reports/TradeReportHost.h"

namespace {

constexpr int kGroupOrders = 0;
constexpr int kGroupPositions = 1;
// The filter's mask: orders, fills and account notices.
constexpr int kNotifyMask = 7;
// The trade library's query kind of futures and options positions.
constexpr int kQueryKindFutOpt = 7;
// The holding slots of the cash, margin-purchase and short-sale quantities of a stock holding record.
constexpr int kHoldingKindSlots[3] = {0, 7, 14};
// What the account filter answers.
constexpr int kFilterRequery = 1;
constexpr int kFilterOrders = 2;
constexpr int kFilterFill = 3;
// The account kinds of the queries: securities and futures and options.
constexpr int kAccountStock = 1;
constexpr int kAccountFutOpt = 2;
// The account record's code and type of the trade views' requests.
constexpr char kRequestAccountCode = '5';
constexpr int kRequestAccountType = -1;
// The ids of a read are cut as the proxy's fields take them.
constexpr std::size_t kIdChars = 19;

UINT g_queryTimeoutMs = CQuickTradeWnd4::kQueryTimeoutMs;

int GroupOf(int tag) { return tag == CQuickTradeWnd4::kTagStockOrders || tag == CQuickTradeWnd4::kTagFutOptOrders ? kGroupOrders : kGroupPositions; }

int Yyyymmdd(std::int64_t when) {
  const std::time_t at = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&at, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int Today() { return Yyyymmdd(static_cast<std::int64_t>(std::time(nullptr))); }

// The trading date the trade login gave for the service and market, else today.
int TradingDate(const std::string& tsid, int dealKind) {
  std::int64_t when = 0;
  if (!KVSGetTDate(tsid.c_str(), CDealMgr::ConvertTT2TDateType(dealKind), &when) || when == 0) return Today();
  return Yyyymmdd(when);
}

std::string Cut(const std::string& text, std::size_t chars) { return text.substr(0, std::min(text.size(), chars)); }

// One order read afresh by its number (the notices name orders by their numbers), imported; FALSE when the
// read or the import fails.
BOOL ReadOrder(ITSObject* service, const HVP_ACCOUNT_INFO& account, const HVP_ORDER_KEY& key, bool stock,
               COrder* order) {
  BOOL read = FALSE;
  if (stock) {
    ITSResultStockOrderMatch* answer = nullptr;
    HVP_QUERYORDER_RECORD row{};
    order->dealType = kDealTypeStock;
    read = HVPGet_QueryOrderMatch2(service, &account, &key, &answer) && answer != nullptr && answer->GetOrder(&row) &&
           order->ImportQueryResData(row);
    if (answer != nullptr) answer->Release();
  } else {
    ITSResultTFXOrderMatch* answer = nullptr;
    HVP_TFX_QUERYORDER_RECORD row{};
    order->dealType = kDealTypeFutures;
    read = HVPGet_TFXQueryOrderMatch2(service, &account, &key, &answer) && answer != nullptr &&
           answer->GetOrder(&row) && order->ImportQueryFutOptData(row);
    if (answer != nullptr) answer->Release();
  }
  return read;
}

// The open-interest query of the service's futures on its trading date.
HVP_TFX_QUERYOI_INFO OpenInterestQuery(CDealMgr& deal, const std::string& tsid, int queryFlag) {
  HVP_TFX_QUERYOI_INFO info{};
  info.date = TradingDate(tsid, kDealTypeFutures);
  info.values[0] = 1;
  info.values[1] = COrderUtil::Transform(kQueryKindFutOpt);
  info.values[2] = queryFlag;
  TradeDefaultSetting setting;
  if (deal.GetTradeDefaultSetting(tsid, &setting)) info.values[3] = setting.values[TradeDefaultSetting::kPositionQueryValue];
  info.values[4] = 1;
  return info;
}

}  // namespace

void CQuickTradeWnd4::SetQueryTimeoutForTest(UINT ms) { g_queryTimeoutMs = ms != 0 ? ms : kQueryTimeoutMs; }

bool CQuickTradeWnd4::IsSimulated() const {
  CDealMgr* deal = DealMgr();
  return deal != nullptr && deal->IsTradeSimType(0) != FALSE;
}

void CQuickTradeWnd4::Requery() {
  if (GetSafeHwnd() == nullptr) return;
  SetTimer(kTimerQueryOrders, 1);
  SetTimer(kTimerQueryPositions, 1);
}

void CQuickTradeWnd4::ClearOrdersAndPositions() {
  if (m_activeBar != nullptr) m_activeBar->ClearPositions();
  m_book.Clear();
  m_positions.clear();
}

BOOL CQuickTradeWnd4::GetActiveAccount(AccInfo* account) const { return m_toolBar->GetAccount(account); }

BOOL CQuickTradeWnd4::BuildAccount(ITSObject* service, const AccInfo& account, HVP_ACCOUNT_INFO* out) const {
  return CDealMgr::BuildRequestAccInfo(service, out, RecordFieldText(account.tradeId, sizeof(account.tradeId)).c_str(),
                                       RecordFieldText(account.tradeKey, sizeof(account.tradeKey)).c_str(),
                                       kRequestAccountCode, kRequestAccountType);
}

void CQuickTradeWnd4::StampOrder(COrder* order, const AccInfo& account) const {
  CDealMgr* deal = DealMgr();
  order->tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  order->account = RecordFieldText(account.tradeId, sizeof(account.tradeId));
  order->account2 = RecordFieldText(account.tradeKey, sizeof(account.tradeKey));
  order->accountName = RecordFieldText(account.name, sizeof(account.name));
}

BOOL CQuickTradeWnd4::QueryOrders() {
  AccInfo account{};
  if (!GetActiveAccount(&account)) return FALSE;
  if (account.kind == kAccountStock) return StartQuery(kTagStockOrders);
  if (account.kind == kAccountFutOpt) return StartQuery(kTagFutOptOrders);
  return FALSE;
}

BOOL CQuickTradeWnd4::QueryPositions() {
  AccInfo account{};
  if (!GetActiveAccount(&account)) return FALSE;
  if (account.kind == kAccountStock) return StartQuery(kTagHoldings);
  if (account.kind == kAccountFutOpt) return StartQuery(kTagOpenInterest);
  return FALSE;
}

BOOL CQuickTradeWnd4::StartQuery(int tag) {
  CDealMgr* deal = DealMgr();
  AccInfo account{};
  if (deal == nullptr || !GetActiveAccount(&account)) return FALSE;
  const std::string tsid = deal->GetActServiceTSID();
  ITSObject* service = CDealMgr::GetTSObject(tsid);
  if (service == nullptr) return FALSE;
  const int group = GroupOf(tag);
  ITSRequest* request = nullptr;
  BOOL made = FALSE;
  switch (tag) {
    case kTagStockOrders: {
      const HVP_QUERY_INFO info{Today(), m_orderQueryFlag};
      made = HVPRequest_QueryAll(service, &request, &info);
      break;
    }
    case kTagFutOptOrders: {
      const HVP_TFX_QUERY_INFO info{Today(), m_orderQueryFlag};
      made = HVPRequest_TFXQueryAll(service, &request, &info);
      break;
    }
    case kTagHoldings: {
      const HVP_QUERY_INFO2 info{TradingDate(tsid, kDealTypeStock), m_positionQueryFlag};
      made = HVPRequest_QueryHolding(service, &request, &info);
      break;
    }
    default: {
      const HVP_TFX_QUERYOI_INFO info = OpenInterestQuery(*deal, tsid, m_positionQueryFlag);
      made = HVPRequest_TFXQueryOI(service, &request, &info);
      break;
    }
  }
  if (!made || request == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::StartQuery(%d) the request cannot be made", tag);
    service->Release();
    return FALSE;
  }
  (group == kGroupOrders ? m_orderQueryFlag : m_positionQueryFlag) = 1;
  HVP_ACCOUNT_INFO record{};
  const BOOL built = BuildAccount(service, account, &record);
  service->Release();
  HVP_NOTIFYPARAM notify;
  notify.hWnd = GetSafeHwnd();
  notify.message = WM_TRADE_REQUEST_DONE;
  notify.tag = tag;
  // A newer query of the group replaces the one still running.
  CancelQuery(group);
  if (!built || !request->SetAccInfo(&record) || request->Call(&notify) < 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::StartQuery(%d) the request does not start", tag);
    request->Release();
    return FALSE;
  }
  m_request[group] = request;
  ++(group == kGroupOrders ? m_orderQueries : m_positionReads);
  SetTimer(group == kGroupOrders ? kTimerOrderTimeout : kTimerPositionTimeout, g_queryTimeoutMs);
  return TRUE;
}

void CQuickTradeWnd4::CancelQuery(int group) {
  ITSRequest* request = m_request[group];
  m_request[group] = nullptr;
  if (request == nullptr) return;
  request->Cancel();
  request->Release();
}

LRESULT CQuickTradeWnd4::OnRequestDone(int tag) {
  if (tag < kTagStockOrders || tag > kTagHoldings) return 1;
  const int group = GroupOf(tag);
  KillTimer(group == kGroupOrders ? kTimerOrderTimeout : kTimerPositionTimeout);
  // Handled after what is queued already; a query cancelled meanwhile has no result to read.
  if (m_request[group] != nullptr) PostMessage(WM_TRADE_RESULT, 0, tag);
  return 1;
}

LRESULT CQuickTradeWnd4::OnResult(int tag) {
  if (tag < kTagStockOrders || tag > kTagHoldings) return 0;
  const int group = GroupOf(tag);
  ITSRequest* request = m_request[group];
  if (request == nullptr) return 0;
  ITSResult* result = nullptr;
  // No result yet: the answer was a replaced query's (it completes when cancelled); the newer one still runs.
  if (!request->GetResult(&result) || result == nullptr) return 0;
  {
    if (result->GetResultCode() != 0) {
      // Not shown: the window asks again at the next trigger, and the order report shows the user's orders.
      const std::string text = CTradeReportHost::FormatResultError(result->GetErrorCode(), result->GetDescription());
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::OnResult(%d) %s", tag, text.c_str());
    } else if (group == kGroupOrders) {
      ++m_orderResults;
      TakeOrders(tag, result);
    } else {
      TakePositions(tag, result);
    }
    result->Release();
  }
  if (m_request[group] == request) CancelQuery(group);
  return 1;
}

void CQuickTradeWnd4::TakeOrders(int tag, ITSResult* result) {
  AccInfo account{};
  if (!GetActiveAccount(&account)) return;
  // The proxy's filter compares the broker's own ids; the imported orders carry the quote id the window trades.
  const std::string filter;
  std::vector<std::unique_ptr<COrder>> orders;
  if (tag == kTagStockOrders) {
    ITSResultQueryAll* rows = nullptr;
    // Without a symbol there is nothing of it to show.
    if (m_symbol.empty() || !HVPResult_QueryAll(result, filter.c_str(), &rows) || rows == nullptr) return;
    for (int i = 0; i < rows->GetCount(); ++i) {
      HVP_QUERYORDER_RECORD record{};
      auto order = std::make_unique<COrder>();
      order->dealType = kDealTypeStock;
      if (!rows->GetRecord(i, &record) || !order->ImportQueryResData(record) || !CQTOrderBook::IsFiled(*order) ||
          !EqualsNoCase(order->symbolId, m_symbol))
        continue;
      StampOrder(order.get(), account);
      orders.push_back(std::move(order));
    }
    rows->Release();
  } else {
    ITSResultTFXQueryAll* rows = nullptr;
    if (!HVPResult_TFXQueryAll(result, filter.c_str(), &rows) || rows == nullptr) return;
    for (int i = 0; i < rows->GetCount(); ++i) {
      HVP_TFX_QUERYORDER_RECORD record{};
      auto order = std::make_unique<COrder>();
      order->dealType = kDealTypeFutures;
      if (!rows->GetRecord(i, &record) || !order->ImportQueryFutOptData(record)) continue;
      if ((order->orderNo.empty() && order->oid.empty()) || !EqualsNoCase(order->symbolId, m_symbol)) continue;
      StampOrder(order.get(), account);
      orders.push_back(std::move(order));
    }
    rows->Release();
  }
  FileOrderList(std::move(orders));
}

void CQuickTradeWnd4::FileOrderList(std::vector<std::unique_ptr<COrder>> orders) {
  CQTOrderBook::DropFinished(&orders, &m_watermarkArmed, &m_watermark);
  std::vector<COrder*> shown;
  m_book.Clear();
  const bool simulated = IsSimulated();
  for (auto& order : orders) {
    if (order == nullptr || !CQTOrderBook::IsFiled(*order)) continue;
    shown.push_back(order.get());
    m_book.Merge(std::move(order), simulated);
  }
  m_ladder->SetOrders(&shown);
  if (m_activeBar != nullptr) {
    const std::vector<COrder*> all = m_book.AllOrders();
    m_activeBar->UpdateOrders(&all);
  }
}

void CQuickTradeWnd4::TakePositions(int tag, ITSResult* result) {
  AccInfo account{};
  if (!GetActiveAccount(&account) || m_activeBar == nullptr) return;
  if (tag == kTagOpenInterest) {
    ITSResultTFXQueryOI* rows = nullptr;
    if (HVPResult_TFXQueryOI(result, &rows, nullptr) && rows != nullptr) TakeOpenInterest(rows, account);
    return;
  }
  ITSResultQueryHolding* rows = nullptr;
  if (!HVPResult_QueryHolding(result, &rows) || rows == nullptr) return;
  m_activeBar->ClearPositions();
  m_positions.clear();
  for (int i = 0; i < rows->GetCount(); ++i) {
    HVP_HOLDING record{};
    if (!rows->GetRecord(i, &record)) continue;
    auto holding = std::make_unique<COrder>();
    StampOrder(holding.get(), account);
    // The broker names a holding by its code ("2330"): the imported record's id is the one the window trades.
    if (holding->ImportStockHoldingRec(record) && EqualsNoCase(holding->symbolId, m_symbol))
      m_positions.push_back(std::move(holding));
  }
  rows->Release();
  // The three holding kinds in the record's order (cash, margin purchase, short sale: the holding slots the
  // holding reports read them from), summed over the stock's records, each in trading units. A holding record
  // carries no quantity of its own: summing that showed 0 for every holding.
  int sums[3] = {0, 0, 0};
  for (const auto& holding : m_positions) {
    const int unit = holding->GetVolUnit() > 0 ? holding->GetVolUnit() : 1;
    for (int k = 0; k < 3; ++k) sums[k] += holding->holding[kHoldingKindSlots[k]] / unit;
  }
  m_activeBar->UpdateHoldings(sums[0], sums[1], sums[2]);
}

void CQuickTradeWnd4::TakeOpenInterest(ITSResultTFXQueryOI* rows, const AccInfo& account) {
  // The bar forgets the records it kept before they go.
  if (m_activeBar != nullptr) m_activeBar->ClearPositions();
  m_positions.clear();
  for (int i = 0; i < rows->GetCount(); ++i) {
    HVP_TFX_QUERYOI_RECORD record{};
    auto position = std::make_unique<COrder>();
    StampOrder(position.get(), account);
    if (rows->GetRecord(i, &record) && position->ImportFutOptQueryOIData(record) &&
        EqualsNoCase(position->symbolId, m_symbol))
      m_positions.push_back(std::move(position));
  }
  rows->Release();
  GiveBarPositions();
}

void CQuickTradeWnd4::GiveBarPositions() {
  if (m_activeBar == nullptr) return;
  std::vector<COrder*> positions;
  for (const auto& position : m_positions) positions.push_back(position.get());
  m_activeBar->UpdatePositions(&positions);
}

BOOL CQuickTradeWnd4::RefreshFutOptPositions() {
  CDealMgr* deal = DealMgr();
  AccInfo account{};
  if (deal == nullptr || !GetActiveAccount(&account)) return FALSE;
  const std::string tsid = deal->GetActServiceTSID();
  ITSObject* service = CDealMgr::GetTSObject(tsid);
  if (service == nullptr) return FALSE;
  const HVP_TFX_QUERYOI_INFO info = OpenInterestQuery(*deal, tsid, m_positionQueryFlag);
  HVP_ACCOUNT_INFO record{};
  ITSResultTFXQueryOI* rows = nullptr;
  ++m_positionReads;
  const BOOL read = BuildAccount(service, account, &record) &&
                    HVPGet_TFXQueryOI(service, &record, &info, &rows, nullptr) && rows != nullptr;
  service->Release();
  if (!read) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::RefreshFutOptPositions() the open interest cannot be read");
    return FALSE;
  }
  TakeOpenInterest(rows, account);
  return TRUE;
}

LRESULT CQuickTradeWnd4::OnTradeNotify(int type, const HVP_NOTIFY* notice) {
  CDealMgr* deal = DealMgr();
  AccInfo account{};
  if (deal == nullptr || !GetActiveAccount(&account)) return 0;
  const int answer = TradeNotifyFilter(type, notice, kNotifyMask, deal->GetActServiceTSID(),
                                       RecordFieldText(account.tradeId, sizeof(account.tradeId)), account.kind);
  if (answer == 0) return 0;
  const bool stock = account.kind == kAccountStock;
  if (answer == kFilterRequery || notice == nullptr || (!stock && account.kind != kAccountFutOpt)) {
    if (answer == kFilterRequery) Requery();
    return 1;
  }
  ITSObject* service = CDealMgr::GetTSObject(deal->GetActServiceTSID());
  if (service == nullptr) return 1;
  HVP_ACCOUNT_INFO record{};
  if (BuildAccount(service, account, &record)) {
    if (answer == kFilterOrders) QueryMulti(*notice, stock, service, record, account);
    if (answer == kFilterFill) QueryOne(*notice, stock, service, record, account);
  }
  service->Release();
  return 1;
}

void CQuickTradeWnd4::QueryMulti(const HVP_NOTIFY& notice, bool stock, ITSObject* service,
                                 const HVP_ACCOUNT_INFO& record, const AccInfo& account) {
  bool failed = false;
  bool matched = false;
  for (const ReportNoticeOrder& listed : ReadReportNoticeOrders(notice)) {
    const HVP_ORDER_KEY key = MakeReportOrderKey(listed.key, listed.tdate);
    auto order = std::make_unique<COrder>();
    StampOrder(order.get(), account);
    ++m_orderReads;
    const BOOL read = ReadOrder(service, record, key, stock, order.get());
    if (!read) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, stock ? "CQuickTradeWnd::QueryMultiStock() JTPGet_QueryOrderMatch fail\n"
                                                 : "CQuickTradeWnd::QueryMultiFutopt() JTPGet_TFXQueryOrderMatch fail\n");
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
                stock ? "JTPGet_QueryOrderMatch: OID:%s \n" : "JTPGet_TFXQueryOrderMatch2: OID:%s \n",
                Cut(listed.key, 31).c_str());
      failed = true;
      continue;
    }
    bool filled = false;
    if (!UpdateOne(std::move(order), stock, &filled)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd::QueryMultiFutopt UpdateOneFutopt fail");
      failed = true;
    }
    matched |= filled;
  }
  AfterReads(stock, matched, failed);
}

void CQuickTradeWnd4::QueryOne(const HVP_NOTIFY& notice, bool stock, ITSObject* service,
                               const HVP_ACCOUNT_INFO& record, const AccInfo& account) {
  const ReportNoticeFill fill = ReadReportNoticeFill(notice);
  HVP_ORDER_KEY key = MakeReportOrderKey(fill.orderNo, fill.tdate);
  const std::string id = Cut(fill.id2.empty() ? fill.id : fill.id2, kIdChars);
  std::snprintf(key.oid, sizeof key.oid, "%s", id.c_str());
  auto order = std::make_unique<COrder>();
  StampOrder(order.get(), account);
  ++m_orderReads;
  const BOOL read = ReadOrder(service, record, key, stock, order.get());
  bool failed = false;
  bool matched = false;
  if (!read) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, stock ? "CQuickTradeWnd::QueryOneStock() JTPGet_QueryOrderMatch2 fail\n"
                                               : "CQuickTradeWnd::QueryOneFutopt() JTPGet_TFXQueryOrderMatch2 fail\n");
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
              stock ? "JTPGet_QueryOrderMatch2: ID1:%s ID2:%s OrderNo:%s \n"
                    : "JTPGet_TFXQueryOrderMatch2: ID1:%s ID2:%s OrderNo:%s \n",
              fill.id.c_str(), fill.id2.c_str(), fill.orderNo.c_str());
    failed = true;
  } else if (!UpdateOne(std::move(order), stock, &matched)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd::QueryOneFutopt() UpdateOneFutopt fail\n");
    failed = true;
  }
  AfterReads(stock, matched, failed);
}

void CQuickTradeWnd4::AfterReads(bool stock, bool matched, bool failed) {
  // What could not be read is read with the whole list, once.
  if (failed) SetTimer(kTimerQueryOrders, 1);
  // A futures fill changes the position at once; stock holdings wait for the next query.
  if (!stock && (matched || failed) && !RefreshFutOptPositions() && m_activeBar != nullptr)
    m_activeBar->ShowReloadWarning();
}

BOOL CQuickTradeWnd4::UpdateOne(std::unique_ptr<COrder> order, bool stock, bool* matched) {
  if (matched != nullptr) *matched = false;
  if (order == nullptr) return FALSE;
  // Another product's order, an odd-lot or fixed-price stock order, or one without numbers: nothing to file.
  if ((stock && !CQTOrderBook::IsFiled(*order)) || (order->orderNo.empty() && order->oid.empty())) return TRUE;
  if (!EqualsNoCase(order->symbolId, m_symbol)) return TRUE;
  const bool simulated = IsSimulated();
  const char side = order->side;
  // A refreshed order leaves the row it was filed at whenever its price or side differ, not only for a notice
  // whose action says it was changed: the broker's notices carry their event number in that place, so a price
  // change would otherwise leave the order on its old row as well as on its new one.
  double oldPrice = 0;
  char oldSide = 0;
  if (m_book.Remove(CQTOrderBook::FirstKey(*order), &oldPrice, &oldSide) &&
      (oldSide != side || oldPrice != CQTOrderBook::DisplayPrice(*order, simulated)))
    m_ladder->UpdatePriceOrders(oldPrice, oldSide, m_book.Find(oldPrice, oldSide));
  if (matched != nullptr) *matched = order->filled > 0;
  const CQTOrderBook::Merged merged = m_book.Merge(std::move(order), simulated);
  m_ladder->UpdatePriceOrders(merged.price, side, merged.atPrice);
  if (stock && merged.atZero != nullptr) m_ladder->UpdatePriceOrders(0.0, side, merged.atZero);
  if (m_activeBar != nullptr) {
    const std::vector<COrder*> all = m_book.AllOrders();
    m_activeBar->UpdateOrders(&all);
  }
  return TRUE;
}

int CQuickTradeWnd4::CancelSide(char side) {
  return DoCancel(m_book.CollectCancels(side, nullptr));
}

int CQuickTradeWnd4::CancelAtPrice(double price, char side) {
  return DoCancel(m_book.CollectCancels(side, &price));
}

int CQuickTradeWnd4::DoCancel(const std::vector<COrder*>& orders) {
  CDealMgr* deal = DealMgr();
  if (orders.empty() || orders.front() == nullptr || deal == nullptr) return 0;
  // A cancel on its way is not asked again: the flag words are cleared until the order's next record comes,
  // and a refused send gives them back.
  std::vector<int> saved;
  for (COrder* order : orders) {
    saved.push_back(order->flag);
    order->flag = 0;
  }
  const BOOL noConfirm = m_settings.GetShowCom() != 0 ? TRUE : FALSE;
  // With a confirmation the user may change what is sent: it works on copies, the book keeps its orders.
  std::vector<std::unique_ptr<COrder>> copies;
  std::vector<COrder*> sent = orders;
  if (!noConfirm) {
    sent.clear();
    for (COrder* order : orders) {
      copies.push_back(std::make_unique<COrder>(*order));
      sent.push_back(copies.back().get());
    }
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeWnd4::DoCancel()--QuickTrade Cancel Order, bNoConfirm = %d", noConfirm);
  BOOL shown = FALSE;
  const int result = deal->SendOrder(sent, kOrderActionCancel, &shown, GetSafeHwnd(), m_notify, noConfirm, 0);
  if (result == 0)
    for (std::size_t i = 0; i < orders.size(); ++i) orders[i]->flag = saved[i];
  return result;
}
