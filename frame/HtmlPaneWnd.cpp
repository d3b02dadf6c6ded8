#include "frame/HtmlPaneWnd.h"

#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DC.h"

namespace {

constexpr const char* kWebTradeValue = "WebTradeUrl";
constexpr UINT kHtmlPaneBrowserId = 1;
constexpr const char* kLoggedOutText = "交易帳號尚未登入";
constexpr COLORREF kLoggedOutColor = 0x00000000;
constexpr int kLoggedOutMargin = 8;

}  // namespace

CHtmlPaneWnd::CHtmlPaneWnd() = default;

CHtmlPaneWnd::~CHtmlPaneWnd() {
  if (m_browser && m_browser->GetSafeHwnd() != nullptr) m_browser->DestroyWindow();
}

BOOL CHtmlPaneWnd::CreatePage(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return Create("HtmlPaneWnd", std::string(), style, rect, parent, id);
}

CHtmlMessageWnd* CHtmlPaneWnd::Browser() {
  if (m_browser) return m_browser.get();
  if (GetSafeHwnd() == nullptr) return nullptr;
  CRect client;
  GetClientRect(&client);
  auto browser = std::make_unique<CHtmlMessageWnd>();
  if (!browser->Create(WS_CHILD | WS_VISIBLE, client, this, kHtmlPaneBrowserId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlPaneWnd: no browser view for %s", m_tsid.c_str());
    return nullptr;
  }
  m_browser = std::move(browser);
  m_loggedOut = false;
  return m_browser.get();
}

std::string CHtmlPaneWnd::GetPageAddress() const {
  return DealMgr() != nullptr ? DealMgr()->GetConfigValue(m_tsid, kWebTradeValue) : std::string();
}

BOOL CHtmlPaneWnd::LoadPage() {
  const std::string page = GetPageAddress();
  if (page.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CHtmlPaneWnd: %s names no web trade page", m_tsid.c_str());
    return FALSE;
  }
  CHtmlMessageWnd* browser = Browser();
  return browser != nullptr && browser->SetHtmlUrl(page) ? TRUE : FALSE;
}

BOOL CHtmlPaneWnd::ShowLoggedOut() {
  // The account's page goes with its browser view; the pane itself says that nobody is logged in.
  if (m_browser) {
    if (m_browser->GetSafeHwnd() != nullptr) m_browser->DestroyWindow();
    m_browser.reset();
  }
  m_loggedOut = true;
  if (GetSafeHwnd() != nullptr) Invalidate();
  return TRUE;
}

void CHtmlPaneWnd::OnPaint(CDC& dc) {
  if (!m_loggedOut) return;
  CRect rect;
  GetClientRect(&rect);
  rect.DeflateRect(kLoggedOutMargin, kLoggedOutMargin);
  dc.SetTextColor(kLoggedOutColor);
  dc.DrawText(kLoggedOutText, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

std::string CHtmlPaneWnd::OrderAddress(const std::string& page, const std::string& symbol) {
  if (page.empty() || symbol.empty()) return std::string();
  const size_t hash = page.find('#');
  const std::string base = page.substr(0, hash);
  const std::string fragment = hash == std::string::npos ? std::string() : page.substr(hash);
  return base + (base.find('?') == std::string::npos ? "?" : "&") + "symbol=" + UrlEncode(symbol) + fragment;
}

BOOL CHtmlPaneWnd::OpenOrder(const COrder& order) {
  const std::string address = OrderAddress(GetPageAddress(), order.symbolId);
  if (address.empty()) return FALSE;
  CHtmlMessageWnd* browser = Browser();
  return browser != nullptr && browser->SetHtmlUrl(address) ? TRUE : FALSE;
}

void CHtmlPaneWnd::OnSize(UINT, int cx, int cy) {
  if (m_browser && m_browser->GetSafeHwnd() != nullptr) m_browser->MoveWindow(0, 0, cx, cy);
}
