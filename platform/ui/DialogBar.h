#pragma once
// CDialogBar: a control bar of a main frame whose face is a small window of its own children. The bars the
// program floats never dock: FloatIn moves the bar into a floating frame (CMiniDockFrameWnd, or a class derived
// from it) at a screen point, and from then on the bar is shown and hidden with that frame. The floating frame
// asks the bar for its size as the user resizes it (CalcDynamicLayout), as MFC's floating bars do.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

class CMiniDockFrameWnd;

// The modes of a layout request (CalcDynamicLayout), with MFC's values: the length is a width (LM_HORZ) or a
// height (LM_LENGTHY); LM_MRUWIDTH asks for the size used last; LM_COMMIT keeps the answer.
constexpr DWORD LM_STRETCH = 0x01;
constexpr DWORD LM_HORZ = 0x02;
constexpr DWORD LM_MRUWIDTH = 0x04;
constexpr DWORD LM_HORZDOCK = 0x08;
constexpr DWORD LM_VERTDOCK = 0x10;
constexpr DWORD LM_LENGTHY = 0x20;
constexpr DWORD LM_COMMIT = 0x40;

class CDialogBar : public CControlBar {
  DECLARE_DYNAMIC(CDialogBar, CControlBar)

 public:
  CDialogBar();
  ~CDialogBar() override;

  // Creates the bar hidden as a child of the main frame, with its bar id and caption (the window text); FALSE
  // without a main frame window or when the window cannot be made.
  BOOL Create(CWnd* mainFrame, const std::string& caption, UINT id);
  // Floats the bar in the frame, made now at a screen point and captioned as the bar, and keeps the frame; the
  // bar leaves the main frame for it and is hidden with it. FALSE (the bar stays where it was) when the bar has
  // no window, is floating already or the frame cannot be made.
  BOOL FloatIn(std::unique_ptr<CMiniDockFrameWnd> frame, CPoint at);
  // Made straight in the floating frame (made now at a screen point, captioned as the bar, owned by the main frame),
  // hidden, for a main frame that has no face of its own for the bar to start in (a hidden message window); FALSE
  // without a main frame window, when the bar has a window already, or when the frame or the bar cannot be made.
  BOOL CreateFloatingIn(CWnd* mainFrame, const std::string& caption, UINT id,
                        std::unique_ptr<CMiniDockFrameWnd> frame, CPoint at);
  // The floating frame; null before FloatIn.
  CMiniDockFrameWnd* GetDockingFrame() const { return m_floating.get(); }
  CWnd* GetMainFrame() const { return m_mainFrame; }
  // Shows or hides the bar with its floating frame (the bar alone when it does not float).
  void ShowFloating(BOOL show);
  // Whether the bar is on screen: its own flag and, floating, its frame shown.
  BOOL IsFloatingShown() const;

  // The size the bar takes for a length (a width with LM_HORZ, a height with LM_LENGTHY) or, with LM_MRUWIDTH,
  // the size it used last. The default answers the bar's current client size.
  virtual CSize CalcDynamicLayout(int length, DWORD mode);

 private:
  CWnd* m_mainFrame = nullptr;
  std::unique_ptr<CMiniDockFrameWnd> m_floating;
};
