#pragma once
// CEffectCompareWnd: the performance chart inside the performance pane (pane mode 16). The pane's main symbol
// and up to six others each run as a line of percentage changes against their own first close in the pane's
// date range, on one calendar of days, weeks or months, under a legend of names, prices and total changes and
// beside a value axis in percent. The histories are fetched once per symbol and kept; everything drawn is made
// again from them on each paint (CEffectCompareData holds the numbers).

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/alerts/SymbolAlertRecord.h"
#include "ext/symbols/KBarRecord.h"
#include "pages/tools/ToolPaneBase.h"
#include "pages/tools/ToolYValueWnd.h"
#include "ta/compare/EffectCompareData.h"

class CDC;
class CEffectModeData;
class CStockKey;
class CToolTipCtrl;
struct CInspectItem;
struct CToolLogicPoint;
struct ToolPoint;
class IEffectPaneHost;

class CEffectCompareWnd : public CToolPaneBase {
  DECLARE_DYNCREATE(CEffectCompareWnd, CToolPaneBase)
  CEffectCompareWnd();
  ~CEffectCompareWnd() override;

  // ---- what the pane calls ----
  // Loads or reloads one symbol's history of frequency f for the range, today's bar merged into its period;
  // FALSE for a null key.
  BOOL AddSymbol(CStockKey* key, int f);
  void ClearHistory();
  // Clears the histories and adds the pane's keys again, each in its own frequency.
  virtual void Reload();
  virtual void ResetData();
  // A market-data notification the pane applied to its main key first (taken: the main key took it); the other
  // keys are offered it when the main key did not take it. The taken flag, 0 when no key took it.
  virtual int OnDataNotify(int type, const void* payload, BOOL taken);
  // The price of a symbol's day: its last price (quote field 48), or while the trading state (field 5) is 52 or
  // 53 the newest trade tick's price (kMissingInt without a tick).
  static int DayPrice(const CStockKey& key);
  // Whether a notification concerns a key: the key's own judgement, and history of its symbol.
  static BOOL KeyTakesNotify(const CStockKey* key, int type, const void* payload);
  // The current tool, when it is this chart's, moves to the newest period.
  BOOL UpdateToolAtLast(int flag);
  virtual void RefreshTool(int flag) {
    if (flag != 0) UpdateToolAtLast(1);
  }
  // Draws the chart into a DC of the window's size (the pane prints through it); nothing for a null DC.
  void DrawTo(CDC* dc) {
    if (dc != nullptr) DrawChart(dc);
  }
  virtual void DrawChart(CDC* dc);
  // Lets every alert mark of the legend go (the pane calls it before the chart is deleted).
  void RemoveAlertMarks();
  // Where the legend's alert marks were last registered: the main entry's (empty when it had no room) and the
  // other entries' in legend order.
  const CRect& GetMainAlertRect() const { return m_mainAlert.GetRect(); }
  const std::vector<SymbolAlertSquare>& GetAlertMarks() const { return m_alertMarks; }
  // Whether a point lies on the main entry's status badge; its rectangle then.
  BOOL HitTestMainBadge(CPoint point, CRect* rect) const;
  // The legend's entry whose tip the point is on: the main entry's badge (0) or another entry (its place in the
  // legend); -1 elsewhere.
  int HitTestLegend(CPoint point, CRect* rect) const;
  const CToolTipCtrl* GetLegendTip() const { return m_legendTip.get(); }

  // ---- the drawing tools ----
  unsigned GetToolFlags() const override;
  BOOL GetChartRect(CRect* rect, int area) const override;
  int GetAreaCount() const override { return 1; }
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  void UpdateAtLatest(int /*area*/, int /*date*/, int /*index*/) override { SetAtLatest(TRUE); }
  // A tools' point is a calendar period (its index and key) and a percentage: the period whose slot holds the
  // pixel, the percentage at its height.
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  // A stored point's period is found by its key among the calendar's.
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL SupportsInspector() const override { return TRUE; }
  // Every stored key is the one area's.
  int ParseAreaKey(const std::string& /*key*/, int /*flag*/) const override { return 0; }
  // A stored point's index: its period's place in the calendar.
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  // The keyboard's step of a point: dx periods sideways (held in the calendar), the value then the period's
  // change of the first symbol that has a bar there; dy steps of a fiftieth of the value axis down (held at its
  // top, and just above its bottom); the period's bar's prices go with it, zeros where no symbol has one.
  BOOL NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy, int* newArea,
                    BOOL* leftTop, BOOL* leftBottom) override;
  // The inspector's rows at the point's period: its date, then four rows (name, close, change on the period
  // before, change over the range) of the main symbol and of each other symbol with kept bars, in their lines'
  // colours; the count of rows.
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  // The status bar's text of a point: the main symbol's name, the period, its bar's four prices and the value.
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  // The inspector marks a period: the cross-hair's labels show its value and date while it is in the calendar.
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  // The value label beside the value column at the point's height and the date label under the time axis at its
  // period; both hidden without show.
  void ShowCrossLabels(const ToolPoint& point, BOOL show);
  const CToolYValueWnd& GetValueLabel() const { return m_valueLabel; }
  const CToolYValueWnd& GetDateLabel() const { return m_dateLabel; }

  // ---- what the chart holds and last drew (read by tests) ----
  // The kept bars of a symbol; null when none are kept.
  const std::vector<KBar>* FindHistory(const std::string& symbol) const;
  int GetHistoryCount() const { return static_cast<int>(m_history.size()); }
  int GetEarliestFirstBar() const { return m_earliestFirstBar; }
  // The calendar, the series and the value axis made by the last paint.
  const std::vector<int>& GetCalendar() const { return m_calendar; }
  const std::deque<double>& GetMainSeries() const { return m_mainSeries; }
  const std::deque<double>& GetOtherSeries(int index) const { return m_otherSeries[index]; }
  std::pair<double, double> GetValueBounds() const { return {m_valueTop, m_valueBottom}; }
  const std::vector<std::pair<int, std::string>>& GetValueLabels() const { return m_valueLabels; }
  const std::vector<std::string>& GetTimeLabels() const { return m_timeLabelTexts; }
  const CRect& GetPlotRect() const { return m_plotRect; }
  const CRect& GetLabelColumn() const { return m_labelColumn; }
  const CRect& GetTimeLabelRow() const { return m_timeLabelRow; }
  // The legend entries the last paint drew: the symbol, its text colour and its whole line of text.
  struct LegendEntry {
    std::string symbol;
    COLORREF colour = 0;
    std::string name;
    std::string price;
    std::string change;
    CRect rect;
  };
  const std::vector<LegendEntry>& GetLegend() const { return m_legend; }
  // The pixel of calendar index i and of value v in the plot (the mapping the lines are drawn with).
  int XOfIndex(int index) const;
  int YOfValue(double value) const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  IEffectPaneHost* Host() const;
  CEffectModeData* ModeData() const;
  // Today's bar of a key from its live quote; an empty record without a valid quote or ticks of the day.
  KBar BuildTodayBar(CStockKey* key) const;
  void StoreHistory(const std::string& symbol, std::vector<KBar> bars);
  // The symbols in the calendar's order: the main one, then the other keys 0 to 5 (null where none is).
  std::vector<std::pair<CStockKey*, std::vector<KBar>*>> SymbolsInOrder();
  int BuildCalendar();
  void Normalize();
  // The lines' colour of other key i: its position among the settings' other symbols.
  int OtherColourIndex(int key) const;
  // The calendar's key at an index; 0 outside it.
  int KeyAt(int index) const;
  // A point's calendar index: its period's when the calendar holds it, else its own index.
  int IndexOfPoint(const ToolPoint& point) const;
  // A period's text: with a four-digit year for the labels and the inspector, the short form for the status bar.
  std::string PeriodText(int key, bool shortYear) const;
  // A symbol's four inspector rows at a calendar index, appended; 4, or 0 when it has no kept bars.
  int InspectorRowsOf(CStockKey* key, int index, COLORREF colour, std::vector<CInspectItem>& lines);

  void Layout(const CRect& client);
  void DrawBody(CDC* dc);
  void DrawLegend(CDC* dc, bool measureOnly);
  void DrawEmptyChart(CDC* dc);
  // The time labels of slots dated so (a year label at each new year, then with monthLabels one at each new
  // month where it fits).
  void BuildTimeLabels(CDC* dc, const std::vector<int>& dates, bool monthLabels);
  // The calendar's keys as dates for the labels.
  std::vector<int> CalendarDates() const;
  int XOfSlot(int index, int n) const;
  void DrawTimeLabels(CDC* dc, COLORREF colour);
  void DrawValueLabels(CDC* dc, BOOL grid, COLORREF colour);
  void DrawSeries(CDC* dc, const std::deque<double>& series, COLORREF colour, int width);
  void DrawDottedVertical(CDC* dc, int x);
  void DrawDottedHorizontal(CDC* dc, int y);
  // The legend's texts of a key: its display name, its latest price and its change over the range.
  std::string PriceText(CStockKey* key, int price) const;
  int LatestPrice(CStockKey* key) const;
  std::string ChangeText(CStockKey* key, int price);

  // The kept histories by symbol id.
  std::vector<std::pair<std::string, std::shared_ptr<std::vector<KBar>>>> m_history;
  int m_earliestFirstBar = -1;
  std::vector<int> m_calendar;
  std::deque<double> m_mainSeries;
  std::deque<double> m_otherSeries[6];
  double m_valueTop = -1000.0;
  double m_valueBottom = 10000000.0;
  std::vector<std::pair<int, std::string>> m_valueLabels;
  std::string m_widestValueLabel;
  CRect m_labelColumn;
  CRect m_timeLabelRow;
  CRect m_plotRect;
  CRect m_mainBadgeRect;
  std::vector<int> m_timeLabelXs;
  std::vector<std::string> m_timeLabelTexts;
  std::vector<CRect> m_timeLabelBoxes;
  std::vector<LegendEntry> m_legend;
  // The range of the last paint, for the legend's change and the calendar's end.
  CTime m_rangeStart;
  CTime m_rangeEnd;
  // Where the legend ends: the plot and the value column begin there.
  int m_legendTop = 0;
  // The cross-hair's labels: the value beside the value column, the date under the time axis.
  CToolYValueWnd m_valueLabel;
  CToolYValueWnd m_dateLabel;
  // The tip over the legend: the trading state of an entry's symbol.
  std::unique_ptr<CToolTipCtrl> m_legendTip;
  // The legend's alert marks as last registered with the symbol-alert manager: the main entry's and the others'.
  CSymbolAlertRecord m_mainAlert;
  std::vector<SymbolAlertSquare> m_alertMarks;
  // Whether the alert marks are shown: the manager exists, the frame has its alert inspector and is not in bare
  // full screen.
  BOOL AlertMarksShown() const;
  std::string LegendTipText(int entry) const;
};
