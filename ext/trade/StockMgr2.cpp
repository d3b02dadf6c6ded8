#include "ext/trade/StockMgr2.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxyConstants.h"

namespace {

constexpr const char* kStockMgr2Class = "VESKATradeStockMgr";
// Posted to the manager itself with an account to follow (wParam an owned TradeAccountKey).
constexpr UINT kMsgFollowAccount = WM_USER + 356;
// The market quotes its option chain with no interest (the synthetic futures of every strike is the month's
// futures), so the calculator values at that rate too.
constexpr double kRisklessRate = 0.0;


std::unique_ptr<CStockMgr2>& TheStockMgr2() {
  static std::unique_ptr<CStockMgr2> mgr;
  return mgr;
}

}  // namespace

CStockMgr2* StockMgr() { return TheStockMgr2().get(); }

CStockMgr2* StartStockMgr2() {
  if (!TheStockMgr2()) TheStockMgr2() = std::make_unique<CStockMgr2>();
  return TheStockMgr2().get();
}

void StopStockMgr2() {
  if (TheStockMgr2()) TheStockMgr2()->Fini();
  TheStockMgr2().reset();
}

CStockMgr2::CStockMgr2() = default;
CStockMgr2::~CStockMgr2() = default;

BOOL CStockMgr2::Create(CWnd* parent, int) {
  if (GetSafeHwnd() != nullptr) return TRUE;
  return CreateHidden(kStockMgr2Class, std::string(), parent);
}

BOOL CStockMgr2::Init(const std::string& editionCode, const std::string&, const std::string&, int) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  editionCode_ = editionCode;
  LoadContractTables();
  return TRUE;
}

CFutOptSymbolArray CStockMgr2::arrOption;
CFutOptSymbolArray CStockMgr2::arrFutures;

BOOL CStockMgr2::LoadContractTables() {
  const BOOL options = arrOption.LoadOptionClasses();
  const BOOL futures = arrFutures.LoadFuturesClasses(arrOption);
  return options && futures ? TRUE : FALSE;
}

double CStockMgr2::Str2Dbl(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',' && c != ' ' && c != '\t') digits += c;
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  return end == digits.c_str() ? 0.0 : value;
}

double CStockMgr2::StkFieldDouble(const CStockKey* key, int field) {
  if (key == nullptr || key->GetField(field) == kMissingInt) return 0.0;
  std::string text;
  key->GetFieldString(field, text, 0);
  return Str2Dbl(text);
}

int CStockMgr2::RemainDay(const CStockKey* key) {
  if (key == nullptr) return kMissingInt;
  // The exchange's own count when the quote carries it; else the days to the expiry date.
  const int days = key->GetField(kFieldDaysToExpiry);
  return days != kMissingInt && days >= 0 ? days : CWarrantCalcEngine::GetRemDay(key);
}

double CStockMgr2::GetOptionDPS(const std::string& classCode, int year, int month) {
  const CStrikeMonth* options = arrOption.LookupFromTargetID(FutOptTargetID(classCode));
  if (options == nullptr) return 0.0;
  const double target = GetPriceNow(options->m_strTargetID);
  for (int i = 0; i < arrFutures.GetCount() && target > 0; ++i) {
    const CStrikeMonth* futures = arrFutures.GetAt(i);
    if (futures->m_strUnderlying != options->m_strUnderlying) continue;
    for (const CSymbolInfoFutOpt* contract : futures->Contracts())
      if (contract->m_nYear == year && contract->m_nMonth == month) {
        const double carried = GetPriceNow(contract->m_strSymbolID);
        return carried > 0 ? std::max(0.0, target - carried) : 0.0;
      }
  }
  return 0.0;
}

double CStockMgr2::GetRisklessRData() { return kRisklessRate; }

void CStockMgr2::Fini() {
  windows_.clear();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CStockMgr2::AddNotifyWnd(HWND hwnd) {
  if (hwnd != nullptr && std::find(windows_.begin(), windows_.end(), hwnd) == windows_.end()) windows_.push_back(hwnd);
}

void CStockMgr2::RemoveNotifyWnd(HWND hwnd) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), hwnd), windows_.end());
}

void CStockMgr2::FollowAccount(int kind, const std::string& tradeId) {
  if (tradeId.empty()) return;
  auto key = std::make_unique<TradeAccountKey>();
  key->kind = kind;
  tradeId.copy(key->tradeId, sizeof key->tradeId - 1);
  if (!::PostOwnedMessage(GetSafeHwnd(), kMsgFollowAccount, std::move(key)))
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CStockMgr2::FollowAccount() no window to hand account %s on", tradeId.c_str());
}

void CStockMgr2::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
  // A copy: a window may register or unregister windows while it handles the message, and no other window is
  // skipped for that.
  const std::vector<HWND> windows = windows_;
  for (HWND hwnd : windows) {
    if (::IsWindow(hwnd)) ::SendMessage(hwnd, message, wParam, lParam);
  }
}

LRESULT CStockMgr2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_NOTIFY) {
    // The trade centre asks again on order and fill events.
    if (CDealMgr* deal = DealMgr()) {
      deal->GetTradeCenter()->OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const HVP_NOTIFY*>(lParam));
    }
    // The payload lives only during the bridge's relay: every window gets it before this returns.
    Relay(message, wParam, lParam);
    return 0;
  }
  if (message == WM_KVS_NOTIFY) {
    // The login service's notices (a trade login or logout above all) reach the trade windows only here.
    Relay(message, wParam, lParam);
    return 0;
  }
  if (message == WM_HQ_DATA_NOTIFY) {
    // A quote of a symbol the trade windows hold a key of reaches them (their current prices follow it), and so
    // does the market's trade data; the other market-data notices are not theirs.
    const bool quote = wParam == kHqsQuote || wParam == kHqsQuoteOrTick || wParam == kHqsTick;
    const bool tradeData = wParam == HQ_NOTIFY_TRADE_DATA_32 || wParam == HQ_NOTIFY_TRADE_DATA_34;
    if (tradeData || (quote && lParam != 0 && poolEntries_.count(reinterpret_cast<const char*>(lParam)) != 0))
      Relay(message, wParam, lParam);
    return 0;
  }
  if (message == kMsgFollowAccount) {
    const std::unique_ptr<TradeAccountKey> key(reinterpret_cast<TradeAccountKey*>(wParam));
    CDealMgr::RecordLastTradeAccount(key->kind, std::string(key->tradeId, strnlen(key->tradeId, sizeof key->tradeId)));
    const TradeAccountFollow follow{key.get(), 1};
    Relay(WM_TRADE_VIEW_COMMAND, kTradeViewCmdFollowAccount, reinterpret_cast<LPARAM>(&follow));
    return 0;
  }
  if (message == WM_TRADE_REQUERY) {
    if (wParam == 0 && lParam == 0) ++accountChanges_;
    Relay(message, wParam, lParam);
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

CStockkeyPoolMgr& CStockMgr2::Pool() {
  if (!pool_) pool_ = std::make_unique<CStockkeyPoolMgr>();
  return *pool_;
}

CStockKey* CStockMgr2::AddPoolStockKey(const std::string& symbol, int) {
  auto it = poolEntries_.find(symbol);
  if (it != poolEntries_.end()) {
    ++it->second.refs;
    return Pool().FindPoolStockKey(symbol);
  }
  // The key's own subscription brings the symbol's quote at once: a symbol that seldom or never trades (an
  // option class's target, a far strike) would otherwise show none of its quote fields until its next trade.
  CStockKey* key = Pool().AddPoolStockKey(symbol, 0, 0, 0, 0);
  if (key == nullptr) return nullptr;
  PoolEntry entry;
  entry.refs = 1;
  poolEntries_[symbol] = entry;
  return key;
}

CStockKey* CStockMgr2::GetPoolStockKey(const std::string& symbol) const {
  if (!pool_ || poolEntries_.count(symbol) == 0) return nullptr;
  return pool_->FindPoolStockKey(symbol);
}

BOOL CStockMgr2::DelPoolStockKey(const std::string& symbol) {
  auto it = poolEntries_.find(symbol);
  if (it == poolEntries_.end()) return FALSE;
  if (--it->second.refs > 0) return TRUE;
  poolEntries_.erase(it);
  Pool().RemovePoolStockKey(symbol);
  return TRUE;
}

CStockKey* CStockMgr2::AddThreadUseStockkey(const std::string& symbol) {
  std::lock_guard lock(threadKeysMutex_);
  ThreadKey& entry = threadKeys_[{std::this_thread::get_id(), symbol}];
  if (!entry.key) {
    auto key = std::make_unique<CStockKey>();
    if (symbol.empty() || !key->Setup(symbol, 0, nullptr, editionCode_, 0, 0)) {
      threadKeys_.erase({std::this_thread::get_id(), symbol});
      return nullptr;
    }
    entry.key = std::move(key);
  }
  ++entry.refs;
  return entry.key.get();
}

BOOL CStockMgr2::RemoveThreadUseStockkey(const std::string& symbol) {
  std::lock_guard lock(threadKeysMutex_);
  auto it = threadKeys_.find({std::this_thread::get_id(), symbol});
  if (it == threadKeys_.end()) return FALSE;
  if (--it->second.refs <= 0) threadKeys_.erase(it);
  return TRUE;
}

int CStockMgr2::GetDecimalBase(const CStockKey* key, int) {
  if (key == nullptr) return 1;
  int base = 1;
  for (int i = 0; i < key->GetAttr().GetDecimalPt() && base < 1000000000 / 10; ++i) base *= 10;
  return base;
}

int CStockMgr2::GetPoolRefCount(const std::string& symbol) const {
  auto it = poolEntries_.find(symbol);
  return it == poolEntries_.end() ? 0 : it->second.refs;
}

double CStockMgr2::GetPriceNow(const std::string& symbol) {
  if (!pool_ || poolEntries_.count(symbol) == 0) return 0;
  CStockKey* key = pool_->FindPoolStockKey(symbol);
  if (key == nullptr) return 0;
  key->UpdateQuote();
  for (int field : {kFieldLast, kFieldReference}) {
    std::string text;
    if (key->GetField(field) == kMissingInt) continue;
    key->GetFieldString(field, text, 0);
    const double price = std::atof(text.c_str());
    if (price > 0) return price;
  }
  return 0;
}
