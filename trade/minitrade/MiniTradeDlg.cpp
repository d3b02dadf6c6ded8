#include "trade/minitrade/MiniTradeDlg.h"

#include "trade/TradeSymbolHelper.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/MiniTradeBase.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeUtility.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "frame/Monitor.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"
#include "trade/quickreport/QuickReportWnd.h"

namespace {

constexpr UINT IDS_MINITRADE_CAPTION = 37548;
constexpr UINT IDS_MINITRADE_LAST_PANEL = 63006;
// The panel commands of the caption's menu (menu 25535).
constexpr UINT kCmdTradePanel = 25536;
constexpr UINT kCmdQuotePanel = 25537;
// The template's first size, before the panes say how much room they need.
constexpr int kMiniTradeFirstWidth = 320;
constexpr int kMiniTradeFirstHeight = 130;
// The quote pages' detail window needs room for its header, tool bar and a view of the symbol: with quote pages
// the window is never lower than this.
constexpr int kMiniQuotePanelMinHeight = 340;
// What the window's caption and its bottom border take of its height.
constexpr int kMiniFrameHeight = kOwnerCaptionHeight + kOwnerCaptionBorder;
// The mark of the caption's menu button (as large as the pin, at its left with the pin's gap).
constexpr COLORREF kCaptionMark = RGB(255, 255, 255);

}  // namespace

CMiniTradeDlg::CMiniTradeDlg(CWnd* parent) : CCaptionPinDlg(IDD_MINITRADE_DLG, parent), m_panes(&m_tradeTab) {}

CMiniTradeDlg::~CMiniTradeDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CMiniTradeDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MINITRADE_CAPTION)).Style(kCaptionDlgStyle).Size(kMiniTradeFirstWidth, kMiniTradeFirstHeight);
}

BOOL CMiniTradeDlg::OnInitDialog() {
  m_showQuote = false;
  CCaptionPinDlg::OnInitDialog();
  const CRect body = GetBodyRect();
  const DWORD tabStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (!m_tradeTab.Create(tabStyle, body, this, CKvtMainTab::kControlId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeDlg::OnInitDialog() no trade tab");
    return TRUE;
  }
  m_panes.Build(this, nullptr, kMiniTradeStyleDialog);
  if (m_quoteTab.Create(tabStyle & ~WS_VISIBLE, body, this, kMiniQuoteTabId))
    BuildQuoteTabs();
  else
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeDlg::OnInitDialog() no quote tab");
  // The quote panel is hidden at start-up: the panes alone follow the connection.
  m_panes.RefreshConnectState();
  // The report pages list the accounts of the service connected when the window is made.
  RefreshReportAccounts();
  // The first layout, with every pane's tab (their row takes its height): the quote panel, when shown, as wide
  // as the trade panel.
  m_panes.ShowPanes(kMiniTradeEveryPane);
  m_quotePanelWidth = TradePanelSize().cx;
  RecalcLayout();
  m_initialised = true;
  CenterWindow(GetParent());
  return TRUE;
}

CSize CMiniTradeDlg::TradePanelSize() {
  CRect panel(0, 0, m_panes.GetPanelSize().cx, m_panes.GetPanelSize().cy);
  if (m_tradeTab.GetSafeHwnd() != nullptr) m_tradeTab.AdjustRect(TRUE, &panel);
  // Without panes (no trade service yet) the template's first height stands.
  const int height = m_panes.GetPanelSize().cy > 0 ? static_cast<int>(panel.Height())
                                                   : kMiniTradeFirstHeight - kMiniFrameHeight;
  return CSize(std::max<int>(panel.Width(), kMiniTradeFirstWidth - 2 * kOwnerCaptionBorder), height);
}

CRect CMiniTradeDlg::WorkArea() const {
  int monitor = CMonitor::MonitorFromWindow(GetSafeHwnd());
  if (monitor < 0 && m_refFrame != nullptr) monitor = CMonitor::MonitorFromWindow(m_refFrame->GetSafeHwnd());
  CRect work;
  if (!CMonitor::GetWorkRect(monitor < 0 ? 0 : monitor, &work)) return CRect();
  return work;
}

void CMiniTradeDlg::BuildQuoteTabs() {
  m_quoteTab.DeleteAllItems();
  m_quotePages.clear();
  for (int kind = kMiniQuotePageFirst; kind <= kMiniQuotePageLast; ++kind) {
    std::unique_ptr<CMiniTradeTabQuoteBase> page = CMiniTradeQuoteTab::CreatePage(&m_quoteTab, kind);
    // A page that cannot be made is left out.
    if (page == nullptr) continue;
    m_quoteTab.InsertView(m_quoteTab.GetItemCount(), LoadString(IDS_MINIQUOTE_PAGE_BASE + kind), page.get());
    page->SetOwnerWindow(this);
    m_quotePages.push_back(std::move(page));
  }
  SendMessageToDescendants(m_quoteTab.GetSafeHwnd(), WM_MINITRADE_FONT_SIZE, 0, m_quoteTab.GetFontSize());
  if (m_quoteTab.GetItemCount() > 0 && m_quoteTab.GetCurSel() < 0) m_quoteTab.SetCurSel(0);
}

CMiniTradeTabQuoteBase* CMiniTradeDlg::GetQuotePage(int kind) const {
  for (const auto& page : m_quotePages)
    if (page->GetKind() == kind) return page.get();
  return nullptr;
}

void CMiniTradeDlg::RefreshReportAccounts() {
  for (int kind : {kMiniTradeTabOrders, kMiniTradeTabFills}) {
    CMiniTradeTabQuoteBase* page = GetQuotePage(kind);
    if (auto* report = page != nullptr ? dynamic_cast<CQuickReportWnd*>(page->GetQuoteWnd()) : nullptr)
      report->RefreshAccounts();
  }
}

void CMiniTradeDlg::OnDestroy() {
  m_panes.DestroyPanes();
  if (m_tradeTab.GetSafeHwnd() != nullptr) m_tradeTab.DestroyWindow();
  m_quotePages.clear();
  if (m_quoteTab.GetSafeHwnd() != nullptr) m_quoteTab.DestroyWindow();
  CCaptionPinDlg::OnDestroy();
}

CColorSet* CMiniTradeDlg::GetFrameColorSet() const {
  return m_refFrame != nullptr && m_refFrame->GetSafeHwnd() != nullptr ? GetWndColorSet(m_refFrame) : nullptr;
}

BOOL CMiniTradeDlg::SendPriceToOrderPane(CStockKey* key, int field, BOOL checkOnly, int) {
  CTradeSymbolHelper helper;
  helper.SetTarget(this);
  return helper.SendSymbolToTrade(key, field, checkOnly);
}

void CMiniTradeDlg::HideTradePanes() { m_panes.HideTradePanes(); }

void CMiniTradeDlg::ShorEvoruPanes(int dealKind) {
  m_panes.ShowPanes(dealKind);
  if (m_initialised) RecalcLayout();
}

int CMiniTradeDlg::GetTradeTabCount() const {
  return m_tradeTab.GetSafeHwnd() != nullptr ? m_tradeTab.GetItemCount() : 0;
}

int CMiniTradeDlg::SelectOrderPane(const COrder* order, int priceRuleOption) {
  if (order == nullptr) return 0;
  if (GetTradeTabCount() == 0) return 1;
  m_panes.SelectOrderPane(*order, priceRuleOption);
  return 1;
}

int CMiniTradeDlg::UpdateConnectState(const std::string& tsid, BOOL connected) {
  m_panes.UpdateConnectState(tsid, connected);
  // The report pages list the accounts of the service now connected (or none after a logout).
  RefreshReportAccounts();
  RefreshQuoteReport();
  return 1;
}

void CMiniTradeDlg::RefreshQuoteReport() {
  if (!m_showQuote || m_quoteTab.GetSafeHwnd() == nullptr) return;
  if (CWnd* page = m_quoteTab.GetItemWnd(m_quoteTab.GetCurSel())) SendMessageToDescendants(page->GetSafeHwnd(), WM_TRADE_REQUERY, 0, 0);
}

void CMiniTradeDlg::OnTradeLoginChanged(const std::string&, BOOL login) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || GetSafeHwnd() == nullptr) return;
  UpdateConnectState(deal->GetActServiceTSID(), login);
}

void CMiniTradeDlg::OnTradeOrder(COrder* order) {
  if (order == nullptr) return;
  SelectOrderPane(order, CMiniTradePanes::PriceRuleOf(*order));
}

LRESULT CMiniTradeDlg::OnTradeViewCommand(int code, LPARAM lParam) {
  switch (code) {
    case kMiniReqFirstFrame:
    case kMiniReqOwnerFrame:
      if (m_refFrame != nullptr && m_refFrame->GetSafeHwnd() != nullptr)
        return m_refFrame->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(code), lParam);
      return 1;
    case kMiniReqShowSymbol:
      // The window shows no pages: the order it was handed is freed here.
      delete reinterpret_cast<COrder*>(lParam);
      return 1;
    case static_cast<int>(kTradeViewCmdOrderEntry):
      if (lParam == 0) return 0;
      OnTradeOrder(reinterpret_cast<COrder*>(lParam));
      return 1;
    case static_cast<int>(kTradeViewCmdPaneSymbol):
      if (m_quoteTab.GetSafeHwnd() != nullptr) SendMessageToDescendants(m_quoteTab.GetSafeHwnd(), WM_MINITRADE_ORDER_SYMBOL, 0, lParam);
      return 1;
    case static_cast<int>(kTradeViewCmdSendOrder): {
      if (m_refFrame == nullptr || m_refFrame->GetSafeHwnd() == nullptr) {
        ShowWindow(SW_HIDE);
        return 1;
      }
      if (auto* order = reinterpret_cast<COrder*>(lParam)) order->source = kMiniTradeOrderSource;
      return m_refFrame->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(code), lParam);
    }
    case kMiniReqClose:
      ShowWindow(SW_HIDE);
      return 1;
    default:
      return 1;
  }
}

void CMiniTradeDlg::OnTabChanged(int previous, int selected) {
  if (previous == selected || selected != m_tradeTab.GetCurSel()) return;
  if (CMiniTradeBase* pane = m_panes.GetTabPane(selected))
    pane->RefreshPane(0, 0, 0);
}

std::unique_ptr<CMenu> CMiniTradeDlg::BuildPanelMenu() const {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  menu->AppendMenu(MF_STRING | (m_showTrade ? MF_CHECKED : 0), kCmdTradePanel, LoadString(kCmdTradePanel));
  menu->AppendMenu(MF_STRING | (m_showQuote ? MF_CHECKED : 0), kCmdQuotePanel, LoadString(kCmdQuotePanel));
  return menu;
}

void CMiniTradeDlg::TogglePanel(bool tradePanel) {
  bool& mine = tradePanel ? m_showTrade : m_showQuote;
  const bool other = tradePanel ? m_showQuote : m_showTrade;
  if (mine && !other) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MINITRADE_LAST_PANEL), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  mine = !mine;
  RecalcLayout();
  if (!tradePanel && m_showQuote) RefreshQuoteReport();
}

void CMiniTradeDlg::RecalcLayout() {
  if (m_tradeTab.GetSafeHwnd() == nullptr) return;
  const CSize trade = TradePanelSize();
  const CRect work = WorkArea();
  const int frameWidth = 2 * kOwnerCaptionBorder;
  const int frameHeight = kMiniFrameHeight;
  // The quote panel takes what it had, as far as the screen leaves room beside the trade panel.
  int quoteWidth = m_showQuote ? m_quotePanelWidth : 0;
  if (m_showQuote && !work.IsRectEmpty())
    quoteWidth = std::max(0, std::min(quoteWidth, static_cast<int>(work.Width()) - frameWidth - (m_showTrade ? trade.cx : 0)));
  // The window is as high as the trade panes; the quote pages' detail window needs more.
  int bodyHeight = trade.cy;
  if (m_showQuote && !m_quotePages.empty()) bodyHeight = std::max(bodyHeight, kMiniQuotePanelMinHeight - frameHeight);
  if (!work.IsRectEmpty()) bodyHeight = std::min(bodyHeight, static_cast<int>(work.Height()) - frameHeight);
  const int bodyWidth = (m_showTrade ? trade.cx : 0) + quoteWidth;
  CRect window;
  GetWindowRect(&window);
  CRect placed(window.left, window.top, window.left + bodyWidth + frameWidth, window.top + bodyHeight + frameHeight);
  // A window that grew past the work area's edge moves back in, its caption and close button on the screen.
  if (!work.IsRectEmpty()) {
    if (placed.right > work.right) placed.OffsetRect(work.right - placed.right, 0);
    if (placed.left < work.left) placed.OffsetRect(work.left - placed.left, 0);
    if (placed.bottom > work.bottom) placed.OffsetRect(0, work.bottom - placed.bottom);
    if (placed.top < work.top) placed.OffsetRect(0, work.top - placed.top);
    // A trade panel wider than the screen is cut at the screen's edge.
    if (placed.right > work.right) placed.right = work.right;
  }
  const int left = kOwnerCaptionBorder;
  const int top = kOwnerCaptionHeight;
  int right = left;
  if (m_showTrade) {
    m_tradeTab.MoveWindow(CRect(right, top, right + trade.cx, top + bodyHeight));
    m_tradeTab.ShowWindow(SW_SHOW);
    right += trade.cx;
  } else {
    m_tradeTab.ShowWindow(SW_HIDE);
  }
  if (m_quoteTab.GetSafeHwnd() != nullptr) {
    if (m_showQuote) {
      m_quoteTab.MoveWindow(CRect(right, top, right + quoteWidth, top + bodyHeight));
      m_quoteTab.ShowWindow(SW_SHOW);
    } else {
      m_quoteTab.ShowWindow(SW_HIDE);
    }
  }
  m_laying = true;
  MoveWindow(placed, TRUE);
  m_laying = false;
}

void CMiniTradeDlg::OnSize(UINT type, int cx, int cy) {
  CCaptionPinDlg::OnSize(type, cx, cy);
  // The layout's own moves keep the quote panel's width: only the user's drag of the border changes it.
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0 || !m_initialised || m_laying || !m_showQuote ||
      m_quoteTab.GetSafeHwnd() == nullptr)
    return;
  const CRect body = GetBodyRect();
  CRect trade;
  m_tradeTab.GetWindowRect(&trade);
  const int left = body.left + (m_showTrade ? trade.Width() : 0);
  m_quotePanelWidth = std::max(0, static_cast<int>(body.right) - left);
  m_quoteTab.MoveWindow(CRect(left, body.top, body.right, body.bottom));
}

CRect CMiniTradeDlg::MenuButtonRect() const {
  const CRect pin = GetPinRect();
  return CRect(pin.left - kCaptionPinRightGap - kCaptionPinSize, pin.top, pin.left - kCaptionPinRightGap, pin.bottom);
}

void CMiniTradeDlg::DrawTitleBarDetail(CDC& dc, const CRect& rect) {
  CCaptionPinDlg::DrawTitleBarDetail(dc, rect);
  // The menu button: a triangle pointing down.
  const CRect menu = MenuButtonRect();
  const CPoint points[3] = {CPoint(menu.left + 3, menu.top + 6), CPoint(menu.right - 3, menu.top + 6),
                            CPoint(menu.left + menu.Width() / 2, menu.bottom - 5)};
  for (int row = 0; row < points[2].y - points[0].y; ++row)
    dc.FillSolidRect(CRect(points[0].x + row, points[0].y + row, points[1].x - row, points[0].y + row + 1), kCaptionMark);
}

void CMiniTradeDlg::OpenPanelMenu() {
  std::unique_ptr<CMenu> menu = BuildPanelMenu();
  CPoint anchor(MenuButtonRect().left, MenuButtonRect().bottom);
  ClientToScreen(GetSafeHwnd(), &anchor);
  const UINT chosen = menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, anchor.x, anchor.y, this);
  if (chosen != 0) SendMessage(WM_COMMAND, chosen, 0);
}

UINT CMiniTradeDlg::AdjustHitTest(UINT hit) const {
  // Never in height; in width only while the quote panel shows.
  if (hit >= HTTOP && hit <= HTBOTTOMRIGHT) return HTNOWHERE;
  if ((hit == HTLEFT || hit == HTRIGHT) && !m_showQuote) return HTNOWHERE;
  return hit;
}

BOOL CMiniTradeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kCmdTradePanel:
      TogglePanel(true);
      return TRUE;
    case kCmdQuotePanel:
      TogglePanel(false);
      return TRUE;
    default:
      return CCaptionPinDlg::OnCommand(wParam, lParam);
  }
}

BOOL CMiniTradeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == CKvtMainTab::kControlId && header->code == TCN_SELCHANGE) {
    m_tradeTab.OnItemClick();
    return TRUE;
  }
  return CCaptionPinDlg::OnNotify(wParam, lParam, result);
}

LRESULT CMiniTradeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADE_VIEW_COMMAND:
      return OnTradeViewCommand(static_cast<int>(static_cast<INT_PTR>(wParam)), lParam);
    case WM_MINITRADE_TAB_CHANGED:
      OnTabChanged(static_cast<int>(wParam), static_cast<int>(lParam));
      return 1;
    case WM_PANE_COLORS_CHANGED:
      if (m_quoteTab.GetSafeHwnd() != nullptr) SendMessageToDescendants(m_quoteTab.GetSafeHwnd(), message, wParam, lParam);
      return 1;
    case WM_NCHITTEST: {
      const UINT hit = static_cast<UINT>(CCaptionPinDlg::WindowProc(message, wParam, lParam));
      return AdjustHitTest(hit);
    }
    case WM_NCLBUTTONDOWN: {
      CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      ScreenToClient(GetSafeHwnd(), &point);
      if (MenuButtonRect().PtInRect(point)) {
        OpenPanelMenu();
        return 0;
      }
      break;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        ShowWindow(SW_HIDE);
        return 0;
      }
      break;
    default:
      break;
  }
  return CCaptionPinDlg::WindowProc(message, wParam, lParam);
}
