#pragma once
// CMiniZRTickChartWnd: the floating mini chart's intraday chart of the symbol: the tick pane's chart, drawn
// as its board is, and reloaded with it.

#include "tick/miniquote/MQTickChartWnd.h"

class CMiniZRTickChartWnd : public CMQTickChartWnd {
  DECLARE_DYNCREATE(CMiniZRTickChartWnd, CMQTickChartWnd)

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int GetReloadCount() const { return m_reloads; }

 private:
  int m_reloads = 0;
};
