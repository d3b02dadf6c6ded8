#pragma once
// CBidAskPaneWnd: the pane of mode 7, the bid and ask statistics of a market (TSE.TW, OTC.TW, WNEI.TE or another
// market of the statistics group) through the day. It binds the market's key, turns its statistics series into
// rows per minute, per five minutes or per update (CBidAskRows) and shows them in its split window: the chart
// above the table, under an optional title line. Its frequency and chart-type commands are reached from its
// context menu, its keys and the chart's tabs.

#include <memory>
#include <string>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneWnd.h"
#include "tick/bidask/BidAskPaneHost.h"
#include "tick/bidask/BidAskRows.h"

class CBidAskChart;
class CBidAskModeData;
class CBidAskQuoteTable;
class CBidAskSplitWnd;
class CCmdUI;
class CKeyBoardMap;
class CMenu;

class CBidAskPaneWnd : public CPaneWnd, public IBidAskPaneHost {
  DECLARE_DYNCREATE(CBidAskPaneWnd, CPaneWnd)
  CBidAskPaneWnd();
  ~CBidAskPaneWnd() override;

  // Start-up: the pane takes mode 7's row of the pane classes.
  static bool Register();

  // ---- What the chart and the table read ------------------------------------------------------------------------
  CBidAskModeData* GetBidAskModeData() const override;
  CStockKey* GetBidAskKey() const override { return m_key; }
  CColorSet* GetBidAskColorSet() const override;
  int GetRowCount() const override { return m_rows.GetRowCount(); }
  int GetRowValue(int row, int column) const override { return m_rows.GetRowValue(row, column); }
  BOOL HasSeriesType(int type) const override { return m_rows.HasSeriesType(type); }
  int IsPopupOpen() const override { return m_popupOpen; }
  BOOL IsBareFullScreen() const override;
  BOOL DeferRepaint() override;
  BOOL IsBidAskReady() const override { return IsReady(); }
  void OnBidAskSettingChanged() override { SetModified(2, TRUE, FALSE); }
  static int GetSeriesFreq(int type) { return CBidAskRows::GetSeriesFreq(type); }
  void ClearRows() { m_rows.Clear(); }

  // ---- State for the frame and tests ----------------------------------------------------------------------------
  CBidAskSplitWnd* GetSplit() const { return m_split.get(); }
  CBidAskChart* GetChart() const;
  CBidAskQuoteTable* GetTable() const;
  BOOL IsKeyBound() const { return m_keyBound; }
  const CBidAskRows& GetRows() const { return m_rows; }
  int GetTitleHeight();
  // The title line's text: the market's and frequency's format with the chart type's name.
  std::string GetTitleText() const;
  // The pane menu (menu 8501): the frequencies, the chart types of the chart ids in use, the settings, then
  // the page's items; the caller shows it.
  std::unique_ptr<CMenu> BuildBidAskMenu();
  BOOL OnUpdateBidAskCommand(CCmdUI& cmdUI);

  // ---- The pane framework's operations ------------------------------------------------------------------------
  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void PrintContent(CDC* dc, int scale) override;
  void OnModeDataChanged(CModeData* copy) override;
  CToolPaneBase* GetToolPane() const override;
  BOOL IsToolKeyMessage(const MSG* msg) const override;
  void OnSuspend(BOOL suspend) override;
  BOOL OnKeyText(const std::string& text) override;
  std::string GetTitle(BOOL full) override;
  void ActivateData(BOOL active) override;
  void OnPaneContextMenu(CPoint screen) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void BindSymbol();
  void RebuildRows();
  void UpdateSeriesTicks();
  LRESULT OnDataNotify(int type, const void* payload);
  void OnPaneSymbol(const std::string& symbol);
  void ReloadData();
  void CreateSplit();
  void PlaceSplit();
  void SetFrequency(int freq);
  void SetChartType(int type);
  void EditSettings();
  // Reacts to each setting that differs between before and the pane's settings now, in a fixed order (the
  // symbol first, so every later step works on the new market's rows).
  void ApplyChangedSettings(const CBidAskModeData& before);
  // The settings as the pane last applied them, which a changed copy is compared with.
  void KeepAppliedSettings();
  void DrawTitle(CDC* dc);

  CStockkeyPoolMgr m_pool;
  CStockKey* m_key = nullptr;
  BOOL m_keyBound = FALSE;
  int m_popupOpen = 0;
  std::unique_ptr<CBidAskSplitWnd> m_split;
  std::unique_ptr<CKeyBoardMap> m_keyMap;
  int m_appliedDataType = 0;
  CBidAskRows m_rows;
  bool m_splitMade = false;
  // The settings as last applied: the sheet and the mode tool bar hand the pane a copy already taken over, so the
  // differences are told against this.
  std::unique_ptr<CBidAskModeData> m_applied;
};
