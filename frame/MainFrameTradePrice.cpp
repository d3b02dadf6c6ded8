// The frame's road from the quote windows to the order panes: a clicked or dragged price, a given price and a
// quote field's orders reach the current trade pane (or the trade workspace's order view), and the frame's
// remaining trade accessors.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/ui/KvtViewInterface.h"
#include "frame/MainFrame.h"
#include "frame/FrameLoginServices.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeWorkspaceIds.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Wnd.h"

namespace {

// The data service's states in which prices may be traded from: logged in, and online after a reconnection.
constexpr int kDataServiceLoggedIn = 2;
constexpr int kDataServiceOnline = 3;
// The quote library's "no value" text, and the integer a price field reports for a market price.
constexpr const char* kQuoteNoValue = "--";
constexpr int kQuoteMarketPrice = 999999999;
// Fields whose value is the text the caller gives, not the key's.
constexpr int kFieldGivenText1 = 1001;
constexpr int kFieldGivenText2 = 1003;
// A quote field's orders open in the order view (2) of the futures and options group (1).
constexpr int kQuoteOrdersGroup = 1;
constexpr int kQuoteOrdersView = 2;
constexpr const char* kQuoteOrderCommandFormat = "%s:%s:%d:%d:%s:%d";
constexpr const char* kQuoteOrderLetter = "Q";

bool DataServiceOnline() {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  const int state = loginServices.serviceConnState ? loginServices.serviceConnState() : 0;
  return state == kDataServiceLoggedIn || state == kDataServiceOnline;
}

std::string SymbolOfKey(const CStockKey& key) {
  const std::string& id = key.GetAttr().GetID();
  return id.empty() ? key.GetSymbolID() : id;
}

// One field's price: the market price, the field's number, or none when the quote shows "--".
bool FieldPrice(const CStockKey& key, int field, double* price) {
  std::string text;
  const double value = key.GetDoubleFieldString(field, text);
  if (key.GetField(field) == kQuoteMarketPrice) {
    *price = kPriceMarket;
    return true;
  }
  if (text == kQuoteNoValue) return false;
  *price = value;
  return true;
}

// The price of a quote field; a field showing "--" falls back to the last price, then the reference price, and
// to the missing value when both show "--".
double QuotePrice(const CStockKey& key, int field) {
  double price = kMissingDoubleValue;
  for (int candidate : {field, kFieldLast, kFieldReference})
    if (FieldPrice(key, candidate, &price)) return price;
  return kMissingDoubleValue;
}

}  // namespace

BOOL CMainFrame::HandPriceToOrderPane(CStockKey* key, int field, std::optional<double> price, BOOL checkOnly,
                                      UINT command, int mode) {
  if (key == nullptr || !DataServiceOnline() || !tradePanes_) return FALSE;
  const std::string symbol = SymbolOfKey(*key);
  if (!tradePanes_->IsMarketSupported(symbol)) return FALSE;
  const CStockAttr& attr = key->GetAttr();
  if (checkOnly) return tradePanes_->CanDropSymbol(attr.GetSymbolType(), symbol, field);
  const double taken = price ? *price : QuotePrice(*key, field);
  if (!tradePanes_->SetPriceOrderSymbol(attr.GetSymbolType(), attr.GetSubType(), symbol, taken)) return FALSE;
  tradePanes_->SetTradeTypeForField(field);
  return tradePanes_->OpenOrderInTradeBar(command, nullptr, mode) != 0 ? TRUE : FALSE;
}

BOOL CMainFrame::SendPriceToOrderPane(CStockKey* key, int field, BOOL checkOnly, int mode) {
  if (!checkOnly && !CTradePaneManager::IsTradeField(field)) return FALSE;
  return HandPriceToOrderPane(key, field, std::nullopt, checkOnly, CTradePaneManager::CommandForField(field), mode);
}

BOOL CMainFrame::SendPriceAtToOrderPane(CStockKey* key, double price, BOOL checkOnly, UINT command, int mode) {
  // No price, or the missing one: the last price, as a clicked last price would give.
  std::optional<double> given;
  if (price != 0 && price != kMissingDoubleValue) given = price;
  return HandPriceToOrderPane(key, kFieldLast, given, checkOnly, command, mode);
}

BOOL CMainFrame::OrderFromQuote(CStockKey* key, int field, const std::string& text, BOOL checkOnly,
                                std::vector<std::unique_ptr<COrder>> orders) {
  if (key == nullptr || !tradePanes_) return FALSE;
  std::string value = text;
  if (field != kFieldGivenText1 && field != kFieldGivenText2) key->GetDoubleFieldString(field, value);
  if (value == kQuoteNoValue) return FALSE;
  const std::string symbol = SymbolOfKey(*key);
  if (!tradePanes_->IsMarketSupported(symbol)) return FALSE;
  if (checkOnly) return tradePanes_->CanDropSymbol(key->GetAttr().GetSymbolType(), symbol, field);
  if (orders.empty() || !CTradePaneManager::IsTradeField(field)) return FALSE;
  ExecTradeCommand(StrFormat(kQuoteOrderCommandFormat, kQuoteOrderLetter, "", 0, 0, "", 0));
  // The posted list and its orders belong to the frame's handler from here on; undelivered, they are freed.
  auto* list = new std::vector<COrder*>();
  for (std::unique_ptr<COrder>& order : orders) list->push_back(order.release());
  const auto freeList = [list] {
    for (COrder* order : *list) delete order;
    delete list;
  };
  if (!::PostMessage(GetSafeHwnd(), WM_TRADE_OPEN_ORDERS, MAKEWPARAM(kQuoteOrdersGroup, kQuoteOrdersView),
                     reinterpret_cast<LPARAM>(list), freeList)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OrderFromQuote() the orders could not be posted");
    return FALSE;
  }
  return TRUE;
}

int CMainFrame::OpenOrderInTradeBar(UINT command, const COrder* order, int mode) {
  return tradePanes_ ? tradePanes_->OpenOrderInTradeBar(command, order, mode) : 0;
}

void CMainFrame::ShowActiveTradePane() {
  CDealMgr* deal = DealMgr();
  if (!tradePanes_ || deal == nullptr) return;
  const std::string tsid = deal->GetActServiceTSID();
  CTradePane* pane = tsid.empty() ? nullptr : tradePanes_->FindPaneByTSID(tsid);
  if (pane == nullptr) return;
  tradePanes_->SetCurrentPane(pane->GetID());
  tradePanes_->ShowPane(pane->GetID(), TRUE);
}

BOOL CMainFrame::TradePaneRequest(int code, const std::string& text) {
  if (!tradePanes_) return FALSE;
  return tradePanes_->HandleTradeCommand(code, reinterpret_cast<LPARAM>(text.c_str())) != 0 ? TRUE : FALSE;
}

std::pair<int, int> CMainFrame::GetGroupWindowEntry(int n) const {
  // The group window is the trade library's view, which also answers the trade views' questions.
  auto* view = dynamic_cast<CKvtViewInterface*>(tradeGroupWindow_);
  if (view == nullptr) return {-1, -1};
  const TradeViewLocation location = view->GetViewLocation(n);
  return {location.groupId, location.viewIndex};
}

void CMainFrame::SendPageBroadcastSymbol(const std::string& symbol) {
  SendMessage(WM_PAGE_BROADCAST_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 1);
}

LRESULT CMainFrame::OnPageBroadcastSymbol(WPARAM symbol, LPARAM flag) {
  CkvView* view = GetActiveView();
  auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  return page != nullptr ? page->SendMessage(WM_PAGE_BROADCAST_SYMBOL, symbol, flag) : 0;
}
