#pragma once
// CBidAskSplitWnd: the bid/ask pane's split window, the chart above the table (either may be hidden). It turns
// the pane's notifications (data, symbol, colours, fonts, reload, settings) into the right refresh of each part,
// shows and hides the parts as the settings ask, and keeps the two heights the user dragged the bar to.

#include "pages/panes/PaneSplitWnd.h"
#include "platform/ui/Rect.h"

class CBidAskChart;
class CDC;
class CBidAskModeData;
class CBidAskQuoteTable;
class IBidAskPaneHost;

class CBidAskSplitWnd : public CPaneSplitWnd {
  DECLARE_DYNCREATE(CBidAskSplitWnd, CPaneSplitWnd)
  CBidAskSplitWnd() = default;

  // The parts over the client: both stacked with the upper one topSize / (topSize + downSize) of the height, or
  // the one shown. FALSE when no part could be made.
  BOOL CreateParts(BOOL chart, BOOL table, int topSize, int downSize);
  // The chart when shown (always the upper pane), the table when shown (the lower pane, or the only one).
  CBidAskChart* GetChart() const;
  CBidAskQuoteTable* GetTable() const;

  // After the pane took a data notification (1 symbol table, 3 new day, 4 quote, 5 ticks, 6 list replaced).
  void OnDataNotify(int type);
  // Before another market is bound: a drawing tool in use on the chart lets go of it and takes it again, so it
  // never holds a point of the market that goes.
  void PrepareSymbolChange();
  void OnSymbolChanged();
  void ApplyColors();
  void ApplyFonts();
  // After the pane emptied its rows.
  void Reload();
  // The chart type changed: the chart's tool value is cleared, the chart recalculated and repainted, the tool
  // layer leaves editing.
  void RefreshTypes();
  void RefreshFrequency();
  // The wanted parts: a part no longer wanted is merged away (the other keeps its window), a missing one is
  // made with the chart on top.
  void ShowParts(BOOL chart, BOOL table);
  // Every part refreshed whole and repainted.
  void RefreshPanes();

  // The split's own drawing between the parts: the pane's background colour at the edge, the button face inside
  // it, and a frame around each part with a wide line of the background colour along its right edge (and its
  // bottom at the split's bottom), so the parts stand apart like the panes of the page.
  void DrawBackground(CDC* dc);
  void OnDrawPaneBorder(CDC* dc, const CRect& paneRect);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  IBidAskPaneHost* Host() const;
  CBidAskModeData* Data() const;
  // Marks a part for repainting, or the pane's deferred repaint while the page drags a bar.
  void Repaint(CWnd* part, const CRect* rect, bool now = false);
};
