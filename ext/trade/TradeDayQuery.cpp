#include "ext/trade/TradeDayQuery.h"

#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>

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
#include "platform/core/Time.h"
#include "plugins/interface/ITSObj.h"
#include "platform/core/TextCompare.h"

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
  int tradeType;                                  // securities only (0: none)
};
constexpr RowLayout kStockOrder{1, 5, 7, 8, 11, 12, 13, 19, 15, 21, 29, 0, 0, 6};
constexpr RowLayout kStockFill{1, 5, 7, 9, 11, 12, 14, 16, 0, 0, 0, 0, 0, 6};
constexpr RowLayout kFuturesOrder{1, 5, 7, 9, 11, 12, 19, 24, 20, 26, 32, 6, 15, 0};
constexpr RowLayout kFuturesFill{1, 5, 7, 9, 11, 12, 20, 21, 0, 0, 0, 6, 15, 0};

std::string TextOf(const CResultCache& row, int n) {
  return n >= 1 && n <= row.TextCount() ? row.Text(n) : std::string();
}
int IntOf(const CResultCache& row, int n) { return std::atoi(TextOf(row, n).c_str()); }

// A quantity of an answer row: a whole number from 0 to the largest an int holds, in digits only (blanks around
// it allowed); an empty or missing text is 0. Anything else (a sign, a fraction, letters, a number too large)
// is no quantity: the answer is not one the broker can mean.
std::optional<int> QuantityOf(const CResultCache& row, int n) {
  const std::string text = TextOf(row, n);
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return 0;
  std::size_t end = text.find_last_not_of(' ') + 1;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  if (*first < '0' || *first > '9') return std::nullopt;
  int value = 0;
  const auto [stop, error] = std::from_chars(first, last, value);
  if (error != std::errc() || stop != last) return std::nullopt;
  return value;
}

// yyyymmdd and hhmmss (or hh:mm:ss) as local time; 0 when the date is missing.
std::int64_t LocalTime(const std::string& date, const std::string& time) {
  const int d = std::atoi(date.c_str());
  if (d < 19000101) return 0;
  std::string digits;
  for (char c : time) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const int t = std::atoi(digits.substr(0, 6).c_str());
  const std::time_t seconds = CTime::FromDigits(d, t).GetTime();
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
    // Whole units or odd shares: the broker counts the one in lots and the other in shares.
    r.tradeType = IntOf(row, at.tradeType);
  } else if (at.symbol2 != 0 && !TextOf(row, at.symbol2).empty()) {
    r.dealType = kDealTypeFuturesCombo;
  } else {
    r.dealType = TextOf(row, at.product) == kProductOption ? kDealTypeOption : kDealTypeFutures;
  }
  // Side codes 1 to 6 alternate buy and sell.
  r.side = IntOf(row, at.side) % 2 == 0 ? 'S' : 'B';
  r.price = std::atof(TextOf(row, at.price).c_str());
  const std::string date = TextOf(row, at.date);
  r.time = LocalTime(date, TextOf(row, at.time));
  return r;
}

void LogBadRow(const CResultCache& row, const RowLayout& at, const char* what) {
  KVLogLine(kDayQueryLog, KVLOG_FAILURE,
            "Trade centre: the day's query answered %s %.32s of %.32s with quantities out of range (%.24s %.24s "
            "%.24s), skipped",
            what, TextOf(row, at.orderNo).c_str(), TextOf(row, at.account).c_str(), TextOf(row, at.quantity).c_str(),
            TextOf(row, at.filled).c_str(), TextOf(row, at.current).c_str());
}

// An order row; none when its quantities are out of range. What was filled lies within what still stands
// (the current quantity), and that within the order's quantity: the broker reduces an order down to what was
// filled and no further, so a row outside this is no state an order can be in.
std::optional<COrder> OrderOf(const CResultCache& row, const RowLayout& at, bool futures) {
  const std::optional<int> quantity = QuantityOf(row, at.quantity);
  const std::optional<int> filled = QuantityOf(row, at.filled);
  const std::optional<int> current = QuantityOf(row, at.current);
  if (!quantity || !filled || !current || *current > *quantity || *filled > *current) {
    LogBadRow(row, at, "order");
    return std::nullopt;
  }
  COrder r = RecordOf(row, at, futures);
  r.quantity = *quantity;
  r.filled = *filled;
  r.cancelled = *quantity - *current;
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

// A fill row; none when its quantity is out of range.
std::optional<COrder> FillOf(const CResultCache& row, const RowLayout& at, bool futures) {
  const std::optional<int> quantity = QuantityOf(row, at.quantity);
  if (!quantity) {
    LogBadRow(row, at, "fill");
    return std::nullopt;
  }
  COrder r = RecordOf(row, at, futures);
  r.quantity = *quantity;
  r.status = kOrderStatusFilled;
  r.flag = kOrderFlagAccepted;
  r.filled = r.quantity;
  return r;
}


}  // namespace

CTradeDayQuery::~CTradeDayQuery() { Stop(); }

void CTradeDayQuery::TakeRows(const TSResultData& rows, bool futures, std::vector<COrder>* orders,
                              std::vector<COrder>* fills) {
  for (const auto& row : rows.rows) {
    if (!row) continue;
    const std::string entry = TextOf(*row, 4);
    if (entry == kEntryOrder) {
      if (auto order = OrderOf(*row, futures ? kFuturesOrder : kStockOrder, futures)) orders->push_back(*order);
    } else if (entry == kEntryFill) {
      if (auto fill = FillOf(*row, futures ? kFuturesFill : kStockFill, futures)) fills->push_back(*fill);
    }
  }
}

void CTradeDayQuery::Start() {
  std::lock_guard<std::mutex> control(controlMutex_);
  StopPass();
  {
    std::lock_guard<std::mutex> lock(idleMutex_);
    running_ = true;
    pending_ = false;
  }
  Launch();
}

BOOL CTradeDayQuery::Request() {
  std::lock_guard<std::mutex> control(controlMutex_);
  {
    std::lock_guard<std::mutex> lock(idleMutex_);
    if (running_) {
      pending_ = true;
      return FALSE;
    }
    running_ = true;
  }
  Launch();
  return TRUE;
}

void CTradeDayQuery::Launch() {
  // The thread of the last pass has finished (it cleared running_ last) or was never started.
  if (thread_.joinable()) thread_.join();
  stop_.store(false);
  thread_ = std::thread([this] { Run(); });
}

void CTradeDayQuery::Stop() {
  std::lock_guard<std::mutex> control(controlMutex_);
  StopPass();
}

void CTradeDayQuery::StopPass() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> lock(idleMutex_);
  pending_ = false;
}

BOOL CTradeDayQuery::WaitIdle(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(idleMutex_);
  return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !running_; }) ? TRUE : FALSE;
}

// Passes until none waits: the check of pending_ and the end of running_ are one step under the lock, so a
// request either finds this pass running (and is taken up by the loop) or finds it ended and starts its own.
void CTradeDayQuery::Run() {
  for (;;) {
    const int count = HVPGetTSCount();
    for (int i = 0; i < count && !stop_.load(); ++i) AskServer(i);
    std::lock_guard<std::mutex> lock(idleMutex_);
    if (pending_ && !stop_.load()) {
      pending_ = false;
      continue;
    }
    pending_ = false;
    running_ = false;
    idle_.notify_all();
    return;
  }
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
      const std::string tradeId = RecordFieldText(account.tradeId, sizeof account.tradeId);
      const std::string tradeKey = RecordFieldText(account.tradeKey, sizeof account.tradeKey);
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
