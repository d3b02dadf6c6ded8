/*
 * Docks, hides and sizes the help pane to suit the page being shown, and drives the panel that
 * fills it. InstallHelpPane has to make the pane before InstallHelpPanel can put the panel into
 * it; without a panel the pane logic still runs and the panel calls are skipped. ApplyPaneLayout
 * sets the page kind under which SetShownFlag and SetHelpTabForKind then store their values, and
 * which decides whether ShowHelpContent may switch tabs.
 */
#include "frame/ZRPaneManager.h"

#include <algorithm>

#include "frame/ZRHelpPanel.h"
#include "frame/ZRPaneTabbedContainer.h"
#include "platform/core/Object.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/RegistryStore.h"
#include "util/PageURL.h"

namespace {
// Provider numbers in tab order. The web tab has the same number as kZRHelpMenuProvider, 4, so a
// web page offers the page-menu tab and an ordinary page does not.
const std::vector<int> kWebTabList = {0, kZRHelpWebTab};
const std::vector<int> kOrdinaryTabList = {0, 1, 2, 3};
}  // namespace

CZRPaneManager::CZRPaneManager() = default;

// The panel drops its pointer to this manager before its window is destroyed. The window goes
// first and the object after it, since helpPanelObject_ is released only once this body has run.
CZRPaneManager::~CZRPaneManager() {
  if (helpPanel_ == nullptr) return;
  helpPanel_->SetPaneManager(nullptr);
  if (CWnd* wnd = helpPanel_->GetPanelWnd(); wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
}

std::vector<UINT> CZRPaneManager::HelpTabOrder(int kind) {
  const std::vector<int>& list = kind == kZRPageKindWeb ? kWebTabList : kOrdinaryTabList;
  return std::vector<UINT>(list.begin(), list.end());
}

BOOL CZRPaneManager::InstallHelpPanel(CWnd* frame) {
  CZRPane* help = GetHelpPane();
  // A repeated call makes no second panel and returns TRUE; without a pane or a frame the answer
  // tells whether a panel is already there.
  if (help == nullptr || frame == nullptr || helpPanel_ != nullptr) return helpPanel_ != nullptr ? TRUE : FALSE;
  // The local pointer owns the panel until it is moved into the member, so the early returns below
  // free it. The cast gives null both when nothing was created and when the object is no help
  // panel.
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(kZRHelpPanelClass));
  auto* panel = dynamic_cast<IZRHelpPanel*>(object.get());
  if (panel == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "CZRPaneManager::InstallHelpPanel() no help panel in this program");
    return FALSE;
  }
  if (!panel->CreatePanel(frame, frame)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRPaneManager::InstallHelpPanel() the help panel cannot be created");
    return FALSE;
  }
  // Two pointers to one object: helpPanelObject_ owns it, helpPanel_ is the interface the calls go
  // through.
  helpPanelObject_ = std::move(object);
  helpPanel_ = panel;
  panel->SetPaneManager(this);
  help->Attach(panel->GetPanelWnd());
  // InstallHelpPane leaves the pane hidden, so the panel's window is hidden with it until the pane
  // is docked.
  if (!help->IsShown()) panel->GetPanelWnd()->ShowWindow(SW_HIDE);
  return TRUE;
}

void CZRPaneManager::ResizeHelpPane(int id, BOOL expanded, int width) {
  CZRPane* help = id == IDP_ZR_HELP_PANE ? GetHelpPane() : nullptr;
  // Only a pane docked in the frame has a width to change.
  if (help == nullptr || !help->IsShown()) return;
  const int current = help->GetDockSize();
  auto* container = dynamic_cast<CZRPaneTabbedContainer*>(help->GetPaneWnd());
  if (!expanded) {
    // The panel's arrow passes its own width, the pane's less its sizing edge: collapsing to that would leave the
    // pane as wide as it was, so a width above the remembered collapsed width stands for that one, as -1 does.
    if (width < 0 || width > collapsedWidth_) width = collapsedWidth_;
    // Keeps a second collapse from saving the narrow rectangle over the wide one. A pane 200 wide,
    // collapsed with width 190: 190 is above 12 and becomes 12, the rectangle is saved and the
    // pane narrows to 12. A repeat at size 12 ends here.
    if (width >= current) return;
    if (container != nullptr) container->SetSavedRect(help->GetPaneRect());
    collapsedWidth_ = width;
    // ShowsTitle asks for a width above the threshold, so a pane of exactly this width shows no
    // title.
    help->SetTitleThreshold(width);
  } else {
    // Set on every expansion, so the next collapse goes to 22 instead of 12 unless a smaller width
    // is given.
    collapsedWidth_ = kZRHelpPaneRestoredCollapsedWidth;
    const int saved = container != nullptr ? container->GetSavedRect().Width() : 0;
    width = saved > 0 ? saved : help->GetDefaultWidth();
  }
  help->SetDockSize(width);
  RecalcFrameLayout();
}

void CZRPaneManager::RestoreHelpPaneWidth(int id) {
  CZRPane* help = id == IDP_ZR_HELP_PANE ? GetHelpPane() : nullptr;
  // A pane at 22 goes back to 200; one at 260 keeps its width.
  if (help == nullptr || help->GetDockSize() > help->GetDefaultWidth()) return;
  help->SetDockSize(help->GetDefaultWidth());
  RecalcFrameLayout();
}

void CZRPaneManager::SetHelpTabs(int id, int kind) {
  if (id != IDP_ZR_HELP_PANE || GetHelpPane() == nullptr) return;
  const std::vector<UINT> order = HelpTabOrder(kind);
  helpTabList_.assign(order.begin(), order.end());
  // No provider is selected here, unlike in ApplyHelpTabs.
  if (helpPanel_ != nullptr) helpPanel_->SetTabOrder(order);
}

void CZRPaneManager::HideHelpPane() {
  // A collapsed panel stays collapsed while its pane is away.
  if (helpPanel_ != nullptr && helpPanel_->IsCollapsed()) helpPanel_->SetCollapsed(TRUE);
  HidePane(IDP_ZR_HELP_PANE);
}

BOOL CZRPaneManager::Create(CWnd* frame, UINT id) {
  if (!InstallDockingPanes(frame)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRPaneManager::Create() cannot install on the frame");
    return FALSE;
  }
  controlId_ = id;
  return TRUE;
}

// Kind 0 is neither ordinary nor web, so a flag or tab set before the first ApplyPaneLayout is
// stored under 0. The user-activated flag and the collapsed width keep their values.
void CZRPaneManager::SetInitialState() {
  shownFlags_.clear();
  helpTabs_.clear();
  pageKind_ = 0;
  focusOnSelect_ = TRUE;
  helpTab_ = 0;
  helpTabList_.clear();
}

std::string CZRPaneManager::LoadText(UINT id) const { return loadString_ ? loadString_(id) : LoadString(id); }

std::unique_ptr<CDockingPane> CZRPaneManager::OnCreatePane() { return std::make_unique<CZRPane>(); }

std::unique_ptr<CDockingPaneTabbedContainer> CZRPaneManager::OnCreateTabbedContainer(CDockingPane* pane) {
  // The loader is looked up at each call, so one set later also serves containers already made.
  return std::make_unique<CZRPaneTabbedContainer>(this, pane, [this](UINT id) { return LoadText(id); });
}

std::unique_ptr<CDockingPaneAutoHidePanel> CZRPaneManager::OnCreateAutoHidePanel(DockingPaneDirection side) {
  return std::make_unique<CZRPaneAutoHidePanel>(this, side);
}

BOOL CZRPaneManager::InstallHelpPane(CWnd* frame, UINT titleId) {
  if (GetSite() == nullptr && !Create(frame)) return FALSE;
  if (GetHelpPane() != nullptr) return TRUE;
  CRect client;
  GetSite()->GetClientRect(&client);
  // The lower bound keeps the height positive: a client height of 600 gives 504, while 80 would
  // give -16 and becomes 1.
  CDockingPane* pane = CreatePane(
      IDP_ZR_HELP_PANE, CRect(0, 0, kZRHelpPaneDefaultWidth, std::max(1, client.Height() - kZRHelpPaneHeightMargin)),
      dockLeft);
  auto* help = dynamic_cast<CZRPane*>(pane);
  if (help == nullptr) {
    // The frame goes on without a help pane.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRPaneManager::InstallHelpPane() cannot create pane %d", IDP_ZR_HELP_PANE);
    return TRUE;
  }
  help->SetTitle(LoadText(titleId));
  help->SetDefaultWidth(kZRHelpPaneDefaultWidth);
  help->SetIgnore(0);
  help->SetOptions(xtpPaneNoFloatable);
  // The pane is created docked, so it is hidden here to wait for a page or a command that wants
  // it.
  HidePane(IDP_ZR_HELP_PANE);
  return TRUE;
}

CZRPane* CZRPaneManager::FindZRPane(int id) const { return dynamic_cast<CZRPane*>(FindPane(id)); }

CZRPane* CZRPaneManager::GetHelpPane() const { return FindZRPane(IDP_ZR_HELP_PANE); }

void CZRPaneManager::AttachHelpContent(CWnd* content) {
  if (CZRPane* help = GetHelpPane()) help->Attach(content);
}

BOOL CZRPaneManager::ShowHelpPane(int id, BOOL show) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr) return FALSE;
  CWnd* content = pane->GetChild();
  if (content != nullptr) content->ShowWindow(SW_HIDE);
  // A shown pane is hidden whatever show says, so repeated calls with show 1 work as a toggle.
  if (pane->IsShown()) {
    if (id == IDP_ZR_HELP_PANE) {
      HideHelpPane();
    } else {
      HidePane(id);
    }
  } else if (!show) {
    RecalcFrameLayout();
  } else {
    if (content != nullptr) content->ShowWindow(SW_SHOW);
    ShowPane(id);
  }
  return TRUE;
}

BOOL CZRPaneManager::RouteHelpCommand(int type, const std::string& text) { return ShowHelpContent(type, text); }

BOOL CZRPaneManager::ShowHelpContent(int type, const std::string& text) {
  if (GetHelpPane() == nullptr) return FALSE;
  if (helpPanel_ == nullptr) {
    if (IsPaneShown(IDP_ZR_HELP_PANE)) HideHelpPane();
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "CZRPaneManager::ShowHelpContent(%d): no help panel takes a page's menu", type);
    return FALSE;
  }
  // On an ordinary page with another tab selected the command is refused and the pane stays as it
  // is; a refusal by HelpCommand further down hides it.
  if (helpPanel_->GetCurrentProviderId() != kZRHelpMenuProvider) {
    // Another tab is the user's choice on ordinary pages.
    if (pageKind_ != kZRPageKindWeb) return FALSE;
    helpPanel_->ResetProviders();
    helpPanel_->SelectProvider(kZRHelpMenuProvider);
  }
  const BOOL taken = helpPanel_->HelpCommand(type, text);
  CZRPane* help = GetHelpPane();
  if (taken && help != nullptr && !help->IsShown()) {
    if (CWnd* content = help->GetChild()) content->ShowWindow(SW_SHOW);
    ShowPane(IDP_ZR_HELP_PANE);
  } else if (!taken && IsPaneShown(IDP_ZR_HELP_PANE)) {
    HideHelpPane();
  }
  return taken;
}

BOOL CZRPaneManager::IsPaneShown(int id) const {
  const CDockingPane* pane = FindPane(id);
  return pane != nullptr && pane->IsShown();
}

// The page kind is recorded even without a help pane, as the flag and tab setters depend on it. On
// a web page the marker alone decides whether the pane shows; on an ordinary page the remembered
// flag does.
void CZRPaneManager::ApplyPaneLayout(const std::string& link) {
  CPageURL url;
  // Text that is no link counts as an ordinary page.
  const bool isLink = url.Parse(link) != FALSE;
  pageKind_ = isLink && url.GetSchemeIndex() == kSchemeHttp ? kZRPageKindWeb : kZRPageKindOrdinary;
  const bool marker = !link.empty() && link.find(kZRHelpLinkMarker) != std::string::npos;

  CZRPane* help = GetHelpPane();
  if (help == nullptr) return;
  // Switched off before any ShowPane below, so that docking the pane for a page does not take the
  // focus. It stays off until SetFocusOnSelect or SetInitialState turns it on.
  focusOnSelect_ = FALSE;
  userActivated_ = FALSE;
  CWnd* content = help->GetChild();

  if (pageKind_ == kZRPageKindWeb) {
    helpTab_ = kZRHelpWebTab;
    helpTabList_ = kWebTabList;
    ApplyHelpTabs();
    if (content != nullptr) content->ShowWindow(SW_SHOW);
    if (marker) {
      if (!help->IsShown()) ShowPane(IDP_ZR_HELP_PANE);
    } else if (help->IsShown()) {
      HideHelpPane();
    }
    return;
  }

  // The first ordinary page finds no entry, so tab 0 is stored and used; later ones get the tab
  // SetHelpTabForKind stored last.
  const auto tab = helpTabs_.find(kZRPageKindOrdinary);
  const bool hasTabEntry = tab != helpTabs_.end();
  if (!hasTabEntry) helpTabs_[kZRPageKindOrdinary] = 0;
  helpTab_ = helpTabs_[kZRPageKindOrdinary];
  helpTabList_ = kOrdinaryTabList;
  ApplyHelpTabs();

  // No entry differs from a FALSE one: without an entry a closed pane still goes through
  // HideHelpPane below, with a FALSE one it is left closed.
  const auto flag = shownFlags_.find(kZRPageKindOrdinary);
  const bool hasFlagEntry = flag != shownFlags_.end();
  if (hasFlagEntry && flag->second) {
    if (!help->IsShown()) {
      shownFlags_[kZRPageKindOrdinary] = TRUE;
      help->SetShown(1);
      if (content != nullptr) content->ShowWindow(SW_SHOW);
      ShowPane(IDP_ZR_HELP_PANE);
    }
    return;
  }
  // Not wanted: hidden unless it already is (a closed pane stays closed once the kind was decided).
  if (help->IsHidden()) return;
  if (hasFlagEntry && help->IsClosed()) return;
  HideHelpPane();
}

void CZRPaneManager::ApplyHelpTabs() {
  if (helpPanel_ == nullptr) return;
  // The tabs are set before one is selected, so that the selection falls in the list of the new
  // page kind.
  helpPanel_->SetTabOrder(std::vector<UINT>(helpTabList_.begin(), helpTabList_.end()));
  helpPanel_->SelectProvider(helpTab_);
}

void CZRPaneManager::SetShownFlag(BOOL flag) {
  shownFlags_[pageKind_] = flag;
  if (pageKind_ == kZRPageKindWeb) return;
  // With flags {0: FALSE, 1: TRUE, 2: TRUE}, setting FALSE on an ordinary page gives {0: FALSE, 1:
  // FALSE, 2: TRUE}.
  for (auto& entry : shownFlags_)
    if (entry.first != kZRPageKindWeb) entry.second = flag;
}

BOOL CZRPaneManager::GetShownFlag(int kind, bool* hasEntry) const {
  const auto it = shownFlags_.find(kind);
  if (hasEntry != nullptr) *hasEntry = it != shownFlags_.end();
  return it != shownFlags_.end() ? it->second : FALSE;
}

// ApplyPaneLayout reads only the entry of the ordinary kind; a web page gets tab 4 whatever is
// stored for it.
void CZRPaneManager::SetHelpTabForKind(int tab) { helpTabs_[pageKind_] = tab; }

int CZRPaneManager::GetHelpTabForKind(int kind) const {
  const auto it = helpTabs_.find(kind);
  return it != helpTabs_.end() ? it->second : 0;
}

void CZRPaneManager::SetSelfHide(BYTE flag) {
  if (CZRPane* help = GetHelpPane()) help->SetSelfHide(flag);
}

void CZRPaneManager::OnHelpPaneClosed() {
  CZRPane* help = GetHelpPane();
  if (help == nullptr || help->GetSelfHide() != 0) return;
  // Sent rather than posted, so the content has handled the command when this returns.
  if (CWnd* content = help->GetChild()) content->SendMessage(WM_COMMAND, kZRHelpPaneClosedCommand, 0);
}

void CZRPaneManager::OnCaptionClose(CDockingPane* pane) {
  // The id is taken first because the pane is looked up again after HidePane; if it is no longer
  // found, no closing notice goes out.
  const int id = pane->GetID();
  auto* zr = dynamic_cast<CZRPane*>(pane);
  if (zr != nullptr && zr->GetSelfHide() == 1) HidePane(id);
  // Closing itself is the frame's decision (it clears the shown flags and re-lays out the help pane).
  if (CDockingPane* again = FindPane(id)) NotifyAction(again, xtpPaneActionClosing);
}

BOOL CZRPaneManager::SavePaneState(CRegistryStore& store, const std::string& key) const {
  // The panel's own result is not looked at: the return value speaks for the layout text alone.
  if (helpPanel_ != nullptr) helpPanel_->SaveState(store, key);
  if (!store.SetValue(key, kZRPaneStateValue, RegValue::Text(SaveState()))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRPaneManager::SavePaneState() cannot write %s", key.c_str());
    return FALSE;
  }
  return TRUE;
}

BOOL CZRPaneManager::LoadPaneState(const CRegistryStore& store, const std::string& key) {
  // The panel's state is loaded first, so it is asked for even when no layout was saved.
  if (helpPanel_ != nullptr) helpPanel_->LoadState(store, key);
  const std::optional<RegValue> value = store.GetValue(key, kZRPaneStateValue);
  // A missing value or one of another type returns without a log line; only a layout that cannot
  // be restored is logged.
  if (!value || value->type != REG_SZ) return FALSE;
  if (!RestoreState(value->data)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRPaneManager::LoadPaneState() unreadable layout in %s", key.c_str());
    return FALSE;
  }
  return TRUE;
}
