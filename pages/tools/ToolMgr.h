#pragma once
// CToolMgr: the drawing-tool manager of one main frame. It owns one instance of every drawing tool, knows which
// is current and the pane the current tool is bound to, routes the chart panes' mouse, key, cursor and cancel
// messages to the current tool and draws stored records with the tool of their type. The tools themselves are
// made by the factories the program's start-up hands it (the tools live above the page model). It also keeps the
// tool panes attached to it, which hear the tool switches of the pane framework.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/WinTypes.h"

class CDC;
struct CRect;
class CTool;
class CToolPaneBase;
class CWnd;
class IPaneMainFrame;
struct CPoint;
struct ToolData;
struct ToolPoint;

// One entry of the table of tool factories: the manager key and the function that makes its tool.
struct ToolFactory {
  int key = 0;
  std::function<std::shared_ptr<CTool>()> make;
};

class CToolMgr {
 public:
  CToolMgr() = default;
  ~CToolMgr();
  CToolMgr(const CToolMgr&) = delete;
  CToolMgr& operator=(const CToolMgr&) = delete;

  // The table CreateTools makes the tools from, in creation order; handed down once by the program's start-up.
  static void SetToolFactories(std::vector<ToolFactory> factories);
  static const std::vector<ToolFactory>& GetToolFactories();

  // Keeps the frame, makes the tools of the factory table under their keys, then, in key order, gives each its
  // manager and resets it. FALSE as soon as a tool cannot be made or its Reset answers FALSE.
  BOOL CreateTools(IPaneMainFrame* frame);
  IPaneMainFrame* GetFrame() const { return m_pFrame; }
  // A pane is being destroyed: it is detached and every tool forgets it.
  void OnToolPaneDestroyed(CToolPaneBase* pane);

  // ---- Lookup ----------------------------------------------------------------------------------------------------
  // The tool under a key; empty for a key without a tool.
  std::shared_ptr<CTool> GetTool(int type) const;
  std::shared_ptr<CTool> GetCurTool() const { return GetTool(m_nCurToolType); }
  // The current tool's own type (0 while the key-21 modify tool is current); 0 when no tool is current.
  int GetCurToolType() const;
  // The manager key of the current tool.
  int GetCurToolKey() const { return m_nCurToolType; }
  CToolPaneBase* GetCurPane() const { return m_pCurPane; }
  void SetCurPane(CToolPaneBase* pane) { m_pCurPane = pane; }
  // Makes a tool the manager's tool of a key (of its own type without one), replacing one there; a unit test
  // sets its tools this way where the program's start-up hands the factories.
  void RegisterTool(int key, std::shared_ptr<CTool> tool);
  void RegisterTool(std::shared_ptr<CTool> tool);

  // ---- Selecting -------------------------------------------------------------------------------------------------
  // Nothing when the type is current; otherwise the old tool is switched off, the type becomes current and its
  // tool is switched on; the attached panes hear the switch (OnToolChanged). TRUE.
  BOOL SetCurToolType(int type);

  // ---- Pane binding ----------------------------------------------------------------------------------------------
  // Before every mouse message of a live pane: the current tool hears the pane; the first pane becomes current.
  void ActivateOnPane(CToolPaneBase* pane);
  // Binds the current tool to a live pane (bind) or releases it: the tool's points are cleared, it hears the
  // binding and tracks once (to record only when binding).
  void BindPane(CToolPaneBase* pane, BOOL bind);
  // Ends the current tool on a pane: released, told the capture ends when the pane holds it, the pane hears it
  // (OnToolEnded) and lets go of the mouse; ending the inspector closes the frame's inspector bar. The type stays
  // current.
  void EndCurTool(CToolPaneBase* pane);
  // FALSE when the pane's pane is not the active pane of its page; else whether the current tool belongs to it.
  BOOL CurToolBelongsTo(CToolPaneBase* pane) const;

  // ---- Message routing (0, FALSE or -1 without a current tool) ------------------------------------------------
  // Button messages see the first held key of kToolHeldKeys as the tool's held key while they run; when no window
  // holds the capture afterwards the tool sets the cursor.
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y);
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused);
  void OnCancelMode(CToolPaneBase* pane);
  BOOL UpdateCursor(CToolPaneBase* pane, UINT hitTest, UINT message);
  // Charts call it after painting so the rubber band is drawn again over the fresh picture.
  void TrackCurTool(CToolPaneBase* pane, CDC* dc, BOOL recordOnly);
  void DeactivateCurTool(CToolPaneBase* pane, int value);
  void NotifyCurToolValue(CToolPaneBase* pane, int index, int64_t value, void* data, int flag);
  int GetCurArea(CToolPaneBase* pane) const;
  void GetInspectPoint(CToolPaneBase* pane, ToolPoint* out);
  // The tool of the record's type (not the current one) draws it; nothing without such a tool.
  void DrawRecord(int type, CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip);
  // The frame's idle update: the current tool hears the cursor over the tool pane of the active pane of the frame's
  // active page, unless that pane holds a tool capture.
  void OnIdle();

  // ---- Attached tool panes (the pane framework's side) ---------------------------------------------------------
  // Offers a message to the current tool: the attached pane the window belongs to takes it (OnToolMouse).
  BOOL DispatchToolMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
  // Attaches a tool pane (attach TRUE) or detaches it; attaching twice keeps one entry. A detached pane that was
  // the current pane stops being it.
  void AttachToolPane(CToolPaneBase* pane, BOOL attach);
  BOOL IsAttached(const CToolPaneBase* pane) const;
  int GetAttachedCount() const { return static_cast<int>(m_panes.size()); }
  // A tool pane became active or inactive: it is attached while active when it can use the current tool.
  void OnToolPaneActive(CToolPaneBase* pane, BOOL active);
  // A tool pane lost the mouse: the tool in progress on it is abandoned.
  void OnToolCaptureLost(CToolPaneBase* pane);

 private:
  int m_nCurToolType = 0;
  std::map<int, std::shared_ptr<CTool>> m_tools;
  CToolPaneBase* m_pCurPane = nullptr;
  IPaneMainFrame* m_pFrame = nullptr;
  std::vector<CToolPaneBase*> m_panes;
};
