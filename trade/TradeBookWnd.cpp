/*
 * Hosts the trade book's tabs: it builds them from the layout text of the active service, passes
 * activation and orders to the selected view, and hands requests for other windows to a main
 * frame. LoadTradeBook needs the tab control to exist already, and sets m_loaded as its last step;
 * a logout clears the flag. Until it is set, view locations come from a fixed answer and not from
 * the tabs.
 */
#include "trade/TradeBookWnd.h"

#include <vector>

#include "config/ConfigXmlMgr.h"
#include "config/TradeGroupItem.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/LayoutBuilder.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/ViewBase.h"
#include "ext/ui/ViewConstants.h"
#include "frame/MainFrame.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/ui/Messages.h"
#include "trade/KvtViewConstants.h"
#include "trade/KvtViewWnd.h"
#include "trade/views/ViewTabContainer.h"

namespace {
constexpr int kFirstBookTab = 0;
// Before the first load the book's order bucket is its first view; every other kind is nowhere.
constexpr TradeViewLocation kUnloadedBucket{0, 0};
}  // namespace

CTradeBookWnd::CTradeBookWnd() = default;
CTradeBookWnd::~CTradeBookWnd() = default;

int CTradeBookWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_tabs.Create()) return -1;
  // Registered only once the tabs exist, so a failed creation adds no handle to the notify list;
  // OnDestroy removes the same handle.
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  return 0;
}

void CTradeBookWnd::OnDestroy() {
  // The pending request is cancelled while the views still exist, and the notify entry is removed
  // while the window still has its handle, so both come before the base handler.
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  m_tabs.DestroyViews();
  m_tabs.ClearCache();
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CWnd::OnDestroy();
}

void CTradeBookWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimised window reports a size of 0 by 0; skipping it leaves the tabs at their last
  // placement.
  if (cx > 0 && cy > 0 && m_tabs.Tab().GetSafeHwnd() != nullptr && m_tabs.Tab().IsWindowEnabled())
    m_tabs.Place(CRect(0, 0, cx, cy));
}

BOOL CTradeBookWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return TakeTabChange(lParam) ? TRUE : CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CTradeBookWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADEVIEW_ACTIVATE:
      ActivateSelectedView();
      return 0;
    case WM_TRADEVIEW_SELECT_TAB:
      SelectTabAndActivate(kFirstBookTab);
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

// Looked up on each call, so no group pointer is held across a reload; the result can be null.
const CTradeGroupItem* CTradeBookWnd::BookGroup() const {
  return ConfigXmlMgr().GetTradeLayoutMgr().FindGroup(kTradeBookGroupId);
}

void CTradeBookWnd::LoadTradeBook() {
  const std::string tsid = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
  const std::string xml = CLayoutBuilder::GetTradeBookXML(tsid);
  // A failure returns before the tabs are touched, so the current tabs and m_loaded stay as they
  // were.
  if (xml.empty() || !ConfigXmlMgr().GetTradeLayoutMgr().LoadGroupFromString(xml, kTradeBookGroupId, 0)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeBookWnd::LoadTradeBook() no trade book for %s", tsid.c_str());
    return;
  }
  const CTradeGroupItem* group = BookGroup();
  if (group == nullptr || m_tabs.Tab().GetSafeHwnd() == nullptr) return;
  // An earlier login's tabs go: the book holds exactly the tabs of the text it was built from.
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  m_tabs.DestroyViews();
  m_tabs.LoadGroup(*group, FALSE);
  CRect client;
  GetClientRect(&client);
  // With an empty client area the placement is left to the next OnSize that brings a real size.
  if (client.Width() > 0 && client.Height() > 0) m_tabs.Place(client);
  SelectTabAndActivate(kFirstBookTab);
  // Set after the first tab is activated: on a first load, a location asked for during that
  // activation still gets the unloaded answer.
  m_loaded = true;
}

// A login only enables the service's tabs here; building them is LoadTradeBook's work. A logout
// also drops the cache and returns GetViewLocation to its unloaded answers.
void CTradeBookWnd::NotifyTradeLogin(BOOL loggedIn, const std::string& tsid) {
  m_tabs.EnableDeal(tsid, loggedIn);
  if (loggedIn) return;
  m_tabs.ClearCache();
  m_loaded = false;
}

void CTradeBookWnd::ActivateSelectedView() {
  CViewBase* view = m_tabs.ActiveOrNewView(BookGroup());
  if (view == nullptr) return;
  // Sent, not posted, so the view has handled its initial update before it is marked for
  // repainting.
  view->SendMessage(WM_INITIALUPDATE, 0, 0);
  view->Invalidate();
}

TradeViewLocation CTradeBookWnd::GetViewLocation(int kind) {
  if (!m_loaded) return kind == kLocationOrderBucket ? kUnloadedBucket : TradeViewLocation{};
  return m_tabs.GetLocation(kind);
}

int CTradeBookWnd::GetGroupIndex() {
  if (m_tabs.Tab().GetSafeHwnd() == nullptr) return kTradeGroupNone;
  // Translates tab positions to group numbers, which do not follow the tab order: the third tab is
  // group 11 and the fourth is 9. Reordering the book's tabs means changing this table.
  switch (m_tabs.GetSelectedTab()) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 11;
    case 3: return 9;
    default: return kTradeGroupNone;
  }
}

CMainFrame* CTradeBookWnd::FirstMainFrame() const {
  // The service is a callable that may be unset, so it is tested before the call; callers must
  // expect null in either case.
  return Services().firstMainFrame ? Services().firstMainFrame() : nullptr;
}

BOOL CTradeBookWnd::ShowQueryView(int dealKind) {
  CMainFrame* frame = FirstMainFrame();
  if (frame == nullptr) return FALSE;
  auto* tradeView = dynamic_cast<CKvtViewInterface*>(frame->GetTradeGroupWindow());
  const TradeViewLocation query = tradeView != nullptr ? tradeView->GetViewLocation(kLocationQueryView)
                                                       : TradeViewLocation{};
  // A negative index means no located view. It must become 0 before the cast below, since -1 as a
  // WORD would be 65535.
  const int view = query.viewIndex < 0 ? 0 : query.viewIndex;
  // The low word carries the group and the high word the view: group 3 with view 2 travels as
  // 0x00020003. The message is posted, so TRUE says it was queued, not that the view has opened.
  return frame->PostMessage(WM_TRADE_OPEN_ORDER,
                            MAKELONG(static_cast<WORD>(CKvtViewWnd::GroupOfDealKind(dealKind)), static_cast<WORD>(view)),
                            0);
}

BOOL CTradeBookWnd::PostLocationRequest(WPARAM wParam, LPARAM lParam) {
  // The book lives in a dialog of the frame manager: the frame it serves is the first main frame.
  CMainFrame* frame = OwnerFrame() != nullptr ? OwnerFrame() : FirstMainFrame();
  return frame != nullptr ? frame->PostMessage(WM_TRADE_OPEN_ORDER, wParam, lParam) : FALSE;
}

void CTradeBookWnd::SetPendingOrders(std::vector<std::unique_ptr<COrder>> orders) {
  // Exactly one order is accepted; an empty list, several orders or a null one does nothing. The
  // list is taken by value, so its orders are freed on return and the frame needs a copy of its
  // own.
  if (orders.size() != 1 || orders.front() == nullptr) return;
  CMainFrame* frame = FirstMainFrame();
  if (frame == nullptr) return;
  auto copy = std::make_unique<COrder>(*orders.front());
  // The frame owns the copy once it took the message.
  frame->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdOrderEntry, reinterpret_cast<LPARAM>(copy.release()));
}

BOOL CTradeBookWnd::SendToLocatedView(int kind, LPARAM lParam) {
  const TradeViewLocation location = GetViewLocation(kind);
  // A negative location keeps the selected tab, and the orders go to the view shown there.
  if (location.viewIndex >= 0 && location.viewIndex != m_tabs.GetSelectedTab()) {
    SelectTabAndActivate(location.viewIndex);
  }
  CViewBase* view = m_tabs.GetView(m_tabs.GetSelectedTab());
  if (view == nullptr || view->GetSafeHwnd() == nullptr) return FALSE;
  // A tab container takes the orders into the inner tab the first order names (the one shown for -1).
  auto* container = dynamic_cast<CViewTabContainer*>(view);
  // The list stays the caller's. It is passed on with SendMessage, which returns after the view
  // has handled it, so the pointer has to stay valid only for this call.
  const auto* orders = reinterpret_cast<const std::vector<COrder*>*>(lParam);
  if (container != nullptr && orders != nullptr && !orders->empty() && orders->front() != nullptr) {
    // The first order's tab decides for the whole list: with 2 there and inner tab 0 shown, the
    // container switches to 2 and all the orders go to that view.
    const int inner = orders->front()->tab;
    if (inner >= 0 && inner != container->GetSelectedTab()) container->SelectTab(inner);
    CViewBase* target = container->GetActiveSubView();
    if (target == nullptr || target->GetSafeHwnd() == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeBookWnd::SendToLocatedView the container has no inner tab %d", inner);
      return FALSE;
    }
    target->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, lParam);
    return TRUE;
  }
  // Plain views arrive here, and so does a container given a null or empty list or a null first
  // order. TRUE means the message was sent; the view's own answer is not looked at.
  view->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, lParam);
  return TRUE;
}

void CTradeBookWnd::ShorEvoruGroup(int, int, int, std::unique_ptr<COrder> order) {
  if (!order) return;
  // Without a frame or its pane manager nothing opens, and the order is still freed on return.
  CMainFrame* frame = FirstMainFrame();
  CTradePaneManager* panes = frame != nullptr ? frame->GetTradePaneManager() : nullptr;
  // The pane's form copies the order (the trade panes' command that opens a given order); the given one goes
  // with this call.
  if (panes != nullptr) panes->OpenOrderInTradeBar(kCmdOpenGivenOrder, order.get(), -1);
}
