/*
 * Hosts a browser child window and decides which page of the trade service it shows. ExtraEntry
 * reads the page addresses from the service's configuration, Open adds the account and order
 * values, and Browser() supplies the child, creating it on first use. On creation the window
 * registers with the trade library's manager, so that WM_TRADE_REQUERY can open the web trade page
 * without a call from outside, and it unregisters before it is destroyed.
 */
#include "frame/HtmlPaneWnd.h"

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeUtility.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/core/WebAddress.h"

namespace {

// The child that shows the pages.
constexpr UINT kHtmlPaneBrowserId = 11051;
// "This trade service has no web page": the start page of a service that names none.
constexpr UINT kNoStartPageString = 47431;

}  // namespace

CHtmlPaneWnd::CHtmlPaneWnd() = default;

// The child window is destroyed here, while its object still exists; the handle test skips a child
// that has already gone, for instance together with this window.
CHtmlPaneWnd::~CHtmlPaneWnd() {
  if (m_browser && m_browser->GetSafeHwnd() != nullptr) m_browser->DestroyWindow();
}

BOOL CHtmlPaneWnd::CreatePage(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return Create("HtmlPaneWnd", std::string(), style, rect, parent, id);
}

int CHtmlPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // The trade-server bridge tells the trade windows through the trade library's manager that a login completed.
  if (CStockMgr2* manager = StockMgr(); manager != nullptr && GetSafeHwnd() != nullptr) {
    // m_registered is set only when a manager was there to register with, so OnDestroy removes
    // only what was added.
    manager->AddNotifyWnd(GetSafeHwnd());
    m_registered = true;
  }
  return 0;
}

void CHtmlPaneWnd::OnDestroy() {
  // Unregistering needs the window handle, so it runs before the base class handles the
  // destruction. The manager is fetched again because it may no longer exist.
  if (m_registered) {
    if (CStockMgr2* manager = StockMgr()) manager->RemoveNotifyWnd(GetSafeHwnd());
    m_registered = false;
  }
  CWnd::OnDestroy();
}

LRESULT CHtmlPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The landed requery id is the one the bridge posts once a trade login completed (wParam 0); the broker
  // web login's other values are not this pane's.
  if (message == WM_TRADE_REQUERY) {
    // The message counts as handled even when nothing is opened, so other wParam values and a
    // closed connection also return 1 and never reach the base class.
    if (wParam == 0 && IsTradeConnected()) OpenWebTrade();
    return 1;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

CHtmlMessageWnd* CHtmlPaneWnd::Browser() {
  if (m_browser) return m_browser.get();
  // Without its own window the pane can't parent a child, so callers must be ready for null.
  if (GetSafeHwnd() == nullptr) return nullptr;
  CRect client;
  GetClientRect(&client);
  // The new view stays in a local owner until Create succeeds. A failure therefore leaves
  // m_browser empty, and the next call tries again.
  auto browser = std::make_unique<CHtmlMessageWnd>();
  if (!browser->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, client, this, kHtmlPaneBrowserId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlPaneWnd: no browser view for %s", ServiceId().c_str());
    return nullptr;
  }
  m_browser = std::move(browser);
  return m_browser.get();
}

std::string CHtmlPaneWnd::ServiceId() const {
  // Looked up on each call, so a pane without its own service follows the active one when it
  // changes. Without a deal manager the result is empty.
  if (!m_tsid.empty()) return m_tsid;
  return DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
}

std::string CHtmlPaneWnd::ExtraEntry(int kind) const {
  const std::string tsid = ServiceId();
  CActReportConfig* config = tsid.empty() ? nullptr : GetActReportConfig(tsid);
  std::string entry;
  // Clearing on failure lets the callers treat a missing service, configuration or entry alike, by
  // testing for an empty string.
  if (config == nullptr || !config->GetExtraConfig(kind, &entry)) entry.clear();
  return entry;
}

BOOL CHtmlPaneWnd::IsTradeConnected() const {
  const std::string tsid = ServiceId();
  return !tsid.empty() && CDealMgr::TradeConnState(tsid) == HVP_STATE_CONNECTED ? TRUE : FALSE;
}

void CHtmlPaneWnd::ShowStartPage() {
  CHtmlMessageWnd* browser = Browser();
  if (browser == nullptr) return;
  const std::string page = ExtraEntry(CActReportConfig::kExtraLogout);
  if (page.empty())
    browser->SetHtmlText(LoadString(kNoStartPageString));
  else
    browser->SetHtmlUrl(page);
}

std::string CHtmlPaneWnd::WebTradeAddress(const std::string& page, const WebTradeValues& values, const COrder* order) {
  if (page.empty()) return std::string();
  // "?" whatever the page holds: the broker's pages read the values from there.
  std::string address = page + "?a=" + UrlEncode(values.loginName) + "&b=" + UrlEncode(values.webLoginB) +
                        "&c=" + UrlEncode(values.third) + "&d=" + UrlEncode(values.first) +
                        "&e=" + UrlEncode(values.second);
  if (order == nullptr) return address;
  const std::string& symbol = order->symbolId;
  // Only the part before the first dot is sent: "0005.HK" gives "&f=0005". Without a dot find
  // returns npos and substr keeps the whole symbol.
  address += "&f=" + UrlEncode(symbol.substr(0, symbol.find('.')));
  address += order->side == kOrderSideBuy ? "&g=B" : "&g=S";
  address += "&h=0";
  // Two decimals always: a price of 12.5 is sent as "&i=12.50".
  address += StrFormat("&i=%.2f", order->price);
  return address;
}

// An address without "?" comes back whole, since substr takes npos as the end of the string.
std::string CHtmlPaneWnd::AddressForLog(const std::string& address) { return address.substr(0, address.find('?')); }

BOOL CHtmlPaneWnd::Open(const COrder* order) {
  const std::string page = ExtraEntry(CActReportConfig::kExtraTradeBar);
  if (page.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CHtmlPaneWnd: %s names no web trade page", ServiceId().c_str());
    return FALSE;
  }
  CUserSettings& user = GetUserSettings();
  WebTradeValues values;
  values.loginName = user.LoginName();
  values.webLoginB = user.WebLoginB();
  // A failure here is only logged: the address is still built, with the three outputs as the call
  // left them.
  if (!CTradeUtility::EncryptWebMessage(values.loginName, values.webLoginB, user.WebLoginC(), values.first,
                                        values.second, values.third))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CHtmlPaneWnd: the web trade page of %s opens without a sign-in",
              ServiceId().c_str());
  const std::string address = WebTradeAddress(page, values, order);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "WebTrade: %s", AddressForLog(address).c_str());
  CHtmlMessageWnd* browser = Browser();
  return browser != nullptr && browser->SetHtmlUrl(address) ? TRUE : FALSE;
}

BOOL CHtmlPaneWnd::OpenWebTrade() { return Open(nullptr); }

BOOL CHtmlPaneWnd::OpenWebTradeOrder(const COrder* order) {
  // The connection is tested here because Open doesn't do it. OpenWebTrade has no such test
  // either; WindowProc makes its own before calling it.
  if (order == nullptr || !IsTradeConnected()) return FALSE;
  return Open(order);
}

std::string CHtmlPaneWnd::GetShownUrl() const { return m_browser ? m_browser->GetShownUrl() : std::string(); }
std::string CHtmlPaneWnd::GetShownHtml() const { return m_browser ? m_browser->GetShownHtml() : std::string(); }

void CHtmlPaneWnd::OnSize(UINT, int cx, int cy) {
  // Before the browser exists there is nothing to move: Browser() takes the client size of the
  // moment when it creates the child.
  if (m_browser && m_browser->GetSafeHwnd() != nullptr) m_browser->MoveWindow(0, 0, cx, cy);
}
