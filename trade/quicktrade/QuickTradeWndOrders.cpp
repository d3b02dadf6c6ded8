// The quick-trade window's picture of the account: the working orders of the traded symbol (the order book the
// ladder shows) and its positions (the side bar's), asked of the trade service through the proxy, refreshed by
// reads of the orders the broker's notices name, and the cancels the ladder asks for. Nothing here waits for the
// broker: the queries answer the window by message, and the notices' orders are read on the trade library's
// order refresh, whose answer is merged when it comes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeProxyConstants.h"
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

// The mark of an order asked for by an order notice, and by a fill notice.
constexpr unsigned kAskedByOrder = 1;
constexpr unsigned kAskedByFill = 2;

// The order of a refreshed item, imported; FALSE when the refresh did not find it or the import fails.
BOOL ReadRefreshed(const TSOrderRefreshItem& item, bool stock, COrder* order) {
  if (stock) {
    HVP_QUERYORDER_RECORD row{};
    order->dealType = kDealTypeStock;
    return item.stock != nullptr && item.stock->GetOrder(&row) && order->ImportQueryResData(row);
  }
  HVP_TFX_QUERYORDER_RECORD row{};
  order->dealType = kDealTypeFutures;
  return item.futures != nullptr && item.futures->GetOrder(&row) && order->ImportQueryFutOptData(row);
}

// The lines of an order an order notice named that could not be read.
void LogUnreadListed(bool stock, const std::string& orderNo) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, stock ? "CQuickTradeWnd::QueryMultiStock() JTPGet_QueryOrderMatch fail\n"
                                             : "CQuickTradeWnd::QueryMultiFutopt() JTPGet_TFXQueryOrderMatch fail\n");
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, stock ? "JTPGet_QueryOrderMatch: OID:%s \n" : "JTPGet_TFXQueryOrderMatch2: OID:%s \n",
            orderNo.c_str());
}

// The lines of the order a fill notice named that could not be read.
void LogUnreadFill(bool stock, const std::string& id1, const std::string& id2, const std::string& orderNo) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, stock ? "CQuickTradeWnd::QueryOneStock() JTPGet_QueryOrderMatch2 fail\n"
                                             : "CQuickTradeWnd::QueryOneFutopt() JTPGet_TFXQueryOrderMatch2 fail\n");
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
            stock ? "JTPGet_QueryOrderMatch2: ID1:%s ID2:%s OrderNo:%s \n"
                  : "JTPGet_TFXQueryOrderMatch2: ID1:%s ID2:%s OrderNo:%s \n",
            id1.c_str(), id2.c_str(), orderNo.c_str());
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
  if (group == kGroupPositions) {
    // It answers every refresh of the open interest asked before it.
    m_positionsAgain = false;
    m_positionRefresh = false;
  }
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
  // A query cancelled meanwhile has no result to read.
  ITSRequest* request = m_request[group];
  if (request == nullptr) return 1;
  // A query answered just before a newer one replaced it leaves a notice with the newer one's tag: only the newer
  // one's own answer ends its time-out, which otherwise is all that asks again if the broker never answers.
  ITSResult* result = nullptr;
  if (!request->GetResult(&result) || result == nullptr) return 1;
  result->Release();
  KillTimer(group == kGroupOrders ? kTimerOrderTimeout : kTimerPositionTimeout);
  // Handled after what is queued already.
  PostMessage(WM_TRADE_RESULT, 0, tag);
  return 1;
}

LRESULT CQuickTradeWnd4::OnResult(int tag) {
  if (tag < kTagStockOrders || tag > kTagHoldings) return 0;
  const int group = GroupOf(tag);
  ITSRequest* request = m_request[group];
  if (request == nullptr) return 0;
  ITSResult* result = nullptr;
  // No result yet: the notice was a replaced query's, answered before it was cancelled; the newer one still runs.
  if (!request->GetResult(&result) || result == nullptr) return 0;
  bool failed = false;
  {
    if (result->GetResultCode() != 0) {
      failed = true;
      // Not shown: the window asks again at the next trigger, and the order report shows the user's orders.
      const std::string text = CTradeReportHost::FormatResultError(result->GetErrorCode(), result->GetDescription());
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::OnResult(%d) %s", tag, text.c_str());
    } else if (group == kGroupOrders) {
      ++m_orderResults;
      int kind = 0;
      request->GetIDPair(&kind, &m_takenOrderSerial);
      TakeOrders(tag, result);
    } else {
      TakePositions(tag, result);
    }
    result->Release();
  }
  if (m_request[group] == request) CancelQuery(group);
  if (group == kGroupPositions) AfterPositionQuery(failed);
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
  // The query under way may have been answered before the fill: the refresh follows its end.
  if (IsQueryPending(kGroupPositions)) {
    m_positionsAgain = true;
    return TRUE;
  }
  AccInfo account{};
  if (!GetActiveAccount(&account) || account.kind != kAccountFutOpt || !StartQuery(kTagOpenInterest)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::RefreshFutOptPositions() the open interest cannot be read");
    return FALSE;
  }
  m_positionRefresh = true;
  return TRUE;
}

void CQuickTradeWnd4::AfterPositionQuery(bool failed) {
  const bool refresh = m_positionRefresh;
  m_positionRefresh = false;
  if (failed && refresh && m_activeBar != nullptr) m_activeBar->ShowReloadWarning();
  if (!m_positionsAgain || IsQueryPending(kGroupPositions)) return;
  m_positionsAgain = false;
  if (!RefreshFutOptPositions() && m_activeBar != nullptr) m_activeBar->ShowReloadWarning();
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
    m_refresh.SetTarget(GetSafeHwnd(), WM_TRADE_ORDER_REFRESHED);
    // The orders of one notice are read together.
    CTSOrderRefresh::CBatch batch(m_refresh);
    if (answer == kFilterOrders) QueryMulti(*notice, stock, service, record);
    if (answer == kFilterFill) QueryOne(*notice, stock, service, record);
  }
  service->Release();
  return 1;
}

void CQuickTradeWnd4::QueryMulti(const HVP_NOTIFY& notice, bool stock, ITSObject* service,
                                 const HVP_ACCOUNT_INFO& record) {
  bool failed = false;
  const TSRefreshMarket market = stock ? TSRefreshMarket::Stock : TSRefreshMarket::FutOpt;
  for (const ReportNoticeOrder& listed : ReadReportNoticeOrders(notice)) {
    const HVP_ORDER_KEY key = MakeReportOrderKey(listed.key, listed.tdate);
    ++m_orderReads;
    if (m_refresh.Ask(market, service, record, key, true, kAskedByOrder)) {
      ++m_refreshAsks;
    } else {
      LogUnreadListed(stock, RecordFieldText(key.orderNo, sizeof(key.orderNo)));
      failed = true;
    }
  }
  if (failed) AfterReads(stock, false, true);
}

void CQuickTradeWnd4::QueryOne(const HVP_NOTIFY& notice, bool stock, ITSObject* service,
                               const HVP_ACCOUNT_INFO& record) {
  const ReportNoticeFill fill = ReadReportNoticeFill(notice);
  HVP_ORDER_KEY key = MakeReportOrderKey(fill.orderNo, fill.tdate);
  const std::string id = Cut(fill.id2.empty() ? fill.id : fill.id2, kIdChars);
  std::snprintf(key.oid, sizeof key.oid, "%s", id.c_str());
  ++m_orderReads;
  if (!m_refresh.Ask(stock ? TSRefreshMarket::Stock : TSRefreshMarket::FutOpt, service, record, key, true,
                     kAskedByFill)) {
    LogUnreadFill(stock, fill.id, fill.id2, fill.orderNo);
    AfterReads(stock, false, true);
    return;
  }
  ++m_refreshAsks;
  m_fillAsks.push_back(FillAsk{key, fill.id, fill.id2, fill.orderNo});
}

LRESULT CQuickTradeWnd4::OnOrdersRefreshed(std::unique_ptr<TSOrderRefreshAnswer> answer) {
  if (answer == nullptr) return 0;
  m_refreshAsks = std::max(0, m_refreshAsks - answer->asks);
  const bool stock = answer->market == TSRefreshMarket::Stock;
  AccInfo account{};
  // The user went to another account meanwhile, whose orders were queried afresh.
  const bool sameAccount = GetActiveAccount(&account) && (account.kind == kAccountStock) == stock &&
                           RecordFieldText(account.tradeId, sizeof(account.tradeId)) == answer->account;
  // A full query made after the refresh's queries was taken already: the ladder shows a newer state.
  const bool newer = answer->serial >= m_takenOrderSerial;
  bool failed = false;
  bool matched = false;
  for (const TSOrderRefreshItem& item : answer->items) {
    // The ids of the fill notices that asked for the order go with their answer.
    FillAsk fill;
    bool byFill = false;
    for (auto at = m_fillAsks.begin(); at != m_fillAsks.end();) {
      if (std::memcmp(&at->key, &item.key, sizeof(item.key)) != 0) {
        ++at;
        continue;
      }
      if (!byFill) fill = *at;
      byFill = true;
      at = m_fillAsks.erase(at);
    }
    if (!sameAccount) continue;
    auto order = std::make_unique<COrder>();
    StampOrder(order.get(), account);
    if (!ReadRefreshed(item, stock, order.get())) {
      // The newer query showed the order as the broker holds it, or without it.
      if (!newer) continue;
      failed = true;
      const std::string orderNo = RecordFieldText(item.key.orderNo, sizeof(item.key.orderNo));
      if ((item.marks & kAskedByOrder) != 0) LogUnreadListed(stock, orderNo);
      if ((item.marks & kAskedByFill) != 0) LogUnreadFill(stock, fill.id1, fill.id2, byFill ? fill.orderNo : orderNo);
      continue;
    }
    if (!newer) {
      // Its fill still changed the position.
      matched |= FilesOrder(*order, stock) && order->filled > 0;
      continue;
    }
    bool filled = false;
    if (!UpdateOne(std::move(order), stock, &filled)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::OnOrdersRefreshed() a refreshed order cannot be filed");
      failed = true;
    }
    matched |= filled;
  }
  if (sameAccount) AfterReads(stock, matched, failed);
  return 1;
}

void CQuickTradeWnd4::AfterReads(bool stock, bool matched, bool failed) {
  // What could not be read is read with the whole list, once.
  if (failed) SetTimer(kTimerQueryOrders, 1);
  // A futures fill changes the position at once; stock holdings wait for the next query.
  if (!stock && (matched || failed) && !RefreshFutOptPositions() && m_activeBar != nullptr)
    m_activeBar->ShowReloadWarning();
}

bool CQuickTradeWnd4::FilesOrder(const COrder& order, bool stock) const {
  // Another product's order, an odd-lot or fixed-price stock order, or one without numbers: nothing to file.
  if ((stock && !CQTOrderBook::IsFiled(order)) || (order.orderNo.empty() && order.oid.empty())) return false;
  return EqualsNoCase(order.symbolId, m_symbol);
}

BOOL CQuickTradeWnd4::UpdateOne(std::unique_ptr<COrder> order, bool stock, bool* matched) {
  if (matched != nullptr) *matched = false;
  if (order == nullptr) return FALSE;
  if (!FilesOrder(*order, stock)) return TRUE;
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
