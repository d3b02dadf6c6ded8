/*
 * Runs one frame of a page: a tab strip, a zoom button and a pane window per tab, of which the
 * current one shows. Pane windows and pane data pointers sit in two parallel arrays, index for
 * index with the strip, while the page model owns the data and holds the active tab, sync and
 * rotation settings. Tab messages and the rotation timer go through SelectTab, mode commands
 * through ChangeMode, pasted panes through RebuildTabs, ReplaceTab or InsertTabs. A pane swapped
 * out singly loses its window at once, but its object lives on until a posted relayout command.
 */
#include "pages/panes/PaneFrame.h"

#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/panes/MsgWnd.h"
#include "pages/model/PaneData.h"
#include "pages/panes/ModeQuickCommands.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"

namespace {
constexpr int kFontWeightNormal = 400;

// A one-pixel outline of a rectangle.
void OutlineRect(CDC* dc, const CRect& r, COLORREF color) {
  if (r.IsRectEmpty()) return;
  dc->FillSolidRect(r.left, r.top, r.Width(), 1, color);
  // Right and bottom are exclusive, so the far edges are drawn one pixel in: for a rectangle from
  // 0 to 10 the last row is 9.
  dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, color);
  dc->FillSolidRect(r.left, r.top, 1, r.Height(), color);
  dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), color);
}
}  // namespace

// The strip object exists from here on, so methods use m_pTabCtrl without a null check; its window
// comes in OnCreate.
CPaneFrame::CPaneFrame() : m_pTabCtrl(std::make_unique<CMultiDocTabCtrl>(CMultiDocTabCtrl::kHorizontal)) {}

// The window has to go while the object is still a CPaneFrame: OnDestroy of this class works on
// the members, which are gone once the destructor body has ended.
CPaneFrame::~CPaneFrame() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// ---- Navigation --------------------------------------------------------------------------------------------

IPaneFrameSite* CPaneFrame::GetPageView() const {
  // The frame's parent is a window inside the page view, hence the two steps up. A frame placed
  // anywhere else gets null, which callers treat as having no page.
  CWnd* split = GetParent();
  return split != nullptr ? dynamic_cast<IPaneFrameSite*>(split->GetParent()) : nullptr;
}

CPageData* CPaneFrame::GetPageData() const {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr ? site->GetSitePageData() : nullptr;
}

// Looks the frame up in the page by its window, and by its first tab's data when the page does not
// know the window. The result is not cached, so it follows changes of the page; callers check it
// for null.
CMultiPaneDataSet* CPaneFrame::GetPaneSet() const {
  CPageData* page = GetPageData();
  if (page == nullptr) return nullptr;
  int index = page->FindFrameOfWindow(this);
  if (index < 0 && !m_arrPaneData.empty()) index = page->FindFrameOf(m_arrPaneData.front());
  return page->GetFrame(index);
}

// The active tab lives in the model, not in the frame. The -1 given without a model equals no tab
// index, so a loop comparing against it takes every tab for a background one.
int CPaneFrame::GetCurTab() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr ? set->GetActive() : -1;
}

// An index out of range, such as the -1 of GetCurTab, gives null instead of a read outside the
// array.
CPaneWnd* CPaneFrame::GetPane(int i) const {
  return i >= 0 && i < GetTabCount() ? m_arrPanes[static_cast<size_t>(i)].get() : nullptr;
}

CPaneData* CPaneFrame::GetPaneData(int i) const {
  return i >= 0 && i < static_cast<int>(m_arrPaneData.size()) ? m_arrPaneData[static_cast<size_t>(i)] : nullptr;
}

// A window's position in m_arrPanes is also the position of its data, which holds only as long as
// both arrays are changed together.
CPaneData* CPaneFrame::GetPaneDataOf(const CPaneWnd* pane) const {
  for (size_t i = 0; i < m_arrPanes.size(); ++i)
    if (m_arrPanes[i].get() == pane) return GetPaneData(static_cast<int>(i));
  return nullptr;
}

BOOL CPaneFrame::IsRotating() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr && set->GetRotate();
}

BOOL CPaneFrame::IsMultiSync() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr && set->GetMultiSync();
}

int CPaneFrame::GetRotateTime() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr ? set->GetRotateTime() : 0;
}

// Two tabs or more show the strip in any case; below that the model's ShowTab setting decides.
// This is the wish alone: RecalcLayout still hides the strip on a bare full screen.
BOOL CPaneFrame::AreTabsVisible() const {
  if (GetTabCount() >= 2) return TRUE;
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr && set->GetShowTab();
}

BOOL CPaneFrame::IsActiveFrame() const {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr && site->GetActiveFrame() == this;
}

int CPaneFrame::SetDocModified(int level, BOOL updateTitle, BOOL force) {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr ? site->SetDocModified(level, updateTitle, force) : 0;
}

// On activation the current pane's list is checked and broadcast before its tool pane is shown.
// Deactivation hides the tool pane and broadcasts nothing.
void CPaneFrame::SetActive(BOOL active) {
  if (active) RefreshListID();
  if (CPaneWnd* current = GetCurPane()) current->ShowToolPane(active);
  // The border shows whether the frame is active.
  Invalidate(FALSE);
  // Paints the border now instead of with the next paint message.
  UpdateWindow();
}

// Prints what belongs to the frame itself: border, strip and zoom button, or the border and the
// message line. The contents of the panes are not drawn here. FALSE means there was no dc or no
// window.
BOOL CPaneFrame::PrintFrame(CDC* dc, int scale, int dx, int dy) {
  if (dc == nullptr || GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  // The border is drawn into the shared off-screen context and placed at the offset.
  if (CDC* mem = CPaneWnd::GetMemDC(client.Width(), client.Height(), FALSE)) {
    DrawBorder(mem);
    dc->BitBlt(dx, dy, client.Width(), client.Height(), mem, 0, 0, SRCCOPY);
  } else if (dx == 0 && dy == 0) {
    // DrawBorder draws at the origin, so without the off-screen context it can go straight into dc
    // only when no offset is asked for.
    DrawBorder(dc);
  }
  // A line over the panes is all the frame shows, so it is all it prints.
  if (m_pMsgWnd && !m_pMsgWnd->GetText().empty()) {
    CRect line;
    m_pMsgWnd->GetWindowRect(&line);
    CRect frame;
    GetWindowRect(&frame);
    if (CDC* mem = CPaneWnd::GetMemDC(line.Width(), line.Height(), FALSE)) {
      m_pMsgWnd->DrawMsg(mem);
      // The difference of the two screen rectangles is the child's place inside the frame in
      // pixels. It is multiplied by scale, while dx and dy are added as they are: 10 pixels in,
      // with scale 3 and dx 100, lands at 130. The strip and the zoom button below are placed the
      // same way.
      dc->BitBlt(dx + (line.left - frame.left) * scale, dy + (line.top - frame.top) * scale, line.Width(),
                 line.Height(), mem, 0, 0, SRCCOPY);
    }
    return TRUE;
  }
  CPageData* page = GetPageData();
  if (m_tabsShown) {
    CRect strip;
    m_pTabCtrl->GetWindowRect(&strip);
    CRect frame;
    GetWindowRect(&frame);
    m_pTabCtrl->Printing(dc, scale, dx + (strip.left - frame.left) * scale, dy + (strip.top - frame.top) * scale);
  }
  if (m_zoomShown && (page == nullptr || !page->IsWarrantPage())) {
    CRect button;
    m_btnZoom->GetWindowRect(&button);
    CRect frame;
    GetWindowRect(&frame);
    if (!button.IsRectEmpty())
      m_btnZoom->Printing(dc, scale, dx + (button.left - frame.left) * scale, dy + (button.top - frame.top) * scale);
  }
  return TRUE;
}

// ---- Creation and destruction ------------------------------------------------------------------------------

std::unique_ptr<CPaneWnd> CPaneFrame::CreatePaneWindow(CPaneData* data, BOOL visible) {
  return data != nullptr ? CreatePaneWindow(data->GetModeNo(), visible) : nullptr;
}

// Makes the pane through the run-time class of the mode, so the frame needs no concrete pane type.
// Two tabs of one mode get the same child id, so an id does not identify a tab. Null means the
// mode has no class, the class is no pane, or the window could not be made.
std::unique_ptr<CPaneWnd> CPaneFrame::CreatePaneWindow(int mode, BOOL visible) {
  const CRuntimeClass* cls = GetPaneWndClass(mode);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<CObject> object(cls->CreateObject());
  auto* raw = dynamic_cast<CPaneWnd*>(object.get());
  if (raw == nullptr) return nullptr;
  // Until the cast has succeeded the first pointer owns the object, so one that is not a CPaneWnd
  // is deleted on the early return. Ownership then moves to the second pointer, which frees the
  // pane if Create fails.
  object.release();
  std::unique_ptr<CPaneWnd> pane(raw);
  const DWORD style = WS_CHILD | (visible ? WS_VISIBLE : 0);
  if (!pane->Create(std::string(), std::string(), style, CRect(), this, kPaneFirstId + static_cast<UINT>(mode)))
    return nullptr;
  return pane;
}

// Builds the strip, the panes, the zoom button with its tip and, on a warrant page, the message
// window. Returning -1 at any step makes the creation of the frame fail.
int CPaneFrame::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // The array stays with the caller; the frame keeps bare pointers to its entries. They must
  // therefore live as long as the frame shows them.
  auto* panes = static_cast<CMultiPaneDataSet::PaneArray*>(createStruct->lpCreateParams);
  if (panes == nullptr) return -1;
  if (!m_pTabCtrl->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, IDC_PANEFRAME_TABS)) return -1;
  if (GetWndColorSet(this) == nullptr) return -1;
  m_tabFont = std::make_unique<CFont>();
  // A negative height asks for the height of the characters, a positive one for that of the whole
  // cell.
  m_tabFont->CreateFont(-kPaneFrameTabFontSize, 0, 0, 0, kFontWeightNormal, 0, 0, 0, 0, 0, 0, 0, 0, std::string());
  m_pTabCtrl->SetTabFont(m_tabFont.get());
  m_pTabCtrl->SetOwner(this);

  for (const auto& data : *panes) {
    // The data goes in before the window is made, so GetPaneSet can already fall back on the first
    // entry while a pane is being created. On failure both arrays are emptied again, which keeps
    // them equal in length.
    m_arrPaneData.push_back(data.get());
    std::unique_ptr<CPaneWnd> pane = CreatePaneWindow(data.get(), TRUE);
    if (!pane) {
      m_arrPaneData.clear();
      DestroyPanes();
      return -1;
    }
    m_arrPanes.push_back(std::move(pane));
    const int i = GetTabCount() - 1;
    m_pTabCtrl->InsertItem(i, m_arrPanes.back()->GetCaption(TRUE));
  }
  m_pTabCtrl->RecalcLayout();
  ApplyTabColors();

  m_btnZoom = std::make_unique<CKVTwoStateBtn>();
  if (!m_btnZoom->Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_PANEFRAME_ZOOM)) return -1;
  ApplyZoomColors();
  m_pToolTip = std::make_unique<CToolTipCtrl>();
  if (!m_pToolTip->Create(this) || !m_pToolTip->AddTool(m_btnZoom.get(), LoadString(IDS_ZOOM_TIP))) return -1;
  // A warrant page's list may leave the frame nothing to show: its window says why, hidden until then.
  CPageData* page = GetPageData();
  if (page != nullptr && page->IsWarrantPage()) {
    m_pMsgWnd = std::make_unique<CMsgWnd>();
    if (!m_pMsgWnd->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, IDC_PANEFRAME_MSG))
      return -1;
    m_pMsgWnd->SetOwner(this);
    m_pMsgWnd->ShowMsg(FALSE);
    // A frame made at its size hears of no later size: the window takes the working area now.
    RecalcLayout();
  }
  return 0;
}

// Destroys the windows while the pane objects all still exist, and frees the objects afterwards.
// m_arrPaneData is left alone: the callers clear it themselves.
void CPaneFrame::DestroyPanes() {
  for (auto& pane : m_arrPanes)
    if (pane && pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
  m_arrPanes.clear();
}

// The order matters: the timer stops first so that no rotation starts, the tools are ended while
// their windows still exist, and the page view is told while the frame still has its panes. Only
// then do the children and the arrays go.
void CPaneFrame::OnDestroy() {
  KillTimer(kRotateTimerId);
  m_rotationMs = 0;
  for (auto& pane : m_arrPanes) {
    CToolPaneBase* tool = pane ? pane->GetToolPane() : nullptr;
    if (tool == nullptr || tool->GetSafeHwnd() == nullptr) continue;
    // WM_CANCELMODE lets the tool pane drop a mouse capture or drag in progress before it is set
    // inactive.
    tool->SendMessage(WM_CANCELMODE, 0, 0);
    tool->SetToolActive(FALSE);
  }
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->HideInspector(TRUE);
  if (IPaneFrameSite* site = GetPageView()) site->OnPaneFrameDestroyed(this);
  if (m_pTabCtrl->GetSafeHwnd() != nullptr) m_pTabCtrl->DestroyWindow();
  DestroyPanes();
  m_arrPaneData.clear();
  if (m_pToolTip) m_pToolTip->Destroy();
  if (m_btnZoom && m_btnZoom->GetSafeHwnd() != nullptr) m_btnZoom->DestroyWindow();
  for (auto& pane : m_retired)
    if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
  CWnd::OnDestroy();
}

// ---- Tabs --------------------------------------------------------------------------------------------------

void CPaneFrame::ShowCurrentTab() {
  // Hides the panes of the background tabs without initialising them; each gets its InitialUpdate
  // when SelectTab first shows it. Without a model current is -1, so every pane is hidden and the
  // strip keeps its selection.
  const int current = GetCurTab();
  for (int i = 0; i < GetTabCount(); ++i) {
    CPaneWnd* pane = GetPane(i);
    if (i != current) {
      pane->ShowWindow(SW_HIDE);
      continue;
    }
    pane->ShowWindow(SW_SHOW);
    pane->InitialUpdate();
  }
  if (current >= 0) m_pTabCtrl->SetCurSel(current);
  RecalcLayout();
}

// Makes tab n current in the model and swaps the visible panes; force repeats this for the tab
// that is current already. The strip's own selection is not moved here, so callers set it with
// SetCurSel.
void CPaneFrame::SelectTab(int n, BOOL force) {
  const int old = GetCurTab();
  if (n == old && !force) return;
  CMultiPaneDataSet* set = GetPaneSet();
  // Must come before RecalcLayout, which shows the current pane and would otherwise bring up the
  // old one.
  if (set != nullptr) set->SetActive(n);
  RecalcLayout();
  const BOOL multiSync = IsMultiSync();
  for (int i = 0; i < GetTabCount(); ++i) {
    CPaneWnd* pane = GetPane(i);
    // Tested before the old index: with force and n equal to old, the pane is shown and not hidden
    // again.
    if (i == n) {
      pane->ShowWindow(SW_SHOW);
      // A pane shown for the first time is initialised; one that is ready merely becomes active
      // again.
      if (pane->IsReady())
        pane->ActivateData(TRUE);
      else
        pane->InitialUpdate();
      UpdateTabName(i, TRUE);
      // The focus moves only inside the active frame, so tabs rotating in another frame do not
      // take the keyboard away from the user.
      if (IsActiveFrame()) pane->SetFocus();
    } else if (i == old) {
      pane->ActivateData(FALSE);
      pane->ShowWindow(SW_HIDE);
      UpdateTabName(i, !multiSync);
    } else {
      UpdateTabName(i, !multiSync);
    }
  }
  m_pTabCtrl->RecalcLayout();
}

LRESULT CPaneFrame::OnSelectTabMessage(int tab) {
  // The frame is activated first, because SelectTab gives the pane the focus only in the active
  // frame. The old tab is read before SelectTab overwrites it, and a click on the current tab
  // leaves the document unmodified.
  if (IPaneFrameSite* site = GetPageView()) site->ActivateFrame(this);
  const int old = GetCurTab();
  SelectTab(tab, FALSE);
  if (tab != old) {
    m_pTabCtrl->SetCurSel(tab);
    SetDocModified(2, FALSE, FALSE);
  }
  return 0;
}

// Sets the caption of tab i and also the one string the whole strip shares. That string comes from
// the current pane, not from tab i, so a call for any tab refreshes it. It is empty without
// MultiSync, in option mode and when the mode has no symbol.
void CPaneFrame::UpdateTabName(int i, BOOL full) {
  CPaneWnd* pane = GetPane(i);
  if (pane == nullptr) return;
  m_pTabCtrl->SetItemText(i, pane->GetCaption(full));
  std::string symbol;
  CPaneData* data = GetCurPaneData();
  CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
  if (IsMultiSync() && mode != nullptr && data->GetModeNo() != PM_OPTION && mode->GetSymbolID(symbol)) {
    const std::string text = SymbolDisplayText(symbol);
    m_pTabCtrl->SetDeleteStr(text.empty() ? symbol : text);
  } else {
    m_pTabCtrl->SetDeleteStr(std::string());
  }
}

std::string CPaneFrame::SymbolDisplayText(const std::string& symbol) {
  constexpr int kDisplayTextKind = 2;
  std::string text;
  // An empty result covers three cases: no symbol, no stock manager and a failed look-up. The
  // callers decide what to show then.
  if (symbol.empty() || g_pStockMgr == nullptr ||
      !g_pStockMgr->LookUpSymbolGetString(kDisplayTextKind, symbol, std::string(), text))
    return std::string();
  return text;
}

void CPaneFrame::UpdateSymbolCaption(BOOL full, CModeData* given) {
  if (IsMultiSync()) {
    CPaneData* data = GetCurPaneData();
    // The argument given is used only when the frame has no current pane data.
    CModeData* mode = data != nullptr ? data->GetCurModeData() : given;
    std::string symbol;
    if (mode != nullptr) {
      mode->GetSymbolID(symbol);
      const std::string text = SymbolDisplayText(symbol);
      // An empty symbol clears the shared string, a known text replaces it, and a symbol without a
      // text leaves the string as it was.
      if (symbol.empty())
        m_pTabCtrl->SetDeleteStr(std::string());
      else if (!text.empty())
        m_pTabCtrl->SetDeleteStr(text);
    }
  } else {
    m_pTabCtrl->SetDeleteStr(std::string());
  }
  const int current = GetCurTab();
  for (int i = 0; i < GetTabCount(); ++i) {
    // Under MultiSync the argument full is ignored: the current tab has the full caption and the
    // others do not.
    const BOOL tabFull = IsMultiSync() ? i == current : full;
    m_pTabCtrl->SetItemText(i, GetPane(i)->GetCaption(tabFull));
  }
  m_pTabCtrl->RecalcLayout();
}

void CPaneFrame::RecalcTabLayout() { m_pTabCtrl->RecalcLayout(); }
void CPaneFrame::SetCurSel(int i) { m_pTabCtrl->SetCurSel(i); }
std::string CPaneFrame::GetSymbolCaption() const { return m_pTabCtrl->GetDeleteStr(); }

void CPaneFrame::SetFrameSymbol(const std::string& symbol) {
  if (CMultiPaneDataSet* set = GetPaneSet()) set->SetFrameSymbol(symbol);
}

void CPaneFrame::UpdateTabNames() {
  const int current = GetCurTab();
  for (int i = 0; i < GetTabCount(); ++i) UpdateTabName(i, i == current);
  m_pTabCtrl->RecalcLayout();
}

BOOL CPaneFrame::HasPaneNamed(const std::string& name) const {
  for (CPaneData* data : m_arrPaneData)
    if (data != nullptr && data->GetPaneName() == name) return TRUE;
  return FALSE;
}

// An empty out says the name is free and can be kept. Otherwise the lowest free number is
// appended: with A and A(1) taken, out becomes A(2). The search ends because the frame holds a
// finite number of names.
void CPaneFrame::MakeUniqueName(const std::string& name, std::string& out) const {
  out.clear();
  if (!HasPaneNamed(name)) return;
  for (int n = 1;; ++n) {
    std::string candidate = name + StrFormat("(%d)", n);
    if (!HasPaneNamed(candidate)) {
      out = std::move(candidate);
      return;
    }
  }
}

BOOL CPaneFrame::PrepareClose() {
  for (auto& pane : m_arrPanes) pane->PrepareClose();
  return TRUE;
}

// ---- Layout and drawing ------------------------------------------------------------------------------------

void CPaneFrame::RecalcLayout() {
  // Lays out from the client area inwards and records in m_tabsShown and m_zoomShown what it
  // decided. A client of 200 by 100 leaves a work area from 2,2 to 198,98; the strip takes rows 2
  // to 18 and the panes start at 19. With the zoom button the strip ends at 182 and the button
  // fills 182 to 198.
  if (GetSafeHwnd() == nullptr) return;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  const BOOL bare = main != nullptr && main->IsBareFullScreen();
  CRect work;
  GetClientRect(&work);
  if (!bare) work.DeflateRect(kPaneFrameBorder, kPaneFrameBorder);

  CRect paneRect = work;
  m_tabsShown = AreTabsVisible() && !bare;
  m_zoomShown = FALSE;
  if (m_tabsShown) {
    CRect strip(work.left, work.top, work.right, work.top + kPaneFrameTabHeight);
    CPageData* page = GetPageData();
    // The button sits in the strip's row and so depends on the strip. It also needs a second pane
    // on the page to zoom against, and a warrant page has none of it.
    m_zoomShown = page != nullptr && page->GetPaneCount() >= 2 && !page->IsWarrantPage();
    if (m_zoomShown) {
      m_btnZoom->MoveWindow(CRect(strip.right - kZoomButtonSize, strip.top, strip.right, strip.top + kZoomButtonSize));
      strip.right -= kZoomButtonSize;
    }
    m_pTabCtrl->MoveWindow(strip);
    m_pTabCtrl->ShowWindow(SW_SHOW);
    paneRect.top = strip.bottom + kPaneTabGap;
  } else {
    m_pTabCtrl->MoveWindow(CRect());
    m_pTabCtrl->ShowWindow(SW_HIDE);
  }
  m_btnZoom->ShowWindow(m_zoomShown ? SW_SHOW : SW_HIDE);
  // Hidden panes get the rectangle too, so a change of tab finds its pane at the right size.
  for (auto& pane : m_arrPanes) pane->MoveWindow(paneRect);
  if (m_pMsgWnd) {
    m_pMsgWnd->MoveWindow(work);
    // The shown line covers the whole work area; without this return the current pane would be
    // shown again along with it.
    if (m_pMsgWnd->IsMsgShown()) return;
  }
  if (CPaneWnd* current = GetCurPane()) current->ShowWindow(SW_SHOW);
}

// The flag holds what the last layout decided, the window what shows now. They differ after
// ShowContent has hidden the strip.
BOOL CPaneFrame::IsTabStripShown() const { return m_tabsShown && m_pTabCtrl->IsWindowVisible(); }
BOOL CPaneFrame::IsZoomButtonShown() const { return m_zoomShown && m_btnZoom && m_btnZoom->IsWindowVisible(); }

// Hides or restores the content without touching the layout flags, so showing it again brings back
// just what the last RecalcLayout had decided on.
void CPaneFrame::ShowContent(BOOL show) {
  const int cmd = show ? SW_SHOW : SW_HIDE;
  if (CPaneWnd* current = GetCurPane()) current->ShowWindow(cmd);
  m_pTabCtrl->ShowWindow(show && m_tabsShown ? SW_SHOW : SW_HIDE);
  if (m_btnZoom) m_btnZoom->ShowWindow(show && m_zoomShown ? SW_SHOW : SW_HIDE);
}

void CPaneFrame::SetZoomButtonState(BOOL zoomed) {
  if (!m_btnZoom || m_btnZoom->GetSafeHwnd() == nullptr) return;
  m_btnZoom->SetState(zoomed ? 1 : 0);
  // The tip is set anew because its text depends on the button's state; GetZoomTip reads that
  // state, so SetState has to come first.
  if (m_pToolTip && m_pToolTip->IsCreated()) m_pToolTip->AddTool(m_btnZoom.get(), GetZoomTip());
}

std::string CPaneFrame::GetZoomTip() const {
  return LoadString(m_btnZoom && m_btnZoom->GetState() != 0 ? IDS_RESTORE_TIP : IDS_ZOOM_TIP);
}

void CPaneFrame::ApplyZoomColors() {
  constexpr int kColorZoomGlyph = 42;
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr || !m_btnZoom) return;
  m_btnZoom->SetColors(colors->GetColor(kColorFrameBack), colors->GetColor(kColorZoomGlyph));
}

void CPaneFrame::ApplyTabColors() {
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  // The tables hold entry numbers of the colour set, not colours, which is why the colours are
  // looked up again whenever the set changes.
  const int* indices = m_pTabCtrl->IsVertical() ? kTabColorsVertical : kTabColorsHorizontal;
  CMultiDocTabCtrl::Colors tabColors{};
  for (size_t i = 0; i < tabColors.size(); ++i) tabColors[i] = colors->GetColor(indices[i]);
  m_pTabCtrl->SetColorStyle(tabColors);
  m_pTabCtrl->SetSysColorStyle(colors->GetStyle());
  Invalidate(FALSE);
}

// Fills the whole client area and then draws two one-pixel outlines, the outer at the edge and the
// inner one pixel further in. Painting and printing share it, so it draws into the dc it is given
// and at the origin.
void CPaneFrame::DrawBorder(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kColorFrameBack));
  CPageData* page = GetPageData();
  IPaneFrameSite* site = GetPageView();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  const BOOL warrant = page != nullptr && page->IsWarrantPage();
  const BOOL active = IsActiveFrame();
  CPaneData* current = GetCurPaneData();
  const int group = current != nullptr ? current->GetSyncID() : kNoLinkGroup;
  COLORREF outer;
  COLORREF inner;
  // The link group shows only with a group set, the main frame showing sync, no zoomed frame and
  // no warrant page. A SyncID of 2 takes colour entry 3 + 2 = 5 for the inner line; the outer line
  // takes it too unless the frame is active.
  if (group != kNoLinkGroup && main != nullptr && main->GetShowSync() && site != nullptr && !site->HasZoomedFrame() &&
      !warrant) {
    inner = colors->GetColor(kColorLinkGroupBase + group);
    outer = active ? colors->GetColor(kColorFrameActive) : inner;
  } else {
    // On a warrant page even the active frame keeps the inactive outline.
    outer = colors->GetColor(active && !warrant ? kColorFrameActive : kColorFrameInactive);
    inner = colors->GetColor(kColorFrameInner);
  }
  OutlineRect(dc, client, outer);
  CRect innerRect = client;
  innerRect.DeflateRect(1, 1);
  OutlineRect(dc, innerRect, inner);
}

void CPaneFrame::OnPaint(CDC& dc) { DrawBorder(&dc); }

void CPaneFrame::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // Posted so that the layout runs after the size change is over. Minimised and empty sizes are
  // skipped, and so is a frame without tabs, as it is early in OnCreate.
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0 && GetTabCount() > 0) PostMessage(WM_COMMAND, ID_PANEFRAME_RELAYOUT, 0);
}

void CPaneFrame::OnSetFocus(CWnd* /*oldWnd*/) {
  if (CPaneWnd* current = GetCurPane()) current->SetFocus();
}

// The frame tries a command in a fixed order: tab commands, the wizard and the mode items, quick
// commands, its own relayout, and last the current pane. An id taken early never reaches the pane.
BOOL CPaneFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (OnTabCommand(id)) return TRUE;
  if (id == ID_PANE_MODE_WIZARD) {
    RunModeWizard(PM_NONE);
    return TRUE;
  }
  // Both bounds are excluded, so neither PM_NONE nor PM_TRADE can be picked this way. Subtracting
  // the menu id gives the mode back: 8479 - 8475 = 4.
  if (id > IDR_PANE_MENU + static_cast<UINT>(PM_NONE) && id < IDR_PANE_MENU + static_cast<UINT>(PM_TRADE)) {
    RunModeWizard(static_cast<int>(id - IDR_PANE_MENU));
    return TRUE;
  }
  if (RunModeQuickCommand(*this, id)) return TRUE;
  if (id == ID_PANEFRAME_RELAYOUT) {
    // A posted command is handled from the message loop and not inside the call that retired the
    // pane, which is why the pane objects are freed here.
    m_retired.clear();
    RecalcLayout();
    Invalidate(FALSE);
    return TRUE;
  }
  // A command the frame does not handle goes to its current pane, which says whether it took it.
  CPaneWnd* current = GetCurPane();
  return current != nullptr && current->GetSafeHwnd() != nullptr && current->RouteCommand(wParam, lParam);
}

BOOL CPaneFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || header->idFrom != IDC_MODE_COMBO || header->code != kModeComboSelChange)
    return CWnd::OnNotify(wParam, lParam, result);
  auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(header->hwndFrom));
  const int index = combo != nullptr ? combo->GetCurSel() : -1;
  // The mode is the item's data, not its position in the list. FALSE lets ChangeMode carry over
  // the symbol and the list of the old mode.
  if (index >= 0) SwitchMode(static_cast<int>(combo->GetItemData(index)), FALSE);
  if (result != nullptr) *result = 0;
  return TRUE;
}

// ---- Rotation ----------------------------------------------------------------------------------------------

void CPaneFrame::SetRotation(BOOL on) {
  // The model's rotation flag must be set before this call: with on but no flag nothing changes,
  // and a running timer goes on as it was. A rotate time of 5 gives 5000 ms; starting again
  // replaces the period of the same timer.
  if (on && IsRotating()) {
    m_rotationMs = static_cast<UINT>(GetRotateTime()) * kMsPerSecond;
    SetTimer(kRotateTimerId, m_rotationMs);
  } else if (!on) {
    KillTimer(kRotateTimerId);
    m_rotationMs = 0;
  }
}

void CPaneFrame::RotateNext() {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  // A tick in another workspace or during print preview is dropped, but the timer goes on, so
  // rotation resumes by itself.
  if (main == nullptr || !main->IsInActiveWorkspace(this) || main->IsInPrintPreview()) return;
  const int count = GetTabCount();
  if (count == 0) return;
  // Wraps around: after tab 2 of 3 comes 0, and the -1 of a frame without a model gives 0 as well.
  // The check above keeps the divisor from being zero.
  const int next = (GetCurTab() + 1) % count;
  m_pTabCtrl->SetCurSel(next);
  SelectTab(next, FALSE);
}

void CPaneFrame::OnTimer(UINT_PTR id) {
  if (id == kRotateTimerId)
    RotateNext();
  else
    CWnd::OnTimer(id);
}

BOOL CPaneFrame::PreTranslateMessage(MSG* msg) {
  const UINT message = msg->message;
  const bool left = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
  const bool right = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
  if (left || right) {
    CPaneData* current = GetCurPaneData();
    const bool unassigned = current != nullptr && current->GetModeNo() == PM_NONE;
    IPaneFrameSite* site = GetPageView();
    // Messages pass here before their target window gets them, so a click inside a pane activates
    // the frame first. A left click on an unassigned pane is left out; a right click there still
    // activates.
    if (site != nullptr && !(left && unassigned)) site->ActivateFrame(this);
  }
  return CWnd::PreTranslateMessage(msg);
}

LRESULT CPaneFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANEFRAME_SELECT_TAB:
      return OnSelectTabMessage(static_cast<int>(wParam));
    case WM_PANEFRAME_QUERY:
      return TRUE;
    case WM_TAB_CONTEXT_MENU: {
      // The message carries a pointer, so the sender must keep the point alive until the call
      // returns.
      const auto* point = reinterpret_cast<const CPoint*>(wParam);
      return OnTabContextMenu(point != nullptr ? *point : CPoint());
    }
    case WM_PANE_COLORS_CHANGED:
      ApplyTabColors();
      ApplyZoomColors();
      if (m_btnZoom) m_btnZoom->Invalidate();
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- Modes -------------------------------------------------------------------------------------------------

void CPaneFrame::Retire(std::unique_ptr<CPaneWnd> pane) {
  // Code of the old pane may still be on the call stack when it is replaced, for instance when its
  // own command led here. So only the window goes now; the object waits in m_retired for the
  // relayout command posted below.
  if (!pane) return;
  if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
  m_retired.push_back(std::move(pane));
  PostMessage(WM_COMMAND, ID_PANEFRAME_RELAYOUT, 0);
}

CPaneWnd* CPaneFrame::ReplaceCurrentPane(int mode) {
  const int current = GetCurTab();
  if (current < 0 || current >= GetTabCount()) return nullptr;
  // The new window is made before the old pane is touched, so a failure leaves the frame as it
  // was. Only windows are swapped here: the callers set the mode number in the pane data
  // afterwards.
  std::unique_ptr<CPaneWnd> fresh = CreatePaneWindow(mode, TRUE);
  if (!fresh) return nullptr;
  std::unique_ptr<CPaneWnd> old = std::move(m_arrPanes[static_cast<size_t>(current)]);
  m_arrPanes[static_cast<size_t>(current)] = std::move(fresh);
  CToolMgr* tools = GetPaneMainFrame(this) != nullptr ? GetPaneMainFrame(this)->GetToolMgr() : nullptr;
  // The old pane's tool is ended and detached while the pane still has its window, which Retire
  // destroys.
  if (CToolPaneBase* tool = old ? old->GetToolPane() : nullptr; tool != nullptr && tools != nullptr) {
    tools->EndCurTool(tool);
    tools->AttachToolPane(tool, FALSE);
  }
  RecalcLayout();
  Retire(std::move(old));
  return GetPane(current);
}

BOOL CPaneFrame::SwitchMode(int mode, BOOL keepCurrent) {
  if (mode < kPaneModeFirst || mode > kPaneModeLast) return FALSE;
  CMultiPageData* set = GetPageView() != nullptr ? GetPageView()->GetSitePageSet() : nullptr;
  // A locked page set refuses the change, and so does a frame without a page.
  if (set == nullptr || set->GetLock()) return FALSE;
  if (!ChangeMode(mode, keepCurrent)) return FALSE;
  RefreshListID();
  SetDocModified(2, TRUE, FALSE);
  return TRUE;
}

BOOL CPaneFrame::ChangeMode(int mode, BOOL keepCurrent) {
  CPaneData* data = GetCurPaneData();
  if (data == nullptr) return FALSE;
  const int oldMode = data->GetModeNo();
  // The mode the pane already has counts as done, with neither its window nor its settings
  // touched.
  if (oldMode == mode) return TRUE;
  CMultiPaneDataSet* set = GetPaneSet();
  if (set != nullptr) set->SetShowModeTB(mode != PM_NONE);
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  // A tool manager implies a main frame, and the unchecked use of main further down relies on
  // that.
  if (tools == nullptr) return FALSE;

  CModeData* newData = data->GetModeData(mode);
  // Settings of a mode the pane had before are still in its data and are used as they stand. New
  // ones are made for a mode's first use, and never for PM_NONE.
  if (newData == nullptr && mode != PM_NONE) {
    const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
    if (cls == nullptr) return FALSE;
    std::unique_ptr<CModeData> fresh = cls->CreateObject();
    CModeData* defaults = CDefaultModeSet::Get().GetModeData(mode);
    // Defaults that were not initialised are ignored, and the settings then stay as the mode's
    // class made them.
    if (defaults != nullptr && defaults->GetInit()) {
      // def.xml's settings of the mode, with the system's font size and faces.
      fresh->Copy(*defaults);
      fresh->SetDefault();
    }
    fresh->Validate();
    fresh->SetInit(TRUE);
    // The bare pointer is taken before ownership moves into the pane data.
    newData = fresh.get();
    data->AddModeData(std::move(fresh), mode);
  }

  CPaneWnd* pane = ReplaceCurrentPane(mode);
  if (pane == nullptr) return FALSE;
  // Set only once the new window exists, so a failed replacement keeps the old mode number.
  data->SetModeNo(mode);

  CModeData* oldData = data->GetModeData(oldMode);
  // With keepCurrent the new mode's stored settings stand, as the wizard needs for a free choice.
  // Otherwise the old mode's active symbol goes over first and its list after it.
  if (newData != nullptr && !keepCurrent) {
    if (oldData != nullptr) {
      std::string symbol;
      if (oldData->GetActiveSymbol(symbol) && !symbol.empty()) newData->SetSymbolID(symbol, 0, 0);
      CListID* oldList = oldData->GetListID(0);
      CListID* newList = newData->GetListID(0);
      // The list goes over only if the new mode accepts its type and either has a list or can hold
      // one. An existing list object is changed in place.
      if (oldList != nullptr && (newList != nullptr || newData->HasListID()) &&
          newData->AcceptsListType(oldList->GetType())) {
        if (newList != nullptr)
          newList->SetData(oldList->GetType(), oldList->GetText(), 1);
        else
          newData->SetListID(CListID(oldList->GetType(), oldList->GetText()));
      }
    } else {
      // Without old settings, as when the pane was unassigned, the symbol comes from outside: the
      // page set's current symbol if symbols are synchronised, else the frame's symbol under
      // MultiSync.
      CMultiPageData* pageSet = GetPageView() != nullptr ? GetPageView()->GetSitePageSet() : nullptr;
      if (pageSet != nullptr && pageSet->GetSyncSymbol() && !pageSet->GetCurrentSymbol().empty())
        newData->SetSymbolID(pageSet->GetCurrentSymbol(), 0, 0);
      else if (set != nullptr && IsMultiSync() && !set->GetFrameSymbol().empty())
        newData->SetSymbolID(set->GetFrameSymbol(), 0, 0);
    }
  }

  // Runs after the symbol and list were carried over, so the pane starts with them; the tab's
  // caption is read after that.
  pane->InitialUpdate();
  UpdateTabName(GetCurTab(), TRUE);
  m_pTabCtrl->RecalcLayout();
  pane->SetFocus();
  main->HideInspector(FALSE);
  if (CToolPaneBase* tool = pane->GetToolPane()) tools->AttachToolPane(tool, TRUE);
  tools->SetCurToolType(kToolTypeNone);
  if (CWnd* top = dynamic_cast<CWnd*>(main)) top->SendMessage(WM_PANE_CHILD_CMD, 0, 1);
  return TRUE;
}

// Swaps in an unassigned pane and sets the mode to PM_NONE; the settings stored for the former
// mode stay in the pane data. Unlike ChangeMode it also works without a tool manager.
BOOL CPaneFrame::ResetToUnassigned() {
  CPaneData* data = GetCurPaneData();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  if (data == nullptr) return FALSE;
  CPaneWnd* old = GetCurPane();
  // The inspector works on the old pane, so it is ended before that pane is replaced.
  if (tools != nullptr && tools->GetCurToolType() == kToolTypeInspector) {
    if (CToolPaneBase* tool = old != nullptr ? old->GetToolPane() : nullptr) tools->EndCurTool(tool);
    main->HideInspector(FALSE);
  }
  CPaneWnd* pane = ReplaceCurrentPane(PM_NONE);
  if (pane == nullptr) return FALSE;
  data->SetModeNo(PM_NONE);
  pane->InitialUpdate();
  UpdateTabName(GetCurTab(), TRUE);
  pane->SetFocus();
  if (CToolPaneBase* tool = pane->GetToolPane(); tool != nullptr && tools != nullptr) tools->AttachToolPane(tool, TRUE);
  return TRUE;
}

// ---- Paste ---------------------------------------------------------------------------------------------------

void CPaneFrame::ShowTabStrip() {
  if (AreTabsVisible()) {
    m_pTabCtrl->SetCurSel(GetCurTab());
    m_pTabCtrl->ShowWindow(SW_SHOW);
  } else {
    m_pTabCtrl->ShowWindow(SW_HIDE);
    m_btnZoom->ShowWindow(SW_HIDE);
  }
}

// Makes the tabs match panes by position: existing tabs are replaced, missing ones appended and
// surplus ones dropped from the end. Old panes are set aside and destroyed last, after the new
// current pane shows. FALSE leaves the frame without panes.
BOOL CPaneFrame::RebuildTabs(int current, std::vector<std::unique_ptr<CPaneData>>& panes) {
  std::vector<std::unique_ptr<CPaneWnd>> setAside;
  for (size_t i = 0; i < panes.size(); ++i) {
    std::unique_ptr<CPaneWnd> pane = CreatePaneWindow(panes[i].get(), FALSE);
    if (!pane) {
      // The panes made so far and the ones set aside go together, since their data pointers may no
      // longer match the model.
      m_arrPaneData.clear();
      DestroyPanes();
      for (auto& old : setAside) old->DestroyWindow();
      return FALSE;
    }
    const int index = static_cast<int>(i);
    if (i < m_arrPanes.size()) {
      setAside.push_back(std::move(m_arrPanes[i]));
      m_arrPanes[i] = std::move(pane);
      m_arrPaneData[i] = panes[i].get();
      m_pTabCtrl->SetItemText(index, m_arrPanes[i]->GetCaption(index == current));
    } else {
      m_arrPanes.push_back(std::move(pane));
      m_arrPaneData.push_back(panes[i].get());
      m_pTabCtrl->InsertItem(index, m_arrPanes[i]->GetCaption(index == current));
    }
  }
  while (m_arrPanes.size() > panes.size()) {
    setAside.push_back(std::move(m_arrPanes.back()));
    m_arrPanes.pop_back();
    m_arrPaneData.pop_back();
    // After the pop the size equals the index of the tab that went: from 3 panes to 2, tab 2 is
    // deleted.
    m_pTabCtrl->DeleteItem(static_cast<int>(m_arrPanes.size()));
  }
  // ShowTabStrip and RecalcLayout read the active tab from the model, so it is set before them.
  if (CMultiPaneDataSet* set = GetPaneSet()) set->SetActive(current);
  for (int i = 0; i < GetTabCount(); ++i) {
    if (i != current) continue;
    GetPane(i)->ShowWindow(SW_SHOW);
    GetPane(i)->InitialUpdate();
  }
  ShowTabStrip();
  RecalcLayout();
  for (auto& old : setAside)
    if (old->GetSafeHwnd() != nullptr) old->DestroyWindow();
  return TRUE;
}

// Expects panes to hold the new data at i already and swaps the window and data pointer of that
// one tab. The new window is made first, so a failure changes nothing.
BOOL CPaneFrame::ReplaceTab(int i, std::vector<std::unique_ptr<CPaneData>>& panes) {
  if (i < 0 || i >= GetTabCount() || i >= static_cast<int>(panes.size())) return FALSE;
  CPaneData* data = panes[static_cast<size_t>(i)].get();
  std::unique_ptr<CPaneWnd> pane = CreatePaneWindow(data, FALSE);
  if (!pane) return FALSE;
  std::string unique;
  if (!data->GetPaneName().empty()) {
    // The pasted pane's own name does not count against it.
    CPaneData* replaced = m_arrPaneData[static_cast<size_t>(i)];
    // HasPaneNamed skips null entries, so slot i is blanked for the search only. Pasting A over
    // the tab named A keeps the name, while an A in another tab turns it into A(1).
    m_arrPaneData[static_cast<size_t>(i)] = nullptr;
    MakeUniqueName(data->GetPaneName(), unique);
    m_arrPaneData[static_cast<size_t>(i)] = replaced;
    if (!unique.empty()) data->SetPaneName(unique);
  }
  std::unique_ptr<CPaneWnd> old = std::move(m_arrPanes[static_cast<size_t>(i)]);
  m_arrPanes[static_cast<size_t>(i)] = std::move(pane);
  m_arrPaneData[static_cast<size_t>(i)] = data;
  CPaneWnd* fresh = GetPane(i);
  fresh->InitialUpdate();
  m_pTabCtrl->SetItemText(i, fresh->GetCaption(TRUE));
  fresh->ShowWindow(i == GetCurTab() ? SW_SHOW : SW_HIDE);
  RecalcLayout();
  // Retired rather than freed, as the paste may have been started from the pane being replaced.
  Retire(std::move(old));
  return TRUE;
}

BOOL CPaneFrame::InsertTabs(int after, std::vector<std::unique_ptr<CPaneData>>& panes) {
  // The array already holds the new entries behind position after, so the difference in size is
  // their number. With 3 tabs, 5 entries and after 0, two panes go in at 1 and 2.
  const int added = static_cast<int>(panes.size()) - GetTabCount();
  for (int k = 0; k < added; ++k) {
    const int index = after + 1 + k;
    // Stops before an index that has no data or would leave a gap behind the last tab.
    if (index < 0 || index >= static_cast<int>(panes.size()) || index > GetTabCount()) break;
    CPaneData* data = panes[static_cast<size_t>(index)].get();
    std::string unique;
    if (!data->GetPaneName().empty()) {
      // The new data is not in m_arrPaneData yet, so its own name does not count, but those
      // inserted in earlier rounds do: of two pasted panes named A, the second becomes A(1).
      MakeUniqueName(data->GetPaneName(), unique);
      if (!unique.empty()) data->SetPaneName(unique);
    }
    std::unique_ptr<CPaneWnd> pane = CreatePaneWindow(data, FALSE);
    if (!pane) {
      m_arrPaneData.clear();
      DestroyPanes();
      return FALSE;
    }
    m_arrPaneData.insert(m_arrPaneData.begin() + index, data);
    m_arrPanes.insert(m_arrPanes.begin() + index, std::move(pane));
    m_pTabCtrl->InsertItem(index, m_arrPanes[static_cast<size_t>(index)]->GetCaption(FALSE));
  }
  m_pTabCtrl->SetCurSel(after + 1);
  ShowTabStrip();
  RecalcLayout();
  SelectTab(after + 1, FALSE);
  return TRUE;
}

// ---- Symbols and lists ---------------------------------------------------------------------------------------

void CPaneFrame::SendSymbolToTabs(const std::string& symbol, BOOL all, const CPaneWnd* exceptPane, int syncId) {
  const int current = GetCurTab();
  const BOOL multiSync = IsMultiSync();
  for (int i = 0; i < GetTabCount(); ++i) {
    CPaneWnd* pane = GetPane(i);
    CPaneData* data = GetPaneData(i);
    // Without all, the sending pane and tabs of another sync group are passed over; with all,
    // neither matters.
    if (!all && (pane == exceptPane || data->GetSyncID() != syncId)) continue;
    // Under MultiSync a tab in the background or not yet ready has the symbol written into its
    // settings. Without MultiSync background tabs keep their own symbol.
    if (multiSync && (!pane->IsReady() || i != current)) {
      if (CModeData* mode = data->GetCurModeData()) mode->SetSymbolID(symbol, 1, 0);
    } else if (i == current) {
      // The text is passed as a bare pointer, so it has to be sent: a posted message could arrive
      // after the string is gone.
      pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
    }
  }
  UpdateSymbolCaption(TRUE);
}

void CPaneFrame::SyncTabSymbol(CPaneData* paneData, int index) {
  CModeData* mode = paneData != nullptr ? paneData->GetCurModeData() : nullptr;
  if (mode == nullptr) return;
  std::string symbol;
  if (mode->HasListID() || paneData->GetModeNo() == PM_OPTION) mode->GetSymbolID(symbol);
  if (IsMultiSync()) SetFrameSymbol(symbol);
  // The tab at index is the source and is skipped. Ready panes get the symbol as a message and
  // handle it themselves; for the others it is written into the settings unless the symbol is
  // locked there.
  for (int i = 0; i < GetTabCount(); ++i) {
    if (i == index) continue;
    CPaneWnd* pane = GetPane(i);
    if (pane->IsReady()) {
      pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
      continue;
    }
    CModeData* other = GetPaneData(i)->GetCurModeData();
    if (other != nullptr && !other->IsSymbolLocked()) other->SetSymbolID(symbol, 1, 0);
  }
  for (int i = 0; i < GetTabCount(); ++i) UpdateTabName(i, TRUE);
  m_pTabCtrl->RecalcLayout();
}

void CPaneFrame::SyncCurrentTabSymbol() { SyncTabSymbol(GetCurPaneData(), GetCurTab()); }

void CPaneFrame::SyncCurrentTabListID() {
  CPaneData* data = GetCurPaneData();
  CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
  if (mode == nullptr) return;
  // Without a list nothing is handed on, and the loop just refreshes the captions, then all in
  // full.
  const CListID* list = mode->GetListID(0);
  const int current = GetCurTab();
  for (int i = 0; i < GetTabCount(); ++i) {
    if (i == current) continue;
    CPaneWnd* pane = GetPane(i);
    if (list != nullptr) {
      if (pane->IsReady()) {
        pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(list), reinterpret_cast<LPARAM>(list->GetText().c_str()));
      } else if (CModeData* other = GetPaneData(i)->GetCurModeData(); other != nullptr && other->HasListID()) {
        if (CListID* own = other->GetListID(0))
          own->SetData(list->GetType(), list->GetText(), 1);
        else
          other->SetListID(CListID(list->GetType(), list->GetText()));
      }
    }
    UpdateTabName(i, list == nullptr);
  }
  UpdateTabName(current, TRUE);
  m_pTabCtrl->RecalcLayout();
  std::string symbol;
  // The symbol goes to the page after the lists, since a new list can move a pane to another
  // symbol.
  if (IsMultiSync() && list != nullptr && mode->GetSymbolID(symbol)) {
    if (CWnd* page = dynamic_cast<CWnd*>(GetPageView()))
      page->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  }
}

BOOL CPaneFrame::OnSymbolListRenamed(int kind, const std::string& name) {
  // Kinds are mapped through the table, so 1 gives 2 and 101 gives 7; a kind not listed gives type
  // 0.
  int type = 0;
  for (const auto& [from, to] : kGroupKindToListType)
    if (from == kind) type = to;
  BOOL rebound = FALSE;
  // Every tab is examined: one without a list does not stop the others from following the rename.
  for (int i = 0; i < GetTabCount(); ++i) {
    CPaneData* data = GetPaneData(i);
    CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
    CListID* list = mode != nullptr ? mode->GetListID(0) : nullptr;
    if (list == nullptr || list->GetType() != kRenamedGroupListType) continue;
    const std::string& text = list->GetText();
    const size_t comma = text.find(',');
    // The name is what follows the first comma: 12,Tech matches the name Tech, and a text without
    // a comma is never a match. The text stays as it is; only the type is replaced.
    if (comma == std::string::npos || text.substr(comma + 1) != name) continue;
    list->SetData(type, text, 1);
    rebound = TRUE;
  }
  return rebound;
}

void CPaneFrame::RefreshListID() {
  CPaneData* data = GetCurPaneData();
  CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
  CListID* list = mode != nullptr ? mode->GetListID(0) : nullptr;
  if (list != nullptr) mode->CheckListID(*list, 0);
  // Sent even without a list, as null, so that receivers do not keep the one of the pane before.
  // Without pane data the mode goes out as 0.
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->BroadcastListID(data != nullptr ? data->GetModeNo() : 0, list);
}

// ---- Mode wizard ---------------------------------------------------------------------------------------------

BOOL CPaneFrame::ApplyWizardMode(int mode, BOOL keepCurrent) {
  CPaneData* data = GetCurPaneData();
  if (data == nullptr) return FALSE;
  // ChangeMode takes stored settings as they stand, so they are validated and marked initialised
  // before the switch.
  if (CModeData* settings = data->GetModeData(mode)) {
    settings->Validate();
    settings->SetInit(TRUE);
  }
  return SwitchMode(mode, keepCurrent);
}

// With PM_NONE the user picks the mode in the wizard; any other value fixes it beforehand. The
// pane keeps its window and mode until the sheet ends with Finish.
BOOL CPaneFrame::RunModeWizard(int fixedMode) {
  CMultiPageData* set = GetPageView() != nullptr ? GetPageView()->GetSitePageSet() : nullptr;
  if (set == nullptr || set->GetLock()) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CWizardPropertySheet sheet(std::string(), dynamic_cast<CWnd*>(GetPaneMainFrame(this)));
  CWizardPage choice;
  sheet.AddPage(&choice);
  CPaneData* data = GetCurPaneData();
  CPaneWnd* pane = GetCurPane();
  if (data == nullptr || pane == nullptr) return FALSE;
  if (fixedMode != PM_NONE) {
    // A switch to one mode offers that mode's defaults, also for the mode the pane has, and opens on its
    // first step.
    sheet.SetTarget(pane);
    // The wizard counts modes from 0 and the frame from 1: mode 4 goes in as 3, and a chosen 3
    // comes back as 4.
    choice.AddModePages(fixedMode - 1);
    sheet.SetActivePage(1);
  } else {
    // The pane's mode first, so its own settings of that mode are what the wizard shows.
    if (data->GetModeNo() != PM_NONE) sheet.SetCurMode(data->GetModeNo() - 1);
    sheet.SetTarget(pane);
  }
  if (kvDoModal(&sheet) != ID_WIZFINISH) return FALSE;
  const int chosen = fixedMode != PM_NONE ? fixedMode : sheet.GetCurMode() + 1;
  // Stops a choice outside the range as well as the trade mode, which the wizard does not set.
  if (chosen < kPaneModeFirst || chosen >= PM_TRADE) return FALSE;
  const bool sameMode = fixedMode == PM_NONE && chosen == data->GetModeNo();
  if (sameMode && kvShowMessage(IDS_WIZARD_SAME_MODE, MB_YESNO) != IDYES) return FALSE;
  if (!sheet.ApplyModeData(chosen)) return FALSE;
  // The switch does nothing for the mode a pane has: the tab starts afresh from an unassigned pane.
  if (sameMode && !ResetToUnassigned()) return FALSE;
  // After a free choice the wizard's settings must win, so the old mode's symbol and list are not
  // carried over; with a fixed mode they are.
  if (!ApplyWizardMode(chosen, fixedMode == PM_NONE)) return FALSE;
  CWnd* page = dynamic_cast<CWnd*>(GetPageView());
  CModeData* mode = data->GetModeData(chosen);
  // The list and symbol go out to the page only after a free choice, and only when the page set
  // synchronises symbols or the frame has MultiSync.
  if (fixedMode != PM_NONE || page == nullptr || mode == nullptr || !(set->GetSyncSymbol() || IsMultiSync())) return TRUE;
  const CListID* list = mode->GetListID(1);
  if (list == nullptr) return TRUE;
  // The symbol is read before the list goes out: the list moves the pane (and its settings) to the list's first
  // symbol, and the symbol chosen in the wizard has to follow it, not that first one.
  std::string symbol;
  const BOOL hasSymbol = mode->GetSymbolID(symbol) && !symbol.empty();
  // A copy is sent because the receivers may change the mode's own list while the pointer is still
  // in use.
  const CListID handed = *list;
  page->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&handed), reinterpret_cast<LPARAM>(handed.GetText().c_str()));
  if (hasSymbol) page->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  return TRUE;
}
