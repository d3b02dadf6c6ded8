#pragma once
// CGridButtonCtrlQT: the product buttons of the quick-trade futures and options bar: the grid of button cells,
// drawn in the font the bar gives it, its rows at least as high as that font's text times the height ratio. A
// font change tells the bar (event 4), which lays the cells out again.

#include "ext/ui/GridButtonCtrl.h"
#include "platform/ui/Font.h"

class CGridButtonCtrlQT : public CGridButtonCtrl {
 public:
  // The cell font; its text height is remembered for the rows' height.
  void SetGridFont(const LOGFONT& font);
  int GetFontHeight() const { return m_fontHeight; }
  // Whether a font change is remembered and told to the parent (the stock bar's grid does neither).
  void SetNotifyFontChange(bool on) { m_notifyFont = on; }

 protected:
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override;
  void DrawCell(int row, int column, const CRect& cell, CDC& dc) override;

 private:
  CFont m_font;
  int m_fontHeight = 0;
  bool m_notifyFont = true;
};
