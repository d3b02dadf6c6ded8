// Orders through the trade panes: the symbol and price the user picked, the order built from them, where it is
// opened, the checks before order arrays are sent, and the commands that tell the broker's external trade
// program or the frame what happened.
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KBTradeBar.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "ext/ui/ViewConstants.h"
#include "frame/HtmlPaneWnd.h"
#include "frame/TradePaneManager.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"
#include "util/WebLinks.h"

namespace {

// Quote fields a click or drop may trade from, and the side each one opens.
bool IsBuyField(int field) {
  // Each range is one inclusive block of field numbers, so a field numbered between its two ends
  // opens a buy without being named here.
  return (field >= kFieldReference && field <= kFieldLow) ||
         (field >= kFieldBookBidPrice && field <= kFieldBookBidPriceLast) || field == kFieldLast ||
         field == kFieldBid || field == kFieldOddLotBid || field == kFieldOddLotLast;
}
// CommandForField asks this only after IsBuyField has said no, so a field that ended up in both
// sets would open a buy.
bool IsSellField(int field) {
  return (field >= kFieldBookAskPrice && field <= kFieldBookAskPriceLast) || field == kFieldAsk ||
         field == kFieldOddLotAsk;
}

// The lookup of HQGetZRID that turns a futures or options trade id into the symbol's id.
constexpr int kZRIDDerivative = kZRIDLookupDerivative;

// Takes the text after the last dot: "2330.TW" gives "TW" and "A.B.TW" gives "TW" too. A symbol
// without a dot comes back whole, and one ending in a dot gives an empty market.
std::string MarketOf(const std::string& symbol) {
  const size_t dot = symbol.rfind('.');
  return dot == std::string::npos ? symbol : symbol.substr(dot + 1);
}

// The external trade program, only a plain file name of the program folder that is an executable regular file.
std::string TradeProgramPath(const std::string& folder, const std::string& name) {
  // A separator or a dot name could lead out of the program folder, so such names are refused
  // before the path is put together. The empty result tells ExecTradeCommand that there is nothing
  // to run.
  if (folder.empty() || name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos)
    return std::string();
  const std::string path = folder + "/" + name;
  struct stat st{};
  // stat follows links, so a link inside the folder passes when its target is a regular file this
  // process may execute. Directories fail the S_ISREG test even though they carry execute
  // permission.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path.c_str(), X_OK) != 0) return std::string();
  return path;
}

}  // namespace

// Wider than the buy and sell sets together: limit, previous and theoretical prices are accepted
// as prices to trade at. For a field in neither of those sets CommandForField returns 0, so
// accepting a field here does not settle a side.
BOOL CTradePaneManager::IsTradeField(int field) {
  return IsBuyField(field) || IsSellField(field) || (field >= kFieldLimitUp && field <= kFieldLimitDown) ||
                 field == kFieldTradeClickPrice ||
                 (field >= kFieldPreviousPrice && field <= kFieldPreviousPricesLast) ||
                 field == kFieldTheoreticalPrice || field == kSymbolFieldLimitUp || field == kSymbolFieldLimitDown ||
                 field == 1001 || field == 1003
             ? TRUE
             : FALSE;
}

// The 0 for a field without a side has a meaning further on: BuildOrderForCommand turns command 0
// into an order with kOrderSideNone.
UINT CTradePaneManager::CommandForField(int field) {
  if (IsBuyField(field)) return kCmdTradeBuy;
  if (IsSellField(field)) return kCmdTradeSell;
  return 0;
}

// The choice waits in m_tradeType until the next BuildOrderForCommand takes it. Calling this with
// a field outside the odd-lot range also clears a choice left by an earlier pick.
void CTradePaneManager::SetTradeTypeForField(int field) {
  m_tradeType = field >= kFieldOddLotBid && field <= kFieldOddLotLast ? 1 : kTradeTypeNone;
}

// The markets are those of the current pane's trade service, so the answer for one symbol can
// change with the pane. Without a pane no market is supported.
BOOL CTradePaneManager::IsMarketSupported(const std::string& symbol) const {
  const CTradePane* pane = FindPane(-1);
  if (pane == nullptr) return FALSE;
  const std::string market = MarketOf(symbol);
  for (const std::string& code : CDealMgr::GetSupportMarket(pane->GetTSID()))
    if (code == market) return TRUE;  // letter case counts: "tw" is no market of "TW"
  return FALSE;
}

// Only the success of TradedLegs counts here; the legs it fills in are thrown away.
BOOL CTradePaneManager::HasTradeId(const std::string& symbol) const {
  std::string leg1;
  std::string leg2;
  return COrderUtil::TradedLegs(symbol, &leg1, &leg2) ? TRUE : FALSE;
}

// Stores the picked symbol for a later BuildOrderForCommand. The legs are cleared before the first
// check, so after a refusal none remain from an earlier pick, while type, subtype and price are
// written only once every check has passed.
BOOL CTradePaneManager::SetPriceOrderSymbol(int symbolType, int subType, const std::string& symbol, double price) {
  m_symbol1.clear();
  m_symbol2.clear();
  // The market list is consulted only while there is a deal manager; the leg and symbol type
  // checks below run either way.
  if (DealMgr() != nullptr && !IsMarketSupported(symbol)) return FALSE;
  std::string leg1;
  std::string leg2;
  if (!COrderUtil::TradedLegs(symbol, &leg1, &leg2)) return FALSE;
  const CTradePane* pane = FindPane(-1);
  if (pane == nullptr || !CDealMgr::IsSupportedTradeSymbolType(pane->GetTSID(), symbolType)) return FALSE;
  m_symbol1 = leg1;
  m_symbol2 = leg2;
  m_symbolType = symbolType;
  m_subType = subType;
  m_price = price;
  return TRUE;
}

// Changes no state, so it can be asked repeatedly while a symbol is dragged. It leaves out the
// market check, so a TRUE here does not promise that SetPriceOrderSymbol will take the symbol.
BOOL CTradePaneManager::CanDropSymbol(int symbolType, const std::string& symbol, int field) const {
  const CTradePane* pane = FindPane(-1);
  return HasTradeId(symbol) && IsTradeField(field) && pane != nullptr &&
                 CDealMgr::IsSupportedTradeSymbolType(pane->GetTSID(), symbolType)
             ? TRUE
             : FALSE;
}

// Turns the stored symbol, price and trade type into an order. The first two checks return before
// the order is touched; a FALSE from PrepareOrderQuantity at the end leaves an order that is
// filled in except for its quantity.
BOOL CTradePaneManager::BuildOrderForCommand(UINT command, COrder* order, int mode) {
  if (order == nullptr || FindPane(-1) == nullptr) return FALSE;
  const int kind = CTradeCenter::DealTypeOf(m_symbolType, m_subType);
  if (kind == kDealTypeNone) return FALSE;
  // Any command other than 0 and kCmdTradeBuy counts as a sell.
  const char clicked = command == kCmdTradeBuy ? kOrderSideBuy : command != 0 ? kOrderSideSell : kOrderSideNone;
  order->symbolId = m_symbol1;
  order->symbolId2 = m_symbol2;
  order->dealType = kind;
  char side = clicked;
  if (command != 0) {
    // The trade settings may replace the clicked side. When the caller passes kOpenOrderPane the
    // clicked side is put back, unless the settings answered with no side at all, which is kept.
    side = COrderUtil::GetTradeSetBS(kind, clicked);
    if (mode == kOpenOrderPane && side != kOrderSideNone) side = clicked;
  }
  order->side = side;
  // kPriceMarket is a marker and not an amount, so it must not reach the order's price: the kind
  // says market and the price becomes 0. Any other value, 0 included, is copied and leaves
  // priceKind as the order had it.
  if (m_price == kPriceMarket) {
    order->priceKind = kOrderPriceMarket;
    order->price = 0;
  } else {
    order->price = m_price;
  }
  order->tradeType = m_tradeType;
  m_tradeType = kTradeTypeNone;  // a trade type picked from a field holds for one order
  order->orderType = kOrderTypeNone;
  order->condition = kOrderConditionROD;
  if (CDealMgr* deal = DealMgr()) {
    // A negative preset means the settings make no choice, and openClose then keeps the value the
    // order came with.
    const int preset = deal->GetTradeSetting()->PresetOpenClose();
    if (preset >= 0) order->openClose = preset;
  }
  return PrepareOrderQuantity(command, order, mode);
}

// Starts from quantity 0 and replaces it only in pane mode, when the entry bar already shows a
// matching order. A mode of -1 stands for the mode in the trade settings.
BOOL CTradePaneManager::PrepareOrderQuantity(UINT, COrder* order, int mode) {
  if (order == nullptr) return FALSE;
  order->quantity = 0;
  CDealMgr* deal = DealMgr();
  if (mode == -1 && deal != nullptr) mode = deal->GetTradeSetting()->openOrderMode;
  if (deal == nullptr || mode != kOpenOrderPane) {
    order->source = kOrderSourcePane;
    return TRUE;
  }
  // The quantity the pane's order-entry bar holds for the same symbol and side is taken over.
  CTradeDlg* dialog = GetTradeDlgForOrder(FindPane(-1), *order);
  // Asking for the dialog has a side effect: GetTradeDlgForOrder switches the pane's trade bar to
  // the order's deal type. FALSE here leaves the quantity at 0.
  if (dialog == nullptr) return FALSE;
  const COrder& current = *dialog->GetCurrentOrder();
  // Both legs are compared without regard to letter case, and the side must agree. With 5 entered
  // to buy a symbol, a new buy of it takes 5, while a sell of it stays at 0.
  if (strcasecmp(current.symbolId.c_str(), order->symbolId.c_str()) == 0 &&
      strcasecmp(current.symbolId2.c_str(), order->symbolId2.c_str()) == 0 && current.side == order->side &&
      current.quantity > 0)
    order->quantity = current.quantity;
  return TRUE;
}

// Gets an order, by copying the given one or building it from the picked symbol, and then hands it
// to the pane, the mini trade dialog or the frame. The result is nonzero when the order was handed
// over and 0 otherwise.
int CTradePaneManager::OpenOrderInTradeBar(UINT command, const COrder* given, int mode) {
  COrder order;
  // These two commands bring their own order, so the stored symbol and price are not used. A null
  // pointer leaves a default order, which still goes through the steps below.
  if (command == kCmdOpenGivenOrder || command == kCmdOpenOrderInPane) {
    if (given != nullptr) order = *given;
  } else {
    BuildOrderForCommand(command, &order, mode);  // an order that could not be completed opens as far as built
  }
  if (order.dealType == kDealTypeFutures || order.dealType == kDealTypeOption || order.dealType == kDealTypeOptionPair ||
      order.dealType == kDealTypeFuturesCombo) {
    // Each leg on its own becomes the id of the symbol its trade id names; a leg that converts to nothing stays.
    for (std::string* leg : {&order.symbolId, &order.symbolId2}) {
      // An order with one leg has an empty second id, which is skipped and stays empty.
      if (leg->empty()) continue;
      const std::string symbolId = HQGetZRID(kZRIDDerivative, HQGetTradeID(*leg));
      if (!symbolId.empty()) *leg = symbolId;
    }
  }
  CDealMgr* deal = DealMgr();
  if (mode == -1) mode = deal != nullptr ? deal->GetTradeSetting()->openOrderMode : kOpenOrderPane;
  // kCmdOpenOrderInPane overrules the mode, and a mode that is neither the mini trade nor the
  // frame window also ends in the pane.
  if ((mode != kOpenOrderMiniTrade && mode != kOpenOrderFrameWindow) || command == kCmdOpenOrderInPane)
    return OpenInPane(order);
  // The frame window is required for the mini trade dialog as well, although only the posted
  // message below uses the handle.
  const HWND frame = m_hooks.frameWindow ? m_hooks.frameWindow() : nullptr;
  if (frame == nullptr) return 0;
  if (mode == kOpenOrderMiniTrade) {
    if (!m_hooks.showInMiniTrade) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradePaneManager::OpenOrderInTradeBar() mini trade dialog not available");
      return 0;
    }
    m_hooks.showInMiniTrade(order);
    return 1;
  }
  // The frame owns the copy from here on; the layer frees it when it cannot be delivered.
  auto* copy = new COrder(order);
  // A posted message is handled after this method has returned, when the local order is gone, so
  // the message has to carry a heap copy.
  return ::PostMessage(frame, WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeCmdOrderWindow),
                       reinterpret_cast<LPARAM>(copy), [copy] { delete copy; })
             ? 1
             : 0;
}

// A hidden pane is docked before its kind is looked at, so it stays docked even if its form then
// refuses the order.
int CTradePaneManager::OpenInPane(const COrder& order) {
  CTradePane* pane = FindPane(-1);
  if (pane == nullptr) return 0;
  if (!pane->IsShown()) DockTradePane(pane, -1);
  switch (pane->GetKind()) {
    case kKindOrder: {
      CTradeDlg* dialog = GetTradeDlgForOrder(pane, order);
      return dialog != nullptr && dialog->SetOrder(&order, 0, 0) ? 1 : 0;
    }
    case kKindWebPage:
      if (pane->GetWebPage() != nullptr) pane->GetWebPage()->OpenWebTradeOrder(&order);
      return TRUE;
    case kKindKBBar:
      return PutOrderInKBTradeBar(pane, order);
    default:
      return 0;
  }
}

int CTradePaneManager::PutOrderInKBTradeBar(CTradePane* pane, const COrder& order) {
  CKBTradeBar* bar = pane->GetKBTradeBar();
  // The deal type is checked before anything changes, so an unsupported order leaves the bar and
  // its remembered choices as they were.
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || !CKBTradeBar::IsSupportedTradeDealType(order.dealType))
    return 0;
  // The bar's last futures and options choices: one leg (0) or two (1).
  if (order.dealType == kDealTypeFutures || order.dealType == kDealTypeFuturesCombo)
    pane->m_lastFuturesChoice = order.dealType == kDealTypeFuturesCombo ? 1 : 0;
  // Each group is updated by its own deal types only: an option pair sets the options choice to 1
  // and leaves the futures choice alone.
  if (order.dealType == kDealTypeOption || order.dealType == kDealTypeOptionPair)
    pane->m_lastOptionsChoice = order.dealType == kDealTypeOptionPair ? 1 : 0;
  // The bar changes to the order's deal type first, so that Order2Ui fills the form for that type
  // and not the one shown before.
  bar->ChangeTrade(order.dealType);
  return bar->Order2Ui(&order, 0, 0) ? 1 : 0;
}

// Finds the entry dialog for an order and brings it up in the pane's trade bar. Null means there
// is no pane, deal manager, bar window or suitable account, and in these cases the bar has not
// been switched.
CTradeDlg* CTradePaneManager::GetTradeDlgForOrder(CTradePane* pane, const COrder& order) {
  CDealMgr* deal = DealMgr();
  if (pane == nullptr || deal == nullptr || pane->GetTradeBar() == nullptr ||
      pane->GetTradeBar()->GetSafeHwnd() == nullptr)
    return nullptr;
  // The pane's service must hold an account of the order's market family.
  const TradeServiceData* service = deal->GetTradeService(pane->GetTSID());
  const int family = CDealHelper::AccountKindOf(order.dealType);
  // none_of is true for an empty list, so a service without accounts is refused in the same way as
  // one whose accounts are all of another kind.
  if (service == nullptr || std::none_of(service->accounts.begin(), service->accounts.end(),
                                         [family](const AccInfo& account) { return account.kind == family; }))
    return nullptr;
  // The switch has to come before the dialog is asked for, because the active dialog depends on
  // the deal type the bar shows.
  pane->GetTradeBar()->ChangeTrade(order.dealType, pane->GetTSID());
  return pane->GetTradeBar()->GetActiveTradeDlgInterface();
}

// Works in two passes over the caller's array: all orders are dated and checked first, then copies
// are made and sent as one batch. Null entries are skipped in every pass, and the caller keeps
// ownership of the array and its orders.
int CTradePaneManager::SendOrders(std::vector<COrder*>* orders) {
  CDealMgr* deal = DealMgr();
  if (orders == nullptr || deal == nullptr) return 0;
  for (COrder* order : *orders) {
    if (order == nullptr) continue;
    // This runs on the caller's orders and not on copies, so what it writes is carried into the
    // copies made below. It also stays in the caller's orders when a later one stops the batch.
    deal->GetOrderTDate(order);
    if ((order->flag & kOrderFlagStopped) != 0) {
      // One order the broker cannot date stops the whole array before anything is sent.
      const std::string text = Text(IDS_ORDER_NO_TRADE_DATE);
      kvShowMessageStr(GetSite() != nullptr ? GetSite()->GetSafeHwnd() : nullptr, text, MB_OK);
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CVierEvoruM CHECK_STOP %s", text.c_str());
      return 0;
    }
  }
  // The copies own the orders, while sendList only borrows pointers to them. Each copy is a
  // separate heap object, so those pointers stay valid while the vector grows.
  std::vector<std::unique_ptr<COrder>> copies;
  std::vector<COrder*> sendList;
  std::vector<int> dealTypes;
  for (COrder* order : *orders) {
    if (order == nullptr) continue;
    copies.push_back(std::make_unique<COrder>(*order));
    sendList.push_back(copies.back().get());
    dealTypes.push_back(order->dealType);
  }
  // An empty array, or one holding only nulls, ends here; the code below relies on a first order
  // being there.
  if (sendList.empty()) return 0;
  // Each order is confirmed unless its own market skips it: the batch goes unconfirmed only when all do.
  const BOOL noConfirm = deal->GetTradeSetting()->SkipsConfirmationOfAll(dealTypes) ? TRUE : FALSE;
  HWND owner = m_hooks.frameWindow ? m_hooks.frameWindow() : nullptr;
  // The first order's source decides the owner window for the whole batch; without a mini trade
  // window the frame stays the owner.
  if (sendList.front()->source == kOrderSourceMiniTrade && m_hooks.miniTradeWindow && m_hooks.miniTradeWindow() != nullptr)
    owner = m_hooks.miniTradeWindow();
  BOOL sent = FALSE;
  const int result = deal->SendOrder(sendList, kOrderActionNew, &sent, owner, nullptr, noConfirm, 0);
  // The auto-trade information is saved whatever the send returned.
  if (m_hooks.autoTradeInfo && m_hooks.saveAutoTrade) m_hooks.saveAutoTrade(m_hooks.autoTradeInfo());
  // Copies were made for non-null entries only, so next moves on only past those. With {A, null,
  // B} A takes copy 0 and B takes copy 1, and each caller's order ends up with what SendOrder left
  // in its copy.
  size_t next = 0;
  for (COrder* order : *orders)
    if (order != nullptr) *order = *copies[next++];
  CTradePane* pane = FindPane(-1);
  // Both the result and the sent flag must agree before the command goes out, and one command
  // describes the batch by its first order. Deal type 1, trade type 0, account "123" and flag 0
  // give "1:0:123:0".
  if (result != 0 && sent && pane != nullptr) {
    const COrder& first = *copies.front();
    ExecTradeCommand(pane, "Q",
                     StrFormat("%d:%d:%s:%d", first.dealType, first.tradeType, first.account.c_str(), first.flag));
  }
  return result;
}

// The code decides what lParam is: an order, a vector of orders, a window handle or a pane id.
// Order pointers are only borrowed here and are not freed.
int CTradePaneManager::HandleTradeCommand(int code, LPARAM lParam) {
  switch (code) {
    case kTradeCmdSendOrder: {
      auto* order = reinterpret_cast<COrder*>(lParam);
      if (order == nullptr) return 0;
      // A single order is wrapped in a vector so that it passes the same date check and
      // confirmation rule as a batch.
      std::vector<COrder*> one{order};
      return SendOrders(&one);
    }
    case kTradeCmdSendOrders:
      return SendOrders(reinterpret_cast<std::vector<COrder*>*>(lParam));
    case kTradeCmdState:
      ExecStateCommand(FindPaneByTradeBar(reinterpret_cast<HWND>(lParam)));
      return 1;
    case kTradeCmdEnableDeal: {
      CTradePane* pane = FindPane(-1);
      const std::string tsid = GetPaneTSID(pane);
      const int state = CDealMgr::TradeConnState(tsid);
      // While the connection state is changing, the dialog is left as it is.
      if (pane != nullptr && state != kTradeStateChanging && pane->GetTradeBar() != nullptr &&
          pane->GetTradeBar()->GetSafeHwnd() != nullptr) {
        // Any state other than logged out enables dealing, since the changing state was ruled out
        // above.
        if (CDealHelper* helper = pane->GetTradeBar()->GetActiveTradeDlgDealHelper())
          helper->EnableDeal(tsid, state != kTradeStateLoggedOut ? TRUE : FALSE, 0);
      }
      return 1;
    }
    case kTradeCmdHidePane:
      // An lParam of 0 stands for the first trade pane.
      ShowPane(lParam == 0 ? kTradePaneFirstId : static_cast<int>(lParam), FALSE);
      return 1;
    default:
      return 1;
  }
}

void CTradePaneManager::ExecStateCommand(CTradePane* pane) {
  if (pane == nullptr || pane->GetTradeBar() == nullptr) return;
  CTradeDlg* dialog = pane->GetTradeBar()->GetSafeHwnd() != nullptr ? pane->GetTradeBar()->GetActiveTradeDlgInterface()
                                                                    : nullptr;
  // With a dialog the text holds deal type and trade type, such as "2:0"; without one it is only
  // the bar's current trade, such as "2".
  const std::string text = dialog != nullptr ? StrFormat("%d:%d", dialog->GetCurrentOrder()->dealType,
                                                         dialog->GetCurrentOrder()->tradeType)
                                             : StrFormat("%d", pane->GetTradeBar()->GetTrade());
  ExecTradeCommand(pane, "F", text);
}

// Any flag other than 1 leaves the bar untouched.
void CTradePaneManager::ResetTradeBar(CTradePane* pane, int flag) {
  if (pane != nullptr && flag == 1 && pane->GetTradeBar() != nullptr)
    pane->GetTradeBar()->ChangeTrade(kTradeBarCmdReset);
}

// Sends the command to one receiver only: the program named for the pane's service or, when none
// is named, the frame.
void CTradePaneManager::ExecTradeCommand(CTradePane* pane, const std::string& letter, const std::string& text) {
  if (pane == nullptr) return;
  // Letter "Q", service "ABC" and text "1:0:123:0" become "Q:ABC:1:0:123:0"; the text may hold
  // colons of its own.
  const std::string command = StrFormat("%s:%s:%s", letter.c_str(), pane->GetTSID().c_str(), text.c_str());
  const std::string program = DealMgr() != nullptr ? DealMgr()->GetTradeExe(pane->GetTSID()) : std::string();
  if (!program.empty()) {
    // The broker's program runs from the program folder only, without a shell, the command as its one argument.
    const std::string path = TradeProgramPath(m_hooks.programFolder ? m_hooks.programFolder() : std::string(), program);
    if (path.empty() || !SpawnProgram({path, command}))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::ExecTradeCommand() trade program %s not run",
                program.c_str());
    // A program that could not be run is logged, and the command is not passed on to the frame
    // instead.
    return;
  }
  if (pane->GetTradeBar() != nullptr && m_hooks.execFrameTradeCommand) m_hooks.execFrameTradeCommand(command);
}
