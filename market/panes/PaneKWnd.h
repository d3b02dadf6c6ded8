#pragma once
// CPaneKWnd: the small daily K chart of the integrated information window (upper left): as many of the symbol's
// newest daily bars as fit at 8 pixels a bar, with the main chart's overlays of the owner's settings, the price
// labels on the right and the dates below; no sub-charts, cursor or drawing tools. Its chart object loads the bars,
// computes the overlays and draws; the window keeps its own copy of the owner's settings fixed to daily bars, lays
// the chart out, decides which bars show, when to reload and when a trade repaints only the newest bar.

#include <memory>

#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "tick/PaneChildWnd.h"
#include "tick/kwnd/TickKChartLoad.h"
#include "tick/kwnd/TickKLayout.h"

class CDC;
class CStripButtonIcons;
class CTAObj;
class CTickModeData;

class CPaneKWnd : public CPaneChildWnd {
  DECLARE_DYNCREATE(CPaneKWnd, CPaneChildWnd)

 public:
  CPaneKWnd();
  ~CPaneKWnd() override;

  // The frequency the window shows: daily bars.
  static constexpr int kDaily = 8;
  // A chart narrower than this, or lower than the label font, keeps only its frame.
  static constexpr int kMinChartWidth = 16;

  void OnSymbolChanged() override;
  void OnSettingsChanged() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  BOOL IsChartWnd() override;
  void DrawBackground(CDC* dc, int scale) override;

  // The frequency history is asked in for the symbol (the exchange's own day-based codes where the system asks).
  static int GetKFreqForSymbol(const CStockKey* key, int freq);
  // Lays out and loads the newest bars that fit; FALSE without key or settings, or when the chart object fails,
  // which leaves the shown bars and scale as they were.
  BOOL Reload(int freq, BOOL reload);

  // What the window shows, for its owner and tests.
  const TickKRects& GetRects() const { return m_rects; }
  const CTickKRange& GetRange() const { return m_range; }
  CTAObj* GetTAObj() const { return m_taObj.get(); }
  CTickModeData* GetOwnSettings() const { return m_settings.get(); }
  int GetLeftOffset() const { return m_leftOffset; }
  // Whether the last paint drew the bars (else only the frame, or nothing without a symbol).
  bool DrewBars() const { return m_drewBars; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;

 private:
  // The owner's settings copied, fixed to daily bars; false without them.
  bool SyncSettings();
  void CalcLayout(const CRect& rect);
  BOOL UpdateValueScale(BOOL& changed);
  void LayoutTimeAxis(BOOL relabel);
  void Paint(CDC* dc, const CRect& client);
  void RepaintRequest();
  void OnNewTicks();

  std::unique_ptr<CTAObj> m_taObj;
  std::unique_ptr<CStripButtonIcons> m_icons;
  std::unique_ptr<CTickModeData> m_settings;
  CTickKChartKey m_chartKey;
  TickKRects m_rects;
  CTickKRange m_range;
  int m_leftOffset = 0;
  CSize m_lastSize;
  double m_high = 0.0, m_low = 0.0;
  bool m_drewBars = false;
};
