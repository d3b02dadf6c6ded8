#pragma once
// CTickTSBaseModuleWnd: the cheque-rate time-and-sales module window (view kind 19): the detail page in a band
// of eight lines at the top, the module pane with its list below it. The page's filter text goes on to the list;
// the list's "kinds&class" is the page link's extra text, so going back to the page shows the same rows.

#include <string>

#include "tick/TickChartBaseModuleWnd.h"

class CTickTSModuleWnd;

class CTickTSBaseModuleWnd : public CTickChartBaseModuleWnd {
  DECLARE_DYNCREATE(CTickTSBaseModuleWnd, CTickChartBaseModuleWnd)
  CTickTSBaseModuleWnd();
  ~CTickTSBaseModuleWnd() override;

  // The pane's list, null before the pane made it.
  CTickTSModuleWnd* GetList() const;
  // The detail page's window, null when the program offers none.
  CWnd* GetDetailWnd() const { return m_detailWnd; }
  // The band the detail page takes: its lines times the larger of the minimum line and the title's height, plus
  // the padding.
  static int DetailBandHeight(int titleHeight);
  // The list's "kinds&class"; FALSE (empty) without a list.
  BOOL GetNavStateText(std::string& text) override;
  // The extra text of the history's current record back on the list: only a text with '&' changes it; TRUE when
  // a list took it.
  BOOL RestoreModuleParam();
  // The pane's trade date (field 3 of its key) to the detail page's script; "--/--/--" without a key.
  std::string GetTradeDateText() const;
  void PushQuoteDate();

  void InitialUpdate() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void LayoutChildren() override;
  // A printed page has the title and time lines (the hour 0 to 23), then the detail page and the list.
  void PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) override;

 private:
  CWnd* m_detailWnd = nullptr;  // a child: destroyed with the window, which deletes it
};
