#include "pages/panes/PaneWnd.h"

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "pages/ModeNames.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"

namespace {
// The list type a link key may leave out.
constexpr int kListTypeDroppable = 5;
}  // namespace

IPaneFrameSite* CPaneWnd::GetPageView() const {
  CPaneFrame* frame = GetPaneFrame();
  return frame != nullptr ? frame->GetPageView() : nullptr;
}

CPaneData* CPaneWnd::GetPaneData() const {
  CPaneFrame* frame = GetPaneFrame();
  return frame != nullptr ? frame->GetPaneDataOf(this) : nullptr;
}

void CPaneWnd::InitialUpdate() {
  m_bReady = TRUE;
}

BOOL CPaneWnd::GetListIDString(std::string& text) {
  CListID* id = GetListID();
  if (id == nullptr) return FALSE;
  text = id->GetText();
  return text.empty() ? FALSE : TRUE;
}

std::string CPaneWnd::GetTitle(BOOL /*full*/) {
  const int mode = GetModeNo();
  if (mode >= kPaneModeFirst && mode <= kPaneModeLast) return LoadString(kIdsModeTitleFirst + static_cast<UINT>(mode));
  return LoadString(IDS_UNASSIGNED_PANE_TITLE);
}

BOOL CPaneWnd::PrepareClose() {
  m_bClosing = TRUE;
  return TRUE;
}

void CPaneWnd::ActivateData(BOOL active) { m_bDataActive = active; }

void CPaneWnd::OnPrepareContextMenu(CMenu* menu) {
  const PaneServices& services = GetPaneServices();
  if (menu == nullptr || !services.tradeBarState || services.tradeBarState() != kTradeBarStateNoClipboard) return;
  for (UINT id : {ID_PANE_COPY, ID_PANE_PASTE, ID_PANE_CUT, ID_PANE_PASTE_INSERT}) {
    for (int pos = 0; pos < menu->GetMenuItemCount(); ++pos) {
      if (menu->GetMenuItemID(pos) != id) continue;
      // A separator on both sides would be left doubled: the one after the item goes with it.
      const bool separatorBefore = pos > 0 && menu->GetMenuItemID(pos - 1) == ID_MENU_SEPARATOR;
      const bool separatorAfter = pos + 1 < menu->GetMenuItemCount() && menu->GetMenuItemID(pos + 1) == ID_MENU_SEPARATOR;
      menu->RemoveMenu(static_cast<UINT>(pos), MF_BYPOSITION);
      if (separatorBefore && separatorAfter) menu->RemoveMenu(static_cast<UINT>(pos), MF_BYPOSITION);
      break;
    }
  }
}

CPaneFrame* CPaneWnd::GetPaneFrame() const {
  for (CWnd* wnd = GetParent(); wnd != nullptr; wnd = wnd->GetParent()) {
    if (auto* frame = dynamic_cast<CPaneFrame*>(wnd)) return frame;
  }
  return nullptr;
}

int CPaneWnd::GetModeNo() const {
  CPaneData* data = GetPaneData();
  return data != nullptr ? data->GetModeNo() : 0;
}

CModeData* CPaneWnd::GetModeData(int mode) const {
  CPaneData* data = GetPaneData();
  return data != nullptr ? data->GetModeData(mode) : nullptr;
}

CModeData* CPaneWnd::GetCurModeData() const {
  CPaneData* data = GetPaneData();
  return data != nullptr ? data->GetCurModeData() : nullptr;
}

std::string CPaneWnd::GetModeName() const {
  return GetPaneData() != nullptr ? ::GetModeName(GetModeNo()) : std::string();
}

std::string CPaneWnd::GetCaption(BOOL full) {
  const std::string name = GetPaneName();
  return name.empty() ? GetTitle(full) : name;
}

std::string CPaneWnd::GetPaneName() const {
  CPaneData* data = GetPaneData();
  return data != nullptr ? data->GetPaneName() : std::string();
}

CMultiPageData* CPaneWnd::GetPageSet() const {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr ? site->GetSitePageSet() : nullptr;
}

BOOL CPaneWnd::IsPageLocked() const {
  CMultiPageData* set = GetPageSet();
  return set != nullptr && set->GetLock();
}

BOOL CPaneWnd::IsFrameRotating() const {
  CPaneFrame* frame = GetPaneFrame();
  return frame != nullptr && frame->IsRotating();
}

BOOL CPaneWnd::HasSiblingFrames() const {
  CPaneFrame* frame = GetPaneFrame();
  CPageData* page = frame != nullptr ? frame->GetPageData() : nullptr;
  return page != nullptr && page->GetPaneCount() > 1;
}

BOOL CPaneWnd::IsOnActivePage() const {
  CPaneFrame* frame = GetPaneFrame();
  IPaneFrameSite* site = GetPageView();
  return site != nullptr && site->IsFrameOnActivePage(frame);
}

BOOL CPaneWnd::IsVisiblePane() const {
  CPaneFrame* frame = GetPaneFrame();
  if (frame == nullptr || GetPageView() == nullptr) return TRUE;
  return IsOnActivePage() && frame->GetCurPane() == this;
}

BOOL CPaneWnd::IsInActiveWorkspace() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr && main->IsInActiveWorkspace(this);
}

BOOL CPaneWnd::IsInPrintPreview() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr && main->IsInPrintPreview();
}

BOOL CPaneWnd::AcceptSymbol(const std::string& symbol, int* out) const {
  CPaneData* data = GetPaneData();
  return data != nullptr ? data->AcceptSymbol(symbol, out) : TRUE;
}

int CPaneWnd::SetModified(int level, BOOL updateTitle, BOOL force) {
  CPaneFrame* frame = GetPaneFrame();
  return frame != nullptr ? frame->SetDocModified(level, updateTitle, force) : 0;
}

void CPaneWnd::UpdateFrameTabs() {
  if (CPaneFrame* frame = GetPaneFrame()) frame->UpdateTabNames();
}

void CPaneWnd::ActivateFrame() {
  CPaneFrame* frame = GetPaneFrame();
  IPaneFrameSite* site = GetPageView();
  if (frame != nullptr && site != nullptr) site->ActivateFrame(frame);
}

std::string CPaneWnd::MakeLinkKey(const std::string& symbol, const CListID* listId, BOOL dropType5) {
  if (symbol.empty()) return std::string();
  std::string list;
  if (listId != nullptr && !(dropType5 && listId->GetType() == kListTypeDroppable)) list = listId->GetText();
  return list.empty() ? symbol : symbol + "|" + list;
}

BOOL CPaneWnd::GetLinkKey(std::string& key) {
  std::string symbol;
  if (!GetSymbol(symbol) || symbol.empty()) {
    key.clear();
    return FALSE;
  }
  key = MakeLinkKey(symbol, GetListID(), FALSE);
  return TRUE;
}

BOOL CPaneWnd::RequestModeWizard() {
  const PaneServices& services = GetPaneServices();
  if (!services.isAppInitDone || !services.isAppInitDone()) return FALSE;
  CPaneFrame* frame = GetPaneFrame();
  if (frame == nullptr || frame->IsRotating()) return FALSE;
  CMultiPageData* set = GetPageSet();
  if (set == nullptr || set->GetRotate()) return FALSE;
  CPaneData* current = frame->GetCurPaneData();
  if (current == nullptr || current->GetModeNo() != PM_NONE || !frame->IsActiveFrame()) return FALSE;
  return frame->PostMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
}

int CPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  return 0;
}

void CPaneWnd::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CWnd::OnDestroy();
}

void CPaneWnd::OnPaint(CDC& dc) {
  OnPaintBegin(&dc);
  OnDraw(&dc);
  OnPaintEnd(&dc);
}

void CPaneWnd::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) { RequestModeWizard(); }
