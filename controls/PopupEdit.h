#pragma once
// CPopupEdit: the read-only box that shows a notice's text inside the notice and pushed-message pop-ups at the
// screen's corner, in a text and background colour and a font of its own (the pop-ups' look, not the system's).

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

class CPopupEdit : public CEdit {
 public:
  CPopupEdit();
  // A multi-line, read-only box (it scrolls when its text is longer; style adds to that), a child of parent.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // Shown at once.
  void SetBackColor(COLORREF color);
  void SetTextColor(COLORREF color);
  COLORREF GetBackColor() const { return back_; }
  COLORREF GetTextColor() const { return text_; }
  // With a description: a font of the box's own made from it (the caller's description may go); null: the box's
  // own font is let go.
  void SetFont(const LOGFONT* description);

 private:
  void ApplyColors();
  COLORREF text_ = RGB(0, 0, 0);
  COLORREF back_;
  CFont font_;
};
