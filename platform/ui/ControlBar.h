#pragma once
// A docked control bar of a frame: a child window with a bar id and a caption, docked at one side of the frame
// with a width (left, right) or height (top, bottom), shown or hidden. The frame's docking-pane manager places
// the bars (DockingPane.h); a bar's content lies in GetInsideRect, below its caption strip.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DockingPane.h"
#include "platform/ui/Wnd.h"

class CControlBar : public CWnd {
 public:
  // Height of the caption strip of a bar that shows its caption.
  static constexpr int kCaptionHeight = 18;

  CControlBar();
  ~CControlBar() override;

  // A child of the frame with the bar id as its control id; the caption is the window text. Hidden until
  // ShowBar or a WS_VISIBLE style. FALSE without a frame window or with a non-positive size.
  BOOL CreateBar(CWnd* frame, UINT id, const std::string& caption, DockingPaneDirection side, int size,
                 DWORD style = WS_CHILD | WS_VISIBLE);

  UINT GetBarID() const { return static_cast<UINT>(GetDlgCtrlID()); }
  std::string GetCaption() const { return GetWindowText(); }
  DockingPaneDirection GetDockSide() const { return side_; }
  void SetDockSide(DockingPaneDirection side) { side_ = side; }
  int GetDockSize() const { return size_; }
  void SetDockSize(int size);
  // Whether the caption strip is drawn (bars that carry their own header switch it off).
  void SetShowCaption(BOOL show) { showCaption_ = show; }
  BOOL GetShowCaption() const { return showCaption_; }

  // The bar's own visibility flag, independent of whether the frame is on screen yet.
  BOOL IsBarVisible() const { return shown_; }
  void ShowBar(BOOL show);
  // The client part left to the bar's content.
  CRect GetInsideRect() const;

 protected:
  void OnPaint(CDC& dc) override;

 private:
  DockingPaneDirection side_ = dockLeft;
  int size_ = 200;
  BOOL shown_ = FALSE;
  BOOL showCaption_ = TRUE;
};
