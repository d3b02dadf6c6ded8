#pragma once
// CTickChartChequeAccRateBaseModuleWnd: the second term-rate module window (view kind 21): a button bar at the
// top choosing one of five term-rate symbols, with the trade date its chart writes into the bar, and the chart's
// pane below it. The bar lays itself out from the pane's fonts.

#include <string>

#include "pages/modules/BtnWnd.h"
#include "tick/TickChartBaseModuleWnd.h"

class CTickChartChequeAccRateBaseModuleWnd : public CTickChartBaseModuleWnd, public IBtnWndOwner {
  DECLARE_DYNCREATE(CTickChartChequeAccRateBaseModuleWnd, CTickChartBaseModuleWnd)
  CTickChartChequeAccRateBaseModuleWnd();
  ~CTickChartChequeAccRateBaseModuleWnd() override;

  CbtnWnd& GetBar() { return m_bar; }
  // The bar's date field shows the text (the chart writes it after each notification).
  void ShowDate(const std::string& text);
  // Fills the client with the background colour (kept for printing hosts; the window itself paints nothing).
  virtual void FillBackground(CDC* dc);

  // ---- IBtnWndOwner ----
  CModeData* GetBarModeData() override;
  // Button n shows term n, and the bar the date of the newly bound symbol.
  void OnBarButton(int index) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void LayoutChildren() override;
  // A printed page (info given) carries a title line and the print time above the bar and the pane.
  void PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) override;

 private:
  CbtnWnd m_bar;
};
