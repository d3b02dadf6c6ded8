#pragma once
// CPageSplitWnd: the window of one page inside the page window, laying the page's pane frames out with
// draggable bars. It adds the zoom of one frame over the whole page, an undo stack of the last ten bar drags,
// no mouse work while the page set is locked, the suspension of panes while a bar is dragged, and it reports
// every change to the page window, which writes the geometry back into the page.

#include <vector>

#include "platform/ui/SplitWnd.h"

class CDC;
class CPaneFrame;
class IPaneFrameSite;

class CPageSplitWnd : public CKVSplitWnd {
  DECLARE_DYNCREATE(CPageSplitWnd, CKVSplitWnd)
  static constexpr int kMaxUndo = 10;

  CPageSplitWnd() = default;
  ~CPageSplitWnd() override = default;

  // On: the frame fills the page (inside the border) and the other frames are hidden. Off: the zoomed frame
  // goes back to where it was and the others are shown.
  void ZoomFrame(CWnd* frame, BOOL on);
  BOOL IsZoomed() const { return m_zoomed != nullptr; }
  CWnd* GetZoomedFrame() const { return m_zoomed; }

  // Bar-drag undo: each drag pushes the layout it started from; at most ten are kept, and a new one drops the
  // snapshots undone before it.
  void SaveSnapshot();
  BOOL CanUndo() const { return m_depth > 0; }
  int GetUndoDepth() const { return m_depth; }
  // Puts the last snapshot back. A snapshot whose windows are gone or whose pane count differs from the page's
  // is not applied: the stack is cleared and FALSE returned.
  BOOL Undo();
  void ClearUndo();

  // Moves the bar whose first pixel column is old's left edge to new's left edge (measured on the second pixel
  // row), as a pane that folds itself asks; the frames moved are placed anew and the page window hears action 1.
  // The flag and code tell the maker's splitter how neighbouring bars give way; this splitter's bars move
  // alone, so they change nothing here. FALSE when no bar lies there.
  using CKVSplitWnd::MoveBar;
  BOOL MoveBar(const CRect& oldRect, const CRect& newRect, BOOL flag, int code);

  // Destroys every frame (the split page view takes the page's frames away); the undo stack stays.
  void ReleaseFrames();
  // Gives the value to the current pane of every frame (non-zero: a bar drag started, 0: it ended).
  void SuspendPanes(int value);

  // Marked once the page window has made the page's frames.
  BOOL IsCreated() const { return m_created; }
  void SetCreated(BOOL created) { m_created = created; }

  // The background between the frames: colour 2 in bare full screen, else colour 0.
  void DrawBackground(CDC* dc);

 protected:
  void OnAction(int action) override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  struct Snapshot {
    Layout layout;
    // The panes' handles, never reused within a run: a pane destroyed since the snapshot is noticed even when
    // a new window now lives at its address.
    std::vector<HWND> handles;
  };
  IPaneFrameSite* GetSite() const;
  // No page set, or its Lock is set.
  BOOL IsPageSetLocked() const;
  CRect ZoomRect() const;

  CWnd* m_zoomed = nullptr;
  CRect m_zoomRect;
  std::vector<Snapshot> m_undo;
  int m_depth = 0;
  BOOL m_created = FALSE;
};
