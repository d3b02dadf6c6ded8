#pragma once
// Child frames in a main frame's client area, as an MDI client holds them: every child frame fills the client
// area and stays maximised; exactly one (or none) is active and shown, the others are hidden. The program keeps
// one child frame per workspace and activates it when the user switches to the workspace.
//
// WM_MDIACTIVATE, on each change of the active child frame, goes first to the one losing the activation and
// then to the one gaining it; wParam is the handle of the frame deactivated, lParam that of the frame activated
// (either may be null), so a frame is being activated exactly when lParam is its own handle. CMDIChildWnd
// passes it to OnMDIActivate.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

constexpr UINT WM_MDIACTIVATE = 0x0222;

class CMDIChildWnd;

// The client area of a main frame that holds the child frames.
class CMDIClientWnd : public CWnd {
  DECLARE_DYNCREATE(CMDIClientWnd, CWnd)
  CMDIClientWnd();
  ~CMDIClientWnd() override;

  BOOL Create(const CRect& rect, CWnd* parent, UINT id);
  // Makes the child frame the active one: it is shown filling the area, the one active before is hidden, and
  // both hear WM_MDIACTIVATE. Null deactivates the active one. Activating the active frame again, or a window
  // that is not a child frame of this area, does nothing (FALSE for the latter).
  BOOL MDIActivate(CMDIChildWnd* child);
  CMDIChildWnd* MDIGetActive() const;
  // The child frames in the order they were made.
  std::vector<CMDIChildWnd*> GetChildFrames() const;

 protected:
  void OnSize(UINT type, int cx, int cy) override;

 private:
  friend class CMDIChildWnd;
  void Attach(CMDIChildWnd* child);
  void Detach(CMDIChildWnd* child);
  struct Impl;
  std::unique_ptr<Impl> m_d;
};

// A child frame: a window filling its client area, hidden until activated. It is never restored to a smaller
// size: WM_SIZE always says SIZE_MAXIMIZED. Destroying the active frame leaves no frame active (the frame hears
// its deactivation first).
class CMDIChildWnd : public CWnd {
  DECLARE_DYNCREATE(CMDIChildWnd, CWnd)
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  // Creates the frame in the client area with its caption; createParam reaches OnCreate.
  BOOL Create(const std::string& title, CMDIClientWnd* client, void* createParam = nullptr);
  CMDIClientWnd* GetMDIClient() const;
  BOOL IsActiveFrame() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // activate: whether this frame is the one being activated; the two windows of the change.
  virtual void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);

 private:
  HWND m_client = nullptr;
};
