/*
 * Shows the order buckets of one market at a time as tabs of order lists, and keeps them in step
 * with the bucket store that owns the tabs and their orders. LoadViewSet is the centre: it sets
 * the market, clears the old tabs, sets up the trade bar, builds the tabs from the store, lays out
 * and selects. A tab is known by its key, and the strip's item data and m_tabItems only borrow the
 * store's pointers. User commands change both the strip and the store, while changes made by other
 * windows come in through ApplySync. The old market's selection has to be saved before LoadViewSet
 * replaces m_viewSet.
 */
#include "trade/buckets/KvtBucketWnd.h"

#include <algorithm>

#include "config/TradeGroupItem.h"
#include "config/TradeLayoutMgr.h"
#include "controls/ControlCreate.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/ui/ViewBase.h"
#include "ext/ui/ViewConstants.h"
#include "frame/MainFrame.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/ContainerTradeBar.h"
#include "trade/KvtViewConstants.h"
#include "trade/KvtViewWnd.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketSyncEvent.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/buckets/CaptionDlg.h"
#include "trade/buckets/ChangeTabOrderDlg.h"
#include "trade/views/VierEvoruM.h"


namespace {

constexpr int kGroupNone = 13;
constexpr int kMarketButtonWidth = 60;
constexpr int kMarketButtonHeight = 24;
constexpr int kToggleWidth = 16;
constexpr int kDefaultTabs = 3;
// The view element every tab of a market is made from.
constexpr int kTabViewSection = 0;
// The markets' bits in the market mask (what the service and its accounts trade).
constexpr int kMaskStock = 1;
// Three bits, 2 + 4 + 8. The tests ask for a nonzero overlap, so one of them is enough to show the
// market.
constexpr int kMaskFutOpt = 14;
constexpr int kMaskEmerging = 32;
constexpr int kMaskOverseas = 16;
// WM_TRADE_VIEW_COMMAND code: an order handed over, the receiver's to free.
constexpr WPARAM kTradeViewCmdHandOver = static_cast<WPARAM>(-18);
// COrder::IsValid's action of a new order.
constexpr int kCheckNewOrder = 0;
// CheckOrder starts from this result and keeps it when the symbol cannot be found, so IsValid is
// not called at all.
constexpr int kCheckSymbolUnknown = -2;
constexpr int kCheckPassed = 1;

constexpr UINT IDS_TOO_MANY_TABS = 38861;
constexpr UINT IDS_TAB_NAME_USED = 38862;
constexpr UINT IDS_LAST_TAB = 38863;
constexpr UINT IDS_DELETE_TAB = 38864;
constexpr UINT IDS_NEW_TAB_TITLE = 38867;
constexpr UINT IDS_NEW_TAB_PROMPT = 38868;
constexpr UINT IDS_RENAME_TAB_TITLE = 38869;
constexpr UINT IDS_RENAME_TAB_PROMPT = 38870;
// The tab menu's and the buttons' captions carry the ids of their commands.
constexpr UINT IDS_TRADE_BAR_TOGGLE = 6717;

// The account kind a taken order's empty account is filled from.
int AccountKindOfDeal(int dealKind) {
  // Emerging stock deals fall through to the stock account kind, which agrees with MarketMask
  // deriving that market from the stock bit.
  if (IsFuturesDeal(dealKind)) return kAccountKindFutures;
  return dealKind == kDealTypeHongKong ? kAccountKindOverseas : kAccountKindStock;
}

// A symbol's quote key, held in the trade library's pool while the order is checked.
class PoolKey {
 public:
  // Get stays null without a stock manager or for an empty symbol. The lookup runs whatever the
  // add returned, while m_added remembers whether there is something to take back.
  explicit PoolKey(const std::string& symbol) : m_symbol(symbol) {
    CStockMgr2* stocks = StockMgr();
    if (stocks == nullptr || symbol.empty()) return;
    m_added = stocks->AddPoolStockKey(symbol, 0) != nullptr;
    m_key = stocks->GetPoolStockKey(symbol);
  }
  // Only a key this object added is removed. The manager is asked for again, as it may be gone by
  // now.
  ~PoolKey() {
    if (m_added && StockMgr() != nullptr) StockMgr()->DelPoolStockKey(m_symbol);
  }
  // A copy would remove the same key from the pool a second time.
  PoolKey(const PoolKey&) = delete;
  PoolKey& operator=(const PoolKey&) = delete;
  CStockKey* Get() const { return m_key; }

 private:
  std::string m_symbol;
  bool m_added = false;
  CStockKey* m_key = nullptr;
};

}  // namespace

CKvtBucketWnd::CKvtBucketWnd() = default;
CKvtBucketWnd::~CKvtBucketWnd() = default;

// The table ties each button's command to its view set, tab type and mask. m_marketButtons is
// filled in this order and paired with it by index, so a new market needs just a row here for both
// to stay aligned.
const std::vector<CKvtBucketWnd::MarketButton>& CKvtBucketWnd::MarketButtons() {
  static const std::vector<MarketButton> buttons = {
      {kStockButtonId, kStockSet, kBucketTypeStock, kMaskStock},
      {kFutOptButtonId, kFutOptSet, kBucketTypeFutOpt, kMaskFutOpt},
      {kEmergingButtonId, kEmergingSet, kBucketTypeEmerging, kMaskEmerging},
      {kOverseasButtonId, kOverseasSet, kBucketTypeOverseas, kMaskOverseas},
  };
  return buttons;
}

// Futures kinds are sorted out first because IsFuturesDeal covers a family of kinds rather than a
// single value. -1 means no market takes the kind, and TakeOrders then refuses the orders.
int CKvtBucketWnd::ViewSetOfDealKind(int dealKind) {
  if (IsFuturesDeal(dealKind)) return kFutOptSet;
  switch (dealKind) {
    case kDealTypeStock: return kStockSet;
    case kDealTypeHongKong: return kOverseasSet;
    case kDealTypeEmerging: return kEmergingSet;
    default: return -1;
  }
}

// An unknown set falls back to the stock type, so callers that must not touch the stock group have
// to check the set beforehand, as SaveTabState does.
int CKvtBucketWnd::TabTypeOfSet(int viewSet) {
  for (const MarketButton& button : MarketButtons())
    if (button.viewSet == viewSet) return button.tabType;
  return kBucketTypeStock;
}

int CKvtBucketWnd::GroupOfSet(int viewSet) {
  switch (viewSet) {
    case kStockSet: return 0;
    case kFutOptSet: return 1;
    case kEmergingSet: return 11;
    case kOverseasSet: return 9;
    default: return kGroupNone;
  }
}

// ---- windows ----

int CKvtBucketWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // A return of -1 makes Windows abandon the creation of the window. The menu is built before the
  // strip is handed a pointer to it, and the window registers for stock notifications last, when
  // its children exist.
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // FillCombo and OnComboSelect work on this pointer and do nothing while it is null, so it is set
  // before the strip can call them.
  m_tabControl = &m_strip;
  if (!CreateButtons()) return -1;
  BuildTabMenu();
  if (!m_strip.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), this,
                      CKvtMainTab::kControlId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtBucketWnd::OnCreate() the tab strip cannot be made");
    return -1;
  }
  m_strip.SetTabMenu(&m_tabMenu);
  m_strip.SetMenuOwner(this);
  m_strip.SetComboInterface(this);
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  return 0;
}

BOOL CKvtBucketWnd::CreateButtons() {
  const int mask = MarketMask();
  for (const MarketButton& market : MarketButtons()) {
    auto button = std::make_unique<CButton>();
    if (!CreateDlgControl(*button, this, static_cast<int>(market.id), LoadString(market.id), CRect(),
                          WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_PUSHLIKE)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtBucketWnd::OnCreate() market button %u cannot be made", market.id);
      return FALSE;
    }
    // A market that cannot be traded still gets its button, only disabled and hidden. That keeps
    // the indexes equal to those of MarketButtons() and lets UpdateMarketButtons show it after a
    // login.
    if ((market.marketMask & mask) == 0) {
      button->EnableWindow(FALSE);
      button->ShowWindow(SW_HIDE);
    }
    m_marketButtons.push_back(std::move(button));
  }
  m_toggle = std::make_unique<CButton>();
  if (!CreateDlgControl(*m_toggle, this, static_cast<int>(kTradeBarToggleId), LoadString(IDS_TRADE_BAR_TOGGLE),
                        CRect(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtBucketWnd::OnCreate() the trade bar's toggle cannot be made");
    return FALSE;
  }
  return TRUE;
}

void CKvtBucketWnd::BuildTabMenu() {
  m_tabMenu.CreatePopupMenu();
  for (UINT command : {kNewTabCmd, kDeleteTabCmd, kRenameTabCmd, kTabOrderCmd})
    m_tabMenu.AppendMenu(MF_STRING, command, LoadString(command));
}

// The state is saved first, because the selected tab can no longer be read once ClearTabs has run.
// The views go before the strip that holds them, and the base class comes last, while the handle
// is still needed to take the window off the notify list.
void CKvtBucketWnd::OnDestroy() {
  SaveTabState();
  ClearTabs();
  if (m_strip.GetSafeHwnd() != nullptr) m_strip.DestroyWindow();
  m_tabs.ClearCache();
  DestroyTradeBar(m_tradeBar);
  m_marketButtons.clear();
  m_toggle.reset();
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CWnd::OnDestroy();
}

void CKvtBucketWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // The layout is posted rather than done here. RecalcToClient then reads the client area when the
  // message arrives, so the size used is the current one and not the cx and cy of this call.
  PostMessage(WM_COMMAND, kRecalcLayoutCmd, 0);
}

void CKvtBucketWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
}

BOOL CKvtBucketWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  switch (id) {
    case kRecalcLayoutCmd:
      RecalcToClient();
      return TRUE;
    case kStockButtonId: case kFutOptButtonId: case kEmergingButtonId: case kOverseasButtonId:
      for (const MarketButton& market : MarketButtons())
        if (market.id == id) ChangeMarket(market.viewSet);
      // A click on the market shown leaves its button checked.
      CheckMarketButton(TabTypeOfSet(m_viewSet));
      return TRUE;
    case kTradeBarToggleId:
      ToggleTradeBar();
      return TRUE;
    case kNewTabCmd: NewTab(); return TRUE;
    case kDeleteTabCmd: DeleteTab(); return TRUE;
    case kRenameTabCmd: RenameTab(); return TRUE;
    case kTabOrderCmd: ReorderTabs(); return TRUE;
    default:
      return CWnd::OnCommand(wParam, lParam);
  }
}

BOOL CKvtBucketWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The tab control's own notifications are tried first. What TakeTabChange does not take goes to
  // the base class.
  return TakeTabChange(lParam) ? TRUE : CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CKvtBucketWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADEVIEW_ACTIVATE:
      ActivateSelectedView();
      return 1;
    case WM_TRADE_VIEW_COMMAND:
      return OnTradeViewCommand(wParam, lParam);
    case WM_BUCKET_SYNC:
      ApplySync(reinterpret_cast<const BucketSyncEvent*>(wParam));
      return 1;
    case WM_CONTEXTMENU: {
      // The coordinates are signed 16-bit values: on a screen left of the main one the low word
      // 0xFFF6 must become -10, not 65526.
      const CPoint at(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      m_tabMenu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
      return 0;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

// Orders meant for a bucket are handled here and a handed-over order is freed here. Other codes go
// to the first main frame, whose answer is returned, or 1 when there is no frame.
LRESULT CKvtBucketWnd::OnTradeViewCommand(WPARAM code, LPARAM lParam) {
  if (code == kTradeViewCmdToBucket || code == kTradeViewCmdAddOrders) return TakeOrders(code, lParam);
  if (code == kTradeViewCmdHandOver) {
    delete reinterpret_cast<COrder*>(lParam);
    return 1;
  }
  if (CMainFrame* frame = Services().firstMainFrame ? Services().firstMainFrame() : nullptr)
    return frame->SendMessage(WM_TRADE_VIEW_COMMAND, code, lParam);
  return 1;
}

// ---- markets ----

std::string CKvtBucketWnd::ServiceId() {
  std::string tsid = ActiveTSID();
  // The order folder lives outside every frame: the active service is the one it trades with.
  if (tsid.empty() && DealMgr() != nullptr) tsid = DealMgr()->GetActServiceTSID();
  return tsid;
}

// A market shows when the user's accounts and the service both allow it. With accounts 1 and a
// service mask of 35, the accounts become 33 and the result is 33: stock and emerging show, while
// futures do not, because bit 2 is missing on the account side. Without a deal manager the mask is
// 0 and no market shows.
int CKvtBucketWnd::MarketMask() {
  CDealMgr* deals = DealMgr();
  if (deals == nullptr) return 0;
  const std::string tsid = ServiceId();
  int accounts = deals->GetAccountSupportTrade(tsid);
  // Emerging stocks trade on securities accounts: their market shows where the service offers it (its bit of
  // the service mask) and the user holds such an account; the accounts' own mask has no emerging bit.
  if ((accounts & kMaskStock) != 0) accounts |= kMaskEmerging;
  return accounts & CDealMgr::GetSupportMask(tsid);
}

const CTradeGroupItem* CKvtBucketWnd::CurrentGroup() const { return CKvtViewWnd::GroupOfViewSet(m_viewSet); }

// m_viewSet is set before the rest because CurrentGroup and LoadTabs work from it. The trade bar
// is set up before RecalcToClient, since its height decides where the buttons and the strip go,
// and the tab is selected only after the strip has its size. A selection of -1 from LoadTabs
// selects nothing.
BOOL CKvtBucketWnd::LoadViewSet(int id) {
  const CTradeViewSetItem* set = CKvtViewWnd::FindTradeViewSet(id);
  m_viewSet = id;
  if (set == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtBucketWnd::LoadViewSet() no view set %d", id);
    return FALSE;
  }
  ClearTabs();
  ApplySetTradeBar(*set);
  const int selected = LoadTabs();
  RecalcToClient();
  if (selected >= 0) m_tabs.SelectTab(selected);
  CheckMarketButton(TabTypeOfSet(id));
  RefreshStrip();
  return TRUE;
}

// One bar serves all markets: it is made on first need and afterwards only switched to the
// market's trade kind, with created telling ChangeTrade whether it is new. If the setup fails,
// m_tradeBar stays null and the window goes on without a bar. m_tradeBarVisible carries the user's
// choice from one market to the next.
void CKvtBucketWnd::ApplySetTradeBar(const CTradeViewSetItem& set) {
  if (!set.tradeBar || m_folderMode) {
    DestroyTradeBar(m_tradeBar);
    return;
  }
  const BOOL created = m_tradeBar ? FALSE : TRUE;
  if (!m_tradeBar) {
    auto bar = std::make_unique<CTradeBar>(this);
    if (!SetupContainerTradeBar(bar.get(), ServiceId(), this, set.tradeBarLayout, kTradeBarOwnerViewSet, FALSE)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtBucketWnd: no trade bar for view set %d", set.id);
      return;
    }
    m_tradeBar = std::move(bar);
  }
  m_tradeBar->ChangeTrade(TradeBarKindOfSet(set.tradeBarType), created);
  m_tradeBar->EnableWindow(m_tradeBarVisible);
  m_tradeBar->ShowWindow(m_tradeBarVisible ? SW_SHOW : SW_HIDE);
  m_tradeBar->Invalidate();
}

// The save must come first, because it files the selected tab under the type of the market still
// in m_viewSet.
void CKvtBucketWnd::ChangeMarket(int viewSet) {
  if (viewSet == m_viewSet) return;
  SaveTabState();
  LoadViewSet(viewSet);
}

// The buttons are auto check boxes, which flip themselves when clicked and know nothing of each
// other. This sets every one of them again, so exactly the shown market's button is down.
void CKvtBucketWnd::CheckMarketButton(int tabType) {
  const auto& markets = MarketButtons();
  for (size_t i = 0; i < markets.size() && i < m_marketButtons.size(); ++i)
    m_marketButtons[i]->SetCheck(markets[i].tabType == tabType ? BST_CHECKED : BST_UNCHECKED);
}

CButton* CKvtBucketWnd::GetMarketButton(UINT id) {
  for (const auto& button : m_marketButtons)
    if (static_cast<UINT>(button->GetDlgCtrlID()) == id) return button.get();
  return nullptr;
}

// If the shown market has just been hidden, the first remaining one is opened by sending its
// button's command, so it takes the same path as a click, including the save in ChangeMarket. When
// no market is left, firstShown stays 0 and the current tabs stay.
void CKvtBucketWnd::UpdateMarketButtons() {
  const int mask = MarketMask();
  const auto& markets = MarketButtons();
  bool currentHidden = false;
  UINT firstShown = 0;
  for (size_t i = 0; i < markets.size() && i < m_marketButtons.size(); ++i) {
    const bool shown = (markets[i].marketMask & mask) != 0;
    m_marketButtons[i]->EnableWindow(shown ? TRUE : FALSE);
    m_marketButtons[i]->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (shown && firstShown == 0) firstShown = markets[i].id;
    if (!shown && markets[i].viewSet == m_viewSet) currentHidden = true;
  }
  RecalcToClient();
  if (currentHidden && firstShown != 0) SendMessage(WM_COMMAND, firstShown, 0);
}

// The views and the trade bar hear of the login before the buttons are updated, since that update
// may load another market. A logout leaves the buttons as they are and only drops the cached
// views.
void CKvtBucketWnd::NotifyTradeLogin(BOOL loggedIn, const std::string& tsid) {
  m_tabs.EnableDeal(tsid, loggedIn);
  TellTradeBarOfLogin(m_tradeBar.get(), tsid, loggedIn, 0);
  if (loggedIn) {
    UpdateMarketButtons();
  } else {
    m_tabs.ClearCache();
  }
}

// ---- tabs ----

CBucketTabItem* CKvtBucketWnd::GetTabItem(int tab) const {
  if (tab < 0 || tab >= GetTabCount()) return nullptr;
  return reinterpret_cast<CBucketTabItem*>(m_strip.GetItemData(tab));
}

CVierEvoruM* CKvtBucketWnd::GetTabList(int tab) const {
  return tab >= 0 && tab < GetTabCount() ? dynamic_cast<CVierEvoruM*>(m_strip.GetItemWnd(tab)) : nullptr;
}

// Positions change with every insert, delete and reorder, so a tab is looked up by key each time
// instead of by a remembered index.
int CKvtBucketWnd::FindTabOfKey(const std::string& key) const {
  for (int tab = 0; tab < GetTabCount(); ++tab) {
    const CBucketTabItem* item = GetTabItem(tab);
    if (item != nullptr && item->Key == key) return tab;
  }
  return -1;
}

// Returns the tab to select, or -1 when the market has no group or there is no store. The stored
// tab with ActiveTab 1 wins, and without one the first tab is used. New default tabs are numbered
// from 1 but placed from 0: the name ending in "1" goes to index 0.
int CKvtBucketWnd::LoadTabs() {
  m_tabs.DestroyViews();
  const CTradeGroupItem* group = CurrentGroup();
  if (group == nullptr) return -1;
  m_tabs.SetLocations(*group);
  CBucketOrderMgr* store = GetBucketOrderMgr();
  if (store == nullptr) return -1;
  const int type = TabTypeOfSet(m_viewSet);
  std::vector<CBucketTabItem*> tabs;
  store->GetGroupTabs(Inst, type, &tabs);
  if (tabs.empty()) {
    // A market without buckets starts with three, named after its list; the other windows hear of them.
    for (int n = 1; n <= kDefaultTabs; ++n) {
      const std::string name = group->GetViewDescription(kTabViewSection) + std::to_string(n);
      InsertTab(store->AddTab(GetSafeHwnd(), Inst, type, n - 1, name), n - 1);
    }
    return 0;
  }
  int selected = 0;
  for (int k = 0; k < static_cast<int>(tabs.size()); ++k) {
    InsertTab(tabs[static_cast<size_t>(k)], k);
    if (tabs[static_cast<size_t>(k)]->ActiveTab == 1) selected = k;
  }
  return selected;
}

// Adds the strip item first with no page, then attaches the bucket pointer and creates the list at
// the position the strip gave back, which is also the return value. A null tab, such as a failed
// AddTab, gives -1. If no view can be made the tab still stands, and ActivateSelectedView tries
// again when it is selected.
int CKvtBucketWnd::InsertTab(CBucketTabItem* tab, int index) {
  if (tab == nullptr || CurrentGroup() == nullptr) return -1;
  const int at = m_strip.InsertView(index, tab->Name, nullptr, -1);
  if (at < 0) return -1;
  m_strip.SetItemData(at, reinterpret_cast<DWORD_PTR>(tab));
  if (CViewBase* view = CreateTabView(at, tab->Key)) LoadTabOrders(view, *tab);
  m_tabItems[tab->Key] = tab;
  return at;
}

CViewBase* CKvtBucketWnd::CreateTabView(int index, const std::string& key) {
  const CTradeGroupItem* group = CurrentGroup();
  CViewBase* view = group != nullptr ? m_tabs.AddSectionView(*group, kTabViewSection, index) : nullptr;
  // A list keeps its rows in its tab's bucket.
  if (auto* list = dynamic_cast<CVierEvoruM*>(view)) list->SetBucketKey(key);
  return view;
}

void CKvtBucketWnd::LoadTabOrders(CViewBase* view, const CBucketTabItem& tab) {
  auto* list = dynamic_cast<CVierEvoruM*>(view);
  if (list == nullptr) return;
  std::vector<COrder*> orders;
  tab.GetOrders(&orders);
  // The rows are cleared first, so loading the same tab again does not list its orders twice.
  list->RemoveAllRows();
  list->AddOrders(orders);
}

// A tab may have no page, so the missing list is built here from its bucket. The page then gets
// WM_INITIALUPDATE on each activation, not just the first.
void CKvtBucketWnd::ActivateSelectedView() {
  const int tab = m_tabs.GetSelectedTab();
  if (tab < 0) return;
  CWnd* page = m_strip.GetItemWnd(tab);
  if (page == nullptr) {
    const CBucketTabItem* bucket = GetTabItem(tab);
    CViewBase* view = bucket != nullptr ? CreateTabView(tab, bucket->Key) : nullptr;
    if (view != nullptr) {
      LoadTabOrders(view, *bucket);
      // Selecting the tab again lays the new window over the strip's display area.
      m_strip.SetCurSel(tab);
    }
    page = view;
  }
  if (page == nullptr) return;
  page->SendMessage(WM_INITIALUPDATE, 0, 0);
  page->Invalidate();
}

// Outstanding requests are cancelled before the views are destroyed. m_tabItems is emptied with
// them, so that order events for the old market's keys are ignored from then on.
void CKvtBucketWnd::ClearTabs() {
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  m_tabs.DestroyViews();
  m_tabItems.clear();
  RefreshStrip();
}

void CKvtBucketWnd::SaveTabState() {
  CBucketOrderMgr* store = GetBucketOrderMgr();
  // A negative set must stop here, because TabTypeOfSet would turn it into the stock type and the
  // selection would be stored for the wrong market.
  if (store == nullptr || m_viewSet < 0) return;
  store->SetActiveTab(Inst, TabTypeOfSet(m_viewSet), m_tabs.GetSelectedTab());
  // Before the first trade login read the store there is no file to keep it in.
  if (!store->GetFilePath().empty()) store->Save(std::string());
}

void CKvtBucketWnd::RefreshStrip() {
  if (m_strip.GetSafeHwnd() == nullptr) return;
  m_strip.RefreshCombo();
  // Changing the order of a single tab means nothing.
  m_tabMenu.EnableMenuItem(kTabOrderCmd, MF_BYCOMMAND | (GetTabCount() == 1 ? MF_GRAYED : MF_ENABLED));
}

// The map entry goes first, while the bucket can still be read through the item data. The view is
// destroyed before the strip item, as both calls use the same index and deleting the item would
// shift it to the next tab.
void CKvtBucketWnd::RemoveTabAt(int tab) {
  const CBucketTabItem* bucket = GetTabItem(tab);
  if (bucket == nullptr) return;
  m_tabItems.erase(bucket->Key);
  m_tabs.DestroyTabView(tab);
  m_strip.DeleteItem(tab);
}

// ---- layout ----

void CKvtBucketWnd::RecalcToClient() {
  CRect client;
  GetClientRect(&client);
  // An empty client area, as in a minimized window, is not laid out, so the children keep their
  // last places.
  if (!client.IsRectEmpty()) RecalcLayout(client.Width(), client.Height());
}

// Stacks the trade bar, the row of market buttons and the strip from top to bottom. Disabled
// buttons are skipped without being counted, so the others close up: with the second market
// hidden, the third sits at x 60. In folder mode the bar, the buttons and the toggle give up their
// room and the strip starts at 0.
void CKvtBucketWnd::RecalcLayout(int cx, int cy) {
  const int h = m_folderMode ? 0 : PlaceTradeBar(m_tradeBar.get(), cx);
  int placed = 0;
  for (const auto& button : m_marketButtons) {
    if (button->GetSafeHwnd() == nullptr || !button->IsWindowEnabled()) continue;
    if (m_folderMode) {
      button->MoveWindow(CRect());
      button->ShowWindow(SW_HIDE);
      continue;
    }
    button->MoveWindow(CRect(kMarketButtonWidth * placed, h, kMarketButtonWidth * (placed + 1),
                             h + kMarketButtonHeight));
    ++placed;
  }
  if (m_toggle && m_toggle->GetSafeHwnd() != nullptr) {
    const CRect toggle(cx - kToggleWidth, h, cx, h + kMarketButtonHeight);
    const CRect next(kMarketButtonWidth * placed, h, kMarketButtonWidth * (placed + 1), h + kMarketButtonHeight);
    CRect overlap;
    // The toggle gives way when it would reach into the slot after the last button. With three
    // buttons that slot is 180 to 240: at a width of 260 the toggle takes 244 to 260 and shows, at
    // 250 it takes 234 to 250 and is hidden.
    if (m_folderMode || !m_tradeBar || overlap.IntersectRect(toggle, next)) {
      m_toggle->ShowWindow(SW_HIDE);
    } else {
      m_toggle->MoveWindow(toggle);
      m_toggle->ShowWindow(SW_SHOW);
    }
  }
  const int top = m_folderMode ? 0 : h + kMarketButtonHeight;
  // The bottom is never above the top, so a window lower than the bar and buttons gives the strip
  // an empty rectangle and not an inverted one.
  if (m_strip.GetSafeHwnd() != nullptr) m_strip.MoveWindow(CRect(0, top, cx, std::max(top, cy)));
  Invalidate();
}

// The bar's enabled state stands for shown or hidden, and m_tradeBarVisible keeps it for the next
// market.
void CKvtBucketWnd::ToggleTradeBar() {
  if (!m_tradeBar || m_tradeBar->GetSafeHwnd() == nullptr) return;
  const BOOL shown = m_tradeBar->IsWindowEnabled() ? FALSE : TRUE;
  m_tradeBar->EnableWindow(shown);
  m_tradeBar->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  m_tradeBarVisible = shown;
  RecalcToClient();
  // The parent grows or shrinks at its top by the bar's height, so the buckets stay where they are on screen.
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CRect bar, frame;
  m_tradeBar->GetWindowRect(&bar);
  parent->GetWindowRect(&frame);
  // Showing a bar 30 pixels high gives -30: the parent's top moves from 200 to 170 and its height
  // grows by 30. Hiding it gives +30 and reverses both.
  const int delta = shown ? -bar.Height() : bar.Height();
  CWnd* outer = parent->GetParent();
  if ((parent->GetStyle() & WS_CHILD) != 0 && outer != nullptr) {
    // GetWindowRect answers in screen coordinates, but a child window is moved in those of its own
    // parent.
    ScreenToClient(outer->GetSafeHwnd(), &frame);
    frame.top += delta;
    parent->MoveWindow(frame);
    return;
  }
  // A top-level window is placed by its frame's corner and sized by its client area: its frame stays as it is.
  CRect client;
  parent->GetClientRect(&client);
  parent->MoveWindow(frame.left, frame.top + delta, client.Width(), client.Height() - delta);
}

// ---- the tab menu ----

int CKvtBucketWnd::ShowText(UINT id, UINT type, int value) {
  const std::string text = value >= 0 ? StrFormat(LoadString(id).c_str(), value) : LoadString(id);
  return kvShowMessageStr(GetSafeHwnd(), text, type);
}

// An empty string means the user cancelled. It cannot be confused with an accepted name, because
// the dialog refuses empty ones.
std::string CKvtBucketWnd::AskTabName(UINT title, UINT prompt, const std::string& initial) {
  CCaptionDlg dialog(this, LoadString(title), LoadString(prompt));
  dialog.SetInitialText(initial);
  dialog.SetCheckAsFileName(TRUE);
  return dialog.DoModal() == IDOK ? dialog.GetResult() : std::string();
}

void CKvtBucketWnd::NewTab() {
  CBucketOrderMgr* store = GetBucketOrderMgr();
  if (store == nullptr || CurrentGroup() == nullptr) return;
  const int count = GetTabCount();
  if (count >= kMaxBucketTabs) {
    ShowText(IDS_TOO_MANY_TABS, MB_OK, kMaxBucketTabs);
    return;
  }
  const std::string name = AskTabName(IDS_NEW_TAB_TITLE, IDS_NEW_TAB_PROMPT, std::string());
  if (name.empty()) return;
  const int type = TabTypeOfSet(m_viewSet);
  if (store->IsTabNameUsed(Inst, type, name)) {
    ShowText(IDS_TAB_NAME_USED, MB_OK);
    return;
  }
  // count serves both as the store's position and as the strip's index, so the new tab goes to the
  // end in both.
  const int tab = InsertTab(store->AddTab(GetSafeHwnd(), Inst, type, count, name), count);
  if (tab >= 0) SelectTabAndActivate(tab);
  RefreshStrip();
}

void CKvtBucketWnd::DeleteTab() {
  CBucketOrderMgr* store = GetBucketOrderMgr();
  if (store == nullptr) return;
  // The last tab cannot be deleted, so a loaded market keeps at least one bucket for incoming
  // orders.
  if (GetTabCount() == 1) {
    ShowText(IDS_LAST_TAB, MB_OK);
    return;
  }
  const int tab = m_tabs.GetSelectedTab();
  const CBucketTabItem* bucket = GetTabItem(tab);
  if (bucket == nullptr || ShowText(IDS_DELETE_TAB, MB_OKCANCEL) != IDOK) return;
  // The key is copied because the window lets go of the bucket before the store removes it, and
  // the store is then told by key alone.
  const std::string key = bucket->Key;
  RemoveTabAt(tab);
  store->RemoveTab(GetSafeHwnd(), key);
  ActivateSelectedView();
  RefreshStrip();
}

void CKvtBucketWnd::RenameTab() {
  CBucketOrderMgr* store = GetBucketOrderMgr();
  const int tab = m_tabs.GetSelectedTab();
  const CBucketTabItem* bucket = GetTabItem(tab);
  if (store == nullptr || bucket == nullptr) return;
  const std::string name = AskTabName(IDS_RENAME_TAB_TITLE, IDS_RENAME_TAB_PROMPT, m_strip.GetItemText(tab));
  if (name.empty()) return;
  if (store->IsTabNameUsed(Inst, TabTypeOfSet(m_viewSet), name)) {
    ShowText(IDS_TAB_NAME_USED, MB_OK);
    return;
  }
  m_strip.SetItemText(tab, name);
  // This window has already changed its caption. Its handle goes along as the sender, so ApplySync
  // can ignore the event that comes back.
  store->RenameTab(GetSafeHwnd(), bucket->Key, name);
  RefreshStrip();
}

void CKvtBucketWnd::ReorderTabs() {
  CBucketOrderMgr* store = GetBucketOrderMgr();
  if (store == nullptr) return;
  const int type = TabTypeOfSet(m_viewSet);
  std::vector<CBucketTabItem*> tabs;
  store->GetGroupTabs(Inst, type, &tabs);
  if (tabs.empty()) return;
  const int selected = m_tabs.GetSelectedTab();
  CChangeTabOrderDlg dialog(&tabs, this);
  dialog.SetSelectedIndex(selected);
  if (dialog.DoModal() != IDOK) return;
  store->ReorderTabs(GetSafeHwnd(), Inst, type, &tabs);
  // The tabs are built again from the store, which now holds the new order, instead of being moved
  // one by one.
  LoadViewSet(m_viewSet);
  SelectTabAndActivate(selected);
  RefreshStrip();
}

// ---- the store's changes ----

void CKvtBucketWnd::ApplySync(const BucketSyncEvent* event) {
  if (event == nullptr || event->SenderWnd == GetSafeHwnd() || event->Inst != Inst ||
      event->Type != TabTypeOfSet(m_viewSet))
    return;
  const std::string key = event->TabItem != nullptr ? event->TabItem->Key : std::string();
  switch (event->Kind) {
    case BUCKET_TAB_ADDED:
      if (CurrentGroup() == nullptr) return;
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CKvtBucketWnd::OnSyncData add new tab");
      InsertTab(event->TabItem, event->Index);
      break;
    case BUCKET_TAB_NAME_CHANGED: {
      const int tab = FindTabOfKey(key);
      if (tab >= 0) m_strip.SetItemText(tab, event->TabItem->Name);
      break;
    }
    case BUCKET_TAB_REMOVED: {
      const int tab = FindTabOfKey(key);
      if (tab >= 0) RemoveTabAt(tab);
      break;
    }
    case BUCKET_TABS_REORDERED: {
      CBucketOrderMgr* store = GetBucketOrderMgr();
      std::vector<CBucketTabItem*> order;
      if (store != nullptr) store->GetGroupTabs(Inst, event->Type, &order);
      // The selected tab is remembered by its bucket, because the moves below change the indexes.
      const CBucketTabItem* shown = GetTabItem(m_tabs.GetSelectedTab());
      for (int k = 0; k < static_cast<int>(order.size()) && k < GetTabCount(); ++k) {
        // Places before k are already settled, so the wanted tab is taken from further right. For
        // A, B, C and the order C, A, B: at k = 0 C is found at 2 and moved to 0, after which A
        // and B are in place and are skipped.
        const int from = FindTabOfKey(order[static_cast<size_t>(k)]->Key);
        if (from < 0 || from == k) continue;
        // The strip moves no tab: the tab is taken out and put in again with its caption, bucket and list.
        const std::string caption = m_strip.GetItemText(from);
        const DWORD_PTR data = m_strip.GetItemData(from);
        CWnd* page = m_strip.GetItemWnd(from);
        m_strip.DeleteItem(from);
        const int at = m_strip.InsertView(k, caption, nullptr, -1);
        m_strip.SetItemData(at, data);
        // The existing page is attached again instead of being rebuilt, so the list window
        // survives the move.
        m_strip.SetHandle(at, page);
      }
      if (shown != nullptr) m_strip.SetCurSel(FindTabOfKey(shown->Key));
      break;
    }
    case BUCKET_ORDER_ADDED: case BUCKET_ORDER_UPDATED: case BUCKET_ORDER_REMOVED: {
      // Order events go straight to the list of their tab. They return without RefreshStrip, as no
      // caption or tab position has changed.
      if (m_tabItems.count(key) == 0) return;
      const int tab = FindTabOfKey(key);
      CWnd* page = tab >= 0 ? m_strip.GetItemWnd(tab) : nullptr;
      if (page != nullptr)
        page->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdBucketSync, reinterpret_cast<LPARAM>(event));
      return;
    }
    default:
      return;
  }
  RefreshStrip();
}

// ---- orders from elsewhere ----

BOOL CKvtBucketWnd::CheckOrder(COrder* order) {
  order->flag = kOrderFlagListed;
  int result = kCheckSymbolUnknown;
  int tradeType = order->tradeType;
  switch (order->dealType) {
    case kDealTypeStock: case kDealTypeHongKong: case kDealTypeEmerging: {
      const PoolKey key(order->symbolId);
      // A symbol missing from the pool is still accepted if the quote side knows it. IsValid then
      // gets a null key.
      SymbolInfo info{};
      if (key.Get() != nullptr || HQGetTradeSymbolInfo2(order->symbolId, &info))
        result = order->IsValid(key.Get(), nullptr, kCheckNewOrder);
      tradeType = CVierEvoru::kAnyTradeType;
      break;
    }
    case kDealTypeOptionPair: {
      const PoolKey first(order->symbolId);
      const PoolKey second(order->symbolId2);
      // Both legs must be known. With one missing, the result stays at "symbol unknown".
      if (first.Get() != nullptr && second.Get() != nullptr)
        result = order->IsValid(first.Get(), second.Get(), kCheckNewOrder);
      break;
    }
    case kDealTypeFuturesCombo: {
      std::string combined;
      // The combination is looked up as a single symbol made from both legs, so one key is enough
      // here.
      COrderUtil::MakeFutureMProdID(order->symbolId, order->symbolId2, &combined);
      const PoolKey key(combined);
      if (key.Get() != nullptr) result = order->IsValid(key.Get(), nullptr, kCheckNewOrder);
      break;
    }
    case kDealTypeFutures: case kDealTypeOption: {
      const PoolKey key(order->symbolId);
      if (key.Get() != nullptr) result = order->IsValid(key.Get(), nullptr, kCheckNewOrder);
      break;
    }
    default:
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtBucketWnd: an order of deal kind %d has no bucket", order->dealType);
      return FALSE;
  }
  if (result == kCheckPassed) return TRUE;
  return CVierEvoru::AskToTakeFailedOrder(GetSafeHwnd(), result, order->symbolId, tradeType) == 1 ? TRUE : FALSE;
}

// Takes one order or a vector of them, depending on the code, and returns 0 when nothing was
// stored. The first order's kind picks the market for the whole request, and the window switches
// to it before the checks, so that market stays open even if an order is then refused. The orders
// go into the bucket of the selected tab.
LRESULT CKvtBucketWnd::TakeOrders(WPARAM code, LPARAM lParam) {
  std::vector<COrder*> single;
  const std::vector<COrder*>* orders = nullptr;
  if (code == kTradeViewCmdToBucket) {
    if (lParam == 0) return 0;
    single.push_back(reinterpret_cast<COrder*>(lParam));
    orders = &single;
  } else {
    orders = reinterpret_cast<const std::vector<COrder*>*>(lParam);
  }
  if (orders == nullptr || orders->empty() || orders->front() == nullptr) return 0;
  const int set = ViewSetOfDealKind(orders->front()->dealType);
  if (set < 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtBucketWnd: orders of deal kind %d have no bucket",
              orders->front()->dealType);
    return 0;
  }
  if (set != m_viewSet) {
    SaveTabState();
    LoadViewSet(set);
  }
  // One order the user does not take cancels the whole request: nothing is stored.
  for (COrder* order : *orders)
    if (order == nullptr || !CheckOrder(order)) return 0;
  const int tab = m_tabs.GetSelectedTab();
  const CBucketTabItem* bucket = GetTabItem(tab);
  CBucketOrderMgr* store = GetBucketOrderMgr();
  if (bucket == nullptr || store == nullptr) return 0;
  for (COrder* order : *orders) {
    if (order->account.empty()) CVierEvoru::FillOrderAccount(order, AccountKindOfDeal(order->dealType));
    // The store writes the new key into the caller's order. The list gets the same orders through
    // the message below, so they must carry their keys by then.
    store->AddOrder(GetSafeHwnd(), bucket->Key, order, &order->orderKey);
  }
  CWnd* page = m_strip.GetItemWnd(tab);
  return page != nullptr ? page->SendMessage(WM_TRADE_VIEW_COMMAND, code, lParam) : 0;
}

// ---- what the views ask ----

BOOL CKvtBucketWnd::ShowQueryView(int dealKind) {
  CMainFrame* frame = Services().firstMainFrame ? Services().firstMainFrame() : nullptr;
  if (frame == nullptr) return FALSE;
  auto* tradeView = dynamic_cast<CKvtViewInterface*>(frame->GetTradeGroupWindow());
  const TradeViewLocation query = tradeView != nullptr ? tradeView->GetViewLocation(kLocationQueryView)
                                                        : TradeViewLocation{};
  // A negative index becomes view 0. Without this, -1 would turn into 65535 in the high word of
  // the message.
  const int view = std::max(query.viewIndex, 0);
  const int group = CKvtViewWnd::GroupOfDealKind(dealKind);
  // The group travels in the low word and the view in the high word. The message is posted, so
  // TRUE means only that the request was made, not that the view is open.
  frame->PostMessage(WM_TRADE_OPEN_ORDER, MAKELONG(static_cast<WORD>(group), static_cast<WORD>(view)), 0);
  return TRUE;
}
