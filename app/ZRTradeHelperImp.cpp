/*
 * Gives other libraries the trade library's services: accounts, symbol searches, orders, trade
 * settings and sample symbols. Most of it rests on the shared DealMgr and StockMgr, which may be
 * null, so the methods test for them and answer 0, FALSE or an empty result. An order made by
 * NewOrder can be checked, dated and then handed to SendOrder, which unwraps it to the COrder
 * inside; special records are converted to new orders on the way instead. The two-leg searches
 * keep their result in legs_, and their callers receive pointers into it.
 */
#include "app/ZRTradeHelperImp.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/KvcLogin.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/ProductSearchDlg.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/ZROrder.h"
#include "platform/ui/Wnd.h"
#include "services/AccountMgr.h"
#include "trade/TradeFunctions.h"
#include "trade/quicktrade/QuickTradeProducts.h"

namespace {

constexpr const char* kOffsetOption = "HV_OFFSET";
// What a helper's open/close option answers: open/close automatically, or the other preset.
constexpr int kOffsetAuto = 2;
constexpr int kOffsetOther = 3;
// The Hong Kong trade bit of the services' trade mask: only when an account of the service trades there.
constexpr unsigned kSupportHongKong = 0x10;
// The mark a converted special order carries in the trade library.
constexpr char kSpecialOrderMark = '6';
// The kinds of GetSampleSymbol and the stock it names.
constexpr int kSampleStock = 0;
constexpr int kSampleFutures = 1;
constexpr int kSampleOption = 2;
constexpr const char* kSampleStockSymbol = "2330.TW";

// The four kinds traded on the futures side, the two-leg ones included. They decide which orders
// get a pooled key for the quantity check, which have an open/close option and which special
// records are accepted beside stocks.
bool IsFuturesKind(int deal) {
  return deal == kDealTypeFutures || deal == kDealTypeOption || deal == kDealTypeOptionPair ||
         deal == kDealTypeFuturesCombo;
}

std::string ActiveService() { return DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string(); }

}  // namespace

// Only the function is kept. The account manager is asked for again in each call that needs it,
// and a null one is an ordinary answer.
CZRTradeHelperImp::CZRTradeHelperImp(std::function<CAccountMgr*()> accountMgr) : accountMgr_(std::move(accountMgr)) {}

CZRTradeHelperImp::~CZRTradeHelperImp() { mainWnd_ = nullptr; }

HWND CZRTradeHelperImp::MainHwnd() const { return mainWnd_ != nullptr ? mainWnd_->GetSafeHwnd() : nullptr; }

int CZRTradeHelperImp::GetConnState() { return IsServiceConnected() ? 1 : 0; }

unsigned CZRTradeHelperImp::GetSupportTrade() {
  if (DealMgr() == nullptr) return 0;
  const std::string tsid = ActiveService();
  unsigned support = static_cast<unsigned>(CDealMgr::GetSupportMask(tsid));
  // The service's mask says what it offers, the accounts' mask what they can trade; only the Hong
  // Kong bit is checked against the accounts. For example, a service mask of 0x13 with an account
  // mask of 0x03 gives 0x03, and with 0x13 it stays 0x13.
  if ((static_cast<unsigned>(DealMgr()->GetAccountSupportTrade(tsid)) & kSupportHongKong) == 0)
    support &= ~kSupportHongKong;
  return support;
}

// Appends the active service's accounts to out; flagNumber 0 takes them all, another number only
// those whose flag is 1. With copy set, the caller owns the new objects and must delete them.
// Without it, the pointers lead into the service's own list and must be neither deleted nor kept
// beyond it. TRUE does not mean that an account was found.
BOOL CZRTradeHelperImp::GetAccounts(std::vector<AccInfo*>* out, int flagNumber, BOOL copy) {
  CAccountMgr* accounts = accountMgr_ ? accountMgr_() : nullptr;
  if (accounts == nullptr || out == nullptr || DealMgr() == nullptr) return FALSE;
  const TradeServiceData* service = DealMgr()->GetTradeService(ActiveService());
  if (service == nullptr) return FALSE;
  std::vector<AccInfo*> copies;
  for (const AccInfo& account : service->accounts) {
    if (flagNumber != 0 &&
        accounts->GetAccountFlag(account.uid, account.uid, account.tradeId, account.kind, flagNumber) != 1)
      continue;
    if (!copy) {
      out->push_back(const_cast<AccInfo*>(&account));
      continue;
    }
    AccInfo* made = new (std::nothrow) AccInfo(account);
    if (made == nullptr) {
      for (AccInfo* done : copies) delete done;
      out->clear();
      break;
    }
    copies.push_back(made);
    out->push_back(made);
  }
  return TRUE;
}

COLORREF CZRTradeHelperImp::GetTradeColor(int index) { return GetColor(index); }

// The searches are the trade library's: the symbol search of the quote library for stocks, the product search
// of the futures exchange's lists for futures and options. The ids handed in are where the search starts.
int CZRTradeHelperImp::SymbolDlgSearchStock(CWnd* parent, ZRPtrArray*, std::string& id, std::string& name) {
  // The result goes to a separate string, so a cancelled or empty search leaves the caller's id
  // and name as they were.
  std::string found;
  if (!SearchSymbol(parent, id, found) || found.empty()) return 0;
  id = found;
  name = GetSymbolDisplayName(found, std::string(), FALSE, FALSE);
  return 1;
}

int CZRTradeHelperImp::SymbolDlgSearchFuture(CWnd* parent, ZRPtrArray*, std::string& id, std::string& name) {
  return SearchOneProduct(parent, kDealTypeFutures, id, name, nullptr);
}

int CZRTradeHelperImp::SymbolDlgSearchOption(CWnd* parent, ZRPtrArray*, std::string& id, std::string& name,
                                             int& kind) {
  return SearchOneProduct(parent, kDealTypeOption, id, name, &kind);
}

int CZRTradeHelperImp::SymbolDlgSearchFutureM(CWnd* parent, void*& first, int& firstCount, void*& second,
                                              int& secondCount) {
  return SearchTwoLegs(parent, kDealTypeFuturesCombo, first, firstCount, second, secondCount);
}

int CZRTradeHelperImp::SymbolDlgSearchOptionM(CWnd* parent, void*& first, int& firstCount, void*& second,
                                              int& secondCount, std::string& id, int& side, void*& extra) {
  // The outputs id and side repeat the first leg and are set only after a choice, while extra is
  // cleared in either case.
  const int chosen = SearchTwoLegs(parent, kDealTypeOptionPair, first, firstCount, second, secondCount);
  if (chosen != 0) {
    id = legs_[0].symbolId;
    side = legs_[0].side;
  }
  extra = nullptr;
  return chosen;
}

int CZRTradeHelperImp::SearchOneProduct(CWnd* parent, int deal, std::string& id, std::string& name, int* side) {
  ProductPick pick;
  pick.symbolId = id;
  // Only a real buy or sell side is handed to the dialog as the starting choice; for other values
  // the pick keeps its default. id, name and side are written back only when something was chosen.
  if (side != nullptr && (*side == kOrderSideBuy || *side == kOrderSideSell)) pick.side = static_cast<char>(*side);
  if (CallSymbolDlgSearch(parent, nullptr, deal, &pick) == 0) return 0;
  id = pick.symbolId;
  name = pick.name;
  if (side != nullptr) *side = pick.side;
  return 1;
}

int CZRTradeHelperImp::SearchTwoLegs(CWnd* parent, int deal, void*& first, int& firstCount, void*& second,
                                     int& secondCount) {
  // The dialog works on copies that start from the last pair chosen, so cancelling leaves legs_
  // intact. After a choice, first and second point at the helper's own legs_, one record each: the
  // caller must not free them, and the next successful search through either two-leg method
  // overwrites them.
  ProductPick picks[2] = {legs_[0], legs_[1]};
  if (CallSymbolDlgSearchM(parent, nullptr, deal, &picks[0], &picks[1]) == 0) return 0;
  legs_[0] = picks[0];
  legs_[1] = picks[1];
  first = &legs_[0];
  second = &legs_[1];
  firstCount = 1;
  secondCount = 1;
  return 1;
}

// The trade library keeps no margin tables (the broker answers margins in its account pages): no margin is known.
double CZRTradeHelperImp::CalcGuaranteeMoneyFutures(std::string, int, double) { return 0; }
double CZRTradeHelperImp::CalcGuaranteeMoneyFuturesM(std::string, std::string&, std::string, int, double) { return 0; }
double CZRTradeHelperImp::CalcGuaranteeMoneyOption(std::string, int, int, int, double, double) { return 0; }
double CZRTradeHelperImp::CalcGuaranteeMoneyOptionM(void*, std::string, int, std::string, std::string, double, int,
                                                    int) {
  return 0;
}

std::string CZRTradeHelperImp::ConvertNumber(const char* text, int decimals) {
  return COrderUtil::ConvertNumber(text != nullptr ? text : "", decimals);
}

int CZRTradeHelperImp::GetTradeBarSetting(const char*, int, void*) { return 0; }

double CZRTradeHelperImp::GetTableValue(int, const ZRTableParams*) { return 0; }

// The caller owns the new order. Null for a flag other than 0 or when the allocation fails.
IZROrder* CZRTradeHelperImp::NewOrder(int flag) {
  if (flag != 0) return nullptr;
  return new (std::nothrow) CZROrder();
}

// 1 for a valid quantity; 0 also covers an order that DealOrderOf does not recognise and a check
// that throws.
int CZRTradeHelperImp::CheckVolValid(IZROrder* order) {
  COrder* own = CZROrder::DealOrderOf(order);
  if (own == nullptr) return 0;
  try {
    CStockKey* key = nullptr;
    const bool pooled = IsFuturesKind(own->dealType) && StockMgr() != nullptr;
    // Futures and option orders are checked against their quote key, so the symbol is pooled for
    // the length of the check and taken out again after it. A stock order is checked with a null
    // key.
    if (pooled) key = StockMgr()->AddPoolStockKey(own->symbolId, 0);
    const int valid = own->CheckVolValid(key) ? 1 : 0;
    if (pooled && key != nullptr) StockMgr()->DelPoolStockKey(own->symbolId);
    return valid;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string CZRTradeHelperImp::OrderCheckErrorString(IZROrder* order, int code, std::string text, int tradeType) {
  // The order only has to be one of this library's; the text itself is made from code, text and
  // tradeType.
  if (CZROrder::DealOrderOf(order) == nullptr) return std::string();
  try {
    return COrderUtil::OrderCheckErrorString(code, text, tradeType);
  } catch (const std::exception&) {
    return std::string();
  }
}

int CZRTradeHelperImp::GetOrderTDate(IZROrder* order) {
  COrder* own = CZROrder::DealOrderOf(order);
  if (own == nullptr || DealMgr() == nullptr) return 0;
  // The date is written into the order itself. The return value only says whether there is one
  // (tdate above 0), not which.
  DealMgr()->GetOrderTDate(own);
  return own->tdate > 0 ? 1 : 0;
}

int CZRTradeHelperImp::SendOrder(ZRPtrArray* orders, int action, CWnd* owner, int noConfirm, int special) {
  if (orders == nullptr || orders->empty() || DealMgr() == nullptr) return 0;
  // This must come before the loop: special says what the untyped pointers are, ZRSpecialOrder
  // records or IZROrder objects. A flag that does not match the array makes the casts read the
  // wrong type.
  if (special != 0) return SendSpecial(orders, action);
  std::vector<COrder*> list;
  for (void* item : *orders) {
    COrder* own = CZROrder::DealOrderOf(static_cast<IZROrder*>(item));
    // One order of another library stops the whole batch. The list is complete before the deal
    // manager sees it, so nothing has been sent by then.
    if (own == nullptr) {
      MainLog()(kLogInfo).Write("CZRTradeHelperImp::SendOrder an order of another library: nothing sent");
      return 0;
    }
    list.push_back(own);
  }
  BOOL answer = TRUE;
  return DealMgr()->SendOrder(list, action, &answer, owner != nullptr ? owner->GetSafeHwnd() : nullptr, MainHwnd(),
                              noConfirm != 0 ? TRUE : FALSE, 0);
}

int CZRTradeHelperImp::SendSpecial(ZRPtrArray* records, int action) {
  // Owns the converted orders until SendOrder has returned; the list below only borrows them.
  std::vector<std::unique_ptr<COrder>> converted;
  for (void* item : *records) {
    if (item == nullptr) continue;
    COrder* order = ConvertSpecialOrder(*static_cast<const ZRSpecialOrder*>(item));
    // Unlike in SendOrder, a record that cannot be converted is logged and left out, and the
    // others still go.
    if (order == nullptr) {
      MainLog()(kLogInfo).Write("CZRTradeHelperImp::SendOrder special record of deal kind %d dropped",
                                static_cast<const ZRSpecialOrder*>(item)->dealKind);
      continue;
    }
    DealMgr()->GetOrderTDate(order);
    converted.emplace_back(order);
  }
  std::vector<COrder*> list;
  for (auto& order : converted) list.push_back(order.get());
  BOOL answer = TRUE;
  return DealMgr()->SendOrder(list, action, &answer, nullptr, MainHwnd(), FALSE, 0);
}

// Null for a deal kind that is neither stock nor on the futures side; otherwise a new order that
// the caller owns.
COrder* CZRTradeHelperImp::ConvertSpecialOrder(const ZRSpecialOrder& record) {
  const int deal = record.dealKind;
  if (deal != kDealTypeStock && !IsFuturesKind(deal)) return nullptr;
  auto order = std::make_unique<COrder>();
  order->tsid = record.orderText1;
  order->account = record.account;
  order->account2 = record.orderText2;
  order->symbolId = record.symbolId;
  order->symbolName = record.symbolId2;
  order->dealType = deal;
  order->tradeType = record.tradeType;
  order->side = static_cast<char>(record.side);
  order->priceKind = record.priceType;
  order->price = record.price;
  if (deal == kDealTypeStock) {
    order->orderType = record.stockOrderKind;
    // Stock quantities arrive in trading units and are stored multiplied out: with a unit of 1000,
    // a quantity of 3 becomes 3000. The unit is asked of the order itself, so this has to follow
    // the lines that set its symbol, deal and trade kinds. Futures and option quantities are taken
    // as they are.
    order->quantity = record.quantity * order->GetVolUnit();
  } else {
    order->openClose = record.futuresField;
    order->condition = static_cast<char>(record.condition);
    order->quantity = record.quantity;
  }
  if (deal == kDealTypeOptionPair || deal == kDealTypeFuturesCombo) {
    order->symbolId2 = record.secondLegId;
    // The second leg is the opposite of the order's side, and the first leg follows it: a buy
    // gives legSide1 buy and side2 sell, any other side gives sell and buy.
    const bool buy = order->side == kOrderSideBuy;
    order->side2 = buy ? kOrderSideSell : kOrderSideBuy;
    order->legSide1 = buy ? kOrderSideBuy : kOrderSideSell;
  }
  order->extraChar = kSpecialOrderMark;
  return order.release();
}

BOOL CZRTradeHelperImp::GetTradeOption(int deal, std::string name, int* out) {
  // One option name is known, and only for futures-side deals. FALSE means that there is no preset
  // to apply, either for these reasons or because the preset is switched off.
  if (name != kOffsetOption || !IsFuturesKind(deal) || DealMgr() == nullptr || out == nullptr) return FALSE;
  const CTradePriceSetting* setting = DealMgr()->GetTradeSetting();
  if ((setting->openCloseFlags & CTradePriceSetting::kOpenClosePresetOn) == 0) return FALSE;
  // The automatic choice is tested first, so it wins if both bits are set.
  if ((setting->openCloseOption & CTradePriceSetting::kOpenCloseOptionAuto) != 0) *out = kOffsetAuto;
  else if ((setting->openCloseOption & CTradePriceSetting::kOpenCloseOptionOther) != 0) *out = kOffsetOther;
  return TRUE;
}

// The stock sample is fixed, while the other two come from the contract lists and fail when those
// have nothing to offer. On FALSE out is not changed.
BOOL CZRTradeHelperImp::GetSampleSymbol(int kind, std::string& out) {
  switch (kind) {
    case kSampleStock:
      out = kSampleStockSymbol;
      return TRUE;
    case kSampleFutures:
      return FirstFuturesContract(out) ? TRUE : FALSE;
    case kSampleOption:
      return NearestOption(out) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

BOOL CZRTradeHelperImp::GetSymbolTradeKind(std::string symbol, int* out) {
  if (StockMgr() == nullptr || out == nullptr) return FALSE;
  // The kind is read from the key's attributes, so the symbol is pooled just for the reading; the
  // key is not used after the removal below.
  CStockKey* key = StockMgr()->AddPoolStockKey(symbol, 0);
  if (key == nullptr) return FALSE;
  *out = GetTradeSymbolType(key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType());
  StockMgr()->DelPoolStockKey(symbol);
  return TRUE;
}

// The near futures stay in the trade pool: the quick-trade windows quote them for as long as the program runs.
void CZRTradeHelperImp::GetQuickSymbols(std::vector<std::string>* out) {
  if (out == nullptr) return;
  QuickTradeProducts products = FindQuickTradeProducts();
  *out = std::move(products.futures);
  // The option, when one was found, goes last, after the futures.
  if (!products.option.empty()) out->push_back(products.option);
}

bool CZRTradeHelperImp::FirstFuturesContract(std::string& out) {
  for (int i = 0; i < CStockMgr2::arrFutures.GetCount(); ++i) {
    const CStrikeMonth* month = CStockMgr2::arrFutures.GetAt(i);
    // Months that are null or list no contract are passed over, so the result is the first
    // contract of the first month that has one.
    if (month == nullptr || month->Contracts().empty()) continue;
    out = month->Contracts().front()->m_strSymbolID;
    return true;
  }
  return false;
}

// The call nearest the money of the first month that lists one, the month's first option while the underlying
// has no price yet.
bool CZRTradeHelperImp::NearestOption(std::string& out) {
  for (int i = 0; i < CStockMgr2::arrOption.GetCount(); ++i) {
    const CStrikeMonth* options = CStockMgr2::arrOption.GetAt(i);
    if (options == nullptr) continue;
    const double price = UnderlyingPrice(options->m_strTargetID);
    for (const COptSymbolList* month : options->MonthLists()) {
      if (month == nullptr || month->GetCount() == 0) continue;
      const CSymbolInfoFutOpt* best = nullptr;
      double bestDistance = 0;
      for (const CSymbolInfoFutOpt* option : month->Items()) {
        // Without a price every option is skipped here, best stays null and the month's first
        // entry is taken below. With a price, entries whose m_nCall is 0 are left out of the
        // comparison.
        if (price <= 0 || option->m_nCall == 0) continue;
        const double distance = std::fabs(CStockMgr2::Str2Dbl(option->m_strStrike) - price);
        // With the underlying at 18020, strike 18000 is 20 away and 18100 is 80 away, so 18000
        // wins. The strict comparison keeps the earlier option when two are equally near.
        if (best == nullptr || distance < bestDistance) {
          best = option;
          bestDistance = distance;
        }
      }
      if (best == nullptr) best = month->GetAt(0);
      if (best == nullptr) continue;
      out = best->m_strSymbolID;
      return true;
    }
  }
  return false;
}

// 0 means that no price is known: no stock manager, no target, no key, or no price. NearestOption
// relies on this to fall back to the first option. The price is read before the target leaves the
// pool.
double CZRTradeHelperImp::UnderlyingPrice(const std::string& target) {
  if (StockMgr() == nullptr || target.empty() || StockMgr()->AddPoolStockKey(target, 0) == nullptr) return 0;
  const double price = StockMgr()->GetPriceNow(target);
  StockMgr()->DelPoolStockKey(target);
  return price;
}

BOOL CZRTradeHelperImp::IsNoConfirm(int deal) {
  // A deal kind without a confirmation group answers FALSE, so its orders are still confirmed.
  if (DealMgr() == nullptr || CTradePriceSetting::ConfirmGroupOf(deal) < 0) return FALSE;
  return DealMgr()->GetTradeSetting()->SkipsConfirmation(deal) ? TRUE : FALSE;
}

int CZRTradeHelperImp::GetAccountFlag(std::string uid, std::string key1, std::string key2, int market, int number) {
  CAccountMgr* accounts = accountMgr_ ? accountMgr_() : nullptr;
  if (accounts == nullptr) return 0;
  return accounts->GetAccountFlag(uid, key1, key2, market, number);
}

// Turns the value that GetTradeOption answers into a character: 2 gives 'm', 3 and any other value
// give '5'.
char CZRTradeHelperImp::GetOffsetChar(int value) { return value == kOffsetAuto ? 'm' : '5'; }

int CZRTradeHelperImp::GetTradeDefaultSetting(const char* service, TradeDefaultSetting* out) {
  if (out == nullptr || DealMgr() == nullptr) return 0;
  // A null service name is passed on as an empty one; a null out is refused before the deal
  // manager is asked.
  return DealMgr()->GetTradeDefaultSetting(service != nullptr ? service : "", out) ? 1 : 0;
}
