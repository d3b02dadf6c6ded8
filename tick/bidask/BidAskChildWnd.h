#pragma once
// CBidAskChildWnd: the base window of the bid/ask pane's chart: a drawing-tool host with one number of its own
// that paints nothing itself. The pane's split window makes it by class and owns it (it deletes its panes), so
// unlike a plain child window it does not delete itself when its window goes.

#include "pages/tools/ToolPaneBase.h"

class CBidAskChildWnd : public CToolPaneBase {
  DECLARE_DYNCREATE(CBidAskChildWnd, CToolPaneBase)
  CBidAskChildWnd() = default;

  int GetValue() const { return m_value; }
  void SetValue(int value) { m_value = value; }

 protected:
  void OnPaint(CDC& dc) override;

 private:
  int m_value = 0;
};
