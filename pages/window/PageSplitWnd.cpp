/*
 * Adds zoom, drag undo and locking to the splitter base class. A drag begins with a layout
 * snapshot and the suspension of the panes, and ends with their release; while a frame is zoomed,
 * presses and moves are ignored and resizing touches that frame alone. The parent window, asked
 * for through an interface, supplies the page set with its lock and receives the split actions.
 */
#include "pages/window/PageSplitWnd.h"

#include "config/ColorSet.h"
#include "pages/model/MultiPageData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

IPaneFrameSite* CPageSplitWnd::GetSite() const { return dynamic_cast<IPaneFrameSite*>(GetParent()); }

BOOL CPageSplitWnd::IsPageSetLocked() const {
  IPaneFrameSite* site = GetSite();
  CMultiPageData* set = site != nullptr ? site->GetSitePageSet() : nullptr;
  return set == nullptr || set->GetLock();
}

CRect CPageSplitWnd::ZoomRect() const {
  CRect rect;
  GetClientRect(&rect);
  const int border = GetArea().GetBorder();
  rect.DeflateRect(border, border);
  return rect;
}

void CPageSplitWnd::ZoomFrame(CWnd* frame, BOOL on) {
  if (on) {
    if (frame == nullptr || GetPaneIndex(frame) < 0) return;
    m_zoomed = frame;
    // Recorded before the move, because ending the zoom puts the frame back at exactly this
    // rectangle.
    m_zoomRect = GetPaneRect(GetPaneIndex(frame));
    frame->MoveWindow(ZoomRect());
    for (int i = 0; i < GetPaneCount(); ++i)
      if (GetPane(i) != frame) GetPane(i)->ShowWindow(SW_HIDE);
    return;
  }
  if (m_zoomed == nullptr) return;
  m_zoomed->MoveWindow(m_zoomRect);
  for (int i = 0; i < GetPaneCount(); ++i) GetPane(i)->ShowWindow(SW_SHOW);
  m_zoomed = nullptr;
  m_zoomRect = CRect();
}

void CPageSplitWnd::SaveSnapshot() {
  Snapshot snapshot;
  snapshot.layout = SaveLayout();
  for (CWnd* pane : snapshot.layout.panes) snapshot.handles.push_back(pane->GetSafeHwnd());
  // At the limit the oldest entry goes and the depth drops with it, so depth and index stay in
  // step: with ten stored, nine remain and the new one becomes the tenth.
  if (m_depth >= kMaxUndo) {
    m_undo.erase(m_undo.begin());
    --m_depth;
  }
  // Undo lowers the depth but leaves its entry in the vector. After three drags and one undo the
  // depth is 2, so this cuts the undone third entry before the new one is pushed.
  m_undo.resize(static_cast<size_t>(m_depth));
  m_undo.push_back(std::move(snapshot));
  ++m_depth;
}

BOOL CPageSplitWnd::Undo() {
  if (m_depth <= 0) return FALSE;
  const Snapshot& snapshot = m_undo[static_cast<size_t>(m_depth - 1)];
  bool intact = static_cast<int>(snapshot.layout.panes.size()) == GetPaneCount();
  for (size_t i = 0; intact && i < snapshot.handles.size(); ++i)
    intact = CWnd::FromHandle(snapshot.handles[i]) == snapshot.layout.panes[i] &&
             GetPaneIndex(snapshot.layout.panes[i]) >= 0;
  if (!intact || !RestoreLayout(snapshot.layout)) {
    ClearUndo();
    return FALSE;
  }
  --m_depth;
  return TRUE;
}

void CPageSplitWnd::ClearUndo() {
  m_undo.clear();
  m_depth = 0;
}

BOOL CPageSplitWnd::MoveBar(const CRect& oldRect, const CRect& newRect, BOOL /*flag*/, int /*code*/) {
  return CKVSplitWnd::MoveBar(CPoint(oldRect.left, kMoveBarRow), CPoint(newRect.left, kMoveBarRow));
}

void CPageSplitWnd::ReleaseFrames() {
  // The zoomed frame is destroyed below, so the pointer to it must be dropped first.
  if (m_zoomed != nullptr) {
    m_zoomed = nullptr;
    m_zoomRect = CRect();
  }
  DestroyPanes();
}

void CPageSplitWnd::SuspendPanes(int value) {
  for (int i = 0; i < GetPaneCount(); ++i) {
    auto* frame = dynamic_cast<CPaneFrame*>(GetPane(i));
    CPaneWnd* pane = frame != nullptr ? frame->GetCurPane() : nullptr;
    if (pane != nullptr) pane->OnSuspend(value != 0);
  }
}

void CPageSplitWnd::DrawBackground(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr) return;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  const BOOL bare = main != nullptr && main->IsBareFullScreen();
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(bare ? kColorSplitBareBack : kColorSplitBack));
}

void CPageSplitWnd::OnAction(int action) {
  if (IPaneFrameSite* site = GetSite()) site->OnSplitAction(action);
}

void CPageSplitWnd::OnPaint(CDC& dc) { DrawBackground(&dc); }

void CPageSplitWnd::OnSize(UINT type, int cx, int cy) {
  if (m_zoomed == nullptr) {
    CKVSplitWnd::OnSize(type, cx, cy);
    return;
  }
  // The base class layout is skipped while zoomed; the hidden frames keep their places and only
  // the zoomed one follows the new size.
  m_zoomed->MoveWindow(ZoomRect());
  OnAction(kActionResize);
}

void CPageSplitWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (m_zoomed != nullptr || IsPageSetLocked()) return;
  CKVSplitWnd::OnLButtonDown(flags, point);
  // A press that starts no drag stops here, so it neither pushes a snapshot nor suspends a pane.
  if (!IsTracking()) return;
  SaveSnapshot();
  SuspendPanes(TRUE);
}

void CPageSplitWnd::OnMouseMove(UINT flags, CPoint point) {
  if (m_zoomed != nullptr || IsPageSetLocked()) return;
  CKVSplitWnd::OnMouseMove(flags, point);
}

void CPageSplitWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (IsPageSetLocked()) return;
  // The drag state is read before the base class handles the release, so the panes suspended at
  // the press are resumed.
  if (IsTracking()) SuspendPanes(FALSE);
  CKVSplitWnd::OnLButtonUp(flags, point);
}
