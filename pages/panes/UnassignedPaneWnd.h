#pragma once
// CUnassignedPaneWnd: the pane of mode 0, shown by a new tab, a new frame or an emptied pane until the user
// gives it a mode. It draws the mode's name large inside a box that turns from raised to sunken every second,
// shows a hand cursor, and asks its frame for the mode wizard on a click, a double click or Enter. It needs no
// market data, so it does not register with the stock manager.

#include "pages/panes/PaneWnd.h"

class CUnassignedPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CUnassignedPaneWnd, CPaneWnd)
  CUnassignedPaneWnd() = default;

  // Draws the whole client area: background, the name centred in the chosen size, the blinking box. A
  // printing DC measures the size afresh; the screen uses the size chosen at the last resize.
  virtual void DrawPlaceholder(CDC* dc, BOOL printing);
  void OnDraw(CDC* dc) override;
  void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) override;
  void PrintContent(CDC* dc, int scale) override;

  // The largest of the sizes 10, 20 and 32 (tried in that order) at which the mode name is at most two
  // thirds of the client width; 10 when none fits. Measured on the DC, or on a screen DC without one.
  int ChooseFontSize(CDC* dc);
  // The size the screen drawing uses (0 until the first resize).
  int GetFontSize() const { return m_nFontSize; }
  // Whether the box looks raised (it is inverted by every blink).
  BOOL IsBlinkOn() const { return m_bBlinkOn; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

 private:
  BOOL m_bBlinkOn = FALSE;
  int m_nFontSize = 0;
};

// A variant registered by name only: it fills its area with the background colour, ignores left clicks and
// context menus and leaves the cursor as it is.
class CUnassignedPaneWnd_UnUsed : public CUnassignedPaneWnd {
  DECLARE_DYNCREATE(CUnassignedPaneWnd_UnUsed, CUnassignedPaneWnd)
  CUnassignedPaneWnd_UnUsed() = default;

  void DrawPlaceholder(CDC* dc, BOOL printing) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
};
