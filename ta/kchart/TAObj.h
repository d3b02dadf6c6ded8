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
};
