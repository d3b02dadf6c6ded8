#pragma once
// CTAChartWnd: the K-line chart window of the K-chart pane. From top to bottom it shows a title line, the main
// chart, up to five indicator sub charts and a sixth sub chart that is the news area, with a value axis down the
// right side and a time axis along the bottom. The window owns the geometry of these areas and the splitting of
// the height between them; the chart object it owns holds the bars and indicators and draws them.
//
// The areas' heights live in the settings as shares (YRatio) per frequency: a layout reads them, shares the
// height out equally when they no longer fit the areas shown, and stores the shares back.

#include <array>
#include <map>
#include <memory>

#include "pages/tools/ToolYValueWnd.h"
#include "platform/ui/Rect.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TABaseWnd.h"

class CKChartModeData;
class CTAObj;

class CTAChartWnd : public CTABaseWnd {
  DECLARE_DYNCREATE(CTAChartWnd, CTABaseWnd)
  CTAChartWnd();
  ~CTAChartWnd() override;

  using AreaRects = std::array<CRect, chartwnd::kAreaCount>;

  // ---- Overrides of the base --------------------------------------------------------------------------------
  void SetNeedRecalc() override;
  void OnShowTitleChanged() override;
  void OnSettingsChanged() override;
  void OnColorsChanged() override;
  void OnShowToolPane(BOOL shown) override;
  BOOL IsChartKeyMessage(const MSG* message) const override;
  BOOL HasVScrollBar() const override { return FALSE; }
  void GetAreaRect(int area, CRect* rect) const override;
  void MagnifyFocusArea() override;
  void SwitchFocusArea(BOOL forward) override;

  // ---- Layout --------------------------------------------------------------------------------------------------
  // Title, axes and the chart region from the client rectangle.
  void CalcLayout(const CRect& client);
  // The seven areas inside the chart region; forceSave stores the shares even when the count did not change.
  void CalcChartAreas(const CRect& region, AreaRects& areas, CRect& newsRect, BOOL forceSave);
  // Stores the areas' shares of their summed height in the settings of the current frequency.
  void SaveYRatios(CKChartModeData* data, const AreaRects& areas);
  // Lays the window out again over the data it has.
  void RelayoutKeepData();
  // The number of areas the last layout of the current frequency produced; 0 without one.
  int GetChartCount() const;
  void MoveNewsWindow(const CRect& rect);

  const CRect& GetTitleLineRect() const { return m_titleRect; }
  const CRect& GetValueAxisRect() const { return m_valueAxisRect; }
  const CRect& GetTimeAxisRect() const { return m_timeAxisRect; }
  const CRect& GetChartRegion() const { return m_chartRect; }
  const AreaRects& GetAreaRects() const { return m_areaRects; }
  const CRect& GetNewsRect() const { return m_newsRect; }
  int GetSelectedArea() const { return m_selectedArea; }
  CTAObj* GetTAObj() const { return m_taObj.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  // The frequency of these settings: the one the key's data are read with.
  int CurrentFreq() const;
  // The main chart takes part in the layout: it has a type and is not hidden by a maximised sub chart.
  BOOL HasMainArea(CKChartModeData* data, int freq) const;
  // The share of an area: the stored ratio, else its height setting over the total (stored unless maximised).
  double AreaShare(double ratio, int y, int total) const;
  void DistributeRemainder(int count, int minHeight, std::array<int, chartwnd::kAreaCount>& heights, BOOL hasMain,
                           int pool) const;
  int SumOfY(CKChartModeData* data, int freq, BOOL hasMain) const;
  void InvalidateArea(int area);

  CToolYValueWnd m_valueLabel;
  CToolYValueWnd m_timeLabel;
  std::unique_ptr<CTAObj> m_taObj;
  std::map<int, int> m_chartCounts;
  CRect m_titleRect;
  CRect m_valueAxisRect;
  CRect m_timeAxisRect;
  CRect m_chartRect;
  AreaRects m_areaRects{};
  CRect m_newsRect;
  BOOL m_hasMovingAverage = TRUE;
  BOOL m_lastHasMain = TRUE;
  int m_selectedArea = 0;
};
