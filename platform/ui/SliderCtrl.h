#pragma once
// A horizontal track bar in Win32 terms: a position inside a range, clamped to it. A move by the user tells the
// parent WM_HSCROLL with SB_THUMBPOSITION and the position in the high word of wParam and the bar's handle in
// lParam, then SB_ENDSCROLL; a position set from code tells nothing, as on Windows.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CSliderCtrl : public CWnd {
 public:
  CSliderCtrl();
  ~CSliderCtrl() override;

  BOOL CreateSlider(CWnd* parent, UINT id, const CRect& rect);
  // A range whose upper end lies below its lower end becomes the single value lower.
  void SetRange(int lower, int upper, BOOL redraw = TRUE);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int pos);
  int GetPos() const;
  // The user drags the bar to the position (clamped): the parent hears it as from the mouse.
  void SetPosAsUser(int pos);

 private:
  void TellParent(UINT code, int pos);

  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
