#pragma once
// CMiniZRQuoteWnd: the floating mini chart's quote board: only the symbol's quote lines, over the chart's
// gradient, as high as the symbol's rows ask (half of them: the board shows its items in pairs). Its prices take
// no clicks (the mini chart orders through its own dialog), and a row's spare width widens its values.

#include <array>

#include "tick/miniquote/MQTickQuoteWnd.h"

class CMiniZRQuoteWnd : public CMQTickQuoteWnd {
  DECLARE_DYNCREATE(CMiniZRQuoteWnd, CMQTickQuoteWnd)

  // 5 + the row height x the half of the symbol's row count (3 rows for a symbol type above 41); 5 without one.
  int CalcTextMetrics(CDC* dc) override;
  BOOL IsPriceClickEnabled() override { return FALSE; }
  // The quote lines of the symbol's layout row, the bar row and the levels left out.
  void DrawAll(CDC* dc, const CRect& inner, const CRect& clip) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // How often the board was reloaded (WM_PANE_RELOAD, the dialog's F5).
  int GetReloadCount() const { return m_reloads; }

  // The row's spare width (the width less every caption, value and the board's three gaps) in equal shares added
  // to the two value columns when there is any; the columns keep their measured widths otherwise.
  static QuotePairColumns ShareSpareWidth(int width, const std::array<int, 4>& measured);

 protected:
  void OnDraw(CDC* dc) override;
  QuotePairColumns FitPairColumns(int width, const std::array<int, 4>& measured) override {
    return ShareSpareWidth(width, measured);
  }

 private:
  int m_reloads = 0;
};
