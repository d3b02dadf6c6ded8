#pragma once
// CInspectFrame: the floating frame the chart inspector bar always floats in. It has no window-manager frame: a
// thin border of its own surrounds the bar, and the border answers as a caption, so dragging it moves the frame and
// never sizes it. Closing the frame closes the bar, whose handler ends the inspector tool.

#include "platform/ui/BorderedMiniFrame.h"

class CInspectFrame : public CBorderedMiniFrame {
  DECLARE_DYNCREATE(CInspectFrame, CBorderedMiniFrame)

 public:
  // The border's width in pixels.
  static constexpr int kBorder = 3;

  CInspectFrame() : CBorderedMiniFrame(kBorder) {}

 protected:
  DWORD FrameStyle() const override;
  void OnClose() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool m_moving = false;
  CPoint m_moveStart;
  CPoint m_moveOrigin;
};
