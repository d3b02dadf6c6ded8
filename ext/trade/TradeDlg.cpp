#include "ext/trade/TradeDlg.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderAmount.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBarLayout.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr const char* kTradeDlgLog = "Trade";

// The choices of the form's lists: the text shown and the value it stands for.
struct DlgChoice {
  const char* text;
  int value;
};
constexpr DlgChoice kSideChoices[] = {{kDealTextBuy, kOrderSideBuy}, {kDealTextSell, kOrderSideSell}};
constexpr DlgChoice kPriceKindChoices[] = {{kTradeBarTextLimit, kOrderPriceLimit},
                                          {kDealTextMarketPrice, kOrderPriceMarket}};
constexpr DlgChoice kConditionChoices[] = {
    {"ROD", kOrderConditionROD}, {"IOC", kOrderConditionIOC}, {"FOK", kOrderConditionFOK}};

template <std::size_t N>
void FillChoices(CComboBox* combo, const DlgChoice (&choices)[N]) {
  if (combo == nullptr) return;
  combo->ResetContent();
  for (const DlgChoice& choice : choices) {
    const int index = combo->AddString(choice.text);
    combo->SetItemData(index, static_cast<DWORD_PTR>(choice.value));
  }
}

template <std::size_t N>
void SelectChoice(CComboBox* combo, const DlgChoice (&choices)[N], int value) {
  if (combo == nullptr) return;
  for (std::size_t i = 0; i < N; ++i) {
    if (choices[i].value == value) {
      combo->SetCurSel(static_cast<int>(i));
      return;
    }
  }
  combo->SetCurSel(-1);
}

// The value of the chosen item; fallback when nothing is chosen.
int ChosenValue(const CComboBox* combo, int fallback) {
  if (combo == nullptr) return fallback;
  const int index = combo->GetCurSel();
  return index < 0 ? fallback : static_cast<int>(combo->GetItemData(index));
}

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

// The market part a typed code without one takes in the bar's market; empty where the code must name it.
const char* MarketSuffixOf(int dealType) {
  switch (dealType) {
    case kDealTypeStock: return ".TW";
    case kDealTypeFutures:
    case kDealTypeOption: return ".TF";
    case kDealTypeHongKong: return ".HK";
    default: return "";
  }
}

// The markets a code typed without its market part is looked for in, after the form's own.
constexpr int kTypedMarkets[] = {kDealTypeStock, kDealTypeFutures, kDealTypeHongKong};

std::string SymbolOf(const std::string& typed, int dealType) {
  std::string symbol = Trimmed(typed);
  for (char& c : symbol) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!symbol.empty() && symbol.find('.') == std::string::npos) symbol += MarketSuffixOf(dealType);
  return symbol;
}

// A typed number: the whole text must be one; fallback otherwise.
double NumberOf(const std::string& typed, double fallback) {
  const std::string text = Trimmed(typed);
  if (text.empty()) return fallback;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end == nullptr || *end != '\0' || !std::isfinite(value)) return fallback;
  return value;
}

std::string PriceText(const COrder& order) {
  if (order.price <= 0) return std::string();
  return StrFormat("%.*f", order.decimals < 0 ? 0 : order.decimals, order.price);
}

// The quote library's text of a value it does not have.
constexpr const char* kQuoteNoValue = "--";

// A quote field's text; "--" when the key has no value.
std::string QuoteText(const CStockKey& key, int field) {
  std::string text;
  if (key.GetField(field) == kMissingInt) return kQuoteNoValue;
  key.GetFieldString(field, text, 0);
  return text.empty() ? std::string(kQuoteNoValue) : text;
}

// The deal type of a symbol the quote store knows; kDealTypeNone for an unknown one.
int KnownDealType(const std::string& symbol, int* symbolType) {
  CStockAttr attr;
  if (symbol.empty() || !CQuoteStore::GetAttr(symbol, attr)) return kDealTypeNone;
  *symbolType = attr.GetSymbolType();
  return CTradeCenter::DealTypeOf(attr.GetSymbolType(), attr.GetSubType());
}

// A two-leg form takes single legs of its own family typed into it.
bool TakesLegOf(int formType, int symbolType) {
  return (formType == kDealTypeOptionPair && symbolType == kDealTypeOption) ||
         (formType == kDealTypeFuturesCombo && symbolType == kDealTypeFutures);
}

}  // namespace

CTradeDlg::CTradeDlg(CTradeBar* bar, const CTradeBarLayout* layout)
    : CDialog(kTradeBarDlgId), m_bar(bar), m_layout(layout) {
  m_helper.SetChangeListener([this] { ShowState(); });
}

CTradeDlg::~CTradeDlg() {
  m_helper.SetChangeListener(nullptr);
  DestroyWindow();
  ReleaseQuoteSymbol();
}

BOOL CTradeDlg::CreateDlg(CWnd* parent) { return Create(kTradeBarDlgId, parent); }

void CTradeDlg::BuildTemplate(CDialogTemplate& tpl) {
  static const CTradeBarLayout kDefaultLayout;
  (m_layout != nullptr ? m_layout : &kDefaultLayout)->BuildTemplate(tpl, m_helper.GetDealType());
}

BOOL CTradeDlg::OnInitDialog() {
  FillChoices(GetDlgItemAs<CComboBox>(kTradeBarSideId), kSideChoices);
  FillChoices(GetDlgItemAs<CComboBox>(kTradeBarPriceKindId), kPriceKindChoices);
  FillChoices(GetDlgItemAs<CComboBox>(kTradeBarConditionId), kConditionChoices);
  ShowState();
  return TRUE;
}

void CTradeDlg::SetCreditType(int creditType, int /*reserved*/) { m_creditType = creditType; }

void CTradeDlg::ShowMarket(int dealType) {
  // The answer was the other market's order: it goes with it.
  if (dealType != m_shownMarket) ShowAnswer(std::string());
  m_shownMarket = dealType;
  m_helper.SetDealType(dealType);
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kTradeBarMarketId, CTradeBarLayout::MarketText(dealType));
}

BOOL CTradeDlg::SetOrder(const COrder* order, int mode, int option) {
  if (order == nullptr) return FALSE;
  const double enteredPrice = m_helper.GetOrder().price;
  // A new order starts: the answer to the last one goes.
  ShowAnswer(std::string());
  if (!m_helper.TakeOrder(mode, order)) return FALSE;
  if (option == 1 && m_helper.GetOrder().price <= 0 && enteredPrice > 0) {
    m_helper.EditOrder().price = enteredPrice;
    ShowState();
  }
  return TRUE;
}

void CTradeDlg::ShowState() {
  if (GetSafeHwnd() == nullptr || m_showing) return;
  m_showing = true;
  const COrder& order = m_helper.GetOrder();
  if (auto* accounts = GetDlgItemAs<CComboBox>(kTradeBarAccountId)) {
    accounts->ResetContent();
    int chosen = -1;
    const auto& list = m_helper.GetAccounts();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string text = list[i].name.empty() ? list[i].id : list[i].id + " " + list[i].name;
      accounts->AddString(text);
      if (list[i].id == order.account) chosen = static_cast<int>(i);
    }
    accounts->SetCurSel(chosen);
  }
  SelectChoice(GetDlgItemAs<CComboBox>(kTradeBarSideId), kSideChoices, order.side);
  SelectChoice(GetDlgItemAs<CComboBox>(kTradeBarPriceKindId), kPriceKindChoices, order.priceKind);
  SelectChoice(GetDlgItemAs<CComboBox>(kTradeBarConditionId), kConditionChoices, order.condition);
  SetDlgItemText(kTradeBarSymbolId, order.symbolId);
  const std::string price = order.priceKind == kOrderPriceMarket ? std::string() : PriceText(order);
  // A price the form took from the quote stays the form's only while the order still holds it.
  if (price != m_filledPrice) m_filledPrice.clear();
  SetDlgItemText(kTradeBarPriceId, price);
  SetDlgItemText(kTradeBarQuantityId, order.quantity > 0 ? StrFormat("%d", order.quantity) : std::string());
  if (CWnd* price = GetDlgItem(kTradeBarPriceId)) price->EnableWindow(order.priceKind != kOrderPriceMarket);
  if (CWnd* send = GetDlgItem(kTradeBarSendId)) send->EnableWindow(m_helper.IsDealEnabled());
  FollowSymbol(order.symbolId);
  m_showing = false;
}

void CTradeDlg::ReadFields() {
  COrder& order = m_helper.EditOrder();
  if (auto* accounts = GetDlgItemAs<CComboBox>(kTradeBarAccountId)) m_helper.SelectAccount(accounts->GetCurSel());
  order.side = static_cast<char>(ChosenValue(GetDlgItemAs<CComboBox>(kTradeBarSideId), kOrderSideNone));
  order.priceKind = ChosenValue(GetDlgItemAs<CComboBox>(kTradeBarPriceKindId), kOrderPriceLimit);
  order.condition = static_cast<char>(ChosenValue(GetDlgItemAs<CComboBox>(kTradeBarConditionId), kOrderConditionROD));
  const std::string symbol = SymbolOf(GetDlgItemText(kTradeBarSymbolId), order.dealType);
  if (symbol != order.symbolId) {
    order.symbolId = symbol;
    order.symbolName.clear();
  }
  order.price = order.priceKind == kOrderPriceMarket ? 0 : NumberOf(GetDlgItemText(kTradeBarPriceId), 0);
  const double quantity = NumberOf(GetDlgItemText(kTradeBarQuantityId), 0);
  // Only whole quantities are orders; anything else is left for the check to refuse.
  order.quantity = quantity > 0 && quantity == std::floor(quantity) && quantity < 1e9 ? static_cast<int>(quantity) : 0;
  if (order.tsid.empty()) order.tsid = m_helper.GetTSID();
}

void CTradeDlg::FollowTypedMarket() {
  const std::string typed = GetDlgItemText(kTradeBarSymbolId);
  const std::string code = Trimmed(typed);
  if (code.empty()) return;
  const int formType = m_helper.GetDealType();
  int symbolType = 0;
  std::string symbol = SymbolOf(code, formType);
  int dealType = KnownDealType(symbol, &symbolType);
  // A code without its market that the form's market does not know is looked for in the other markets.
  if (dealType == kDealTypeNone && code.find('.') == std::string::npos) {
    for (int market : kTypedMarkets) {
      if (std::string(MarketSuffixOf(market)) == MarketSuffixOf(formType)) continue;
      symbol = SymbolOf(code, market);
      dealType = KnownDealType(symbol, &symbolType);
      if (dealType != kDealTypeNone) break;
    }
  }
  if (dealType == kDealTypeNone || dealType == formType || TakesLegOf(formType, dealType)) return;
  // Only a market the service trades: elsewhere the form stays and its check tells the user.
  if (!CDealMgr::IsSupportedTradeSymbolType(m_helper.GetTSID(), symbolType)) return;
  KVLogLine(kTradeDlgLog, KVLOG_INFO, "CTradeDlg::FollowTypedMarket %s moves the form from market %d to %d",
            symbol.c_str(), formType, dealType);
  COrder moved = m_helper.GetOrder();
  moved.dealType = dealType;
  moved.symbolId = symbol;
  moved.symbolName.clear();
  moved.symbolId2.clear();
  // The other market's price and quantity mean nothing here; the accounts are the new market's (the helper
  // offers its first).
  moved.price = 0;
  moved.quantity = 0;
  moved.account.clear();
  moved.account2.clear();
  moved.accountName.clear();
  m_helper.TakeOrder(1, &moved);
  if (m_bar != nullptr) m_bar->SetTrade(dealType);
  else ShowMarket(dealType);
  // The code stays as the user typed it, the caret where the typing goes on.
  m_showing = true;
  SetDlgItemText(kTradeBarSymbolId, typed);
  m_showing = false;
}

void CTradeDlg::FollowSymbol(const std::string& symbol) {
  if (symbol == m_quoteSymbol) return;
  ReleaseQuoteSymbol();
  // The price the form filled in was the previous symbol's: it goes with it. A price the user typed stays.
  if (GetSafeHwnd() != nullptr && !m_filledPrice.empty() &&
      Trimmed(GetDlgItemText(kTradeBarPriceId)) == m_filledPrice) {
    m_helper.EditOrder().price = 0;
    SetDlgItemText(kTradeBarPriceId, std::string());
  }
  m_filledPrice.clear();
  m_quoteSymbol = symbol;
  if (m_bar != nullptr) m_bar->OnSymbolFollowed(symbol);
  CStockMgr2* stocks = StockMgr();
  if (!symbol.empty() && stocks != nullptr) m_quoteHeld = stocks->AddPoolStockKey(symbol, 0) != nullptr;
  if (m_quoteHeld && GetSafeHwnd() != nullptr) SetTimer(kTradeBarQuoteTimer, kTradeBarQuoteMs);
  RefreshQuote();
}

void CTradeDlg::ReleaseQuoteSymbol() {
  if (GetSafeHwnd() != nullptr) KillTimer(kTradeBarQuoteTimer);
  CStockMgr2* stocks = StockMgr();
  if (m_quoteHeld && stocks != nullptr) stocks->DelPoolStockKey(m_quoteSymbol);
  m_quoteHeld = false;
  m_quoteSymbol.clear();
}

void CTradeDlg::RefreshQuote() {
  if (GetSafeHwnd() == nullptr) return;
  CStockMgr2* stocks = StockMgr();
  CStockKey* key = m_quoteHeld && stocks != nullptr ? stocks->GetPoolStockKey(m_quoteSymbol) : nullptr;
  if (key == nullptr) {
    // A symbol the quote store does not know: the form says so where the quote would be.
    SetDlgItemText(kTradeBarQuoteId, m_quoteSymbol.empty() ? std::string()
                                                           : COrderUtil::OrderCheckErrorString(kOrderCheckNoQuote,
                                                                                               m_quoteSymbol, 0));
    return;
  }
  key->UpdateQuote();
  std::string name = QuoteText(*key, kFieldName);
  if (name == kQuoteNoValue) name = m_quoteSymbol;
  const std::string last = QuoteText(*key, kFieldLast);
  std::string line = StrFormat(kTradeBarTextQuote, name.c_str(), last == kQuoteNoValue ? QuoteText(*key, kFieldReference).c_str() : last.c_str(),
                               QuoteText(*key, kFieldBid).c_str(), QuoteText(*key, kFieldAsk).c_str());
  const std::string up = QuoteText(*key, kFieldLimitUp);
  const std::string down = QuoteText(*key, kFieldLimitDown);
  if (up != kQuoteNoValue && down != kQuoteNoValue) line += StrFormat(kTradeBarTextLimits, up.c_str(), down.c_str());
  COrder& order = m_helper.EditOrder();
  const int unit = order.GetVolUnit(key);
  if (unit > 1) line += StrFormat(kTradeBarTextUnit, unit);
  if (IsFuturesDeal(order.dealType) && order.symbolId == m_quoteSymbol) {
    if (const std::optional<double> points = ContractPointValue(m_quoteSymbol))
      line += StrFormat(kTradeBarTextPoints, COrderUtil::ConvertNumber(StrFormat("%g", *points), -1).c_str());
  }
  SetDlgItemText(kTradeBarQuoteId, line);
  if (order.symbolId == m_quoteSymbol) {
    order.symbolName = name;
    order.decimals = key->GetAttr().GetDecimalPt();
  }
  // An empty limit price takes the symbol's last price; with quotes on it keeps following the last price until
  // the user types one. A price in the box that the form did not put there (typed, or an order's) stays.
  const double price = stocks->GetPriceNow(m_quoteSymbol);
  if (price <= 0 || order.priceKind != kOrderPriceLimit || order.symbolId != m_quoteSymbol) return;
  const std::string entered = Trimmed(GetDlgItemText(kTradeBarPriceId));
  const bool follows = m_bar != nullptr && m_bar->IsQuoteEnabled();
  if (!(entered.empty() && m_filledPrice.empty()) && !(follows && !m_filledPrice.empty() && entered == m_filledPrice))
    return;
  order.price = price;
  m_filledPrice = PriceText(order);
  if (entered != m_filledPrice) SetDlgItemText(kTradeBarPriceId, m_filledPrice);
}

std::string CTradeDlg::GetQuoteText() const {
  return GetSafeHwnd() != nullptr ? GetDlgItemText(kTradeBarQuoteId) : std::string();
}

void CTradeDlg::OnTimer(UINT_PTR id) {
  if (id == kTradeBarQuoteTimer) {
    RefreshQuote();
    return;
  }
  CDialog::OnTimer(id);
}

void CTradeDlg::OnDestroy() {
  ReleaseQuoteSymbol();
  CDialog::OnDestroy();
}

LRESULT CTradeDlg::SendEnteredOrder() {
  if (GetSafeHwnd() == nullptr) return 0;
  // The answer to the last order is no answer to this one, whose confirmation may be up next.
  ShowAnswer(std::string());
  ReadFields();
  if (!m_helper.IsDealEnabled()) {
    KVLogLine(kTradeDlgLog, KVLOG_FAILURE, "CTradeDlg::SendEnteredOrder dealing is off for %s", m_helper.GetTSID().c_str());
    ShowAnswer(kTradeBarTextDisabled);
    return 0;
  }
  const int check = m_helper.CheckOrder();
  if (check != kOrderValid) {
    KVLogLine(kTradeDlgLog, KVLOG_FAILURE, "CTradeDlg::SendEnteredOrder order check %d", check);
    ShowAnswer(COrderUtil::OrderCheckErrorString(check, m_helper.GetOrder().symbolId, 0));
    return 0;
  }
  // The owner sends a copy: what the broker answers comes back into it, and the form keeps the entry.
  COrder order = m_helper.GetOrder();
  const LRESULT result = m_bar != nullptr ? m_bar->HandOrder(&order) : 0;
  m_helper.SetLastSent(order, result);
  // An order the owner only listed (a multi-order view takes it as a row) comes back without an order number:
  // nothing went to the broker, so the form claims no booking.
  if (result != 0)
    ShowAnswer(order.orderNo.empty() ? std::string() : StrFormat(kTradeBarTextBooked, order.orderNo.c_str()));
  else
    ShowAnswer(StrFormat(kTradeBarTextNotSent, order.message.empty() ? kTradeBarTextNoOwner : order.message.c_str()));
  return result;
}

void CTradeDlg::ShowAnswer(const std::string& text) {
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kTradeBarAnswerId, text);
}

std::string CTradeDlg::GetAnswerText() const {
  return GetSafeHwnd() != nullptr ? GetDlgItemText(kTradeBarAnswerId) : std::string();
}

BOOL CTradeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == kTradeBarSendId && code == BN_CLICKED) {
    SendEnteredOrder();
    return TRUE;
  }
  // The form follows the symbol as soon as the typed code names one.
  if (id == kTradeBarSymbolId && (code == EN_CHANGE || code == EN_KILLFOCUS) && !m_showing) {
    ReadFields();
    FollowTypedMarket();
    FollowSymbol(m_helper.GetOrder().symbolId);
    return TRUE;
  }
  if (id == kTradeBarPriceKindId && code == CBN_SELCHANGE) {
    const bool market = ChosenValue(GetDlgItemAs<CComboBox>(kTradeBarPriceKindId), kOrderPriceLimit) == kOrderPriceMarket;
    if (CWnd* price = GetDlgItem(kTradeBarPriceId)) price->EnableWindow(!market);
  }
  // The helper follows every change of the user, so whatever it tells the form afterwards keeps the entry.
  if ((code == EN_CHANGE || code == CBN_SELCHANGE) && !m_showing && id >= kTradeBarAccountId &&
      id <= kTradeBarConditionId) {
    ReadFields();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CTradeDlg::CompleteOrder(COrder* order) {
  if (order == nullptr) return FALSE;
  if (GetSafeHwnd() != nullptr) ReadFields();
  const COrder& entry = m_helper.GetOrder();
  if (!m_helper.IsDealEnabled() || entry.account.empty() || entry.symbolId.empty() || entry.quantity <= 0) {
    KVLogLine(kTradeDlgLog, KVLOG_FAILURE, "CTradeDlg::CompleteOrder no account, symbol or quantity entered");
    return FALSE;
  }
  order->account = entry.account;
  order->accountName = entry.accountName;
  order->account2 = entry.account2;
  order->tsid = entry.tsid.empty() ? m_helper.GetTSID() : entry.tsid;
  order->dealType = entry.dealType;
  order->symbolId = entry.symbolId;
  order->symbolName = entry.symbolName;
  order->quantity = entry.quantity;
  order->condition = entry.condition;
  order->openClose = entry.openClose;
  order->tradeType = entry.tradeType;
  order->orderType = entry.orderType;
  return TRUE;
}

void CTradeDlg::OnOK() { SendEnteredOrder(); }

void CTradeDlg::OnCancel() {}
