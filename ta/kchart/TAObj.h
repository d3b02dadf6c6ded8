#pragma once
// CTAObj: the model behind every K-line chart. For one symbol and one bar frequency it holds the bar window and
// the server indicator data sets, today's bars, the indicator calculators of the main chart and the sub charts,
// and the geometry, value ranges and labels of the seven chart areas that its drawing fills and the windows read
// back. It reads the K-chart settings at every step and is the owner the indicator engine asks for colours, the
// bar data set, the log scale and the volume unit. Used on the user-interface thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/HistData.h"
#include "ext/symbols/KBarRecord.h"
#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/TABar.h"
#include "ta/TAOwner.h"
#include "ta/TASubBase.h"
#include "ta/TASymbolInfo.h"
#include "ta/kchart/KChartDrawArgs.h"

class CBalloonHelp;
class CColorSet;
class CDC;
class CKChartModeData;
class CModeData;
class CStockAttr;
class CStockKey;
struct MABackInfo;

namespace kchart {
// Area 0 is the main chart, 1 to 6 the sub charts.
inline constexpr int kAreaCount = 7;
// The display bars never hold fewer records than this, so small windows never reallocate while scrolling.
inline constexpr int kMinDisplayBars = 500;
// The volume extremes before any visible bar was seen.
inline constexpr double kNoMaxVolume = -1e9;
inline constexpr double kNoMinVolume = 1e9;
// What the main-chart drawing passes when it has no y for the highest-price (lowest-price) label.
inline constexpr int kNoHighLabelY = INT32_MIN;
inline constexpr int kNoLowLabelY = INT32_MAX;
}  // namespace kchart

// One K signal day of the symbol: its MAS and KD codes (1, -1, 999 or -999) and prices.
struct KSignalRecord {
  std::string date;  // YYYYMMDD
  int masCode = 0;
  int kdCode = 0;
  float masPrice = 0.0F;
  float kdPrice = 0.0F;
};

// The rectangles of the drawn signal images are ordered by height, then width, then top, then left.
struct SignalMarkLess {
  bool operator()(const CRect& a, const CRect& b) const;
};
// A drawn signal image's balloon texts: title and body.
using SignalMarkTexts = std::pair<std::string, std::string>;

// What the main-chart drawing hands to PlaceHighLabel / PlaceLowLabel: the bar array, the visible x range, the
// area's top and bottom, the marked bar's left and right x, the main chart type, the label's y and the y to use
// when there is none.
struct PriceLabelPlace {
  CDC* dc = nullptr;
  const CStockAttr* attr = nullptr;
  const KBar* bars = nullptr;
  int visibleLeft = 0;
  int visibleRight = 0;
  int areaTop = 0;
  int areaBottom = 0;
  int barLeft = 0;
  int barRight = 0;
  int chartType = 0;
  int y = 0;
  int fallbackY = 0;
};

class CTAObj : public CObject, public ITAOwner {
  DECLARE_DYNCREATE(CTAObj, CObject)

 public:
  CTAObj();
  ~CTAObj() override;
  CTAObj(const CTAObj&) = delete;
  CTAObj& operator=(const CTAObj&) = delete;

  // ---- Accessors (no checking: area indexes are 0-6) ----
  int GetBarCount() const { return m_barCount; }
  int GetRealtimeBarCount() const { return m_rtCount; }
  CRect GetTitleRect(int area) const { return m_titleRects[area]; }
  CRect GetLatestBarRect() const { return m_latestBarRect; }
  double GetAreaMax(int area) const { return m_areaMax[area]; }
  void SetAreaMax(int area, double value) { m_areaMax[area] = value; }
  double GetAreaMin(int area) const { return m_areaMin[area]; }
  void SetAreaMin(int area, double value) { m_areaMin[area] = value; }
  int GetLotSize() const { return m_lotSize; }
  void SetModeData(CModeData* modeData) { m_modeData = modeData; }
  // The mode data when it is K-chart mode data, else null.
  CKChartModeData* GetKChartModeData() const;
  int GetHistEndDate() const { return m_histEndDate; }
  void SetHistEndDate(int date) { m_histEndDate = date; }
  void SetLastBarDate(int date) { m_lastBarDate = date; }
  void SetColorSet(CColorSet* colorSet) { m_colorSet = colorSet; }
  void SetRightMarginBars(int count) { m_rightMarginBars = count; }
  void SetLogScale(BOOL value) { m_logScale = value != FALSE ? 1 : 0; }
  BOOL IsWindowShifted() const { return m_windowShifted; }
  void SetWindowShifted(BOOL value) { m_windowShifted = value != FALSE ? 1 : 0; }
  BOOL HasVolume() const { return m_hasVolume; }
  // Area 0: the mode data shows a main chart for its frequency and an overlay's last output changed; area n: the
  // n-th sub chart's indicator's last output changed (false without one).
  BOOL IsAreaLastOutputChanged(int area, CKChartModeData* modeData) const;
  // Empties the outputs of every calculator of both lists.
  void ClearIndicatorOutputs();

  // ---- Data sets: looked up by (type, parameter text); type 0 is the main set (the bar window) ----
  std::shared_ptr<CHistData> GetMainDataSet() const;
  // index (when given) receives the set's position in m_dataSets, -1 when none.
  std::shared_ptr<CHistData> FindDataSet(int type, const std::string& param = std::string(),
                                         int* index = nullptr) const;

  // ---- The symbol's attributes as the indicators read them ----
  // Fills m_symbolInfo from the key's attributes (type, sub type, decimals, tick decimals at its last price,
  // control-cost multiplier); nothing without a key.
  void UpdateSymbolInfo(const CStockKey* key);
  const CTASymbolInfo& GetSymbolInfo() const { return m_symbolInfo; }

  // ---- ITAOwner ----
  COLORREF GetColor(int index) const override;
  std::shared_ptr<CHistData> GetHistData() const override { return GetMainDataSet(); }
  bool IsLogScale() const override { return m_logScale != 0; }
  int GetVolumeUnit() const override { return m_lotSize; }
  int GetVolumeSource() const override { return m_hasVolume; }

  // ---- Helpers of the drawing ----
  // A zeroed reusable buffer of at least n bars (grown to 2n when short); null when it cannot be allocated (the
  // old buffer stays).
  KBar* EnsureScratchBars(int n);
  // Place the highest-price (lowest-price) label over (under) its bar inside the visible range and the area; 1
  // when placed (stored in m_highLabelRect / m_lowLabelRect), 0 for a chart type without such labels.
  int PlaceHighLabel(const PriceLabelPlace& place);
  int PlaceLowLabel(const PriceLabelPlace& place);
  // Sets rect.right to rect.left plus the width of the symbol's title in the mode data's larger font.
  void MeasureSymbolTitle(CDC& dc, CModeData* modeData, CRect& rect) const;
  // The bar body inside its slot: one pixel off the left, right and bottom, and the gap split over both sides;
  // out is untouched for an empty slot.
  static void GetBarInnerRect(const CRect& rect, int gap, CRect& out);

  // Closes the K-signal balloon: destroys its window if it still has one and deletes it.
  void CloseSignalBalloon();

  // ---- Members, in the order the windows, the drawing tools and the indicator runs rely on ----
  // The windows and the drawing code read and write these as the chart's model; the operations keep the
  // invariants (0 <= m_rtCount <= m_rtCapacity, m_rtBars null exactly when m_rtCapacity is 0, m_barCount is
  // m_histCount or m_histCount + m_rtCount, every calculator non-null and in one list only).
  std::vector<std::shared_ptr<CHistData>> m_dataSets;
  std::vector<std::shared_ptr<CTASubBase>> m_mainIndicators;
  std::vector<std::shared_ptr<CTASubBase>> m_subIndicators;
  std::vector<std::shared_ptr<MABackInfo>> m_maBackInfos;
  std::vector<KBar> m_displayBars;
  TABarList m_taInput;
  std::shared_ptr<KBar[]> m_rtBars;
  int m_rtCapacity = 0;
  int m_rtConverted = 0;
  CModeData* m_modeData = nullptr;  // not owned
  int m_compactLabelKind = -1;
  int m_hasVolume = 1;
  std::vector<std::pair<int, std::string>> m_compactTimeLabels;  // (x, text)
  std::vector<std::pair<int, std::string>> m_priceAxisLabels;    // (y, text)
  std::vector<int> m_timeLabelXs;
  std::vector<std::pair<std::string, BOOL>> m_timeLabels;  // (text, bold)
  std::vector<CRect> m_timeLabelRects;
  int m_lastBarDate = 0;
  int m_histEndDate = 0;
  double m_periodBaseVolume = 0.0;
  int m_lotSize = 0;
  int m_rtWindowFirst = 0;
  int m_rtWindowLast = 0;
  int m_rtWindowStart = -1;
  int m_cursorIndex = 0;
  double m_maxVolume = kchart::kNoMaxVolume;
  double m_minVolume = kchart::kNoMinVolume;
  std::array<double, kchart::kAreaCount> m_areaMax{};
  std::array<double, kchart::kAreaCount> m_areaMin{};
  std::array<double, kchart::kAreaCount> m_areaRawMax{};
  std::array<double, kchart::kAreaCount> m_areaRawMin{};
  std::array<int, kchart::kAreaCount> m_areaDecimals{};
  int m_barCount = 0;
  int m_histCount = 0;
  int m_rtCount = 0;
  // The cursor's value label: two integers the window passes through, the area and the value at the cursor.
  std::array<int, 2> m_cursorPass{};
  int m_cursorArea = 0;
  double m_cursorValue = 0.0;
  CRect m_latestBarRect;
  std::array<CRect, kchart::kAreaCount> m_titleRects{};
  CRect m_cursorAreaRect;
  int m_rightMarginBars = 0;
  int m_currentTickIndex = 0;
  CColorSet* m_colorSet = nullptr;  // not owned
  int m_highBarIndex = 0;
  int m_lowBarIndex = 0;
  CRect m_highLabelRect;
  CRect m_lowLabelRect;
  std::uint8_t m_logScale = 0;
  std::uint8_t m_windowShifted = 0;
  std::array<int, 2> m_duelState{};  // linked flag, the other chart's bar count
  std::map<CRect, SignalMarkTexts, SignalMarkLess> m_signalMarks;
  CPoint m_balloonPoint;
  CRect m_balloonRect;
  CBalloonHelp* m_signalBalloon = nullptr;  // owned
  std::map<std::string, KSignalRecord> m_kSignals;
  std::shared_ptr<KBar[]> m_scratchBars;
  int m_scratchCapacity = 0;
  std::shared_ptr<KBar[]> m_fullHistory;
  int m_fullHistoryCount = 0;
  std::string m_titleSymbol;
  CRect m_titleNameRect;
  // The symbol's attributes handed to the calculators (UpdateSymbolInfo).
  CTASymbolInfo m_symbolInfo;

 private:
  int PlacePriceLabel(const PriceLabelPlace& place, bool high);

 public:
  // ---- TAObjMainDraw.cpp: coordinates, the main chart's frame, grids, price labels and bars ----
  // The centre x of a bar's slot among the visible slots first..last (0 for an empty or negative range).
  static int BarToX(const CRect& rect, int index, int first, int last);
  // A value's y between top (maximum) and bottom (minimum), and back; on natural logarithms when logScale (a
  // logarithm not above 0 counts as 0).
  static int ValueToY(double value, int top, int bottom, double maximum, double minimum, bool logScale);
  static double YToValue(int top, int bottom, int y, double maximum, double minimum, bool logScale);
  // Symbols of type 6, sub type 1 draw nothing at the adjusted weekly and monthly frequencies.
  static bool IsType6Sub1(const CStockAttr* attr);
  static bool IsAdjustedWeekOrMonth(int frequency);
  // The whole main chart of a small K window: frame, background overlays, content.
  void DrawKChart(const KChartDrawArgs& args);
  void DrawMainChartFrame(const KChartDrawArgs& args);
  void DrawMainChartContent(const KChartDrawArgs& args);
  // Candles (or high-low bars) of the visible bars; stores m_latestBarRect.
  void DrawBars(const KChartDrawArgs& args, int style);
  void DrawCandle(CDC* dc, const CRect& body, int wickTop, int wickBottom, int style, COLORREF colour,
                  bool rising) const;
  void DrawCloseLine(const KChartDrawArgs& args);
  // m_latestBarRect from a drawn bar: the bar's slot when the set has one bar, from the second-newest bar's slot
  // to the chart's right edge otherwise.
  void NoteLatestBar(int index, int end, int slotLeft, int bodyWidth, const CRect& main);
  static void DrawLineSegment(CDC* dc, CPoint from, CPoint to, COLORREF colour, int width);
  void DrawTimeGrid(CDC* dc, const CRect& inner) const;
  void DrawPriceGrid(CDC* dc, const CRect& rect) const;
  void DrawPriceLabels(CDC* dc, const CRect& chart, const CRect& scale, COLORREF colour) const;
  // Labels at the given y positions with the values there (formatted by the symbol's spread digits), right-
  // aligned in the scale; with a chart rectangle also a dotted grid line across it at each y.
  void DrawScaleLabels(CDC* dc, const CStockAttr* attr, const CRect* chart, const CRect& scale,
                       const std::vector<UINT>& ys, double maximum, double minimum, bool logScale,
                       COLORREF colour) const;
  void GetPriceGridYs(std::vector<UINT>& ys) const;
  static void DrawFrame(CDC* dc, const CRect& rect, COLORREF colour);
  // Whether the main set, the symbol, the rectangle and the visible range allow any drawing.
  bool CanDrawChart(const KChartDrawArgs& args, const CRect& rect) const;
  // The frequency of the mode data (0 without one).
  int GetChartFrequency() const;
  // The dotted line of the grids: every other pixel in colour 73, the gaps in colour 20.
  void DrawDottedLine(CDC* dc, CPoint from, CPoint to) const;
  // The scale text of a value in raw price units: divided by 10 to the symbol's decimals, printed with "%f"
  // and cut (not rounded) after as many decimals as the spread digits, at the point for 0.
  static std::string FormatScaleValue(const CStockAttr& attr, double value, int spreadDigits);

  // ---- TAObjTimeAxis.cpp: time labels and the time axis ----
  // Builds m_timeLabelXs, m_timeLabels and m_timeLabelRects for the bar rectangle from the bars (or, without
  // bars, the (date, time) pairs): slots firstSlot..lastSlot, bars up to end; lastDate puts the newest bar's
  // full date first on daily charts. Nothing for a frequency outside 1 to 22.
  void BuildTimeLabels(CDC* dc, CModeData* modeData, const KBar* bars, const std::vector<std::pair<int, int>>* pairs,
                       const CRect& barRect, int frequency, int firstSlot, int lastSlot, int end, bool lastDate);
  // The time labels of the main set's visible bars at the chart's frequency.
  void BuildChartTimeLabels(CDC* dc, const CRect& barRect, int first, int last);
  // Draws the placed labels under the axis top with a tick mark each, bold ones in weight 700.
  void DrawTimeAxis(CDC* dc, const CRect& axis, int gap, int first, int last, COLORREF colour, CFont* font);
  // The compact labels' text of a bar: kind 0 year/month, 1 month/day, 2-6 hour:minute (with month/day before it
  // on the first label of a day); empty for another kind.
  static std::string FormatCompactTimeLabel(const KBar& bar, bool firstOfDay, int kind);
  // The first pair in the same period of the frequency as (date, time); -1 when none.
  static int FindBarsInPeriod(const std::vector<std::pair<int, int>>& pairs, int date, int time, int frequency);

  // ---- TAObjOverlays.cpp: the overlay passes and the indicator areas ----
  // Overlays that draw under the bars, with the full line width, before them; the others after, one pixel
  // thinner.
  void DrawBackgroundOverlays(const KChartDrawArgs& args);
  void DrawOverlays(const KChartDrawArgs& args);
  // The y of each band limit of the first overlay that draws under the bars (empty without one).
  void GetBackgroundBandYs(const CRect& rect, bool logScale, std::vector<UINT>& ys) const;
  // A sub chart (or the volume area of a small K window) drawn through its indicator: frame, time grid, the
  // indicator's grid, scale texts and lines.
  void DrawIndicatorArea(const KIndicatorAreaArgs& args);
  TADrawBlock MakeDrawBlock(CDC* dc, const CRect& chart, const CRect& scale, const CRect& clip, int first, int last,
                            int bodyWidth, CFont* font, int penWidth) const;
  void DrawOverlayPass(const KChartDrawArgs& args, bool underBars);

  // ---- TAObjScale.cpp (c31calc; bodies in TAObjPending.cpp until that file has them) ----
  // The body width of a bar among count slots in width pixels: the largest odd width not above the slot, less 2
  // when above 3; 0 when either is not positive.
  static int CalcBarBodyWidth(int width, int count);
  // A bar's body over the slot's left and right from the y of its open to that of its close, and the y of its
  // high and low.
  static void CalcCandleGeometry(const KBar& bar, const CRect& slot, double topValue, double bottomValue,
                                 bool logScale, CRect& body, int& wickTop, int& wickBottom);

  // ---- TAObjQuoteLine.cpp: the quote line above the main chart ----
  // The line of the shown bar (the later of the second and third records) with the object's largest visible
  // volume and lot size.
  void DrawTitleLine(const KTitleLineArgs& args);
  void DrawTitleItems(const KTitleLineArgs& args, double maxVolume, int lotSize);
  // The items the last line drew, in screen order, with the room each took.
  std::vector<std::pair<int, CRect>> m_titleLineItems;

 private:
  struct TitleLine;
  void DrawTitleItem(const TitleLine& line, int code, bool measureOnly, int& x, bool& fits);
  bool TitleFits(const TitleLine& line, double needed, int x) const;
  void DrawTitleSymbol(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  void DrawTitleDate(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  void DrawTitlePriceItem(const TitleLine& line, int code, bool measureOnly, int& x, bool& fits);
  void DrawTitlePrice(const TitleLine& line, int value, const std::string& text, int x);
  COLORREF DrawMarketStateMark(const TitleLine& line, int& x);
  void DrawTitleVolume(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  void DrawTitleChange(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  static std::string TitlePriceText(const CStockAttr& attr, int value);
  static int TitleTextWidth(CDC* dc, CFont* font, const std::string& text);
  static int TitleTextHeight(CDC* dc, CFont* font, const std::string& text);
  static int DrawTitleText(CDC* dc, CFont* font, const std::string& text, int x, const CRect& line, COLORREF colour,
                           UINT format);

};
