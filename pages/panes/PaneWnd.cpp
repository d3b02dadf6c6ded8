/*
 * Supplies the behaviour that panes share. Lookups climb the parent windows to the pane frame and
 * go on from there to the pane data, the page window and the page set, so a caller must expect a
 * link to be missing outside a page. Symbols travel through the page window, while list ids go by
 * message to the current panes of sibling frames. Menus are built for each request, adjusted by
 * the page and then by a virtual hook. A pane registers with the stock manager on creation and
 * leaves it on destruction; InitialUpdate and PrepareClose switch its ready state on and off.
 */
#include "ext/symbols/FieldNumbers.h"
#include "pages/panes/PaneWnd.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "controls/ModeToolBar.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/StockKey.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "pages/ModeNames.h"
#include "pages/model/ModeAvailability.h"
#include "pages/model/ModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/modules/PageSetDlg.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OffscreenDC.h"
#include "platform/ui/SplitWnd.h"
#include "platform/ui/WindowPlacement.h"
#include "util/TileBlit.h"

namespace {
// The list type a link key may leave out.
constexpr int kListTypeDroppable = 5;
}  // namespace

CPaneWnd::CPaneWnd() : m_pModeToolBar(std::make_shared<CModeToolBar>()) {}

CPaneWnd::~CPaneWnd() = default;

IPaneFrameSite* CPaneWnd::GetPageView() const {
  CPaneFrame* frame = GetPaneFrame();
  return frame != nullptr ? frame->GetPageView() : nullptr;
}

// Passing this pane, and not asking for the frame's current tab, gives the data of its own tab
// even while another tab is in front.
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

void CPaneWnd::PrintPane(CDC* dc, int scale, int /*page*/, const CRect& /*area*/, int dx, int dy) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CDC* mem = GetMemDC(client.Width(), client.Height(), FALSE);
  if (mem == nullptr) {
    // Without a picture to place, only a print at the DC's own origin can be made.
    if (dx == 0 && dy == 0) PrintContent(dc, scale);
    return;
  }
  PrintContent(mem, scale);
  // The copy is one to one and as large as the client area. The scale therefore reaches only
  // PrintContent, and content drawn beyond the client size is not carried over.
  dc->BitBlt(dx, dy, client.Width(), client.Height(), mem, 0, 0, SRCCOPY);
}

BOOL CPaneWnd::GetPrintScale(int* scale) {
  if (scale != nullptr) *scale = 1;
  return FALSE;
}

BOOL CPaneWnd::FindSymbol(const std::string& /*symbol*/, CPaneWnd** found) {
  if (found != nullptr) *found = nullptr;
  return FALSE;
}

// The tool host's active flag changes first in both directions. Hiding then closes the inspector
// through the main frame, or releases the mouse capture for any other tool type. Showing does
// further work for the inspector alone, and only if the tool host can use it; other tools get just
// the flag.
void CPaneWnd::ShowToolPane(BOOL show) {
  CToolPaneBase* tool = GetToolPane();
  CToolMgr* mgr = GetToolMgr();
  if (tool == nullptr || tool->GetSafeHwnd() == nullptr || mgr == nullptr) return;
  tool->SetToolActive(show);
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (!show) {
    if (mgr->GetCurToolType() == kToolTypeInspector) {
      if (main != nullptr) main->HideInspector(TRUE);
    } else {
      tool->ReleaseToolCapture();
    }
    return;
  }
  if (mgr->GetCurToolType() == kToolTypeInspector && tool->IsToolUsable(kToolTypeInspector)) {
    mgr->EndCurTool(tool);
    // The type is set again after EndCurTool, so the manager holds the inspector whatever ending
    // the tool did to the current type.
    mgr->SetCurToolType(kToolTypeInspector);
    // The main frame is known here by its interface, so a cast finds its window. A null main frame
    // casts to null and no message goes out.
    if (CWnd* top = dynamic_cast<CWnd*>(main)) top->SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, 1);
    tool->Invalidate(FALSE);
    tool->UpdateWindow();
  }
}

BOOL CPaneWnd::IsToolKeyMessage(const MSG* msg) const {
  if (msg == nullptr) return FALSE;
  const UINT message = msg->message;
  if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_CHAR) return FALSE;
  CToolMgr* mgr = GetToolMgr();
  return GetToolPane() != nullptr && mgr != nullptr && mgr->GetCurToolType() != kToolTypeNone;
}

CPaneWnd* CPaneWnd::HasSymbol(const std::string& symbol) {
  CPaneWnd* found = nullptr;
  if (FindSymbol(symbol, &found)) return found;
  CModeData* data = GetCurModeData();
  return data != nullptr && data->HasSymbol(symbol) ? this : nullptr;
}

BOOL CPaneWnd::OnPaneKeyDown(UINT /*key*/, int* allowDefault) {
  if (allowDefault != nullptr) *allowDefault = 1;
  return FALSE;
}

BOOL CPaneWnd::IsModeToolBarCreated() const { return m_pModeToolBar && m_pModeToolBar->IsBarCreated(); }

std::string CPaneWnd::GetTitle(BOOL /*full*/) {
  const int mode = GetModeNo();
  // A mode outside the range falls through to the unassigned title, as does the 0 that GetModeNo
  // answers without pane data if 0 lies below kPaneModeFirst.
  if (mode >= kPaneModeFirst && mode <= kPaneModeLast) return LoadString(kIdsModeTitleFirst + static_cast<UINT>(mode));
  return LoadString(IDS_UNASSIGNED_PANE_TITLE);
}

BOOL CPaneWnd::PrepareClose() {
  // No method of this class clears the flag again, so IsReady stays FALSE even if InitialUpdate
  // runs later.
  m_bClosing = TRUE;
  return TRUE;
}

void CPaneWnd::ActivateData(BOOL active) { m_bDataActive = active; }

void CPaneWnd::OnPrepareContextMenu(CMenu* menu) {
  const PaneServices& services = GetPaneServices();
  // An unset tradeBarState service counts as no restriction, and the menu stays whole.
  if (menu == nullptr || !services.tradeBarState || services.tradeBarState() != kTradeBarStateNoClipboard) return;
  RemoveCommandItems(menu, {ID_PANE_COPY, ID_PANE_PASTE, ID_PANE_LOCK_PAGE, ID_PANE_PASTE_INSERT});
}

// For each id the first matching item goes and the search stops. When BuildContextMenu's clipboard
// group is removed, the first three items each have a neighbour that is no separator; only the
// last stands between two, so exactly one separator goes with the group.
void CPaneWnd::RemoveCommandItems(CMenu* menu, std::initializer_list<UINT> ids) {
  if (menu == nullptr) return;
  for (UINT id : ids) {
    for (int pos = 0; pos < menu->GetMenuItemCount(); ++pos) {
      if (menu->GetMenuItemID(pos) != id) continue;
      // A separator on both sides would be left doubled: the one after the item goes with it.
      const bool separatorBefore = pos > 0 && menu->GetMenuItemID(pos - 1) == ID_MENU_SEPARATOR;
      const bool separatorAfter = pos + 1 < menu->GetMenuItemCount() && menu->GetMenuItemID(pos + 1) == ID_MENU_SEPARATOR;
      menu->RemoveMenu(static_cast<UINT>(pos), MF_BYPOSITION);
      // Removal has moved the following items up by one, so the same position now holds the
      // separator that came after. In [A, separator, Copy, separator, B], Copy is at 2, and
      // removing 2 twice leaves [A, separator, B].
      if (separatorBefore && separatorAfter) menu->RemoveMenu(static_cast<UINT>(pos), MF_BYPOSITION);
      break;
    }
  }
}

// The walk starts at the parent and stops at the nearest frame, so a pane inside another pane's
// window finds its host's frame. The result is looked up on each call and not stored, which keeps
// it right if the pane gets another parent.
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

std::string CPaneWnd::GetModeName() const {
  // GetModeNo answers 0 without pane data, and that could pass for a mode number, so the data
  // pointer decides whether there is a name at all.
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
  // Outside a frame or page there is no tab or page that could hide the pane, so it counts as
  // visible. Inside one, both the page must be active and this pane must be the frame's current
  // tab.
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

BOOL CPaneWnd::IsSplitterTracking() const {
  CPaneFrame* frame = GetPaneFrame();
  // The page's split window is the frame's direct parent. A frame with another kind of parent
  // gives a null cast and the answer FALSE.
  auto* split = frame != nullptr ? dynamic_cast<CKVSplitWnd*>(frame->GetParent()) : nullptr;
  return split != nullptr && split->IsTracking();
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

CPaneWnd* CPaneWnd::GetActivePane() const {
  IPaneFrameSite* site = GetPageView();
  CPaneFrame* frame = site != nullptr ? site->GetActiveFrame() : nullptr;
  return frame != nullptr ? frame->GetCurPane() : nullptr;
}

CToolMgr* CPaneWnd::GetToolMgr() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->GetToolMgr() : nullptr;
}

std::string CPaneWnd::GetSymbolBoxText() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->GetSymbolBoxText() : std::string();
}

void CPaneWnd::PostFunction(int code, const std::string& param) {
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->PostFunction(code, param);
}

// The context is shared between panes, so a caller must copy its picture out before other drawing
// asks for the context again.
CDC* CPaneWnd::GetMemDC(int cx, int cy, BOOL screen) { return COffscreenDC::Shared().GetDC(CSize(cx, cy), screen != FALSE); }

void CPaneWnd::DrawBuffered(CDC* target) {
  if (target == nullptr) return;
  CRect rect;
  GetClientRect(&rect);
  const BOOL preview = IsInPrintPreview();
  CDC* mem = GetMemDC(rect.Width(), rect.Height(), !preview);
  if (mem == nullptr) {
    OnDraw(target);
    return;
  }
  OnDraw(mem);
  BlitInTiles(target, mem, rect.left, rect.top, rect.right, rect.bottom, preview);
}

BOOL CPaneWnd::MoveBar(const CRect& oldRect, const CRect& newRect, BOOL flag, int code) {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr && site->MoveBar(oldRect, newRect, flag, code);
}

void CPaneWnd::SyncSymbol(const std::string& symbol, const std::string& text, BOOL doubleClick) {
  if (IPaneFrameSite* site = GetPageView()) site->SyncSymbol(this, symbol, text, doubleClick);
}

void CPaneWnd::AnnounceSymbol(const std::string& symbol, const CListID* listId, const std::string& text) {
  // The key is built first because it also decides whether anything is announced: with symbol and
  // text both empty, neither the linked panes nor the main frame hear of it. The panes get the
  // symbol and text separately; the joined key goes to the main frame only. A type-5 list is left
  // out with or without a text.
  const std::string key = MakeLinkKey(text.empty() ? symbol : text, listId, TRUE);
  if (key.empty()) return;
  SyncSymbol(symbol, text);
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->SetLinkTarget(key);
}

void CPaneWnd::BroadcastListID() {
  CPaneData* data = GetPaneData();
  CModeData* mode = GetCurModeData();
  if (data == nullptr || mode == nullptr) return;
  SendListIDChange(data->GetSyncID(), mode->GetListID(1));
}

void CPaneWnd::SendListIDChange(int syncId, const CListID* listId) {
  IPaneFrameSite* site = GetPageView();
  CPageData* page = GetPaneFrame() != nullptr ? GetPaneFrame()->GetPageData() : nullptr;
  if (site == nullptr || page == nullptr) return;
  const std::string text = listId != nullptr ? listId->GetText() : std::string();
  // Each frame is judged by its current tab alone, so a hidden tab with the same sync id is not
  // told. The sender's own frame is skipped, which keeps the notice from coming back to this pane.
  for (int i = 0; i < page->GetPaneCount(); ++i) {
    CMultiPaneDataSet* set = page->GetFrame(i);
    CPaneFrame* frame = set != nullptr ? set->GetFrameWnd() : nullptr;
    if (frame == nullptr || frame == GetPaneFrame()) continue;
    CPaneData* current = frame->GetCurPaneData();
    CPaneWnd* pane = frame->GetCurPane();
    if (current == nullptr || pane == nullptr || current->GetSyncID() != syncId) continue;
    // The message carries raw pointers to the caller's list id and to the local text. It has to be
    // sent, not posted: both need to stay alive until the receiver returns, and a receiver that
    // wants to keep them must copy them.
    pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(listId),
                      listId != nullptr ? reinterpret_cast<LPARAM>(text.c_str()) : 0);
  }
}

void CPaneWnd::PassListIDToFrame(int mode, const CListID* listId) {
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->BroadcastListID(mode, listId);
}

void CPaneWnd::SyncActiveFrameTabs() {
  IPaneFrameSite* site = GetPageView();
  CPaneFrame* frame = site != nullptr ? site->GetActiveFrame() : nullptr;
  if (frame != nullptr && frame->IsMultiSync()) frame->SyncCurrentTabSymbol();
}

void CPaneWnd::ShowSymbolInPage(const std::string& symbol) {
  CPaneFrame* frame = GetPaneFrame();
  IPaneFrameSite* site = GetPageView();
  CPaneData* data = GetPaneData();
  // A pane behind another tab must not steer the page, so only the frame's current pane gets past
  // this test.
  if (frame == nullptr || site == nullptr || data == nullptr || frame->GetCurPane() != this) return;
  std::string shown = symbol;
  // An empty argument means the current mode's active symbol; without one the call ends with no
  // effect on the page.
  if (shown.empty()) {
    CModeData* mode = GetCurModeData();
    if (mode == nullptr || !mode->GetActiveSymbol(shown)) return;
  }
  site->ShowSymbolInPage(this, data->GetSyncID(), shown);
}

BOOL CPaneWnd::LookUpSymbolCode(const std::string& symbol, int* code) {
  if (code != nullptr) *code = 0;
  std::string text;
  if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetString(kSymbolTextCode, symbol, std::string(), text))
    return FALSE;
  // atoi gives 0 for text that does not start with a number, so a code of 0 together with TRUE
  // does not prove that the table holds a zero.
  if (code != nullptr) *code = std::atoi(text.c_str());
  return TRUE;
}

std::unique_ptr<CMenu> CPaneWnd::CreateSymbolMenu(const CStockAttr& attr) const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->CreateSymbolMenuFor(attr) : nullptr;
}

std::unique_ptr<CMenu> CPaneWnd::CreateSymbolMenuOfType(int symbolType, int subType,
                                                       const std::string& symbolId) const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->CreateSymbolMenu(symbolType, subType, symbolId) : nullptr;
}

std::string CPaneWnd::MakeLinkKey(const std::string& symbol, const CListID* listId, BOOL dropType5) {
  if (symbol.empty()) return std::string();
  std::string list;
  // Symbol ABC with list text L1 gives ABC|L1. If that list has type 5 and dropType5 is set, list
  // stays empty and the key is just ABC.
  if (listId != nullptr && !(dropType5 && listId->GetType() == kListTypeDroppable)) list = listId->GetText();
  return list.empty() ? symbol : symbol + "|" + list;
}

BOOL CPaneWnd::GetLinkKey(std::string& key) {
  std::string symbol;
  if (!GetSymbol(symbol) || symbol.empty()) {
    key.clear();
    return FALSE;
  }
  // The list is kept here even when it has type 5, unlike in AnnounceSymbol, so the two can give
  // different keys for the same symbol and list.
  key = MakeLinkKey(symbol, GetListID(), FALSE);
  return TRUE;
}

BOOL CPaneWnd::RequestModeWizard() {
  const PaneServices& services = GetPaneServices();
  if (!services.isAppInitDone || !services.isAppInitDone()) return FALSE;
  CPaneFrame* frame = GetPaneFrame();
  // The frame's tabs and the page set can rotate independently, so each is tested before the
  // wizard is asked for.
  if (frame == nullptr || frame->IsRotating()) return FALSE;
  CMultiPageData* set = GetPageSet();
  if (set == nullptr || set->GetRotate()) return FALSE;
  CPaneData* current = frame->GetCurPaneData();
  if (current == nullptr || current->GetModeNo() != PM_NONE || !frame->IsActiveFrame()) return FALSE;
  // Posting lets the mouse handler that asked for the wizard return before the command runs. The
  // answer says only that the message was queued, not that a mode was chosen.
  return frame->PostMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
}

// ---- Menus and commands ------------------------------------------------------------------------------------

BOOL CPaneWnd::IsMenuAllowed() const {
  CPaneFrame* frame = GetPaneFrame();
  if (frame == nullptr || frame->IsRotating() || frame->GetPageView() == nullptr) return FALSE;
  CMultiPageData* set = GetPageSet();
  return set != nullptr && !set->GetRotate();
}

std::unique_ptr<CMenu> CPaneWnd::BuildContextMenu() {
  if (!IsMenuAllowed()) return nullptr;
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  auto modes = std::make_unique<CMenu>();
  modes->CreatePopupMenu();
  // An item's id is IDR_PANE_MENU plus its mode number. Removal by command below and the range
  // test in OnUpdatePaneCommand both depend on that sum, and removing by id keeps the loop
  // independent of item positions.
  for (int mode = kPaneModeFirst; mode <= kPaneModeLast; ++mode)
    modes->AppendMenu(MF_STRING, IDR_PANE_MENU + static_cast<UINT>(mode), ::GetModeName(mode));
  // Modes the terminal does not offer now lose their item.
  for (int mode = kPaneModeFirst; mode <= kPaneModeLast; ++mode)
    if (IsModeUnavailable(mode)) modes->RemoveMenu(IDR_PANE_MENU + static_cast<UINT>(mode), MF_BYCOMMAND);
  // The move hands the submenu over to the pane menu, so modes must not be used after this line.
  menu->AppendPopup(std::move(modes), LoadString(IDS_SWITCH_MODE));
  menu->AppendMenu(MF_SEPARATOR);
  // Each command id is also the id of its caption string, so an item added to one of these lists
  // needs a string under the same number.
  for (UINT id : {ID_PANE_COPY, ID_PANE_PASTE, ID_PANE_LOCK_PAGE, ID_PANE_PASTE_INSERT})
    menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_PANE_SETTINGS, ID_PANE_DEFAULT_FONTS, ID_PAGE_RELOAD_ITEM}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_PANE_OPEN_LINK_NEW, ID_PANE_OPEN_LINK}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  AppendPageMenu(menu.get());
  // The hook runs last so that an override sees the complete menu, including what the page window
  // changed.
  OnPrepareContextMenu(menu.get());
  return menu;
}

BOOL CPaneWnd::ShowContextMenu(CPoint screenPoint) {
  std::unique_ptr<CMenu> menu = BuildContextMenu();
  CWnd* owner = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  if (!menu || owner == nullptr) return FALSE;
  // Item states are settled before the menu appears, by the rules of OnUpdatePaneCommand for this
  // pane.
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdatePaneCommand(cmdUI); });
  // The flags do not ask for the picked id as a return value, so a pick reaches the owner, the
  // main frame, as WM_COMMAND. TRUE from this method therefore means that the menu was put up, not
  // that something was picked.
  menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, owner);
  return TRUE;
}

BOOL CPaneWnd::OnUpdatePaneCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  if (id == ID_PANE_ADD_TO_LIST) {
    const int mode = GetModeNo();
    BOOL listed = FALSE;
    for (int m : kModesAddingToList) listed = listed || m == mode;
    // A mode from the list is not enough: the pane must also have settings for its current mode.
    cmdUI.Enable(GetCurModeData() != nullptr && listed);
    return TRUE;
  }
  // Both bounds are exclusive, so the items of PM_NONE and PM_TRADE are not covered and get FALSE.
  // The modes between them can be switched only inside a frame whose page set is neither a system
  // set nor locked.
  if (id > IDR_PANE_MENU + static_cast<UINT>(PM_NONE) && id < IDR_PANE_MENU + static_cast<UINT>(PM_TRADE)) {
    CMultiPageData* set = GetPageSet();
    cmdUI.Enable(GetPaneFrame() != nullptr && set != nullptr && !set->GetSystem() && !set->GetLock());
    return TRUE;
  }
  return FALSE;
}

void CPaneWnd::AppendSendPriceMenu(CMenu* menu) {
  if (menu != nullptr) menu->AppendMenu(MF_STRING, ID_PANE_SEND_PRICE, LoadString(IDS_SEND_PRICE));
}

void CPaneWnd::AppendPageMenu(CMenu* menu) {
  if (IPaneFrameSite* site = GetPageView()) site->AdjustPageMenu(menu);
}

void CPaneWnd::AppendPaneSetMenu(CMenu* menu) {
  const PaneServices& services = GetPaneServices();
  if (menu != nullptr && services.isEditSystemPage && services.isEditSystemPage())
    menu->AppendMenu(MF_STRING, ID_PANE_SET, LoadString(IDS_PANE_SET));
}

SendPriceRecord CPaneWnd::MakeSendPriceRecord(const CStockKey* key) {
  SendPriceRecord record;
  if (key == nullptr) return record;
  record.symbol = key->GetAttr().GetID();
  record.raw = key->GetField(kFieldLast);
  // Without a last price the reference price stands in for it.
  if (record.raw == kMissingInt) record.raw = key->GetField(kFieldReference);
  // The key holds prices as whole numbers, and the attribute's decimal count gives the divisor. If
  // kDecimalBase is 10, a raw value of 12345 with 2 decimals has scale 100 and price 123.45; with
  // 0 decimals the scale is 1 and the price equals the raw value.
  record.scale = std::pow(kDecimalBase, key->GetAttr().GetDecimalPt());
  record.price = record.raw / record.scale;
  return record;
}

// The answer is TRUE on every path, also when no price service is set or no main frame is found,
// so it cannot be used to tell whether the command had an effect.
BOOL CPaneWnd::OnPopupCommand(UINT id, const CStockKey* key) {
  if (id == ID_PANE_SEND_PRICE) {
    const PaneServices& services = GetPaneServices();
    if (services.sendPrice) services.sendPrice(MakeSendPriceRecord(key));
    return TRUE;
  }
  if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) main->SendMessage(WM_COMMAND, id, 0);
  return TRUE;
}

BOOL CPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // Link commands end here even when the pane has no symbol or no main frame, so the base class
  // does not see them.
  if (id == ID_PANE_OPEN_LINK_NEW || id == ID_PANE_OPEN_LINK) {
    std::string key;
    IPaneMainFrame* main = GetPaneMainFrame(this);
    if (GetLinkKey(key) && !key.empty() && main != nullptr) main->OpenLink(key, id == ID_PANE_OPEN_LINK_NEW, -1);
    return TRUE;
  }
  // The page-wide commands of a pane's menu are the main frame's, asked for once the menu has closed: every pane
  // back to the system fonts, and the page's reload, which is its reload of the system pages.
  if (id == ID_PANE_DEFAULT_FONTS || id == ID_PAGE_RELOAD_ITEM) {
    if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this)))
      main->PostMessage(WM_COMMAND, id == ID_PANE_DEFAULT_FONTS ? ID_PAGE_DEFAULT_FONTS : ID_PAGE_RELOAD_SYSTEM, 0);
    return TRUE;
  }
  if (id == ID_PANE_SET) {
    // Without pane data there is nothing to set; without a current mode data the dialog does not show.
    if (CPaneData* data = GetPaneData()) EditPaneSettings(this, data->GetModeNo(), GetCurModeData());
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

// ---- Settings ------------------------------------------------------------------------------------------------

BOOL CPaneWnd::EditModeSettings(const SheetFactory& makeSheet, BOOL takeUnlessCancelled) {
  const int mode = GetModeNo();
  CModeData* data = GetModeData(mode);
  if (data == nullptr || IsPageLocked() || !makeSheet) return FALSE;
  // The guard is a local of the whole method, so its lifetime covers the modal sheet and the steps
  // that take over the result.
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
  if (cls == nullptr) return FALSE;
  // The object comes from the class table entry for this mode, so Copy works between settings of
  // the same mode.
  std::unique_ptr<CModeData> copy = cls->CreateObject();
  copy->Copy(*data);
  std::unique_ptr<CModeSettingsSheet> sheet = makeSheet(this, std::move(copy));
  if (!sheet || sheet->GetModeDataCopy() == nullptr) return FALSE;
  const INT_PTR result = kvDoModal(sheet.get());
  // A negative result counts as failure in both variants. For the rest, the strict variant takes
  // IDOK only, while takeUnlessCancelled also accepts an apply button's result.
  if (result < 0 || (takeUnlessCancelled ? result == IDCANCEL : result != IDOK)) return FALSE;
  // The pane's data is updated first, so OnModeDataChanged and ApplySettings already find the new
  // values there. The repaint request and the modified mark follow once the settings are in force.
  data->Copy(*sheet->GetModeDataCopy());
  OnModeDataChanged(sheet->GetModeDataCopy());
  ApplySettings();
  Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
  return TRUE;
}

LRESULT CPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The tool host gets its own copy of the message, and handling then goes on to the base class
  // for the pane itself.
  if (message == WM_CANCELMODE) {
    CToolPaneBase* tool = GetToolPane();
    if (tool != nullptr && tool->GetSafeHwnd() != nullptr) tool->SendMessage(WM_CANCELMODE, 0, 0);
  }
  if (message == WM_CONTEXTMENU) {
    // These macros keep the sign of the coordinates, which matters on a monitor to the left of or
    // above the primary one.
    OnPaneContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
  }
  if (message == WM_SYSKEYDOWN && OnPaneSysKeyDown(static_cast<UINT>(wParam))) return 0;
  if (message == WM_SETCURSOR) {
    HCURSOR cursor = nullptr;
    if (!GetPageCursor(&cursor)) cursor = LoadCursor(nullptr, IDC_ARROW);
    // With neither a page cursor nor the arrow, the base class chooses. Otherwise TRUE ends the
    // handling, so that default processing does not replace the cursor just set.
    if (cursor == nullptr) return CWnd::WindowProc(message, wParam, lParam);
    ::SetCursor(cursor);
    return TRUE;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CPaneWnd::GetPageCursor(HCURSOR* cursor) const {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr && site->GetLinkCursor(cursor);
}

// Returning TRUE drops a message before it is dispatched. Only the four mouse and menu messages
// are filtered; others, keys included, go straight to the base class even during rotation.
BOOL CPaneWnd::PreTranslateMessage(MSG* msg) {
  const UINT message = msg->message;
  if (message != WM_CONTEXTMENU && message != WM_LBUTTONDBLCLK && message != WM_RBUTTONDOWN &&
      message != WM_RBUTTONUP)
    return CWnd::PreTranslateMessage(msg);
  CPaneFrame* frame = GetPaneFrame();
  IPaneFrameSite* site = frame != nullptr ? frame->GetPageView() : nullptr;
  if (frame == nullptr || frame->IsRotating() || site == nullptr) return TRUE;
  auto* view = dynamic_cast<CWnd*>(site);
  if (view != nullptr && view->IsKindOf(kSplitPageClass) && message == WM_RBUTTONUP) {
    // The split page's own menu replaces the pane's.
    CPoint point(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
    // The message may belong to a child window, and its point is relative to that window, so
    // msg->hwnd does the conversion and not the pane's own handle.
    ClientToScreen(msg->hwnd, &point);
    view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(msg->hwnd), MAKELPARAM(point.x, point.y));
    return TRUE;
  }
  CMultiPageData* set = site->GetSitePageSet();
  if (set == nullptr || set->GetRotate()) return TRUE;
  return CWnd::PreTranslateMessage(msg);
}

int CPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Registration waits for the base class to succeed; a failed creation leaves no handle behind in
  // the stock manager.
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  return 0;
}

void CPaneWnd::OnDestroy() {
  // The pane leaves the notify list first, while its window handle is still valid.
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CWnd::OnDestroy();
}

void CPaneWnd::OnPaint(CDC& dc) {
  OnPaintBegin(&dc);
  // Drawing goes straight to the paint DC. A pane that wants a buffered picture has to use
  // DrawBuffered itself.
  OnDraw(&dc);
  OnPaintEnd(&dc);
}

void CPaneWnd::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
  // Double clicks do nothing while the frame or the page set rotates.
  if (IsMenuAllowed()) RequestModeWizard();
}

void CPaneWnd::OnRButtonUp(UINT /*flags*/, CPoint point) {
  // A release of the right button is the context-menu request: the pane kind's own menu, as the menu key gives.
  ClientToScreen(GetSafeHwnd(), &point);
  // WindowProc calls the same virtual method for WM_CONTEXTMENU, so one override serves both mouse
  // and keyboard requests. It expects screen coordinates, hence the conversion above.
  OnPaneContextMenu(point);
}
