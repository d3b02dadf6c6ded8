#pragma once
// CTickOpenBAWnd: the tick pane's chart of the opening bid and ask values of the last trading days (kind 13), one
// 12-pixel column a day: the two values as lines in the upper panel, their difference as bars in the lower, a
// month axis under them and value labels at the right. Index-like symbols choose the opening market with two
// buttons (the pane's OpenBAMarket setting). It takes the drawing tools and the inspector over its two panels.

#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/MarketChoiceButtons.h"
#include "tick/OpenBADays.h"
#include "tick/TickBAChartBase.h"

class CKVTwoStateBtn;

class CTickOpenBAWnd : public CTickBAChartBase {
  DECLARE_DYNCREATE(CTickOpenBAWnd, CTickBAChartBase)
  CTickOpenBAWnd();
  ~CTickOpenBAWnd() override;

  // ---- What the pane calls ------------------------------------------------------------------------------------
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // Symbol types 1, 2, 3, 4, 6, 9, 11, 16, 20, 23 and 24 have opening values.
  static bool IsSupportedType(int symbolType);
  // The tick set whose updates bring today's value: 8 for types 1, 3, 16, 23 and 24, 2 for 2, 4, 6, 9, 11 and 20;
  // -1 for the others.
  static int GetUpdateTickSet(int symbolType);
  // Reads the days again and today's value where the key has one; FALSE without a key or for a type without.
  BOOL LoadDays();

  // ---- What the tools ask --------------------------------------------------------------------------------------
  BOOL GetChartRect(CRect* rect, int area) const override;
  int GetAreaFreq(int area) override;
  // The inspector follows the page's cross line here.
  BOOL SupportsCrossLine() const override { return TRUE; }
  // The visible day nearest the pixel and the value at its y; the time key is the day's index, the date its date.
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  // A stored point on the day of its date.
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  void GetTimeAxisStrip(CRect* strip) override { *strip = m_dateBand; }
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  void UpdateAtLatest(int area, int date, int index) override;
  // The labels that follow the cursor while a tool is in use: the day's date under the plot, the value at the
  // label column; hidden with show FALSE.
  void ShowCursorLabels(int area, double value, int day, BOOL show);
  // The inspector's one line of a day.
  std::string GetInspectorText(int day) const;

  // ---- State for the pane and tests ------------------------------------------------------------------------------
  const COpenBADays& GetDays() const { return m_days; }
  int GetMarket() const { return m_market; }
  const CRect& GetWholePlot() const { return m_whole; }
  const CRect& GetUpperPanel() const { return m_upper; }
  const CRect& GetLowerPanel() const { return m_lower; }
  CKVTwoStateBtn* GetButton(int index) const { return m_buttons.Get(index); }
  // What the last paint drew: the month labels, the lines' points and the bars.
  const std::vector<std::string>& GetMonthLabels() const { return m_monthLabels; }
  const std::vector<std::vector<CPoint>>& GetDrawnLines() const { return m_drawnLines; }
  int GetDrawnBars() const { return m_drawnBars; }
  bool WasCaptionDrawn() const { return m_captionDrawn; }
  // Lays the window out for the client rectangle, the ranges computed between.
  void Layout(CDC* dc);
  int DayX(int day) const { return m_days.DayToX(day, m_upper, m_whole.Width()); }

 protected:
  bool AreaOf(int area, CRect& rect, double& low, double& high) const override;
  CRect GetInspectorToggleRect() const override { return m_whole; }
  void FollowCursor(int area, const CToolLogicPoint& point, BOOL shown) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int SymbolType() const;
  bool IsKeySupported() const;
  bool UsesMarket() const;
  void RequestTicks();
  // Today's opening from the key onto the days (dated with the key's trading date); TRUE when the days changed.
  BOOL UpdateToday();
  void Repaint();
  void SetMarket(int market);
  void LayoutRects(CDC* dc);
  int LabelColumnWidth(CDC* dc) const;
  int DigitFontHeight(CDC* dc) const;
  void Paint(CDC* dc);
  void DrawTitle(CDC* dc);
  void DrawGrids(CDC* dc);
  void DrawDateAxis(CDC* dc);
  void DrawLines(CDC* dc);
  void DrawDiffBars(CDC* dc);
  COLORREF Colour(int index) const;
  std::string DayText(int date) const;

  COpenBADays m_days;
  int m_market = CMarketChoiceButtons::kNet;
  CMarketChoiceButtons m_buttons;
  CRect m_buttonRow, m_titleRow, m_dateBand, m_labelColumn, m_whole, m_upper, m_lower;
  int m_lowerDivisions = 0;
  std::vector<std::string> m_monthLabels;
  std::vector<std::vector<CPoint>> m_drawnLines;
  int m_drawnBars = 0;
  bool m_captionDrawn = false;
};
