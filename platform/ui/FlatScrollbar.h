#pragma once
// CFlatScrollbar: the thin scroll bar of the quote and tick panes, drawn flat in one of three colour styles
// (0 light, 1 dark, 2 blue) that follow the frame's colour set. Vertical unless made horizontal, when it lies
// along the bottom of a pane and its first arrow points left. It tells its parent WM_VSCROLL (WM_HSCROLL) as a
// Windows scroll bar control does: the code in the low word of wParam (the position in the high word for
// SB_THUMBTRACK and SB_THUMBPOSITION), its own window handle in lParam, and SB_ENDSCROLL when the button is let
// go. Holding an arrow or the track repeats its step on a timer. Panes that need more (marks on the track)
// derive from it and draw over DrawBar.

#include "platform/ui/Rect.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/Wnd.h"

class CDC;

class CFlatScrollbar : public CWnd {
  DECLARE_DYNCREATE(CFlatScrollbar, CWnd)
  CFlatScrollbar();
  ~CFlatScrollbar() override;

  // The parts of the bar a point can fall on; for a horizontal bar "up" is left and "down" is right.
  enum class Part { kNone, kUpArrow, kPageUp, kThumb, kPageDown, kDownArrow };

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // Horizontal or vertical (the default); the parts are laid out again at once.
  void SetHorizontal(BOOL horizontal);
  BOOL IsHorizontal() const { return m_horizontal ? TRUE : FALSE; }

  // 0, 1 or 2; anything else is taken as 0.
  void SetColorStyle(int style);
  int GetColorStyle() const { return m_style; }
  // The range of positions (min..max inclusive) and the page: the thumb covers page of the max - min + 1
  // positions, and the highest position the thumb can reach is max - page + 1.
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
  void GetScrollRange(int* minPos, int* maxPos) const;
  void SetPageSize(int page, BOOL redraw = TRUE);
  int GetPageSize() const { return m_page; }
  // Clamped into the reachable positions; returns the previous position.
  int SetScrollPos(int pos, BOOL redraw = TRUE);
  int GetScrollPos() const { return m_pos; }
  // The highest position the thumb reaches.
  int GetMaxReachable() const;
  // The parts the mask names, set together and clamped once, so a range and a position given at the same time
  // do not clamp each other in between; SIF_TRACKPOS is only ever read, as on Windows. Returns the position.
  int SetScrollInfo(LPCSCROLLINFO info, BOOL redraw = TRUE);
  // Fills the parts of mask (info->fMask is set to it); the track position is where the thumb is dragged to,
  // the position itself outside a drag. FALSE without info or with none of the SIF_* parts in mask.
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  // By default dragging the thumb moves the position with it. A bar that keeps its position while the thumb is
  // dragged (as a Windows scroll bar does) draws the thumb at the track position, and its owner reads that with
  // SIF_TRACKPOS on each SB_THUMBTRACK and sets the position itself.
  void SetKeepPosWhileTracking(BOOL keep) { m_keepPosWhileTracking = keep != FALSE; }

  // Where a client point falls, and the rectangles of the parts (empty when the bar is too short for them).
  Part HitTest(CPoint point) const;
  CRect GetPartRect(Part part) const;

  // Draws the bar into a printer or picture DC at (dx, dy), every pixel scale times larger. FALSE without a DC,
  // for a scale below 1, or when the bar has no size.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);

  // The three colours of a style: track, thumb and arrow glyph (0x00BBGGRR).
  struct Colors {
    COLORREF track;
    COLORREF thumb;
    COLORREF glyph;
  };
  static Colors StyleColors(int style);

  // The timer that repeats a held arrow or track step.
  static constexpr UINT_PTR kRepeatTimer = 1;

 protected:
  // Draws the whole bar at the given offset and scale; a derived bar may draw more over it.
  virtual void DrawBar(CDC& dc, CPoint offset, int scale);

  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;

 private:
  void Notify(UINT code, int pos);
  // Sends the step of the pressed part (arrow or track) while the mouse stays on it.
  void StepPressedPart();
  // The thumb's start and length inside the track, along the bar.
  void ThumbSpan(int* top, int* height) const;
  // The bar's length along its direction and its thickness across it; a point's coordinate along the bar; the
  // rectangle from start to end along the bar, across its whole thickness.
  int Length() const;
  int Thickness() const;
  int Along(CPoint point) const { return m_horizontal ? point.x : point.y; }
  CRect Span(int start, int end) const;

  int m_style = 0;
  bool m_horizontal = false;
  int m_min = 0;
  int m_max = 0;
  int m_page = 1;
  int m_pos = 0;
  Part m_pressed = Part::kNone;
  CPoint m_lastMouse;
  // While the thumb is dragged: the mouse's offset from the thumb's top, and the position it tracks.
  int m_dragOffset = 0;
  int m_trackPos = 0;
  bool m_repeatStarted = false;
  bool m_keepPosWhileTracking = false;
};
