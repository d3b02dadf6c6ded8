/*
 * Hosts the order-entry bar of a trade view and carries orders from the bar, or from elsewhere, to
 * the deal manager. Creation decides from the container and the pane's layout document whether the
 * view gets a bar; later calls that use the bar test its window first. WindowProc routes
 * WM_TRADE_VIEW_COMMAND to sending, enabling or a footer change. A send works on a copy, writes
 * the answer back and may ask the container to open a result view. The list checks first complete
 * an order's account and flag, then let the user decide about one that fails.
 */
#include "trade/views/VierEvoru.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/PropExchangeXMLNode.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/TradeDlg.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/KvtViewInterface.h"
#include "ext/ui/ViewConstants.h"
#include "frame/MainFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtPropExchangeXMLNode.h"

namespace {

constexpr const char* kOrderEntryLog = "Trade";
// The order was stopped and is not sent; the question after a failed check of an order from elsewhere.
constexpr UINT kMsgStoppedOrder = 37021;
constexpr UINT kMsgAddAnyway = 37464;
// The pane's shared trade bar, and the attribute naming the bar's layout class.
constexpr const char* kTradeBarSection = "TradeBar";
constexpr const char* kBarLayoutAttribute = "ClassBarLayoutHandler";
constexpr const char* kDefaultBarLayout = "CTradeBarLayout";
// The symbol argument the failed-check text takes.
constexpr int kCheckTextReserved = CVierEvoru::kAnyTradeType;

// A local static, built at first use and shared by every view.
CVierEvoru::TradePaneSource& PaneSource() {
  static CVierEvoru::TradePaneSource source;
  return source;
}

// Logged in counts as well as online; OnTradeViewCommand turns the answer into EnableDeal's flag.
bool IsDealingState(int state) { return state == kTradeStateLoggedIn || state == kTradeStateOnline; }

// The account kind an order of a deal type is listed with.
int ListAccountKind(int dealType) {
  // Whatever is neither futures nor Hong Kong, emerging stocks included, is listed with a stock
  // account.
  if (IsFuturesDeal(dealType)) return CVierEvoru::kFillAccountFutures;
  return dealType == kDealTypeHongKong ? CVierEvoru::kFillAccountHongKong : CVierEvoru::kFillAccountStock;
}

// A quote key of the trade library's pool, held while the object lives.
class PoolKey {
 public:
  // The key stays null without a stock manager, for an empty symbol, or when the pool gives none;
  // callers test get() before relying on a quote.
  explicit PoolKey(const std::string& symbol) : m_symbol(symbol) {
    CStockMgr2* stocks = StockMgr();
    if (stocks != nullptr && !symbol.empty()) m_key = stocks->AddPoolStockKey(symbol, 0);
  }
  ~PoolKey() {
    // Only a key that was obtained is given back, so adds and deletes stay paired.
    if (m_key != nullptr && StockMgr() != nullptr) StockMgr()->DelPoolStockKey(m_symbol);
  }
  // A copy would give the same pool key back a second time.
  PoolKey(const PoolKey&) = delete;
  PoolKey& operator=(const PoolKey&) = delete;
  const CStockKey* get() const { return m_key; }

 private:
  std::string m_symbol;
  CStockKey* m_key = nullptr;
};

}  // namespace

CVierEvoru::CVierEvoru() : CVierEvoru(kTemplateId, 0) {}

CVierEvoru::CVierEvoru(UINT templateId, int listFlag)
    : CViewStrategyBaseFooter(templateId), m_tradeBar(nullptr, kDealTypeStock), m_listFlag(listFlag) {}

CVierEvoru::~CVierEvoru() {
  // The window goes while the bar and this class's overrides still exist; in the base destructor
  // both would already be gone.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CVierEvoru::SetTradePaneSource(TradePaneSource source) { PaneSource() = std::move(source); }

CVierEvoru::TradePaneInfo CVierEvoru::CurrentTradePane() {
  // An installed source answers alone: not even the active service is filled in after it.
  if (PaneSource()) return PaneSource()(this);
  TradePaneInfo pane;
  if (CKvtViewInterface* face = GetKvtViewFace()) {
    pane.tsid = face->GetActiveTSID(this);
    pane.layout = face->GetTradeAppProp(this);
  } else if (CMainFrame* frame = CKvtContainerFace::FrameOf(this)) {
    // A view made outside a container: the main frame holding it answers, its current trade pane's layout
    // decides whether the view has a bar.
    pane.layout = frame->GetTradeLayoutDocument();
    if (pane.layout != nullptr) pane.tsid = pane.layout->GetTSID();
  }
  // Reached by both branches, and by a view with neither container nor frame, whose layout stays
  // null.
  if (pane.tsid.empty()) {
    if (CDealMgr* deal = DealMgr()) pane.tsid = deal->GetActServiceTSID();
  }
  return pane;
}

int CVierEvoru::OnCreate(LPCREATESTRUCT createStruct) {
  if (CViewStrategyBaseFooter::OnCreate(createStruct) == -1) return -1;
  // The view works without a bar of its own when it cannot have one.
  try {
    CreateTradeBar();
  } catch (const std::exception& e) {
    KVLogLine(kOrderEntryLog, KVLOG_FAILURE, "CVierEvoru::OnCreate the trade bar failed: %s", e.what());
  }
  // 0 keeps the window whether or not the bar was made; -1 would make the view's creation fail.
  return 0;
}

// FALSE means either that the view is meant to have no bar or that its window could not be made;
// OnCreate goes on in both cases.
BOOL CVierEvoru::CreateTradeBar() {
  // A container that shows a trade bar of its own (an order bucket window) serves its views with it.
  CKvtViewInterface* face = GetKvtViewFace();
  if (face != nullptr && face->GetTradeBar() != nullptr) return FALSE;
  const TradePaneInfo pane = CurrentTradePane();
  std::string layoutClass = kDefaultBarLayout;
  if (pane.layout != nullptr) {
    std::unique_ptr<CXTPPropExchangeXMLNode> settings = pane.layout->GetGroupDocs();
    if (settings != nullptr) {
      // Loading mode makes the exchange below read the attribute into layoutClass instead of
      // writing it.
      settings->SetLoading(TRUE);
      // The pane keeps one trade bar for all its views: this view makes none.
      if (!settings->GetSections(kTradeBarSection).empty()) return FALSE;
      settings->ExchangeText(kBarLayoutAttribute, layoutClass, kDefaultBarLayout);
    }
  }
  std::unique_ptr<CTradeBarLayout> handler;
  CObject* object = CRuntimeClass::CreateObject(layoutClass);
  // The class name comes from the settings, so the object may be null or of another class. The
  // cast then fails, the object is deleted (harmless for null) and the bar receives an empty
  // handler.
  if (auto* layout = dynamic_cast<CTradeBarLayout*>(object))
    handler.reset(layout);
  else
    delete object;
  // Handler, market and indicator are set before TradeBarCreate makes the window.
  m_tradeBar.SetLayoutHandler(std::move(handler), pane.tsid);
  m_tradeBar.SetupMarketInfo(DealMgr(), pane.tsid);
  if (IsIndicatorEnabled() != 0) m_tradeBar.EnableIndicator(TRUE);
  if (!m_tradeBar.TradeBarCreate(this)) {
    KVLogLine(kOrderEntryLog, KVLOG_FAILURE, "CVierEvoru::CreateTradeBar the bar's window cannot be made");
    return FALSE;
  }
  CRect rect;
  m_tradeBar.GetWindowRect(&rect);
  // Only the bar's own size is used here; its place is the view's top left corner.
  m_tradeBar.MoveWindow(0, 0, rect.Width(), rect.Height());
  return TRUE;
}

void CVierEvoru::OnSize(UINT type, int cx, int cy) {
  CViewStrategyBaseFooter::OnSize(type, cx, cy);
  if (m_tradeBar.GetSafeHwnd() == nullptr) return;
  CRect rect;
  // MoveWindow places a child in its parent's client coordinates. With the client area at screen
  // (300, 200), a bar at its top reads (300, 200) and must become (0, 0), or each resize would
  // push it away.
  m_tradeBar.GetWindowRect(&rect);
  ::ScreenToClient(GetSafeHwnd(), &rect);
  m_tradeBar.MoveWindow(rect.left, rect.top, cx, rect.Height());
}

void CVierEvoru::OnInitialUpdate() {
  CViewStrategyBaseFooter::OnInitialUpdate();
  if (m_tradeBar.GetSafeHwnd() == nullptr) return;
  m_tradeBar.ShowWindow(SW_SHOW);
  m_tradeBar.UpdateWindow();
}

void CVierEvoru::OnPaintView(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  // The ground is filled first, so that what the base class paints stays visible on it.
  dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
  CViewStrategyBaseFooter::OnPaintView(dc);
}

void CVierEvoru::SetViewData(DWORD data) {
  // Stored before any test, so GetViewData answers in a view without a bar too; -1 is stored but
  // not passed to the form.
  m_viewData = data;
  if (data == static_cast<DWORD>(-1) || m_tradeBar.GetSafeHwnd() == nullptr) return;
  CTradeDlg* dlg = m_tradeBar.GetActiveTradeDlgInterface();
  if (dlg == nullptr) return;
  dlg->SetViewData(data);
  CDealMgr* deal = DealMgr();
  dlg->SetCreditType(deal != nullptr ? deal->GetCreditType() : 0, 0);
}

void CVierEvoru::DoPropExchange(CKvtPropExchangeXMLNode* node) {
  if (node == nullptr || m_tradeBar.GetSafeHwnd() == nullptr) return;
  // The section takes its direction from the node, so the one call below both loads and saves.
  CXTPPropExchangeXMLNode section(node->IsLoading(), *node, kTradeBarSection);
  m_tradeBar.DoPropExchange(&section);
}

void CVierEvoru::EnableDeal(const std::string& tsid, int flag) {
  if (GetSafeHwnd() == nullptr || m_tradeBar.GetSafeHwnd() == nullptr) return;
  if (CDealHelper* helper = m_tradeBar.GetActiveTradeDlgDealHelper()) helper->EnableDeal(tsid, flag != 0, 0);
}

int CVierEvoru::TakeOrderToTradeBar(COrder* order) {
  if (order == nullptr || m_tradeBar.GetSafeHwnd() == nullptr) return 0;
  // The switch comes before the helper is fetched, so the order goes to the form that is active
  // for its deal type.
  m_tradeBar.ChangeTrade(order->dealType, FALSE);
  CDealHelper* helper = m_tradeBar.GetActiveTradeDlgDealHelper();
  if (helper == nullptr) return 0;
  helper->TakeOrder(1, order);
  return 1;
}

LRESULT CVierEvoru::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_VIEW_COMMAND) return OnTradeViewCommand(wParam, lParam);
  return CViewStrategyBaseFooter::WindowProc(message, wParam, lParam);
}

// The argument's meaning depends on the code: an order, a flag for the connection change, or a
// TradeFooterChange. Unknown codes give 0.
LRESULT CVierEvoru::OnTradeViewCommand(WPARAM code, LPARAM argument) {
  if (code == kTradeViewCmdSendOrder) return SendSingleOrder(reinterpret_cast<COrder*>(argument), nullptr);
  if (code == kTradeViewCmdConnChanged) {
    if (argument == 0) return 0;
    // The message does not say which service changed, so the state is read for the pane's service,
    // and the same one is enabled or disabled.
    const std::string tsid = CurrentTradePane().tsid;
    EnableDeal(tsid, IsDealingState(CDealMgr::TradeConnState(tsid)) ? 1 : 0);
    return 1;
  }
  if (code == kTradeViewCmdFooterChange) {
    const auto* change = reinterpret_cast<const TradeFooterChange*>(argument);
    if (change == nullptr) return 0;
    // The offset may be negative, so the sum is made in int: footer 500 with offset -1 loads 499.
    LoadFooter(static_cast<UINT>(static_cast<int>(m_footerId) + change->offset));
    return 1;
  }
  return 0;
}

LRESULT CVierEvoru::SendSingleOrder(COrder* order, CKvtReportCtrl* grid) {
  if (order == nullptr) return 0;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) {
    KVLogLine(kOrderEntryLog, KVLOG_FAILURE, "CVierEvoru::SendSingleOrder no deal manager for %s",
              order->symbolId.c_str());
    return 0;
  }
  // Runs on the caller's order before the flag is tested and the copy made, so both see what it
  // sets.
  deal->GetOrderTDate(order);
  if ((order->flag & kOrderFlagStopped) != 0) {
    kvShowMessage(kMsgStoppedOrder, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  std::vector<std::unique_ptr<COrder>> copies;
  copies.push_back(std::make_unique<COrder>(*order));
  std::vector<COrder*> orders = {copies.front().get()};
  const CTradePriceSetting* setting = deal->GetTradeSetting();
  // Without settings the order is confirmed.
  const BOOL noConfirm = setting != nullptr && setting->SkipsConfirmation(order->dealType) ? TRUE : FALSE;
  CWnd* parent = GetParent();
  BOOL showOrders = FALSE;
  const LRESULT result = deal->SendOrder(orders, kOrderActionNew, &showOrders,
                                         parent != nullptr ? parent->GetSafeHwnd() : nullptr, GetSafeHwnd(),
                                         noConfirm, 0);
  // The answer (order number, accepted flag, the broker's text) reaches the caller's order, which is also the
  // grid row's order when there is a grid.
  *order = *copies.front();
  // The pointer in orders dangles from here on; only the caller's order may be used below.
  copies.clear();
  // A grid left without rows (its list was emptied while the order went) opens no view; the send's result still
  // stands, so the list never takes a booked order for a refused one and offers it again.
  if (grid != nullptr && grid->GetRecordCount() == 0) {
    KVLogLine(kOrderEntryLog, KVLOG_NOTICE, "CVierEvoru::SendSingleOrder the grid has no rows after sending %s",
              order->symbolId.c_str());
    return result;
  }
  // A refused order opens no view, even if showOrders was set.
  if (result != 0 && showOrders) OpenResultView(*order);
  return result;
}

void CVierEvoru::OpenResultView(const COrder& order) {
  CKvtViewInterface* face = GetKvtViewFace();
  if (face == nullptr) return;
  const int kind = (order.flag & kOrderFlagPreOrder) != 0 ? kLocationPreOrderView : kLocationQueryView;
  const TradeViewLocation location = face->GetViewLocation(kind);
  if (location.IsNone()) return;
  // The view index fills the high word and the group's offset the low one: index 3 and offset 5
  // give 0x00030005. The mask keeps the offset out of the index's bits.
  const WPARAM packed = (static_cast<WPARAM>(location.viewIndex) << 16) |
                        (static_cast<WPARAM>(location.groupId - kTradeGroupIdBase) & 0xFFFF);
  // If the post fails, the copy is still owned here and freed on return.
  auto copy = std::make_unique<COrder>(order);
  // Posted with the copy: the main frame owns it from here.
  if (face->PostLocationRequest(packed, reinterpret_cast<LPARAM>(copy.get()))) copy.release();
}

BOOL CVierEvoru::FillOrderAccount(COrder* order, int accountKind) {
  if (order == nullptr) return FALSE;
  // An account already present is kept without comparing its kind.
  if (!order->account.empty()) return TRUE;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return FALSE;
  const TradeServiceData* service = deal->GetTradeService(deal->GetActServiceTSID());
  if (service == nullptr) return FALSE;
  // The first match wins: with kinds 2, 1, 1 and 1 asked for, the second account is taken. Without
  // a match the order is left as it was.
  for (const AccInfo& account : service->accounts) {
    if (account.kind != accountKind) continue;
    order->account = account.tradeId;
    order->accountName = account.name;
    order->account2 = account.tradeKey;
    return TRUE;
  }
  return FALSE;
}

BOOL CVierEvoru::PrepareOrderForList(COrder* order) {
  if (order == nullptr) return FALSE;
  if (!FillOrderAccount(order, ListAccountKind(order->dealType))) return FALSE;
  // Assigned, not added: bits left by an earlier send, such as accepted or stopped, are dropped.
  order->flag = kOrderFlagListed;
  if (CDealMgr* deal = DealMgr()) deal->GetOrderTDate(order);
  // A service's report configuration would set a Hong Kong order's market here; no service gives one yet.
  return TRUE;
}

int CVierEvoru::AskToTakeFailedOrder(HWND owner, int result, const std::string& symbol, int tradeType) {
  const std::string text =
      COrderUtil::OrderCheckErrorString(result, symbol, tradeType) + "\n\n" + LoadString(kMsgAddAnyway);
  // Anything but Yes, closing the box included, keeps the order out.
  return kvShowMessageStr(owner, text, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

int CVierEvoru::AskAboutFailedCheck(int result, const std::string& symbol) {
  CWnd* parent = GetParent();
  return AskToTakeFailedOrder(parent != nullptr ? parent->GetSafeHwnd() : GetSafeHwnd(), result, symbol,
                              kCheckTextReserved);
}

// Gives 0 for no order, no fitting account, or a failed check the user declines. The account, flag
// and date are written into the order before the check, and stay there even when the answer is 0.
int CVierEvoru::CheckOrderBeforeAdd(COrder* order) {
  if (order == nullptr) return 0;
  CDealMgr* deal = DealMgr();
  const int dealType = order->dealType;
  if (dealType == kDealTypeStock || dealType == kDealTypeHongKong || dealType == kDealTypeEmerging) {
    if (!FillOrderAccount(order, dealType == kDealTypeHongKong ? kFillAccountHongKong : kFillAccountStock)) return 0;
    order->flag = kOrderFlagListed;
    if (deal != nullptr) deal->GetOrderTDate(order);
    // Starts as a failure, so an order that cannot be checked raises the question instead of
    // passing.
    int result = kOrderCheckNoQuote;
    {
      // The inner block gives the key back before the question opens. Without a key, a symbol that
      // still has a trade id is checked with no quote.
      const PoolKey key(order->symbolId);
      if (key.get() != nullptr)
        result = order->IsValid(key.get(), nullptr, kOrderActionNew);
      else if (!HQGetTradeID(order->symbolId).empty())
        result = order->IsValid(nullptr, nullptr, kOrderActionNew);
    }
    if (result != kOrderValid && AskAboutFailedCheck(result, order->symbolId) == 0) return 0;
    return 1;
  }
  if (IsFuturesDeal(dealType)) {
    if (!FillOrderAccount(order, kFillAccountFutures)) return 0;
    order->flag = kOrderFlagListed;
    if (deal != nullptr) deal->GetOrderTDate(order);
    int result = kOrderCheckNoQuote;
    // A pair needs the keys of both legs; if one is missing, IsValid is not called and the
    // no-quote result stands.
    if (dealType == kDealTypeOptionPair) {
      const PoolKey leg1(order->symbolId);
      const PoolKey leg2(order->symbolId2);
      if (leg1.get() != nullptr && leg2.get() != nullptr)
        result = order->IsValid(leg1.get(), leg2.get(), kOrderActionNew);
    } else if (dealType == kDealTypeFuturesCombo) {
      // A combination is checked against the single spread product its two legs form, not against
      // the legs; legs that form none leave the no-quote result.
      std::string product;
      if (COrderUtil::MakeFutureMProdID(order->symbolId, order->symbolId2, &product)) {
        const PoolKey key(product);
        if (key.get() != nullptr) result = order->IsValid(key.get(), nullptr, kOrderActionNew);
      }
    } else {
      const PoolKey key(order->symbolId);
      if (key.get() != nullptr) result = order->IsValid(key.get(), nullptr, kOrderActionNew);
    }
    if (result != kOrderValid && AskAboutFailedCheck(result, std::string()) == 0) return 0;
    return 1;
  }
  // Other deal types pass unchecked, their account and flag untouched.
  return 1;
}

// The base constructor starts the bar on stocks; the change is made here, before OnCreate builds
// the bar's window.
CVierEvoruFutOpt::CVierEvoruFutOpt() : CVierEvoru(kTemplateId, 0) { m_tradeBar.SetTrade(kDealTypeFutures); }

// Creation by class name, which CreateTradeBar also uses for the bar's layout, finds only
// registered classes, so this has to run before the first view is made.
void RegisterOrderEntryViews() {
  REGISTER_RUNTIME_CLASS(CVierEvoru);
  REGISTER_RUNTIME_CLASS(CVierEvoruFutOpt);
  RegisterTradeBarClasses();
}
