#pragma once
// CKvDockFrame: the floating frame of the main frame's HTML bars and of the trade book bar. It draws a border of
// its own around its bar, and a drag of that border sizes the bar's content: the dragged edges follow the mouse
// while the content stays at least kMinWidth by kMinHeight, and the bar is told its new floating size when the
// button is released. Closing the frame asks the bar first (CKvDockBarBase::OnFrameClose) and then only hides it.

#include "platform/ui/BorderedMiniFrame.h"
#include "platform/ui/Rect.h"

class CKvDockBarBase;

class CKvDockFrame : public CBorderedMiniFrame {
  DECLARE_DYNCREATE(CKvDockFrame, CBorderedMiniFrame)

 public:
  // The border's width, and the length of a corner's grip along each side.
  static constexpr int kBorder = 4;
  static constexpr int kCornerGrip = 12;
  static constexpr int kMinWidth = 160;
  static constexpr int kMinHeight = 40;

  CKvDockFrame();
  ~CKvDockFrame() override;

  // The bar the frame holds (null: none, as when the bar goes).
  void SetBar(CKvDockBarBase* bar) { m_bar = bar; }
  CKvDockBarBase* GetKvBar() const { return m_bar; }
  BOOL IsSizing() const { return m_sizing; }
  // The sizing code (HTLEFT to HTBOTTOMRIGHT) of a screen point on the border, HTCLIENT inside it, HTNOWHERE
  // outside the frame.
  UINT HitTest(CPoint screen) const;

 protected:
  DWORD FrameStyle() const override;
  void OnClose() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void BeginSizing(UINT hit, CPoint screen);
  void TrackSizing(CPoint screen);
  void EndSizing();
  void PlaceOuter();

  CKvDockBarBase* m_bar = nullptr;
  BOOL m_sizing = FALSE;
  UINT m_hit = 0;
  CPoint m_last;
  CRect m_outer;    // the frame's window rectangle being dragged
  CRect m_content;  // the bar's content rectangle being dragged
  CSize m_decoration;  // how much larger the window rectangle is than the client area
};
