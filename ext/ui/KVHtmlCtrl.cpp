/*
 * Hosts a browser view in a child window and stands between its page, the host object and the
 * parent window. Create wires the view: page events and script calls go to the host, focus, links
 * and menus go to the parent as window messages, and the trust gate is asked before script calls
 * and before headers or cookies are added. Scrolling and styling are done by scripts run in the
 * page. After each completed document the title and markup are copied into members, from which tag
 * queries are answered. Calls that need the view do nothing or answer FALSE when there is none.
 */
#include "ext/ui/KVHtmlCtrl.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include <json/reader.h>
#include <json/value.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ui/HeaderLines.h"
#include "ext/ui/HtmlScriptMethods.h"
#include "ext/ui/HtmlTrustGate.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WebBrowser.h"

namespace {

// One source serves all controls of the process, so it is kept outside the class, with its own
// lock.
struct CookieSource {
  std::mutex lock;
  std::function<std::string(const std::string&)> source;
};

CookieSource& Cookies() {
  static CookieSource cookies;
  return cookies;
}


// window.external of a trusted page: one method per operation, each answering a promise of its answer.
std::string ExternalScript() {
  std::string names;
  for (const HtmlScriptMethod& method : HtmlScriptMethods()) {
    if (!names.empty()) names += ",";
    names += CWebBrowser::ScriptText(method.name);
  }
  // The text calls a function named call that it does not define; the bridge has to provide it in
  // the scope where this runs. If the window already has a fixed external property, defineProperty
  // throws and the plain assignment is tried instead.
  return "const external = {};\n"
         "for (const name of [" + names + "]) {\n"
         "  external[name] = function() { return call(name, Array.prototype.slice.call(arguments)); };\n"
         "}\n"
         "Object.freeze(external);\n"
         "try { Object.defineProperty(window, 'external', {value: external, configurable: false}); }\n"
         "catch (e) { window.external = external; }\n";
}

// The code a symbol link names; FALSE for any other address.
bool SymbolLinkCode(const std::string& url, std::string* code) {
  // The prefix is compared case-sensitively. An address that is the prefix alone counts as a
  // symbol link with an empty code, and *code is left untouched when the answer is false.
  const std::string prefix = kHtmlSymbolLinkPrefix;
  if (url.compare(0, prefix.size(), prefix) != 0) return false;
  *code = url.substr(prefix.size());
  return true;
}

}  // namespace

CKVHtmlCtrl::CKVHtmlCtrl() = default;

// Destroyed here, while the object is still a CKVHtmlCtrl, so that its own OnDestroy disconnects
// the view.
CKVHtmlCtrl::~CKVHtmlCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CKVHtmlCtrl::SetCookieSource(std::function<std::string(const std::string& url)> source) {
  CookieSource& cookies = Cookies();
  std::lock_guard<std::mutex> hold(cookies.lock);
  cookies.source = std::move(source);
}

// The window must exist before the view, and the view before its handlers. A failed view undoes
// the window; a failed bridge is only logged, and the control then shows pages without script
// calls.
BOOL CKVHtmlCtrl::Create(CWnd* parent, UINT id, const CRect& rect) {
  if (!CWnd::Create(kKVHtmlCtrlClass, std::string(), WS_CHILD | WS_VISIBLE, rect, parent, id)) return FALSE;
  CRect client;
  GetClientRect(&client);
  m_browser = std::make_unique<CWebBrowser>();
  if (!m_browser->CreateBrowser(this, kKVHtmlCtrlViewId, client)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVHtmlCtrl: the browser view cannot be created");
    // Dropped before DestroyWindow so that OnDestroy has no half-made view to take down.
    m_browser.reset();
    DestroyWindow();
    return FALSE;
  }
  CWebBrowser::PageEvents events;
  events.titleChanged = [this](const std::string& url, const std::string& title) {
    // Kept even without a host, so the title can be asked for before the snapshot arrives.
    m_title = title;
    if (m_host != nullptr) m_host->OnTitleChange(url, title);
  };
  events.progressChanged = [this](int progress, int progressMax) {
    if (m_host != nullptr) m_host->OnProgressChange(progress, progressMax);
  };
  events.beforeNavigate = [this](const std::string& url) {
    // What was kept of the page being left is dropped, so GetHtmltagContent does not answer with
    // it while the next one loads.
    m_title.clear();
    m_markup.clear();
    m_body.clear();
    if (m_host != nullptr) m_host->OnBeforeNavigate(url);
  };
  events.documentComplete = [this](const std::string& url) {
    // The overflow settings and the style element live in the document, so each new document needs
    // them again. The snapshot comes back through a callback; the host call below does not wait
    // for it and must not count on the markup being there.
    Relayout();
    TakeSnapshot();
    if (m_host != nullptr) m_host->OnDocumentComplete(url);
  };
  // The page took the focus, or was clicked (a page that takes no focus too): the window holding the control
  // makes its pane the one in use.
  events.focusTaken = [this] {
    // Posted, not sent, so the view's event handler has returned before the parent starts moving
    // the focus about.
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_HTMLCTRL_SETFOCUS, 0, 0);
  };
  events.pressed = events.focusTaken;
  m_browser->SetPageEvents(std::move(events));
  // The gate is asked through a function, so the rule that counts is the one installed when the
  // question is put, not one fixed at creation.
  const BOOL bridged = m_browser->SetGuardedBridge(
      kHtmlBridgeObjectName, ExternalScript(), [](const std::string& url) { return CHtmlTrustGate::Allows(url); },
      [this](const std::string& method, const std::string& arguments) { return Call(method, arguments); },
      [](const std::string& url) {
        KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "KVHtmlCtrl: script calls of %s refused: the page is not trusted",
                  url.c_str());
      });
  if (!bridged) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVHtmlCtrl: the script bridge cannot be set up");
  // The user's cookies and the extra headers go to trusted hosts only, with every request of the page.
  m_browser->SetRequestHeaderSource([this](const std::string& url) {
    CWebBrowser::HttpHeaders headers;
    const size_t sep = url.find("://");
    // The scheme test lets http and https through and keeps file addresses out: the gate may allow
    // a local file, but it gets no headers or cookie.
    if (sep == std::string::npos || url.compare(0, 4, "http") != 0 || !CHtmlTrustGate::Allows(url)) return headers;
    // Read anew for each request, so a later SetHeader takes effect from the next request on.
    headers = ParseHeaderLines(m_headers);
    std::string cookie;
    {
      CookieSource& cookies = Cookies();
      std::lock_guard<std::mutex> hold(cookies.lock);
      // The source runs with the lock held, so it must not call SetCookieSource: the mutex is not
      // recursive.
      if (cookies.source) cookie = cookies.source(url);
    }
    if (!cookie.empty()) headers.emplace_back("Cookie", cookie);
    return headers;
  });
  return TRUE;
}

// Turns a page's call into a host call: name to slot, JSON to texts, then OnScriptCall. The
// returned text is JSON: refused calls answer null, and the host's answer is passed on unchanged,
// so the host must write valid JSON itself.
std::string CKVHtmlCtrl::Call(const std::string& method, const std::string& argumentsJson) {
  const int slot = HtmlScriptMethodSlot(method);
  if (slot < 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "KVHtmlCtrl: unknown script call %s", method.c_str());
    return "null";
  }
  std::vector<std::string> args;
  switch (ReadScriptArguments(argumentsJson, &args)) {
    case ScriptArguments::Read:
      break;
    case ScriptArguments::Unreadable:
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "KVHtmlCtrl: script call %s with unreadable arguments", method.c_str());
      return "null";
    case ScriptArguments::NoTextForm:
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "KVHtmlCtrl: script call %s with an argument of no text form",
                method.c_str());
      return "null";
  }
  // Without a host (between two views) nobody answers: the page's call does nothing.
  if (m_host == nullptr) return "null";
  return m_host->OnScriptCall(slot, method, args);
}

// The host is not owned. It must be taken away with ReturnHandler, or replaced, before it is
// destroyed, because events and script calls go straight to this pointer.
void CKVHtmlCtrl::SetHtmlExternal(IHtmlCtrlHost* host) { m_host = host; }

void CKVHtmlCtrl::ReturnHandler() { m_host = nullptr; }

BOOL CKVHtmlCtrl::Navigate(const std::string& url, DWORD /*flags*/, const std::string& /*target*/,
                           const std::string& headers, const std::string& postData, DWORD postLength) {
  if (!m_browser || url.empty()) return FALSE;
  // An earlier SetStaticHtml may have left the page scripts off; they have to be on before the
  // load begins.
  ShowPageScripts(TRUE);
  // postLength is an upper bound: ten bytes with a length of 4 send the first four, and a length
  // beyond the data sends what there is. Zero sends none, as Navigate2 wants.
  const std::string post = postData.substr(0, std::min<size_t>(postData.size(), postLength));
  CWebBrowser::HttpHeaders requestHeaders;
  // The headers identify the user: they go with the request only to a trusted host.
  if (!headers.empty() && CHtmlTrustGate::Allows(url)) requestHeaders = ParseHeaderLines(headers);
  if (!m_browser->NavigateRequest(url, requestHeaders, post)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "KVHtmlCtrl: %s cannot be opened", url.c_str());
    return FALSE;
  }
  return TRUE;
}

BOOL CKVHtmlCtrl::Navigate2(const std::string& url) { return Navigate(url, 0, std::string(), {}, {}, 0); }

BOOL CKVHtmlCtrl::SetHtmlText(const std::string& html, const std::string& baseUrl) {
  if (!m_browser) return FALSE;
  ShowPageScripts(TRUE);
  // Lets tag queries work on the text handed in until a beforeNavigate event clears it or a
  // snapshot replaces it.
  m_markup = html;
  return m_browser->LoadHtml(html, baseUrl);
}

void CKVHtmlCtrl::SetNoticeParent(BOOL notice) {
  // Without a view only the flag is stored and no handler is set, so this has to be called after
  // Create to have an effect.
  m_noticeParent = notice;
  if (!m_browser) return;
  if (!notice) {
    m_browser->SetLinkHandler(nullptr);
    return;
  }
  m_browser->SetLinkHandler([this](const std::string& url) {
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    std::string code;
    if (SymbolLinkCode(url, &code)) {
      // wParam points into a local string, so the message is sent, not posted; the parent must
      // copy the text if it needs it after returning.
      parent->SendMessage(WM_HTMLCTRL_SYMBOL_LINK, reinterpret_cast<WPARAM>(code.c_str()), 0);
    } else {
      parent->SendMessage(WM_HTMLCTRL_URL_LINK, reinterpret_cast<WPARAM>(url.c_str()), 0);
    }
  });
}

std::string CKVHtmlCtrl::SymbolLinkAddress(const std::string& code) {
  // The minus sign and underscore are kept as well: "A-1_b" passes unchanged, while "A/1 b"
  // becomes "A1b".
  std::string address = kHtmlSymbolLinkPrefix;
  // A code is letters, digits and dots; anything else is left out so it cannot end the attribute or the path.
  for (const char c : code)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_') address += c;
  return address;
}

BOOL CKVHtmlCtrl::SetStaticHtml(const std::string& html, const std::string& baseUrl) {
  if (!m_browser) return FALSE;
  // Off before the text goes in: the engine never starts one of its scripts, so a trusted base gives the text
  // nothing of the program's (its bridge lives in the page's scripts).
  ShowPageScripts(FALSE);
  m_markup = html;
  return m_browser->LoadHtml(html, baseUrl);
}

void CKVHtmlCtrl::SetOutsideLoads(BOOL allow) {
  if (m_browser) m_browser->SetOutsideLoads(allow);
}

void CKVHtmlCtrl::ShowPageScripts(BOOL run) {
  // The setting is changed only when it differs, so repeated loads of the same kind leave the view
  // alone.
  if (m_browser && m_browser->GetPageScripts() != run) m_browser->SetPageScripts(run);
}

BOOL CKVHtmlCtrl::Refresh() { return m_browser ? m_browser->TriggerAction(CWebBrowser::PageAction::Reload) : FALSE; }

BOOL CKVHtmlCtrl::Stop() { return m_browser ? m_browser->TriggerAction(CWebBrowser::PageAction::Stop) : FALSE; }

BOOL CKVHtmlCtrl::Copy() { return m_browser ? m_browser->TriggerAction(CWebBrowser::PageAction::Copy) : FALSE; }

BOOL CKVHtmlCtrl::SelectAll() {
  return m_browser ? m_browser->TriggerAction(CWebBrowser::PageAction::SelectAll) : FALSE;
}

BOOL CKVHtmlCtrl::IsSelectedNow() const { return m_browser ? m_browser->HasSelection() : FALSE; }

// TRUE removes the handler and leaves the menu to the view; FALSE sends each request to the
// parent. Nothing is remembered without a view, so call it after Create.
void CKVHtmlCtrl::SetContextMenu(BOOL own) {
  if (!m_browser) return;
  if (own) {
    m_browser->SetContextHandler(nullptr);
    return;
  }
  m_browser->SetContextHandler([this](const CWebBrowser::ContextRequest& request) {
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    // Each coordinate is cut to 16 bits, and the receiver must read them as signed: on a screen
    // left of the main one, x = -5 travels as 0xFFFB.
    const LPARAM at = MAKELPARAM(request.screen.x, request.screen.y);
    std::string code;
    if (SymbolLinkCode(request.link, &code)) {
      // As with links, the code pointer is good only while the message is being handled.
      parent->SendMessage(WM_HTMLCTRL_SYMBOL_MENU, reinterpret_cast<WPARAM>(code.c_str()), at);
      return;
    }
    // wParam normally carries this window's handle; with text selected it carries a marker value
    // instead, so a receiver must compare with the marker before treating it as a window.
    parent->SendMessage(WM_CONTEXTMENU,
                        request.selection ? kHtmlMenuKindSelection : reinterpret_cast<WPARAM>(GetSafeHwnd()), at);
  });
}

BOOL CKVHtmlCtrl::GetHtmlDocSize(CSize* size) const { return m_browser ? m_browser->GetContentsSize(size) : FALSE; }

BOOL CKVHtmlCtrl::PrintToPdf(const std::string& path, const std::string& header, const std::string& footer,
                             std::function<void(BOOL written)> done) {
  return m_browser ? m_browser->PrintToPdf(path, header, footer, std::move(done)) : FALSE;
}

BOOL CKVHtmlCtrl::Printing(CDC* dc, int scale, int dx, int dy) {
  return m_browser ? m_browser->Printing(dc, scale, dx, dy) : FALSE;
}

// Only stores the text. It is parsed when a request asks for its headers, and lines without a name
// are dropped there.
void CKVHtmlCtrl::SetHeader(const std::string& headers) { m_headers = headers; }

void CKVHtmlCtrl::SetFocusToDocument() {
  if (m_browser) m_browser->FocusPage();
}

void CKVHtmlCtrl::SetTakeFocus(BOOL take) {
  if (m_browser) m_browser->SetTakesFocus(take);
}

BOOL CKVHtmlCtrl::GetTakeFocus() const { return m_browser ? m_browser->TakesFocus() : FALSE; }

std::string CKVHtmlCtrl::GetUrl() const { return m_browser ? m_browser->GetUrl() : std::string(); }

BOOL CKVHtmlCtrl::RunScript(const std::string& script, std::function<void(const std::string&)> done) {
  // Without a view, done is dropped and never called, so a caller waiting for it must look at the
  // return value.
  return m_browser ? m_browser->RunScript(script, std::move(done)) : FALSE;
}

BOOL CKVHtmlCtrl::FireEvent(const std::string& name, const std::vector<std::string>& args) {
  if (!m_browser || name.empty()) return FALSE;
  std::string list;
  for (const std::string& arg : args) {
    if (!list.empty()) list += ",";
    // Arguments go in as literals made by ScriptText, so quotes or line breaks in them cannot
    // change the script. With the name f1 and the arguments A and 1, the page's f1 is called with
    // two strings.
    list += CWebBrowser::ScriptText(arg);
  }
  // The name is looked up as a property, never run as code: a page that lacks the function gets nothing.
  const std::string script = "(function(f) { if (typeof f === 'function') f(" + list + "); })(window[" +
                             CWebBrowser::ScriptText(name) + "]);";
  // No callback is given, so the caller does not learn whether the page had such a function.
  return m_browser->RunScript(script, nullptr);
}

BOOL CKVHtmlCtrl::MoveScrollBar(int position, BOOL vertical) {
  if (!m_browser) return FALSE;
  const std::string to = std::to_string(position);
  // The other axis is given its current position, so only one direction moves.
  return m_browser->RunScript(vertical ? "window.scrollTo(window.scrollX, " + to + ");"
                                       : "window.scrollTo(" + to + ", window.scrollY);",
                              nullptr);
}

// Tells whether a key scrolls and by which code. code may be null when only the question matters,
// and it stays untouched for other keys.
BOOL CKVHtmlCtrl::KeyScrollCode(UINT key, UINT* code) {
  UINT scroll = 0;
  switch (key) {
    case VK_PRIOR: scroll = SB_PAGEUP; break;
    case VK_NEXT: scroll = SB_PAGEDOWN; break;
    case VK_UP: scroll = SB_LINEUP; break;
    case VK_DOWN: scroll = SB_LINEDOWN; break;
    default: return FALSE;
  }
  if (code != nullptr) *code = scroll;
  return TRUE;
}

BOOL CKVHtmlCtrl::ScrollPage(UINT code) {
  if (!m_browser) return FALSE;
  const std::string line = std::to_string(kHtmlScrollLinePixels);
  // A page step leaves one line of the old view visible, and never falls below a line. With a line
  // of 40 pixels, a 600 pixel window moves by 560 and a 60 pixel one by 40, not 20.
  const std::string page = "Math.max(" + line + ", window.innerHeight - " + line + ")";
  std::string script;
  switch (code) {
    case SB_LINEUP: script = "window.scrollBy(0, -" + line + ");"; break;
    case SB_LINEDOWN: script = "window.scrollBy(0, " + line + ");"; break;
    case SB_PAGEUP: script = "window.scrollBy(0, -" + page + ");"; break;
    case SB_PAGEDOWN: script = "window.scrollBy(0, " + page + ");"; break;
    case SB_TOP: script = "window.scrollTo(window.scrollX, 0);"; break;
    case SB_BOTTOM:
      script = "window.scrollTo(window.scrollX, document.documentElement ? document.documentElement.scrollHeight : 0);";
      break;
    // Thumb positions and other codes are not served here; MoveScrollBar is the way to go to a
    // position.
    default: return FALSE;
  }
  return m_browser->RunScript(script, nullptr);
}

CKVHtmlCtrl::ScrollBarColors CKVHtmlCtrl::GetScrollBarColors(int style) {
  // One pair per colour scheme: a dim thumb on a dark track for the dark schemes (0 and 3), a grey one on a pale
  // track for the light ones, so the bars sit in the page's own background.
  static constexpr ScrollBarColors kColors[] = {{"#5a5a5a", "#141414"}, {"#b4b4b4", "#f0f0f0"},
                                                {"#b8b8a8", "#ecece2"}, {"#4a4a80", "#00002a"},
                                                {"#bcbcbc", "#f2f2f2"}, {"#a6b6ca", "#e2eaf4"}};
  // Any number outside the table, such as -1 or 6, takes the first pair.
  if (style < 0 || style >= static_cast<int>(std::size(kColors))) style = 0;
  return kColors[style];
}

void CKVHtmlCtrl::SetScrollBarColor(int style) {
  // A negative style means no colours of our own: Relayout then leaves the bars to the engine.
  m_scrollColor = style;
  Relayout();
}

void CKVHtmlCtrl::SetMustHaveScroll(BOOL vertical, BOOL horizontal) {
  // These take effect only while the page may show scroll bars at all; Relayout ignores them when
  // overflow is hidden.
  m_mustScrollV = vertical;
  m_mustScrollH = horizontal;
  Relayout();
}

BOOL CKVHtmlCtrl::PreTranslateMessage(MSG* msg) {
  // Only these four messages are diverted; others, WM_SYSKEYUP among them, take the usual way.
  const bool key = msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP ||
                                      msg->message == WM_CHAR || msg->message == WM_SYSKEYDOWN);
  if (m_noKeyDown && key) {
    // The page takes no keys: the window holding the control gets them instead (its own scrolling, its pane).
    if (CWnd* parent = GetParent()) parent->SendMessage(msg->message, msg->wParam, msg->lParam);
    // TRUE marks the message as handled, so it is not dispatched to the page as well, even when
    // there is no parent to take it.
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

void CKVHtmlCtrl::ClearScrollInfo() {
  if (m_browser) m_browser->RunScript("window.scrollTo(0, 0);", nullptr);
}

void CKVHtmlCtrl::Relayout() {
  if (!m_browser) return;
  // Without scroll bars (or with the page scrolling itself) the document's overflow is hidden; bars that must
  // stay are always shown, and a colour style draws them in its colours.
  const bool hidden = !m_scroll || m_scrollType == kHtmlScrollTypeNone;
  // Left empty when the bars are hidden or no style is chosen; writing the empty text below also
  // removes colours set by an earlier call.
  std::string css;
  if (!hidden && m_scrollColor >= 0) {
    const ScrollBarColors colors = GetScrollBarColors(m_scrollColor);
    const std::string width = std::to_string(kHtmlScrollBarPixels);
    css = std::string("::-webkit-scrollbar{width:") + width + "px;height:" + width + "px;background:" + colors.track +
          "}::-webkit-scrollbar-thumb{background:" + colors.thumb + ";border:2px solid " + colors.track +
          "}::-webkit-scrollbar-corner{background:" + colors.track + "}";
  }
  // The function wrapper keeps d and s out of the page's globals, so the script can run again in
  // the same document without redeclaring them.
  std::string script = "(function() { const d = document.documentElement; if (!d) return;\n";
  // Must come before the two lines for single axes: setting overflow resets overflowX and
  // overflowY. The empty string takes the inline value away and gives the page's own style back.
  script += std::string("d.style.overflow = ") + (hidden ? "'hidden';" : "'';") + "\n";
  if (!hidden && m_mustScrollV) script += "d.style.overflowY = 'scroll';\n";
  if (!hidden && m_mustScrollH) script += "d.style.overflowX = 'scroll';\n";
  // The style element is found again by its id, so repeated calls replace its text instead of
  // adding more elements.
  script += "let s = document.getElementById('vk-scrollbars');\n"
            "if (!s) { s = document.createElement('style'); s.id = 'vk-scrollbars'; (document.head || d).appendChild(s); }\n"
            "s.textContent = " + CWebBrowser::ScriptText(css) + "; })();";
  m_browser->RunScript(script, nullptr);
}

void CKVHtmlCtrl::TakeSnapshot() {
  if (!m_browser) return;
  // All three texts come from one script run, so they describe the page at the same moment. A
  // document without a root element answers with an empty text.
  m_browser->RunScript(
      "document.documentElement ? JSON.stringify([document.title, document.documentElement.outerHTML,"
      " document.body ? document.body.innerHTML : '']) : ''",
      [this](const std::string& result) {
        Json::Value parsed;
        Json::CharReaderBuilder builder;
        std::string errors;
        std::istringstream in(result);
        // On any mismatch the members keep what they held, and only a line is logged.
        if (result.empty() || !Json::parseFromStream(builder, in, &parsed, &errors) || !parsed.isArray() ||
            parsed.size() != 3) {
          KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "KVHtmlCtrl: the page's markup could not be read");
          return;
        }
        m_title = parsed[0].asString();
        m_markup = parsed[1].asString();
        m_body = parsed[2].asString();
      });
}

// Answers from the kept copies, not from the live page, so changes scripts made after the snapshot
// are not seen. The tag's case does not matter, and text stays untouched when the answer is FALSE.
BOOL CKVHtmlCtrl::GetHtmltagContent(const std::string& tag, std::string& text) const {
  if (tag.empty()) return FALSE;
  std::string lowerTag = tag;
  for (char& c : lowerTag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lowerTag == "title" && !m_title.empty()) {
    text = m_title;
    return TRUE;
  }
  // With no snapshot yet, the search below still finds a body in markup given to SetHtmlText.
  if (lowerTag == "body" && !m_body.empty()) {
    text = m_body;
    return TRUE;
  }
  // The first element of that name in the markup: its content up to its closing tag.
  std::string lower = m_markup;
  // Lowering byte by byte keeps the length, so positions found in lower are valid in m_markup,
  // from which the text is cut in its original case.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t open = 0;
  // The character after the name is checked because "<b" also begins "<body". In "<body><b>x</b>"
  // the hit at 0 is followed by "o" and skipped; the one at 6 is followed by ">" and taken.
  while ((open = lower.find("<" + lowerTag, open)) != std::string::npos) {
    const size_t after = open + 1 + lowerTag.size();
    if (after < lower.size() && (lower[after] == '>' || std::isspace(static_cast<unsigned char>(lower[after])) ||
                                 lower[after] == '/'))
      break;
    open = after;
  }
  if (open == std::string::npos) return FALSE;
  const size_t start = lower.find('>', open);
  if (start == std::string::npos) return FALSE;
  const size_t close = lower.find("</" + lowerTag, start);
  // In that example start is 8 and close is 10, so one character from 9 is taken: "x". Without a
  // closing tag the rest of the markup is returned.
  text = m_markup.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
  return TRUE;
}

BOOL CKVHtmlCtrl::GetHtmlBody(std::string& text) const { return GetHtmltagContent("body", text); }

LRESULT CKVHtmlCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HTMLCTRL_RELAYOUT) {
    Relayout();
    return 0;
  }
  if (message == WM_VSCROLL) {
    // The low word carries the scroll code. Codes that ScrollPage does not know are swallowed too,
    // since the base class never sees this message.
    ScrollPage(LOWORD(wParam));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CKVHtmlCtrl::SetOfferCharacters(BOOL offer) {
  if (m_browser) m_browser->SetOfferCharacters(offer);
}

void CKVHtmlCtrl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A size of zero, as when minimized, is ignored, so the page is not laid out anew for an empty
  // window.
  if (m_browser && m_browser->GetSafeHwnd() != nullptr && cx > 0 && cy > 0) m_browser->MoveWindow(0, 0, cx, cy);
}

void CKVHtmlCtrl::OnDestroy() {
  // The host goes first, so nothing that happens during the teardown reaches it.
  m_host = nullptr;
  if (m_browser) {
    // The page events capture this object, so they are taken off before the view's window is
    // destroyed. Once m_browser is empty, later calls on the control find no view and return
    // early.
    m_browser->SetPageEvents({});
    m_browser->DestroyWindow();
    m_browser.reset();
  }
  CWnd::OnDestroy();
}
