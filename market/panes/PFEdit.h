#pragma once
// CPFEdit: the box of the performance pane's date-range bar that shows the range compared over, "yyyy/mm/dd -
// yyyy/mm/dd". It only shows: the user can neither type into it nor put a caret in it; the bar sets its dates.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Rect.h"

class CDC;

class CPFEdit : public CEdit {
 public:
  // A centred, display-only child box of the parent.
  BOOL Create(const CRect& rect, CWnd* parent, UINT id);

  // Keeps the range and shows it. FALSE, nothing changed, for a month outside 1 to 12 or a day outside 1 to 31
  // at either end.
  BOOL SetDates(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay);
  // The range's text: each date as "%04d/%02d/%02d", joined by " - ".
  static std::string FormatRange(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay);
  int GetFromYear() const { return m_fromYear; }
  int GetFromMonth() const { return m_fromMonth; }
  int GetFromDay() const { return m_fromDay; }
  int GetToYear() const { return m_toYear; }
  int GetToMonth() const { return m_toMonth; }
  int GetToDay() const { return m_toDay; }

  // Draws the box into a printer or picture DC with its top-left at (x, y): its client rectangle two pixels
  // taller, a sunk frame, and inside it the range in black on white in the font given (the bar's range font).
  void DrawForPrint(CDC& dc, int x, int y, CFont* font) const;

 protected:
  // Typing, clicks and double clicks go nowhere: the box is the bar's display.
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  BOOL IsTextAcceptable(const std::string& text) const override;

 private:
  int m_fromYear = 0;
  int m_fromMonth = 0;
  int m_fromDay = 0;
  int m_toYear = 0;
  int m_toMonth = 0;
  int m_toDay = 0;
};
