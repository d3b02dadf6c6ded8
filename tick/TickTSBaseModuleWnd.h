#pragma once
// CTickTSBaseModuleWnd: the cheque-rate time-and-sales module window (view kind 19): its pane, a
// CTickPaneTSModuleWnd, fills it with the detail page above the deal list. The list's "kinds&class" is the page
// link's extra text, so going back to the page shows the same rows.

#include <string>

#include "tick/TickChartBaseModuleWnd.h"

class CTickPaneTSModuleWnd;
class CTickTSModuleWnd;

class CTickTSBaseModuleWnd : public CTickChartBaseModuleWnd {
  DECLARE_DYNCREATE(CTickTSBaseModuleWnd, CTickChartBaseModuleWnd)
  CTickTSBaseModuleWnd();
  ~CTickTSBaseModuleWnd() override;

  CTickPaneTSModuleWnd& GetTSPane() const;
  // The pane's list, null before the pane made it.
  CTickTSModuleWnd* GetList() const;
  // The detail page's window in the pane, null when the program offers none.
  CWnd* GetDetailWnd() const;
  std::string GetTradeDateText() const;
  // The list's "kinds&class"; FALSE (empty) without a list.
  BOOL GetNavStateText(std::string& text) override;
  // The extra text of the history's current record back on the list: only a text with '&' changes it; TRUE when
  // a list took it.
  BOOL RestoreModuleParam();

  void InitialUpdate() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // A printed page has the title and time lines (the hour 0 to 23), then the pane: the detail page and the list.
  void PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) override;
};
