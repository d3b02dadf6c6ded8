/*
 * Shows a symbol's profile page in an HTML control of its own, either as a document with a quote
 * strip above it or embedded in a pane with the strip hidden. LoadProfile settles which of the two
 * applies (m_bEmbedded), builds the address, binds the stock key and then navigates or shows a
 * no-data page, as IsProfileAvailable decides. Later symbol changes go through ChangeSymbol, which
 * also rewrites the document's link. The current symbol list is kept in SharedProfileList, not in
 * the view, and both the links and the stepping through symbols read it. WindowProc and OnCommand
 * lead quotes, colours, reloads, login notices and commands into these paths.
 */
#include "web/F10ProfileView.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "config/ConfigXmlMgr.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "config/ColorSet.h"
#include "config/TickModeMgr.h"
#include "controls/TextHelpers.h"
#include "data/StockList.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "util/PageURL.h"
#include "web/FontSizeCommand.h"
#include "web/F10QuoteWnd.h"
#include "web/OwnHtmlCtrl.h"
#include "web/HtmlMenuData.h"
#include "web/HtmlViewServices.h"
#include "web/ProfileLink.h"
#include "web/WebConstants.h"

namespace {

// Whether a link is a profile link: "-F10" right behind "http".
bool IsProfileLink(const std::string& link) { return link.find("-F10") == kProfileSchemeMarkAt; }

// The symbol's type and sub-type of the symbol table; -1 each for an unknown symbol and for the symbol whose
// profile the service keeps apart (its numbers say nothing to the service).
void ProfileNumbers(const std::string& symbol, int* type, int* subType) {
  *type = -1;
  *subType = -1;
  // Both numbers are already -1 here, so this return reports them as unknown. Below, a failed
  // look-up resets its own number and leaves the other as found.
  if (symbol == LoadString(kStrProfileNoNumbersSymbol) || g_pStockMgr == nullptr) return;
  if (!g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, symbol, std::string(), type)) *type = -1;
  if (!g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldSubType, symbol, std::string(), subType)) *subType = -1;
}

// A page's address as the document keeps it: the login's HTML server by its macro, so that the link still
// leads to the profile after the next login.
std::string CollapseHtmlServer(const std::string& url) {
  std::string text = url;
  const std::string server = g_pStockMgr != nullptr ? g_pStockMgr->GetHtmlServer() : std::string();
  if (!server.empty()) ReplaceText(text, server, kHtmlServerMacro);
  return text;
}

}  // namespace

CF10ProfileView::CF10ProfileView() { m_strMode = kProfilePageMode; }

CF10ProfileView::~CF10ProfileView() = default;

// ---- creation and destruction ------------------------------------------------------------------------------

int CF10ProfileView::OnCreate(LPCREATESTRUCT createStruct) {
  // The workspace's control stays with the other web pages: the module window's creation only.
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  m_fontSize.ResetSize();
  m_wndQuote = std::make_unique<CF10QuoteWnd>(this);
  if (!m_wndQuote->Create(this, kProfileQuoteWndId, CRect(0, 0, 0, 0))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::OnCreate: the quote strip cannot be created");
    m_wndQuote.reset();
    return -1;
  }
  m_ownCtrl = MakeOwnHtmlCtrl(this, kProfileHtmlCtrlId, this, "CF10ProfileView");
  if (!m_ownCtrl) return -1;
  // A borrowed pointer: m_ownCtrl owns the control. The rest of the view works through this
  // pointer and tests it for null, since OnDestroy clears it.
  m_pHtmlCtrl = m_ownCtrl.get();
  const CColorSet* colours = GetWndColorSet(this);
  if (colours != nullptr) m_pHtmlCtrl->SetScrollBarColor(colours->GetActiveStyle());
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::OnCreate: the stock manager refuses the view");
    return -1;
  }
  // Set once the stock manager has accepted the window; the failing returns above leave it unset.
  m_notifyRegistered = TRUE;
  m_pMenuData = std::make_unique<CHtmlMenuData>([this](const std::string& text) { return Expand(text); });
  // GetProfileSymbol also makes the list named in the link the current one. With an empty symbol
  // no key is bound yet, and LoadProfile binds one later.
  BindStockKey(GetProfileSymbol());
  return 0;
}

// Takes things down in a fixed order: the control first, then the strip, then the key, and the
// base last. m_pStockKey is cleared before its pool is emptied, so it does not point at a key the
// pool has given up.
void CF10ProfileView::OnDestroy() {
  EndOwnHtmlCtrl(m_ownCtrl);
  m_pHtmlCtrl = nullptr;
  if (m_wndQuote && m_wndQuote->GetSafeHwnd() != nullptr) m_wndQuote->DestroyWindow();
  m_wndQuote.reset();
  m_pStockKey = nullptr;
  m_stripKeys.ClearPoolStockKey();
  // The base ends the page's data and the stock manager's notices; it has no control to hand back.
  CHtmlViewWnd::OnDestroy();
}

// ---- which symbol, which list --------------------------------------------------------------------------------

BOOL CF10ProfileView::GetPaneTarget(std::string* /*symbol*/, std::string* /*list*/) const { return FALSE; }

// FALSE leaves the fonts as they are: LoadProfile goes on with the sizes it has, and
// ApplyPaneFonts does nothing.
BOOL CF10ProfileView::GetPaneFonts(CFontSize& /*fonts*/) const { return FALSE; }

// Reads the symbol from the document's query and, as a side effect, makes the query's list the
// shared current list; the list that was current before is kept in m_strPrevList. A view without a
// document falls back on the frame's active one, and without either the symbol is empty.
std::string CF10ProfileView::GetProfileSymbol() {
  ProfileListState& shared = SharedProfileList();
  m_strPrevList = shared.current;
  CkvDoc* doc = GetDocument();
  CMainFrame* frame = GetOwnerFrame();
  if (doc == nullptr && frame != nullptr) doc = frame->GetActiveDocument();
  if (doc == nullptr) return std::string();
  const CPageURL& url = doc->GetPageURL();
  ProfileTarget target = ParseProfileQuery(url.GetQuery(), m_strPrevList);
  const std::string query = url.GetQuery();
  // A page document with a blank query (empty, or just spaces and tabs) names no symbol itself, so
  // the pane is asked. Its list counts only together with a symbol.
  if (query.find_first_not_of(" \t") == std::string::npos && url.GetSchemeIndex() == kSchemePage) {
    target = ProfileTarget();
    std::string list;
    if (GetPaneTarget(&target.symbol, &list) && !target.symbol.empty()) target.list = list;
  }
  // A target without a list keeps the shared list as it was.
  if (!target.list.empty()) shared.current = StripSetSymbolToDoc(target.list);
  return target.symbol;
}

// Replaces the key behind the strip. An empty symbol returns FALSE and keeps the old key; a symbol
// the pool gives no key for returns FALSE with m_pStockKey null, which is why the other methods
// test the pointer before use.
BOOL CF10ProfileView::BindStockKey(const std::string& symbol) {
  if (symbol.empty()) return FALSE;
  m_pStockKey = nullptr;
  m_stripKeys.ClearPoolStockKey();
  // Embedded, the strip is hidden and the tick pane follows the symbol itself.
  m_pStockKey = m_bEmbedded ? m_stripKeys.GetPoolStockKey(symbol) : m_stripKeys.AddPoolStockKey(symbol, 1, 0, 0, 0);
  if (m_pStockKey == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::BindStockKey: no key for %s", symbol.c_str());
    return FALSE;
  }
  // A pane on a hidden tab fetches the quote when it is shown.
  if (!m_bEmbedded || IsPaneShown()) m_pStockKey->UpdateQuote();
  return TRUE;
}

// Asks three things in turn: the tick modes configured for the symbol's type and sub-type must
// include the profile's number, the symbol must have an exchange code, and that exchange must be
// authorised or enabled by the login. A look-up that fails at any step counts as no profile. The
// answer is about the bound key, so BindStockKey has to run first.
BOOL CF10ProfileView::IsProfileAvailable() const {
  if (!m_pStockKey || g_pStockMgr == nullptr) return FALSE;
  const CStockAttr& attr = m_pStockKey->GetAttr();
  std::string modes;
  if (!ConfigXmlMgr().GetTickModeMgr().GetTickMode(attr.GetSymbolType(), attr.GetSubType(), modes)) return FALSE;
  // The profile module's number anywhere in the modes' text.
  if (modes.find(std::to_string(kProfileTickKind)) == std::string::npos) return FALSE;
  // The login's exchange authorisation: the demo's symbol table is granted no exchanges of its own, so the
  // login's record of the symbol's exchange decides.
  std::string exchange;
  if (!g_pStockMgr->LookUpSymbolGetString(kLookupExchangeCode, attr.GetID(), std::string(), exchange)) return FALSE;
  // Starts at 0, so a call that does not write it counts as not authorised.
  int authorised = 0;
  g_pStockMgr->IsAuthorizedExch(exchange, &authorised);
  return authorised != 0 || g_pStockMgr->IsExchangeEnabledByLogin(exchange) ? TRUE : FALSE;
}

// ---- loading -----------------------------------------------------------------------------------------------

void CF10ProfileView::InitialUpdate() {
  // Calls the CChildViewWnd level directly, as OnCreate and OnSetFocus do; the page itself is
  // loaded by LoadProfile.
  CChildViewWnd::InitialUpdate();
  LoadProfile();
}

// Runs at the first update and again when a login notice asks for a reload. Mode and link come
// first, then address, headers, style sheet, key and layout; the availability test is last because
// it reads the key just bound. The early returns all come before the control is touched, so a page
// already shown stays.
void CF10ProfileView::LoadProfile() {
  CkvDoc* doc = GetDocument();
  CMainFrame* frame = GetOwnerFrame();
  if (doc == nullptr && frame != nullptr) doc = frame->GetActiveDocument();
  if (doc == nullptr || m_pHtmlCtrl == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::LoadProfile: no document or no control");
    return;
  }
  std::string link;
  std::string symbol;
  const int scheme = doc->GetPageURL().GetSchemeIndex();
  if (scheme == kSchemeHttpF10) {
    m_bEmbedded = FALSE;
    // The document's own link is used as it stands. symbol stays empty on this path until it is
    // read from the query further down.
    link = doc->GetPageURL().GetText();
    if (link.empty()) return;
  } else if (scheme == kSchemePage) {
    m_bEmbedded = TRUE;
    std::string list;
    if (!GetPaneTarget(&symbol, &list) || symbol.empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::LoadProfile: the tick pane shows no symbol");
      return;
    }
    // In a pane the link is built from the configured address, the pane's symbol and list, and the
    // symbol's two type numbers.
    int type = -1;
    int subType = -1;
    ProfileNumbers(symbol, &type, &subType);
    std::string item;
    if (!ConfigXmlMgr().GetUrlItem(kUrlItemProfile, item) || item.empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::LoadProfile: no profile address configured");
      return;
    }
    link = FillProfileAddress(item, symbol, list, type, subType);
    // Has to happen before the style sheet and the layout below. The result is not needed: without
    // pane fonts the sizes stay.
    GetPaneFonts(m_fontSize);
  } else {
    return;
  }
  // Checks both sources alike, the document's text and the configured address, before anything is
  // sent.
  if (!IsProfileLink(link)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::LoadProfile: no profile link in %s", link.c_str());
    return;
  }
  // The profile link becomes an address the control can open, and its macros are then filled in.
  // For a document link, symbol is still empty at this point.
  const std::string address = Expand(ToNavigableUrl(link, SharedProfileList()), symbol);
  m_strUrl = address;
  // The cookie service is optional; without it the request carries no extra headers. It is asked
  // with the expanded address, since cookies are chosen by the address really requested.
  const HtmlViewServices& services = GetHtmlViewServices();
  const std::string headers = services.webCookieHeaders ? services.webCookieHeaders(address) : std::string();
  m_pHtmlCtrl->SetHeader(headers);
  RebuildCss();
  // Fills the symbol for a document link and makes the link's list current at the same time.
  if (symbol.empty()) symbol = GetProfileSymbol();
  m_strSymbol = symbol;
  BindStockKey(symbol);
  ApplyKeyboardFilter();
  CRect client;
  GetClientRect(&client);
  LayoutChildren(m_pHtmlCtrl, client.Width(), client.Height());
  RepaintStrip();
  if (IsProfileAvailable()) {
    // A pane on a hidden tab loads nothing; the page only hears that the style may have changed.
    if (!m_bEmbedded || IsPaneShown()) {
      ShowLoadingPage();
      // Keeps the half-loaded page out of sight; OnDocumentComplete shows the control again.
      m_pHtmlCtrl->ShowWindow(SW_HIDE);
      StartNavigation(address, headers);
    }
    FireScript(kScriptSetCss);
    return;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CF10ProfileView::LoadProfile: %s has no profile", symbol.c_str());
  FireScript(kScriptSetCss);
  ShowNoDataPage();
}

// The page carries the sheet in its own head, so RebuildCss has to run before this for the text to
// follow the current colours and fonts.
std::string CF10ProfileView::NoDataPage() const {
  std::string page;
  MakeHtmlPage("<style>" + m_strCss + "</style>",
               std::string("<body><P class=\"t10\">") + LoadString(kStrProfileNoData) + "</P></body>", page);
  return page;
}

// An empty table over the whole area, drawn with the view's sheet, so that the previous page's
// content is gone while the new one loads.
std::string CF10ProfileView::LoadingPage() const {
  std::string page;
  MakeHtmlPage("<style>" + m_strCss + "</style>",
               "<body><table class=tcalBody width=100% height=100%><tr width=100% height=100%>"
               "<td width=100% height=100%></td></tr></table></body>",
               page);
  return page;
}

void CF10ProfileView::ShowNoDataPage() {
  if (m_pHtmlCtrl == nullptr) return;
  ++m_noDataCount;
  // The control may still be hidden from a load that has not completed.
  m_pHtmlCtrl->ShowWindow(SW_SHOW);
  m_pHtmlCtrl->SetHtmlText(NoDataPage());
}

void CF10ProfileView::ShowLoadingPage() {
  if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->SetHtmlText(LoadingPage());
}

// Works with m_strSymbol and ignores its argument, so the caller sets the member first, as
// ChangeSymbol does. The address is built without a list. With no address configured nothing is
// navigated, but the mode is still cleared and the page's data released.
void CF10ProfileView::ShowSymbolPage(const std::string& /*symbol*/) {
  m_strMode.clear();
  std::string item;
  if (ConfigXmlMgr().GetUrlItem(kUrlItemProfile, item) && !item.empty()) {
    int type = -1;
    int subType = -1;
    ProfileNumbers(m_strSymbol, &type, &subType);
    const std::string link = FillProfileAddress(item, m_strSymbol, std::string(), type, subType);
    if (!link.empty()) NavigatePage(Expand(ToNavigableUrl(link, SharedProfileList()), m_strSymbol), 1, 1, 0);
  }
  ReleaseHtmlData();
}

// Moves the view to another symbol; an empty one is ignored. The order matters:
// RewriteDocumentLink searches the link for the old symbol, so m_strSymbol may change only after
// it, and the key must be bound before IsProfileAvailable looks at it.
void CF10ProfileView::ChangeSymbol(const std::string& symbol) {
  if (symbol.empty()) return;
  RewriteDocumentLink(symbol);
  BindStockKey(symbol);
  m_strSymbol = symbol;
  RepaintStrip();
  if (IsProfileAvailable()) {
    if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->ShowWindow(SW_SHOW);
    ShowSymbolPage(symbol);
  } else {
    ShowNoDataPage();
  }
}

// Keeps a document's link in step with the symbol, so that a later reload opens the new one: with
// m_strSymbol "A.X" and symbol "B.X", the A.X in the link becomes B.X. Embedded views and
// documents of other schemes are left alone.
void CF10ProfileView::RewriteDocumentLink(const std::string& symbol) {
  CkvDoc* doc = GetDocument();
  if (doc == nullptr || m_bEmbedded || doc->GetPageURL().GetSchemeIndex() != kSchemeHttpF10) return;
  std::string text = doc->GetPageURL().GetText();
  if (!m_strSymbol.empty()) ReplaceText(text, m_strSymbol, symbol);
  CPageURL parsed;
  // A text that does not parse leaves the document and its recent list unchanged.
  if (!parsed.Parse(ToProfileLink(text, SharedProfileList().current))) return;
  doc->SetPageURL(parsed);
  doc->AddToRecentList();
  doc->SetModifiedLevel(0, TRUE, 0);
}

// Moves to the neighbouring symbol of the shared current list. If that list's id cannot be read or
// the list cannot be made, the symbol stays.
void CF10ProfileView::StepSymbolInList(bool forward) {
  CListID id;
  if (!id.FromString(SharedProfileList().current) || g_pStockMgr == nullptr) return;
  CStockList* list = nullptr;
  if (!g_pStockMgr->CreateStockList(&id, &list, 0) || list == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10ProfileView::StepSymbolInList: no list %s",
              SharedProfileList().current.c_str());
    return;
  }
  int position = -1;
  // A symbol that is not on the list is passed on as position -1; StepProfileListPosition decides
  // where to go from there.
  if (!list->FindSymbol(GetProfileSymbol(), position)) position = -1;
  const int next = StepProfileListPosition(position, list->GetCount(), forward);
  std::string symbol;
  // A negative position leaves symbol empty, and the step ends below without a change. The symbol
  // is copied out before the list is released.
  if (next >= 0) list->GetSymbolID(next, symbol, FALSE);
  list->Release();
  if (symbol.empty()) return;
  ChangeSymbol(symbol);
  m_strSymbol = symbol;
}

// ---- the page's callbacks ------------------------------------------------------------------------------------

void CF10ProfileView::OnTitleChange(const std::string& reported, const std::string& title) {
  m_strTitle = title;
  // The macro form is made first, so the comparisons and the stored link do not depend on which
  // server this login uses.
  const std::string url = CollapseHtmlServer(reported);
  CkvDoc* doc = GetDocument();
  if (m_bEmbedded || doc == nullptr) return;
  // Three cases. An empty m_strPageUrl means the first title of a page: its link is taken over
  // without a history entry. A different link means the page has moved on, and it goes into the
  // history too. The same link again changes just the title and the recent list.
  if (m_strPageUrl.empty()) {
    doc->SetTitle(title);
    m_strPageUrl = ToProfileLink(url, SharedProfileList().current);
    CPageURL parsed;
    if (parsed.Parse(m_strPageUrl)) doc->SetPageURL(parsed);
    doc->AddToRecentList();
    doc->SetModifiedLevel(0, TRUE, 0);
  } else if (ToProfileLink(url, SharedProfileList().current) != m_strPageUrl) {
    // The engine reports the page's own http address; the document keeps it as a profile link, or it would
    // stop being a profile document at the page's next title (and a reload would find no profile link).
    m_strPageUrl = ToProfileLink(url, SharedProfileList().current);
    doc->SetTitle(title);
    CPageURL parsed;
    if (parsed.Parse(m_strPageUrl)) doc->SetPageURL(parsed);
    doc->AddToHistoryAndRecent();
    doc->SetModifiedLevel(0, TRUE, 0);
  } else {
    doc->SetTitle(title);
    doc->AddToRecentList();
  }
  // Posted, so the relayout runs after the control's callback has returned. Embedded views have
  // already left above.
  if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
}

void CF10ProfileView::SetPageContext(const std::string& area, const std::string& symbolId, const std::string& mode) {
  m_strArea = area;
  m_strSymbol = symbolId;
  m_strMode = mode;
}

// An embedded page is given an empty size text; the base's answer is used only for a document.
void CF10ProfileView::GetViewSize(std::string& out) {
  out.clear();
  if (!m_bEmbedded) CHtmlViewWnd::GetViewSize(out);
}

void CF10ProfileView::OnProgressChange(int progress, int progressMax) {
  if (!m_bEmbedded) CHtmlViewWnd::OnProgressChange(progress, progressMax);
}

void CF10ProfileView::OnDocumentComplete(const std::string& url) {
  if (m_pHtmlCtrl == nullptr) return;
  // Undoes the hiding done in LoadProfile.
  if (!m_pHtmlCtrl->IsWindowVisible()) m_pHtmlCtrl->ShowWindow(SW_SHOW);
  if (!m_bEmbedded) {
    // The part before the first dot: "0005.XX" gives "0005", and the title ends in "(0005)". A
    // symbol without a dot is used whole, because substr then runs to the end.
    const std::string code = m_strSymbol.substr(0, m_strSymbol.find('.'));
    std::string title = LoadString(kStrProfileTitle);
    if (!code.empty()) title += "(" + code + ")";
    CkvDoc* doc = GetDocument();
    if (doc != nullptr) doc->SetTitle(title);
    // Its load turned the frame's busy icon (the progress reaches the frame only in this mode).
    if (doc != nullptr && doc->GetMDIFrame() != nullptr) doc->GetMDIFrame()->PlayStatusAnimation(FALSE);
    // Takes the focus only in the current workspace, so a page that finishes loading in another
    // one does not pull it away.
    if (IsInCurrentWorkspace()) m_pHtmlCtrl->SetFocusToDocument();
  }
  m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CF10ProfileView::OnDocumentComplete() : Url = %s", url.c_str());
}

void CF10ProfileView::GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                                  std::string& out) {
  // The profile's style sheet is the view's whether or not the page asked for it yet.
  if (EqualsNoCase(key, "CSSTYPE")) {
    out = GetCss();
    return;
  }
  CHtmlViewWnd::GetAppValue(key, symbol, unused, out);
}

// Opens the link through the frame and not in this control, with its macros filled in for the
// current symbol.
void CF10ProfileView::OpenPageLink(const std::string& link) {
  CMainFrame* frame = GetOwnerFrame();
  if (link.empty() || frame == nullptr) return;
  frame->OpenPageURL(Expand(link, m_strSymbol), 0);
}

// Prepares the document for a move to another profile page. FALSE means the view does not take the
// address: it is embedded, has had no title yet, or the address does not turn into a profile link.
BOOL CF10ProfileView::OpenInPageDocument(const std::string& url, BOOL /*swapScheme*/, BOOL /*recordHistory*/) {
  if (m_strPageUrl.empty() || m_bEmbedded) return FALSE;
  const std::string link = ToProfileLink(CollapseHtmlServer(url), SharedProfileList().current);
  CPageURL parsed;
  if (!parsed.Parse(link) || parsed.GetSchemeIndex() != kSchemeHttpF10) return FALSE;
  // An address that is no profile link has been refused by now. Emptying m_strPageUrl makes the
  // next OnTitleChange treat the page as new and take its link over.
  m_strPageUrl.clear();
  m_strTitle.clear();
  m_strArea.clear();
  m_strSymbol.clear();
  m_strMode.clear();
  CkvDoc* doc = GetDocument();
  if (doc == nullptr) return FALSE;
  doc->SetTitle(LoadString(kStrWebPageTitle));
  doc->SetPageURL(parsed);
  doc->AddToHistoryAndRecent();
  doc->SetModifiedLevel(0, TRUE, 0);
  m_strUrl = ToNavigableUrl(url, SharedProfileList());
  return TRUE;
}

// ---- notices ---------------------------------------------------------------------------------------------

BOOL CF10ProfileView::OnProfileLoginNotify(int type, const void* record) {
  // Picks out the login command that asks for a new profile: the number at the start of its text
  // must lie from kProfileReloadFirst to kProfileReloadLast, both included. For anything else
  // FALSE lets WindowProc pass the notice to the base.
  if (type != KVS_NOTIFY_COMMAND || record == nullptr) return FALSE;
  const std::int32_t command = KvsNoticeCommand(record);
  const std::string text = KvsNoticeText(record);
  int kind = 0;
  if (command != kKvsCommandProfileData || text.empty() || std::sscanf(text.c_str(), "%d", &kind) != 1) return FALSE;
  if (kind < kProfileReloadFirst || kind > kProfileReloadLast) return FALSE;
  LoadProfile();
  return TRUE;
}

void CF10ProfileView::OnProfileDataNotify(int type, const void* record) {
  // Page data is handled before the key is tested, because the page needs it even when no key is
  // bound.
  if (type == HQ_NOTIFY_HTML_DATA) OnHtmlDataNotify(record);
  if (!m_pStockKey) return;
  // A notice that the key answers with 0 goes no further.
  if (m_pStockKey->OnHQSDataNotify(type, record) == 0) return;
  if (type == HQ_NOTIFY_SYMBOL_TABLE || type == HQ_NOTIFY_SYMBOL_CHANGE) {
    // After a change in the symbol table the key is fetched anew. BindStockKey updates the quote
    // itself, so the code below is not needed.
    BindStockKey(m_strSymbol);
    return;
  }
  // Relies on the numeric order of the notice types: every type from quote to tick leads to an
  // update, and the strip is repainted only when the key reports a new quote.
  if (type >= HQ_NOTIFY_QUOTE && type <= HQ_NOTIFY_TICK) {
    m_pStockKey->UpdateQuote();
    if (m_pStockKey->IsQuoteUpdated()) RepaintStrip();
  }
}

// Reloads in place: address, mode and symbol stay, unlike in LoadProfile. The page's data is
// cleared before the refresh, so the reloaded page does not start with the old data.
void CF10ProfileView::OnProfileReload() {
  if (m_pStockKey) {
    m_pStockKey->UpdateQuote();
    RepaintStrip();
  }
  ClearHtmlData();
  ++m_loadCount;
  if (m_pHtmlCtrl != nullptr) {
    m_pHtmlCtrl->Refresh();
    m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
  }
}

// Unlike the other web pages, the profile follows the colours whether or not the page asked for the style.
void CF10ProfileView::OnProfileColors() {
  const CColorSet* colours = GetWndColorSet(this);
  RepaintStrip();
  // The sheet is rebuilt before the script runs, since a page asking for CSSTYPE is answered with
  // the view's current sheet.
  RebuildCss();
  FireScript(kScriptSetCss);
  if (m_pHtmlCtrl != nullptr && colours != nullptr) {
    m_pHtmlCtrl->SetScrollBarColor(colours->GetActiveStyle());
    m_pHtmlCtrl->Invalidate(FALSE);
  }
}

void CF10ProfileView::OnProfileFontCommand(UINT id) {
  // When the step changes nothing, layout, sheet and page are left as they are.
  if (!StepFontSize(m_fontSize, id)) return;
  CRect client;
  GetClientRect(&client);
  LayoutChildren(m_pHtmlCtrl, client.Width(), client.Height());
  RepaintStrip();
  RebuildCss();
  if (IsProfileAvailable()) {
    FireScript(kScriptSetCss);
    if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT);
  } else {
    // The no-data page has its sheet written into it, so it is made again instead of being told by
    // script.
    ShowNoDataPage();
  }
}

// Takes over new fonts from the pane. A view whose GetPaneFonts answers FALSE is not touched.
void CF10ProfileView::ApplyPaneFonts() {
  if (m_pHtmlCtrl == nullptr || !GetPaneFonts(m_fontSize)) return;
  CRect client;
  GetClientRect(&client);
  LayoutChildren(m_pHtmlCtrl, client.Width(), client.Height());
  RebuildCss();
  FireScript(kScriptSetCss);
}

// Offers the bound key's symbol, with the shared current list passed along; without a key nothing
// opens.
void CF10ProfileView::OnAddToList() {
  if (!m_pStockKey || g_pStockMgr == nullptr) return;
  CKVSymbolListMgr::DoSymbolAddUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this,
                                  m_pStockKey->GetAttr().GetID(), SharedProfileList().current);
}

// TRUE means the text is used up here; any other text is left to the caller.
BOOL CF10ProfileView::OnKeyText(std::string& text) {
  if (text != kProfileAltPageCommand) return FALSE;
  // No symbol of the terminal has the alternative profile page: the text is taken and the user told so.
  kvShowMessageStr(GetSafeHwnd(), LoadString(kStrProfileNoAltPage), MB_OK | MB_ICONINFORMATION);
  return TRUE;
}

// out is overwritten in either case and is empty when the answer is FALSE.
BOOL CF10ProfileView::GetSymbol(std::string& out) {
  out = m_strSymbol;
  return out.empty() ? FALSE : TRUE;
}

// ---- window ------------------------------------------------------------------------------------------------

void CF10ProfileView::RepaintStrip() {
  if (m_wndQuote && m_wndQuote->GetSafeHwnd() != nullptr) m_wndQuote->Invalidate(FALSE);
}

void CF10ProfileView::ResizeHtmlCtrl(int cx, int cy) { LayoutChildren(m_pHtmlCtrl, cx, cy); }

// Divides the client area between the strip and the page's control. While the strip has no window,
// nothing is placed, the control included. An embedded view hides the strip and gives the control
// the whole area.
void CF10ProfileView::LayoutChildren(CWnd* child, int cx, int cy) {
  if (!m_wndQuote || m_wndQuote->GetSafeHwnd() == nullptr) return;
  if (m_bEmbedded) {
    m_wndQuote->ShowWindow(SW_HIDE);
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->MoveWindow(0, 0, cx, cy);
    return;
  }
  CFontRef font = m_fontSize.GetCurFontRef(kFontKindText, FALSE);
  // Without a font the strip is only as high as its padding.
  const int strip = (font ? font->GetHeight() : 0) + kProfileStripPadding;
  m_wndQuote->ShowWindow(SW_SHOW);
  m_wndQuote->MoveWindow(0, 0, cx, strip);
  // In a window lower than the strip the control gets height 0, not a negative one.
  if (child != nullptr && child->GetSafeHwnd() != nullptr) child->MoveWindow(0, strip, cx, cy > strip ? cy - strip : 0);
}

void CF10ProfileView::OnSetFocus(CWnd* oldWnd) {
  CChildViewWnd::OnSetFocus(oldWnd);
  if (m_bEmbedded) {
    CWnd* owner = GetFocusOwner();
    // A pane on a hidden tab passes the focus back to its owner; a visible one keeps it on the
    // view.
    if (!IsWindowVisible() && owner != nullptr) owner->SetFocus();
    return;
  }
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr) m_pHtmlCtrl->SetFocusToDocument();
}

BOOL CF10ProfileView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the command's id; Windows puts the notification code in the high word.
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  switch (id) {
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnProfileFontCommand(id);
      return TRUE;
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      StepSymbolInList(id == ID_PANE_NEXT_SYMBOL);
      return TRUE;
    // Copying and the other disabled command do nothing in a profile.
    case ID_PANE_COPY:
    // Answered here with TRUE, so the base does not carry them out.
    case kCmdCopyPageSet:
      return TRUE;
    case ID_PANE_ADD_TO_LIST:
    // Both commands open the same dialog for the bound symbol.
    case ID_PANE_ADD_TYPED_TO_LIST:
      OnAddToList();
      return TRUE;
    case ID_PANE_OPEN_LINK_NEW:
    case ID_PANE_OPEN_LINK: {
      CMainFrame* frame = GetOwnerFrame();
      if (frame != nullptr && !m_strSymbol.empty()) frame->OpenLink(m_strSymbol, id == ID_PANE_OPEN_LINK_NEW, -1);
      return TRUE;
    }
    default:
      return CHtmlViewWnd::OnCommand(wParam, lParam);
  }
}

LRESULT CF10ProfileView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
      // wParam holds a pointer to the symbol's text. The call makes a string of its own from it,
      // so the sender's buffer is needed only until this message returns.
      if (wParam != 0) ChangeSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_PANE_RELOAD:
      OnProfileReload();
      return 0;
    case WM_PANE_COLORS_CHANGED:
      OnProfileColors();
      return 0;
    case WM_HQ_DATA_NOTIFY:
      OnProfileDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
      // These notices do not reach the base, which is why OnProfileDataNotify passes the page's
      // data on itself.
      return 1;
    case WM_KVS_NOTIFY:
      if (OnProfileLoginNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam))) return 1;
      return CHtmlViewWnd::WindowProc(message, wParam, lParam);
    default:
      return CHtmlViewWnd::WindowProc(message, wParam, lParam);
  }
}
