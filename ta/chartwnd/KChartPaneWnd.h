#pragma once
// CKChartPaneWnd: the pane of mode 10, a live K-line chart of its symbol. It hosts one chart window chosen by
// the main chart type of the current frequency, an inspector strip at the left behind a draggable splitter, a
// horizontal and a vertical flat scroll bar and six icon buttons in the bottom-right corner. It binds the
// settings' symbol to one pooled stock key, keeps the settings' symbol list for stepping through symbols and
// the live buffer of the symbol's last three bars, and relays page messages, data notifications, settings
// changes, scrolling and keys to the chart window.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/KBarRecord.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollInfo.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/chartwnd/KChartLiveBuffer.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "data/StockTable.h"

class CCmdUI;
class CInspectWnd;
class CKBCmdInterface;
class CKChartStyleStore;
class CMenu;
class CSingleDBChecker;
class CKChartModeData;
class CKeyBoardMap;
class CListID;
class CStockKey;
class CStockList;
class CStockkeyPoolMgr;
class CTABaseWnd;
class CToolTipCtrl;

class CKChartPaneWnd : public CPaneWnd, public CKChartPaneHost {
  DECLARE_DYNCREATE(CKChartPaneWnd, CPaneWnd)
  CKChartPaneWnd();
  ~CKChartPaneWnd() override;

  // Makes this class the window class of mode 10 and registers the chart window classes it makes by name
  // (start-up).
  static bool Register();
  // The run-time class of a main chart type's window, looked up by class name: types 0-2 the bar chart, 3, 4 and
  // 6 the point-and-figure, duel and three-line-break windows once their classes are registered; null for 5,
  // above 6 and for a class not registered.
  static const CRuntimeClass* GetChartClass(int mainType);

  // ---- CKChartPaneHost: what the chart window asks of its pane ------------------------------------------------
  CKChartModeData* GetKModeData() override;
  CStockKey* GetStockKey() override;
  int GetDataFreq(CStockKey* key, CKChartModeData* data) override;
  BOOL IsActiveKPane() const override;
  BOOL IsMenuTracking() const override { return m_menuTracking; }
  BOOL GetChartScrollInfo(SCROLLINFO& info) const override;
  void SetChartScrollInfo(const SCROLLINFO& info) override;
  BOOL GetChartVScrollInfo(SCROLLINFO& info) const override;
  void SetChartVScrollInfo(const SCROLLINFO& info) override;
  void* GetPageSplitObject() const override;
  BOOL GetPreNotifyQuote(int& time, int& price) const override;
  const KBar* GetLatestBars() const override { return m_latestBars.BarsView(); }
  CInspectWnd* GetInspectWnd() const override { return m_inspector.get(); }
  // Whether the inspector strip is shown beside the chart.
  BOOL IsInspectorShown() const override;

  // ---- Children ----------------------------------------------------------------------------------------------
  CTABaseWnd* GetChartWnd() const { return m_chartWnd; }
  CFlatScrollbar& GetHScrollBar() { return m_hScroll; }
  CFlatScrollbar& GetVScrollBar() { return m_vScroll; }
  CKVIconButton* GetButton(int index) const;
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  int GetMainType() const { return m_mainType; }
  const CRect& GetSplitterRect() const { return m_splitterRect; }
  // Makes the chart window of a main chart type; the one there is kept while both types are drawn by the bar
  // chart. FALSE (no chart window) without settings or for a type with no class.
  BOOL CreateChartWnd(int type);
  // Lays the inspector, the bars, the buttons and the chart out over a rectangle of the client.
  void LayoutChildren(const CRect& rect);
  void LayoutChildren(int left, int top, int right, int bottom) { LayoutChildren(CRect(left, top, right, bottom)); }
  // The chart's rectangle within a rectangle (the bars' room left off).
  CRect GetChartRect(const CRect& rect) const;
  // The splitter's clamp: its right edge between 15 px past the inspector's minimum and a third of the width.
  static int ClampSplitterRight(int right, int clientLeft, int clientWidth);
  // The scroll bars, as the chart windows drive them (the setters always redraw).
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  void GetScrollRange(int* minPos, int* maxPos) const;
  int SetScrollInfo(LPCSCROLLINFO info);
  int SetScrollPos(int pos);
  BOOL GetVScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  int SetVScrollInfo(LPCSCROLLINFO info);
  int SetVScrollPos(int pos);
  void UpdateScrollBarColors();
  void ScrollChart(int count);
  void MagnifyFocusArea();
  void SwitchFocusArea(BOOL forward);
  // A double click on a symbol of the chart: its link text goes to the main frame (function 51).
  void OnChartDblClk(const std::string& symbol, const CListID* list);

  // ---- Live bars --------------------------------------------------------------------------------------------
  const CKChartLiveBuffer& GetLiveBuffer() const { return m_latestBars; }
  // Refills the live buffer of the bound key; date -1 the latest bars, else those of a day (YYYYMMDD).
  BOOL RefreshLatestBars(int date);

  // ---- Symbol, list, settings, notifications --------------------------------------------------------------
  // The settings' symbol; empty without settings.
  static std::string ModeSymbol(CKChartModeData* data);
  const std::string& GetBoundSymbol() const { return m_boundSymbol; }
  CStockList* GetSymbolList() const { return m_symbolList; }
  const CStockTable& GetSymbolTable() const { return m_symbolTable; }
  void RebindSymbol();
  BOOL ReloadSymbolList();
  void RebuildSymbolTable();
  // WM_PANE_SYMBOL (force FALSE) and WM_PANE_FORCE_SYMBOL (TRUE).
  BOOL ApplySymbol(const std::string& symbol, BOOL force);
  // Commands 6204 (previous) and 6205 (next); sync passes the new symbol to the linked panes.
  void StepSymbol(UINT command, BOOL sync);
  // The neighbour of the current symbol in the list (wrapping); the first entry for a symbol not in it; empty
  // for an empty list.
  std::string GetAdjacentSymbol(BOOL next) const;
  std::string GetFirstListSymbol() const;
  // The symbols of the list in order.
  std::vector<std::string> GetListSymbols() const;
  // Applies edited settings (source) to the pane's own (target); TRUE when anything changed.
  BOOL ApplyModeData(CKChartModeData* target, CKChartModeData* source);
  // Starts timer 1 at the settings' cycle time while rotation is on, kills it otherwise.
  void UpdateRotationTimer();
  BOOL IsSymbolRotating() const { return m_symbolRotate; }
  // The period timer 1 runs at now (ms); 0 while it is off.
  UINT GetRotationElapse() const { return m_rotationElapse; }
  // The page version's migrations of the stored drawing tools' text.
  static std::string MigrateToolDataFreq(const std::string& text, int pageVersion);
  static std::string MigrateToolData(const std::string& text, int pageVersion);
  // The keys of the text's sections ("[key]" heads), in order.
  static std::vector<std::string> ParseToolKeys(const std::string& text);
  // WM_HQ_DATA_NOTIFY; the key's (or the list's) answer.
  LRESULT OnDataNotify(int type, const void* payload);
  // WM_KVS_NOTIFY; 0.
  LRESULT OnKvsNotify(int kind, const void* payload);
  // WM_PANE_LISTID; whether the new list has entries.
  LRESULT OnPaneListID(const CListID* listId);
  void OnPaneReload();
  void OnColorsChanged();

  // ---- CPaneWnd ------------------------------------------------------------------------------------------------
  void InitialUpdate() override;
  BOOL CancelTool() override;
  void OnDraw(CDC* dc) override;
  void OnModeDataChanged(CModeData* copy) override;
  void ShowToolPane(BOOL show) override;
  BOOL GetSymbol(std::string& symbol) override;
  CListID* GetListID() override;
  BOOL IsToolKeyMessage(const MSG* msg) const override;
  CPaneWnd* HasSymbol(const std::string& symbol) override;
  CToolPaneBase* GetToolPane() const override;
  void OnSuspend(BOOL /*suspend*/) override {}
  std::string GetTitle(BOOL withSymbol) override;
  // The pane frame switched tabs: shown binds the symbol again, hidden releases the pooled keys.
  void ActivateData(BOOL active) override;
  // The framework's settings-changed call.
  void ApplySettings() override;
  void HideChartEditBar(int value);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnKillFocus(CWnd* newWnd) override;

 private:
  // The inspector at the left of rect (rect keeps the rest); the splitter follows it.
  void LayoutInspector(CRect& rect);
  // The bars and buttons along the bottom-right of rect.
  void LayoutBars(const CRect& rect);
  // The main frame's bare full-screen mode pushes the bars out of the window.
  void GrowForFullScreen(CRect& rect, BOOL right) const;
  void CloseChartWnd();
  void DrawSplitterTracker(const CRect& rect);
  // The tool-data text of the pane data migrated for the active page's version and stored back.
  void MigratePaneToolData();
  // A changed symbol reaches the chart, the live buffer, the page and the frame's tabs.
  void AfterSymbolChanged();
  // WM_PANE_SYMBOL from a delayed Hong Kong symbol on a tick chart without real-time Hong Kong quotes: the pane
  // is sent command 8582 before it takes the new symbol.
  void LeaveDelayedTicks(const std::string& symbol);
  // With the inspector tool current, the inspector comes on when the chart's area under it appears.
  void RefreshInspectorAfterMove(BOOL hadArea);
  BOOL HasInspectorArea() const;
  // The live buffer's key and frequency, then its refresh.
  BOOL RefreshLatestBarsOf(CStockKey* key, int date);

  std::unique_ptr<CInspectWnd> m_inspector;
  CFlatScrollbar m_hScroll;
  CFlatScrollbar m_vScroll;
  std::array<std::unique_ptr<CKVIconButton>, kpane::kButtonCount> m_buttons;
  std::array<CImageList, 2> m_buttonImages;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  // The chart window deletes itself after its last message.
  CTABaseWnd* m_chartWnd = nullptr;
  CStockList* m_symbolList = nullptr;
  CKChartLiveBuffer m_latestBars;
  BOOL m_settingsFromMenu = TRUE;
  BOOL m_symbolRotate = FALSE;
  UINT m_rotationElapse = 0;
  std::shared_ptr<CKeyBoardMap> m_keyMap;
  std::shared_ptr<CKBCmdInterface> m_keyCommand;
  int m_mainType = kpane::kMainTypeDefault;
  std::unique_ptr<CStockkeyPoolMgr> m_keyPool;
  BOOL m_poolInitialised = FALSE;
  std::string m_boundSymbol;
  CRect m_splitterRect;
  CRect m_trackRect;
  BOOL m_splitterTracking = FALSE;
  std::vector<std::string> m_styleMenuNames;
  int m_styleMenuIndex = -1;
  std::string m_currentStyle;
  BOOL m_menuTracking = FALSE;
  BOOL m_preNotifyRecorded = FALSE;
  CStockTable m_symbolTable;
  int m_preNotifyTime = 0;
  int m_preNotifyPrice = 0;

  // ---- commands, menu, styles and keys ----------------------------------------------------------------------
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The enable and check states of the pane's own commands; FALSE for a command that is not the pane's.
  BOOL OnUpdateKChartCommand(CCmdUI& cmdUI);
  // A typed code: its command object is built (keyboard type 0 or 1), kept and run; FALSE for an unknown code.
  BOOL OnKeyText(const std::string& text) override;
  // Function keys the page window offers first (keyboard type 1).
  BOOL OnPaneKeyDown(UINT key, int* allowDefault) override;
  // 9242-9250 show 1 to 9 areas, 9251 the log chart, 9252 the twin frequency.
  BOOL ExecCommand(int command) override;
  void OnPaneContextMenu(CPoint screen) override;
  // Alt+F5: the log chart, while no drawing tool is active.
  BOOL OnPaneSysKeyDown(UINT key) override;
  BOOL HandleChartKey(UINT key, UINT repeat, UINT flags);
  BOOL HandleChartKey0(UINT key, UINT repeat, UINT flags);
  UINT TranslateToolKey(UINT key) const;
  static std::shared_ptr<CKBCmdInterface> CreateKeyCommand0(int number);
  static std::shared_ptr<CKBCmdInterface> CreateKeyCommand1(int number);
  CKBCmdInterface* GetKeyCommand() const { return m_keyCommand.get(); }
  CKeyBoardMap* GetKeyMap() const { return m_keyMap.get(); }
  // The areas shown: the main chart when there is one and the shown sub charts.
  int GetShownChartCount();
  // The K-chart settings sheet of a page set over a copy; TRUE with the sheet's settings in the copy after OK.
  BOOL RunKSettingsSheet(CKChartModeData& copy, int pageSet);
  // Applies an edited copy to the pane's settings; the pane repaints when anything changed.
  void ApplyKCopy(CKChartModeData& copy);
  // The pane's context menu (menu 8580's first pop-up), states set, before the area and the styles are added.
  std::unique_ptr<CMenu> BuildKChartMenu();
  // The frequency pop-up: never the tick item, the adjusted items only with adjusted data.
  std::unique_ptr<CMenu> BuildFrequencyMenu();
  // Puts the styles offered in the menu at the top of the menu's style pop-up (ids 25600 up, bottom to top).
  void AppendChartStyleItems(CMenu* menu);
  CKChartStyleStore& GetStyleStore();
  // Re-reads the styles against a copy of the settings.
  void ReloadStyles(const CKChartModeData& settings);
  const std::vector<std::string>& GetStyleMenuNames() const { return m_styleMenuNames; }
  int GetStyleMenuIndex() const { return m_styleMenuIndex; }
  const std::string& GetCurrentStyle() const { return m_currentStyle; }
  // (category, indicator id) of a sub-chart indicator command; (-1, -1) for another command.
  static std::pair<int, int> SubChartCommandToIndicator(UINT command);
  // The command of an indicator id (the first range holding it); 0 when none does.
  static UINT IndicatorToCommand(int id);
  static int MainTypeFromCommand(UINT command);
  static UINT CommandFromMainType(int type);
  // Printing: the background and every child at its place, times the scale; nothing without a chart window.
  void PrintContent(CDC* dc, int scale) override;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;

 private:
  void EditKSettings(UINT command);
  void OnFontCommand(UINT command);
  void OnFrequencyCommand(UINT command);
  void OnMainTypeCommand(UINT command);
  void OnOverlayCommand(UINT command);
  void OnIndicatorCommand(UINT command);
  void OnStylePick(UINT command);
  void OnStyleSelect();
  void OnStyleAdd();
  void OnStyleManage();
  void OnSymbolSearch();
  void OnCompareSymbol();
  void OnExport();
  // Whether the chart window has a table to export (filled into the given places that are not null).
  BOOL CanExport(std::string* name, std::vector<std::vector<std::string>>* table, int* rows, int* columns);
  void TrackMenuAtButton(CMenu* menu, int button);
  // Settings, page set unlocked and the single-dialog guard: what the style dialogs and the sheet need.
  BOOL CanOpenDialog(CSingleDBChecker& guard);
  BOOL IsDrawingToolActive() const;
  BOOL IsCtrlDown() const;
  // Runs a command object made for one key on the pane.
  void RunKeyCommand(CKBCmdInterface&& command);

  // Shared: made where the store is known, released wherever the pane is.
  std::shared_ptr<CKChartStyleStore> m_styleStore;
};
