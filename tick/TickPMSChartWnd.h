#pragma once
// CTickPMSChartWnd: the chart of the pre-market simulation inside the pre-market board: the simulated matches of
// tick series 48 over the symbol's simulation periods (extended attribute 23, "V1" and "V2"), a time axis labelled
// every five minutes, a price line merged a column per x, one volume line a minute, and no mouse interaction. It
// keeps settings of its own; the fonts follow the tick pane.

#include <memory>
#include <string>

#include "tick/TickChartWnd.h"

class CTickPMSChartWnd : public CTickChartWnd {
  DECLARE_DYNCREATE(CTickPMSChartWnd, CTickChartWnd)
  CTickPMSChartWnd();
  ~CTickPMSChartWnd() override;

  BOOL SupportsInspector() const override { return FALSE; }
  void OnSettingsChanged() override;
  void OnActivateChild(int flag) override;
  // The board's owner pane (before the window exists: the stored owner's answer).
  CWnd* GetOwnerPane() const override;
  CTickModeData* GetModeData() const override;

  void DrawTimeAxis(CDC* dc, const CRect& timeAxis, const CRect& chart) override;
  void DrawMinPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end) override;
  void DrawMinVol(CDC* dc, const CRect& volumeArea) override;
  int GetTailMinutes(const CStockKey* key, const CTickModeData* data) const override;
  BOOL BuildSessions(const CStockKey* key, const CTickModeData* data) override;
  bool CalcTickPriceRange(const CStockKey* key, int firstBar, int lastBar, int& maximum, int& minimum) override;
  bool CalcMaxVolume(BOOL* changed) override;

  // The labels the last drawing of the time axis drew, in order.
  const std::vector<std::string>& GetDrawnLabels() const { return m_drawnLabels; }
  // The columns (x) the last drawing of the price line drew, and the minutes' volume lines (x).
  const std::vector<int>& GetDrawnColumns() const { return m_drawnColumns; }
  const std::vector<int>& GetDrawnVolumeLines() const { return m_drawnVolumeLines; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  void PrepareModeData();
  void CopyPaneFonts();

  std::unique_ptr<CTickModeData> m_modeData;
  std::vector<std::string> m_drawnLabels;
  std::vector<int> m_drawnColumns;
  std::vector<int> m_drawnVolumeLines;
};
