/*
 * Wraps a browser view in a child window and hands it either a text or an address to load. Create
 * makes the window first and the view inside it; until that has succeeded the loading and script
 * calls answer FALSE. Links the view reports go through OpenLink, which leaves the decision to the
 * desktop helper and logs what was not opened.
 */
#include "ext/ui/HtmlMessageWnd.h"

#include <utility>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ui/HeaderLines.h"
#include "ext/ui/UiConstants.h"
#include "platform/core/TextTrim.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/WebBrowser.h"

CHtmlMessageWnd::CHtmlMessageWnd() = default;

// The window is destroyed here, while the object is still of this class, so that OnDestroy below
// still runs and takes the view down.
CHtmlMessageWnd::~CHtmlMessageWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CHtmlMessageWnd::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create(kHtmlMessageWndClass, std::string(), style, rect, parent, id)) return FALSE;
  CRect client;
  GetClientRect(&client);
  m_browser = std::make_unique<CWebBrowser>();
  if (!m_browser->CreateBrowser(this, kHtmlMessageViewId, client)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HtmlMessageWnd: the browser view cannot be created");
    // The view is dropped first, so OnDestroy, which DestroyWindow brings about, finds none to
    // destroy.
    m_browser.reset();
    DestroyWindow();
    return FALSE;
  }
  m_browser->SetLinkHandler([](const std::string& url) { OpenLink(url); });
  return TRUE;
}

BOOL CHtmlMessageWnd::SetHtmlText(const std::string& html) {
  if (!m_browser) return FALSE;
  m_html = html;
  // One of m_html and m_url is emptied whenever the other is set; the getters rely on it.
  m_url.clear();
  return m_browser->LoadHtml(html);
}

BOOL CHtmlMessageWnd::SetHtmlUrl(const std::string& url, const std::string& headers, const std::string& postData) {
  if (!m_browser) return FALSE;
  if ((!headers.empty() || !postData.empty()) && !IsHttpsAddress(url)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HtmlMessageWnd: headers and post data go to https addresses only: %s",
              url.c_str());
    return FALSE;
  }
  m_url = url;
  m_html.clear();
  if (headers.empty() && postData.empty()) return m_browser->Navigate(url);
  return m_browser->NavigateRequest(url, ParseHeaderLines(headers), postData);
}

void CHtmlMessageWnd::SetLoadHandler(std::function<void(BOOL)> handler) {
  if (m_browser) m_browser->SetLoadHandler(std::move(handler));
}

BOOL CHtmlMessageWnd::RunScript(const std::string& script, std::function<void(const std::string&)> done) {
  return m_browser ? m_browser->RunScript(script, std::move(done)) : FALSE;
}

BOOL CHtmlMessageWnd::OpenLink(const std::string& url) {
  switch (OpenInDesktopBrowser(url)) {
    case DesktopBrowserResult::kOpened:
      return TRUE;
    case DesktopBrowserResult::kRefused:
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "HtmlMessageWnd: a link that is not a web address was not opened: %s",
                url.c_str());
      return FALSE;
    case DesktopBrowserResult::kNotOpened:
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HtmlMessageWnd: the desktop could not open %s", url.c_str());
      return FALSE;
  }
  return FALSE;
}

void CHtmlMessageWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimized window reports a size of 0 by 0; the view then keeps its last size.
  if (m_browser && m_browser->GetSafeHwnd() != nullptr && cx > 0 && cy > 0) m_browser->MoveWindow(0, 0, cx, cy);
}

void CHtmlMessageWnd::OnDestroy() {
  // The view object outlives its window here, which is why OnSize tests the handle as well as the
  // pointer.
  if (m_browser && m_browser->GetSafeHwnd() != nullptr) m_browser->DestroyWindow();
  CWnd::OnDestroy();
}
