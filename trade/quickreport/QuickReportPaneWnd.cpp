/*
 * Hosts one trade view at a time and swaps it when the settings' Layout calls for another.
 * RebuildViews is the centre: it drops the old windows and objects, builds a new list, makes one
 * window and records its kind in m_activeKind. Sizing, relayed messages and requeries then find
 * their target through GetActiveView, which gives null until that kind is recorded. Trade commands
 * pass between the view and the main frame under the sync type, while a changed Layout, or a trade
 * login under the mini trade Layout, leads back to RebuildViews.
 */
#include "trade/quickreport/QuickReportPaneWnd.h"

#include <cstring>
#include <utility>

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "frame/MainFrame.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "platform/ui/DC.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeViewFutOptPrivilege.h"
#include "trade/accounts/ModeViewFutOptTFXQueryOI.h"
#include "trade/accounts/ModeViewHKStockHolding.h"
#include "trade/accounts/ModeViewHtmlDlg.h"
#include "trade/accounts/ModeViewStockBankBalance.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "trade/accounts/ModeViewStockMoneyBalance.h"
#include "trade/accounts/ModeViewStockTrans.h"
#include "trade/accounts/ModeViewStockUnGain.h"
#include "trade/minitrade/MiniTradeDlgReport.h"
#include "trade/quickreport/QuickReportConstants.h"
#include "trade/quickreport/QuickReportPane.h"


namespace {

// The owner main frame of a window: the CMainFrame among its parents; null outside one.
CMainFrame* QuickOwnerMainFrame(const CWnd* wnd) {
  // The search starts at the parent, so a main frame passed in is not found as its own owner.
  for (CWnd* w = wnd != nullptr ? wnd->GetParent() : nullptr; w != nullptr; w = w->GetParent())
    if (auto* frame = dynamic_cast<CMainFrame*>(w)) return frame;
  return nullptr;
}

}  // namespace

// Objects only, no windows: GetPanel has an answer from here on, and RebuildViews later replaces
// this list with one made for the real settings.
CQuickReportPaneWnd::CQuickReportPaneWnd() { BuildViewList(QRL_STOCK_ORDERS, 0); }

// The windows go while their view objects still exist; the objects are freed afterwards with
// m_views. Windows already destroyed in OnDestroy are passed over by the handle check.
CQuickReportPaneWnd::~CQuickReportPaneWnd() { DestroyViewWindows(); }

bool CQuickReportPaneWnd::Register(std::function<bool()> isEditSystemPage) {
  QuickReportModeHooks hooks;
  // The lambda looks up the active service at each call, so a later change of service is seen
  // without registering again. It answers 0 while there is no trade library.
  hooks.activeAccountSupport = [] {
    CDealMgr* deal = DealMgr();
    return deal != nullptr ? deal->GetAccountSupportTrade(deal->GetActServiceTSID()) : 0;
  };
  hooks.isEditSystemPage = std::move(isEditSystemPage);
  SetQuickReportModeHooks(std::move(hooks));
  return RegisterPaneWndClass(PM_QUICKREPORT, RUNTIME_CLASS(CQuickReportPaneWnd));
}

// The order and fill lists of all markets, and any value not named here, fall to the panel.
// Overseas and stock holdings share one kind; BuildViewList tells them apart by the mode it gives
// the view.
int CQuickReportPaneWnd::ViewKindOf(int layout) {
  switch (layout) {
    case QRL_STOCK_HOLDINGS:
    case QRL_OVERSEAS_HOLDINGS:
    case QRL_HOLDINGS: return kViewHolding;
    case QRL_FUTOPT_POSITIONS: return kViewOpenInterest;
    case QRL_HTML_VIEW_3:
    case QRL_HTML_VIEW_4: return kViewHtml;
    case QRL_MINI_TRADE: return kViewMiniTrade;
    case QRL_FUTOPT_EQUITY: return kViewEquity;
    case QRL_STOCK_UNREALIZED: return kViewUnrealized;
    case QRL_STOCK_TRANSACTIONS: return kViewTransactions;
    case QRL_BANK_BALANCE: return kViewBankBalance;
    case QRL_MONEY_BALANCE: return kViewMoneyBalance;
    default: return kViewPanel;
  }
}

CQuickReportModeData* CQuickReportPaneWnd::GetQuickReportModeData() const {
  return dynamic_cast<CQuickReportModeData*>(GetModeData(PM_QUICKREPORT));
}

// Needs both a matching kind and a live window, so callers get null before the first build, after
// a failed one and once the windows are destroyed. Each caller has to test for that.
CResizeDialog* CQuickReportPaneWnd::GetActiveView() const {
  for (const ViewSlot& slot : m_views)
    if (slot.kind == m_activeKind && slot.view->GetSafeHwnd() != nullptr) return slot.view.get();
  return nullptr;
}

CQuickReportPane* CQuickReportPaneWnd::GetPanel() const {
  for (const ViewSlot& slot : m_views)
    if (slot.kind == kViewPanel) return static_cast<CQuickReportPane*>(slot.view.get());
  return nullptr;
}

std::vector<int> CQuickReportPaneWnd::GetViewKinds() const {
  std::vector<int> kinds;
  for (const ViewSlot& slot : m_views) kinds.push_back(slot.kind);
  return kinds;
}

// The Layout and the deal type go into the constructors, so a view can't take on a new value of
// either here without a new list. The HTML slot exists only for its two Layouts, which shifts the
// slots after it: look slots up by kind, not by index.
void CQuickReportPaneWnd::BuildViewList(int layout, int dealType) {
  m_views.clear();
  m_views.push_back({kViewPanel, std::make_unique<CQuickReportPane>(this)});
  m_views.push_back({kViewHolding, std::make_unique<CModeViewStockHolding>(
                                       layout == QRL_OVERSEAS_HOLDINGS ? kHoldingModeHK : kHoldingModeStock, nullptr)});
  m_views.push_back({kViewOpenInterest, std::make_unique<CModeViewFutOptTFXQueryOI>()});
  m_views.push_back({kViewHKHolding, std::make_unique<CModeViewHKStockHolding>()});
  m_views.push_back({kViewMiniTrade, std::make_unique<CMiniTradeDlgReport>(dealType)});
  if (layout == QRL_HTML_VIEW_3 || layout == QRL_HTML_VIEW_4)
    m_views.push_back({kViewHtml, std::make_unique<CModeViewHtmlDlg>(
                                      layout == QRL_HTML_VIEW_3 ? kHtmlReportItemOrders : kHtmlReportItemMatches, nullptr)});
  m_views.push_back({kViewEquity, std::make_unique<CModeViewFutOptPrivilege>()});
  m_views.push_back({kViewTransactions, std::make_unique<CModeViewStockTrans>()});
  m_views.push_back({kViewUnrealized, std::make_unique<CModeViewStockUnGain>()});
  m_views.push_back({kViewBankBalance, std::make_unique<CModeViewStockBankBalance>()});
  m_views.push_back({kViewMoneyBalance, std::make_unique<CModeViewStockMoneyBalance>()});
}

void CQuickReportPaneWnd::DestroyViewWindows() {
  for (ViewSlot& slot : m_views)
    if (slot.view != nullptr && slot.view->GetSafeHwnd() != nullptr) slot.view->DestroyWindow();
}

// The panel is recognised by its slot kind, the others by their type. The HTML and mini trade
// views have their own CreateView and are tried first; the account views go through the common
// Create. A type that matches none gives FALSE, which RebuildViews logs.
BOOL CQuickReportPaneWnd::CreateViewWindow(ViewSlot& slot) {
  if (slot.kind == kViewPanel) return static_cast<CQuickReportPane*>(slot.view.get())->CreatePanel(this);
  if (auto* html = dynamic_cast<CModeViewHtmlDlg*>(slot.view.get())) return html->CreateView(this);
  if (auto* mini = dynamic_cast<CMiniTradeDlgReport*>(slot.view.get())) return mini->CreateView(this);
  if (auto* account = dynamic_cast<CAccountViewBase*>(slot.view.get())) return account->Create(this, 1);
  return FALSE;
}

void CQuickReportPaneWnd::RefreshViewAccounts(ViewSlot& slot) {
  if (slot.kind == kViewPanel)
    static_cast<CQuickReportPane*>(slot.view.get())->RefreshAccounts();
  else if (auto* html = dynamic_cast<CModeViewHtmlDlg*>(slot.view.get()))
    html->RefreshAccount();
  else if (auto* account = dynamic_cast<CAccountViewBase*>(slot.view.get()))
    account->Refresh();
}

// Windows are destroyed before their objects are deleted. On a failure the new list stays but
// m_activeKind remains -1, so relayed messages find no view and are dropped until a later rebuild
// succeeds.
BOOL CQuickReportPaneWnd::RebuildViews() {
  DestroyViewWindows();
  m_views.clear();
  m_activeKind = -1;
  const CQuickReportModeData* mode = GetQuickReportModeData();
  const int layout = mode != nullptr ? mode->GetLayout() : QRL_STOCK_ORDERS;
  BuildViewList(layout, mode != nullptr ? mode->GetMiniTradeDealType() : 0);
  const int kind = ViewKindOf(layout);
  ViewSlot* active = nullptr;
  for (ViewSlot& slot : m_views)
    if (slot.kind == kind) {
      active = &slot;
      break;
    }
  if (active == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CQuickReportPaneWnd::RebuildViews() no view for layout %d", layout);
    return FALSE;
  }
  if (!CreateViewWindow(*active)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickReportPaneWnd::RebuildViews() the view of layout %d is not made", layout);
    return FALSE;
  }
  // Set only once the window exists. The relayout is sent, not posted, so the view is laid out
  // before it gets its accounts and is shown; the owner frame follows by post, after this call is
  // done.
  m_activeKind = kind;
  active->view->SendMessage(WM_COMMAND, kQuickCmdRelayout, 0);
  RefreshViewAccounts(*active);
  active->view->ShowWindow(SW_SHOW);
  active->view->PostMessage(WM_SET_OWNER_FRAME, 0, reinterpret_cast<LPARAM>(QuickOwnerMainFrame(this)));
  return TRUE;
}

// The pane sends itself its current size so that OnSize places the new view, as no real size
// change follows a rebuild. A client area of 300 by 200 gives the view the rectangle 0, 0, 300,
// 200. The requery is posted and so runs after the move.
void CQuickReportPaneWnd::StartActiveView() {
  CRect client;
  GetClientRect(&client);
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  PostToActiveView(WM_TRADE_REQUERY, 0, 0);
}

void CQuickReportPaneWnd::PostToActiveView(UINT message, WPARAM wParam, LPARAM lParam) {
  if (CResizeDialog* view = GetActiveView()) view->PostMessage(message, wParam, lParam);
}

void CQuickReportPaneWnd::InitialUpdate() {
  if (RebuildViews()) StartActiveView();
  CPaneWnd::InitialUpdate();
}

int CQuickReportPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  return 0;
}

// The parent gets WM_DESTROY while its child windows still exist, so the view's window is taken
// down here first. The objects stay in m_views until the destructor, and GetPanel still returns
// one.
void CQuickReportPaneWnd::OnDestroy() {
  DestroyViewWindows();
  CPaneWnd::OnDestroy();
}

void CQuickReportPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimised or empty pane leaves the view at its last size instead of squeezing it to nothing.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  m_viewRect = CRect(0, 0, cx, cy);
  if (CResizeDialog* view = GetActiveView()) view->MoveWindow(m_viewRect, TRUE);
}

void CQuickReportPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  ActivateFrame();
  CPaneWnd::OnLButtonDown(flags, point);
}

void CQuickReportPaneWnd::OnRButtonDown(UINT flags, CPoint point) {
  ActivateFrame();
  CPaneWnd::OnRButtonDown(flags, point);
}

void CQuickReportPaneWnd::OnDraw(CDC* dc) {
  const CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kQuickReportBackColor));
}

// Prints a centred line of text in place of the view's contents. Without a colour set OnDraw fills
// nothing, but the text is still drawn, in the colours the device context already has.
void CQuickReportPaneWnd::PrintContent(CDC* dc, int) {
  const CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr) return;
  OnDraw(dc);
  CRect client;
  GetClientRect(&client);
  if (colors != nullptr) {
    dc->SetTextColor(colors->GetColor(kQuickReportTextColor));
    dc->SetBkColor(colors->GetColor(kQuickReportBackColor));
  }
  dc->DrawText(LoadString(IDS_QUICK_REPORT_PRINT), &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

std::string CQuickReportPaneWnd::GetTitle(BOOL) {
  const std::string name = LoadString(IDS_MODE_NAME_BASE + PM_QUICKREPORT);
  const CQuickReportModeData* mode = GetQuickReportModeData();
  const UINT titleId = GetQuickReportLayoutTitle(mode != nullptr ? mode->GetLayout() : QRL_STOCK_ORDERS);
  const std::string title = titleId != 0 ? LoadString(titleId) : std::string();
  // A Layout with no title, or with an empty title string, shows the mode's name with a space in
  // front.
  return title.empty() ? " " + name : title;
}

void CQuickReportPaneWnd::OnSuspend(BOOL suspend) {
  // A redraw held back during suspension is done once on resuming; clearing the flag keeps the
  // next resume from repeating it.
  if (suspend || !IsRedrawPending()) return;
  Invalidate();
  SetRedrawPending(FALSE);
}

void CQuickReportPaneWnd::ShowToolPane(BOOL show) {
  if (show) PostToActiveView(WM_TRADE_REQUERY, 0, 0);
}

BOOL CQuickReportPaneWnd::PrepareClose() {
  const BOOL closing = CPaneWnd::PrepareClose();
  return closing;
}

void CQuickReportPaneWnd::EditSettings() {
  CQuickReportModeData* mode = GetQuickReportModeData();
  if (mode == nullptr) return;
  // Kept as a plain number, since the settings object may hold the new Layout once the sheet
  // closes. Only a changed Layout rebuilds; a changed sync type needs nothing, as it is read
  // afresh for each message.
  const int before = mode->GetLayout();
  if (!EditModeSettings(GetModeSettingsSheet(PM_QUICKREPORT))) return;
  if (mode->GetLayout() == before) return;
  RebuildAndStart();
}

void CQuickReportPaneWnd::RebuildAndStart() {
  Invalidate();
  UpdateFrameTabs();
  if (RebuildViews()) StartActiveView();
}

BOOL CQuickReportPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CQuickReportModeData* mode = GetQuickReportModeData();
  switch (id) {
    case kQuickCmdSettings:
      EditSettings();
      return TRUE;
    case kQuickCmdSyncNone:
    case kQuickCmdSyncBoth:
    case kQuickCmdSyncToFrame:
    case kQuickCmdSyncFromPages:
      // The type is the id's distance from kQuickCmdSyncNone less one: that id itself gives -1,
      // the next one 0. The ids must stay consecutive, and OnPrepareContextMenu uses the same sum
      // for its check mark.
      if (mode != nullptr) mode->SetSyncType(static_cast<int>(id - kQuickCmdSyncNone) - 1);
      return TRUE;
    case kQuickCmdTradeSettings:
      if (CMainFrame* frame = QuickOwnerMainFrame(this))
        frame->SendMessage(WM_TRADE_PANE_CMD, static_cast<WPARAM>(TPC_TRADE_SETTINGS), 0);
      return TRUE;
    case kQuickCmdResetFiles:
      if (CMainFrame* frame = QuickOwnerMainFrame(this)) frame->PostMessage(WM_COMMAND, kQuickCmdResetFilesFrame, 0);
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}

LRESULT CQuickReportPaneWnd::OnTradePaneCommand(WPARAM code, LPARAM lParam) {
  const CQuickReportModeData* mode = GetQuickReportModeData();
  CMainFrame* frame = QuickOwnerMainFrame(this);
  switch (static_cast<int>(code)) {
    case TPC_SHOW_TRADE_BAR:
      if (frame != nullptr) frame->SendMessage(WM_TRADE_PANE_CMD, code, lParam);
      return 1;
    case TPC_ORDER_SELECTED: {
      const int sync = mode != nullptr ? mode->GetEffectiveSyncType() : CQuickReportModeData::kNoSync;
      // Types 0 and 1 let orders out to the frame. Once sent, the order belongs to the frame and
      // must not be touched here; with type 2, no sync or no frame it falls through to the delete.
      if (frame != nullptr && (sync == 0 || sync == 1)) return frame->SendMessage(WM_TRADE_PANE_CMD, code, lParam);
      // The receiver owns the order: one that goes nowhere is freed here.
      delete reinterpret_cast<COrder*>(lParam);
      return 1;
    }
    case TPC_SYNC_ACCOUNT: {
      CResizeDialog* view = GetActiveView();
      const auto* asked = reinterpret_cast<const TradeAccountFollow*>(lParam);
      if (view == nullptr || asked == nullptr) return 1;
      // The view queries the account only while this pane is the one its frame shows.
      const bool current = GetPaneFrame() != nullptr && GetPaneFrame()->GetCurPane() == this;
      // The request is rebuilt instead of passed on, so that the query flag can be cleared: asked
      // with query 1 while another pane is in front, the view gets 0 and only follows the account.
      // The copy lives on the stack, so it has to be sent and never posted.
      const TradeAccountFollow follow{asked->account, asked->query != 0 && current ? 1 : 0};
      view->SendMessage(WM_TRADE_PANE_CMD, code, reinterpret_cast<LPARAM>(&follow));
      return 1;
    }
    case TPC_ORDER_TO_ENTRY:
      if (mode != nullptr && mode->GetLayout() == QRL_MINI_TRADE)
        if (CResizeDialog* view = GetActiveView()) view->SendMessage(WM_TRADE_PANE_CMD, code, lParam);
      return 1;
    default:
      return 1;
  }
}

void CQuickReportPaneWnd::OnTradeLoginNotice(int kind, LPARAM payload) {
  const CQuickReportModeData* mode = GetQuickReportModeData();
  // Other Layouts ignore the notice, as does a pane that is not ready yet.
  if (!IsReady() || kind != KVS_NOTIFY_TRADE_LOGIN || payload == 0 || mode == nullptr ||
      mode->GetLayout() != QRL_MINI_TRADE)
    return;
  KVS_TSLOGIN_NOTIFY notice{};
  // Copied into a local record, so the fields are read without relying on the payload's alignment.
  // The payload must hold at least sizeof notice bytes.
  std::memcpy(&notice, reinterpret_cast<const BYTE*>(payload), sizeof notice);
  if (notice.loggedIn == 0) {
    // The view is not signed up for the notice itself: the logout reaches its panes only through the pane.
    if (CResizeDialog* view = GetActiveView()) view->SendMessage(WM_KVS_NOTIFY, static_cast<WPARAM>(kind), payload);
    return;
  }
  // The trade panes are made for the service's markets and accounts: a login brings them anew.
  RebuildAndStart();
}

void CQuickReportPaneWnd::OnPrepareContextMenu(CMenu* menu) {
  // The base goes first, because the position of its settings item decides where the new entries
  // go.
  CPaneWnd::OnPrepareContextMenu(menu);
  const CQuickReportModeData* mode = GetQuickReportModeData();
  if (menu == nullptr || mode == nullptr || mode->GetLayout() != QRL_MINI_TRADE) return;
  int settings = -1;
  for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    if (menu->GetMenuItemID(i) == kQuickCmdSettings) settings = i;
  // With no settings item, the entries go after the last one.
  if (settings < 0) settings = menu->GetMenuItemCount();
  // The sync pop-up, then the trade safety settings, before the settings item.
  auto sync = std::make_unique<CMenu>();
  sync->CreatePopupMenu();
  const int checked = mode->GetEffectiveSyncType();
  for (UINT id = kQuickCmdSyncNone; id <= kQuickCmdSyncFromPages; ++id) {
    const int type = static_cast<int>(id - kQuickCmdSyncNone) - 1;
    sync->AppendMenu(MF_STRING | (type == checked ? MF_CHECKED : 0), id, LoadString(id));
  }
  // Both inserts use the same position, so the later one ends up on top. With settings at 3, the
  // trade settings take 3 and push it to 4; the sync entry then takes 3, leaving trade settings at
  // 4 and settings at 5. SetPopup at 3 therefore meets the sync entry, and takes over the pop-up's
  // ownership.
  menu->InsertMenu(settings, MF_BYPOSITION | MF_STRING, kQuickCmdTradeSettings, LoadString(IDS_QUICK_REPORT_TRADE_SETTINGS));
  menu->InsertMenu(settings, MF_BYPOSITION | MF_POPUP, 0, LoadString(IDS_QUICK_REPORT_SYNC));
  menu->SetPopup(settings, std::move(sync));
}

LRESULT CQuickReportPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_COLORS_CHANGED:
      // Before the pane is ready the message is swallowed, not handed to the base.
      if (!IsReady()) return 0;
      if (CResizeDialog* view = GetActiveView()) view->SendMessage(WM_PANE_COLORS_CHANGED, wParam, lParam);
      Invalidate();
      return 0;
    case WM_PANE_RELOAD:
      if (!IsReady()) return 0;
      Invalidate();
      PostToActiveView(WM_PANE_RELOAD, 0, 0);
      return 0;
    case WM_PAGE_BROADCAST_SYMBOL: {
      CResizeDialog* view = GetActiveView();
      if (view == nullptr) return 0;
      const CQuickReportModeData* mode = GetQuickReportModeData();
      const int sync = mode != nullptr ? mode->GetEffectiveSyncType() : CQuickReportModeData::kNoSync;
      // Types 0 and 2 let the page's symbol in. It is sent, so whatever wParam and lParam refer to
      // need only last for the call. The answer is 1 whenever a view exists, even if the sync type
      // kept the symbol from it.
      if (sync == 0 || sync == 2) view->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
      return 1;
    }
    case WM_TRADE_PANE_CMD:
      return OnTradePaneCommand(wParam, lParam);
    case WM_MINITRADE_DEAL_TYPE:
      // Only stored: the current view is left alone, and the next RebuildViews makes the mini
      // trade view with this deal type.
      if (CQuickReportModeData* mode = GetQuickReportModeData()) mode->SetMiniTradeDealType(static_cast<int>(wParam));
      return 1;
    case WM_KVS_NOTIFY:
      OnTradeLoginNotice(static_cast<int>(wParam), lParam);
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
