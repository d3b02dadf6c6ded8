// The symbol and list routing of the page window: which panes a typed, announced or broadcast symbol and a
// changed list reach (the active pane, its link group in the other frames, every tab of a MultiSync frame,
// the other pages of a page set that synchronises its symbol, or the frames a warrant page's rules name),
// when a symbol opens a linked page instead, and the document's parameter text at initial update.
#include <cstdlib>
#include <string>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageRule.h"
#include "pages/window/PageRuleMgr.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/TabStrip.h"
#include "platform/core/TextCompare.h"

namespace {

// Both constants are compared with a page's whole content, so a page that merely contains the text
// among other words does not match.
constexpr const char* kRuleComponentStocks = "SyncType:componentstocks";
constexpr const char* kRuleNoInitParam = "SyncType:NoInitParam";
// The rules receive a list change as text in this form, with the list's text in place of %s.
constexpr const char* kListChangeFormat = "SymbolListChange:%s";
constexpr const char* kSortColumnWord = "SortColumn";
constexpr const char* kSortIdsWord = "IDs:";
constexpr const char* kPageTabKey = "PageTab,";
constexpr const char* kPaneTabKey = "PaneTab,";
// What follows this mark in the parameter is the inherited part, and what precedes it is the
// page's own.
constexpr const char* kInheritMark = ";PG,";
// Panes that keep their symbol when a server-made list (one source symbol) reaches them.
constexpr const char* kKeepSymbolPaneClasses[] = {"CTickPaneWnd", "CKChartPaneWnd"};


// The receiver gets a pointer into the caller's string. SendMessage returns after handling, so the
// pointer holds for the call, but a receiver that keeps the symbol must copy it.
LRESULT SendSymbol(CWnd* pane, UINT message, const std::string& symbol, LPARAM lParam = 0) {
  return pane->SendMessage(message, reinterpret_cast<WPARAM>(symbol.c_str()), lParam);
}

LRESULT SendList(CWnd* pane, const CListID* listId, LPARAM lParam = 0) {
  return pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(listId), lParam);
}

// Null means that the tab has no data or that its data have no current mode. Callers test for both
// with one check.
CModeData* ModeDataOf(const CPaneFrame* frame, int tab) {
  CPaneData* data = frame->GetPaneData(tab);
  return data != nullptr ? data->GetCurModeData() : nullptr;
}

// Missing data count as unlinked, so callers can compare groups without a null check of their own.
int SyncIDOf(const CPaneData* data) { return data != nullptr ? data->GetSyncID() : kNoLinkGroup; }

// The link group of a page's active pane data.
int ActiveSyncID(const CPageData& page) { return SyncIDOf(page.GetActivePaneData(page.GetActive())); }

// A decimal page or tab number given by the parameter text; -1 when it is not one in [0, count).
int IndexFromText(const std::string& text, int count) {
  // Parsing stops at the first non-digit, so "2abc" gives 2. Empty text leaves end at the start
  // and gives -1. With a count of 5, "12" gives -1, as does a number too large for long, which
  // strtol clamps.
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  return end != text.c_str() && value >= 0 && value < count ? static_cast<int>(value) : -1;
}

}  // namespace

CPageViewWnd::IRoutingFrame* CPageViewWnd::GetRoutingFrame(const CWnd* wnd) {
  if (wnd == nullptr) return nullptr;
  const CWnd* top = wnd;
  while (CWnd* parent = top->GetParent()) top = parent;
  // The result is null when the topmost window does not implement IRoutingFrame, so callers must
  // test it.
  return dynamic_cast<IRoutingFrame*>(const_cast<CWnd*>(top));
}

void CPageViewWnd::LoadPageRules() {
  // A new manager replaces the old one on each call, so rules do not pile up. Without a page set
  // an empty manager remains.
  m_pageRules = std::make_shared<CPageRuleMgr>();
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return;
  for (int i = 0; i < set->GetPageCount(); ++i)
    if (CPageData* page = set->GetPage(i)) m_pageRules->Load(*page);
}

BOOL CPageViewWnd::CanTakeSymbol(const std::string& symbol, BOOL check) const {
  CPaneWnd* pane = GetActivePane();
  if (pane == nullptr) return FALSE;
  // Without the check an active pane is enough. With it, the pane's data must also accept the
  // symbol through HasSymbol.
  if (!check) return TRUE;
  CPaneData* data = pane->GetPaneData();
  return data != nullptr && data->HasSymbol(symbol);
}

// ---- Frames ------------------------------------------------------------------------------------------------

void CPageViewWnd::SetFrameSymbol(CPaneFrame* frame, const std::string& symbol) {
  // A symbol without an underlying gives its frame nothing rather than clearing it.
  if (frame == nullptr || symbol.empty()) return;
  const int current = frame->GetCurTab();
  // In a MultiSync frame the visible tab is told by message, while the symbol for the tabs behind
  // it goes into their stored settings.
  if (frame->IsMultiSync()) {
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      CPaneWnd* pane = frame->GetPane(t);
      if (t == current && pane != nullptr && pane->IsReady())
        SendSymbol(pane, WM_PANE_SYMBOL, symbol);
      else if (t != current)
        if (CModeData* mode = ModeDataOf(frame, t)) mode->SetSymbolID(symbol, TRUE, 0);
    }
  } else if (CPaneWnd* pane = frame->GetCurPane()) {
    // Without MultiSync only the current tab changes, and the others keep their symbols.
    SendSymbol(pane, WM_PANE_SYMBOL, symbol);
  }
  // Names are refreshed last, after the tabs have taken the symbol.
  frame->UpdateTabNames();
}

void CPageViewWnd::PassCurrentTabSymbol(CPaneFrame* frame, BOOL withList) {
  CPaneWnd* current = frame != nullptr ? frame->GetCurPane() : nullptr;
  if (current == nullptr) return;
  std::string symbol;
  // An empty symbol counts as none, so a current tab without one does not blank the others. Its
  // list can still be passed on.
  const BOOL hasSymbol = current->GetSymbol(symbol) && !symbol.empty();
  CListID list;
  CListID* currentList = withList ? current->GetListID() : nullptr;
  // The list is copied before the loop because sending runs other panes' handlers, and every tab
  // should get the same value whatever those do to the current pane.
  if (currentList != nullptr) list = *currentList;
  for (int t = 0; t < frame->GetTabCount(); ++t) {
    CPaneWnd* pane = frame->GetPane(t);
    CModeData* mode = ModeDataOf(frame, t);
    // The current tab is the source of the values and is left out.
    if (pane == nullptr || pane == current || mode == nullptr) continue;
    if (pane->IsReady()) {
      if (currentList != nullptr) SendList(pane, &list);
      if (hasSymbol) SendSymbol(pane, WM_PANE_SYMBOL, symbol);
      continue;
    }
    // A stored list is replaced only where the mode already has one, so a tab without a list does
    // not gain one. The symbol has no such condition.
    if (currentList != nullptr && mode->HasListID()) mode->SetListID(list);
    if (hasSymbol) mode->SetSymbolID(symbol, TRUE, 0);
  }
  frame->UpdateTabNames();
}

void CPageViewWnd::SyncActiveFrameTabs() {
  if (m_activeFrame != nullptr && m_activeFrame->IsMultiSync()) PassCurrentTabSymbol(m_activeFrame, TRUE);
}

// ---- Symbols -----------------------------------------------------------------------------------------------

LRESULT CPageViewWnd::OnSetSymbol(WPARAM wParam, LPARAM lParam) {
  // The result is 1 when the symbol was routed and 0 when there was no pane data, no symbol, or a
  // linked page was opened instead.
  CPaneWnd* pane = GetActivePane();
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr || wParam == 0) return 0;
  const std::string symbol = reinterpret_cast<const char*>(wParam);
  // This comes before anything is sent: once a linked page opens, the panes here keep their
  // symbol.
  if (OpenLinkedPage(symbol, std::string())) return 0;
  pane->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
  m_activeFrame->SetFocus();
  // The other pages come before the tabs and linked panes of this page. No list goes with a plain
  // symbol.
  SyncSymbolToPages(FALSE, nullptr, symbol);
  if (m_activeFrame->IsMultiSync())
    PassCurrentTabSymbol(m_activeFrame, FALSE);
  else
    m_activeFrame->UpdateTabNames();
  CMultiPageData* set = GetMultiPageData();
  // The active pane is passed as the source so that it does not receive the symbol a second time.
  if (data->GetSyncID() != kNoLinkGroup && set != nullptr)
    SyncLinkedPanes(GetActiveSplit(), set->GetActive(), pane, data->GetSyncID(), symbol);
  return 1;
}

void CPageViewWnd::SyncSymbol(const std::string& symbol, CPaneWnd* source, BOOL setActive, BOOL syncLinked,
                              const std::string& display, int editFlag) {
  CPaneWnd* active = GetActivePane();
  if (symbol.empty() || (source == nullptr && active == nullptr)) return;
  if (active != nullptr && active->GetPaneData() == nullptr) return;
  // A caller that names no source means the active pane. That one skips the test further down,
  // which is for symbols coming from elsewhere.
  if (source == nullptr) source = active;
  // A rule that handles the symbol ends the routing, before the symbol edit or a pane sees it.
  if (m_pageRules && m_pageRules->Apply(nullptr, this, symbol)) return;
  // The display text, when given, is what the edit, the main frame and the panes all receive in
  // place of the symbol.
  const std::string text = display.empty() ? symbol : display;
  IRoutingFrame* frame = GetRoutingFrame(this);
  if (frame != nullptr) frame->ShowInSymbolEdit(text, FALSE, FALSE, editFlag);
  // With setActive the main frame takes over, and this window sends nothing to its panes itself.
  if (setActive) {
    if (frame != nullptr) frame->SetActiveSymbol(text, TRUE);
    return;
  }
  if (!syncLinked || active == nullptr) return;
  // A symbol from another pane reaches the active pane only if its data accept it. If they do not,
  // the linked panes get nothing either. A CHKPageWnd source skips both the test and the send to
  // the active pane.
  if (source != active && !source->IsKindOf("CHKPageWnd")) {
    if (!active->GetPaneData()->HasSymbol(text)) return;
    SendSymbol(active, WM_PANE_SYMBOL, text);
  }
  const int group = active->GetPaneData()->GetSyncID();
  if (group < 0) return;
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* paneFrame = GetPaneFrame(j);
    if (paneFrame == nullptr) continue;
    const BOOL multiSync = paneFrame->IsMultiSync();
    for (int t = 0; t < paneFrame->GetTabCount(); ++t) {
      CPaneWnd* pane = paneFrame->GetPane(t);
      // The source and the active pane are left out because they already have the symbol or were
      // handled above.
      if (pane == nullptr || pane == source || pane == active || SyncIDOf(paneFrame->GetPaneData(t)) != group) continue;
      // A frame without MultiSync takes the symbol only if its visible tab is in the group. With
      // group 2 on hidden tab 0 and group 3 on visible tab 1, a symbol for group 2 sends nothing
      // there.
      if (multiSync || t == paneFrame->GetCurTab()) SendSymbol(pane, WM_PANE_SYMBOL, text);
    }
    paneFrame->UpdateTabNames();
  }
}

void CPageViewWnd::SyncLinkedPanes(CPageSplitWnd* split, int pageIndex, CPaneWnd* source, int group,
                                   const std::string& symbol) {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return;
  // The rules are asked before the group is checked, so they can act on a symbol even when there
  // is no linked group.
  if (m_pageRules && m_pageRules->Apply(nullptr, this, symbol)) return;
  CPageData* page = set->GetPage(pageIndex);
  if (group < 0 || split == nullptr || page == nullptr) return;
  // Window j of the split is paired with frame j of the page data, so pageIndex must name the page
  // this split shows.
  for (int j = 0; j < split->GetPaneCount(); ++j) {
    auto* frame = dynamic_cast<CPaneFrame*>(split->GetPane(j));
    CMultiPaneDataSet* paneSet = page->GetFrame(j);
    if (frame == nullptr || paneSet == nullptr) continue;
    const BOOL multiSync = paneSet->GetMultiSync();
    const int current = frame->GetCurTab();
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      CPaneWnd* pane = frame->GetPane(t);
      if (pane == nullptr || pane == source || SyncIDOf(frame->GetPaneData(t)) != group) continue;
      // Without MultiSync only the active tab of the page data is told. With it, the visible tab
      // is told by message and the other tabs of the group take the symbol in their settings.
      if (!multiSync) {
        if (t == paneSet->GetActive()) SendSymbol(pane, WM_PANE_SYMBOL, symbol);
      } else if (t == current) {
        if (pane->IsReady()) SendSymbol(pane, WM_PANE_SYMBOL, symbol);
      } else if (CModeData* mode = ModeDataOf(frame, t)) {
        mode->SetSymbolID(symbol, TRUE, 0);
      }
    }
    frame->UpdateTabNames();
  }
}

void CPageViewWnd::SyncSymbolToPages(BOOL withList, CListID* listId, const std::string& symbol) {
  CMultiPageData* set = GetMultiPageData();
  // Pages follow each other's symbol only when the set is marked to synchronise it. An empty
  // symbol is not spread.
  if (set == nullptr || !set->GetSyncSymbol() || symbol.empty()) return;
  set->SetCurrentSymbol(symbol);
  // Declared outside the loop because listId may point to it for the pages that follow.
  CListID components;
  for (int i = 0; i < GetPageWindowCount(); ++i) {
    CPageData* page = set->GetPage(i);
    if (page == nullptr) continue;
    if (page->GetContent() == kRuleComponentStocks) {
      const std::string group = CPageRule::GetSymbolAttrV1(symbol, kExtAttrComponentStocks);
      if (!group.empty()) {
        // The group's list stays in use for the pages after this one.
        components.SetData(kListGroup, group);
        listId = &components;
        withList = TRUE;
      }
    }
    const int group = ActiveSyncID(*page);
    CPageSplitWnd* split = GetSplit(i);
    // Pages whose windows exist are reached by messages, the others through their data further
    // down.
    if (split != nullptr && split->IsCreated()) {
      auto* frame = dynamic_cast<CPaneFrame*>(split->GetPane(page->GetActive()));
      CMultiPaneDataSet* paneSet = page->GetFrame(page->GetActive());
      // The active frame is skipped because the caller has already given it the symbol.
      if (frame == nullptr || paneSet == nullptr || frame == m_activeFrame) continue;
      CPaneWnd* pane = frame->GetPane(paneSet->GetActive());
      if (pane != nullptr && pane->IsReady()) {
        // The list is sent before the symbol, so the symbol is the last thing the pane is given.
        if (withList && listId != nullptr) SendList(pane, listId);
        SendSymbol(pane, WM_PANE_SYMBOL, symbol);
      }
      // The pane just served is passed as the source, so only the rest of its group is told.
      SyncLinkedPanes(split, i, pane, group, symbol);
      if (paneSet->GetMultiSync())
        PassCurrentTabSymbol(frame, FALSE);
      else
        frame->UpdateTabNames();
      continue;
    }
    // A page never shown: its pane data take the symbol and show it when the page is first built.
    for (int j = 0; j < page->GetPaneCount(); ++j) {
      CMultiPaneDataSet* paneSet = page->GetFrame(j);
      if (paneSet == nullptr) continue;
      for (const auto& data : paneSet->GetPanes()) {
        // Only tabs in the same link group as the page's active pane are taken. Tabs of other
        // groups keep their settings.
        CModeData* mode = data != nullptr && data->GetSyncID() == group ? data->GetCurModeData() : nullptr;
        if (mode == nullptr) continue;
        if (withList && listId != nullptr && mode->HasListID()) mode->SetListID(*listId);
        // A locked mode keeps its symbol, though it may have taken the list just above.
        if (!mode->IsSymbolLocked()) mode->SetSymbolID(symbol, FALSE, 0);
      }
    }
  }
}

LRESULT CPageViewWnd::OnBroadcastSymbol(WPARAM wParam, LPARAM lParam) {
  // A non-zero lParam selects the broadcast message, which goes to ready panes only. With zero,
  // the ordinary symbol message is used and MultiSync tabs that are not ready store the symbol
  // instead.
  const UINT message = lParam != 0 ? WM_PAGE_BROADCAST_SYMBOL : WM_PANE_SYMBOL;
  const std::string symbol = wParam != 0 ? reinterpret_cast<const char*>(wParam) : "";
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    if (frame == nullptr) continue;
    const BOOL multiSync = frame->IsMultiSync();
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      CPaneWnd* pane = frame->GetPane(t);
      CModeData* mode = ModeDataOf(frame, t);
      if (pane == nullptr || mode == nullptr) continue;
      if (pane->IsReady() && (multiSync || t == frame->GetCurTab()))
        pane->SendMessage(message, wParam, 0);
      else if (multiSync && !pane->IsReady() && lParam == 0)
        mode->SetSymbolID(symbol, TRUE, 0);
    }
    frame->UpdateTabNames();
  }
  return 1;
}

void CPageViewWnd::ForceSymbol(const std::string& symbol) {
  CPaneWnd* pane = GetActivePane();
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr) return;
  // Unlike the other routes this one asks neither the page rules nor OpenLinkedPage.
  SendSymbol(pane, WM_PANE_FORCE_SYMBOL, symbol);
  const int group = data->GetSyncID();
  if (group < 0) return;
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    if (frame == nullptr || frame == m_activeFrame) continue;
    CPaneWnd* current = frame->GetCurPane();
    // Only the visible pane of each other frame is looked at. A linked tab hidden behind it is not
    // told.
    if (current != nullptr && SyncIDOf(frame->GetCurPaneData()) == group)
      SendSymbol(current, WM_PANE_FORCE_SYMBOL, symbol);
  }
}

BOOL CPageViewWnd::OpenLinkedPage(const std::string& symbol, const std::string& listText) {
  IRoutingFrame* frame = GetRoutingFrame(this);
  if (symbol.empty() || frame == nullptr || m_doc == nullptr) return FALSE;
  const std::string name = CkvDoc::GetSystemFileName(m_doc->GetPageURL().GetTarget());
  // Only a page the main frame names as a default system page turns a symbol into a page change.
  // On other pages FALSE lets the caller route it to the panes.
  if (name.empty() || !frame->IsDefaultSystemPage(name)) return FALSE;
  // Symbol "A" with list text "3,X" gives "A|3,X". Without a list the link is the bare symbol.
  const std::string link = listText.empty() ? symbol : StrFormat("%s|%s", symbol.c_str(), listText.c_str());
  std::string address = frame->ResolveLinkAddress(link);
  // The symbol's own address is the fallback when the link resolves to nothing.
  if (address.empty()) address = frame->GetSymbolUrlItem(symbol);
  frame->OpenPageURL(frame->ExpandUrlMacros(address, link));
  // TRUE tells the caller to stop, since the symbol now belongs to the opened page.
  return TRUE;
}

// ---- Lists -------------------------------------------------------------------------------------------------

LRESULT CPageViewWnd::OnSetListID(WPARAM wParam, LPARAM lParam) {
  auto* listId = reinterpret_cast<CListID*>(wParam);
  const std::string text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
  const std::string ruleText = Contains(text, kSortWord) ? text : StrFormat(kListChangeFormat, text.c_str());
  if (m_pageRules && m_pageRules->Apply(listId, this, ruleText)) return 0;
  CPaneWnd* pane = GetActivePane();
  if (pane == nullptr) return 0;
  // A kListSpecial list leaves the symbol of the named pane classes alone. Those panes still
  // receive the list, but its first symbol goes neither to them nor to the other pages.
  BOOL giveSymbol = TRUE;
  if (listId != nullptr && listId->GetType() == kListSpecial)
    for (const char* cls : kKeepSymbolPaneClasses)
      if (pane->IsKindOf(cls)) giveSymbol = FALSE;
  // The pane gets the list before a stock list is made from it, so it has been told even when that
  // step fails and 0 is returned.
  const LRESULT result = pane->SendMessage(WM_PANE_LISTID, wParam, lParam);
  CStockList* list = nullptr;
  if (listId == nullptr || g_pStockMgr == nullptr || !g_pStockMgr->CreateStockList(listId, &list, 0) || list == nullptr)
    return 0;
  // An empty list has no first symbol, so the symbol steps are skipped while the list still goes
  // to the tabs and linked frames.
  if (list->GetCount() > 0) {
    std::string first;
    list->GetSymbolID(0, first, FALSE);
    const std::string key = StrFormat("%d,%s", listId->GetType(), listId->GetText().c_str());
    if (OpenLinkedPage(first, key)) {
      // The stock list made above is held here, so this early return must release it as the normal
      // path does.
      list->Release();
      return 0;
    }
    if (giveSymbol) {
      SendSymbol(pane, WM_PANE_SYMBOL, first, lParam);
      SyncSymbolToPages(TRUE, listId, first);
    }
  }
  list->Release();
  if (m_activeFrame->IsMultiSync())
    PassCurrentTabSymbol(m_activeFrame, TRUE);
  else
    m_activeFrame->UpdateTabNames();
  CPaneData* data = pane->GetPaneData();
  if (data != nullptr && data->GetSyncID() != kNoLinkGroup) {
    CModeData* mode = data->GetCurModeData();
    // The linked frames get the list as the pane's mode data hold it after the message, not the
    // pointer that came in.
    SendListToLinkedFrames(pane, data->GetSyncID(), mode != nullptr ? mode->GetListID(0) : nullptr);
    m_activeFrame->UpdateTabNames();
  }
  return result;
}

void CPageViewWnd::SendListToLinkedFrames(CPaneWnd* source, int group, CListID* listId) {
  if (group < 0) return;
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    CPaneWnd* current = frame != nullptr ? frame->GetCurPane() : nullptr;
    // Only visible panes are told, and the source is left out because it already has the list.
    if (current != nullptr && current != source && SyncIDOf(frame->GetCurPaneData()) == group)
      SendList(current, listId);
  }
}

void CPageViewWnd::PassListIDToFrame(int code, CListID* listId) {
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->BroadcastListID(code, listId);
}

void CPageViewWnd::SendSortToPage(const std::string& text) {
  // The text needs both words. "SortColumn:Price-IDs:ABC" is cut at "IDs:" into the list text
  // "ABC" and the sort part "SortColumn:Price-".
  const size_t ids = text.find(kSortIdsWord);
  if (text.empty() || !Contains(text, kSortColumnWord) || ids == std::string::npos) return;
  const std::string name = text.substr(ids + std::char_traits<char>::length(kSortIdsWord));
  std::string sort = text.substr(0, ids);
  while (!sort.empty() && sort.back() == '-') sort.pop_back();
  // The sort part loses its trailing dashes first, then every "SortColumn", then leading colons:
  // "SortColumn:Price-" ends as "Price".
  for (size_t at = sort.find(kSortColumnWord); at != std::string::npos; at = sort.find(kSortColumnWord))
    sort.erase(at, std::char_traits<char>::length(kSortColumnWord));
  while (!sort.empty() && sort.front() == ':') sort.erase(0, 1);
  CListID listId(kListSymbols, name);
  // The list is a local object and the message goes to this window itself. SendMessage finishes
  // before the list goes out of scope.
  SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&listId), reinterpret_cast<LPARAM>(sort.c_str()));
}

// ---- The document's parameter ------------------------------------------------------------------------------

void CPageViewWnd::ApplyDocumentParam(const std::string& text) {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || m_doc == nullptr || text.empty()) return;
  std::string param = text;
  int pageIndex = 0;
  // Numbers from the address are used only when they name a page or tab that exists.
  const int pageTab = IndexFromText(CkvDoc::ExtractLinkValue(param, kPageTabKey), GetPageWindowCount());
  // The page set, m_activePage and the tab control must name the same page, so the three are
  // changed together. Without a usable number none of them changes, and pageIndex stays 0 for the
  // step below.
  if (pageTab >= 0) {
    pageIndex = pageTab;
    set->SetActive(pageIndex);
    m_activePage = pageIndex;
    m_tabCtrl->SetCurSel(pageIndex);
  }
  CPageData* shown = set->GetPage(pageIndex);
  if (shown != nullptr && shown->GetActive() >= 0) {
    const std::string paneTab = CkvDoc::ExtractLinkValue(param, kPaneTabKey);
    for (int j = 0; j < shown->GetPaneCount(); ++j) {
      CMultiPaneDataSet* paneSet = shown->GetFrame(j);
      // The tab number is for the first frame marked to take one. The search ends there, even if
      // the number does not fit that frame.
      if (paneSet == nullptr || !paneSet->GetAssignTab()) continue;
      const int tab = IndexFromText(paneTab, paneSet->GetPaneCount());
      if (tab >= 0) paneSet->SetActive(tab);
      break;
    }
  }
  std::string inherited;
  // "A|1,X;PG,B|2" leaves "A|1,X" as the parameter and "B|2" as the inherited part. The mark and
  // what follows are cut off whether or not the page inherits.
  const size_t mark = param.find(kInheritMark);
  if (mark != std::string::npos) {
    inherited = param.substr(mark + std::char_traits<char>::length(kInheritMark));
    param.erase(mark);
  }
  CPageData* active = set->GetActivePage();
  if (active != nullptr && active->GetInherit() && !inherited.empty()) {
    const std::string symbol = inherited.substr(0, inherited.find('|'));
    // The inherited symbol replaces the one before the bar: "A|1,X" with "B" becomes "B|1,X". Text
    // without a bar is kept as the part after it, so "1,X" also gives "B|1,X", and an empty
    // parameter becomes "B".
    const size_t bar = param.find('|');
    if (bar != std::string::npos)
      param = symbol + param.substr(bar);
    else
      param = param.empty() ? symbol : StrFormat("%s|%s", symbol.c_str(), param.c_str());
  }
  for (int i = 0; i < set->GetPageCount(); ++i) {
    CPageData* page = set->GetPage(i);
    // Only the active page takes the parameter, unless the set synchronises its symbol. Then all
    // its pages do.
    if (page == nullptr || (i != set->GetActive() && !set->GetSyncSymbol())) continue;
    if (page->GetContent() == kRuleComponentStocks && !param.empty()) {
      const size_t bar = param.find('|');
      const std::string group = CPageRule::GetSymbolAttrV1(param.substr(0, bar), kExtAttrComponentStocks);
      // Without a group the parameter stays as it was. A change made here also reaches the pages
      // later in the loop.
      if (!group.empty()) {
        const std::string list = StrFormat("%d,%s", kListGroup, group.c_str());
        if (bar == std::string::npos) {
          param = StrFormat("%s|%s", param.c_str(), list.c_str());
        } else {
          // The list part ends where the tail of the text (after ";") begins.
          const size_t tail = param.find(';', bar);
          // Only the list part is exchanged: in "A|1,X;T" the text "1,X" gives way to the group's
          // list, while "A|" and ";T" stay.
          param = param.substr(0, bar + 1) + list + (tail == std::string::npos ? "" : param.substr(tail));
        }
      }
    }
    if (page->GetContent() == kRuleNoInitParam) continue;
    const int group = ActiveSyncID(*page);
    for (int j = 0; j < page->GetPaneCount(); ++j) {
      CMultiPaneDataSet* paneSet = page->GetFrame(j);
      if (paneSet == nullptr) continue;
      // When the active pane has no link group, every tab takes the parameter, even an empty one.
      // Otherwise only tabs of that group take it, and an empty parameter leaves them as they are.
      for (const auto& data : paneSet->GetPanes())
        if (data != nullptr && (group == kNoLinkGroup || (data->GetSyncID() == group && !param.empty())))
          data->SetParam(param, TRUE);
    }
  }
}
