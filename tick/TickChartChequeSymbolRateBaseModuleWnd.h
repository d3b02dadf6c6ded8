#pragma once
// CTickChartChequeSymbolRateBaseModuleWnd: the first term-rate module window (view kind 20): a control bar at the
// top choosing one of five term-rate symbols and showing the trade date its chart reports, the chart's pane
// below it. The bar's fonts follow the font commands with a size of their own.

#include <string>

#include "config/FontSize.h"
#include "pages/modules/CtrlWnd.h"
#include "tick/TickChartBaseModuleWnd.h"

class CTickChartChequeSymbolRateBaseModuleWnd : public CTickChartBaseModuleWnd {
  DECLARE_DYNCREATE(CTickChartChequeSymbolRateBaseModuleWnd, CTickChartBaseModuleWnd)
  CTickChartChequeSymbolRateBaseModuleWnd();
  ~CTickChartChequeSymbolRateBaseModuleWnd() override;

  CCtrlWnd& GetBar() { return m_bar; }
  // The command (3203 to 3207) of a symbol among the five terms, ignoring case; 3203 for any other.
  static UINT CommandOfSymbol(const std::string& symbol);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void LayoutChildren() override;
  void PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) override;

 private:
  void ApplyBarColors();
  void ApplyBarFonts();

  CCtrlWnd m_bar;
  CFontSize m_barFont;
};
