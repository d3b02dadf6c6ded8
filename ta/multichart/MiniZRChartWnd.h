#pragma once
// CMiniZRChartWnd: the floating mini chart's one child: it holds the symbol's key as a mini-trade quote window
// does and shows the symbol's quote board over its intraday chart.

#include "trade/minitrade/MiniTradeQuoteWnd.h"

class CMiniZRQuoteWnd;
class CMiniZRTickChartWnd;

class CMiniZRChartWnd : public CMiniTradeQuoteWnd {
 public:
  // The chart's settings: layout 2, volume 3.
  static constexpr int kLayout = 2;
  static constexpr int kVolume = 3;

  CMiniZRChartWnd();

  // The windows it shows; null before they are made.
  CMiniZRQuoteWnd* GetQuoteWnd() const;
  CMiniZRTickChartWnd* GetTickChartWnd() const;
  // The two operations the window adds: it is a floating chart and takes its symbol from its dialog.
  virtual bool IsFloatingChart() const { return true; }
  virtual bool TakesDialogSymbol() const { return true; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;

 private:
  bool m_registered = false;
};
