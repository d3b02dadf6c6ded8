#pragma once
// CToolYValueWnd: the small label a chart places beside a value axis to show the value under a tool point or the
// cursor. Its text is the window text; it sizes itself to that text in the font it is given.

#include <functional>
#include <string>

#include "config/FontRef.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/Wnd.h"

class CToolYValueWnd : public CWnd {
  DECLARE_DYNCREATE(CToolYValueWnd, CWnd)
  CToolYValueWnd() = default;

  // Keeps the font and measures the window text with it: the rectangle becomes (0, 0, width, height), empty
  // for a null font.
  void SetFont(const CFontRef& font, CRect* rect);
  // Resizes the window to its text in that font, shows it and repaints it at once; nothing for a null font.
  void ShowAtSize(const CFontRef& font);
  const CFontRef& GetFontRef() const { return m_font; }
  // Takes the text and the font and stands where place puts a label of its size (the top-left in its parent's
  // client area); it is moved and shown only when its text, place or visibility changed. TRUE when it was.
  BOOL ShowTextAt(const std::string& text, const CFontRef& font, const std::function<CPoint(CSize)>& place);
  // Hidden, when it exists and shows.
  void HideLabel();

 protected:
  void OnPaint(CDC& dc) override;

 private:
  CFontRef m_font;
};
