/*
 * Runs a window that holds several pages, each laid out by its own splitter, beside a vertical tab
 * strip. Creation makes the strip and a splitter without frames per page; the frames and panes
 * come from the page data when a page is built or first switched to. Frame look-ups go through the
 * active page, so the order in which a page switch changes the active index matters. Changes in a
 * splitter come back as split actions, which repair the page data, pick an active frame and store
 * the geometry. Keys are offered to the active pane first, commands to this window first.
 */
#include "pages/window/PageViewWnd.h"

#include <iterator>
#include <utility>

#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "ext/base/KvMessage.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ChildViewWndClipboard.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Area.h"
#include "platform/ui/CommandRoute.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TabStrip.h"

namespace {
constexpr int kFontWeightNormal = 400;
}  // namespace

CPageViewWnd::CPageViewWnd() : m_tabCtrl(std::make_unique<CMultiDocTabCtrl>(CMultiDocTabCtrl::kVertical)) {}

// A page window deletes itself once destroyed; deleted while its window lives (a failed creation, a test), it
// takes its child windows down here, while its own members are still whole.
CPageViewWnd::~CPageViewWnd() { ReleaseWindows(); }

// ---- Access ------------------------------------------------------------------------------------------------

CMultiPageData* CPageViewWnd::GetMultiPageData() const { return m_doc != nullptr ? m_doc->GetMultiPageData() : nullptr; }

CPageData* CPageViewWnd::GetActivePageData() const { return m_doc != nullptr ? m_doc->GetActivePageData() : nullptr; }

// Any index outside the page windows gives null, so callers can pass an unchecked page number and
// test the result.
CPageSplitWnd* CPageViewWnd::GetSplit(int page) const {
  return page >= 0 && page < GetPageWindowCount() ? m_splits[static_cast<size_t>(page)].get() : nullptr;
}

int CPageViewWnd::GetPaneFrameCount() const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr ? split->GetPaneCount() : 0;
}

CPaneFrame* CPageViewWnd::GetPaneFrame(int i) const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr ? dynamic_cast<CPaneFrame*>(split->GetPane(i)) : nullptr;
}

// A negative result means that the frame does not lie on the active page; a frame of another page
// counts as not found even though its window exists.
int CPageViewWnd::GetPaneFrameIndex(const CWnd* frame) const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr ? split->GetPaneIndex(frame) : -1;
}

CPaneWnd* CPageViewWnd::GetActivePane() const { return m_activeFrame != nullptr ? m_activeFrame->GetCurPane() : nullptr; }

BOOL CPageViewWnd::IsSplitterTracking() const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr && split->IsTracking();
}

BOOL CPageViewWnd::IsZoomed() const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr && split->IsZoomed();
}

// Warrant pages do not zoom, and a page with a single frame has nothing to hide. An already zoomed
// page answers FALSE too, so callers that toggle ask IsZoomed first.
BOOL CPageViewWnd::CanZoom() const {
  CPageData* page = GetActivePageData();
  return page != nullptr && !page->IsWarrantPage() && !IsZoomed() && GetPaneFrameCount() > 1;
}

// Depends on m_tabRect, which RecalcLayout sets: lay out first, then ask. Without a tab strip the
// splitter starts at 0, otherwise at the strip's width plus the gap.
CRect CPageViewWnd::GetSplitRect() const {
  CRect client;
  GetClientRect(&client);
  client.left = m_tabRect.IsRectEmpty() ? 0 : m_tabRect.Width() + kPageTabGap;
  return client;
}

// ---- IPaneFrameSite ----------------------------------------------------------------------------------------

int CPageViewWnd::SetDocModified(int level, BOOL updateTitle, BOOL force) {
  // 0 is also the answer without a document, so it does not prove that a document is unmodified.
  if (m_doc == nullptr) return 0;
  m_doc->SetModifiedLevel(level, updateTitle, force);
  return m_doc->GetModifiedLevel();
}

void CPageViewWnd::ActivateFrame(CPaneFrame* frame) {
  const int index = GetPaneFrameIndex(frame);
  if (index >= 0) SetActiveFrame(index, FALSE);
}

BOOL CPageViewWnd::IsFrameOnActivePage(const CPaneFrame* frame) const { return GetPaneFrameIndex(frame) >= 0; }

// Both rectangles are taken in screen coordinates and the window's corner is subtracted, so the
// result is relative to this window's top-left whatever the frame's direct parent is. Rectangles
// saved at different moments can therefore be compared.
CRect CPageViewWnd::FrameRectInView(const CWnd* frame) const {
  CRect rect;
  frame->GetWindowRect(&rect);
  CRect mine;
  GetWindowRect(&mine);
  rect.OffsetRect(-mine.left, -mine.top);
  return rect;
}

// When a merge destroys the active frame, its last rectangle is kept so that OnSplitAction can
// find the frame that took over the area. Clearing the pointer here keeps it from outliving the
// window.
void CPageViewWnd::OnPaneFrameDestroyed(CPaneFrame* frame) {
  if (frame != m_activeFrame) return;
  m_savedFrameRect = FrameRectInView(frame);
  m_activeFrame = nullptr;
}

void CPageViewWnd::OnSplitAction(int type) {
  // While zoomed, the frame's real rectangle is not its place in the layout, so nothing may be
  // written back to the page. The resize action that the splitter sends in that state ends here.
  if (IsZoomed()) return;
  CPageSplitWnd* split = GetActiveSplit();
  if (type == CKVSplitWnd::kActionLayout || type == CKVSplitWnd::kActionMerge) {
    // Data of frames that were merged away is removed before the layout is saved below, so that
    // the saving pairs the remaining frames with the remaining data.
    PurgeMergedPaneSets();
    if (m_activeFrame == nullptr) {
      for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneFrame* frame = GetPaneFrame(i);
        CRect common;
        // The first frame that overlaps the lost frame's area inherits the activation. The saved
        // rectangle is emptied afterwards because it has served its purpose.
        if (common.IntersectRect(FrameRectInView(frame), m_savedFrameRect)) {
          SetActiveFrame(i, FALSE);
          m_savedFrameRect = CRect();
          frame->RecalcLayout();
          break;
        }
      }
    }
    ClearLonelySyncIDs();
  }
  SaveLayoutToPage();
  if (type == CKVSplitWnd::kActionSplit && split != nullptr) {
    // The new frame is the one that lies inside the frame that was split.
    CPageData* page = GetActivePageData();
    // Read after SaveLayoutToPage, which has just stored the index of the active frame. That frame
    // also lies within the old area after a split, so the search below must skip it.
    const int pageActive = page != nullptr ? page->GetActive() : -1;
    BOOL found = FALSE;
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
      CPaneFrame* frame = GetPaneFrame(i);
      frame->RecalcLayout();
      if (found || i == pageActive) continue;
      const CRect rect = FrameRectInView(frame);
      CRect inside;
      // An intersection equal to the frame itself means that it lies wholly inside the old area.
      // If 0..800 is split at 400, a new frame at 402..800 passes, while a neighbour that starts
      // at 804 does not. After a three-way split the first match wins.
      if (inside.IntersectRect(rect, m_savedFrameRect) && inside == rect) {
        SetActiveFrame(i, FALSE);
        found = TRUE;
      }
    }
  }
  // A plain resize stores the geometry but does not mark the document; the other actions reported
  // by the splitter do.
  if (type != CKVSplitWnd::kActionResize) SetDocModified(2, TRUE, FALSE);
}

BOOL CPageViewWnd::PurgeMergedPaneSets() {
  CPageData* page = GetActivePageData();
  CPageSplitWnd* split = GetActiveSplit();
  // Equal counts are taken to mean that nothing was merged away, which spares the pointer search
  // on an ordinary layout change.
  if (page == nullptr || split == nullptr || GetPaneFrameCount() == page->GetPaneCount()) return FALSE;
  BOOL removed = FALSE;
  // Runs from the highest slot down, so that a removal cannot shift a slot still to be visited.
  for (int j = kMaxFramesPerPage - 1; j >= 0; --j) {
    CPaneData* data = page->GetActivePaneData(j);
    if (data == nullptr) continue;
    BOOL shown = FALSE;
    // A data set counts as shown when some frame's current pane data is the very same object;
    // equal contents are not enough.
    for (int i = 0; i < GetPaneFrameCount() && !shown; ++i) shown = GetPaneFrame(i)->GetCurPaneData() == data;
    if (shown) continue;
    page->RemoveFrame(j);
    removed = TRUE;
  }
  // Older snapshots describe a layout with the removed frames and could no longer be restored.
  if (removed) split->ClearUndo();
  return removed;
}

void CPageViewWnd::ClearLonelySyncIDs() {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return;
  // The link groups are noted before the page dissolves them, so that only frames whose group
  // really changed are repainted. Both loops use the same frame order, and an entry is pushed even
  // for a frame without data, which keeps the indices matched.
  std::vector<int> before;
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneData* data = GetPaneFrame(i)->GetCurPaneData();
    before.push_back(data != nullptr ? data->GetSyncID() : kNoLinkGroup);
  }
  page->DissolveSingleLinks();
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneData* data = GetPaneFrame(i)->GetCurPaneData();
    if (data != nullptr && data->GetSyncID() != before[static_cast<size_t>(i)]) GetPaneFrame(i)->Invalidate();
  }
}

// ---- Frames ------------------------------------------------------------------------------------------------

BOOL CPageViewWnd::SetActiveFrame(int index, BOOL quiet) {
  // Returns FALSE when the index names no frame or the frame is already active. A quiet change
  // updates the pointer and the page's stored index only: no focus, no modification mark and no
  // SetActive calls on the frames.
  CPaneFrame* frame = GetPaneFrame(index);
  if (frame == nullptr || frame == m_activeFrame) return FALSE;
  CPaneFrame* previous = m_activeFrame;
  // Changed before the focus moves, so that a call back into ActivateFrame for this same frame
  // finds it active and does nothing.
  m_activeFrame = frame;
  if (!quiet) {
    // A user pane (an HTML page) keeps the focus where the page put it.
    CPaneData* data = frame->GetCurPaneData();
    if (data == nullptr || data->GetModeNo() != PM_USER) frame->SetFocus();
  }
  if (CPageData* page = GetActivePageData()) page->SetActive(index);
  if (quiet) return TRUE;
  SetDocModified(1, TRUE, FALSE);
  if (previous != nullptr) previous->SetActive(FALSE);
  frame->SetActive(TRUE);
  return TRUE;
}

BOOL CPageViewWnd::ActivateFrameOfPane(CWnd* pane) {
  auto* paneWnd = dynamic_cast<CPaneWnd*>(pane);
  CPaneFrame* frame = paneWnd != nullptr ? paneWnd->GetPaneFrame() : nullptr;
  // A pane whose frame is already active counts as success. FALSE is left for a window that is no
  // pane, a pane without a frame, or a missing page.
  if (frame != nullptr && frame == m_activeFrame) return TRUE;
  if (frame == nullptr || GetActivePageData() == nullptr) return FALSE;
  SetActiveFrame(GetPaneFrameIndex(frame), FALSE);
  return TRUE;
}

void CPageViewWnd::CycleActiveFrame(BOOL forward) {
  const int count = GetPaneFrameCount();
  if (m_activeFrame == nullptr || GetActivePageData() == nullptr || count == 0) return;
  const int index = GetPaneFrameIndex(m_activeFrame);
  // Adding the count before subtracting keeps the remainder from going negative: with four frames,
  // going back from 0 gives (0 + 4 - 1) % 4 = 3, and going forward from 3 gives 0.
  SetActiveFrame(forward ? (index + 1) % count : (index + count - 1) % count, FALSE);
}

void CPageViewWnd::SaveActiveFrameRect() {
  if (m_activeFrame != nullptr) m_savedFrameRect = FrameRectInView(m_activeFrame);
}

// ---- Creation ----------------------------------------------------------------------------------------------

int CPageViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // The creation parameter carries the document; without one the base class is asked. Everything
  // below needs it, so creation fails when both give null.
  m_doc = static_cast<CkvDoc*>(createStruct->lpCreateParams);
  if (m_doc == nullptr) m_doc = CChildViewWnd::GetDocument();
  if (m_doc == nullptr) return -1;
  if (!m_tabCtrl->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, kPageTabCtrlId)) return -1;
  m_tabFont = std::make_unique<CFont>();
  // A negative height asks for that character height rather than for a cell height, which would
  // include the internal leading.
  m_tabFont->CreateFont(-kPageTabFontSize, 0, 0, 0, kFontWeightNormal, 0, 0, 0, 0, 0, 0, 0, 0, std::string());
  m_tabCtrl->SetTabFont(m_tabFont.get());
  m_tabCtrl->SetOwner(this);
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return -1;
  // Remembered so that BuildPages can tell whether the set's active page has changed since the
  // windows were made.
  m_activePage = set->GetActive();
  for (int i = 0; i < set->GetPageCount(); ++i) {
    CPageData* page = set->GetPage(i);
    if (page == nullptr) return -1;
    auto split = std::make_unique<CPageSplitWnd>();
    // A page whose split window cannot be made stays without one; building then refuses the page set.
    if (!split->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kPageSplitId)) break;
    m_splits.push_back(std::move(split));
    // A page without a name takes the document's title, and the name is stored back into the page,
    // so the tab and the page data agree.
    const std::string name = page->GetName().empty() ? m_doc->GetTitle() : page->GetName();
    page->SetName(name);
    m_tabCtrl->InsertItem(i, name);
  }
  m_tabCtrl->RecalcLayout();
  m_tabCtrl->SetCurSel(set->GetActive());
  ApplyTabColors();
  m_keyMap = std::make_unique<CKeyBoardMap>();
  m_keyMap->LoadKeyMap(kKeyMapKindPage, g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0);
  // Comes last, once the pages and their splitters are in place.
  LoadPageRules();
  return 0;
}

void CPageViewWnd::InitialUpdate() {
  CChildViewWnd::InitialUpdate();
  const std::string param = m_doc != nullptr ? m_doc->GetParam() : std::string();
  // A page opens with no drawing tool picked: a figure tool of the page shown before has nothing to draw on here.
  // The main frame that opened the page gives the inspector back once the page stands (CMainFrame::ApplyToolState).
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  // Without a main frame or its tool manager no page is built at all, so the window stays without
  // frames.
  if (tools == nullptr) return;
  main->HideInspector(TRUE);
  tools->SetCurToolType(kToolTypeNone);
  tools->SetCurPane(nullptr);
  // The parameter is applied before the build, because the frames are made from the page data as
  // it stands at that moment.
  if (m_applyParam && !param.empty()) ApplyDocumentParam(param);
  if (!BuildPages()) return;
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return;
  UpdatePageRotationTimer();
  // Set after the build on purpose: restoring a stored zoom passes through ZoomActiveFrame, which
  // reports level 1 for what is no change by the user.
  SetDocModified(0, TRUE, FALSE);
}

void CPageViewWnd::ApplyTabColors() {
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  CMultiDocTabCtrl::Colors tabColors{};
  // The loop runs over the control's colour array, so the table of colour numbers must have an
  // entry for each of its slots.
  for (size_t i = 0; i < tabColors.size(); ++i) tabColors[i] = colors->GetColor(kTabColorsVertical[i]);
  m_tabCtrl->SetColorStyle(tabColors);
  m_tabCtrl->SetSysColorStyle(colors->GetActiveStyle());
}

void CPageViewWnd::ReleaseWindows() {
  // Called from both OnDestroy and the destructor. The handle tests and the emptied list make the
  // second call do nothing.
  if (m_tabCtrl && m_tabCtrl->GetSafeHwnd() != nullptr) m_tabCtrl->DestroyWindow();
  // Cleared before the splitters go, so that frames destroyed with them no longer match in
  // OnPaneFrameDestroyed, which would otherwise measure a dying window.
  m_activeFrame = nullptr;
  for (auto& split : m_splits)
    if (split->GetSafeHwnd() != nullptr) split->DestroyWindow();
  m_splits.clear();
}

void CPageViewWnd::OnDestroy() {
  // The children are taken down before the base class runs, while this window's own state is still
  // usable.
  ReleaseWindows();
  CChildViewWnd::OnDestroy();
}

// ---- Pages -------------------------------------------------------------------------------------------------

BOOL CPageViewWnd::CreateFrames(int index) {
  CMultiPageData* set = GetMultiPageData();
  CPageData* page = set != nullptr ? set->GetPage(index) : nullptr;
  CPageSplitWnd* split = GetSplit(index);
  if (page == nullptr || split == nullptr) return FALSE;
  // The splitter gets its final rectangle before the frames are made in it. The page's stored size
  // goes into the area separately, as the size to which the stored frame rectangles belong.
  split->MoveWindow(GetSplitRect());
  CArea area;
  area.SetSize(page->GetSize().cx, page->GetSize().cy);
  area.SetAreaCount(page->GetPaneCount());
  std::vector<void*> params;
  for (int j = 0; j < page->GetPaneCount(); ++j) {
    CPaneData* data = page->GetActivePaneData(j);
    if (data != nullptr) area.SetAreaRect(j, data->GetRect());
    // Pushed even when the pane has no data, since the parameters are matched to the area's
    // rectangles by position; skipping one would give later frames the wrong data.
    params.push_back(page->GetPaneArray(j));
  }
  if (!split->CreatePanes(area, params, {RUNTIME_CLASS(CPaneFrame)})) return FALSE;
  split->SetCreated(TRUE);
  return TRUE;
}

void CPageViewWnd::ShowFrames(std::vector<CPaneWnd*>& fresh) {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return;
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    // Ties the page's data set to the window that now shows it; SaveLayoutToPage renews the tie
    // when frames have moved.
    if (CMultiPaneDataSet* set = page->GetFrame(j)) set->SetFrameWnd(frame);
    const int current = frame->GetCurTab();
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      CPaneWnd* pane = frame->GetPane(t);
      pane->ShowWindow(t == current ? SW_SHOW : SW_HIDE);
      // Collects the visible panes that still need their first update. The callers run it
      // themselves, so that they can choose when it happens relative to the layout. Panes on
      // hidden tabs are not collected.
      if (t == current && !pane->IsReady()) fresh.push_back(pane);
    }
    if (current >= 0) frame->GetTabCtrl()->SetCurSel(current);
    frame->ApplyTabColors();
    frame->UpdateTabNames();
  }
}

BOOL CPageViewWnd::BuildPages() {
  CMultiPageData* set = GetMultiPageData();
  // Refuses a half-made window: OnCreate stops making splitters at the first failure, which leaves
  // fewer page windows than pages. A changed active page is refused too, because the windows were
  // prepared for the old one.
  if (set == nullptr || m_splits.empty() || GetPageWindowCount() != set->GetPageCount() ||
      set->GetActive() != m_activePage)
    return FALSE;
  for (int i = 0; i < GetPageWindowCount(); ++i) GetSplit(i)->ShowWindow(i == m_activePage ? SW_SHOW : SW_HIDE);
  // This first pass sets the tab strip's rectangle, from which CreateFrames derives the splitter's
  // place.
  RecalcLayout();
  if (!CreateFrames(m_activePage)) return FALSE;
  std::vector<CPaneWnd*> fresh;
  ShowFrames(fresh);
  for (int j = 0; j < GetPaneFrameCount(); ++j) GetPaneFrame(j)->SetRotation(TRUE);
  CPageData* page = GetActivePageData();
  m_activeFrame = GetPaneFrame(page->GetActive());
  // The second pass runs with the frames present, so that the panes updated next already have
  // their working size.
  RecalcLayout();
  for (CPaneWnd* pane : fresh) pane->InitialUpdate();
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(TRUE);
  ApplyPageZoom();
  return TRUE;
}

BOOL CPageViewWnd::BuildPage(int index) {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || GetPageWindowCount() != set->GetPageCount() || GetSplit(index) == nullptr) return FALSE;
  // The frames come first: if they cannot be made, the old page is still active and nothing has
  // been switched.
  if (!CreateFrames(index)) return FALSE;
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(FALSE);
  if (CPageSplitWnd* old = GetActiveSplit(); old != nullptr && index != m_activePage) old->ShowWindow(SW_HIDE);
  m_activePage = index;
  set->SetActive(index);
  std::vector<CPaneWnd*> fresh;
  ShowFrames(fresh);
  // Runs after the active index has moved, so look-ups made by a pane during its first update
  // reach the new page.
  for (CPaneWnd* pane : fresh) pane->InitialUpdate();
  m_activeFrame = GetPaneFrame(GetActivePageData()->GetActive());
  if (m_activeFrame != nullptr) {
    m_activeFrame->SetActive(TRUE);
    m_activeFrame->SetFocus();
  }
  RecalcLayout();
  ApplyPageZoom();
  return TRUE;
}

void CPageViewWnd::ApplyPageZoom() {
  CPageData* page = GetActivePageData();
  // Must follow the creation of the frames, since CanZoom counts them. A zoom flag stored for a
  // page that now has one frame is left unused.
  if (page != nullptr && page->GetZoom() != 0 && CanZoom()) ZoomActiveFrame(TRUE);
}

void CPageViewWnd::SwitchPage(int from, int to) {
  if (to < 0 || to >= GetPageWindowCount()) return;
  if (CPageSplitWnd* old = GetSplit(from)) {
    old->ShowWindow(SW_HIDE);
    // Has to happen before the active index changes below, because SetPageActive works on whatever
    // page is active at that moment; later it would deactivate the panes of the new page.
    SetPageActive(FALSE);
  }
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return;
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(FALSE);
  m_activeFrame = nullptr;
  set->SetActive(to);
  m_activePage = to;
  CPageSplitWnd* split = GetSplit(to);
  // The frames of a page are made on its first visit and reused on later ones. If that fails, the
  // new page is already the active one, but without an active frame.
  if (!split->IsCreated() && !CreateFrames(to)) return;
  split->ShowWindow(SW_SHOW);
  std::vector<CPaneWnd*> fresh;
  ShowFrames(fresh);
  m_activeFrame = GetPaneFrame(GetActivePageData()->GetActive());
  if (m_activeFrame != nullptr) m_activeFrame->SetFocus();
  RecalcLayout();
  for (CPaneWnd* pane : fresh) pane->InitialUpdate();
  // SetPageActive passes over panes that are not ready, so the fresh ones get their first update
  // before this call.
  SetPageActive(TRUE);
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(TRUE);
  ApplyPageZoom();
}

void CPageViewWnd::SetPageActive(BOOL active) {
  // Rotation is only switched on here; deactivating a page leaves it alone, and SetFrameRotation
  // is the way to switch it off.
  if (active) SetFrameRotation(TRUE);
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneWnd* pane = GetPaneFrame(j)->GetCurPane();
    if (pane != nullptr && pane->IsReady()) pane->ActivateData(active);
  }
}

void CPageViewWnd::SetFrameRotation(BOOL on) {
  for (int j = 0; j < GetPaneFrameCount(); ++j) GetPaneFrame(j)->SetRotation(on);
}

void CPageViewWnd::NotifyViewVisible(BOOL visible) {
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneWnd* pane = GetPaneFrame(j)->GetCurPane();
    if (pane != nullptr && pane->IsReady()) pane->OnViewVisible(visible);
  }
}

void CPageViewWnd::ClearLayoutUndo() {
  if (CPageSplitWnd* split = GetActiveSplit()) split->ClearUndo();
}

// ---- Zoom --------------------------------------------------------------------------------------------------

BOOL CPageViewWnd::ZoomActiveFrame(BOOL on) {
  CPageData* page = GetActivePageData();
  CPageSplitWnd* split = GetActiveSplit();
  // The return value tells whether the zoom state changed. Asking for a zoom that already stands,
  // or ending one that does not, gives FALSE.
  if (page == nullptr || split == nullptr) return FALSE;
  if (on && CanZoom() && m_activeFrame != nullptr) {
    // Kept in the page, so that ApplyPageZoom can zoom again when the page is next shown.
    page->SetZoom(1);
    split->ZoomFrame(m_activeFrame, TRUE);
    m_activeFrame->SetZoomButtonState(TRUE);
    SetDocModified(1, TRUE, FALSE);
    return TRUE;
  }
  if (!on && split->IsZoomed()) {
    page->SetZoom(0);
    split->ZoomFrame(nullptr, FALSE);
    if (m_activeFrame != nullptr) m_activeFrame->SetZoomButtonState(FALSE);
    SetDocModified(1, TRUE, FALSE);
    // Comes after the zoom has ended, so a size message caused by it takes the splitter's ordinary
    // layout path and not the one for a zoomed frame.
    split->MoveWindow(GetSplitRect());
    return TRUE;
  }
  return FALSE;
}

void CPageViewWnd::ToggleZoom() {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main != nullptr && main->IsInPrintPreview()) return;
  if (IsZoomed())
    ZoomActiveFrame(FALSE);
  else if (CanZoom())
    ZoomActiveFrame(TRUE);
  // Set even when neither branch acted, which brings a button that was pressed in vain back in
  // line with the real state.
  if (m_activeFrame != nullptr) m_activeFrame->SetZoomButtonState(IsZoomed());
  // The child frame's caption names the zoomed pane's mode while a frame is zoomed.
  if (m_doc != nullptr && m_doc->GetMDIFrame() != nullptr) m_doc->GetMDIFrame()->UpdateFrameTitles(m_doc);
}

// ---- Commands ----------------------------------------------------------------------------------------------

BOOL CPageViewWnd::SplitActiveFrame(int type) {
  CMultiPageData* set = GetMultiPageData();
  CPageData* page = GetActivePageData();
  CPageSplitWnd* split = GetActiveSplit();
  if (IsZoomed() || set == nullptr || set->GetLock() || page == nullptr || split == nullptr ||
      m_activeFrame == nullptr || !split->CheckCanSplit(m_activeFrame, type))
    return FALSE;
  // A three-way split needs two new panes beside the existing one, the two-way split one. The same
  // flag therefore decides the limit check, the loop below and the expected number of parameters.
  const bool three = type == CArea::kSplitColumns3 || type == CArea::kSplitRows3;
  if (set->CheckPaneLimit(three ? kPageSplitThreePanes : kPageSplitTwoPanes)) return FALSE;
  // OnSplitAction recognises the new frame by comparing it with this rectangle, so it must be
  // saved before the splitter changes anything.
  SaveActiveFrameRect();
  // Marks where the new data starts. When inserting or splitting fails, everything from this index
  // on is removed again: with three panes before and two added, slots 4 and 3 go.
  const int first = page->GetPaneCount();
  std::vector<void*> params;
  for (int n = 0; n < (three ? 2 : 1); ++n) {
    auto pane = std::make_unique<CPaneData>();
    pane->ResetAll();
    if (!page->InsertFrame(std::move(pane))) break;
    params.push_back(page->GetPaneArray(page->GetPaneCount() - 1));
  }
  // Snapshots taken so far hold fewer panes than the page will have, so they could not be restored
  // after the split.
  split->ClearUndo();
  if (params.size() == (three ? 2u : 1u) && split->Split(m_activeFrame, type, params)) return TRUE;
  while (page->GetPaneCount() > first) page->RemoveFrame(page->GetPaneCount() - 1);
  return FALSE;
}

BOOL CPageViewWnd::MergeActiveFrame() {
  CMultiPageData* set = GetMultiPageData();
  CPageSplitWnd* split = GetActiveSplit();
  if (IsZoomed() || GetActivePageData() == nullptr || set == nullptr || set->GetLock() || split == nullptr ||
      m_activeFrame == nullptr)
    return FALSE;
  // An unassigned pane is merged without a question; for any other mode the user can still refuse
  // with No, and then nothing has been touched.
  CPaneData* data = m_activeFrame->GetCurPaneData();
  if (data != nullptr && data->GetModeNo() != PM_NONE &&
      kvShowMessage(IDS_MERGE_ASSIGNED_PANE, MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
    return FALSE;
  // The sides are tried in table order and the first possible one decides. If the merge fails
  // there, the remaining sides are not tried.
  for (int side : kPageMergeSides) {
    if (!split->CanMergedBy(m_activeFrame, side)) continue;
    if (!split->MergedBy(m_activeFrame, side)) return FALSE;
    // With one frame left, its pane is told to lay itself out again.
    if (GetPaneFrameCount() == 1)
      if (CPaneWnd* pane = GetPaneFrame(0)->GetCurPane()) pane->SendMessage(WM_KCHART_RELAYOUT, 0, 0);
    return TRUE;
  }
  return FALSE;
}

BOOL CPageViewWnd::CopyActiveFrame() {
  CPageData* page = GetActivePageData();
  CPaneWnd* pane = GetActivePane();
  // A pane that does its own copying is left out here and gets FALSE, as does a missing page or
  // frame.
  if (page == nullptr || m_activeFrame == nullptr || (pane != nullptr && pane->HandlesCopy())) return FALSE;
  CMultiPaneDataSet* set = m_activeFrame->GetPaneSet();
  return set != nullptr && CopyPaneSetToClipboard(*set, this);
}

BOOL CPageViewWnd::CanChangeFrames() const {
  CMultiPageData* set = GetMultiPageData();
  // Besides giving the answer, these tests guarantee that the document, the active frame and the
  // active splitter exist, and UpdateCommand uses the latter two without testing them again.
  return !IsZoomed() && set != nullptr && !set->GetLock() && m_doc != nullptr && !m_doc->IsSystemPageSet() &&
         m_doc->IsPageDocument() && m_activeFrame != nullptr && GetActiveSplit() != nullptr;
}

BOOL CPageViewWnd::PostFrameCommand(WPARAM command) {
  CWnd* frame = GetMainFrameWnd();
  // Posted and not sent, so the command runs after the current message has been handled. TRUE says
  // only that it was queued.
  return frame != nullptr && frame->PostMessage(WM_COMMAND, command, 0);
}

BOOL CPageViewWnd::UpdateCommand(CCmdUI& cmdUI) {
  // TRUE means that the command is known here, even if it ends up disabled; FALSE lets the caller
  // look further.
  if (UpdatePageCommand(cmdUI) || UpdateLinkCommand(cmdUI)) return TRUE;
  CMultiPageData* set = GetMultiPageData();
  const BOOL unlocked = set != nullptr && !set->GetLock();
  if (cmdUI.m_nID >= kCmdPageSplitFirst && cmdUI.m_nID <= kCmdPageSplitLast) {
    // The commands are consecutive and index the table by their distance from the first: first + 2
    // reads entry 2. Table and command range must be changed together, here and in OnCommand.
    const int type = kPageSplitTypes[cmdUI.m_nID - kCmdPageSplitFirst];
    cmdUI.Enable(CanChangeFrames() && GetActiveSplit()->CheckCanSplit(m_activeFrame, type));
    return TRUE;
  }
  switch (cmdUI.m_nID) {
    case ID_PANE_COPY: {
      CPageData* page = GetActivePageData();
      CPaneData* data = m_activeFrame != nullptr ? m_activeFrame->GetCurPaneData() : nullptr;
      cmdUI.Enable(m_doc != nullptr && m_doc->IsPageDocument() && page != nullptr && !page->IsWarrantPage() &&
                   data != nullptr && data->GetModeNo() != PM_NONE);
      return TRUE;
    }
    case kCmdPageMerge: {
      BOOL can = FALSE;
      if (CanChangeFrames())
        for (int side : kPageMergeSides) can = can || GetActiveSplit()->CanMergedBy(m_activeFrame, side);
      cmdUI.Enable(can);
      return TRUE;
    }
    case ID_FRAME_ZOOM_TOGGLE:
      cmdUI.Enable(IsZoomed() || CanZoom());
      cmdUI.SetCheck(IsZoomed() ? 1 : 0);
      return TRUE;
    case ID_TIP_ZOOM:
      cmdUI.Enable(IsZoomed());
      return TRUE;
    case kCmdReload:
      cmdUI.Enable(TRUE);
      return TRUE;
    case kCmdPageUndoDrag: {
      CPageSplitWnd* split = GetActiveSplit();
      cmdUI.Enable(unlocked && !IsZoomed() && split != nullptr && split->CanUndo());
      return TRUE;
    }
    case ID_PANE_LOCK_PAGE:
      // A system page set shows its lock state but does not let it be changed; OnCommand makes the
      // same test.
      cmdUI.Enable(set != nullptr && !set->GetSystem());
      cmdUI.SetCheck(set != nullptr && set->GetLock() ? 1 : 0);
      return TRUE;
    case ID_TIP_THIRD_STATE:
      cmdUI.Enable(set != nullptr && (set->GetLock() || set->GetSystem()));
      return TRUE;
    default:
      return FALSE;
  }
}

// The page window's own commands run here; every other command goes to the active frame, which hands it to
// its current pane; the answer says whether the frame or its pane took it.
BOOL CPageViewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the command number; the high word can carry a notification code and must not
  // take part in the comparisons.
  const UINT id = LOWORD(wParam);
  if (OnPageCommand(id) || OnLinkCommand(id)) return TRUE;
  CMultiPageData* set = GetMultiPageData();
  if (id >= kCmdPageSplitFirst && id <= kCmdPageSplitLast) {
    SplitActiveFrame(kPageSplitTypes[id - kCmdPageSplitFirst]);
    return TRUE;
  }
  switch (id) {
    case kCmdPageMerge:
      MergeActiveFrame();
      return TRUE;
    case ID_PANE_COPY:
      CopyActiveFrame();
      return TRUE;
    case ID_FRAME_ZOOM_TOGGLE:
      ToggleZoom();
      return TRUE;
    case kCmdPageUndoDrag: {
      CPageSplitWnd* split = GetActiveSplit();
      // The conditions are tested again because a command can arrive without its menu state having
      // been asked for.
      if (set != nullptr && !set->GetLock() && !IsZoomed() && split != nullptr) split->Undo();
      return TRUE;
    }
    case ID_PAGE_RELOAD_SYSTEM:
      ReloadPage();
      return TRUE;
    case ID_PAGE_DEFAULT_FONTS:
      ResetFonts();
      return TRUE;
    case ID_PANE_LOCK_PAGE:
      if (set != nullptr && !set->GetSystem()) {
        SetDocModified(2, TRUE, FALSE);
        set->SetLock(!set->GetLock());
      }
      return TRUE;
    default:
      break;
  }
  if (m_activeFrame == nullptr) return FALSE;
  return RouteCommand(m_activeFrame, wParam, lParam);
}

// ---- CChildViewWnd -----------------------------------------------------------------------------------------

BOOL CPageViewWnd::NotifyPanes(int value) {
  for (int j = 0; j < GetPaneFrameCount(); ++j)
    if (CPaneWnd* pane = GetPaneFrame(j)->GetCurPane()) pane->OnPageNotify(value);
  return TRUE;
}

void CPageViewWnd::OnViewShow(BOOL shown) {
  for (int j = 0; j < GetPaneFrameCount(); ++j)
    if (CPaneWnd* pane = GetPaneFrame(j)->GetCurPane()) pane->OnViewShow(shown);
}

// The active pane's answer to a text query; TRUE when it gave a text.
BOOL CPageViewWnd::AskActivePane(std::string& out, BOOL (CPaneWnd::*query)(std::string&)) const {
  // Emptied first, so that FALSE never leaves an old text behind. The pane's own return value is
  // not used; only a text that is not empty counts.
  out.clear();
  CPaneWnd* pane = GetActivePane();
  if (pane == nullptr) return FALSE;
  (pane->*query)(out);
  return !out.empty();
}

BOOL CPageViewWnd::GetSymbol(std::string& out) { return AskActivePane(out, &CPaneWnd::GetSymbol); }

BOOL CPageViewWnd::GetListIDString(std::string& out) { return AskActivePane(out, &CPaneWnd::GetListIDString); }

BOOL CPageViewWnd::PrepareClose() {
  for (int j = 0; j < GetPaneFrameCount(); ++j) GetPaneFrame(j)->PrepareClose();
  return TRUE;
}

BOOL CPageViewWnd::CancelTool(int /*key*/) {
  CPaneWnd* pane = GetActivePane();
  return pane != nullptr && pane->CancelTool();
}

BOOL CPageViewWnd::OnKeyText(std::string& text) {
  // The active pane has the first right to the text; the page's key map is consulted only when the
  // pane does not take it.
  if (CPaneWnd* pane = GetActivePane(); pane != nullptr && pane->OnKeyText(text)) return TRUE;
  CMultiPageData* set = GetMultiPageData();
  int number = -1;
  if (m_keyMap == nullptr || !m_keyMap->Lookup(text, number) || set == nullptr || set->GetSystem()) return FALSE;
  // The key map counts from 0 and the modes from one higher, so entry 0 selects mode 1.
  const int mode = number + 1;
  if (mode == PM_MATCHREPORT && CKeyBoardMap::GetOrderReturnClass() == kOrderReturnClassNone) return FALSE;
  if (m_activeFrame != nullptr) m_activeFrame->SwitchMode(mode, FALSE);
  return TRUE;
}

BOOL CPageViewWnd::PreTranslateMessage(MSG* msg) {
  const UINT message = msg->message;
  const auto key = static_cast<UINT>(msg->wParam);
  // Windows reports F10 as a system key, so the WM_KEYDOWN branch below would not see it.
  if (message == WM_SYSKEYDOWN && key == VK_F10 && HandleKey(static_cast<int>(key))) return TRUE;
  if (message == WM_KEYDOWN) {
    IModuleMainFrame* main = GetMainFrame();
    // Any key except F6 ends the automatic play, before it is known whether someone handles the
    // key.
    if (main != nullptr && key != VK_F6) main->StopAutoPlay();
    if (key == VK_OEM_2) {
      PostContextMenu();
      return TRUE;
    }
    if (HandleKey(static_cast<int>(key))) return TRUE;
  }
  CPaneWnd* pane = GetActivePane();
  if (message == WM_CHAR && pane != nullptr) {
    if (pane->GetModeNo() == PM_USER) return FALSE;  // an HTML page takes every character itself
    if (pane->GetToolPane() != nullptr) {
      CToolMgr* tools = pane->GetToolMgr();
      // FALSE here means that the character goes on to its window in the normal way. It therefore
      // skips the general character handling at the end, both when the tool takes the message and
      // when there is no tool manager.
      if (tools == nullptr ||
          tools->DispatchToolMessage(CWnd::FromHandle(msg->hwnd), message, msg->wParam, msg->lParam))
        return FALSE;
    }
    if (pane->IsToolKeyMessage(msg)) return FALSE;
  }
  if (message == WM_KEYDOWN) {
    CToolPaneBase* tool = pane != nullptr ? pane->GetToolPane() : nullptr;
    if (!IsZoomed() && key == VK_TAB && (tool == nullptr || !tool->IsToolCapture())) {
      // GetKeyState is negative while the key is down, so Tab alone goes forward and Shift+Tab
      // back. Tab is not used for this while a frame is zoomed or a tool holds the capture.
      CycleActiveFrame(GetKeyState(VK_SHIFT) >= 0);
      return TRUE;
    }
    // The key already had its auto-play stop and its function key above.
    return TranslateSymbolEntry(msg);
  }
  return CChildViewWnd::PreTranslateMessage(msg);
}

BOOL CPageViewWnd::HandleKey(int virtualKey) {
  if (g_pSysParam == nullptr || g_pSysParam->GetKeyBoardType() == kPageKeyBoardTypeNone) return FALSE;
  if (CPaneWnd* pane = GetActivePane()) {
    // The pane has three answers: it took the key; it did not, and the command mapping may follow;
    // or it did not, but cleared the flag to forbid the mapping.
    int allowDefault = 1;
    if (pane->OnPaneKeyDown(static_cast<UINT>(virtualKey), &allowDefault)) return TRUE;
    if (allowDefault == 0) return FALSE;
  }
  return MapKeyToCommand(virtualKey);
}

BOOL CPageViewWnd::PostContextMenu() {
  CPaneWnd* pane = GetActivePane();
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return FALSE;
  CRect rect;
  pane->GetWindowRect(&rect);
  // The position is the pane's top-left corner in screen coordinates, as this message expects,
  // since a key press has no mouse point of its own.
  return pane->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()), MAKELPARAM(rect.left, rect.top));
}

BOOL CPageViewWnd::GetLinkCursor(HCURSOR* cursor) const {
  CColorSet* colors = GetWndColorSet(this);
  if (cursor == nullptr || !IsLinkDialogRunning() || colors == nullptr) return FALSE;
  const int style = colors->GetActiveStyle();
  // The colour style is used as an index into the cursor table, so a style without an entry gives
  // no cursor instead of a read past the end.
  if (style < 0 || style >= static_cast<int>(std::size(kLinkCursorIds))) return FALSE;
  *cursor = LoadCursorResource(kLinkCursorIds[style]);
  return *cursor != nullptr;
}

BOOL CPageViewWnd::MoveBar(const CRect& oldRect, const CRect& newRect, BOOL flag, int code) {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr && split->MoveBar(oldRect, newRect, flag, code);
}

BOOL CPageViewWnd::ExecPaneCommand(int command) {
  CPaneWnd* pane = GetActivePane();
  return pane != nullptr && pane->ExecCommand(command);
}

void CPageViewWnd::RecalcLayout() {
  CMultiPageData* set = GetMultiPageData();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CPageSplitWnd* split = GetActiveSplit();
  if (split == nullptr || set == nullptr || main == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // An empty rectangle stands for a hidden strip. It is set before GetSplitRect is called below,
  // which reads it to decide where the splitter begins.
  if (!set->GetShowTab() || main->IsBareFullScreen())
    m_tabRect = CRect();
  else
    m_tabRect = CRect(0, 0, CMultiDocTabCtrl::kVerticalWidth, client.Height());
  m_tabCtrl->MoveWindow(m_tabRect);
  m_tabCtrl->ShowWindow(m_tabRect.IsRectEmpty() ? SW_HIDE : SW_SHOW);
  // Only the active page's splitter is moved; the others catch up when they are switched to,
  // because SwitchPage lays out again.
  split->MoveWindow(GetSplitRect());
  split->ShowWindow(SW_SHOW);
}

int CPageViewWnd::SaveLayoutToPage() {
  CPageData* page = GetActivePageData();
  CPageSplitWnd* split = GetActiveSplit();
  if (page == nullptr || split == nullptr) return -1;
  for (int i = 0; i < split->GetPaneCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (frame == nullptr) continue;
    // All tabs of a frame share its place, so the rectangle goes to each of them and not only to
    // the one shown.
    const CRect rect = split->GetPaneRect(i);
    for (int t = 0; t < frame->GetTabCount(); ++t)
      if (CPaneData* data = frame->GetPaneData(t)) data->SetRect(rect);
    // Brings the page's order into line with the splitter's, so that index i means the same frame
    // in both; the active index stored below relies on that.
    if (CPaneData* current = frame->GetCurPaneData()) page->MoveFrame(i, current);
    if (CMultiPaneDataSet* set = page->GetFrame(i)) set->SetFrameWnd(frame);
  }
  CRect client;
  split->GetClientRect(&client);
  // Stored together with the rectangles, because CreateFrames later hands both to the splitter as
  // one area.
  page->SetSize(client.Size());
  const int active = GetPaneFrameIndex(m_activeFrame);
  // Without an active frame on this page the stored index stays as it was, and the caller gets the
  // negative value.
  if (active >= 0) page->SetActive(active);
  return active;
}

void CPageViewWnd::DrawTabGap(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr || GetActiveSplit() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int left = m_tabRect.IsRectEmpty() ? 0 : m_tabRect.Width();
  // Without a strip both edges are 0, so the fill covers nothing. With one it covers the columns
  // between the strip and the splitter.
  const int right = m_tabRect.IsRectEmpty() ? 0 : left + kPageTabGap;
  dc->FillSolidRect(CRect(left, 0, right, client.Height()), colors->GetColor(kColorPageTabGap));
}

void CPageViewWnd::OnPaint(CDC& dc) { DrawTabGap(&dc); }

void CPageViewWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // Minimised and empty sizes are passed over, so the last useful layout survives until the window
  // is restored.
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) RecalcLayout();
}

void CPageViewWnd::OnSetFocus(CWnd* /*oldWnd*/) {
  // The page window does not keep the focus itself but hands it on, so that keys reach the active
  // frame.
  if (m_activeFrame != nullptr) m_activeFrame->SetFocus();
}

void CPageViewWnd::OnColorsChanged() {
  CPageSplitWnd* split = GetActiveSplit();
  if (split == nullptr) return;
  split->Invalidate();
  Invalidate();
  for (int j = 0; j < GetPaneFrameCount(); ++j) GetPaneFrame(j)->ApplyTabColors();
  ApplyTabColors();
  // Every pane hears the change, the tabs not shown too: panes that style themselves (the web panes' CSS, the
  // warrant panel's button) restyle before they are next drawn.
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    for (int i = 0; frame != nullptr && i < frame->GetTabCount(); ++i) {
      CPaneWnd* pane = frame->GetPane(i);
      // Sent and not posted, so each pane has restyled itself before this loop moves on. Tabs
      // whose window does not exist yet are skipped.
      if (pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
    }
  }
  InvalidateRect(nullptr, FALSE);
}

LRESULT CPageViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAGE_TAB_CHANGED:
      // The message carries the new page in wParam and the old one in lParam, the reverse of
      // SwitchPage's parameter order.
      SwitchPage(static_cast<int>(lParam), static_cast<int>(wParam));
      return 0;
    case WM_TAB_CONTEXT_MENU: {
      // wParam is a pointer to the sender's point, so the message must be sent while that point is
      // alive; null is read as (0, 0).
      const auto* point = reinterpret_cast<const CPoint*>(wParam);
      return OnPageTabMenu(point != nullptr ? *point : CPoint());
    }
    case WM_PANE_COLORS_CHANGED:
      OnColorsChanged();
      return 0;
    case WM_PANE_SYMBOL:
      return OnSetSymbol(wParam, lParam);
    case WM_PANE_LISTID:
      return OnSetListID(wParam, lParam);
    case WM_PAGE_BROADCAST_SYMBOL:
      return OnBroadcastSymbol(wParam, lParam);
    default:
      return CChildViewWnd::WindowProc(message, wParam, lParam);
  }
}
