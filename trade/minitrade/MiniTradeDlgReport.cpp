/*
 * Runs a child dialog that fills itself with a tab control of order panes and passes orders
 * between those panes and the windows around it. Orders come in through WM_TRADE_VIEW_COMMAND or
 * as a symbol text in WM_PANE_SYMBOL, and end in the pane of their deal kind. Orders the panes
 * send go out to the window kept in m_orderTarget, so WM_MINITRADE_SET_ORDER_TARGET has to arrive
 * before one can be sent. The parent hears of deal kind changes through WM_MINITRADE_DEAL_KIND.
 */
#include "trade/minitrade/MiniTradeDlgReport.h"

#include <cstring>

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/MiniTradeBase.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/trade/TradeUtility.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "trade/TradeFunctions.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/minitrade/MiniTradeConstants.h"

namespace {

constexpr int kMiniReportViewWidth = 400;
constexpr int kMiniReportViewHeight = 160;

}  // namespace

CMiniTradeDlgReport::CMiniTradeDlgReport(int dealKind, CWnd* parent)
    : CResizeDialog(IDD_MINITRADE_REPORT, parent), m_panes(&m_tab), m_dealKind(dealKind) {}

// The window goes while the members are still alive, because OnDestroy uses m_panes and m_tab; in
// the base destructor this class's OnDestroy would no longer be reached.
CMiniTradeDlgReport::~CMiniTradeDlgReport() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMiniTradeDlgReport::CreateView(CWnd* parent) { return Create(IDD_MINITRADE_REPORT, parent); }

void CMiniTradeDlgReport::BuildTemplate(CDialogTemplate& tpl) {
  // WS_VISIBLE is left out, so the view stays hidden until OnInitDialog has built its panes and
  // shows it.
  tpl.Style(WS_CHILD | WS_CLIPCHILDREN).Size(kMiniReportViewWidth, kMiniReportViewHeight);
}

BOOL CMiniTradeDlgReport::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  if (!m_tab.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client, this, CKvtMainTab::kControlId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeDlgReport::OnInitDialog() no trade tab");
    return TRUE;
  }
  m_panes.Build(this, GetParent(), kMiniTradeStyleReport);
  // The tabs have to exist before one can be selected by kind; -1 stands for every pane.
  m_panes.ShowPanes(-1);
  m_panes.SelectKindTab(m_dealKind);
  ShowWindow(SW_SHOW);
  RefreshConnectState();
  return TRUE;
}

void CMiniTradeDlgReport::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  // Sizes can arrive before the tab control is created, and a minimised or empty size keeps the
  // last layout.
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0 || m_tab.GetSafeHwnd() == nullptr) return;
  m_tab.MoveWindow(CRect(0, 0, cx, cy), TRUE);
}

void CMiniTradeDlgReport::OnDestroy() {
  m_panes.DestroyPanes();
  if (m_tab.GetSafeHwnd() != nullptr) m_tab.DestroyWindow();
  CResizeDialog::OnDestroy();
}

void CMiniTradeDlgReport::RefreshConnectState() { m_panes.RefreshConnectState(); }

void CMiniTradeDlgReport::UpdateConnectState(const std::string& tsid, BOOL connected) {
  m_panes.UpdateConnectState(tsid, connected);
}

// Returns 0 only for a null order. 1 does not prove that a pane took the order: it also comes back
// when there are no tabs or none has the order's kind, and then the parent is not told.
int CMiniTradeDlgReport::SelectOrderPane(const COrder* order, int priceRuleOption) {
  if (order == nullptr) return 0;
  if (m_tab.GetSafeHwnd() == nullptr || m_tab.GetItemCount() == 0) return 1;
  if (m_panes.SelectOrderPane(*order, priceRuleOption))
    if (CWnd* parent = GetParent())
      parent->SendMessage(WM_MINITRADE_DEAL_KIND, static_cast<WPARAM>(order->dealType), 0);
  return 1;
}

int CMiniTradeDlgReport::LoadOrderIfSupported(const COrder* order, int priceRuleOption) {
  if (order == nullptr) return 0;
  CDealMgr* deal = DealMgr();
  const int accountMask = deal != nullptr ? deal->GetAccountSupportTrade(deal->GetActServiceTSID()) : 0;
  const MiniTradeDealKind* entry = FindMiniTradeDealKind(order->dealType);
  // Without a deal manager the mask is 0 and every kind is refused. A mask of 0x5 admits kinds 0
  // and 2; 0x2 admits both 1 and 6, which share that bit.
  if (entry == nullptr || (accountMask & entry->supportBit) == 0) return 0;
  SelectOrderPane(order, priceRuleOption);
  return 1;
}

BOOL CMiniTradeDlgReport::TradeSymbol(const std::string& symbol) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || !IsKnownSymbol(g_pStockMgr, symbol)) return FALSE;
  // The attributes alone: a pooled key would subscribe the symbol's quote just to read its type.
  CStockAttr attr;
  if (!CQuoteStore::GetAttr(symbol, attr)) return FALSE;
  const int dealKind = GetTradeSymbolType(attr.GetSymbolType(), attr.GetSubType());
  if (dealKind == kDealTypeNone) return FALSE;
  COrder order;
  order.symbolId = symbol;
  order.dealType = dealKind;
  const std::string tsid = deal->GetActServiceTSID();
  // The market details and the legs below are filled in first, since the price rule is worked out
  // from the finished order.
  if (dealKind == kDealTypeHongKong)
    if (CActReportConfig* config = GetActReportConfig(tsid)) config->SetOrderMarketInfo(&order, TRUE);
  if (dealKind == kDealTypeFuturesCombo) {
    std::string leg1, leg2;
    // A spread is ordered by its two legs; one the broker gives no trade id for cannot be.
    if (!COrderUtil::TradedComboLegs(symbol, &leg1, &leg2)) return FALSE;
    order.symbolId = leg1;
    order.symbolId2 = leg2;
  }
  return LoadOrderIfSupported(&order, CMiniTradePanes::PriceRuleOf(order)) != 0 ? TRUE : FALSE;
}

LRESULT CMiniTradeDlgReport::OnTradeViewCommand(int code, LPARAM lParam) {
  switch (code) {
    case kMiniReqFirstFrame:
      if (m_orderTarget != nullptr && ::IsWindow(m_orderTarget))
        return ::SendMessage(m_orderTarget, WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(code), lParam);
      return 1;
    case kMiniReqShowSymbol:
      // The order in lParam changes hands with this request: the parent takes it over, and without
      // a parent it is freed here.
      if (CWnd* parent = GetParent()) return parent->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(code), lParam);
      delete reinterpret_cast<COrder*>(lParam);
      return 1;
    case static_cast<int>(kTradeViewCmdOrderEntry): {
      const auto* order = reinterpret_cast<const COrder*>(lParam);
      if (order == nullptr) return 0;
      SelectOrderPane(order, CMiniTradePanes::PriceRuleOf(*order));
      return 1;
    }
    case static_cast<int>(kTradeViewCmdSendOrder): {
      auto* order = reinterpret_cast<COrder*>(lParam);
      // The target is kept as a bare handle, so it is tested before each use in case the frame has
      // gone. A live target's own result is returned, and the order goes on without a source mark
      // being set here.
      if (m_orderTarget == nullptr || !::IsWindow(m_orderTarget)) {
        KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMiniTradeDlgReport: no main frame to send the order to");
        return 0;
      }
      return ::SendMessage(m_orderTarget, WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(order));
    }
    default:
      return 1;
  }
}

void CMiniTradeDlgReport::OnTabChanged(int previous, int selected) {
  // A late message is dropped: for a change from 1 to 2 while tab 0 is already current, nothing
  // happens.
  if (previous == selected || selected != m_tab.GetCurSel()) return;
  CMiniTradeBase* pane = m_panes.GetTabPane(selected);
  if (pane == nullptr) return;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_MINITRADE_DEAL_KIND, static_cast<WPARAM>(pane->GetDealKind()), 0);
  pane->ActivatePane();
}

BOOL CMiniTradeDlgReport::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == CKvtMainTab::kControlId && header->code == TCN_SELCHANGE) {
    m_tab.OnItemClick();
    return TRUE;
  }
  return CResizeDialog::OnNotify(wParam, lParam, result);
}

BOOL CMiniTradeDlgReport::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr) return FALSE;
  // An eaten message ends here. For the dispatch route FALSE skips the dialog's own key handling,
  // so the message goes on to its window.
  switch (ForwardViewMessageToParent(GetParent(), *msg)) {
    case kKeyRouteEaten: return TRUE;
    case kKeyRouteDispatch: return FALSE;
    default: return CResizeDialog::PreTranslateMessage(msg);
  }
}

LRESULT CMiniTradeDlgReport::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADE_VIEW_COMMAND:
      // Request codes can be negative: -28 travels as a huge unsigned WPARAM, and the signed casts
      // bring it back.
      return OnTradeViewCommand(static_cast<int>(static_cast<INT_PTR>(wParam)), lParam);
    case WM_MINITRADE_SET_ORDER_TARGET: {
      // The quick report pane hands its owner main frame in lParam; a window given in wParam counts too.
      auto* frame = reinterpret_cast<CWnd*>(lParam);
      // With both parameters zero the target is cleared, and sending an order then fails with 0.
      m_orderTarget = frame != nullptr ? frame->GetSafeHwnd() : reinterpret_cast<HWND>(wParam);
      return 1;
    }
    case WM_MINITRADE_TAB_CHANGED:
      OnTabChanged(static_cast<int>(wParam), static_cast<int>(lParam));
      return 1;
    case WM_KVS_NOTIFY: {
      if (static_cast<int>(wParam) != KVS_NOTIFY_TRADE_LOGIN || lParam == 0) return 0;
      KVS_TSLOGIN_NOTIFY notice{};
      std::memcpy(&notice, reinterpret_cast<const BYTE*>(lParam), sizeof notice);
      CDealMgr* deal = DealMgr();
      // The notice supplies only the login state; the service id is the deal manager's active one.
      if (deal != nullptr) UpdateConnectState(deal->GetActServiceTSID(), notice.loggedIn != 0 ? TRUE : FALSE);
      return 0;
    }
    case WM_PANE_SYMBOL: {
      const auto* text = reinterpret_cast<const char*>(wParam);
      if (text == nullptr || *text == '\0') return 0;
      return TradeSymbol(text) ? 1 : 0;
    }
    default:
      return CResizeDialog::WindowProc(message, wParam, lParam);
  }
}
