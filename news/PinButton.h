#pragma once
// CPinButton: a 16x16 button of the story view's title bar, drawn by the view (the pin and the mail box). It
// knows its box, whether it is down (a pinned story) and how its glyph is drawn; the view decides what a click does.

#include "platform/ui/Rect.h"
#include "platform/core/WinTypes.h"

class CDC;

class CPinButton {
 public:
  enum Glyph { kGlyphPin, kGlyphMail };

  explicit CPinButton(Glyph glyph) : m_glyph(glyph) {}

  void SetRect(const CRect& rect) { m_rect = rect; }
  const CRect& GetRect() const { return m_rect; }
  BOOL HitTest(CPoint point) const { return m_rect.PtInRect(point); }
  // A pin button stays down while its story is pinned; a mail button is never down.
  void SetDown(BOOL down) { m_down = down; }
  BOOL IsDown() const { return m_down; }
  void Toggle() { m_down = m_down ? FALSE : TRUE; }
  void Draw(CDC& dc, COLORREF color) const;

 private:
  Glyph m_glyph;
  CRect m_rect;
  BOOL m_down = FALSE;
};
