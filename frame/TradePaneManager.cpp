/*
 * Creates one docking pane per trade service plus a report pane, builds their content windows when
 * needed, and keeps them in step with logins, dock sides and menus. FindPane finds nothing until
 * the manager has a site, so InstallPanes comes before work on panes, and SavePaneStateAndDestroy
 * ends it by storing the state through the hooks. Much of the code works on the current pane,
 * m_currentPaneId, which FindPane also gives for a negative id. Login changes pass through
 * OnTradeLoginChange to the bars and pages; docking passes through DockTradePane, which then
 * settles the order of the panes.
 */
#include "frame/TradePaneManager.h"

#include <algorithm>
#include <strings.h>

#include "ext/base/KVLog.h"
#include "ext/base/PropExchangeXMLNode.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/KBTradeBar.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeProxy.h"
#include "frame/HtmlPaneWnd.h"
#include "frame/TradePanePaintManager.h"
#include "frame/TradeReportPane.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Menu.h"

namespace {

// Any trade pane side but the top reads as the bottom: the panes dock only there.
int ValidTradeSide(int side) { return side == CTradePaneManager::kDockTop ? side : CTradePaneManager::kDockBottom; }

// The report kind is not among these, so ShowPaneContent refuses it.
bool IsTradeKind(int kind) {
  return kind == CTradePaneManager::kKindOrder || kind == CTradePaneManager::kKindWebPage ||
         kind == CTradePaneManager::kKindKBBar;
}

// The left and right sides hold a column, the top and bottom a band.
bool IsColumnSide(int side) { return side == dockLeft || side == dockRight; }

// A side outside the range, for instance from stored settings, falls back to the bottom before the
// cast could make an undefined direction.
DockingPaneDirection ToDirection(int side) {
  return side >= dockLeft && side <= dockBottom ? static_cast<DockingPaneDirection>(side) : dockBottom;
}

// The configuration text kind under which the trade-server list gives a service's configuration page.
constexpr int kConfigTextConfigPage = 6;

}  // namespace

CTradePaneManager::CTradePaneManager() = default;

CTradePaneManager::~CTradePaneManager() = default;

// Panes made by the base manager come from here, which is what makes the static_casts to
// CTradePane in this class valid.
std::unique_ptr<CDockingPane> CTradePaneManager::OnCreatePane() { return std::make_unique<CTradePane>(); }

std::string CTradePaneManager::Text(UINT id) const { return m_hooks.loadString ? m_hooks.loadString(id) : std::string(); }

// ---- the panes ----

BOOL CTradePaneManager::InstallPanes(CWnd* frame) {
  // These values stand when there is no hook or the hook leaves them unchanged: shown, at the
  // bottom.
  int visible = 1;
  int direction = kDockBottom;
  if (m_hooks.loadBarProp) m_hooks.loadBarProp(kTradeBarPropOrder, &visible, &direction);
  m_tradeVisible = visible != 0;
  m_tradeDirection = ValidTradeSide(direction);
  visible = kTradeReportShownAtFirstStart;
  direction = kDockBottom;
  if (m_hooks.loadBarProp) m_hooks.loadBarProp(kTradeBarPropReport, &visible, &direction);
  m_reportVisible = visible != 0;
  m_reportDirection = direction;
  visible = 0;
  // The trade mode travels in the slot used for visibility. The direction read along with it is
  // ignored, so m_reportDirection must be taken before this call.
  if (m_hooks.loadBarProp) m_hooks.loadBarProp(kTradeBarPropTradeMode, &visible, &direction);
  m_reportTradeMode = visible;

  // The site must be in place before the panes are made, since FindPane, and with it AddPane's
  // duplicate test, answers null without one.
  if (!InstallDockingPanes(frame)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::InstallPanes() no frame window");
    return FALSE;
  }
  SetCustomTheme(std::make_unique<CTradePanePaintManager>());
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::InstallPanes() no deal manager");
    return FALSE;
  }
  const int kind = deal->GetTradeBarType() == 1 ? kKindWebPage : kKindOrder;
  // The first empty service id ends the list. Pane ids therefore run in step with service indexes,
  // kTradePaneFirstId + 2 being service 2, and ActivatePane relies on this to get the index back
  // from the id.
  for (int i = 0; kTradePaneFirstId + i <= kTradePaneLastId; ++i) {
    const std::string tsid = CDealMgr::Index2TSID(i);
    if (tsid.empty()) break;
    AddPane(kTradePaneFirstId + i, kind, tsid);
  }
  CRect client;
  frame->GetClientRect(&client);
  // Two sizes are kept, a width for the left and right sides and a height for the top and bottom,
  // each limited by the client area and its maximum.
  m_reportColumnSize = std::min(client.Width(), kTradeReportPaneMaxWidth);
  m_reportBandSize = std::min(client.Height(), kTradeReportPaneMaxHeight);
  const CRect reportRect(0, 0, m_reportColumnSize, m_reportBandSize);
  if (CDockingPane* report = CreatePane(kReportPaneId, reportRect, ToDirection(m_reportDirection))) {
    auto* pane = static_cast<CTradePane*>(report);
    pane->SetKind(kKindReport);
    pane->SetTitle(Text(IDS_TRADE_REPORT_PANE_TITLE));
    pane->SetOptions(xtpPaneNoFloatable);
    // The pane only has to exist at this point; whether it appears is decided below from the
    // stored setting.
    ClosePane(kReportPaneId);
  }
  // Each docking also runs ApplyDockOrder, so the last one arranges both panes with their final
  // sides known.
  if (m_reportVisible) DockTradePane(FindPane(kReportPaneId), m_reportDirection);
  if (m_tradeVisible && FindPane(-1) != nullptr) DockTradePane(FindPane(-1), m_tradeDirection);
  return TRUE;
}

// Id 0 is refused because m_currentPaneId uses 0 for no current pane. The new pane is left closed,
// without content, and the first one that is not a report becomes current.
BOOL CTradePaneManager::AddPane(int id, int kind, const std::string& tsid) {
  if (id == 0 || FindPane(id) != nullptr) return FALSE;
  CDockingPane* created = CreatePane(id, CRect(), ToDirection(kind == kKindReport ? m_reportDirection : m_tradeDirection));
  if (created == nullptr) return FALSE;
  auto* pane = static_cast<CTradePane*>(created);
  pane->SetKind(kind);
  pane->SetTSID(tsid);
  pane->SetTitle(Text(kTradePaneTitleString));
  pane->SetOptions(xtpPaneNoFloatable);
  ClosePane(id);
  if (m_currentPaneId == 0 && kind != kKindReport) m_currentPaneId = id;
  return TRUE;
}

// Without a site nothing is stored, so a manager that never got its panes does not overwrite the
// settings. Saving must come before DestroyAll, because visibility is read from the live panes.
void CTradePaneManager::SavePaneStateAndDestroy() {
  if (GetSite() != nullptr) {
    const CTradePane* current = FindPane(-1);
    const CTradePane* report = FindPane(kReportPaneId);
    if (m_hooks.saveBarProp) {
      // A missing pane is stored as shown (1), the sides come from the members and not from the
      // panes.
      m_hooks.saveBarProp(kTradeBarPropOrder, current != nullptr ? IsPaneShown(current) : 1, m_tradeDirection);
      m_hooks.saveBarProp(kTradeBarPropReport, report != nullptr ? IsPaneShown(report) : 1, m_reportDirection);
      // Mirrors the read in InstallPanes: the mode goes into the visibility slot and kDockBottom
      // merely fills the direction.
      m_hooks.saveBarProp(kTradeBarPropTradeMode, m_reportTradeMode, kDockBottom);
    }
  }
  DestroyAll();
  m_currentPaneId = 0;
}

CTradePane* CTradePaneManager::FindPane(int id) const {
  if (GetSite() == nullptr) return nullptr;
  // Any negative id stands for the current pane. With none chosen this looks up 0, an id AddPane
  // never gives out.
  const int wanted = id < 0 ? m_currentPaneId : id;
  return static_cast<CTradePane*>(CDockingPaneManager::FindPane(wanted));
}

CTradePane* CTradePaneManager::FindPaneByTSID(const std::string& tsid) const {
  // An empty id means the current pane here. Callers that must not act on the current pane by
  // accident, such as OnTradeLoginChange, test for an empty id themselves.
  if (tsid.empty()) return FindPane(-1);
  for (CTradePane* pane : GetTradePanes())
    if (strcasecmp(pane->GetTSID().c_str(), tsid.c_str()) == 0) return pane;
  return nullptr;
}

CTradePane* CTradePaneManager::FindPaneByTradeBar(HWND bar) const {
  // A bar object without a window has a null handle too, so a null argument would match it.
  if (bar == nullptr) return nullptr;
  for (CTradePane* pane : GetTradePanes())
    if (pane->GetTradeBar() != nullptr && pane->GetTradeBar()->GetSafeHwnd() == bar) return pane;
  return nullptr;
}

std::vector<CTradePane*> CTradePaneManager::GetTradePanes() const {
  std::vector<CTradePane*> panes;
  for (CDockingPane* pane : GetPanes()) panes.push_back(static_cast<CTradePane*>(pane));
  return panes;
}

// Kind 0 counts the panes of all kinds, the report pane included.
int CTradePaneManager::CountPanes(int kind) const {
  const std::vector<CTradePane*> panes = GetTradePanes();
  if (kind == 0) return static_cast<int>(panes.size());
  return static_cast<int>(std::count_if(panes.begin(), panes.end(), [kind](const CTradePane* p) { return p->GetKind() == kind; }));
}

void CTradePaneManager::SetPaneKind(CTradePane* pane, int kind) {
  if (pane != nullptr) pane->SetKind(kind);
}

std::string CTradePaneManager::GetCurrentPaneTSID() const { return GetPaneTSID(FindPane(-1)); }

std::string CTradePaneManager::GetServiceName(const CTradePane* pane) const {
  if (pane == nullptr || DealMgr() == nullptr) return std::string();
  const TradeServiceData* service = DealMgr()->GetTradeService(pane->GetTSID());
  return service != nullptr ? service->name : std::string();
}

std::string CTradePaneManager::GetCurrentPaneTitle() const {
  const CTradePane* pane = FindPane(-1);
  if (pane == nullptr) return std::string();
  const std::string name = GetServiceName(pane);
  return name.empty() ? pane->GetTSID() : name;
}

BOOL CTradePaneManager::SetCurrentPane(int id) {
  const CTradePane* pane = FindPane(id);
  // FindPane turns a negative id into the current pane and succeeds, so the sign needs its own
  // test; otherwise -1 would be stored as the current id.
  if (pane == nullptr || id < 0) return FALSE;
  m_currentPaneId = id;
  return TRUE;
}

CKvtAppProp* CTradePaneManager::GetLayoutDocument(const std::string& tsid) const {
  const CTradePane* pane = FindPaneByTSID(tsid);
  return pane != nullptr ? pane->GetLayoutDocument() : nullptr;
}

// ---- activation and login ----

void CTradePaneManager::ActivatePane(int id) {
  // Set before anything else because ApplyHomeLayout works on the current pane; set later, the
  // home layout would land in the pane that was current before.
  m_currentPaneId = id;
  CTradePane* pane = FindPane(id);
  if (pane == nullptr) return;
  const std::string tsid = pane->GetTSID();
  // The home layout is applied only when the pane has no document yet, so activating the pane
  // again does not lay it over the document a second time.
  if (pane->GetLayoutDocument() == nullptr) {
    EnsureLayoutDocument(tsid);
    ApplyHomeLayout(tsid);
  }
  if (m_hooks.hasTradeView && m_hooks.hasTradeView()) {
    int initDoc = kTradeHomeGroupDoc;
    if (CKvtAppProp* document = pane->GetLayoutDocument()) {
      // The exchange has to be in loading mode for PX_Int to read InitDoc into the variable; when
      // storing it would write instead. Without a document or a stored value the home group stays
      // chosen.
      document->SetLoading(TRUE);
      std::unique_ptr<CXTPPropExchangeXMLNode> groups = document->GetGroupDocs();
      PX_Int(groups.get(), "InitDoc", initDoc, kTradeHomeGroupDoc);
    }
    // The stored value is a document number; the hook takes the group's index, its distance from
    // kTradeGroupDocBase.
    if (m_hooks.switchTradeGroup) m_hooks.switchTradeGroup(initDoc - kTradeGroupDocBase);
  }
  // No login event happened, so the service's present state is replayed to build the pane's
  // content and bring its bars up to date.
  OnTradeLoginChange(tsid, CDealMgr::TradeConnState(tsid), 0);
  if (CDealMgr* deal = DealMgr()) deal->SetActService(id - kTradePaneFirstId);
}

BOOL CTradePaneManager::EnsureLayoutDocument(const std::string& tsid) {
  if (tsid.empty()) return FALSE;
  CTradePane* pane = FindPaneByTSID(tsid);
  const int mask = CDealMgr::GetSupportMask(tsid);
  // A document is kept only while its layout type equals the service's support mask; when the mask
  // has changed a new one is loaded. If that load fails, the pane keeps the document it had.
  if (pane != nullptr && pane->GetLayoutDocument() != nullptr && pane->GetLayoutDocument()->GetLayoutType() == mask)
    return TRUE;
  auto document = std::make_unique<CKvtAppProp>(TRUE);
  if (!document->InitAppData(mask, tsid)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::EnsureLayoutDocument(%s) no layout", tsid.c_str());
    return FALSE;
  }
  // The service type is passed on even when no pane takes the document, which is then dropped and
  // the result is FALSE.
  HVSetTSServiceType(tsid.c_str(), document->GetSupportTrade());
  if (pane == nullptr) return FALSE;
  pane->SetLayoutDocument(std::move(document));
  return TRUE;
}

// The caller must have made this service's pane current, because the layout goes to FindPane(-1).
// A service without a home layout counts as success.
BOOL CTradePaneManager::ApplyHomeLayout(const std::string& tsid) {
  if (tsid.empty()) return FALSE;
  const std::string home = CDealMgr::GetHomeLayout(tsid);
  if (home.empty()) return TRUE;
  CTradePane* pane = FindPane(-1);
  if (pane == nullptr || pane->GetLayoutDocument() == nullptr) return FALSE;
  return pane->GetLayoutDocument()->ApplyHomeGroup(home);
}

// A service in the changing state is left alone and reported as TRUE. Logged in and logged out are
// passed on to the views, the deal helper, the web page and the keyboard bar; other states only
// make sure the content exists.
BOOL CTradePaneManager::OnTradeLoginChange(const std::string& tsid, int state, int flag) {
  if (state == kTradeStateChanging) return TRUE;
  CTradePane* pane = tsid.empty() ? nullptr : FindPaneByTSID(tsid);
  if (pane == nullptr) return FALSE;
  // Built before the helper is looked up, so that a trade bar made just now is told as well.
  // Passing TRUE leaves out the start page and the enabling, which the branches below do according
  // to the state.
  if (pane->GetContent() == nullptr) BuildPaneContent(pane, GetSite(), TRUE);
  CDealMgr* deal = DealMgr();
  CDealHelper* helper = pane->GetTradeBar() != nullptr && pane->GetTradeBar()->GetSafeHwnd() != nullptr
                            ? pane->GetTradeBar()->GetActiveTradeDlgDealHelper()
                            : nullptr;
  if (state == kTradeStateLoggedIn) {
    // The flag is static and shared: it holds the reason while the views and bars are being told,
    // and goes back to kDealResetNone once they have been.
    CDealMgr::dwResetFlag = kDealResetLoggedIn;
    CDealMgr::EnableDeal(TRUE);
    if (m_hooks.notifyTradeLogin) m_hooks.notifyTradeLogin(tsid, TRUE, flag);
    if (helper != nullptr) helper->EnableDeal(tsid, TRUE, flag);
    if (pane->GetWebPage() != nullptr && pane->GetWebPage()->GetSafeHwnd() != nullptr)
      pane->GetWebPage()->OpenWebTrade();
    if (pane->GetKBTradeBar() != nullptr && pane->GetKBTradeBar()->GetSafeHwnd() != nullptr)
      pane->GetKBTradeBar()->EnableDeal(tsid, TRUE, flag);
    // A logged-in service trades from its order-entry bar whatever kind the pane had; a broker whose order entry
    // is its web trade page (trade-bar type 1) trades from that page.
    const int loggedInKind = deal != nullptr && deal->GetTradeBarType() == 1 ? kKindWebPage : kKindOrder;
    // A pane showing the keyboard bar, for example, changes to the order-entry bar here. The
    // rebuild passes FALSE so that ShowPaneContent hides the window of the old kind.
    if (deal != nullptr && deal->HasTradeSetting() && pane->GetKind() != loggedInKind) {
      pane->SetKind(loggedInKind);
      BuildPaneContent(pane, GetSite(), FALSE);
      if (loggedInKind == kKindWebPage && pane->GetWebPage() != nullptr) pane->GetWebPage()->OpenWebTrade();
    }
  } else if (state == kTradeStateLoggedOut) {
    CDealMgr::dwResetFlag = kDealResetLoggedOut;
    CDealMgr::EnableDeal(FALSE);
    if (m_hooks.notifyTradeLogin) m_hooks.notifyTradeLogin(tsid, FALSE, flag);
    if (helper != nullptr) helper->EnableDeal(tsid, FALSE, flag);
    if (pane->GetWebPage() != nullptr && pane->GetWebPage()->GetSafeHwnd() != nullptr)
      pane->GetWebPage()->ShowStartPage();
    if (pane->GetKBTradeBar() != nullptr && pane->GetKBTradeBar()->GetSafeHwnd() != nullptr)
      pane->GetKBTradeBar()->EnableDeal(tsid, FALSE, flag);
  }
  CDealMgr::dwResetFlag = kDealResetNone;
  return TRUE;
}

// kSwitchAccountSet brings the service's pane to the front: current, filled and docked.
// kSwitchAccountChanged moves nothing and only passes the deal state on to the existing bars.
// Other modes, an empty id and an unknown service give FALSE.
BOOL CTradePaneManager::SwitchAccountPanes(const std::string& tsid, int mode, BOOL refresh) {
  CTradePane* pane = tsid.empty() ? nullptr : FindPaneByTSID(tsid);
  if (pane == nullptr || (mode != kSwitchAccountSet && mode != kSwitchAccountChanged)) return FALSE;
  if (mode == kSwitchAccountSet) {
    if (pane->GetID() != m_currentPaneId) ActivatePane(pane->GetID());
    // ActivatePane may have built the content already; this covers a pane that was current before
    // and one whose service is still changing state.
    if (pane->GetContent() == nullptr) BuildPaneContent(pane, GetSite(), FALSE);
    // A direction of -1 keeps the side the pane already has.
    if (!pane->IsShown()) DockTradePane(pane, -1);
  } else {
    const int state = CDealMgr::TradeConnState(pane->GetTSID());
    const BOOL dealing = state == kTradeStateLoggedIn || state == kTradeStateOnline ? TRUE : FALSE;
    CTradeBar* bar = pane->GetTradeBar();
    if (CDealHelper* helper = bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar->GetActiveTradeDlgDealHelper()
                                                                                 : nullptr)
      helper->EnableDeal(pane->GetTSID(), dealing, 0);
    if (pane->GetKBTradeBar() != nullptr && pane->GetKBTradeBar()->GetSafeHwnd() != nullptr)
      pane->GetKBTradeBar()->EnableDeal(pane->GetTSID(), dealing, 0);
    // The report pane shows the current pane's service, so a change in another service needs no
    // reload.
    if (pane->GetID() == m_currentPaneId) CreateReportPaneContent();
  }
  if (refresh) RecalcFrameLayout();
  return TRUE;
}

// Creates the window of the pane's kind only if it is missing, then sizes the pane and attaches
// the window, so repeated calls reuse it. With initial TRUE the caller takes care of start page,
// enabling and showing. When creation fails the local owner deletes the new object and the pane
// stays as it was. Report and unknown kinds return TRUE with nothing built.
BOOL CTradePaneManager::BuildPaneContent(CTradePane* pane, CWnd* parent, BOOL initial) {
  if (pane == nullptr) return FALSE;
  // The pane's own window may not exist yet; the content is then created under the given parent.
  CWnd* host = pane->GetPaneWnd() != nullptr ? pane->GetPaneWnd() : parent;
  switch (pane->GetKind()) {
    case kKindOrder:
      if (pane->GetTradeBar() == nullptr || pane->GetTradeBar()->GetSafeHwnd() == nullptr) {
        auto bar = std::make_unique<CTradeBar>(host);
        bar->SetOwnerKind(kTradeBarOwnerPane);
        bar->EnableQuote(FALSE);
        bar->SetOwner(GetSite());  // the frame sends what the bar hands on
        if (!bar->SetupMarketInfo(DealMgr(), pane->GetTSID()) || !bar->TradeBarCreate(host)) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::BuildPaneContent() no trade bar for %s",
                    pane->GetTSID().c_str());
          return FALSE;
        }
        pane->SetTradeBar(std::move(bar));
      }
      // The pane is as high as the bar needs.
      pane->SetDockSize(pane->GetTradeBar()->GetMinMaxSize().cy + kCaptionHeight);
      break;
    case kKindWebPage:
      if (pane->GetWebPage() == nullptr || pane->GetWebPage()->GetSafeHwnd() == nullptr) {
        auto page = std::make_unique<CHtmlPaneWnd>();
        page->SetTSID(pane->GetTSID());
        if (!page->CreatePage(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), host, kTradePaneWebPageId)) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::BuildPaneContent() no web trade page");
          return FALSE;
        }
        pane->SetWebPage(std::move(page));
        if (!initial) pane->GetWebPage()->ShowStartPage();
      }
      // The start height is only a minimum, so a pane that is already higher keeps its size,
      // unlike the two bars, whose size is set anew at each call.
      pane->SetDockSize(std::max(pane->GetDockSize(), kTradePaneWebStartHeight + kCaptionHeight));
      break;
    case kKindKBBar:
      if (pane->GetKBTradeBar() == nullptr || pane->GetKBTradeBar()->GetSafeHwnd() == nullptr) {
        auto bar = std::make_unique<CKBTradeBar>();
        if (!bar->CreateBar(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), host, kTradePaneKBBarId)) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::BuildPaneContent() no keyboard trade bar");
          return FALSE;
        }
        bar->Init();
        // Notifications go to the given parent even when the bar is a child of the pane's window.
        bar->SetNotifyWnd(parent);
        if (!initial) bar->EnableDeal(GetCurrentPaneTSID(), TRUE, 0);
        pane->SetKBTradeBar(std::move(bar));
      }
      pane->SetDockSize(kTradePaneKBBarHeight + kCaptionHeight);
      break;
    default:
      return TRUE;
  }
  // Runs once the pane owns the new window, since ShowPaneContent reads the windows from the pane.
  if (!initial) ShowPaneContent(pane, pane->GetKind());
  pane->Attach(pane->GetContent());
  return TRUE;
}

BOOL CTradePaneManager::ShowPaneContent(CTradePane* pane, int kind) {
  if (pane == nullptr || !IsTradeKind(kind)) return FALSE;
  const struct {
    CWnd* wnd;
    int kind;
  } contents[] = {{static_cast<CWnd*>(pane->GetTradeBar()), kKindOrder},
                  {static_cast<CWnd*>(pane->GetWebPage()), kKindWebPage},
                  {static_cast<CWnd*>(pane->GetKBTradeBar()), kKindKBBar}};
  // Windows of other kinds are hidden and not destroyed, so BuildPaneContent finds them again when
  // the pane changes back.
  for (const auto& c : contents)
    if (c.wnd != nullptr && c.wnd->GetSafeHwnd() != nullptr) c.wnd->ShowWindow(c.kind == kind ? SW_SHOW : SW_HIDE);
  return TRUE;
}

BOOL CTradePaneManager::CreateReportPaneContent() {
  CTradePane* pane = FindPane(kReportPaneId);
  if (pane == nullptr) return FALSE;
  // The window is made once, by the hook if it supplies one, else here as a child of the site.
  // Later calls skip this and only refresh title, state and data.
  if (!pane->GetReportPane()) {
    std::shared_ptr<CTradeReportPaneFace> report = m_hooks.createReportPane ? m_hooks.createReportPane() : nullptr;
    if (!report) {
      report = std::make_shared<CTradeReportPaneFace>();
      if (!report->CreatePane(GetSite())) return FALSE;
    }
    pane->SetReportPane(report);
    pane->Attach(report.get());
  }
  // The report follows the current trade pane, so this has to run again after the current service
  // or its state changes.
  const std::string tsid = GetCurrentPaneTSID();
  const int state = CDealMgr::TradeConnState(tsid);
  pane->GetReportPane()->SetConnState(GetCurrentPaneTitle(), state);
  // A service still connecting has no accounts to query yet: the report pane loads them once it is connected.
  pane->GetReportPane()->Reload(tsid, state == HVP_STATE_CONNECTED ? TRUE : FALSE);
  return TRUE;
}

// ---- placement and showing ----

int CTradePaneManager::GetReportPaneSize(int side) const {
  return IsColumnSide(side) ? m_reportColumnSize : m_reportBandSize;
}

// A negative direction keeps the pane's side. The report may go to all four sides, while a trade
// pane ends up at the top or bottom: dockLeft asked for a trade pane becomes the bottom. The side
// used is remembered for saving and for new panes.
void CTradePaneManager::DockTradePane(CTradePane* pane, int direction) {
  if (pane == nullptr) return;
  int side = direction < 0 ? static_cast<int>(pane->GetDirection()) : direction;
  const bool report = pane->GetKind() == kKindReport;
  if (report) {
    // The size the user gave the pane on its side is kept for that kind of side; the new side takes its own.
    if (pane->IsShown()) (IsColumnSide(pane->GetDirection()) ? m_reportColumnSize : m_reportBandSize) = pane->GetDockSize();
    side = ToDirection(side);
    m_reportDirection = side;
    // A report 200 high at the bottom and moved to the left leaves 200 in m_reportBandSize and
    // takes its width from m_reportColumnSize; moved back, it is 200 high again.
    pane->SetDockSize(GetReportPaneSize(side));
  } else {
    side = ValidTradeSide(side);
    m_tradeDirection = side;
  }
  DockPane(pane->GetID(), ToDirection(side));
  // Must follow DockPane, because the order is worked out from the sides the panes now have.
  ApplyDockOrder();
  if (report) RequeryReportPane();
}

// With both panes at the bottom the report is outermost and the trade pane lies inside it. With
// the trade pane at the top and the report at the bottom neither is outermost. With the report on
// the left, the trade pane is outermost and the report is not.
void CTradePaneManager::ApplyDockOrder() {
  CTradePane* report = FindPane(kReportPaneId);
  CTradePane* current = FindPane(-1);
  // A trade pane lies next to the client area when the report is docked at the bottom, else at the frame's
  // edge; the report at the top or bottom lies at the edge unless the trade pane is at the top, and a report
  // column lies next to the client area (between the bands of the top and bottom).
  if (current != nullptr)
    SetPaneOutermost(current->GetID(),
                     report != nullptr && report->IsShown() && report->GetDirection() == dockBottom ? FALSE : TRUE);
  if (report != nullptr) {
    const bool band = !IsColumnSide(report->GetDirection());
    const bool tradeAtTop = current != nullptr && current->IsShown() && current->GetDirection() == dockTop;
    SetPaneOutermost(kReportPaneId, band && !tradeAtTop ? TRUE : FALSE);
  }
}

void CTradePaneManager::RequeryReportPane() {
  CTradePane* pane = FindPane(kReportPaneId);
  if (pane == nullptr || !pane->IsShown() || !pane->GetReportPane()) return;
  CTradeReportPaneFace* window = pane->GetReportPane().get();
  // Posted and not sent, so the query runs from the message loop after the docking call has
  // returned.
  if (window->GetSafeHwnd() != nullptr) window->PostMessage(WM_TRADE_REQUERY, 0, 0);
}

// Records the side without moving a pane; AddPane uses it for new panes and
// SavePaneStateAndDestroy stores it.
void CTradePaneManager::SetBarMode(int mode) { m_tradeDirection = ValidTradeSide(mode); }

// Differs from DockPaneCommand only in telling the caller whether there was a pane to dock.
BOOL CTradePaneManager::PlaceTradeBar(int value, BOOL report) {
  CTradePane* pane = report ? FindPane(kReportPaneId) : FindPane(-1);
  if (pane == nullptr) return FALSE;
  DockTradePane(pane, value);
  return TRUE;
}

void CTradePaneManager::DockPaneCommand(int direction, BOOL report) {
  DockTradePane(report ? FindPane(kReportPaneId) : FindPane(-1), direction);
}

BOOL CTradePaneManager::ShowPane(int id, BOOL show) {
  CTradePane* pane = FindPane(id);
  if (pane == nullptr) return FALSE;
  const BOOL done = show ? CDockingPaneManager::ShowPane(id) : ClosePane(id);
  // Needed after hiding too: the trade pane's place depends on whether a report at the bottom is
  // shown, and the report's on whether a trade pane at the top is.
  ApplyDockOrder();
  if (show && id == kReportPaneId) RequeryReportPane();
  return done;
}

BOOL CTradePaneManager::IsPaneShown(const CTradePane* pane) const {
  return pane != nullptr && pane->IsShown() ? TRUE : FALSE;
}

// Callers must test for -1 before docking, since DockTradePane reads a negative direction as
// keeping the present side.
int CTradePaneManager::StickerDockSide(int sticker) {
  switch (sticker) {
    case 4: return kDockTop;
    case 8: return kDockBottom;
    default: return -1;  // left, right and the centre (docking as a tab) are refused
  }
}

std::vector<int> CTradePaneManager::GetMenuPaneIds() const {
  std::vector<int> ids;
  for (const CTradePane* pane : GetTradePanes())
    if (pane->GetKind() == kKindOrder || pane->GetKind() == kKindWebPage) ids.push_back(pane->GetID());
  return ids;
}

// The menu's command ids are the pane ids themselves. The greyed title uses 0, which no pane has
// and which TrackPopupMenu also returns when the menu is dismissed, so 0 means that nothing was
// chosen.
int CTradePaneManager::TrackPaneMenu(int x, int y, const std::string& title) const {
  const std::vector<int> ids = GetMenuPaneIds();
  if (ids.empty()) return 0;
  CMenu menu;
  menu.CreatePopupMenu();
  if (!title.empty()) {
    menu.AppendMenu(MF_STRING | MF_GRAYED, 0, title);
    menu.AppendMenu(MF_SEPARATOR, 0, std::string());
  }
  for (int id : ids) {
    const CTradePane* pane = FindPane(id);
    const std::string name = GetServiceName(pane);
    menu.AppendMenu(MF_STRING | (id == m_currentPaneId ? MF_CHECKED : 0), static_cast<UINT>(id),
                    name.empty() ? pane->GetTSID() : name);
  }
  return static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, x, y, nullptr));
}

// Turns the 0 of a dismissed or empty menu into -1. A caller has to check for it, because FindPane
// would take -1 as the current pane.
int CTradePaneManager::PopupPaneMenu(int x, int y, const std::string& status) const {
  const int chosen = TrackPaneMenu(x, y, status);
  return chosen > 0 ? chosen : -1;
}

// The early returns happen before an interface is held; from there on both interfaces are released
// before the address is opened, whether or not a text was found.
BOOL CTradePaneManager::OpenConfigPage(const CTradePane* pane) const {
  if (pane == nullptr) return FALSE;
  ITSObject* service = CDealMgr::GetTSObject(pane->GetTSID());
  if (service == nullptr) return FALSE;
  ITSConfig* config = nullptr;
  std::string address;
  if (service->GetConfig(&config) && config != nullptr) {
    HVP_CONFIGTEXT text{};
    text.kind = kConfigTextConfigPage;
    if (config->GetText(&text)) address = text.text;
    config->Release();
  }
  service->Release();
  // Empty when the service gave no configuration or no text of this kind; nothing is logged then,
  // unlike a browser that fails to open.
  if (address.empty()) return FALSE;
  if (OpenInDesktopBrowser(address) != DesktopBrowserResult::kOpened) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::OpenConfigPage() %s not opened", address.c_str());
    return FALSE;
  }
  return TRUE;
}
