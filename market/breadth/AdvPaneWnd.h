#pragma once
// CAdvPaneWnd: the pane of mode 3, the market-breadth pane. Its settings (CAdvModeData) choose one of twelve views
// of a market (AdvViews.h); each pairs an index symbol, whose intraday series the index chart draws against the
// time of day, with a breadth symbol, whose newest snapshot the pane samples at every update into the caches all
// breadth panes share (CAdvSampleCaches) and draws as the breadth chart, sample by sample. The two mainland views
// draw only the index chart, from the index's minute records. It lays its charts out under a title line, rounds
// their ranges (AdvScales.h) before each paint, answers tool tips over its lines and bars, and prints through the
// page's print road.

#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "market/breadth/AdvScales.h"
#include "market/breadth/AdvViews.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Rect.h"

class CAdvModeData;
class CBitmap;
class CCmdUI;
class CColorSet;
class CDC;
class CMenu;
class CStockKey;
class CToolTipCtrl;

// One minute record of a mainland view.
struct AdvMinute {
  double line0 = 0;
  double line1 = 0;
  double amount = 0;
  double spare = 0;
  int time = 0;
};

class CAdvPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CAdvPaneWnd, CPaneWnd)
  CAdvPaneWnd();
  ~CAdvPaneWnd() override;

  // Start-up: the pane takes mode 3's row of the pane classes.
  static bool Register();
  // The tip text of the ANSI form holds at most this many characters (never cut inside one).
  static constexpr size_t kTipChars = 79;

  CAdvModeData* GetAdvModeData() const;

  // ---- What the tests and the frame read ------------------------------------------------------------------------
  CStockKey* GetIndexKey() const { return m_indexKey; }
  CStockKey* GetBreadthKey() const { return m_breadthKey; }
  const std::vector<double>& GetIndexSeries(int s) const { return s == 0 ? m_index0 : m_index1; }
  const std::vector<double>& GetBreadthSeriesA() const { return m_breadthA; }
  const std::vector<double>& GetBreadthSeriesB() const { return m_breadthB; }
  const std::vector<int>& GetSampleTimes() const { return m_sampleTimes; }
  const std::vector<AdvMinute>& GetMinutes() const { return m_minutes; }
  int GetBreadthPointCount() const { return m_breadthPoints; }
  int GetIndexPointCount() const { return m_indexPoints; }
  int GetBreadthCapacity() const { return m_capacity; }
  int GetPercentSpan() const { return m_percentSpan; }
  const adv::AdvRanges& GetRanges() const { return m_ranges; }
  adv::AdvRanges& Ranges() { return m_ranges; }
  const CRect& GetBreadthRect() const { return m_breadthRect; }
  const CRect& GetIndexRect() const { return m_indexRect; }
  // The symbols the pane bound last, index then breadth (empty when a key is null).
  std::vector<std::string> GetBoundSymbols() const { return m_boundSymbols; }
  // How many times the pane recalculated its breadth samples fully, and rebuilt them from the index.
  int GetFullRecalcCount() const { return m_fullRecalcs; }
  int GetRebuildCount() const { return m_rebuilds; }

  // ---- The data (the program's operations, public for the framework's calls and the tests) ----------------------
  BOOL GetTickKinds(adv::AdvKinds* kinds);
  BOOL BindKeys();
  void UpdateTicks(BOOL index, BOOL breadth);
  void InitRanges(int advId, BOOL index, BOOL breadth);
  void LoadSeries(BOOL loadIndex, BOOL appendLastSample);
  void TakeSample();
  void SeedSampleFromIndex();
  void CheckSampleCache(int advId);
  BOOL TrimSamplesToMinute(int advId);
  void DropSamples(int advId, int n);
  void ReloadSamples();
  void RebuildFromIndex(int advId);
  void ResetSeries();
  void ResetAll();
  void ResetBreadthSeries();
  // Binds both keys anew and starts their data: the initial update's and the tab activation's road.
  void BindSymbols();
  // Rounds every area's range for the current layout.
  void CalcScales();
  // Applies changed settings (the sheet's copy, or the framework's); TRUE when it ran.
  BOOL ApplySettings(const CAdvModeData& before, const CAdvModeData& settings);

  // ---- Tips and commands ----------------------------------------------------------------------------------------
  // The tool under a client point (-1 for none) and its rectangle.
  int HitTest(CPoint point, CRect* toolRect);
  // The tip text of a tool id; empty for none.
  std::string GetTipText(int id);
  std::string GetIndexText(int i, int s);
  std::string GetBreadthText(int i, bool seriesB);
  std::unique_ptr<CMenu> BuildAdvMenu();
  BOOL OnUpdateAdvCommand(CCmdUI& cmdUI);
  // The title line as drawn: name, time, then each label, value and unit.
  std::string GetTitleLineText();

  // ---- The pane framework's operations --------------------------------------------------------------------------
  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) override;
  void PrintContent(CDC* dc, int scale) override;
  void OnModeDataChanged(CModeData* copy) override;
  void OnSuspend(BOOL suspend) override;
  std::string GetTitle(BOOL full) override;
  void ActivateData(BOOL active) override;
  void OnPaneContextMenu(CPoint screen) override;
  // The framework's refresh request.
  void RefreshPane();
  // Draws the pane's background (colour 20) over its client area.
  void DrawBackground(CDC* dc);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnDataNotify(int type, const void* payload);
  void OnPaneReload();
  void EditSettings();
  void KeepAppliedSettings();
  void Repaint();
  bool IsPreOpen() const;
  int IndexReference() const;  // field 6 / 100 in whole units
  void ReplaceMemDC();
  void EnsureBitmap();
  CColorSet* Colors() const;
  COLORREF Color(int index) const;
  void CopyRecord(int i);
  void StoreIndexValue(int s, int t, double value);
  void LoadIndexSeries(int s);
  void LoadMinuteSeries(int s);

  // Drawing (AdvPaneDraw.cpp).
  int RightLabelWidth(CDC* dc);
  int LeftLabelWidth(CDC* dc);
  void DrawFramesAndAxes(CDC* dc, const adv::AdvKinds& kinds);
  void DrawMinuteFrame(CDC* dc);
  void DrawAxis(CDC* dc, bool breadth, int part, const CRect& chart, const CRect& area, int n);
  void DrawMinuteAxis(CDC* dc, int part, const CRect& area, int n);
  void DrawSeries(CDC* dc, bool breadth, const adv::AdvKinds& kinds);
  void DrawMinuteLines(CDC* dc);
  void DrawTimeLabels(CDC* dc);
  void DrawTitle(CDC* dc, const CRect& rect);
  void DrawLevelLine(CDC* dc, int left, int right, int y);
  int IndexX(int kind, int t, const CRect& area) const;
  int MinuteSlots() const;
  CRect MainArea(const CRect& chart, bool minute) const;
  CRect BarArea(const CRect& chart) const;

  CRect m_breadthRect;
  CRect m_indexRect;
  CStockkeyPoolMgr m_pool;
  CStockKey* m_indexKey = nullptr;
  CStockKey* m_breadthKey = nullptr;
  std::vector<int> m_sampleTimes;
  std::vector<double> m_index0, m_index1, m_breadthA, m_breadthB;
  std::vector<AdvMinute> m_minutes;
  adv::AdvRanges m_ranges;
  int m_seriesCount = 0;
  int m_indexPoints = 0;
  int m_breadthPoints = 0;
  int m_capacity = adv::kWideCapacity;
  std::unique_ptr<CDC> m_memDC;
  std::unique_ptr<CBitmap> m_bitmap;
  int m_bitmapWidth = 0;
  int m_bitmapHeight = 0;
  int m_percentSpan = 0;
  std::unique_ptr<CToolTipCtrl> m_tips;
  std::unique_ptr<CAdvModeData> m_applied;
  std::vector<std::string> m_boundSymbols;
  int m_fullRecalcs = 0;
  int m_rebuilds = 0;
};
