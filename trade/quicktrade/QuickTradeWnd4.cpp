/*
 * Runs one quick-trade window: it lays out the tool bar, the price ladder, the two side bars and
 * the stock box, and keeps them on one traded symbol. A change of symbol goes through SetSymbol,
 * which takes the new quote key before it gives up the old one, then empties, rebinds and
 * requeries the children. Prices picked on the ladder become COrder objects, which DoTrade has the
 * tool bar complete before the deal manager sends them. Quote, trade and MIT messages come in
 * through WindowProc, while timers drive the queries and the ladder's refresh.
 */
#include "trade/quicktrade/QuickTradeWnd4.h"

#include <memory>

#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeRecords.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "trade/quicktrade/QTBarInterface4.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QTSettingDlg4.h"
#include "trade/quicktrade/QTStockInfo4.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

// The quote refresh; 1 to 4 are the queries' timers.
constexpr UINT_PTR kRefreshTimer = 5;
constexpr int kToolBarHeightLarge = 75;
constexpr int kToolBarHeight = 70;
constexpr int kToolBarHeightSmall = 65;
constexpr UINT IDS_KEYBOARD_TRADING = 62720;
constexpr UINT IDS_SETTINGS_TITLE = 59700;
constexpr UINT kStockBarId = 1;
constexpr UINT kFutOptBarId = 2;
constexpr double kSideBarRatio = 0.3;
constexpr double kSideBarRatioMIT = 0.25;

}  // namespace

CQuickTradeWnd4::CQuickTradeWnd4()
    : m_ladder(std::make_unique<CQTPriceWnd4>()), m_toolBar(std::make_unique<CQuickBarWnd4>()) {}

CQuickTradeWnd4::~CQuickTradeWnd4() = default;

// The window starts with an empty rectangle; Layout places nothing until a size message brings a
// client area with both width and height.
BOOL CQuickTradeWnd4::Create(CWnd* parent) {
  return CreateEx(0, "QuickTradeWnd4", std::string(), WS_CHILD | WS_VISIBLE, CRect(), parent, kWndId);
}

int CQuickTradeWnd4::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  // The test stops at the first failure, so the tool bar may never have been tried. That is why
  // each handle is checked before it is destroyed.
  if (!m_ladder->Create(this) || !m_toolBar->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::OnCreate a child window cannot be made");
    if (m_ladder->GetSafeHwnd() != nullptr) m_ladder->DestroyWindow();
    if (m_toolBar->GetSafeHwnd() != nullptr) m_toolBar->DestroyWindow();
    return -1;
  }
  m_bars[0] = MakeQTSideBar4(0, this, kStockBarId);
  m_bars[1] = MakeQTSideBar4(1, this, kFutOptBarId);
  if (m_bars[0] == nullptr || m_bars[1] == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::OnCreate a side bar cannot be made");
    for (auto& sideBar : m_bars) {
      if (sideBar != nullptr && sideBar->GetWnd() != nullptr) sideBar->GetWnd()->DestroyWindow();
      sideBar.reset();
    }
    m_ladder->DestroyWindow();
    m_toolBar->DestroyWindow();
    return -1;
  }
  // The box is optional: a failure is logged and the window opens without it, so each use of
  // m_stockInfo tests for null first.
  m_stockInfo = std::make_unique<CQTStockInfo4>();
  if (!m_stockInfo->Create(this, CRect())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::OnCreate the stock-information box cannot be made");
    m_stockInfo.reset();
  }
  // This points into m_bars and owns nothing, so OnDestroy sets it to null before the bars are
  // reset.
  m_activeBar = GetSideBar(m_marketKind);
  m_ladder->SetQuickTrade(this);
  // The tool bar gets the address of m_settings itself, so settings must be changed in place, as
  // SetSettings does with Copy.
  m_toolBar->SetOwner(this, &m_settings);
  SetTimer(kRefreshTimer, kRefreshMs);
  return 0;
}

void CQuickTradeWnd4::OnDestroy() {
  KillTimer(kRefreshTimer);
  // The loop needs the query timers' ids to be consecutive, with the order timeout lowest and the
  // position query highest. A timer added outside that range needs its own KillTimer, as the
  // refresh timer has.
  for (UINT_PTR timer = kTimerOrderTimeout; timer <= kTimerQueryPositions; ++timer) KillTimer(timer);
  CancelQuery(0);
  CancelQuery(1);
  // The reads under way end unanswered: the window that would take them goes.
  m_refresh.Stop();
  m_refresh.SetTarget(nullptr, 0);
  m_refreshAsks = 0;
  m_fillAsks.clear();
  m_positionsAgain = false;
  m_positionRefresh = false;
  m_mit = nullptr;
  // Notifications are turned off before the children are destroyed, so no quote is relayed to a
  // ladder that has gone.
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  if (m_ladder->GetSafeHwnd() != nullptr) m_ladder->DestroyWindow();
  ReleaseKey();
  ClearOrdersAndPositions();
  m_activeBar = nullptr;
  for (auto& sideBar : m_bars) {
    if (sideBar != nullptr && sideBar->GetWnd() != nullptr && sideBar->GetSafeHwnd() != nullptr)
      sideBar->GetWnd()->DestroyWindow();
    sideBar.reset();
  }
  if (m_stockInfo != nullptr && m_stockInfo->GetSafeHwnd() != nullptr) m_stockInfo->DestroyWindow();
  m_stockInfo.reset();
  if (m_toolBar->GetSafeHwnd() != nullptr) m_toolBar->DestroyWindow();
  CWnd::OnDestroy();
}

// Gives back the one pool reference SetSymbol took. Clearing m_heldKey makes a second call do
// nothing, as when OnDestroy follows a logout that already released the key.
void CQuickTradeWnd4::ReleaseKey() {
  CStockMgr2* stocks = StockMgr();
  if (!m_heldKey.empty() && stocks != nullptr) stocks->DelPoolStockKey(m_heldKey);
  m_heldKey.clear();
}

// Font size 0 gets the tallest bar, 75, and sizes 2 and 3 the lowest, 65. Size 1, other values and
// null settings get 70.
int CQuickTradeWnd4::ToolBarHeight(const CQTModeData4* settings) {
  if (settings == nullptr) return kToolBarHeight;
  switch (settings->GetFontSize()) {
    case 0:
      return kToolBarHeightLarge;
    case 2:
    case 3:
      return kToolBarHeightSmall;
    default:
      return kToolBarHeight;
  }
}

void CQuickTradeWnd4::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  Layout();
}

// Places the children from the top down: the tool bar over the full width, the side bar as a strip
// on the right, the stock box when it applies, and the ladder in what is left. A client area
// without width or height is left alone, and a child with no room gets an empty rectangle.
void CQuickTradeWnd4::Layout() {
  CRect client;
  GetClientRect(&client);
  const int width = client.Width();
  const int height = client.Height();
  if (width <= 0 || height <= 0) return;
  const int bar = ToolBarHeight(&m_settings);
  m_toolBar->MoveWindow(CRect(0, 0, width, bar));
  m_toolBar->Rearrange();
  // No room under the tool bar: the ladder and the side bars go.
  if (bar >= height) {
    m_ladder->MoveWindow(CRect());
    for (auto& sideBar : m_bars)
      if (sideBar != nullptr && sideBar->GetWnd() != nullptr) sideBar->GetWnd()->MoveWindow(CRect());
    return;
  }
  CWnd* active = m_activeBar != nullptr ? m_activeBar->GetWnd() : nullptr;
  const bool sideShown = active != nullptr && m_settings.GetSideBar() != 0;
  // The share is cut down to whole pixels: at a width of 400 with the MIT ratio of 0.25 the strip
  // takes 100 and the ladder 300.
  const int side = sideShown ? static_cast<int>(width * SideBarRatio()) : 0;
  // The stock-information box stands under the securities order bar, beside the side bar, while a stock is
  // traded (without one it would describe nothing).
  int top = bar;
  if (m_stockInfo != nullptr && m_stockInfo->GetSafeHwnd() != nullptr) {
    if (m_toolBar->GetCurrentCommand() == CQuickBarWnd4::kCmdFirstSlot && m_marketKind == 0 && !m_symbol.empty()) {
      m_stockInfo->MoveWindow(CRect(0, bar, width - side, bar + CQTStockInfo4::kHeight));
      m_stockInfo->ShowWindow(SW_SHOW);
      // Only the ladder moves down by the box's height; the side bars still start right under the
      // tool bar.
      top = bar + CQTStockInfo4::kHeight;
    } else {
      m_stockInfo->MoveWindow(CRect());
    }
  }
  if (top >= height) {
    m_ladder->MoveWindow(CRect());
    for (auto& sideBar : m_bars)
      if (sideBar != nullptr && sideBar->GetWnd() != nullptr) sideBar->GetWnd()->MoveWindow(CRect());
    return;
  }
  if (sideShown) {
    m_ladder->MoveWindow(CRect(0, top, width - side, height));
    // Both bars get the same place although one at most is visible, so SelectSideBar can swap them
    // by showing and hiding alone.
    for (auto& sideBar : m_bars)
      if (sideBar->GetWnd() != nullptr) sideBar->GetWnd()->MoveWindow(CRect(width - side, bar, width, height));
    return;
  }
  m_ladder->MoveWindow(CRect(0, top, width, height));
}

// Leaves the box untouched unless the securities order bar is current and the market is stocks,
// which are also conditions for Layout to show it. With no symbol or no pool key the box is
// emptied instead, so it does not keep the figures of an earlier order.
void CQuickTradeWnd4::RefreshOrderPreview() {
  if (m_marketKind != 0 || m_stockInfo == nullptr || m_stockInfo->GetSafeHwnd() == nullptr ||
      m_toolBar->GetCurrentCommand() != CQuickBarWnd4::kCmdFirstSlot)
    return;
  CStockMgr2* stocks = StockMgr();
  if (m_toolBar->GetSafeHwnd() == nullptr || stocks == nullptr || m_symbol.empty() ||
      stocks->GetPoolStockKey(m_symbol) == nullptr) {
    m_stockInfo->SetOrderInfo(nullptr);
    return;
  }
  // The order a click would send now: a buy at the last price, completed by the order bar.
  COrder scratch;
  scratch.symbolId = m_symbol;
  scratch.side = kOrderSideBuy;
  scratch.price = stocks->GetPriceNow(m_symbol);
  // FillOrder completes scratch in place. When it cannot, null goes to the box rather than a
  // half-filled order.
  m_stockInfo->SetOrderInfo(m_toolBar->FillOrder(&scratch) ? &scratch : nullptr);
}

// Layout and ToggleSideBar both take the share from here, so the width added to the dialog matches
// the strip that is laid out.
double CQuickTradeWnd4::SideBarRatio() const {
  return m_settings.IsMITEnabled() ? kSideBarRatioMIT : kSideBarRatio;
}

bool CQuickTradeWnd4::HasSideBarShown() const {
  return m_settings.GetSideBar() != 0 && m_activeBar != nullptr && m_activeBar->GetWnd() != nullptr;
}

// The active bar follows the market even when the settings hide the side bar. Orders and positions
// then still have a bar to go to, and showing it later needs no new choice.
void CQuickTradeWnd4::SelectSideBar(int marketKind) {
  m_activeBar = GetSideBar(marketKind);
  for (auto& sideBar : m_bars) {
    CWnd* wnd = sideBar != nullptr ? sideBar->GetWnd() : nullptr;
    if (wnd == nullptr) continue;
    const bool show = sideBar.get() == m_activeBar && m_settings.GetSideBar() != 0;
    wnd->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

void CQuickTradeWnd4::ClearActiveBar() {
  // The orders and positions were the old symbol's.
  ClearOrdersAndPositions();
  // The children are handed an empty list, not null, so that they drop the order pointers of the
  // old symbol.
  const std::vector<COrder*> none;
  m_ladder->SetOrders(&none);
  if (m_activeBar == nullptr) return;
  m_activeBar->ClearPositions();
  m_activeBar->UpdateOrders(&none);
}

// Runs at start and again on each ApplySettings, so the bars reload their product lists and the
// visible bar is chosen anew.
void CQuickTradeWnd4::BindSideBars() {
  for (auto& sideBar : m_bars) {
    if (sideBar == nullptr) continue;
    sideBar->SetOwner(this);
    sideBar->LoadProdList();
  }
  SelectSideBar(m_marketKind);
}

void CQuickTradeWnd4::OnPaint(CDC& dc) { (void)dc; }

void CQuickTradeWnd4::OnTimer(UINT_PTR id) {
  switch (id) {
    case kTimerOrderTimeout:
    case kTimerPositionTimeout:
      // No answer in time: the query is dropped without a word; the next trigger asks afresh.
      KillTimer(id);
      // Only a query still pending counts as timed out; an answer may have come just before the
      // timer message was handled. Index 0 stands for orders and 1 for positions.
      if (IsQueryPending(id == kTimerOrderTimeout ? 0 : 1)) ++m_timeouts;
      CancelQuery(id == kTimerOrderTimeout ? 0 : 1);
      if (id == kTimerPositionTimeout) AfterPositionQuery(true);
      return;
    case kTimerQueryOrders:
      // Windows timers repeat until they are killed, so the timer goes first and each request
      // leads to one query.
      KillTimer(id);
      QueryOrders();
      return;
    case kTimerQueryPositions:
      KillTimer(id);
      QueryPositions();
      return;
    default:
      // This timer is not killed here, so it keeps repeating. It redraws the ladder alone; the
      // order preview follows the quote notifications.
      if (id == kRefreshTimer && !m_symbol.empty()) m_ladder->Refresh();
      return;
  }
}

LRESULT CQuickTradeWnd4::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HQ_DATA_NOTIFY) {
    if (m_symbol.empty()) return 0;
    // The relay brings every symbol's notifications: only those the traded symbol's key takes move the ladder.
    CStockMgr2* stocks = StockMgr();
    const CStockKey* key = stocks != nullptr ? stocks->GetPoolStockKey(m_symbol) : nullptr;
    if (key == nullptr || key->OnHQSDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam)) == 0)
      return 0;
    m_ladder->Refresh();
    RefreshOrderPreview();
    return 1;
  }
  switch (message) {
    case WM_TRADE_REQUEST_DONE:
      return OnRequestDone(static_cast<int>(lParam));
    case WM_TRADE_RESULT:
      return OnResult(static_cast<int>(lParam));
    case WM_TRADE_NOTIFY:
      // The notification is only read through this pointer and not taken over, unlike the two
      // messages below.
      return OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const HVP_NOTIFY*>(lParam));
    case WM_TRADE_ORDER_REFRESHED:
      // The unique_ptr takes over the answer carried in wParam, so it is freed whatever the
      // handler does. The sender must have allocated it with new and must not use it after handing
      // it over.
      return OnOrdersRefreshed(std::unique_ptr<TSOrderRefreshAnswer>(reinterpret_cast<TSOrderRefreshAnswer*>(wParam)));
    case WM_MIT_ORDER_UPDATE:
      // Here the owned block travels in lParam, under the same rule.
      return OnMITOrderUpdate(static_cast<int>(wParam), std::unique_ptr<QTMITUpdates>(reinterpret_cast<QTMITUpdates*>(lParam)));
    default:
      break;
  }
  // The low word holds the command id; the high word, which tells a menu from an accelerator or a
  // control, is ignored, so any of them opens the settings.
  if (message == WM_COMMAND && LOWORD(wParam) == kCmdSettings) {
    OnBtFuncSet();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CQuickTradeWnd4::OnBtFuncSet() {
  // One settings dialog at a time: a second request while it is open does nothing.
  if (m_settingsOpen) return;
  m_settingsOpen = true;
  CQTSettingDlg4 dialog(this, LoadString(IDS_SETTINGS_TITLE), m_settings);
  // These are kept because SetSettings overwrites m_settings, and the comparisons after the dialog
  // need the old values.
  const int fontSize = m_settings.GetFontSize();
  const bool mit = m_settings.IsMITEnabled();
  const int keys = m_settings.GetKeyEnable();
  const int rightCancel = m_settings.GetRBtnDel();
  const INT_PTR result = kvDoModal(&dialog);
  m_settingsOpen = false;
  // The modal loop goes on dispatching messages, so this window may have been destroyed while the
  // dialog was open. The children must not be touched then.
  if (GetSafeHwnd() == nullptr) return;
  if (result == IDOK) {
    SetSettings(&dialog.GetSettings(), 1);
    // A new font size gives the dialog its table size again; the MIT columns change the side bar's share.
    if (fontSize != m_settings.GetFontSize() || mit != m_settings.IsMITEnabled()) {
      if (auto* owner = dynamic_cast<CQuickTradeDlg4*>(GetParent()))
        owner->FitToSettings(fontSize != m_settings.GetFontSize() ? TRUE : FALSE);
      m_toolBar->Rearrange();
    }
    if (mit != m_settings.IsMITEnabled() || keys != m_settings.GetKeyEnable() ||
        rightCancel != m_settings.GetRBtnDel()) {
      m_ladder->Refresh();
      m_ladder->Invalidate();
    }
    UpdateCaption();
    if (m_settings.IsMITEnabled()) RegisterMITAccount();
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeWnd4::OnBtFuncSet()--User Save the Mit Setting : %s",
              m_settings.IsMITEnabled() ? "USE" : "CLOSE");
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeWnd4::OnBtFuncSet()--User Save the ConfirmCheck Setting : %s",
              m_settings.GetShowCom() != 0 ? "TRUE" : "FALSE");
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeWnd4::OnBtFuncSet()--User Click Cancel");
  }
  if (result == IDOK || result == IDCANCEL) ActivateKeys();
}

// Cuts the caption at its first parenthesis before adding the suffix, so repeated calls do not
// pile suffixes up: "ABC(x)" goes back to "ABC" first. A caption that starts with a parenthesis is
// not cut, as nothing would be left of it.
void CQuickTradeWnd4::UpdateCaption() {
  CWnd* dialog = GetParent();
  if (dialog == nullptr) return;
  std::string caption = dialog->GetWindowText();
  const std::size_t open = caption.find('(');
  if (open != std::string::npos && open > 0) caption.erase(open);
  if (m_settings.GetKeyEnable() != 0) caption += "(" + LoadString(IDS_KEYBOARD_TRADING) + ")";
  dialog->SetWindowText(caption);
}

// The order matters: the settings come first, as the later steps read them, and the side bars are
// bound before SetSymbol hands the product to the active one. The notify argument is 0 because
// these settings come from the caller, who need not be told of them.
void CQuickTradeWnd4::SetOwner(const CQTModeData4& settings, IMITHost* mit) {
  m_mit = mit;
  SetSettings(&settings, 0);
  UpdateCaption();
  BindSideBars();
  m_toolBar->Rearrange();
  std::string product;
  int deal = CQTModeData4::kNoDeal;
  m_settings.GetLastStock(&product, &deal);
  if (!product.empty() && deal != CQTModeData4::kNoDeal) SetSymbol(product, IsFuturesDeal(deal) ? 1 : 0, 0);
  // This follows SetSymbol, which selects the order bar for the market, so the last entry is put
  // back on the bar that stays.
  m_toolBar->RestoreLastEntry();
  ActivateKeys();
  Layout();
}

void CQuickTradeWnd4::ApplySettings(const CQTModeData4& settings) {
  // Only the trading settings come from another window: the place, the product and the colours stay.
  m_settings.CopyGeneral(settings);
  // Unlike SetSettings, nothing is sent to m_notify, so settings taken from another window are not
  // announced again from here.
  m_ladder->ApplySettings(&m_settings);
  m_toolBar->SetQuantities(m_settings.GetVolList());
  UpdateCaption();
  BindSideBars();
  // Without a last product the bar offers the trade service's lists to pick one from.
  std::string product;
  int deal = CQTModeData4::kNoDeal;
  m_settings.GetLastStock(&product, &deal);
  if ((product.empty() || deal == CQTModeData4::kNoDeal) && m_activeBar != nullptr &&
      m_activeBar->GetSafeHwnd() != nullptr)
    ::SendMessage(m_activeBar->GetSafeHwnd(), WM_COMMAND, CQTBarInterface4::kCmdTradeLists, 0);
  ActivateKeys();
}

// Takes over the whole set, product included, where ApplySettings takes the general part only.
// Null changes nothing and returns 0.
int CQuickTradeWnd4::SetSettings(const CQTModeData4* settings, int notify) {
  if (settings == nullptr) return 0;
  m_settings.Copy(*settings);
  m_ladder->ApplySettings(&m_settings);
  m_toolBar->SetQuantities(m_settings.GetVolList());
  // Sent, not posted: the frame manager copies the settings while they are the ones just made.
  if (notify != 0 && m_notify != nullptr)
    ::SendMessage(m_notify, WM_QUICKTRADE_SETTINGS_CHANGED,
                  reinterpret_cast<WPARAM>(GetParent() != nullptr ? GetParent()->GetSafeHwnd() : nullptr),
                  reinterpret_cast<LPARAM>(&m_settings));
  return 1;
}

void CQuickTradeWnd4::SaveLastEntry() { m_toolBar->SaveLastEntry(); }

// The tool bar hears of each state, but only state 0 empties the window. Both side bars are
// cleared then, not just the active one, since neither may keep figures of the session that ended.
void CQuickTradeWnd4::OnTradeLogin(const std::string& tsid, int state) {
  m_toolBar->OnTradeLogin(tsid, state);
  if (state != 0) return;
  m_symbol.clear();
  ReleaseKey();
  CancelQuery(0);
  CancelQuery(1);
  ClearOrdersAndPositions();
  m_ladder->ClearSymbol(0);
  const std::vector<COrder*> none;
  m_ladder->SetOrders(&none);
  for (auto& sideBar : m_bars) {
    if (sideBar == nullptr) continue;
    sideBar->ClearPositions();
    sideBar->UpdateOrders(&none);
    sideBar->LoadProdList();
  }
  m_toolBar->ResetBar();
}

int CQuickTradeWnd4::SetSymbol(const std::string& symbol, int marketKind, int clear) {
  if (symbol.empty() && clear != 0) {
    ClearSymbol(marketKind);
    return 1;
  }
  CStockMgr2* stocks = StockMgr();
  if (symbol.empty() || stocks == nullptr) return 0;
  // The same symbol again is a success without work. Going on would take a second pool reference
  // and query again for nothing.
  if (symbol == m_symbol) return 1;
  // The new symbol's key first: a symbol the quote store does not know leaves the traded one as it was. The order
  // bar hands over each code as it is typed (2, 23, 233 before 2330): no failure, and told at the trace level, as a
  // line a keystroke would drown the log's failures.
  if (stocks->AddPoolStockKey(symbol, 0) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "CQuickTradeWnd4::SetSymbol(%s) no quote for the symbol", symbol.c_str());
    return 0;
  }
  // From here on the change goes through: the old reference is given back and the new id noted, so
  // that one reference is held at a time.
  ReleaseKey();
  m_heldKey = symbol;
  m_symbol = symbol;
  // This must come before SelectSideBar, while m_activeBar is still the old market's bar. After a
  // move from a stock to a future, the stock bar would otherwise keep its old positions.
  ClearActiveBar();
  m_marketKind = marketKind;
  SelectSideBar(marketKind);
  if (m_activeBar != nullptr) m_activeBar->SetSymbol(symbol, marketKind, 0);
  // Market kind 0 is a stock and 2 an option; each other value counts as futures.
  const int deal = marketKind == 0 ? kDealTypeStock : marketKind == 2 ? kDealTypeOption : kDealTypeFutures;
  m_ladder->SetSymbol(symbol, deal);
  m_ladder->SetQuickTrade(this);
  m_toolBar->SelectForKind(marketKind, symbol);
  // The product is remembered with its deal type, so that SetOwner can open the window on it next
  // time.
  m_settings.SetLastStock(symbol, deal);
  RegisterMITAccount();
  // The box describes stocks only: it holds the traded stock's quote while it shows it.
  if (m_stockInfo != nullptr && marketKind == 0) m_stockInfo->SetSymbol(symbol);
  Requery();
  // The layout waits until the market kind and the order bar are set, since both decide whether
  // the stock box takes room from the ladder.
  Layout();
  RefreshOrderPreview();
  // Centring comes last, because the layout may just have changed the ladder's height.
  m_ladder->CenterLastPrice();
  return 1;
}

int CQuickTradeWnd4::ClearSymbol(int flag) {
  // A non-zero flag clears nothing and returns 0. Flag 0 without a symbol returns 1, as the window
  // is already empty.
  if (flag != 0 || m_symbol.empty()) return flag == 0 ? 1 : 0;
  ReleaseKey();
  m_symbol.clear();
  ClearActiveBar();
  m_marketKind = 0;
  SelectSideBar(0);
  if (m_activeBar != nullptr) m_activeBar->SetSymbol(std::string(), 0, 1);
  m_ladder->ClearSymbol(0);
  m_toolBar->SelectForKind(0, std::string());
  Requery();
  return 1;
}

// Completes the orders in place and sends them as one batch. Nothing goes out until the loop has
// passed them all: if the third of three cannot be completed, the first two are not sent either.
// The orders stay the caller's, and PlaceOrder passes one on its own stack, so the pointers hold
// only until this returns. No orders, no deal manager or no tool bar window gives 0.
int CQuickTradeWnd4::DoTrade(std::vector<COrder*>& orders, int authorisation) {
  CDealMgr* deal = DealMgr();
  if (orders.empty() || deal == nullptr || m_toolBar->GetSafeHwnd() == nullptr) return 0;
  for (COrder* order : orders) {
    // An order is never sent half completed: the first that cannot be completed stops them all.
    if (order == nullptr || !m_toolBar->FillOrder(order)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeWnd4::DoTrade() the order bar cannot complete the order");
      return 0;
    }
    // A futures or options market order cannot wait for the day: it is filled or cancelled at once.
    if (IsFuturesDeal(order->dealType) && order->priceKind == kOrderPriceMarket &&
        order->condition == kOrderConditionROD)
      order->condition = kOrderConditionIOC;
    deal->GetOrderTDate(order);
  }
  // A non-zero GetShowCom means the order goes without confirmation, as the value is passed on as
  // noConfirm.
  const BOOL noConfirm = m_settings.GetShowCom() != 0 ? TRUE : FALSE;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeWnd4::DoTrade()--QuickTrade SendOrder, bNoConfirm = %d", noConfirm);
  BOOL shown = FALSE;
  // What the send gave is what the caller learns: a refused order is no success.
  m_lastSend = deal->SendOrder(orders, authorisation, &shown, GetSafeHwnd(), m_notify, noConfirm, 1);
  return m_lastSend;
}

int CQuickTradeWnd4::PlaceOrder(char side, int priceType, double price) {
  COrder order;
  order.side = side;
  order.priceKind = priceType;
  order.price = price;
  std::vector<COrder*> orders{&order};
  return DoTrade(orders, 0);
}

int CQuickTradeWnd4::PlaceOrders(char side, int priceType, const std::vector<double>& prices) {
  // The first vector keeps the orders alive until DoTrade returns, while the second lends it the
  // bare pointers. Without prices both stay empty and DoTrade returns 0.
  std::vector<std::unique_ptr<COrder>> owned;
  std::vector<COrder*> orders;
  for (double price : prices) {
    auto order = std::make_unique<COrder>();
    order->side = side;
    order->priceKind = priceType;
    order->price = price;
    // The pointer is read before the move below, which leaves order null.
    orders.push_back(order.get());
    owned.push_back(std::move(order));
  }
  return DoTrade(orders, 0);
}

int CQuickTradeWnd4::OnEntryChanged(int) {
  Requery();
  RefreshOrderPreview();
  return 1;
}

// Hides nothing by itself: it arms the watermark and queries again. ReloadAll takes this back by
// zeroing the watermark and the flag.
int CQuickTradeWnd4::HideFinishedOrders() {
  m_watermarkArmed = true;
  Requery();
  return 1;
}

int CQuickTradeWnd4::ReloadAll() {
  m_watermark = 0;
  m_watermarkArmed = false;
  m_orderQueryFlag = 0;
  m_positionQueryFlag = 0;
  Requery();
  return 1;
}

int CQuickTradeWnd4::ReloadPositions() {
  m_positionQueryFlag = 0;
  // The query starts from the timer after the caller has returned. Setting a running timer again
  // replaces it, so several calls in quick succession give one query.
  if (GetSafeHwnd() != nullptr) SetTimer(kTimerQueryPositions, 1);
  return 1;
}

// The order bars of the trade library have no control of their own to hide here: the bar window is not used.
int CQuickTradeWnd4::ToggleSideBar(int, CWnd*) {
  CWnd* dialog = GetParent();
  CWnd* active = m_activeBar != nullptr ? m_activeBar->GetWnd() : nullptr;
  if (dialog == nullptr || active == nullptr) return 0;
  const double ratio = SideBarRatio();
  CRect place;
  dialog->GetWindowRect(&place);
  const int width = place.Width();
  int newWidth = width;
  if (active->IsWindowVisible()) {
    m_settings.SetSideBar(0);
    active->ShowWindow(SW_HIDE);
    newWidth = width - static_cast<int>(ratio * width);
  } else {
    m_settings.SetSideBar(1);
    active->ShowWindow(SW_SHOW);
    // The bar must get its share of the new width, not of the old one. With a ratio of 0.25,
    // hiding takes 400 to 300, and showing adds 300 * 0.25 / 0.75 = 100, which gives 400 again.
    newWidth = width + static_cast<int>(ratio * width / (1.0 - ratio));
    m_toolBar->Rearrange();
  }
  // Only the width changes; the new size lays the children out again.
  dialog->MoveWindow(CRect(place.left, place.top, place.left + newWidth, place.bottom));
  Layout();
  return 1;
}

int CQuickTradeWnd4::SendDigit(int number) { return m_toolBar->SendDigit(number); }
int CQuickTradeWnd4::SendTradeKind(int number) { return m_toolBar->SendTradeKind(number); }
int CQuickTradeWnd4::SendQuantity(int quantity) { return m_toolBar->SendQuantity(quantity); }

int CQuickTradeWnd4::ActivateKeys() { return m_settings.GetKeyEnable() != 0 ? FocusLadder(1) : 0; }

int CQuickTradeWnd4::FocusLadder(int flag) {
  if (flag == 1 && m_ladder->GetSafeHwnd() != nullptr) m_ladder->FocusControl();
  return 1;
}

int CQuickTradeWnd4::OnHotKey(unsigned key) {
  switch (key) {
    case VK_ESCAPE:
      // The close is posted, not sent, so this key handler and its callers return before the
      // dialog and its children are destroyed.
      if (CWnd* dialog = GetParent()) dialog->PostMessage(WM_CLOSE, 0, 0);
      return 1;
    case VK_HOME:
      m_ladder->ToggleCenterMode();
      return 1;
    case VK_INSERT:
      return ReloadAll();
    default:
      return 0;
  }
}

int CQuickTradeWnd4::GetTSSymbolLists(std::string* lists) {
  if (lists == nullptr) return 0;
  // The text is emptied first, so a failure on the way does not leave the caller with an earlier
  // answer.
  lists->clear();
  CKVSymbolListMgr* manager = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CDealMgr* deal = DealMgr();
  AccInfo account{};
  if (manager == nullptr || deal == nullptr || !GetActiveAccount(&account)) return 0;
  // Only the active account is asked for. The field's size goes along with it, so the text is read
  // within the record's field.
  const std::vector<std::pair<std::string, int>> accounts = {
      {RecordFieldText(account.tradeId, sizeof(account.tradeId)), account.kind}};
  return manager->GetTSAccHodling(deal->GetActServiceTSID(), accounts, *lists) ? 1 : 0;
}

int CQuickTradeWnd4::GetSymbolIDList(const std::string& listName, std::vector<std::string>* ids) {
  if (ids == nullptr) return 0;
  ids->clear();
  CKVSymbolListMgr* manager = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  // A missing manager gives -1 as well, so the one test below covers both cases and manager is not
  // null after it.
  const int index = manager != nullptr ? manager->FindSymbolList(kListUser, listName) : -1;
  if (index < 0) return 0;
  return manager->GetSymbolListIDs(kListUser, index, *ids);
}
