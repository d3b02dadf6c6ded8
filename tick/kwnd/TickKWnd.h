#pragma once
// CTickKWnd: the small K-line chart of a tick pane (kind 8): the newest K bars of the pane's symbol in one
// frequency, a main area with the default overlays over a volume area, a price axis on the right, a time axis
// below and a frequency button in the chart's corner whose pop-up menu switches the frequency the pane's settings
// keep. Its own chart object loads the records, computes the indicators and draws the areas; the window lays out,
// decides which bars show and merges live records.

#include <memory>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "pages/tools/ToolYValueWnd.h"
#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"
#include "tick/kwnd/TickKChartLoad.h"
#include "tick/kwnd/TickKLayout.h"

class CBitmap;
class CStripButtonIcons;
class CKVIconButton;
class CMenu;
class CTAObj;
class CTAStockKey;

class CTickKWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickKWnd, CTickChildWnd)
  CTickKWnd();
  ~CTickKWnd() override;

  // ---- the drawing tools' view of the window ----
  unsigned GetToolFlags() const override;
  BOOL GetChartRect(CRect* rect, int unused) const override;
  int GetAreaCount() const override { return 2; }
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  void NormalizeAreaKey(std::string& key) const override;
  // The area under a point (each area one pixel wider to the right and down): 0 main, 1 volume, -1 none.
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  BOOL SupportsInspector() const override { return TRUE; }
  // The coordinate services (TickKTools.cpp): each hands the chart object the area's rectangle and the bar offset.
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  int GetAreaFreq(int area) override;
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL PlaceOffscreen(int area, const ToolData* record, const ToolPoint* point, CPoint* out, BOOL* visible,
                      BOOL clamp) override;
  void GetTimeAxisStrip(CRect* strip) override;
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  void UpdateAtLatest(int area, int date, int timeKey) override;
  // The inspector moved: the value label at the price axis and the time label at the time axis follow it.
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  const CToolYValueWnd& GetValueLabel() const { return m_valueLabel; }
  const CToolYValueWnd& GetTimeLabel() const { return m_timeLabel; }

  // ---- the tick pane's calls ----
  void OnSymbolChanged() override;
  void OnSettingsChanged() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  BOOL IsChartWnd() override;
  void DrawBackground(CDC* dc, int scale) override;

  // The frequency shown for the key: the settings' one, unadjusted without adjusted data, daily for a delayed Hong
  // Kong symbol's ticks.
  int ResolveFreq(const CStockKey* key) const;
  // Lays out, reloads the newest records of the frequency and fixes the shown range; FALSE without key or settings
  // or when the chart object fails.
  BOOL RecalcChart(CStockKey* key, int freq, BOOL recalc);
  // The frequency pop-up as the button shows it: every frequency but ticks, the adjusted ones only with adjusted
  // data, the shown one checked. Null without key or settings.
  std::unique_ptr<CMenu> BuildFreqMenu() const;
  // A frequency command (8582 to 8603): stores, reloads and repaints when the frequency changes.
  virtual void OnFreqCommand(UINT command);
  // Whether a frequency item is enabled and checked.
  void OnFreqUpdate(UINT command, BOOL& enabled, BOOL& checked) const;
  // The button: the pop-up at the button's corner, and the command the user picks.
  void OnFreqButton();

  // What the window shows, for its owner and tests.
  const TickKRects& GetRects() const { return m_rects; }
  const CTickKRange& GetRange() const { return m_range; }
  CTAObj* GetTAObj() const { return m_taObj.get(); }
  int GetBarOffset() const { return m_barOffset; }
  CKVIconButton* GetFreqButton() const { return m_button.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnKeyDown(UINT, UINT, UINT) override {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The layout of the client rectangle in the settings' smaller digit font; false without settings.
  bool Layout(const CRect& rect);
  CTAStockKey* TAKeyOf(CStockKey* key) const;
  BOOL CalcIndicators(CStockKey* key);
  // Ranges of both areas, their legends and the bar offset; changed when a range grew or the volume scale moved.
  BOOL UpdateScales(CStockKey* key, BOOL& changed);
  void UpdateTimeAxis(BOOL relabel);
  void PaintChart(CDC* dc, bool printing);
  void Repaint();
  void MoveButton();
  CSize AxisSample() const;
  // The rectangle of a tool area (0 main, 1 volume); false without it, a key or the chart object.
  bool ToolArea(int area, CRect& rect) const;
  void UpdateValueLabels();
  void HideValueLabels();

  std::unique_ptr<CTAObj> m_taObj;
  std::unique_ptr<CKVIconButton> m_button;
  std::unique_ptr<CStripButtonIcons> m_icons;
  mutable CTickKChartKey m_chartKey;
  TickKRects m_rects;
  CTickKRange m_range;
  int m_barOffset = 0;
  CRect m_legends[2];
  CSize m_lastSize;
  double m_mainMax = 0, m_volumeMax = 0, m_mainMin = 0, m_volumeMin = 0;
  CToolYValueWnd m_valueLabel;
  CToolYValueWnd m_timeLabel;
  // The inspector's last point and its area (-1: none).
  ToolPoint m_inspected;
  int m_inspectedArea = -1;
};
