#pragma once
// CToolPaneBase: a window that hosts drawing tools (the chart area of a chart pane). It finds the tool manager
// of its main frame, tells it when it becomes active or loses the mouse, and announces changes of the tools
// stored under a key to every window of the main frame, so other charts with that key reload theirs.

#include <string>

#include "platform/ui/Wnd.h"

class CToolMgr;

class CToolPaneBase : public CWnd {
  DECLARE_DYNCREATE(CToolPaneBase, CWnd)
  CToolPaneBase() = default;
  ~CToolPaneBase() override;

  // ---- What a tool host answers (the chart panes override these) -------------------------------------------
  // Whether drawing tools of that type can be used here.
  virtual BOOL IsToolUsable(int /*type*/) const { return TRUE; }
  // The pane that owns this host; null when it stands alone.
  virtual CWnd* GetParentPane() const { return nullptr; }
  // A message offered to the current tool; non-zero when the tool took it.
  virtual int OnToolMouse(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
  // The manager switched from one tool type to another, or ended the current tool on this host.
  virtual void OnToolChanged(int /*oldType*/, int /*newType*/) {}
  virtual void OnToolEnded(int /*type*/) {}

  // ---- Manager side ----------------------------------------------------------------------------------------
  // The tool manager of the window's main frame; null outside one or when the frame has none.
  CToolMgr* GetToolMgr() const;
  // Tells the manager the host became active or not.
  void SetToolActive(BOOL active);
  BOOL IsToolActive() const { return m_active; }
  // Tells the manager the host lost the mouse and releases the capture when it holds it.
  void ReleaseToolCapture();
  // Whether this window holds the mouse capture (a tool is being drawn).
  BOOL IsToolCapture() const;
  // Sends WM_PANE_SYNC_SYMBOL (the key text, this host) to every window of the main frame.
  void BroadcastToolChange(const std::string& key);

 protected:
  void OnDestroy() override;

 private:
  friend class CToolMgr;
  BOOL m_active = FALSE;
  // The manager this host is attached to, so a host that goes first detaches and a manager that goes first
  // is forgotten.
  CToolMgr* m_attachedTo = nullptr;
};
