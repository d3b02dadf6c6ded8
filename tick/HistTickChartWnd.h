#pragma once
// CHistTickChartWnd: the tick pane's chart of one past trading day (kind 43). It is the intraday chart with its
// ticks and quote fields read from the key's past-day record instead of the live quote, a date button in the
// top-left corner that opens a calendar of the last twelve months, a title band with the chosen day and its main
// figures, and a two-row table of the day's figures at the bottom. It keeps settings of its own (one chart, no
// tabs, indicator, benchmark or average line); only the fonts follow the pane.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/ImageList.h"
#include "tick/HistDayRules.h"
#include "tick/TickChartWnd.h"

class CDateTimeBtn;

class CHistTickChartWnd : public CTickChartWnd {
  DECLARE_DYNCREATE(CHistTickChartWnd, CTickChartWnd)
  CHistTickChartWnd();
  ~CHistTickChartWnd() override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // ---- What the pane calls ------------------------------------------------------------------------------------
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  CTickModeData* GetModeData() const override;
  int OnToolHitTest(CPoint point, CRect* toolRect) const override;

  // ---- The intraday chart's operations this chart changes ----------------------------------------------------
  bool CalcLayout(CDC* dc, const CRect& client, TickChartLayout& out) const override;
  BOOL IsBenchmarkShown() const override { return FALSE; }
  int GetRefPrice(const CStockKey* key, BOOL* found) const override;
  void UpdateShowInd() override;
  // The intraday chart's sessions of the key's trade times are widened over the time sections of the day the key
  // holds, up to the first without a time.
  void AdjustSessions(const CStockKey* key) override;
  int GetTickCount(const CStockKey* key, int frequency) const override;
  int GetTickField(const CStockKey* key, int frequency, int index, int field) const override;
  int GetTickFieldText(const CStockKey* key, int frequency, int index, int field, std::string& text,
                       int flag) const override;
  int GetKeyField(const CStockKey* key, int field) const override;
  int GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const override;
  void RebuildExcludedTicks() override {}
  BOOL IsExcludedTick(int /*index*/) const override { return FALSE; }

  // ---- The day ----------------------------------------------------------------------------------------------------
  // Symbol types 1 to 19 except 4, 8, 12, 13, 14 and 18 have past days.
  static BOOL IsHistSupported(int symbolType);
  BOOL IsKeySupported() const;
  BOOL IsDateAllowed(int date) const { return CHistDayRules::IsDateAllowed(date, m_tradingDates) ? TRUE : FALSE; }
  void LoadTradingDates();
  // Shows or hides the main frame's inspector bar, only while the frame's current tool is the inspector and
  // belongs to this chart.
  void ShowInspectorBar(BOOL show);
  // The bar shows while the chosen day is allowed, the symbol's type has past days and the day has trades; the
  // tools then take the newest point when the current one belongs here.
  void UpdateInspectorBar();
  std::string GetMonthRange() const { return CHistDayRules::GetMonthRange(CTime::GetCurrentTime()); }
  int GetDefaultDate() const;
  void SetDateRange();
  void SelectDefaultDate();
  void ChooseDefaultDate();
  // Asks the key for the chosen day's trades and takes what the data service has of it.
  void RequestChosenDate();
  void PlaceDateButton();
  // A notification of the data service: the area to repaint in out (empty: nothing).
  int OnHistDataNotify(int type, const void* payload, CRect& out);
  // WM_HIST_DATE_SELECTED: the day picked in the calendar (null: none).
  LRESULT OnDateSelected(const CTime* time);

  int GetChosenDate() const { return m_chosenDate; }
  const std::vector<int>& GetTradingDates() const { return m_tradingDates; }
  CDateTimeBtn* GetDateButton() const { return m_dateButton.get(); }
  // The title fields shown in the last drawing, in their order.
  const std::vector<int>& GetShownTitleFields() const { return m_shownTitleFields; }
  // The text and value a title or table field shows ("--" when missing); the volume divides by field 128.
  std::string GetFieldValue(int field) const;
  std::string GetTitleVolumeText() const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;

 private:
  void PrepareModeData();
  void CopyPaneFonts();
  // The date button's image of the colour style in force (one image per style, 0 to 2).
  int ButtonImageOfStyle() const;
  // The intraday chart's reload over the day the key holds now.
  void ReloadDay();
  BOOL DrawNoDataCaption(CDC* dc);
  void DrawNoHistData(CDC* dc);
  // The message alone, centred on the background.
  void DrawCentredMessage(CDC* dc, const std::string& message);
  // The title band and the quote table around the chart.
  void DrawBands(CDC* dc);
  void DrawDay(CDC* dc);
  void CalcTitleRects(CDC* dc, CRect& title, CRect& table, CRect& chart) const;
  void DrawTitle(CDC* dc, const CRect& band);
  int DrawTitleField(CDC* dc, int field, int x, const CRect& band, BOOL draw);
  void DrawQuoteTable(CDC* dc, const CRect& band);
  void DrawQuoteCell(CDC* dc, int field, UINT label, const CRect& cell, int labelWidth, int valueWidth);
  COLORREF PriceColour(int price) const;
  BOOL IsMatchingPayload(const void* payload, int item) const;

  int m_chosenDate = 0;
  CImageList m_buttonImages;
  std::unique_ptr<CDateTimeBtn> m_dateButton;
  std::unique_ptr<CTickModeData> m_modeData;
  CRect m_rcPriceArea;
  std::vector<int> m_tradingDates;
  BOOL m_loaded = FALSE;
  std::vector<int> m_shownTitleFields;
};
