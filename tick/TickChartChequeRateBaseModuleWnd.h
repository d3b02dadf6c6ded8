#pragma once
// CTickChartChequeRateBaseModuleWnd: the bills-rate module window (view kind 18): the filter page in the top third,
// the chart's pane below it. It keeps the deal filters the page sets (kinds, classes, terms): a filter text from
// the page, or from the page's link, replaces them whole and makes the chart build its series again. The page's
// link keeps the filter as its extra text, so a reopened page shows the same deals.

#include <string>

#include "tick/BillsRateSeries.h"
#include "tick/TickChartBaseModuleWnd.h"

class ITickChequeRateFilterView;

class CTickChartChequeRateBaseModuleWnd : public CTickChartBaseModuleWnd {
  DECLARE_DYNCREATE(CTickChartChequeRateBaseModuleWnd, CTickChartBaseModuleWnd)
  CTickChartChequeRateBaseModuleWnd();
  ~CTickChartChequeRateBaseModuleWnd() override;

  const CBillsRateFilter& GetFilter() const { return m_filter; }
  // A filter text: only three parts of digits and commas are taken (anything else changes nothing, FALSE); the
  // chart then builds its series with the new filters.
  BOOL ApplyFilterText(const std::string& text);
  // The filter window, null when the program offers none.
  CWnd* GetFilterWnd() const { return m_filterWnd; }
  // The page's link keeps the filter text the page last sent.
  BOOL GetNavStateText(std::string& text) override;

  void InitialUpdate() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The filter window over the top third of the client, the pane below it.
  void LayoutChildren() override;
  // The filter window prints above the pane, both at the module's scale.
  void PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) override;

 private:
  ITickChequeRateFilterView* FilterView() const;
  // The drawing tool in use on the pane's chart is put down at its latest point before the series change.
  void ReleasePaneTool();

  CBillsRateFilter m_filter;
  CWnd* m_filterWnd = nullptr;  // a child: destroyed with the window, which deletes it
};
