#pragma once
// CMiniDockFrameWnd: the small floating tool window a dialog bar of a main frame floats in. It holds one bar,
// which fills its client area, is owned by the main frame (it stays above it and goes with it) and never docks:
// closing it hides it with its bar and keeps both windows, so the bar can be shown again. A derived frame may
// turn the close into an action of its own.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"
#include "platform/ui/Wnd.h"

class CDialogBar;

class CMiniDockFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CMiniDockFrameWnd, CWnd)

 public:
  CMiniDockFrameWnd();
  ~CMiniDockFrameWnd() override;

  // Creates the frame hidden, its top-left corner at a screen point, owned by the main frame and captioned;
  // FALSE without a main frame window or when the window cannot be made.
  BOOL CreateFrame(CWnd* mainFrame, const std::string& caption, CPoint at);

  CWnd* GetMainFrame() const { return m_mainFrame; }
  CDialogBar* GetBar() const { return m_bar; }
  // Makes the bar that large (the client area with the frame's own border), the frame's corner staying put.
  void SetClientSize(CSize size);
  // Moves the frame's top-left corner to a screen point, keeping its size.
  void MoveTo(CPoint at);

 protected:
  // The window style the frame is made with: by default a captioned tool window with sizing borders.
  virtual DWORD FrameStyle() const;
  // Pixels of the frame's own border around the bar (a frame without the window manager's borders draws its own).
  virtual int BarInset() const { return 0; }
  // The default hides the frame with its bar; neither window is destroyed.
  void OnClose() override;
  // The bar is told a changed width or height (CalcDynamicLayout with LM_HORZ or LM_LENGTHY, committed) and then
  // laid over the whole client area.
  void OnSize(UINT type, int cx, int cy) override;

 private:
  friend class CDialogBar;
  void HoldBar(CDialogBar* bar);

  CWnd* m_mainFrame = nullptr;
  CDialogBar* m_bar = nullptr;
  CSize m_laid;
};
