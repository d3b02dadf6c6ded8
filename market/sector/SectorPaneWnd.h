#pragma once
// CSectorPaneWnd: the pane of mode 9, the sectors of one classification of a market with live quotes. It builds
// the sectors from the market data's sector configuration into a symbol list, binds the market's national
// indices, keeps the order the user sorted them in and shows them as a grid and a column chart of one measure
// (change rate, volume share or its change since the day before), chosen on a tab strip or rotating by itself.

#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "market/sector/SectorConfig.h"
#include "market/sector/SectorOrder.h"
#include "pages/panes/PaneWnd.h"

class CSectorChart;
class CSectorDynamic;
class CSectorGrid;
class CSectorIdxInfo;
class CSectorIdxInfoFI;
class CSectorModeData;
class CSectorTab;
class CStockList;
class CCmdUI;

class CSectorPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CSectorPaneWnd, CPaneWnd)
  CSectorPaneWnd();
  ~CSectorPaneWnd() override;

  // Start-up: the pane takes mode 9's row of the pane classes.
  static bool Register();

  CSectorModeData* GetSectorModeData() const;

  // ---- What the child views read ------------------------------------------------------------------------------
  int GetSectorCount() const;
  int GetSectorListIndex(int position) const { return m_order.GetListIndex(position); }
  CStockKey* GetSectorKey(int position) const;
  BOOL GetSectorSymbol(int position, std::string& out) const;
  std::string GetSectorName(int position) const;
  int FindDisplayPosition(int listIndex) const;
  CStockKey* GetIndexKey(int n) const { return n == 0 || n == 1 ? m_indexKeys[n] : nullptr; }
  // The national indices the shares are reckoned against hold quotes: both for the mainland group, else the first.
  BOOL HasIndexQuotes() const;
  CStockList* GetSectorList() const { return m_list; }
  std::string GetMarketCode() const { return m_marketCode; }
  std::string GetMemberSymbols() const;
  const std::string& GetCaption() const { return m_caption; }
  BOOL IsIndexLess() const { return m_indexLess; }
  int GetSortDirection() const { return m_sortDirection; }
  const CSectorOrder& GetOrder() const { return m_order; }
  const CSectorConfig& GetConfig() const { return m_config; }
  BOOL IsBareFullScreen() const;
  BOOL IsBusy() const { return m_busy; }
  // A sector's name as its key holds it ("--" without a key).
  static std::string KeyName(const CStockKey* key);

  // ---- What the child views call ------------------------------------------------------------------------------
  void SetCurrentSector(int position);
  void SelectSector(const std::string& symbol);
  // A separator drag has begun and moved: the views skip their paints meanwhile.
  BOOL IsSplitterDragging() const { return m_buttonDown && m_moved ? TRUE : FALSE; }
  void SyncGridSelection();
  // The views that follow the active sector take it.
  void RefreshFollowers();
  // The scatter view picked a symbol: the index information shows it.
  void ShowSectorInfo(const std::string& symbol);
  // The upper index information's member changed: the lower one lists its peers again.
  void RefreshLowerInfo();
  // The key the index information follows: the selected sector's, or the upper view's active member's.
  static constexpr int kLinkedSector = 1;
  static constexpr int kLinkedMember = 2;
  CStockKey* GetLinkedKey(int kind) const;
  // The context menus of the grid (the sector's symbol menu only on its name: column 0) and of the chart (on a
  // name label); otherwise, or without a symbol menu, the pane's own menu at the screen point.
  void ShowGridContextMenu(CWnd* grid, CPoint screen, int position, int column, const CRect& cell);
  void ShowSectorMenu(CWnd* chart, CPoint screen, int position, const CRect& label);
  // The index information's menu: a member's symbol menu at its name cell; nothing without one.
  void ShowMemberMenu(CWnd* grid, CStockKey* member, const CRect& cell);
  void SetMenuSymbol(const std::string& symbol) { m_menuSymbol = symbol; }
  const std::string& GetMenuSymbol() const { return m_menuSymbol; }

  // ---- The views, for the frame and tests ----------------------------------------------------------------------
  CSectorGrid* GetGrid() const { return m_grid.get(); }
  CSectorChart* GetChart() const { return m_chart.get(); }
  CSectorTab* GetTab() const { return m_tab.get(); }
  CSectorDynamic* GetDynamic() const { return m_dynamic.get(); }
  CSectorIdxInfoFI* GetUpperInfo() const { return m_upperInfo.get(); }
  CSectorIdxInfo* GetLowerInfo() const { return m_lowerInfo.get(); }
  int GetTitleHeight();

  // ---- The separators of the right column ----------------------------------------------------------------------
  // The separators between the left and the right column, and the upper and lower one of the right column.
  static constexpr int kSplitVertical = 0;
  static constexpr int kSplitUpper = 1;
  static constexpr int kSplitLower = 2;
  static constexpr int kSplitCount = 3;
  // A drag stops this far from the client's sides, and the upper separator this far above the lower one.
  static constexpr int kSplitMargin = 50;
  static constexpr int kSplitLowerGap = 20;
  const CRect& GetSplitterRect(int which) const { return m_splitRects[which]; }
  double GetVerticalRatio() const { return m_verticalRatio; }
  double GetUpperRatio() const { return m_upperRatio; }
  double GetLowerRatio() const { return m_lowerRatio; }
  int GetFocusChild() const { return m_focusChild; }
  BOOL IsIdxInfoShown() const { return m_idxInfoShown; }
  void CalcSplitterRects(int width, int height);
  void ResetSplitRatios();
  void LoadSplitRatios();
  void SaveSplitRatios();
  void CancelSplitterDrag();

  // ---- Data (the sector list, sorting, notifications) ---------------------------------------------------------
  void LoadSectorConfig();
  BOOL LoadSectorList();
  void BindIndexKeys();
  void StartData();
  void ResetSectors();
  void SetupGrid();
  void SortSectors(int column);
  void OnSortColumn(int column);
  LRESULT OnHqDataNotify(int type, const void* payload);

  // ---- Layout and measure --------------------------------------------------------------------------------------
  void RecalcLayout(int width, int height);
  void SwitchType(BOOL previous);
  void RefreshTypeView();
  void OnTypeTabChanged();
  void SetBusy(BOOL busy) { m_busy = busy; }

  // ---- The pane framework's operations ------------------------------------------------------------------------
  void InitialUpdate() override;
  void OnModeDataChanged(CModeData* copy) override;
  void OnPaneContextMenu(CPoint screen) override;
  void OnDraw(CDC* dc) override;
  void PrintContent(CDC* dc, int scale) override;
  BOOL IsToolKeyMessage(const MSG* msg) const override;
  void OnSuspend(BOOL suspend) override;
  std::string GetTitle(BOOL full) override;
  void ActivateData(BOOL active) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Notes which child a press went to, so the keys follow it.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnTimer(UINT_PTR id) override;

 private:
  void LoadSectorNames();
  void DropUnknownMembers();
  CStockKey* BindIndexKey(const std::string& symbol);
  void ReleaseList();
  void DrawTitle(CDC* dc);
  void RepaintViews();
  void RestartRotationTimer();
  // The index information follows the settings: filled while shown, emptied while not.
  void ActivateIdxInfo();
  // The index information takes the settings' tabs, header and change signs.
  void ApplyIdxInfoSettings();
  void AdvanceType();
  // The child the keys and the wheel go to: the view the last press went to, null for the pane's own.
  CWnd* FocusedChild() const;
  // The two index-information views, upper first.
  std::vector<CSectorIdxInfo*> InfoViews() const;
  // After one sector's quote: its row, its chart column (the whole chart when the range grew), its marks.
  void TakeSectorQuote(int listIndex, BOOL anyUpdate);
  void TakeIndexNotify(int type, const void* payload);
  void TakeLateSectorQuotes();
  // Command 6115: the mode's sheet on a copy of the settings (nothing until the sheet is handed down).
  void EditSettings();
  // Rebuilds exactly what differs between the settings before the sheet and the pane's settings now.
  void ApplyChangedSettings(const CSectorModeData& before);
  void OnFontCommand(UINT id);
  // The sector's symbol menu tracked at a corner (screen); FALSE when there is none to show.
  BOOL TrackSectorMenu(CWnd* owner, CPoint corner, int position, BOOL withList, BOOL rightButton);
  BOOL TrackSymbolMenu(CWnd* owner, CPoint corner, CStockKey* key, BOOL withList, BOOL rightButton);
  void OnAddToSymbolList();
  // 7502 to 7506: a display setting switched; the menu's check of one.
  void OnToggle(UINT id);
  BOOL OnUpdateSectorCommand(CCmdUI& cmdUI);
  void Relayout();
  void DrawSplitters(CDC* dc);
  // A reload's keys, the national indices' and the sectors': their quotes and trades taken anew.
  void ReloadKeys();
  void DrawSplitTracker();
  BOOL TrackSplitter(CPoint point);
  void UpdateSplitterCursor(CPoint point);

  std::unique_ptr<CSectorChart> m_chart;
  std::unique_ptr<CSectorGrid> m_grid;
  std::unique_ptr<CSectorTab> m_tab;
  std::unique_ptr<CSectorDynamic> m_dynamic;
  std::unique_ptr<CSectorIdxInfoFI> m_upperInfo;
  std::unique_ptr<CSectorIdxInfo> m_lowerInfo;
  CSectorOrder m_order;
  CStockList* m_list = nullptr;
  CStockKey* m_indexKeys[2] = {nullptr, nullptr};
  CStockkeyPoolMgr m_indexPool;
  CStockkeyPoolMgr m_sectorPool;
  int m_quoteList = 0;
  int m_sortColumn = -1;
  int m_sortDirection = 0;
  std::vector<std::string> m_members;
  std::string m_marketCode;
  std::string m_caption;
  std::vector<std::string> m_names;
  BOOL m_indexLess = FALSE;
  CSectorConfig m_config;
  BOOL m_busy = FALSE;
  int m_selectedPosition = 0;
  std::string m_menuSymbol;
  // The separators now and as last drawn; the drag (0 none, else the separator + 1).
  CRect m_splitRects[kSplitCount];
  CRect m_drawnRects[kSplitCount];
  int m_dragSplitter = 0;
  BOOL m_buttonDown = FALSE;
  BOOL m_moved = FALSE;
  BOOL m_trackerShown = FALSE;
  CRect m_trackerRect;
  double m_verticalRatio = 0.5;
  double m_upperRatio = 0.5;
  double m_lowerRatio = 0.66;
  // The child the last press went to: 1 the upper, 2 the lower index information, 3 the scatter view, 0 other.
  int m_focusChild = 0;
  BOOL m_idxInfoShown = FALSE;
  // The settings as they were when the sheet opened.
  std::unique_ptr<CSectorModeData> m_before;
};
