#include "ext/trade/TradeDayQuery.h"

#include <chrono>
#include <cstring>
#include <ctime>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTradeQuery.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeProxy.h"
#include "plugins/tradeservice/ITSObj.h"

namespace {

constexpr const char* kDayQueryLog = "TS";
// The entry kinds of a trade query's typed rows.
const char* const kEntryOrder = "0";
const char* const kEntryFill = "1";
// The character code the trade library's queries send.
constexpr char kDayQueryCid = '5';
constexpr int kAnyAccountType = -1;
// The broker's order states: filled, cancelled, and from this one on refused.
constexpr int kStateFilled = 30;
constexpr int kStateCancelled = 50;
constexpr int kStateRefusedFrom = 90;
// The product type of options in a futures and options answer.
const char* const kProductOption = "1";

// Where the plug-in's typed rows keep the texts the trade centre reads (texts counted from 1).
struct RowLayout {
  int account, date, symbol, side, price, quantity, orderNo, time;
  int filled, state, current, product, symbol2;  // orders only (0: none)
};
constexpr RowLayout kStockOrder{1, 5, 7, 8, 11, 12, 13, 19, 15, 21, 29, 0, 0};
constexpr RowLayout kStockFill{1, 5, 7, 9, 11, 12, 14, 16, 0, 0, 0, 0, 0};
constexpr RowLayout kFuturesOrder{1, 5, 7, 9, 11, 12, 19, 24, 20, 26, 32, 6, 15};
constexpr RowLayout kFuturesFill{1, 5, 7, 9, 11, 12, 20, 21, 0, 0, 0, 6, 15};

std::string TextOf(const CResultCache& row, int n) {
  return n >= 1 && n <= row.TextCount() ? row.Text(n) : std::string();
}
int IntOf(const CResultCache& row, int n) { return std::atoi(TextOf(row, n).c_str()); }

// yyyymmdd and hhmmss (or hh:mm:ss) as local time; 0 when the date is missing.
std::int64_t LocalTime(const std::string& date, const std::string& time) {
  const int d = std::atoi(date.c_str());
  if (d < 19000101) return 0;
  std::string digits;
  for (char c : time) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const int t = std::atoi(digits.substr(0, 6).c_str());
  std::tm tm{};
  tm.tm_year = d / 10000 - 1900;
  tm.tm_mon = d / 100 % 100 - 1;
  tm.tm_mday = d % 100;
  tm.tm_hour = t / 10000;
  tm.tm_min = t / 100 % 100;
  tm.tm_sec = t % 100;
  tm.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&tm);
  return seconds > 0 ? seconds : 0;
}

COrder RecordOf(const CResultCache& row, const RowLayout& at, bool futures) {
  COrder r;
  r.orderNo = TextOf(row, at.orderNo);
  r.account = TextOf(row, at.account);
  const std::string symbol = TextOf(row, at.symbol);
  const std::string quoteId = HQGetSymbolIDByTradeID(symbol, futures ? TRUE : FALSE);
  r.symbolId = quoteId.empty() ? symbol : quoteId;
  if (!futures) {
    r.dealType = kDealTypeStock;
  } else if (at.symbol2 != 0 && !TextOf(row, at.symbol2).empty()) {
    r.dealType = kDealTypeFuturesCombo;
  } else {
    r.dealType = TextOf(row, at.product) == kProductOption ? kDealTypeOption : kDealTypeFutures;
  }
  // Side codes 1 to 6 alternate buy and sell.
  r.side = IntOf(row, at.side) % 2 == 0 ? 'S' : 'B';
  r.price = std::atof(TextOf(row, at.price).c_str());
  r.quantity = IntOf(row, at.quantity);
  const std::string date = TextOf(row, at.date);
  r.time = LocalTime(date, TextOf(row, at.time));
  return r;
}

COrder OrderOf(const CResultCache& row, const RowLayout& at, bool futures) {
  COrder r = RecordOf(row, at, futures);
  r.filled = IntOf(row, at.filled);
  const int current = IntOf(row, at.current);
  r.cancelled = current < r.quantity ? r.quantity - current : 0;
  const int state = IntOf(row, at.state);
  if (state >= kStateRefusedFrom) {
    r.status = kOrderStatusFailed;
  } else if (state == kStateCancelled) {
    r.status = kOrderStatusCancelled;
  } else if (state == kStateFilled) {
    r.status = kOrderStatusFilled;
  } else {
    r.status = kOrderStatusWorking;
  }
  if (r.status != kOrderStatusFailed) r.flag = kOrderFlagAccepted;
  return r;
}

COrder FillOf(const CResultCache& row, const RowLayout& at, bool futures) {
  COrder r = RecordOf(row, at, futures);
  r.status = kOrderStatusFilled;
  r.flag = kOrderFlagAccepted;
  r.filled = r.quantity;
  return r;
}

std::string AccountText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

CTradeDayQuery::~CTradeDayQuery() { Stop(); }

void CTradeDayQuery::TakeRows(const TSResultData& rows, bool futures, std::vector<COrder>* orders,
                              std::vector<COrder>* fills) {
  for (const auto& row : rows.rows) {
    if (!row) continue;
    const std::string entry = TextOf(*row, 4);
    if (entry == kEntryOrder) {
      orders->push_back(OrderOf(*row, futures ? kFuturesOrder : kStockOrder, futures));
    } else if (entry == kEntryFill) {
      fills->push_back(FillOf(*row, futures ? kFuturesFill : kStockFill, futures));
    }
  }
}

void CTradeDayQuery::Start() {
  Stop();
  stop_.store(false);
  {
    std::lock_guard<std::mutex> lock(idleMutex_);
    running_ = true;
  }
  thread_ = std::thread([this] { Run(); });
}

void CTradeDayQuery::Stop() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

BOOL CTradeDayQuery::WaitIdle(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(idleMutex_);
  return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !running_; }) ? TRUE : FALSE;
}

void CTradeDayQuery::Run() {
  const int count = HVPGetTSCount();
  for (int i = 0; i < count && !stop_.load(); ++i) AskServer(i);
  std::lock_guard<std::mutex> lock(idleMutex_);
  running_ = false;
  idle_.notify_all();
}

void CTradeDayQuery::AskServer(int index) {
  const std::string tsid = CDealMgr::Index2TSID(index);
  ITSObject* service = nullptr;
  if (tsid.empty() || !HVPGetTSObject(tsid.c_str(), &service, nullptr) || service == nullptr) return;
  int state = HVP_STATE_DISCONNECTED;
  if (service->GetState(&state) && state == HVP_STATE_CONNECTED) {
    for (int i = 0; i < service->GetAccountCount() && !stop_.load(); ++i) {
      AccInfo account;
      std::memset(&account, 0, sizeof account);
      if (!service->GetAccount(i, &account)) continue;
      const std::string tradeId = AccountText(account.tradeId, sizeof account.tradeId);
      const std::string tradeKey = AccountText(account.tradeKey, sizeof account.tradeKey);
      const int kind = account.kind;
      std::memset(&account, 0, sizeof account);
      // The day's query serves securities and futures accounts; the others have no trade query.
      if (kind != HVP_MARKET_STOCK && kind != HVP_MARKET_FUTURES) continue;
      const bool futures = kind == HVP_MARKET_FUTURES;
      HVP_ACCOUNT_INFO info;
      if (!CDealMgr::BuildRequestAccInfo(service, &info, tradeId.c_str(), tradeKey.c_str(), kDayQueryCid,
                                         kAnyAccountType))
        continue;
      TSResultData rows;
      CTSResult* result = CTSTradeQuery::Run(futures ? TSRequestKind::TfxQueryTrade : TSRequestKind::QueryTrade,
                                             service, info, &rows);
      const int code = result != nullptr ? result->GetResultCode() : -1;
      if (result != nullptr) result->Release();
      if (stop_.load()) break;
      if (code != 0) {
        KVLogLine(kDayQueryLog, KVLOG_FAILURE, "Trade centre: the day's query of %s %s failed (%d)", tsid.c_str(),
                  tradeId.c_str(), code);
        continue;
      }
      std::vector<COrder> orders;
      std::vector<COrder> fills;
      TakeRows(rows, futures, &orders, &fills);
      centre_->TakeDayData(tradeId, futures, std::move(orders), std::move(fills));
    }
  }
  service->Release();
}
