#pragma once
// CSplitPageView: the page window of a split page. Its frames are tick panes built from a named layout, and
// they step through one watch list a page of symbols at a time (Page Up / Page Down, commands 6204 and 6205).
// A symbol typed into the page goes to the active frame and to the frame of the other row in its column. The
// settings live as XML text in the page's SplitData (SplitPageSettings).

#include <string>
#include <vector>

#include "pages/window/PageViewWnd.h"
#include "pages/window/SplitPageSettings.h"

class CSplitPageView : public CPageViewWnd {
  DECLARE_DYNCREATE(CSplitPageView, CPageViewWnd)
  CSplitPageView();
  ~CSplitPageView() override;

  const SplitPageSettings& GetSettings() const { return m_settings; }
  BOOL IsSpecialPage() const { return m_settings.IsSpecial(); }
  // The symbols of the watch list, read again from the stock manager.
  std::vector<std::string> ReadList() const;
  // Pages forward (TRUE) or backward through the list, then the frames show the new page.
  void PageSymbols(BOOL forward);
  // Every tick frame shows the symbol of its list position (or "Blank" without a title).
  void AssignSymbols();
  // Makes the page's frames again from the layout of the current count, back at the start of the list with
  // the first frame active; FALSE when the layout cannot be built.
  BOOL Rebuild();

  void InitialUpdate() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL UpdateSplitCommand(CCmdUI& cmdUI);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // Stores the settings as the page's SplitData and marks the document modified (level 2).
  void Save();
  LRESULT RouteSymbol(WPARAM wParam, LPARAM lParam);
  // Sends a sub-chart command to every frame of the active row and keeps the row's new sub chart.
  void ApplySubChart(int command);
  int ActiveRowFirst() const;

  SplitPageSettings m_settings;
};
