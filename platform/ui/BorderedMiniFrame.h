#pragma once
// CBorderedMiniFrame: a floating bar frame without the window manager's border that draws one of its own: the
// button face with a raised edge, a fixed number of pixels wide around its bar. The frames differ in what a press
// on that border does (sizing the bar, moving the frame) and in what closing them means.

#include "platform/ui/MiniDockFrameWnd.h"

class CBorderedMiniFrame : public CMiniDockFrameWnd {
 protected:
  explicit CBorderedMiniFrame(int border) : m_border(border) {}

  int BarInset() const override { return m_border; }
  void OnPaint(CDC& dc) override;

 private:
  int m_border;
};
