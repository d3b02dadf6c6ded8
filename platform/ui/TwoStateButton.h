#pragma once
// CKVTwoStateBtn: a small picture button with two states (the zoom button of a pane frame: "zoom" and
// "restore"). A click flips the state and then tells the parent with WM_COMMAND (BN_CLICKED, the button's id);
// the program may also set the state without a click, which tells nobody. The picture of state i is the
// square at x = i * width of a strip bitmap the caller gives; without one the button draws its own glyph (one
// square for state 0, two overlapping squares for state 1) in the glyph colour. A button with a caption (a list's
// mode choice) draws its text centred on the face inside a one-pixel border instead, sunk while in state 1.

#include <memory>
#include <string>

#include "platform/ui/DlgConstants.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CBitmap;
class CDC;
class CFont;

class CKVTwoStateBtn : public CWnd {
  DECLARE_DYNCREATE(CKVTwoStateBtn, CWnd)
  CKVTwoStateBtn();
  ~CKVTwoStateBtn() override;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // The strip of the two pictures (not owned; null: the drawn glyphs). Pixels of the transparent colour show
  // the face colour.
  void SetBitmap(const CBitmap* strip, COLORREF transparent = RGB(255, 0, 255));
  void SetColors(COLORREF face, COLORREF glyph);
  // The caption form: the text (empty: the picture form again), its font (not owned; null: the DC's) and the
  // border's colour; the glyph colour of SetColors is the text's.
  void SetCaption(const std::string& caption);
  const std::string& GetCaption() const;
  void SetCaptionFont(const CFont* font);
  void SetBorderColor(COLORREF border);
  // 0 or 1 (anything else is taken as 1).
  void SetState(int state);
  int GetState() const;

  // Draws the button into a printer or picture DC at (dx, dy), every pixel scale times larger. FALSE without a
  // DC, for a scale below 1, or when the button has no size.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  struct Impl;
  void Draw(CDC* dc, int scale, CPoint offset) const;
  void DrawCaption(CDC* dc, int scale, CPoint offset) const;
  std::unique_ptr<Impl> m_d;
};
