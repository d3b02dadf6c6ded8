#pragma once
// CSplitPageView: the page window of a split page. Its frames are tick panes built from a named layout, and
// they step through one watch list a page of symbols at a time (Page Up / Page Down, commands 6204 and 6205).
// A symbol typed into the page goes to the active frame and to the frame of the other row in its column. The
// settings live as XML text in the page's SplitData (SplitPageSettings).

#include <memory>
#include <string>
#include <vector>

#include "pages/window/PageViewWnd.h"
#include "platform/ui/Rect.h"
#include "pages/window/SplitPageSettings.h"

class CMenu;
class CStockList;

class CSplitPageView : public CPageViewWnd {
  DECLARE_DYNCREATE(CSplitPageView, CPageViewWnd)
  CSplitPageView();
  ~CSplitPageView() override;

  const SplitPageSettings& GetSettings() const { return m_settings; }
  BOOL IsSpecialPage() const { return m_settings.IsSpecial(); }
  // The symbols of the bound watch list (none without one).
  std::vector<std::string> ReadList() const;
  // Binds the watch list again: the id is validated by the stock manager (a changed text is stored) and the
  // live list kept until the next binding or the view's end.
  void BindList();
  // Pages forward (TRUE) or backward through the list, then the frames show the new page.
  void PageSymbols(BOOL forward);
  // Every tick frame shows the symbol of its list position (or "Blank" without a title).
  void AssignSymbols();
  // Makes the page's frames again from the layout of the current count, back at the start of the list with
  // the first frame active; FALSE when the layout cannot be built.
  BOOL Rebuild();

  // Command 6115: the settings sheet on a copy of the settings; OK stores the copy and rebuilds the page
  // (always, even unchanged), Cancel changes nothing. FALSE when it did not end with OK.
  BOOL RunSettingsSheet();
  // The split page's menu (9752 on the special page, else 9751), as the context menu builds it before it is
  // shown: its items carry the view's command states.
  std::unique_ptr<CMenu> BuildSplitMenu();
  // WM_CONTEXTMENU from a pane at a screen point: the frame under the point becomes active (unless a frame
  // is zoomed), and the chosen command of the menu runs.
  void ShowSplitMenu(CPoint screen);

  void InitialUpdate() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // The split page's own command states first, then the page window's.
  BOOL UpdateCommand(CCmdUI& cmdUI) override;
  BOOL UpdateSplitCommand(CCmdUI& cmdUI);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // Stores the settings as the page's SplitData and marks the document modified (level 2).
  void Save();
  LRESULT RouteSymbol(WPARAM wParam, LPARAM lParam);
  // Sends a sub-chart command to every frame of the active row and keeps the row's new sub chart.
  void ApplySubChart(int command);
  int ActiveRowFirst() const;
  // 6105-6107 go to the active pane of every frame; the active pane's new size becomes the page's.
  void ApplyFontCommand(UINT command);
  // 6199 through the page window, then the page keeps the active pane's fonts.
  void ApplySystemFonts();
  // A split-page command of the menu or the command road; FALSE when it is not one of its own.
  BOOL RunSplitCommand(UINT command);
  LRESULT OnListID(WPARAM wParam);
  LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
  void ReleaseList();

  SplitPageSettings m_settings;
  CStockList* m_list = nullptr;
};
