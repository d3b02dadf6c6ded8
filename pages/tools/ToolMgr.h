#pragma once
// CToolMgr: the drawing-tool manager of one main frame. It knows the current tool type, the tool panes (the
// windows that host drawing tools) attached to it, and the window tools draw on; the chart panes that own the
// tools talk to it, the pane framework only switches tools, ends them and attaches panes. The tools themselves
// come with the chart panes.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/WinTypes.h"

class CDC;
class CRect;
class CTool;
struct PaneToolRecord;
class CToolPaneBase;
class CWnd;

class CToolMgr {
 public:
  CToolMgr() = default;
  ~CToolMgr();
  CToolMgr(const CToolMgr&) = delete;
  CToolMgr& operator=(const CToolMgr&) = delete;

  // The type of the current tool; kToolTypeNone when there is none.
  int GetCurToolType() const { return m_curType; }
  // Makes another tool type current (kToolTypeNone: none): the old tool lets go of its window, and the
  // attached panes hear that the old type ended and the new one began (OnToolChanged). TRUE.
  BOOL SetCurToolType(int type);
  // Ends the current tool on a pane: the tool ends there (told first that it loses the capture when the pane
  // holds it), the pane hears it (OnToolEnded) and releases the mouse; when the tool is the inspector, the
  // inspector is cleared as well (the clear handler). The tool type stays current.
  void EndCurTool(CToolPaneBase* pane);
  // Offers a message to the current tool: the attached pane the window belongs to takes it (OnToolMessage).
  // FALSE without a current tool, for a window no attached pane hosts, or when the pane does not take it.
  BOOL DispatchToolMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);

  // The window tools draw on; null until a pane binds one (the page window clears it at its initial update).
  void SetTargetWnd(CWnd* wnd) { m_target = wnd; }
  CWnd* GetTargetWnd() const { return m_target; }

  // Attaches a tool pane (attach TRUE) or detaches it; attaching twice keeps one entry. A detached pane that
  // was the target window stops being it.
  void AttachToolPane(CToolPaneBase* pane, BOOL attach);
  BOOL IsAttached(const CToolPaneBase* pane) const;
  int GetAttachedCount() const { return static_cast<int>(m_panes.size()); }
  // A tool pane became active or inactive: it is attached while active when it can use the current tool.
  void OnToolPaneActive(CToolPaneBase* pane, BOOL active);
  // A tool pane lost the mouse: the tool in progress on it is abandoned.
  void OnToolCaptureLost(CToolPaneBase* pane);

  // ---- Tools and the window they work on -------------------------------------------------------------------
  // Makes a tool the manager's tool of its type (replacing one of that type).
  void RegisterTool(std::shared_ptr<CTool> tool);
  // The tool of a type, and the current one; empty when the manager has none of that type.
  std::shared_ptr<CTool> GetTool(int type) const;
  std::shared_ptr<CTool> GetCurTool() const { return GetTool(m_curType); }
  // FALSE at once when the window's pane is not the active pane of its page; else whether the current tool is
  // bound to the window.
  BOOL CurToolBelongsTo(const CToolPaneBase* wnd) const;
  // With a current tool and a live window: binds the tool to it, and the window becomes the target window when
  // there is none.
  void AttachPane(CToolPaneBase* wnd);
  // Binds (on) or unbinds the current tool; unbinding clears the target window.
  void BindCurTool(CToolPaneBase* wnd, BOOL on);
  void CancelCurTool(CToolPaneBase* wnd);
  void DeactivateCurTool(CToolPaneBase* wnd, int value);
  // The current tool's answer (kToolResult...); 0 without one.
  int OnMouseMessage(CToolPaneBase* wnd, UINT message, UINT flags, int x, int y);
  int OnKeyMessage(CToolPaneBase* wnd, UINT message, UINT key, UINT repeat, UINT flags);
  BOOL SetToolCursor(CToolPaneBase* wnd, UINT hitTest, UINT message);
  // -1 without a current tool.
  int GetCurToolArea(CToolPaneBase* wnd) const;
  void NotifyCurToolValue(CToolPaneBase* wnd, int index, double value, LPARAM data, int flag);
  void TrackCurTool(CToolPaneBase* wnd, CDC* dc, int flag);
  // The tool of the type draws a stored record (type 0 and none: the modify tool's selection marks).
  void DrawToolData(int type, CToolPaneBase* wnd, CDC* dc, const PaneToolRecord* record, const CRect* clip);

  // Clears the docked inspector bar (set by the main frame that owns the manager).
  void SetInspectorClear(std::function<void()> clear) { m_clearInspector = std::move(clear); }

 private:
  int m_curType = 0;
  CWnd* m_target = nullptr;
  std::vector<CToolPaneBase*> m_panes;
  std::function<void()> m_clearInspector;
  std::map<int, std::shared_ptr<CTool>> m_tools;
};
