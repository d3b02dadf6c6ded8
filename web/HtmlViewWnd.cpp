/*
 * Runs a view that shows a page in the workspace's shared HTML control and carries out the
 * operations the page's script asks for. A navigation goes from InitialUpdate or NavigatePage
 * through NavigateTo, which may wait for the page map, to StartNavigation; the control's events
 * then bring the document's title, address and history into line. The control can pass to another
 * view, so the view must take it with TakeHtmlCtrl before loading, and scripts fire only while
 * this view is its external handler. Quotes, ticks and HTML data belong to the page and are
 * released when it is left.
 */
#include "web/HtmlViewWnd.h"

#include <json/value.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "config/ColorSet.h"
#include "config/ConfigXmlMgr.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/JsonReader.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "frame/MainFrame.h"
#include "frame/ZRHelpPanel.h"
#include "frame/ZRPaneManager.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextReplace.h"
#include "platform/core/TextCompare.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DC.h"
#include "util/DLProgressDlg.h"
#include "util/PageURL.h"
#include "web/FontSizeCommand.h"
#include "web/CookieJar.h"
#include "web/HtmlMenuData.h"
#include "web/HtmlViewServices.h"
#include "web/SymbolPageMap.h"
#include "web/WebConstants.h"

namespace {

// The market area of a symbol (quote field 136) from a key of the quote store; false for a symbol the store
// does not know. The simulated feed carries no area yet, so a known symbol without one takes its exchange
// suffix ("TW" of "2330.TW") as its area.
bool SymbolArea(const std::string& symbol, std::string* area) {
  if (symbol.empty() || g_pStockMgr == nullptr) return false;
  CStockKey* made = nullptr;
  if (!g_pStockMgr->CreateStockKey(symbol, &made, 1) || made == nullptr) return false;
  // CreateStockKey hands over a key that has to be deleted here; the unique_ptr does it on each
  // way out.
  const std::unique_ptr<CStockKey> key(made);
  std::string text;
  if (key->GetFieldString(kFieldMarketArea, text, 0) != kMissingInt && !text.empty()) {
    *area = text;
    return true;
  }
  const std::size_t dot = symbol.rfind('.');
  *area = dot == std::string::npos ? std::string() : symbol.substr(dot + 1);
  // A known symbol without a dot gets an empty area and still counts as known, so callers must not
  // take the empty text for a failure.
  return true;
}

const HtmlViewServices& Services() { return GetHtmlViewServices(); }

}  // namespace

// m_self is a shared cell holding the view's address. The page map callback keeps only a weak
// reference to it, so an answer that comes after the view is gone finds nothing to work on.
CHtmlViewWnd::CHtmlViewWnd() : m_self(std::make_shared<CHtmlViewWnd*>(this)) {}

// A callback that has locked the cell can keep it alive past the view, so its content is cleared
// as well.
CHtmlViewWnd::~CHtmlViewWnd() { *m_self = nullptr; }

// Null when there is no main frame window or it is of another class; callers have to test it.
CMainFrame* CHtmlViewWnd::GetOwnerFrame() const { return dynamic_cast<CMainFrame*>(GetMainFrameWnd()); }

std::string CHtmlViewWnd::Expand(const std::string& text, const std::string& symbol) const {
  return Services().expandUrlMacros ? Services().expandUrlMacros(text, symbol) : text;
}

// ---- creation and destruction ------------------------------------------------------------------------------

int CHtmlViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  m_fontSize.ResetSize();
  CMainFrame* frame = GetOwnerFrame();
  if (frame == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnCreate: no main frame");
    return -1;
  }
  // A workspace without an HTML control is logged but does not stop the creation, so the methods
  // below have to allow for a null m_pHtmlCtrl.
  m_pHtmlCtrl = frame->GetWorkspaceHtmlCtrl();
  if (m_pHtmlCtrl != nullptr) {
    TakeHtmlCtrl();
    m_pHtmlCtrl->Navigate2("about:blank");
    m_pHtmlCtrl->ShowWindow(SW_SHOW);
    m_pHtmlCtrl->Set3DBorder(0);
    m_pHtmlCtrl->SetDomain(kHtmlViewDomain);
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnCreate: the workspace has no HTML control");
  }
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnCreate: the stock manager refuses the view");
    return -1;
  }
  // Set only after the stock manager accepted the window, so that OnDestroy removes just what was
  // registered.
  m_notifyRegistered = TRUE;
  // The lambda holds a bare this, which is valid because the view owns the menu data and outlives
  // it.
  m_pMenuData = std::make_unique<CHtmlMenuData>([this](const std::string& text) { return Expand(text); });
  // The page's file downloads all run in this one dialog.
  m_pDownloadDlg = std::make_unique<CDLProgressDlg>(this);
  return 0;
}

// Makes this view the control's external handler and its parent, then fits it to the client area,
// since its size may come from another view. The handler is the mark of possession:
// GetHtmlExternal() == this tells the other methods whether the view still has the control.
void CHtmlViewWnd::TakeHtmlCtrl() {
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr) return;
  m_pHtmlCtrl->SetHtmlExternal(this);
  m_pHtmlCtrl->SetParent(this);
  CRect client;
  GetClientRect(&client);
  ResizeHtmlCtrl(client.Width(), client.Height());
  m_pHtmlCtrl->ShowWindow(SW_SHOW);
}

void CHtmlViewWnd::OnDestroy() {
  // A page map answer still on its way carries the old number and is dropped.
  ++m_pendingNavigation;
  KillTimer(kTimerPageMap);
  // Another view may have taken the control since; its page and handler must then stay as they
  // are.
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr && m_pHtmlCtrl->GetHtmlExternal() == this) {
    // The unload script has to fire before the handler is cleared, because FireScript sends
    // nothing once this view is no longer the handler.
    FireScript(kScriptUnload);
    m_pHtmlCtrl->SetHtmlExternal(nullptr);
    m_pHtmlCtrl->ShowWindow(SW_HIDE);
    m_pHtmlCtrl->Stop();
    m_pHtmlCtrl->Navigate2("about:blank");
    CMainFrame* frame = GetOwnerFrame();
    // Windows destroys child windows with their parent, so the shared control goes back to the
    // frame before this view's window ends. A frame that is itself closing does not take it back.
    if (frame != nullptr && !frame->IsClosing() && frame->GetSafeHwnd() != nullptr) m_pHtmlCtrl->SetParent(frame);
    m_pHtmlCtrl->ReturnHandler();
  }
  m_pHtmlCtrl = nullptr;
  ReleasePageData();
  if (m_notifyRegistered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_notifyRegistered = FALSE;
  CChildViewWnd::OnDestroy();
}

// ---- the first page ----------------------------------------------------------------------------------------

void CHtmlViewWnd::InitialUpdate() {
  CChildViewWnd::InitialUpdate();
  if (m_pHtmlCtrl == nullptr) return;
  // The control is shared by every view of the workspace: the view being shown takes it.
  TakeHtmlCtrl();
  CkvDoc* doc = GetDocument();
  std::string address;
  if (doc != nullptr) {
    const CPageURL url = doc->GetPageURL();
    address = url.GetText();
    StripLinkTail(address);
    // An http2 address is an http address that the page view keeps apart.
    if (url.GetSchemeIndex() == kSchemeHttp2) ReplaceAll(address, "http2", "http");
  }
  // Set before NavigateTo, because StartNavigation reads m_strUrl to choose the history flag.
  m_strUrl = address;
  const std::string headers = Services().webCookieHeaders ? Services().webCookieHeaders(m_strUrl) : std::string();
  RebuildCss();
  m_strPrevSymbol.clear();
  m_strNextSymbol.clear();
  UpdateColorSetName();
  ApplyKeyboardFilter();
  m_pHtmlCtrl->SetHeader(headers);
  NavigateTo(address, headers, TRUE);
}

// Cuts from the first "|" to the next "&c" after it, or to the end when there is none:
// "a?x=1|t&c=2" becomes "a?x=1&c=2", and "a?x=1|t" becomes "a?x=1".
void CHtmlViewWnd::StripLinkTail(std::string& url) {
  const std::size_t bar = url.find('|');
  if (bar == std::string::npos) return;
  const std::size_t tail = url.find("&c", bar);
  url.erase(bar, tail == std::string::npos ? std::string::npos : tail - bar);
}

void CHtmlViewWnd::NavigatePage(const std::string& url, BOOL swapScheme, BOOL recordHistory, BOOL mapUrl) {
  const std::string headers = Services().webCookieHeaders ? Services().webCookieHeaders(url) : std::string();
  ++m_nNavigateCount;
  // The symbol page map came from the page being left. A caller that needs it, such as
  // ShowSymbolPage, must read it before calling this method.
  m_mapSymbolPage.clear();
  const std::string address = Expand(url);
  // The result is not tested: a first page or an address of another scheme leaves the document as
  // it was and still has to load.
  OpenInPageDocument(address, swapScheme, recordHistory);
  NavigateTo(address, headers, mapUrl);
}

void CHtmlViewWnd::NavigateTo(const std::string& url, const std::string& headers, BOOL mapUrl) {
  if (url.empty()) return;
  // A newer navigation replaces one still waiting for the page map.
  ++m_pendingNavigation;
  KillTimer(kTimerPageMap);
  std::string address = url;
  // ShowSymbolPage ends its mapped addresses with this marker. The document was given the address
  // with it; the control loads the address without it.
  ReplaceAll(address, kHelpLinkMarker, "");
  address = Expand(address);
  const std::string excluded = Services().excludedServerPage ? Services().excludedServerPage() : std::string();
  const bool isExcluded = !excluded.empty() && Contains(address, excluded);
  CMainFrame* frame = GetOwnerFrame();
  const bool mapped = mapUrl && !isExcluded && (frame == nullptr || frame->GetCurWorkspace() != kWorkspaceNoRedirect);
  // Only an address that holds "aspx?", lacks "LORNWeb" and passed the tests above goes to the
  // page map. Any other, or any at all while no page map service is set, loads at once.
  if (!mapped || !Contains(address, "aspx?") || Contains(address, "LORNWeb") || !Services().askPageMap) {
    StartNavigation(address, headers);
    return;
  }
  int parameters = 0;
  const std::vector<std::string> values = OldLinkValues(address, &parameters);
  // The callback compares this number with the counter. A newer navigation, the timer or OnDestroy
  // raises the counter, and the late answer is then ignored.
  const int number = m_pendingNavigation;
  // The address, the headers and the timer are in place before the question is asked, so they are
  // ready even for an answer given inside the call. OnTimer opens this address when no answer
  // comes within kPageMapWaitMs.
  m_pendingUrl = address;
  m_pendingHeaders = headers;
  SetTimer(kTimerPageMap, kPageMapWaitMs);
  std::weak_ptr<CHtmlViewWnd*> self = m_self;
  Services().askPageMap(kPageMapJsonFunction, values, address, [self, number, address, values, parameters](
                                                                    const std::string& answer) {
    std::shared_ptr<CHtmlViewWnd*> alive = self.lock();
    if (!alive || *alive == nullptr) return;
    CHtmlViewWnd* view = *alive;
    if (view->m_pendingNavigation != number || view->GetSafeHwnd() == nullptr) return;
    view->KillTimer(kTimerPageMap);
    std::string target = address;
    PageMapAnswer mapped;
    // An empty answer, or the address itself, which was handed over as the default, means that the
    // map has nothing to say: the target stays the old address and the help pane is not touched.
    if (!answer.empty() && answer != address) {
      if (ReadPageMapAnswer(answer, &mapped)) {
        // The page says whether it comes with the help pane; a frame without the pane opens the old address.
        CMainFrame* frame = view->GetOwnerFrame();
        CZRPaneManager* panes = frame != nullptr ? frame->GetDockingPaneManager() : nullptr;
        if (panes == nullptr || panes->GetHelpPane() == nullptr) {
          view->StartNavigation(address, view->m_pendingHeaders);
          return;
        }
        if (mapped.withHelp && !panes->IsPaneShown(IDP_ZR_HELP_PANE)) panes->ShowPane(IDP_ZR_HELP_PANE);
        if (!mapped.withHelp && panes->IsPaneShown(IDP_ZR_HELP_PANE)) panes->HidePane(IDP_ZR_HELP_PANE);
        // A server path opens on the login's HTML server; an old address stays as it was.
        if (!mapped.path.empty() && !Contains(mapped.path, "aspx?"))
          target = view->Expand(kHtmlServerPrefix + mapped.path);
      } else {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::MapServerUrl: the page map answered no address");
      }
    }
    // A link of several parameters names the user's group for the page it leads to.
    if (parameters > 1 && !values[0].empty()) InternetSetCookieA(target, kGroupCookie, values[0]);
    view->StartNavigation(target, view->m_pendingHeaders);
  });
}

bool CHtmlViewWnd::ReadPageMapAnswer(const std::string& text, PageMapAnswer* answer) {
  Json::Value root;
  // The isObject test has to come first, because jsoncpp throws when an array or a number is asked
  // for a named member. The url must be a text; a missing hMenu is accepted and counts as no help
  // pane.
  if (!ReadJsonText(text, kWebJsonDepthLimit, &root) || !root.isObject() || !root["url"].isString()) return false;
  answer->path = root["url"].asString();
  // Only a number an int holds can be the shown mark: a larger one would throw on the way to an int.
  answer->withHelp = root["hMenu"].isInt() && root["hMenu"].asInt() == kPageMapHelpShown;
  return true;
}

bool CHtmlViewWnd::ReadMenuTypeRequest(const std::string& text, MenuTypeRequest* request) {
  Json::Value root;
  if (!ReadJsonText(text, kWebJsonDepthLimit, &root) || !root.isObject()) return false;
  *request = MenuTypeRequest();
  const Json::Value& param = root["param"];
  // A request without a param array is still valid: the three fields stay unset, which ExecCommand
  // takes as keeping the present values.
  if (!param.isArray()) return true;
  // The position decides the meaning: selection, menu type, menu key. An element that is no text
  // is passed over, so ["5", null, "k"] sets the selection and the key and leaves the type unset.
  std::optional<std::string>* fields[] = {&request->selection, &request->menuType, &request->menuKey};
  for (Json::ArrayIndex i = 0; i < 3 && i < param.size(); ++i)
    if (param[i].isString()) *fields[i] = param[i].asString();
  return true;
}

// Picks the values of the parameters A, B and C out of an old link's query. The query is put in
// upper case first, so small and capital names are alike: "p.aspx?a=x1&b=22" gives "X1", "22" and
// an empty third value, with a count of 2.
std::vector<std::string> CHtmlViewWnd::OldLinkValues(const std::string& url, int* parameterCount) {
  std::vector<std::string> values(3);
  const std::size_t question = url.find('?');
  const std::string query = Upper(question == std::string::npos ? std::string() : url.substr(question + 1));
  std::vector<std::string> parameters;
  std::size_t from = 0;
  // The test allows from to equal the size, so a query ending in "&" gives one more, empty
  // parameter.
  while (from <= query.size()) {
    const std::size_t amp = query.find('&', from);
    parameters.push_back(query.substr(from, amp == std::string::npos ? std::string::npos : amp - from));
    if (amp == std::string::npos) break;
    from = amp + 1;
  }
  // The loop pushes one empty parameter even for an empty query, so the count is set to 0 for that
  // case.
  if (parameterCount != nullptr) *parameterCount = query.empty() ? 0 : static_cast<int>(parameters.size());
  const char* prefixes[] = {"A=", "B=", "C="};
  for (int i = 0; i < 3; ++i) {
    for (const std::string& parameter : parameters) {
      if (!Contains(parameter, prefixes[i])) continue;
      std::string value = parameter;
      ReplaceAll(value, prefixes[i], "");
      values[static_cast<std::size_t>(i)] = value;
    }
  }
  return values;
}

void CHtmlViewWnd::StartNavigation(const std::string& address, const std::string& headers) {
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr || address.empty()) return;
  const std::string partner = Services().partnerHost ? Services().partnerHost() : std::string();
  // The flag follows m_strUrl, the address the view was given, not the address being loaded, which
  // the page map may have changed.
  const DWORD flags = !partner.empty() && Contains(m_strUrl, partner) ? 0 : kNavNoHistory;
  ++m_loadCount;
  m_pHtmlCtrl->Navigate(address, flags, std::string(), headers, std::string(), 0);
}

void CHtmlViewWnd::OnTimer(UINT_PTR id) {
  if (id != kTimerPageMap) {
    CChildViewWnd::OnTimer(id);
    return;
  }
  // The page map did not answer in time: the address opens as it is.
  KillTimer(kTimerPageMap);
  // Raised so that an answer arriving after the timeout is dropped instead of loading a second
  // page over this one.
  ++m_pendingNavigation;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::MapServerUrl: no answer of the page map for %s",
            m_pendingUrl.c_str());
  StartNavigation(m_pendingUrl, m_pendingHeaders);
}

// Moves the document to a new address before its page loads. FALSE means that the document was not
// given the address: no page has been reported yet, the scheme is neither http nor http2, the
// address ends in ".pdf", or there is no document. In the last two cases the old page's data and
// context are already gone.
BOOL CHtmlViewWnd::OpenInPageDocument(const std::string& url, BOOL swapScheme, BOOL recordHistory) {
  if (m_strPageUrl.empty()) return FALSE;
  CPageURL parsed;
  parsed.Parse(url);
  const int scheme = parsed.GetSchemeIndex();
  if (scheme != kSchemeHttp && scheme != kSchemeHttp2) return FALSE;
  ReleasePageData();
  CPageURL old;
  // The old address is parsed before it is cleared, since its scheme is needed below. An empty
  // m_strPageUrl marks the address as unsettled; OnDocumentComplete or OnTitleChange fills it from
  // what the control reports.
  old.Parse(m_strPageUrl);
  m_strPageUrl.clear();
  m_strTitle.clear();
  m_strArea.clear();
  m_strSymbolID.clear();
  m_strMode.clear();
  m_strPrevSymbol.clear();
  m_strNextSymbol.clear();
  if (EndsWithNoCase(url, ".pdf")) return FALSE;
  m_strUrl = url;
  std::string address = url;
  if (swapScheme && scheme != old.GetSchemeIndex()) {
    if (old.GetSchemeIndex() == kSchemeHttp) {
      ReplaceAll(address, "http2", "http");
    } else {
      ReplaceAll(address, "http", "http2");
    }
    parsed.Parse(address);
  }
  CkvDoc* doc = GetDocument();
  if (doc == nullptr) return FALSE;
  doc->SetTitle(LoadString(kStrWebPageTitle));
  doc->SetPageURL(parsed);
  if (recordHistory) {
    doc->AddToHistoryAndRecent();
  } else {
    doc->AddToRecentList();
  }
  return TRUE;
}

void CHtmlViewWnd::ShowSymbolPage(const std::string& symbol) {
  CkvDoc* doc = GetDocument();
  std::string area;
  // A symbol the quote store does not know leaves the present page open.
  if (doc == nullptr || !SymbolArea(symbol, &area)) return;
  std::string address;
  // Fills the configured symbol page address and, on the way, moves the view to the symbol. A
  // change of area empties the mode, so a mode set for the old area does not get into the new
  // address. False when no address is configured.
  auto fromTemplate = [&]() {
    if (!EqualsNoCase(area, m_strArea)) {
      m_strArea = area;
      m_strMode.clear();
    }
    m_strSymbolID = symbol;
    std::string item;
    if (!ConfigXmlMgr().GetUrlItem(kUrlItemSymbolPage, item) || item.empty()) return false;
    address = Expand(FillWebAddress(item, {area, symbol, m_strMode}), symbol);
    return true;
  };
  // A list handed over by the page goes first and is searched by exchange suffix: "2330.TW" looks
  // for "TW". An exchange that is not in the list falls back to the configured address.
  if (m_mapSymbolPage.empty()) {
    if (!fromTemplate()) return;
  } else {
    m_strSymbolID = symbol;
    const std::size_t dot = symbol.rfind('.');
    const std::string exchange = dot == std::string::npos ? std::string() : symbol.substr(dot + 1);
    auto found = m_mapSymbolPage.find(exchange);
    if (found != m_mapSymbolPage.end()) {
      address = Expand(std::string(kHtmlServerPrefix) + kSymbolPageFolder + found->second + kHelpLinkMarker, symbol);
    } else if (!fromTemplate()) {
      return;
    }
  }
  // OnDocumentComplete turns the scrolling off for an http2 page, so it is turned on again before
  // the view leaves that page.
  if (doc->GetPageURL().GetSchemeIndex() == kSchemeHttp2 && m_pHtmlCtrl != nullptr) {
    m_pHtmlCtrl->SetScroll(TRUE);
    m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
  }
  // The address must be complete by now: when the document moves, OpenInPageDocument empties the
  // area, the symbol and the mode that were just set. The last FALSE keeps the address away from
  // the page map.
  NavigatePage(address, FALSE, TRUE, FALSE);
}

// ---- the control's events ----------------------------------------------------------------------------------

void CHtmlViewWnd::OnBeforeNavigate(const std::string& url, int /*flags*/, const std::string& targetFrame,
                                    const std::string& /*postData*/, const std::string& /*headers*/, BOOL* cancel) {
  if (cancel != nullptr) *cancel = FALSE;
  // A named target frame is only a part of the page, so the document moves only when the name is
  // empty. If NavigatePage has already moved it, m_strPageUrl is empty and the call returns at
  // once, which keeps the history to one entry.
  if (targetFrame.empty()) OpenInPageDocument(url, TRUE, TRUE);
  if (Contains(url, "http://"))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CHtmlViewWnd::OnBeforeNavigate() : Url = %s", url.c_str());
}

void CHtmlViewWnd::OnDocumentComplete(const std::string& url) {
  CkvDoc* doc = GetDocument();
  const std::string server = g_pStockMgr != nullptr ? g_pStockMgr->GetHtmlServer() : std::string();
  // True for a page away from the login's HTML server that is neither blank nor a script and, once
  // the page's address is known, forms part of that address. A frame inside the page with an
  // address of its own is passed over this way. Pages of the HTML server get their title and
  // address in OnTitleChange.
  const bool outside = url != "about:blank" && (server.empty() || !Contains(url, server)) &&
                       (m_strPageUrl.empty() || Contains(m_strPageUrl, url)) && !Contains(url, "javascript:");
  if (outside && doc != nullptr) {
    const std::string partner = Services().partnerHost ? Services().partnerHost() : std::string();
    std::string title;
    if (!partner.empty() && Contains(url, partner) && Contains(url, "/")) {
      std::string path = url.substr(0, url.find('?'));
      title = path.substr(path.rfind('/') + 1);
      std::replace(title.begin(), title.end(), '.', '_');
      // A partner address ending in "/" names no page: its host stands for it.
      if (title.empty()) title = partner;
    } else if (m_pHtmlCtrl != nullptr) {
      m_pHtmlCtrl->GetHtmltagContent("title", title);
    }
    doc->SetTitle(title);
    // An address already settled, for example by OnTitleChange, is kept; only the title was
    // renewed above.
    if (m_strPageUrl.empty() && !Contains(url, "LORNWeb")) {
      m_strPageUrl = url;
      CPageURL parsed;
      parsed.Parse(url);
      doc->SetPageURL(parsed);
      doc->AddToRecentList();
    }
  }
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr && doc != nullptr) {
    const int scheme = doc->GetPageURL().GetSchemeIndex();
    if (scheme == kSchemeHttp2) {
      m_pHtmlCtrl->SetScroll(FALSE);
      m_pHtmlCtrl->SetCustomScrollType(kHtmlScrollTypeNone);
    } else if (scheme == kSchemeHttp) {
      m_pHtmlCtrl->SetScroll(TRUE);
      m_pHtmlCtrl->SetCustomScrollType(kHtmlScrollTypeOwn);
    }
    // Posted, not sent, so that the control lays itself out after this event has returned.
    m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
    // A page that finishes in a workspace not being shown must not take the keyboard from the one
    // in use.
    if (IsInCurrentWorkspace()) m_pHtmlCtrl->SetFocusToDocument();
  }
  if (doc != nullptr && doc->GetMDIFrame() != nullptr) doc->GetMDIFrame()->PlayStatusAnimation(FALSE);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CHtmlViewWnd::OnDocumentComplete() : Url = %s", url.c_str());
}

// Settles the document's address from what the control reports. The first title of a page fixes
// the address; a later, different address goes into the history as a new page; the same address
// only renews the title and the recent list.
void CHtmlViewWnd::OnTitleChange(const std::string& url, const std::string& title) {
  CkvDoc* doc = GetDocument();
  if (doc == nullptr) return;
  m_strTitle = title;
  std::string reported = url;
  const std::string server = g_pStockMgr != nullptr ? g_pStockMgr->GetHtmlServer() : std::string();
  // The server is turned back into its macro, so the document does not keep the server of this
  // login. OnViewShow expands the macro again before it loads the address.
  if (!server.empty()) ReplaceAll(reported, server, kHtmlServerMacro);
  const bool http2 = doc->GetPageURL().GetSchemeIndex() == kSchemeHttp2;
  // InitialUpdate loads an http2 address as http, so the control reports it as http too; this puts
  // the document's own spelling back. A text that already holds "http2" is left alone.
  auto withScheme = [&](std::string text) {
    if (http2 && Contains(text, "http") && !Contains(text, "http2")) ReplaceAll(text, "http", "http2");
    return text;
  };
  if (m_strPageUrl.empty()) {
    m_strPageUrl = withScheme(reported);
    doc->SetTitle(title);
    CPageURL parsed;
    parsed.Parse(m_strPageUrl);
    doc->SetPageURL(parsed);
    doc->AddToRecentList();
  } else if (m_strPageUrl != reported) {
    std::string plain = m_strPageUrl;
    ReplaceAll(plain, "http2", "http");
    doc->SetTitle(title);
    if (Contains(m_strPageUrl, "http2") && plain == reported) {
      doc->AddToRecentList();
    } else {
      m_strPageUrl = withScheme(reported);
      CPageURL parsed;
      parsed.Parse(m_strPageUrl);
      doc->SetPageURL(parsed);
      doc->AddToHistoryAndRecent();
    }
  } else {
    doc->SetTitle(title);
    doc->AddToRecentList();
  }
}

// The main frame has no status animation yet: the page's progress is not shown.
void CHtmlViewWnd::OnProgressChange(int progress, int progressMax) {
  // The frame's busy icon turns while a page of its current workspace loads.
  CkvDoc* doc = GetDocument();
  IPageFrameHost* host = doc != nullptr ? doc->GetMDIFrame() : nullptr;
  if (host == nullptr) return;
  // A maximum of 0 and a progress beyond the maximum both count as finished: 50 of 100 and 100 of
  // 100 keep the icon turning, 0 of 0 stops it.
  const bool loading = progressMax > 0 && progressMax >= progress && IsInCurrentWorkspace();
  host->PlayStatusAnimation(loading ? TRUE : FALSE);
}

void CHtmlViewWnd::GetViewSize(std::string& out) {
  out.clear();
  if (!IsInCurrentWorkspace() || m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr) return;
  CRect rect;
  m_pHtmlCtrl->GetClientRect(&rect);
  // The form is width, "X", height, as in "800X600". The text stays empty while the view's
  // workspace is not the current one.
  out = std::to_string(rect.Width()) + "X" + std::to_string(rect.Height());
}

void CHtmlViewWnd::IsActiveWorkspace(int* result) {
  if (result != nullptr) *result = IsInCurrentWorkspace() ? 1 : 0;
}

// ---- the page's context and values -------------------------------------------------------------------------

void CHtmlViewWnd::SetPageContext(const std::string& area, const std::string& symbolId, const std::string& mode) {
  m_strArea = area;
  m_strSymbolID = symbolId;
  m_strMode = mode;
  // The neighbours belonged to the previous symbol, so SetNeighbourSymbols has to be called after
  // this method, not before it.
  m_strPrevSymbol.clear();
  m_strNextSymbol.clear();
}

void CHtmlViewWnd::SetNeighbourSymbols(const std::string& previous, const std::string& next) {
  m_strPrevSymbol = previous;
  m_strNextSymbol = next;
}

// The three values are kept by the main frame, not by the view, so closing the view does not lose
// them.
void CHtmlViewWnd::SetWorkspaceValues(const std::string& value0, const std::string& value1,
                                      const std::string& value2) {
  CMainFrame* frame = GetOwnerFrame();
  if (frame == nullptr) return;
  frame->GetWorkspaceValues().SetWorkspaceSlot(0, value0);
  frame->GetWorkspaceValues().SetWorkspaceSlot(1, value1);
  frame->GetWorkspaceValues().SetWorkspaceSlot(2, value2);
}

void CHtmlViewWnd::GetWorkspaceValue(int n, std::string& out) {
  CMainFrame* frame = GetOwnerFrame();
  out = frame != nullptr ? frame->GetWorkspaceValues().GetWorkspaceSlot(n) : std::string();
}

void CHtmlViewWnd::SetWorkspaceText(const std::string& name, const std::string& value) {
  if (CMainFrame* frame = GetOwnerFrame()) frame->GetWorkspaceValues().SetWorkspaceValue('n', name, value);
}

void CHtmlViewWnd::GetWorkspaceText(const std::string& name, std::string& out) {
  CMainFrame* frame = GetOwnerFrame();
  out = frame != nullptr ? frame->GetWorkspaceValues().GetWorkspaceValue('n', name) : std::string();
}

void CHtmlViewWnd::GetAppValue(const std::string& key, const std::string& symbol, const std::string& /*unused*/,
                               std::string& out) {
  if (key == "APPVERSION") {
    out = Services().appVersion ? Services().appVersion() : std::string();
  } else if (key == "CSSTYPE") {
    // While the style is off, out keeps the text the caller passed in; the other branches assign
    // it.
    if (m_bCssEnabled) out = m_strCss;
  } else if (key == "SLVTYPE") {
    out = m_strColorSetName;
  } else if (key == "SYMBOLAUTH") {
    int authorized = 0;
    // Both the call's result and the flag must say yes. A missing stock manager or an unanswered
    // question counts as "0".
    out = g_pStockMgr != nullptr && g_pStockMgr->IsAuthorizedSymbol(symbol, &authorized) && authorized != 0 ? "1" : "0";
  } else if (key == "DATASET") {
    out = LoadString(kStrDataSet);
  } else if (key == "DDESERVERNAME") {
    out = LoadString(kStrDdeServerName);
  } else {
    out = Services().userValue ? Services().userValue(key) : std::string();
  }
}

// Only the pair 0 and 1 turns the style on, and no pair turns it off; OnViewShow does that when it
// loads the page again. Until the style is on, font size commands and colour changes are ignored.
void CHtmlViewWnd::EnableCss(int a, int b) {
  if (a == 0 && b == 1) m_bCssEnabled = 1;
}

void CHtmlViewWnd::OnWriteLog(const std::string& text) {
  char fullId[1024] = {};
  KVSGetUserInfo(kKvsUserFullId, fullId, sizeof(fullId), "");
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnWriteLog() : FullID : %s", fullId);
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnWriteLog() : Url : %s", m_strUrl.c_str());
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnWriteLog() : Title : %s", m_strTitle.c_str());
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnWriteLog() : Area : %s", m_strArea.c_str());
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnWriteLog() : SymbolID : %s", m_strSymbolID.c_str());
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnWriteLog() : Mode : %s", m_strMode.c_str());
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::OnWriteLog() : Log : %s", text.c_str());
}

void CHtmlViewWnd::GetSymbolName(const std::string& symbolId, std::string& out) {
  // An id without a dot leaves out untouched. From here on out holds at least the id itself, which
  // remains the answer when the symbol or its name is unknown. For "2330.TW" with the name N the
  // answer is "2330 N".
  if (symbolId.empty() || !Contains(symbolId, ".")) return;
  out = symbolId;
  const std::string code = symbolId.substr(0, symbolId.find('.'));
  CStockKey* made = nullptr;
  if (g_pStockMgr == nullptr || !g_pStockMgr->CreateStockKey(symbolId, &made, 1) || made == nullptr) return;
  const std::unique_ptr<CStockKey> key(made);
  std::string name;
  if (key->GetFieldString(kFieldName, name, 0) != kMissingInt && !name.empty()) out = code + " " + name;
}

void CHtmlViewWnd::SetSymbolPageMap(const std::string& list) { m_mapSymbolPage = ParseSymbolPageMap(list); }

void CHtmlViewWnd::SaveHtmlData(const std::string& key, const std::string& value) {
  if (Services().writeHtmlData) Services().writeHtmlData(key, value);
}

void CHtmlViewWnd::LoadHtmlData(const std::string& key, std::string& out) {
  if (Services().readHtmlData) Services().readHtmlData(key, out);
}

// ---- the operations that open pages and windows ------------------------------------------------------------

void CHtmlViewWnd::PostPageFunction(const std::string& text, char mode) {
  if (CMainFrame* frame = GetOwnerFrame()) frame->PostFunction(mode == '1' ? 0 : kFunctionPageSpec, text);
}

void CHtmlViewWnd::OpenChartPage(const std::string& symbols, char kind) {
  CMainFrame* frame = GetOwnerFrame();
  if (frame == nullptr) return;
  // The kinds A to D open the same chart layout and differ in its last pane: kind A posts the
  // symbols, ";", the layout and ",S2_5". Any other kind posts the symbols alone under another
  // function number.
  const char* lastPane = nullptr;
  switch (kind) {
    case 'A': lastPane = "5"; break;
    case 'B': lastPane = "6"; break;
    case 'C': lastPane = "7"; break;
    case 'D': lastPane = "12"; break;
    default: frame->PostFunction(kFunctionChartSymbols, symbols); return;
  }
  frame->PostFunction(kFunctionChartLayout, symbols + ";" + kChartPageLayout + ",S2_" + lastPane);
}

void CHtmlViewWnd::SetSymbolBoxText(const std::string& text) {
  CMainFrame* frame = GetOwnerFrame();
  if (frame == nullptr) return;
  // The auto-play stops first, as it does for a key pressed in the view, so that it does not go on
  // behind the open symbol entry.
  frame->StopAutoPlay();
  frame->OpenSymbolEntry(text, TRUE, FALSE, 0);
}

void CHtmlViewWnd::OpenPageLink(const std::string& link) {
  CMainFrame* frame = GetOwnerFrame();
  if (link.empty() || frame == nullptr) return;
  // The macros are filled here because the symbol they need is the view's own.
  frame->PostFunction(kFunctionOpenLink, Expand(link, m_strSymbolID));
}

void CHtmlViewWnd::OpenPageSpec(const std::string& text) {
  if (CMainFrame* frame = GetOwnerFrame()) frame->PostFunction(0, text);
}

void CHtmlViewWnd::OpenTemplatePage(const std::string& text) {
  CMainFrame* frame = GetOwnerFrame();
  std::string item;
  if (frame == nullptr || !ConfigXmlMgr().GetUrlItem(kUrlItemTemplatePage, item) || item.empty()) return;
  // The page's text fills the item's one conversion, percent-encoded, so it cannot add a query member.
  frame->OpenPageURL(FillWebAddress(item, {text}), 0);
}

// ExecTick and ExecK differ only in the flag given to OpenLink, and both need a symbol.
// ExecWarrant takes no symbol and opens a configured page. Upper and lower case are alike, and an
// unknown command does nothing.
void CHtmlViewWnd::OpenSymbolView(const std::string& command, const std::string& symbol) {
  CMainFrame* frame = GetOwnerFrame();
  if (frame == nullptr || command.empty()) return;
  if (EqualsNoCase(command, "ExecTick")) {
    if (!symbol.empty()) frame->OpenLink(symbol, TRUE, -1);
  } else if (EqualsNoCase(command, "ExecK")) {
    if (!symbol.empty()) frame->OpenLink(symbol, FALSE, -1);
  } else if (EqualsNoCase(command, "ExecWarrant")) {
    std::string item;
    if (ConfigXmlMgr().GetUrlItem(kUrlItemWarrantPage, item) && !item.empty()) frame->OpenPageURL(Expand(item), 0);
  }
}

// TRUE says that the command name is known, even if its argument could not be used. FALSE stands
// for an unknown name, and for ZRNavigateUrl without a main frame.
BOOL CHtmlViewWnd::ExecCommand(const std::string& name, const std::string& arg, const std::string& /*unused*/) {
  if (name == "V2SetMenuType") {
    MenuTypeRequest request;
    if (arg.empty() || !m_pMenuData || !ReadMenuTypeRequest(arg, &request)) return TRUE;
    // Stays empty unless the menu type really changes. A request that brings only a selection or a
    // key therefore still fires the script, but with an empty type.
    std::string changedType;
    if (request.selection) m_pMenuData->SetSelection(*request.selection);
    if (request.menuType && !EqualsNoCase(*request.menuType, m_pMenuData->GetMenuType())) {
      m_pMenuData->SetMenuType(*request.menuType);
      changedType = *request.menuType;
    }
    if (request.menuKey) m_pMenuData->SetMenuKey(*request.menuKey);
    FireScript(kScriptMenuData, {changedType, Services().language ? Services().language() : std::string()});
    return TRUE;
  }
  if (name == "ZRNavigateUrl") {
    CMainFrame* frame = GetOwnerFrame();
    if (frame == nullptr) return FALSE;
    if (Contains(arg, "http:")) {
      frame->OpenPageURL(arg, 0);
    } else if (Contains(arg, "ohttp")) {
      frame->OpenPageURL(arg, 0);
    }
    return TRUE;
  }
  if (name == "ExecTick" || name == "ExecK") {
    OpenSymbolView(name, arg);
    return TRUE;
  }
  if (name == "SymbolContextMenu") {
    ShowSymbolMenu(arg);
    return TRUE;
  }
  return FALSE;
}

void CHtmlViewWnd::ExecMenuCommand(const std::string& text) {
  if (text.empty() || !m_pMenuData) return;
  // These commands open views of the symbol and need no replace rules, so they are handled before
  // the test for rules.
  if (EqualsNoCase(text, "ExecTick") || EqualsNoCase(text, "ExecK") || EqualsNoCase(text, "ExecWarrant")) {
    OpenSymbolView(text, m_strSymbolID);
    return;
  }
  CMainFrame* frame = GetOwnerFrame();
  const std::string& rules = m_pMenuData->GetReplaceRules();
  if (rules.empty() || frame == nullptr) return;
  CZRPaneManager* panes = frame->GetDockingPaneManager();
  CPageURL parsed;
  parsed.Parse(text);
  // An ohttp address goes to the frame and leaves the view's own page and its data as they are;
  // any other text is taken as a path on the HTML server.
  if (parsed.GetSchemeIndex() == kSchemeOHttp) {
    const std::string address = m_pMenuData->ApplyReplaceRules(text, rules);
    if (!address.empty()) frame->OpenPageURL(address, 0);
    // The outside browser has the focus now, not the panel's tree.
    if (panes != nullptr) panes->SetUserActivated(FALSE);
    return;
  }
  // The server prefix is put in front before the call, and the call expands macros before it
  // applies rules, so the rules work on the complete address.
  const std::string address = m_pMenuData->ApplyReplaceRules(kHtmlServerPrefix + text, rules);
  // The present page stays open with its data, because nothing has been released before this test.
  if (address.empty()) return;
  ReleasePageData();
  NavigatePage(address, FALSE, TRUE, FALSE);
  if (panes != nullptr) panes->SetUserActivated(TRUE);
}

// ---- the page's side menu ----------------------------------------------------------------------------------
// The view keeps the menu the page handed over and answers the page as the help panel would; the menu goes to
// the frame's help pane, whose answer says whether the document shows a menu.

void CHtmlViewWnd::RequestMenu(const std::string& menuKey, const std::string& menuType) {
  if (!m_pMenuData) return;
  // Only the type is reset; the key and the XML stay. A later request for the former menu then no
  // longer counts as already loaded.
  if (EqualsNoCase(menuKey, kNoHtmlMenu) || EqualsNoCase(menuType, kNoHtmlMenu)) {
    m_pMenuData->SetMenuType(kNoHtmlMenu);
    return;
  }
  // The same menu is asked for again: the stored XML is shown without asking the page's script for
  // it.
  if (m_pMenuData->GetMenuKey() == menuKey && m_pMenuData->GetMenuType() == menuType) {
    if (IsInCurrentWorkspace()) ShowMenuXml();
    return;
  }
  // Rules that already name the view's symbol keep the stored menu: nothing is reset and the
  // script is not asked.
  if (!m_strSymbolID.empty() && Contains(m_pMenuData->GetReplaceRules(), m_strSymbolID)) return;
  // Reset clears the key and the type too, so both are set after it. It also empties the XML, the
  // rules and the selection, which SetMenuXml, SetMenuReplaceRules and SetMenuSelection fill
  // again.
  m_pMenuData->Reset();
  m_pMenuData->SetMenuKey(menuKey);
  m_pMenuData->SetMenuType(menuType);
  FireScript(kScriptMenuData, {menuType, Services().language ? Services().language() : std::string()});
}

void CHtmlViewWnd::SetMenuXml(const std::string& xml) {
  if (!m_pMenuData) return;
  // From now on WM_SHOW_HELP_MENU finds a menu to show. A view outside the current workspace only
  // stores the XML here and can show it through that message later.
  m_bMenuShown = 1;
  m_pMenuData->SetMenuXml(xml);
  if (IsInCurrentWorkspace()) ShowMenuXml();
}

void CHtmlViewWnd::SetMenuReplaceRules(const std::string& rules) {
  if (m_pMenuData) m_pMenuData->SetReplaceRules(rules);
}

void CHtmlViewWnd::SetMenuSelection(const std::string& code) {
  if (!m_pMenuData) return;
  m_bMenuShown = 1;
  m_pMenuData->SetSelection(code);
  if (IsInCurrentWorkspace()) ShowMenuSelection();
}

void CHtmlViewWnd::ShowMenuXml() {
  CMainFrame* frame = GetOwnerFrame();
  CZRPaneManager* panes = frame != nullptr ? frame->GetDockingPaneManager() : nullptr;
  CkvDoc* doc = GetDocument();
  if (panes == nullptr || doc == nullptr || !m_pMenuData) return;
  panes->SetUserActivated(FALSE);
  const BOOL shown = panes->RouteHelpCommand(kHelpCommandMenuXml, m_pMenuData->GetMenuXml());
  // The document's help mark follows the pane's answer. An unchanged answer ends here, so the
  // recent list is written only when the mark changes.
  if (shown == doc->IsHelp()) return;
  doc->SetHelp(shown ? 1 : 0);
  doc->AddToRecentList();
}

void CHtmlViewWnd::ShowMenuSelection() {
  CMainFrame* frame = GetOwnerFrame();
  CZRPaneManager* panes = frame != nullptr ? frame->GetDockingPaneManager() : nullptr;
  if (panes != nullptr && m_pMenuData) panes->RouteHelpCommand(kHelpCommandSelection, m_pMenuData->GetSelection());
}

// ---- live quotes and ticks ---------------------------------------------------------------------------------

BOOL CHtmlViewWnd::SubscribeQuotes(const std::string& ids) { return m_quotes.SubscribeQuoteList(ids); }
BOOL CHtmlViewWnd::SubscribeTick(const std::string& symbol, const std::string& tickIds) {
  return m_quotes.SubscribeTick(symbol, tickIds);
}
void CHtmlViewWnd::UnsubscribeQuotes() { m_quotes.EndQuoteList(); }
void CHtmlViewWnd::UnsubscribeTick(const std::string& symbol, const std::string& /*unused*/) {
  m_quotes.UnsubscribeTick(symbol);
}
BOOL CHtmlViewWnd::ReadQuoteText(const std::string& ids, const std::string& fields, std::string& out) {
  return m_quotes.ReadQuoteText(ids, fields, out);
}
BOOL CHtmlViewWnd::ReadTickText(const std::string& symbol, const std::string& fields, const std::string& tickInfo,
                                std::string& out) {
  return m_quotes.ReadTickText(symbol, fields, tickInfo, out);
}
BOOL CHtmlViewWnd::SubscribeQuotesJson(const std::string& json) { return m_quotes.SubscribeQuotesJson(json); }
BOOL CHtmlViewWnd::SubscribeTickJson(const std::string& json) { return m_quotes.SubscribeTickJson(json); }
void CHtmlViewWnd::EndQuoteList() { m_quotes.EndQuoteList(); }
BOOL CHtmlViewWnd::ReadQuoteJson(const std::string& json, std::string& out) {
  return m_quotes.ReadQuoteJson(json, out);
}
BOOL CHtmlViewWnd::ReadTickJson(const std::string& json, std::string& out) { return m_quotes.ReadTickJson(json, out); }

void CHtmlViewWnd::ReleasePageData() {
  ReleaseHtmlData();
  m_quotes.Release();
}

void CHtmlViewWnd::ReleaseLiveData(BOOL keep) {
  if (!keep) m_quotes.Release();
}

namespace {

// The brackets keep the parts distinct: "ab" with "c" and "a" with "bc" give different keys. The
// same key serves adding, finding and removing, so its form may change only here.
std::string HtmlDataKey(const std::string& service, const std::string& key, const std::string& param) {
  return "[" + service + "][" + key + "][" + param + "]";
}

// The item's current text from the data service; false when the service has none.
bool FetchHtmlData(const std::string& service, const std::string& key, const std::string& param, std::string* text) {
  char* buffer = nullptr;
  int length = 0;
  const std::string app = Services().appId ? Services().appId() : std::string();
  if (!HQGetHtmlData(service, key, param, &buffer, &length, app)) return false;
  // The buffer passes to this function and is freed with delete[]. A null buffer or a length of 0
  // or less gives an empty text, and the function still returns true.
  const std::unique_ptr<char[]> owned(buffer);
  text->assign(buffer != nullptr && length > 0 ? buffer : "", buffer != nullptr && length > 0 ? length : 0);
  return true;
}

}  // namespace

// Ends the page's items at the data service and drops the cached texts. Unlike ClearHtmlData it
// makes no HQClearHtmlData call and leaves the menu alone.
void CHtmlViewWnd::ReleaseHtmlData() {
  for (const auto& [name, item] : m_htmlData) HQRemoveHtmlData(item.service, item.key, item.param);
  m_htmlData.clear();
}

// The form used for a reload: besides being removed, each item is cleared at the service, and the
// menu data goes back to its empty state.
void CHtmlViewWnd::ClearHtmlData() {
  for (const auto& [name, item] : m_htmlData) {
    HQRemoveHtmlData(item.service, item.key, item.param);
    HQClearHtmlData(item.service, item.key, item.param);
  }
  m_htmlData.clear();
  if (m_pMenuData) m_pMenuData->Reset();
}

void CHtmlViewWnd::AddHtmlData(const std::string& service, const std::string& key, const std::string& param) {
  const std::string name = HtmlDataKey(service, key, param);
  auto found = m_htmlData.find(name);
  // An item already held is not added a second time, so one HQAddHtmlData is matched by one
  // HQRemoveHtmlData.
  if (found != m_htmlData.end() && found->second.service == service) return;
  // An item the service refuses is not kept: it would never change, and its remove would end another's.
  if (!HQAddHtmlData(service, key, param, 0)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::AddHtmlData: the data service has no item %s", name.c_str());
    return;
  }
  HtmlDataItem& item = m_htmlData[name];
  // The item starts uncached, so the first GetHtmlData or change notice fetches its text.
  item = HtmlDataItem{service, key, param, false, std::string()};
}

void CHtmlViewWnd::RemoveHtmlData(const std::string& service, const std::string& key, const std::string& param) {
  auto found = m_htmlData.find(HtmlDataKey(service, key, param));
  // The parts may hold brackets themselves: "a][b", "c", "d" and "a", "b", "c][d" share one key.
  // Comparing the service keeps this call from ending the item of another one.
  if (found == m_htmlData.end() || found->second.service != service) return;
  m_htmlData.erase(found);
  HQRemoveHtmlData(service, key, param);
}

void CHtmlViewWnd::GetHtmlData(const std::string& service, const std::string& key, const std::string& param,
                               std::string& out) {
  auto found = m_htmlData.find(HtmlDataKey(service, key, param));
  // An added item is answered from its cache once it has been read or notified. One that was not
  // added is fetched on each call, as there is no entry to keep its text. An empty fetch leaves
  // out unchanged, while an empty text cached by OnHtmlDataNotify does empty it.
  if (found != m_htmlData.end() && found->second.cached) {
    out = found->second.cache;
  } else {
    std::string text;
    if (!FetchHtmlData(service, key, param, &text) || text.empty()) return;
    out = text;
    if (found != m_htmlData.end()) {
      found->second.cached = true;
      found->second.cache = text;
    }
  }
  RefreshLayout();
}

void CHtmlViewWnd::ClearHtmlDataItem(const std::string& service, const std::string& key, const std::string& param) {
  HQClearHtmlData(service, key, param);
}

BOOL CHtmlViewWnd::OnHtmlDataNotify(const void* record) {
  if (record == nullptr) return FALSE;
  const char* bytes = static_cast<const char*>(record);
  // Each field is read up to its fixed width at most, so a field that fills its width without a
  // closing zero does not run into the next.
  const std::string service(bytes, strnlen(bytes, HQ_HTML_SERVICE_MAX));
  const std::string key(bytes + HQ_OFS_HTML_KEY, strnlen(bytes + HQ_OFS_HTML_KEY, HQ_HTML_KEY_MAX));
  const std::string param(bytes + HQ_OFS_HTML_PARAM, strnlen(bytes + HQ_OFS_HTML_PARAM, HQ_HTML_PARAM_MAX));
  auto found = m_htmlData.find(HtmlDataKey(service, key, param));
  // FALSE for an item this page did not add; nothing is fetched and the page is not told.
  if (found == m_htmlData.end() || found->second.service != service) return FALSE;
  std::string text;
  FetchHtmlData(service, key, param, &text);
  // Even an item that gave nothing is told: the page reads it and finds it empty.
  found->second.cached = true;
  found->second.cache = text;
  // The script fires after the cache is filled, because its handler may call GetHtmlData at once
  // and must get the new text.
  FireScript(kScriptHtmlDataChange, {service, key, param});
  return TRUE;
}

void CHtmlViewWnd::RefreshLayout() {
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr) m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
}

void CHtmlViewWnd::FireScript(const std::string& name, const std::vector<std::string>& args) {
  // If another view has the control, the event would reach that view's page, so nothing is sent.
  if (name.empty() || m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetHtmlExternal() != this) return;
  m_pHtmlCtrl->FireEvent(name, args);
}

// ---- data and login changes to the page --------------------------------------------------------------------

void CHtmlViewWnd::OnHqDataNotify(int type, const void* record) {
  // This notice is taken out first because its record starts with a service name, not with the
  // symbol that the code below reads.
  if (type == HQ_NOTIFY_HTML_DATA) {
    OnHtmlDataNotify(record);
    return;
  }
  if (record == nullptr || type < HQ_NOTIFY_QUOTE || type > HQ_NOTIFY_LIST_QUOTE) return;
  const char* text = static_cast<const char*>(record);
  const std::string symbol(text, strnlen(text, kNotifySymbolBytes));
  if (symbol.empty()) return;
  // A symbol can be in both pools, and one notice then updates two separate keys and may fire both
  // scripts.
  if (m_quotes.HasQuoteList()) {
    CStockKey* key = m_quotes.QuotePool().FindPoolStockKey(symbol);
    // The order of the tests matters: the key takes in a notice of each type in the range, and
    // only then does the type decide whether the page is told.
    if (key != nullptr && key->OnHQSDataNotify(type, record) != 0 && type <= HQ_NOTIFY_TICK) {
      key->UpdateQuote();
      FireScript(kScriptQuoteChange, {symbol, std::to_string(type), std::string()});
    }
  }
  CStockKey* tick = m_quotes.TickPool().FindPoolStockKey(symbol);
  // Again the key is fed first; only a HQ_NOTIFY_QUOTE notice that it accepts goes on to the
  // script.
  if (tick != nullptr && tick->OnHQSDataNotify(type, record) != 0 && type == HQ_NOTIFY_QUOTE) {
    tick->UpdateQuote();
    FireScript(kScriptTickChange, {symbol, "3:"});
  }
}

void CHtmlViewWnd::OnLoginNotify(int type, const void* record) {
  if (type != 0 || record == nullptr || !m_pMenuData) return;
  std::int32_t state = 0;
  // The record is an untyped pointer without a promise of alignment, so the state is copied out
  // instead of read through a cast.
  std::memcpy(&state, record, sizeof(state));
  if (state != 0) return;
  // Called for its effect, setting the cookies for the page's address, so the returned headers are
  // dropped. It comes before the script, whose own requests can then carry the cookies.
  if (Services().webCookieHeaders) Services().webCookieHeaders(m_strUrl);
  FireScript(kScriptMenuData,
             {m_pMenuData->GetMenuType(), Services().language ? Services().language() : std::string()});
}

// ---- style and font --------------------------------------------------------------------------------------

void CHtmlViewWnd::RebuildCss() {
  m_strCss = Services().styleSheet ? Services().styleSheet(m_fontSize, GetWndColorSet(this)) : std::string();
}

void CHtmlViewWnd::UpdateColorSetName() {
  const CColorSet* colours = GetWndColorSet(this);
  // A colour set is named by its scheme.
  m_strColorSetName = colours != nullptr ? std::to_string(colours->GetActiveStyle()) : std::string();
}

void CHtmlViewWnd::OnFontSizeCommand(UINT id) {
  if (!m_bCssEnabled) return;
  if (!StepFontSize(m_fontSize, id)) return;
  CRect client;
  GetClientRect(&client);
  ResizeHtmlCtrl(client.Width(), client.Height());
  // The sheet is rebuilt before the script fires, because the page can read it back at once
  // through GetAppValue with "CSSTYPE".
  RebuildCss();
  FireScript(kScriptSetCss);
  if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
}

void CHtmlViewWnd::OnColorsChanged() {
  const CColorSet* colours = GetWndColorSet(this);
  if (!m_bCssEnabled || colours == nullptr) return;
  // Both the name and the sheet are renewed before the script fires: the page can ask for them
  // with "SLVTYPE" and "CSSTYPE".
  UpdateColorSetName();
  RebuildCss();
  FireScript(kScriptSetCss);
  if (m_pHtmlCtrl != nullptr) {
    m_pHtmlCtrl->SetScrollBarColor(colours->GetActiveStyle());
    m_pHtmlCtrl->Invalidate(FALSE);
  }
}

void CHtmlViewWnd::OnPaneReload() {
  if (m_pHtmlCtrl != nullptr) {
    m_pHtmlCtrl->MoveScrollBar(0, TRUE);
    m_pHtmlCtrl->ClearScrollInfo();
  }
  // The old items go before the refresh; done later, this would also remove what the reloaded page
  // has just added.
  ClearHtmlData();
  // The quote list stays subscribed across the reload, so the pool is asked to update the data of
  // the symbols remembered with it.
  if (m_quotes.HasQuoteList()) m_quotes.QuotePool().UpdateStocksData(1, m_quotes.GetQuoteListText());
  ++m_loadCount;
  if (m_pHtmlCtrl != nullptr) {
    m_pHtmlCtrl->Refresh();
    m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
  }
}

void CHtmlViewWnd::ReloadPage() { OnPaneReload(); }

void CHtmlViewWnd::ApplyKeyboardFilter() {
  if (m_pHtmlCtrl != nullptr)
    m_pHtmlCtrl->SetbFilterKeyboard(g_pSysParam != nullptr && g_pSysParam->GetKeyBoardType() == 1 ? TRUE : FALSE);
}

BOOL CHtmlViewWnd::PreTranslateMessage(MSG* msg) {
  // The module window's own rules come first (it has no key hook): a key or a right click stops the frame's
  // auto-play, and characters typed into the view open the symbol entry (the page's own characters stay with
  // the page: the browser hands on its keys, not what they type).
  StopAutoPlayOnInput(msg);
  if (TranslateSymbolEntry(msg)) return TRUE;
  // The rest only for a page being shown. The frame's accelerators have had every key of its window before any
  // window hears it (the frame's table serves the whole window); then the function keys of keyboard type 1.
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr || m_strUrl.empty()) return FALSE;
  return msg->message == WM_KEYDOWN && TranslateFunctionKey(msg) ? TRUE : FALSE;
}

// ---- window --------------------------------------------------------------------------------------------

BOOL CHtmlViewWnd::HasSymbolArea(const std::string& symbol) const {
  std::string area;
  return SymbolArea(symbol, &area) ? TRUE : FALSE;
}

void CHtmlViewWnd::ResizeHtmlCtrl(int cx, int cy) {
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr) m_pHtmlCtrl->MoveWindow(0, 0, cx, cy);
}

void CHtmlViewWnd::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  // A minimized or empty window has no useful size, so the control keeps its last one. A control
  // that another view has taken is not resized either.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetHtmlExternal() == this) ResizeHtmlCtrl(cx, cy);
}

void CHtmlViewWnd::OnSetFocus(CWnd* oldWnd) {
  CChildViewWnd::OnSetFocus(oldWnd);
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr) m_pHtmlCtrl->SetFocusToDocument();
}

// When the view is shown again it may have lost the control to another view. It then takes the
// control back and loads its page anew, since the control holds the other view's page. A view that
// still has the control returns without reloading.
void CHtmlViewWnd::OnViewShow(BOOL shown) {
  if (!shown) return;
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr || m_pHtmlCtrl->GetHtmlExternal() == this)
    return;
  TakeHtmlCtrl();
  // The page starts from the beginning: its old subscriptions end, and the style stays off until
  // the page calls EnableCss again.
  m_quotes.Release();
  m_bCssEnabled = 0;
  // The settled address may hold the server macro from OnTitleChange and has to be expanded. Until
  // one is settled, the address given to the view serves.
  const std::string address = m_strPageUrl.empty() ? m_strUrl : Expand(m_strPageUrl);
  StartNavigation(address, Services().webCookieHeaders ? Services().webCookieHeaders(address) : std::string());
}

// The answer is FALSE and an empty text even while m_strSymbolID holds a symbol.
BOOL CHtmlViewWnd::GetSymbol(std::string& out) {
  out.clear();
  return FALSE;
}

BOOL CHtmlViewWnd::PostCommand(int command) { return PostMessage(WM_COMMAND, static_cast<WPARAM>(command), 0); }

BOOL CHtmlViewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The command id is in the low word of wParam; the high word can carry a notification code and
  // is cut off.
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  switch (id) {
    case ID_PANE_COPY:
      if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->Copy();
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnFontSizeCommand(id);
      return TRUE;
    case ID_PANE_PREV_SYMBOL:
      // Without a known neighbour nothing opens, but the command still counts as handled and does
      // not go on to the base class.
      if (!m_strPrevSymbol.empty()) ShowSymbolPage(m_strPrevSymbol);
      return TRUE;
    case ID_PANE_NEXT_SYMBOL:
      if (!m_strNextSymbol.empty()) ShowSymbolPage(m_strNextSymbol);
      return TRUE;
    case ID_PANE_OPEN_LINK_NEW:
    case ID_PANE_OPEN_LINK: {
      CMainFrame* frame = GetOwnerFrame();
      // Only a symbol the quote store knows is opened; an empty symbol fails the same test.
      if (frame != nullptr && HasSymbolArea(m_strSymbolID))
        frame->OpenLink(m_strSymbolID, id == ID_PANE_OPEN_LINK_NEW, -1);
      return TRUE;
    }
    default:
      return CChildViewWnd::OnCommand(wParam, lParam);
  }
}

LRESULT CHtmlViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
      // wParam is a pointer to the symbol's zero-terminated text, which the sender must keep valid
      // until the call returns.
      if (wParam != 0) ShowSymbolPage(reinterpret_cast<const char*>(wParam));
      return 1;
    case WM_PANE_RELOAD:
      OnPaneReload();
      return 0;
    case WM_PANE_COLORS_CHANGED:
      OnColorsChanged();
      return 0;
    case WM_HQ_DATA_NOTIFY:
      OnHqDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
      return 1;
    case WM_KVS_NOTIFY:
      OnLoginNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
      return 0;
    case WM_SHOW_HELP_MENU:
      // Only a page that handed over a menu has one to show again.
      if (m_bMenuShown == 0) return 0;
      // The panel may show another page's tabs meanwhile: this page's layout first.
      if (CMainFrame* frame = GetOwnerFrame(); frame != nullptr && frame->GetDockingPaneManager() != nullptr &&
                                               GetDocument() != nullptr)
        frame->GetDockingPaneManager()->ApplyPaneLayout(GetDocument()->GetPageURL().GetText());
      ShowMenuXml();
      // The selection follows the XML because it names an entry of that menu.
      ShowMenuSelection();
      return 1;
    case WM_OPEN_HELP_URL:
      // An entry of the page's menu, chosen in the frame's help panel.
      if (wParam == 0) return 0;
      // The string belongs to the sender and is only read during the call.
      ExecMenuCommand(*reinterpret_cast<const std::string*>(wParam));
      return 1;
    default:
      return CChildViewWnd::WindowProc(message, wParam, lParam);
  }
}

void CHtmlViewWnd::OnPaint(CDC& dc) {
  // The page covers the view; without a control the view stays blank.
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kHtmlViewBack);
}

BOOL CHtmlViewWnd::PrintPage() {
  // The page view's print road asks the print dialog and prints the view's page through PrintView.
  auto* view = dynamic_cast<CkvView*>(GetParent());
  if (view != nullptr) view->OnFilePrint();
  // TRUE even when the parent is not a page view and nothing was printed.
  return TRUE;
}

BOOL CHtmlViewWnd::PrintPreviewPage() {
  auto* view = dynamic_cast<CkvView*>(GetParent());
  if (view != nullptr) view->OnFilePrintPreview();
  return TRUE;
}

void CHtmlViewWnd::DrawToDC(CDC* dc, int scale) {
  if (dc == nullptr) return;
  // A scale below 1 counts as 1, which keeps the blank rectangle below from shrinking to nothing:
  // a client area of 200 by 100 fills 400 by 200 at scale 2.
  if (scale < 1) scale = 1;
  // The page as the view shows it; a view whose control another view borrowed, or whose page gave no
  // picture, prints its blank background.
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetHtmlExternal() == this && m_pHtmlCtrl->Printing(dc, scale, 0, 0))
    return;
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CHtmlViewWnd::DrawToDC: no picture of the page %s", m_strUrl.c_str());
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(CRect(0, 0, client.Width() * scale, client.Height() * scale), kHtmlViewBack);
}

void CHtmlViewWnd::PrintView(CDC* dc, int /*printRange*/, int /*orientation*/, CPrintInfo* /*info*/) {
  // Printing takes the same path as any other drawing of the page, at scale 1; the range, the
  // orientation and the print info have no effect here.
  DrawToDC(dc, 1);
}
