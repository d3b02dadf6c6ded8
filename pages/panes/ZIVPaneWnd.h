#pragma once
// ZIVPaneWnd: the pane of mode 5, the time and sales of a whole symbol list. It binds the live list its settings
// name, keeps the quotes of every list symbol subscribed through its pool, and hosts one view (the real-time
// monitor grid, the match grids or the match marquee, chosen by the settings and made by run-time class) that it
// gives its rectangles and relays the data notifications to; around it the pane draws the title strip and keeps
// the vertical scroll bar and the two column arrows the monitor grid uses. It also answers the views' column
// vocabulary (ZIVColumns.h).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneWnd.h"

class CCmdUI;
class CColorSet;
class CFlatScrollbar;
class CGrid;
class CStockKey;
class CStockList;
class IZIVMonitorGrid;
class IZRRTMonitortUI;
class ZIVArrowButton;
class ZIVModeData;

class ZIVPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(ZIVPaneWnd, CPaneWnd)
  ZIVPaneWnd();
  ~ZIVPaneWnd() override;

  // Start-up: the pane takes mode 5's row of the pane classes.
  static bool Register();

  ZIVModeData* GetZIVModeData() const;
  // ---- What the views ask of the pane ----
  int GetColumnCode(int column) const;
  int GetColumnField(int column) const;
  std::string GetColumnTitle(int code) const;
  CStockList* GetBoundList() const { return m_list; }
  // Prints one grid of the view into a DC at its place in the pane, every pixel scale times larger.
  void PrintGrid(CDC& dc, CGrid& grid, int scale) const;
  CStockkeyPoolMgr& GetPool() { return m_pool; }
  // The list entry a quote or tick notification names, its key pooled (so its trades stay subscribed); -1 for
  // another notification or a symbol not in the list.
  int FindTradeEntry(int type, const void* payload);
  // Changes of the list's symbols and groups concern every view: the pane keeps their texts and rebuilds.
  static BOOL IsListChangeNotify(int type);
  BOOL GetFreezeState() const { return m_freeze; }
  void SetPickedText(const std::string& text) { m_pickedText = text; }
  const std::string& GetPickedText() const { return m_pickedText; }
  CFontRef GetTitleFont() const;
  CColorSet* GetColorSet() const { return m_colors; }
  void RecalcLayout();
  // The scroll range of the monitor grid's rows; -1 leaves a value unchanged.
  void SetScrollRange(int maximum, int position, int page);
  void ShowListSymbolMenu(CPoint screen, int entry);
  void ShowSymbolTextMenu(CPoint screen, int symbolType, int subType, const std::string& symbol);
  // A double click of the monitor grid shows the title strip when it is off.
  void ShowTitleOnDoubleClick();

  // ---- State for the frame and tests ----
  IZRRTMonitortUI* GetView() const { return m_view.get(); }
  // The monitor grid's own operations (null unless the view is a monitor grid).
  IZIVMonitorGrid* GetMonitor() const;
  const CRect& GetTitleButtonRect() const { return m_titleButton; }
  ZIVArrowButton* GetArrow(BOOL right) const { return right ? m_right.get() : m_left.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scroll.get(); }
  const std::string& GetPickedSymbol() const { return m_pickedSymbol; }
  // The symbol under the mouse in a view, which the symbol commands act on.
  void SetPointedSymbol(const std::string& symbol) { m_pickedSymbol = symbol; }
  const std::vector<std::string>& GetListSymbols() const { return m_listSymbols; }
  BOOL IsQuotesSubscribed() const { return m_subscribed; }
  int GetQuoteList() const { return m_quoteList; }
  const CRect& GetTitleRect() const { return m_titleRect; }
  CRect GetViewRect() const;
  const std::map<int, std::string>& GetChangeTexts() const { return m_changeTexts; }
  // How many times the view was built (rebuilds included) and the merged refresh requests handled.
  int GetBuildCount() const { return m_builds; }
  int GetRefreshCount() const { return m_refreshes; }
  // The pane menu (menu 9001) with its states set; the caller shows it.
  std::unique_ptr<CMenu> BuildPaneMenu();
  BOOL OnUpdateZIVCommand(CCmdUI& cmdUI);
  // Applies a settings copy against the pane's settings (old against new) as the sheet's OK does.
  void ApplySettingsCopy(const ZIVModeData& copy);

  // ---- The pane framework's operations ----
  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void PrintContent(CDC* dc, int scale) override;
  void OnModeDataChanged(CModeData* copy) override;
  void OnSuspend(BOOL) override {}
  std::string GetTitle(BOOL full) override;
  void ActivateData(BOOL active) override;
  void ApplySettings() override;
  CListID* GetListID() override;
  void OnPaneContextMenu(CPoint screen) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  BOOL IsMonitor() const;
  // The view build of the initial update and of every rebuild.
  void BuildView();
  void RebuildOnDemand();
  void ReleaseList();
  void JoinListSymbols();
  void Subscribe(BOOL on);
  LRESULT OnDataNotify(int type, const void* payload);
  LRESULT OnKvsNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaneListID(const CListID* id);
  void OnVScroll(int code, int position);
  // The monitor grid's part of the layout: the title button, the scroll bar and the column arrows.
  void LayOutMonitor(IZIVMonitorGrid& grid, const CRect& area, const CRect& view);
  void UpdateArrows();
  // Commands 8068 and 8069: the grid's columns one to the left or the right.
  void ScrollGridColumns(UINT id);
  // The header notices of the monitor grid; FALSE for any other notice.
  BOOL OnGridNotify(WPARAM kind, const NMHDR* header);
  void EditSettings();
  void SetColumns(int columns);
  void SetSpeed(UINT command);
  std::string ListDisplayName(const CListID& id) const;
  std::unique_ptr<IZRRTMonitortUI> MakeView() const;
  // The symbol menus' end: the add item and the send-price item, tracked with the view frozen, the command run.
  void TrackSymbolMenu(CMenu* menu, CPoint screen, const CStockKey* key);

  std::unique_ptr<IZRRTMonitortUI> m_view;
  std::string m_pickedSymbol;
  CStockList* m_list = nullptr;
  CStockkeyPoolMgr m_pool;
  BOOL m_poolNamed = FALSE;
  int m_quoteList = 0;
  BOOL m_freeze = FALSE;
  std::string m_pickedText;
  int m_pickedEntry = -1;
  CColorSet* m_colors = nullptr;
  BOOL m_subscribed = FALSE;
  std::unique_ptr<CFlatScrollbar> m_scroll;
  std::unique_ptr<ZIVArrowButton> m_left;
  std::unique_ptr<ZIVArrowButton> m_right;
  std::map<int, std::string> m_changeTexts;
  BOOL m_closing = FALSE;
  CRect m_titleRect;
  CRect m_titleButton;
  std::vector<std::string> m_listSymbols;
  CListID m_listId;
  int m_builds = 0;
  int m_refreshes = 0;
};
