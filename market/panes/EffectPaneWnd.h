#pragma once
// CEffectPaneWnd: the pane of mode 16, the performance comparison of a main symbol and up to six others over one
// date range. It holds the symbols' keys from its own pool and shows, top to bottom, a title line of the main
// symbol's newest bar at the pane's frequency, the performance chart, and a strip with the date-range bar at its
// right end. It adds and removes the comparison symbols, steps through its watch list by command or timer, applies
// the preset ranges and frequencies, and hands the chart every market-data notification after its main key.

#include <memory>
#include <string>
#include <vector>

#include "ext/alerts/SymbolAlertRecord.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "market/panes/EffectTitleBars.h"
#include "market/panes/PFTimeWnd.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DC.h"
#include "ta/compare/EffectPaneHost.h"

class CCmdUI;
class CColorSet;
class CEffectCompareWnd;
class CEffectModeData;
class CStockList;
class CToolTipCtrl;

class CEffectPaneWnd : public CPaneWnd, public IEffectPaneHost {
  DECLARE_DYNCREATE(CEffectPaneWnd, CPaneWnd)
  CEffectPaneWnd();
  ~CEffectPaneWnd() override;

  // Start-up: the pane takes mode 16's row of the pane classes.
  static bool Register();

  // ---- what the chart reads ----
  CEffectModeData* GetEffectModeData() const override;
  CStockKey* GetMainKey() const override { return m_mainKey; }
  CStockKey* GetOtherKey(int index) const override;
  int GetFreqTypeFor(const CStockKey* key) const override;
  void GetRangeDates(CTime& start, CTime& end) const override;

  CEffectCompareWnd* GetChart() const { return m_chart.get(); }
  CPFTimeWnd& GetRangeBar() { return m_rangeBar; }
  // The pane's copy of the comparison symbols: six places, empty where none is set.
  const std::vector<std::string>& GetCompareSymbols() const { return m_others; }
  // The title line's values and where its parts were drawn.
  const CEffectTitleBars::Quote& GetTitleQuote() const { return m_titleBars.GetQuote(); }
  const CRect& GetTitleRect() const { return m_titleRect; }
  const CRect& GetChartRect() const { return m_chartRect; }
  const CRect& GetStripRect() const { return m_stripRect; }
  const CRect& GetNameRect() const { return m_nameRect; }
  const CRect& GetStatusIconRect() const { return m_statusIconRect; }
  const std::string& GetAlertSymbol() const { return m_alertMark.GetSymbol(); }
  // The title items drawn in the last paint, in order (their quote field numbers), with each one's text and
  // colour: what a person reads on the line.
  struct DrawnItem {
    int item = 0;
    std::string text;
    COLORREF color = 0;
    COLORREF background = CLR_INVALID;
    int triangle = 0;  // 1 up, 2 down, 0 none
  };
  const std::vector<DrawnItem>& GetDrawnTitleItems() const { return m_drawnItems; }
  BOOL IsRotating() const { return m_rotating; }
  // The trading-status text the tip shows over the status icon of the title line; empty elsewhere.
  std::string GetStatusTipText(CPoint point) const;
  // The trading-status icon shows for quote field 5 of 50, 51 or 55, or field 12 of 49 or 50.
  static BOOL IsStatusIconShown(const CStockKey* key);

  // ---- the pane framework's operations ----
  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void PrintContent(CDC* dc, int scale) override;
  CToolPaneBase* GetToolPane() const override;
  BOOL GetSymbol(std::string& symbol) override;
  CListID* GetListID() override;
  CPaneWnd* HasSymbol(const std::string& symbol) override;
  std::string GetTitle(BOOL full) override;
  BOOL IsToolKeyMessage(const MSG* msg) const override;
  // The tab shown (TRUE: the keys again) or hidden (FALSE: the keys let go).
  void ActivateData(BOOL active) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The checks and the enabled state of the pane's commands.
  BOOL OnUpdateEffectCommand(CCmdUI& cmdUI);
  void OnPaneContextMenu(CPoint screen) override;
  // The pane's own menu (outside the symbol's name), as it opens.
  std::unique_ptr<CMenu> BuildPaneMenu();

  // ---- operations behind the commands ----
  // 6123 / 6134: the symbol box's symbol joins or leaves the comparison.
  void AddCompareSymbol();
  void RemoveCompareSymbol();
  // 6204 / 6205 (or the rotation timer with 6205, not from the user): the previous or next symbol of the list.
  void StepSymbol(UINT command, BOOL fromUser);
  // A symbol from the page; a locked symbol is refused unless forced. TRUE when the settings changed.
  BOOL SetSymbol(const std::string& symbol, BOOL force);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnKillFocus(CWnd* newWnd) override;

 private:
  // ---- symbols and keys ----
  CStockKey* BindKey(const std::string& symbol);
  void ReloadSymbolKey();
  // The settings' comparison symbols into the pane, duplicates (and the main symbol) emptied, each one's key.
  void ReloadCompareKeys();
  BOOL ReloadSymbolList();
  std::vector<std::string> GetListSymbols() const;
  void UpdateTitleQuote();
  // Every key to the chart again (after a change of frequency, range or symbols).
  void HandKeysToChart();
  // The symbol of the main frame's symbol box resolved; FALSE (quietly) when it names none.
  BOOL ResolveBoxSymbol(std::string& symbol);
  void WriteBackOthers();
  // ---- the window ----
  void RecalcLayout(CRect rect);
  void ApplyRange();
  void StartRotation();
  void StopRotation();
  void OnFrequency(int code);
  void OnPresetRange(int type);
  void OnFontCommand(UINT id);
  void EditSettings();
  void OnModeDataChanged(CModeData* copy) override;
  LRESULT OnDataNotify(int type, const void* payload);
  void OnReload();
  // 6118: the main symbol into one of the user's symbol lists.
  void AddSymbolToList();
  void ShowPaneMessage(UINT id);
  void HideAlertInspector();
  // ---- the title line (drawn into the title rectangle) ----
  void DrawTitle(CDC* dc, COLORREF textColor);
  void ReleaseAlertMark();

  // The title line's rectangles and state.
  CRect m_titleRect;
  CRect m_chartRect;
  CRect m_stripRect;
  CRect m_statusIconRect;
  CStockKey* m_mainKey = nullptr;
  CStockKey* m_otherKeys[6] = {};
  std::vector<std::string> m_others;
  CStockkeyPoolMgr m_pool;
  CStockList* m_symbolList = nullptr;
  CEffectTitleBars m_titleBars;
  CPFTimeWnd m_rangeBar;
  BOOL m_hover = FALSE;
  CRect m_nameRect;
  BOOL m_rotating = FALSE;
  CSymbolAlertRecord m_alertMark;
  std::vector<DrawnItem> m_drawnItems;
  // Set while the pane draws for a printer: glyphs of a face without Latin letters print wider.
  BOOL m_printing = FALSE;
  // Made with the pane, its window with the pane's.
  std::unique_ptr<CEffectCompareWnd> m_chart;
  std::unique_ptr<CToolTipCtrl> m_tip;

};
