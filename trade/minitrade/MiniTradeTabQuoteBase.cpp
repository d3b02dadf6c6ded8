/*
 * Runs one page of the quote tab around a single hosted child window, whose class, control id and
 * report layout follow from the page's kind. OnInitDialog makes the tool bar, then the window,
 * then passes on the tab's header look and lays the page out; OnSize repeats only the layout. The
 * page owns the window through m_window, which is null before start-up and after OnDestroy, so the
 * message handlers test it first. Show and hide messages go down to the window, while trade
 * requests come up and go on to the owner or the parent.
 */
#include "trade/minitrade/MiniTradeTabQuoteBase.h"

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TabCtrl.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteWnd.h"
#include "trade/minitrade/MiniTradeUDQuoteWnd.h"
#include "trade/quickreport/QuickReportWnd.h"

namespace {

// A page's first size, before its tab places it.
constexpr int kMiniQuotePageWidth = 300;
constexpr int kMiniQuotePageHeight = 200;
// The colour set's header colours the hosted windows' bars are drawn with.
constexpr int kMiniHeaderTopColor = 435;
constexpr int kMiniHeaderBottomColor = 436;
constexpr float kMiniHeaderFactor = 1.0F;
constexpr DWORD kHostedStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// Anything but the four kinds named gets the fill report's id, so the caller must check the range
// first, as CreateTabWindow does.
UINT WindowIdOfKind(int kind) {
  switch (kind) {
    case kMiniQuotePageDetail:
      return kMiniQuoteDetailWndId;
    case kMiniQuotePageSystemList:
      return kMiniQuoteSystemListWndId;
    case kMiniQuotePageOwnList:
      return kMiniQuoteOwnListWndId;
    case kMiniTradeTabOrders:
      return kMiniTradeTabOrdersId;
    default:
      return kMiniTradeTabFillsId;
  }
}

// Both report kinds share one class here; CreateTabWindow tells them apart afterwards by the
// layout it sets.
std::unique_ptr<CMiniTradeBaseWnd> NewWindowOfKind(int kind) {
  switch (kind) {
    case kMiniQuotePageDetail:
      return std::make_unique<CMiniTradeQuoteWnd>();
    case kMiniQuotePageSystemList:
      return std::make_unique<CMiniTradeUDQuoteWnd>();
    case kMiniQuotePageOwnList:
      return std::make_unique<CMiniTradeTSQuoteWnd>();
    case kMiniTradeTabOrders:
    case kMiniTradeTabFills:
      return std::make_unique<CQuickReportWnd>();
    default:
      return nullptr;
  }
}

}  // namespace

CMiniTradeTabQuoteBase::CMiniTradeTabQuoteBase(UINT templateId, int kind) : CDialog(templateId), m_kind(kind) {}

// The hosted window goes first and m_window is emptied, so the OnDestroy set off by the page's own
// DestroyWindow finds nothing left to release. After an earlier OnDestroy m_window is already
// null.
CMiniTradeTabQuoteBase::~CMiniTradeTabQuoteBase() {
  if (m_window != nullptr && m_window->GetSafeHwnd() != nullptr) m_window->DestroyWindow();
  m_window.reset();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

std::unique_ptr<CMiniTradeBaseWnd> CMiniTradeTabQuoteBase::CreateTabWindow(int kind, CWnd* parent) {
  if (kind < kMiniQuotePageFirst || kind > kMiniQuotePageLast) return nullptr;
  std::unique_ptr<CMiniTradeBaseWnd> window = NewWindowOfKind(kind);
  if (window == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeTabQuoteBase::CreateTabWindow() no window of kind %d here", kind);
    return nullptr;
  }
  if (!window->Create(kHostedStyle, CRect(), parent, WindowIdOfKind(kind))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeTabQuoteBase::CreateTabWindow() tab %d not made", kind);
    // A handle left over from a failed creation is destroyed before the object that wraps it goes
    // out of scope.
    if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
    return nullptr;
  }
  // The cast succeeds only for the report kinds: 4 gets the order layout, 5 the fill layout.
  if (auto* report = dynamic_cast<CQuickReportWnd*>(window.get()))
    report->SetLayout(kind == kMiniTradeTabOrders ? QRL_STOCK_ORDERS : QRL_STOCK_FILLS);
  return window;
}

CWnd* CMiniTradeTabQuoteBase::GetHostDialog() const {
  CWnd* tab = GetParent();
  CWnd* host = tab != nullptr ? tab->GetParent() : nullptr;
  return dynamic_cast<CDialog*>(host);
}

void CMiniTradeTabQuoteBase::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_CHILD | WS_CLIPCHILDREN).Size(kMiniQuotePageWidth, kMiniQuotePageHeight);
}

BOOL CMiniTradeTabQuoteBase::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!CreateToolBar()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeTabQuoteBase::OnInitDialog() page %d has no tool bar", m_kind);
    return FALSE;
  }
  // An OnSize that arrives before this point finds no window and does nothing, which is why the
  // layout is done by hand below.
  m_window = CreateTabWindow(m_kind, this);
  if (m_window == nullptr || GetParent() == nullptr) {
    m_window.reset();
    return FALSE;
  }
  // The header height has to be set before LayoutPage: a list window works out the places of its
  // bar and table from that height when it is sized.
  TakeHeaderLook();
  CRect client;
  GetClientRect(&client);
  LayoutPage(client.Width(), client.Height());
  return TRUE;
}

// Needs m_window to be made. A parent that is no tab, or a tab row of height 0, leaves the
// window's header height as it was.
void CMiniTradeTabQuoteBase::TakeHeaderLook() {
  if (auto* tab = dynamic_cast<CTabCtrl*>(GetParent()); tab != nullptr && tab->GetTabRowHeight() > 0)
    m_window->SetHeaderHeight(tab->GetTabRowHeight());
  if (CColorSet* colours = GetWndColorSet(this))
    m_window->SetHeaderColors(colours->GetColor(kMiniHeaderTopColor), colours->GetColor(kMiniHeaderBottomColor),
                              kMiniHeaderFactor);
}

void CMiniTradeTabQuoteBase::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  LayoutPage(cx, cy);
}

void CMiniTradeTabQuoteBase::LayoutPage(int cx, int cy) {
  if (m_window == nullptr || m_window->GetSafeHwnd() == nullptr) return;
  const int top = GetToolBarHeight();
  // With a 30-pixel tool bar and a page only 20 high, the bottom becomes max(30, 20) = 30: the
  // window gets height 0 instead of a negative one.
  m_window->MoveWindow(CRect(0, top, cx, std::max(top, cy)), TRUE);
}

void CMiniTradeTabQuoteBase::OnDestroy() {
  if (m_window != nullptr && m_window->GetSafeHwnd() != nullptr) m_window->DestroyWindow();
  m_window.reset();
  CDialog::OnDestroy();
}

LRESULT CMiniTradeTabQuoteBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHOWWINDOW:
      // A hidden page's data window does not paint.
      if (m_window != nullptr && m_window->GetSafeHwnd() != nullptr) m_window->ShowWindow(wParam != 0 ? SW_SHOW : SW_HIDE);
      break;
    case WM_ERASEBKGND:
      // Reports the background as erased, so the page is not filled just before the hosted window
      // draws over the same area.
      return 1;
    case WM_TRADE_VIEW_COMMAND:
      // Kinds 1 to 3 send the request on and return the target's answer to the sender; kinds 4 and
      // 5 leave it to CDialog.
      if (RelaysTradeRequests()) {
        CWnd* target = m_owner != nullptr ? m_owner : GetParent();
        return target != nullptr ? target->SendMessage(message, wParam, lParam) : 0;
      }
      break;
    default:
      break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
