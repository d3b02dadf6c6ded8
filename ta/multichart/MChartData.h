#pragma once
// CMChartData: one small intraday chart of the multi-chart grid, without its window: the trading sessions of its
// time axis, the day's high and low, the minute volumes and their scale, the cell's rectangles, and the mappings
// of time to x and of price, percentage and volume to y that its drawing and hit tests use.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/multichart/AlertMarkDiff.h"
#include "ta/multichart/MChartRectData.h"
#include "ta/multichart/MultiChartConstants.h"

class CColorSet;
class CDC;
class CFont;
class CStockKey;

// The fonts a cell draws with: the name in the text font (its larger size for the hover test), the caption
// fields in the digit font, the hour and percentage labels in the digit font one size smaller.
struct MChartFonts {
  CFont* text = nullptr;
  CFont* largerText = nullptr;
  CFont* digit = nullptr;
  CFont* label = nullptr;
  // The status icon's caption: the text face at the mode's size less 2.
  CFont* status = nullptr;
  // The mode's font size: the change triangle is as wide and high as size + 2.
  int size = 0;
  bool showSymbolID = false;
  // The captions keep a place for the alert icon after the name (the alert library is there and the frame is
  // not in bare full screen).
  bool alertPlace = false;
};

class CMChartData {
 public:
  CMChartData();
  virtual ~CMChartData() = default;

  // Sessions back to unset, high, low and volumes 0, the rectangles emptied unless kept, the caption on one line.
  void Reset(CColorSet* colours, bool keepRects);
  // 1 to 5: the price line that wide and the mark line one less (1 for 1); any other width 2 and 1.
  void SetLineWidth(int width);
  int GetPriceLineWidth() const { return m_priceLineWidth; }
  int GetMarkLineWidth() const { return m_markLineWidth; }

  // ---- sessions ----
  // A symbol's sessions in seconds of the day (HHMMhhmm from the quote object, unused sessions 0 to 0), the last
  // one extended by 10 minutes (mark shown, or a mark record, or the long-extra symbol types) or 7; FALSE without
  // a key or a session.
  static BOOL ReadSessions(const CStockKey* key, bool markShown, bool markRecord, int starts[multichart::kSessions],
                           int ends[multichart::kSessions]);
  // The symbol's trading date, and the date of its sessions after midnight: each the quote's trading date, unless
  // the quote's own date of it (fields 124 and 125, "--" when absent) is given and differs.
  static void ReadDates(const CStockKey* key, int& tradeDate, int& nextDate);
  void SetAxis(int tradeDate, int nextDate, const int starts[multichart::kSessions],
               const int ends[multichart::kSessions]);
  // Session i with its date: the next date once an earlier session ended after the one following it started.
  BOOL GetSession(int i, int& date, int& start, int& end) const;
  BOOL OverlapsSession(int date, int from, int to) const;

  // ---- mappings ----
  // Time of day to x in [left, right): the breaks between sessions take no width; firstTick (seconds, -1 when
  // unknown) lets a time between the first tick and a session's start map to that start.
  int TimeToX(int left, int right, int seconds, int firstTick) const;
  // The approximate inverse over the first two sessions.
  int XToTime(int x, int left, int right) const;
  // A value between low and high to a row of [top, bottom).
  static int ValueToY(double value, double high, double low, int top, int bottom);
  // A price's row under the grid's common scale (hundredths of a percent) about the reference price.
  static int PriceToY(double price, double reference, int scale, int top, int bottom);
  int VolumeToY(double volume, int top, int bottom) const;

  // ---- minute volumes ----
  // ---- The day's high and low ----
  // Quote field 6 when it is a valid price, else the first valid price of the minutes (series 50), else missing.
  static int ReferencePrice(const CStockKey* key);
  // High and low from the reference and every valid minute price; FALSE when the reference is not valid or there
  // are no minutes; changed set when either moved.
  BOOL ScanHighLow(const CStockKey* key, BOOL& changed);
  // Only the newest minute's price folded into the high and low (a zero high or low takes it first); FALSE, both
  // then the reference, without minutes or a valid newest price.
  BOOL UpdateHighLow(const CStockKey* key, BOOL& changed);
  // High and low as changes against the reference in hundredths of a percent; FALSE when the reference, the high
  // or the low is missing. A flat day with minutes gives a high of 1 (0.01 %), so the scale has a height.
  BOOL HighLowPercent(const CStockKey* key, double& highPercent, double& lowPercent) const;
  void ClearHighLow() { m_high = m_low = 0; }
  // The price area's columns from the first to the last minute with a valid time, top to bottom of the price
  // area; the whole price area for the mark record. Empty without minutes.
  CRect TickSpan(const CStockKey* key, bool markRecord) const;
  // What a new last minute changes: from the last minute's x back to the nearest earlier minute at another x,
  // top to bottom of the price area, 2 pixels wider on each side within it (none for the mark's line). Empty
  // without minutes.
  CRect LastTickRegion(const CStockKey* key, bool mark) const;
  int GetHigh() const { return m_high; }
  int GetLow() const { return m_low; }

  // The day's minutes with volume from the key's minute series; FALSE without a key (the arrays emptied).
  BOOL BuildMinuteVolumes(const CStockKey* key);
  // The largest minute so far (never lowered until a reset).
  void UpdateMaxMinuteVolume();
  // The scale from the largest minute; changed when it moved.
  void UpdateVolumeScale(BOOL& changed);
  void ClearVolumeScale() { m_volumeScale = 0; }
  int GetMaxMinuteVolume() const { return m_maxMinuteVolume; }
  int GetVolumeScale() const { return m_volumeScale; }
  void SetMaxMinuteVolume(int volume) { m_maxMinuteVolume = volume; }
  const std::vector<UINT>& GetMinuteTimes() const { return m_minuteTimes; }
  const std::vector<UINT>& GetMinuteVolumes() const { return m_minuteVolumes; }

  // ---- layout ----
  // Divides the cell: the caption lines, the status icon, the time axis of label height h, the price chart and,
  // with volumes, its lower half; every part empty when the cell is lower than the caption and two label rows.
  void ComputeLayout(CDC* dc, CFont* labelFont, int captionHeight, bool withVolume);
  CMChartRectData& Rects() { return m_rects; }
  const CMChartRectData& Rects() const { return m_rects; }
  BOOL IsInCell(int x, int y) const { return m_rects.CellRect.PtInRect(CPoint(x, y)); }

  // ---- hit tests ----
  // The minute drawn at x on this cell's axis: the one exactly there (the latest of several), else the nearer of
  // the two around x; left of the first minute the first. Right of the last minute FALSE.
  BOOL FindTickAtX(const CStockKey* key, int x, int& index) const;
  // The same over a line drawn in this cell (the cell's own or the mark's, whose evening ticks a day symbol
  // leaves out): right of the last minute the last.
  BOOL FindMarkTickAtX(const CStockKey* cellKey, const CStockKey* lineKey, int x, int& index, bool mark) const;
  // Whether the hit rectangle touches the line drawn for lineKey in this cell under the common scale.
  BOOL HitTestLine(const CStockKey* lineKey, const CStockKey* cellKey, int scaleTop, const CRect& hit, CPoint point,
                   bool mark) const;

  // ---- drawing (the grid calls these in its fixed order) ----
  void DrawBackground(CDC* dc) const;
  void DrawBorder(CDC* dc) const;
  void DrawTimeAxis(CDC* dc, CFont* labelFont, const CStockKey* key) const;
  // The whole hours the time axis offers a label (and a dotted line), in session order: a session that goes on
  // where the one before ended past midnight does not offer that hour twice (24:00, then no 0:00).
  std::vector<int> AxisHours() const;
  // A dotted horizontal grid line at y across the price area.
  void DrawGridLine(CDC* dc, int y) const;
  void DrawVolume(CDC* dc, const CStockKey* key) const;
  // The day's line under the common scale (its top in hundredths of a percent); an end-of-day symbol gets its
  // notice instead.
  void DrawPriceLine(CDC* dc, const CStockKey* key, int scaleTop, bool endOfDay) const;
  // The mark symbol's line on this cell's time axis, only on the cell's trading date.
  void DrawMarkLine(CDC* dc, const CStockKey* cellKey, const CStockKey* markKey, int scaleTop) const;
  // Status icon, name, alert icon place, price, change and change percent; the second-line fields opaque on the
  // first pass. The alert place, when the caption has room for it before the chart's right edge, becomes the
  // cell's alert mark.
  void DrawCaption(CDC* dc, const CStockKey* key, const MChartFonts& fonts, int maxCaptionLayout,
                   bool opaqueSecondLine);
  const SymbolAlertMark& GetAlertMark() const { return m_alertMark; }
  // The mark after a valid price, with its colour index: "e", "d" or "c" for an exchange at its end of day, with
  // delayed quotes or closed during trading time, else a status letter ("s", "!", "*", "#"), else '^', '=' or
  // 'v' for an arrow up, the even mark or an arrow down by the previous price; 0 for none.
  static char PriceMark(const CStockKey* key, int* colourIndex);
  void ClearAlertMark() { m_alertMark = SymbolAlertMark(); }
  // An entry without a quote object: the list's own text where the name goes.
  void DrawListText(CDC* dc, const std::string& text, CFont* textFont) const;
  // Decides the caption layout from the widths of name, price and the change fields; returns it.
  int MeasureCaption(CDC* dc, const CStockKey* key, const MChartFonts& fonts);
  int GetCaptionLayout() const { return m_captionLayout; }
  // The extent of the name in the larger text font from the caption's left (the hover test).
  CRect NameExtent(CDC* dc, const CStockKey* key, const MChartFonts& fonts) const;
  BOOL GetHover() const { return m_hover ? TRUE : FALSE; }
  void SetHover(BOOL hover) { m_hover = hover != FALSE; }
  CColorSet* GetColorSet() const { return m_colours; }

  int GetTradeDate() const { return m_tradeDate; }
  int GetNextDate() const { return m_nextDate; }
  int GetSessionStart(int i) const { return m_sessionStart[static_cast<size_t>(i)]; }
  int GetSessionEnd(int i) const { return m_sessionEnd[static_cast<size_t>(i)]; }

 private:
  // The first minute a mark line draws over this cell: a night mark over a day symbol leaves its evening out.
  static int MarkFirstIndex(const CStockKey* cellKey, const CStockKey* markKey);
  // Where a minute of a line lies in this cell.
  CPoint MinutePoint(const CStockKey* ticks, int index, int reference, int scaleTop, int firstTick) const;
  BOOL FindTick(const CStockKey* ticks, int from, int firstTick, int x, int& index, bool lastOnTheRight) const;
  // A day's minutes from index `from` joined one pixel column at a time on this cell's axis and price area.
  void DrawMinuteLine(CDC* dc, const CStockKey* ticks, int reference, int from, int scaleTop, int firstTick,
                      int width, int colourIndex) const;

  int m_tradeDate = -1;
  int m_nextDate = -1;
  std::vector<int> m_sessionStart;
  std::vector<int> m_sessionEnd;
  int m_high = 0;
  int m_low = 0;
  int m_maxMinuteVolume = 0;
  int m_volumeScale = 0;
  std::vector<UINT> m_minuteTimes;
  std::vector<UINT> m_minuteVolumes;
  CMChartRectData m_rects;
  SymbolAlertMark m_alertMark;
  bool m_hover = false;
  int m_captionLayout = 0;
  int m_priceLineWidth = multichart::kDefaultPriceLineWidth;
  int m_markLineWidth = multichart::kDefaultMarkLineWidth;
  CColorSet* m_colours = nullptr;
};
