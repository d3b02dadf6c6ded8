#pragma once
// CTickPaneTSModuleWnd: the tick pane inside the cheque-rate time-and-sales module window. It carries its own
// settings as every module pane does, shows the deal list, and above the list the module's detail page in a band
// of eight lines. The page sends its filter straight to the list; the pane hands the page its trade date on every
// paint and every three seconds, and passes it colour changes and the font commands.

#include <string>

#include "tick/TickChartPaneModuleWnd.h"

class CTickTSModuleWnd;
class ITickChequeRateFilterView;

class CTickPaneTSModuleWnd : public CTickChartPaneModuleWnd {
  DECLARE_DYNCREATE(CTickPaneTSModuleWnd, CTickChartPaneModuleWnd)
  CTickPaneTSModuleWnd();
  ~CTickPaneTSModuleWnd() override;

  // The deal list, null before the pane made it.
  CTickTSModuleWnd* GetList() const;
  // The detail page's window, null when the program offers none.
  CWnd* GetDetailWnd() const { return m_detailWnd; }
  // The band the detail page takes: its lines times the larger of the minimum line and the title's height, plus
  // the padding.
  static int DetailBandHeight(int titleHeight);
  // The trade date (field 3 of the pane's key) as the detail page's script takes it; "--/--/--" without a key.
  std::string GetTradeDateText() const;
  void PushQuoteDate();

  void InitialUpdate() override;
  // The pane as printed, with the detail page at its place above the list.
  void PrintContent(CDC* dc, int scale) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  int PlaceTopBand(const CRect& area) override;

 private:
  ITickChequeRateFilterView* DetailView() const;

  CWnd* m_detailWnd = nullptr;  // a child: destroyed with the pane, which deletes it
};
