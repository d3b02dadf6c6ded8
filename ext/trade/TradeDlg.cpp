#include "ext/trade/TradeDlg.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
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

}  // namespace

CTradeDlg::CTradeDlg(CTradeBar* bar, const CTradeBarLayout* layout)
    : CDialog(kTradeBarDlgId), m_bar(bar), m_layout(layout) {
  m_helper.SetChangeListener([this] { ShowState(); });
}

CTradeDlg::~CTradeDlg() {
  m_helper.SetChangeListener(nullptr);
  DestroyWindow();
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
  m_helper.SetDealType(dealType);
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kTradeBarMarketId, CTradeBarLayout::MarketText(dealType));
}

BOOL CTradeDlg::SetOrder(const COrder* order, int mode, int option) {
  if (order == nullptr) return FALSE;
  const double enteredPrice = m_helper.GetOrder().price;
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
  SetDlgItemText(kTradeBarPriceId, order.priceKind == kOrderPriceMarket ? std::string() : PriceText(order));
  SetDlgItemText(kTradeBarQuantityId, order.quantity > 0 ? StrFormat("%d", order.quantity) : std::string());
  if (CWnd* price = GetDlgItem(kTradeBarPriceId)) price->EnableWindow(order.priceKind != kOrderPriceMarket);
  if (CWnd* send = GetDlgItem(kTradeBarSendId)) send->EnableWindow(m_helper.IsDealEnabled());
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

void CTradeDlg::FillQuotePrice() {
  if (m_bar == nullptr || !m_bar->IsQuoteEnabled()) return;
  COrder& order = m_helper.EditOrder();
  const std::string symbol = SymbolOf(GetDlgItemText(kTradeBarSymbolId), order.dealType);
  if (symbol.empty() || !Trimmed(GetDlgItemText(kTradeBarPriceId)).empty()) return;
  CStockMgr2* stocks = StockMgr();
  if (stocks == nullptr) return;
  const double price = stocks->GetPriceNow(symbol);
  if (price > 0) SetDlgItemText(kTradeBarPriceId, StrFormat("%.*f", order.decimals < 0 ? 0 : order.decimals, price));
}

LRESULT CTradeDlg::SendEnteredOrder() {
  if (GetSafeHwnd() == nullptr) return 0;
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
  if (result != 0)
    ShowAnswer(StrFormat(kTradeBarTextBooked, order.orderNo.c_str()));
  else
    ShowAnswer(StrFormat(kTradeBarTextNotSent, order.message.empty() ? kTradeBarTextNoOwner : order.message.c_str()));
  return result;
}

void CTradeDlg::ShowAnswer(const std::string& text) { SetDlgItemText(kTradeBarAnswerId, text); }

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
  if (id == kTradeBarSymbolId && code == EN_KILLFOCUS) {
    FillQuotePrice();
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

void CTradeDlg::OnOK() { SendEnteredOrder(); }

void CTradeDlg::OnCancel() {}
