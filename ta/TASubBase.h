#pragma once
// CTASubBase: the base of every technical indicator. One object is one indicator on one chart: it keeps its
// argument and output series, aligns the outputs with the bars, is driven through Calculate and Recalculate,
// builds its value scale, formats its texts and draws itself by its chart kind.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/TABar.h"
#include "ta/TAIndexArgument.h"
#include "ta/TAOutput.h"
#include "ta/TASymbolInfo.h"

class CDC;
class CFont;
class CHistData;
class ITAOwner;

// What Draw is given (the chart object decides rectangles, visible bars, bar width and fonts).
struct TADrawBlock {
  CDC* dc = nullptr;
  const CTASymbolInfo* attr = nullptr;
  // The chart's K-line records (the presence test of the painters) and the count of bars with data.
  const TABarList* klines = nullptr;
  int dataCount = 0;
  bool hasData = false;
  CRect chart;
  CRect scale;
  CRect second;
  CRect clip;
  int first = -1;
  int last = -1;
  int barWidth = 1;
  CFont* font = nullptr;
  int penWidth = 1;
  // The bounds the main-chart overlays map their values with (the main chart's price scale).
  double upper = MISSING_VALUE;
  double lower = MISSING_VALUE;
};

// What LayoutTitle is given.
struct TATitleBlock {
  const CTASymbolInfo* attr = nullptr;
  CDC* dc = nullptr;
  CFont* digitFont = nullptr;
  CFont* textFont = nullptr;
  int callerInt = 0;
  CRect item;  // x = item.left; top, right and bottom of every item
  int barIndex = -1;
  int priceDecimals = 0;
  int symbolType = 0;
  CRect total;
  bool enable = true;
};

// The label parameters of FormatScaleLabel.
struct TALabelArgs {
  const CTASymbolInfo* attr = nullptr;
  int callerInt = 0;
  double value = 0;
  double step = 0;
  double maximum = 0;
  double minimum = 0;
  int priceDecimals = 0;
  int stepDecimals = 0;
  bool stepHasDecimals = false;
  bool oneMoreDecimal = false;
  bool keepFull = false;
};

class CTASubBase {
 public:
  CTASubBase(const CTAIndexArgument& argument, ITAOwner* owner);
  CTASubBase(const CTASubBase&) = default;
  CTASubBase& operator=(const CTASubBase& other);
  virtual ~CTASubBase();
  void Swap(CTASubBase& other) noexcept;

  // ---- virtual operations ----
  virtual bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width);
  virtual bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                           int changed, int width);
  virtual void LayoutTitle(TATitleBlock& block);
  // Widens, rounds and labels [minimum, maximum]; the results come back through the references.
  virtual void BuildValueScale(const CTASymbolInfo* attr, double& maximum, double& minimum, double& step,
                               const CRect& chart, int textHeight, int priceDecimals, int callerInt, bool zeroLine);
  // Four strings per entry: name, empty text, colour (as a number), the fourth left alone.
  virtual bool EnumLines(std::string*& cursor);
  virtual int FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                               std::string* cursor, int flag, bool withUnit);
  virtual int GetRequiredBars() const;
  virtual int GetForwardShift() const { return 0; }
  virtual int GetBackwardShift() const { return 0; }
  virtual void Draw(TADrawBlock& block);
  virtual bool IsLastValueChanged(const TABarList& bars);
  virtual bool IsScaleChanged() const;
  // Whether the newest output may differ from what was drawn: no calculator keeps what it drew, so always.
  virtual bool IsLastOutputChanged() const { return true; }
  virtual bool IsValidValue(double value, int line) const;
  virtual bool AllowsNegativeScale(const CTASymbolInfo* attr) const;
  virtual void GetFixedRange(int& maximum, int& minimum) const;
  virtual void GetFixedRangeF(double& maximum, double& minimum) const;
  virtual void GetUnitText(const CTASymbolInfo* attr, int line, double value, int mode, std::string& text) const;
  virtual void FormatValueText(const CTASymbolInfo* attr, int callerInt, std::string& text, double value, int line,
                               int priceDecimals, bool twoDecimals) const;
  virtual COLORREF GetLineColor(int line) const;
  virtual bool HasOwnDrawPass() const { return false; }
  virtual void FormatPrice(const CTASymbolInfo* attr, std::string& text, double value, int decimals) const;
  virtual bool IsLogScale() const;
  virtual std::string GetName(int line, int symbolType) const;
  // The name a compact title shows (the value-label flag); the full name unless a calculator has a shorter one.
  virtual std::string GetShortName(int line, int symbolType) const { return GetName(line, symbolType); }
  virtual int GetLineCount() const;
  virtual void GetPercentRange(double& maximum, double& minimum) const;
  virtual void GetSignedPercentRange(double& maximum, double& minimum) const;
  virtual void GetNegativePercentRange(double& maximum, double& minimum) const;
  virtual void GetLineRange(int first, int last, int line, double& maximum, double& minimum) const;
  virtual int GetChartKind() const { return 0; }
  virtual void DrawNoData(CDC* dc, const CRect& rect, CFont* font);
  virtual void FormatScaleLabel(const TALabelArgs& args, std::string& text);
  virtual void FormatValue(const CTASymbolInfo* attr, int line, double value, std::string& text, bool keepFull);

  // ---- non-virtual operations ----
  int GetIndexID() const { return m_argument.m_id; }
  // Parameter i; 0 outside the parameter list (the chart object always supplies four).
  int GetParam(int i) const;
  int GetParamCount() const { return static_cast<int>(m_argument.m_params.size()); }
  const std::vector<int32_t>& GetParams() const { return m_argument.m_params; }
  // Line flag i; 0 outside the flag list.
  int GetLineFlag(int i) const;
  std::string GetArgText() const { return m_argument.m_text; }
  int GetSymbolType() const { return m_argument.m_symbolType; }
  int GetOutputCount() const { return static_cast<int>(m_outputs.size()); }
  // Output i; an empty record outside the series.
  const CTAOutput& GetOutputAt(int i) const;
  const TAOutputList& GetOutputs() const { return m_outputs; }
  void SetBarCount(int n) { m_barCount = n; }
  int GetBarCount() const { return m_barCount; }
  ITAOwner* GetOwner() const { return m_owner; }
  COLORREF GetColor(int index) const;
  bool PrepareOutputs(const TABarList& bars, int first, int end);
  void ClearOutputs() { m_outputs.clear(); }
  bool HasValidOutput(int first, int last) const;
  int GetYearStartIndex(const TABarList& bars) const;
  const std::vector<std::string>& GetScaleLabels() const { return m_scaleLabels; }
  const std::vector<int>& GetScaleLabelPositions() const { return m_scaleLabelPositions; }
  unsigned GetLineSlots() const { return m_lineSlots; }
  double GetScaleMaximum() const { return m_scaleMax; }
  double GetScaleMinimum() const { return m_scaleMin; }
  double GetScaleStep() const { return m_scaleStep; }
  double GetVisibleMaximum(int line) const;
  double GetVisibleMinimum(int line) const;
  const std::string& GetTitleName(int line) const;
  const std::string& GetTitleValue(int line) const;
  CRect GetTitleRect(int line) const;
  int GetLabelDecimals() const { return m_labelDecimals; }

  // Scale.
  void PrepareScale(const CTASymbolInfo* attr, int first, int last, const CRect& chart, int textHeight,
                    int priceDecimals, int callerInt, double& maximum, double& minimum, double& step,
                    int& labelCount);
  void CalcValueRange(int first, int last, double& maximum, double& minimum);
  int ValueToY(const CRect& rect, double value) const;
  double YToValue(const CRect& rect, int y, double maximum, double minimum) const;
  // A raw label step raised to 1, 2 or 5 times a power of ten (label format 2: at least 1).
  static double RoundScaleStep(double raw, int labelFormat);
  static int ValueToYLinear(double v, int top, int bottom, double maximum, double minimum);
  static int ValueToYRatio(double v, int top, int bottom, double logMax, double logMin);
  int GetScaleKind() const;
  int GetLabelFormat() const;

  // Texts.
  void GetUnitTextFor(const CTASymbolInfo* attr, int line, double value, std::string& text) const;
  // The value-window strings of a compared symbol's candle (chart kind 20): its title entry, then open, high, low
  // and close; the number of entries, 0 for any other kind or without attributes or cursor.
  int FormatCompareLabels(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                          std::string* cursor);

  // Drawing.
  static int BarToX(const CRect& rect, int index, int first, int last);
  void DrawScaleGrid(CDC* dc, int left, int top, int right, int lowestY, bool flag) const;
  void DrawScaleLabels(CDC* dc, int left, int top, int right, int bottom, CFont* font);
  void DrawLine(const TADrawBlock& block, double maximum, double minimum, const CRect& rect, int line) const;
  void DrawPolyline(const std::vector<int>& indexes, const std::vector<double>& values, int first, int last,
                    double maximum, double minimum, CDC* dc, const CRect& rect, COLORREF colour, int penWidth,
                    bool logScale) const;
  static void DrawSegment(CDC* dc, int x1, int y1, int x2, int y2, COLORREF colour, int width);
  void DrawSignedBar(CDC* dc, double v, const CRect& rect, int index, int first, int last, double maximum,
                     double minimum, int barWidth, COLORREF colour) const;
  void DrawStick(CDC* dc, double v, const CRect& rect, int index, int first, int last, double maximum,
                 double minimum, int barWidth, COLORREF colour, bool clampZeroToBottom = false) const;
  void DrawSticks(const TADrawBlock& block, double maximum, double minimum, const CRect& rect, int line) const;
  void DrawCandles(const TADrawBlock& block, const CRect& rect, double maximum, double minimum) const;
  void DrawCandle(CDC* dc, CRect body, int wickTop, int wickBottom, COLORREF colour, bool hollow) const;
  void DrawVolumeBar(CDC* dc, double v, const CRect& rect, int index, int first, int last, double maximum,
                     double minimum, int barWidth, COLORREF colour, double mix) const;
  // The dotted line of the grid and the no-data mark: alternate pixels in the two colours.
  static void DrawDottedLine(CDC* dc, int x1, int x2, int y, COLORREF on, COLORREF off);

 protected:
  // The chart kinds' default drawing over the visible bars (the base Draw after its entry checks).
  bool DrawEntryChecks(TADrawBlock& block, CRect& chart);
  // Whether the K-line record of a bar has positive close, open, high and low.
  static bool HasPositivePrices(const TADrawBlock& block, int index);
  COLORREF MixColour(COLORREF colour, double weight) const;
  // Whether line i has a title item, a value-label entry and is drawn (the switchable lines answer by their flag).
  virtual bool IncludeInTitle(int) const { return true; }
  // The kinds' drawing after the entry checks, with the chart rectangle already reduced by one pixel.
  void DrawByKind(TADrawBlock& block, const CRect& chart);
  void DrawUpDownBars(const TADrawBlock& block, const CRect& rect, double maximum, double minimum);
  void DrawPairBars(const TADrawBlock& block, const CRect& rect, double maximum, double minimum);
  void DrawStackedBars(const TADrawBlock& block, const CRect& rect, double upper, double lower);
  TAOutputList& Outputs() { return m_outputs; }
  // Runs a ranged formula or falls back to the full Calculate, as every calculator's Recalculate does.
  template <typename F>
  bool RecalcPattern(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                     int width, bool ask, F ranged) {
    const int n = m_barCount;
    if (changed < n && (!ask || IsLastValueChanged(bars)) && ranged(n - changed - 1, n)) return true;
    return CTASubBase::Recalculate(attr, bars, positions, refIndex, changed, width);
  }
  // The stored step's decimal count and whether it has decimals, as FormatValue and the texts use them.
  std::string MissingText() const;

  CTAIndexArgument m_argument;
  unsigned m_lineSlots = 5;
  int m_barCount = 0;
  int m_labelDecimals = 0;
  double m_scaleStep = 0;
  double m_scaleMax = MISSING_VALUE;
  double m_scaleMin = UNSET_MINIMUM;
  std::vector<std::pair<double, double>> m_lineRanges;
  std::vector<std::string> m_titleNames;
  std::vector<std::string> m_titleValues;
  std::vector<CRect> m_titleRects;
  std::vector<double> m_visibleMax;
  std::vector<double> m_visibleMin;
  TAOutputList m_outputs;
  std::vector<std::string> m_scaleLabels;
  std::vector<int> m_scaleLabelPositions;
  std::string m_lastDrawnLast;
  std::string m_lastDrawnFirst;
  ITAOwner* m_owner = nullptr;
  CTAOutput m_lastOutput;
};

using TACalculatorPtr = std::shared_ptr<CTASubBase>;
