#pragma once
// CTool: one drawing tool of a main frame's tool manager (trend line, rectangle, inspector, modify tool ...).
// A tool is a placing machine: while the user clicks and drags on a chart it holds the figure being placed (its
// pixel points, its logical points and the record it becomes); a stored figure is drawn and hit from its record
// alone. The base answers every message with "not handled"; CBaseTool and the concrete tools of ta/tools derive
// from it. The virtual operations keep one fixed order, the order every tool overrides them in.

#include <climits>
#include <cstdint>

#include "data/ToolData.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"

class CDC;
struct CRect;
class CToolMgr;
class CToolPaneBase;

// The pixel of no point.
constexpr int kToolNoPoint = -32767;
// The frequency of an area not read yet.
constexpr int kToolFreqUnread = INT_MIN;

class CTool {
 public:
  CTool() = default;
  virtual ~CTool() = default;
  CTool(const CTool&) = delete;
  CTool& operator=(const CTool&) = delete;

  // 1. The kinds of panes the tool works on (CToolPaneBase::IsToolUsable): 0 in the base.
  virtual int GetKindFlags() const { return 0; }
  // 2. The tool's type id, also the type of its records.
  virtual int GetToolType() const { return 0; }
  // 3. Back to idle; the manager gives up creating its tools when one answers FALSE.
  virtual BOOL Reset() { return TRUE; }
  // 4. A mouse message of a pane: kToolResult... (0 not handled, 2 take the capture, 3 release it).
  virtual int OnMouseMessage(CToolPaneBase* /*pane*/, UINT /*message*/, WPARAM /*wParam*/, int /*x*/, int /*y*/) {
    return 0;
  }
  // 5. A key message of a pane, answered as a mouse message.
  virtual int OnKeyMessage(CToolPaneBase* /*pane*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                           int* /*unused*/) {
    return 0;
  }
  // 6. The figure being placed on the pane is abandoned.
  virtual void OnCancelMode(CToolPaneBase* /*pane*/) {}
  // 7. TRUE when the tool set the cursor.
  virtual BOOL UpdateCursor(CToolPaneBase* /*pane*/, UINT /*hitTest*/, UINT /*message*/) { return FALSE; }
  // 8. Follows the cursor on the bound pane, drawing the feedback unless recordOnly.
  virtual void Track(CToolPaneBase* /*pane*/, CDC* /*dc*/, BOOL /*recordOnly*/) {}
  // 9. Draws one stored record, clipped.
  virtual void Draw(CToolPaneBase* /*pane*/, CDC* /*dc*/, const ToolData* /*record*/, const CRect* /*clip*/) {}
  // 10. Whether the point touches the record (only at the record's frequency unless anyFreq); a point of (-1, -1)
  // asks only to redraw the record clipped to its area. wide is handed to the pane's ParseAreaKey.
  virtual BOOL HitTest(CToolPaneBase* /*pane*/, CPoint* /*point*/, const ToolData* /*record*/, BOOL /*anyFreq*/,
                       BOOL /*wide*/) {
    return FALSE;
  }
  // 11. Idle time, with the cursor in the pane's client coordinates.
  virtual void OnIdle(CToolPaneBase* /*pane*/, CPoint* /*cursor*/) {}
  // 12. The tool becomes current (on) or stops being it.
  virtual void Activate(BOOL /*on*/) {}
  // 13. The manager binds the tool to a pane or releases it.
  virtual void OnBindPane(CToolPaneBase* /*pane*/, BOOL /*bind*/) {}
  // 14. Wipes the feedback drawn on the bound pane.
  virtual BOOL EraseFeedback() { return TRUE; }
  // 15. Whether the manager's current pane is this pane.
  virtual BOOL BelongsTo(CToolPaneBase* pane);
  // 16. The index of the area the figure lies in; -1 none.
  virtual int GetArea(CToolPaneBase* /*pane*/) { return m_nArea; }
  // 17. The point the inspector inspects.
  virtual void GetInspectPoint(CToolPaneBase* /*pane*/, ToolPoint* /*out*/) {}
  // 18. A value the pane hands the tool (CToolPaneBase::NotifyToolValue).
  virtual void OnToolValue(CToolPaneBase* /*pane*/, int /*index*/, int64_t /*value*/, void* /*data*/, int /*flag*/) {}
  // 19. The pane ends the tool's edit.
  virtual void Deactivate(CToolPaneBase* /*pane*/, int /*value*/) {}
  // 20. Refreshes the frame's inspector bar.
  virtual void RefreshInspector(CToolPaneBase* /*pane*/) {}
  // 21. Whether the stored points of the figure being placed map to pixels of the pane.
  virtual BOOL IsPlaceable(CToolPaneBase* /*pane*/, BOOL /*dragging*/) { return TRUE; }
  // 22. The manager ends the tool while the pane holds the mouse capture.
  virtual void OnCaptureEnd() {}

  // What the pane's stored-figure painting asks of the modify tool: the colours a record of a type gets when it
  // has none yet (line, fill; kToolDefaultColor where the type has none). FALSE when the tool gives none.
  virtual BOOL GetRecordColors(CToolPaneBase* /*pane*/, int /*type*/, COLORREF& /*line*/, COLORREF& /*fill*/) {
    return FALSE;
  }

  // The pane is being destroyed: a tool that keeps a pane of its own forgets it.
  virtual void OnPaneDestroyed(CToolPaneBase* /*pane*/) {}
  // Both pixel points to none: a new figure starts.
  void ClearPoints();
  void SetToolMgr(CToolMgr* mgr) { m_pToolMgr = mgr; }
  CToolMgr* GetToolMgr() const { return m_pToolMgr; }
  // The key held while the current mouse button message runs (set by the manager); 0 otherwise.
  void SetHeldKey(int key) { m_nHeldKey = key; }
  int GetHeldKey() const { return m_nHeldKey; }
  const ToolData& GetData() const { return m_data; }

 protected:
  CPoint m_ptStart{kToolNoPoint, kToolNoPoint};
  CToolLogicPoint m_lpStart;
  CPoint m_ptEnd{kToolNoPoint, kToolNoPoint};
  CToolLogicPoint m_lpEnd;
  int m_nHeldKey = 0;
  CPoint m_ptMarker;
  BOOL m_bNeedsCapture = TRUE;
  CToolMgr* m_pToolMgr = nullptr;
  ToolData m_data;
  CPoint m_ptLastScreen;
  int m_nArea = -1;
  int m_nFreq = kToolFreqUnread;
  bool m_bTrackOnly = false;
  bool m_bHideCrossHair = false;
  bool m_bRestart = false;
  bool m_bHovering = false;
  bool m_bAreaFound = false;
  bool m_bInvalidateLabels = false;
};
