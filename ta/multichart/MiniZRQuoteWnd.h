#pragma once
// CMiniZRQuoteWnd: the floating mini chart's quote board: only the symbol's quote lines, over the chart's
// gradient, as high as the symbol's rows ask (half of them: the board shows its items in pairs).

#include "tick/miniquote/MQTickQuoteWnd.h"

class CMiniZRQuoteWnd : public CMQTickQuoteWnd {
  DECLARE_DYNCREATE(CMiniZRQuoteWnd, CMQTickQuoteWnd)

  void OnDraw(CDC* dc) override;
  // 5 + the row height x the half of the symbol's row count (3 rows for a symbol type above 41); 5 without one.
  int CalcTextMetrics(CDC* dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // How often the board was reloaded (WM_PANE_RELOAD, the dialog's F5).
  int GetReloadCount() const { return m_reloads; }

 private:
  int m_reloads = 0;
};
