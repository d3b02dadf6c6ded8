/*
 * Opens top-level browser windows that own themselves. Open checks the address, creates the
 * window, enters it in a process-wide list and starts the load; from then on the window lives
 * until it is destroyed, when OnDestroy tells the owner and PostNcDestroy deletes the object. The
 * destructor takes it off the list and wipes the headers and post data. Pointers from Open or
 * OpenWindows are thus valid only until the window closes.
 */
#include "ext/ui/IEBrowserWnd.h"

#include <algorithm>
#include <openssl/crypto.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ui/HeaderLines.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WebBrowser.h"

namespace {

constexpr const char* kIEBrowserWndClass = "IEBrowserWnd";
constexpr UINT kIEBrowserViewId = 1;
// Where a new window opens and how large, as a browser window the user then moves and sizes.
const CRect kIEBrowserPlace(80, 60, 1104, 828);

// The pointers do not own the windows. There is no lock, so the list belongs to one thread.
std::vector<CIEBrowserWnd*>& LiveWindows() {
  static std::vector<CIEBrowserWnd*> windows;
  return windows;
}

void WipeText(std::string& text) {
  // OPENSSL_cleanse is used because a plain memset on memory about to be freed may be optimized
  // away.
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace

CIEBrowserWnd* CIEBrowserWnd::Open(const std::string& url, const std::string& headers, const std::string& title,
                                   const std::string& postData) {
  if (!IsWebAddress(url)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CIEBrowserWnd: not a web address, not opened: %s", url.c_str());
    return nullptr;
  }
  if ((!headers.empty() || !postData.empty()) && !IsHttpsAddress(url)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CIEBrowserWnd: headers and post data go to https addresses only: %s",
              url.c_str());
    return nullptr;
  }
  auto* window = new CIEBrowserWnd();
  if (!window->CreateEx(0, kIEBrowserWndClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, kIEBrowserPlace, nullptr, 0)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CIEBrowserWnd: the window cannot be made");
    delete window;
    return nullptr;
  }
  LiveWindows().push_back(window);
  // Load reads these three members, so they are set before it is called.
  window->url_ = url;
  window->headers_ = headers;
  window->postData_ = postData;
  if (!window->Load()) {
    // DestroyWindow ends in PostNcDestroy, which deletes the object: window must not be touched or
    // deleted after it.
    window->DestroyWindow();
    return nullptr;
  }
  window->SetForegroundWindow();
  return window;
}

// Returns a copy, so a caller can close windows while going through it, though the pointers to
// closed ones then dangle.
std::vector<CIEBrowserWnd*> CIEBrowserWnd::OpenWindows() { return LiveWindows(); }

CIEBrowserWnd::~CIEBrowserWnd() {
  auto& windows = LiveWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  WipeText(headers_);
  WipeText(postData_);
}

BOOL CIEBrowserWnd::Load() {
  CRect client;
  GetClientRect(&client);
  browser_ = std::make_unique<CWebBrowser>();
  if (!browser_->CreateBrowser(this, kIEBrowserViewId, client)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CIEBrowserWnd: the browser view cannot be created");
    browser_.reset();
    return FALSE;
  }
  CWebBrowser::PageEvents events;
  events.documentComplete = [this](const std::string& url) {
    // A copy: the owner may change the events, or forget them, from inside its call.
    const std::function<void(const std::string&)> complete = events_.documentComplete;
    if (complete) complete(url);
  };
  browser_->SetPageEvents(std::move(events));
  if (headers_.empty() && postData_.empty()) return browser_->Navigate(url_);
  return browser_->NavigateRequest(url_, ParseHeaderLines(headers_), postData_);
}

void CIEBrowserWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A size message can arrive before Load has made the view.
  if (browser_ && browser_->GetSafeHwnd() != nullptr) browser_->MoveWindow(0, 0, cx, cy);
}

BOOL CIEBrowserWnd::RunScript(const std::string& script, std::function<void(const std::string& result)> done) {
  return browser_ && browser_->GetSafeHwnd() != nullptr ? browser_->RunScript(script, std::move(done)) : FALSE;
}

void CIEBrowserWnd::OnDestroy() {
  // The events are moved out before the call, so closing is called once and whatever it sets on
  // the window does not disturb the function that is running.
  Events events = std::move(events_);
  events_ = Events{};
  if (events.closing) events.closing();
  CWnd::OnDestroy();
}

void CIEBrowserWnd::PostNcDestroy() {
  CWnd::PostNcDestroy();
  // Must stay the last statement, since no member may be used after it.
  delete this;
}
