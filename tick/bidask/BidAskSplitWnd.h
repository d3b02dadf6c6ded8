#pragma once
// CBidAskSplitWnd: the bid/ask pane's split window, the chart above the table (either may be hidden). It turns
// the pane's notifications (data, symbol, colours, fonts, reload, settings) into the right refresh of each part,
// shows and hides the parts as the settings ask, and keeps the two heights the user dragged the bar to.

#include "pages/panes/PaneSplitWnd.h"

class CBidAskChart;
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
  void OnSymbolChanged();
  void ApplyColors();
  void ApplyFonts();
  // After the pane emptied its rows.
  void Reload();
  void RefreshTypes();
  void RefreshFrequency();
  // The wanted parts: a part no longer wanted is merged away (the other keeps its window), a missing one is
  // made with the chart on top.
  void ShowParts(BOOL chart, BOOL table);
  // Every part refreshed whole and repainted.
  void RefreshPanes();

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  IBidAskPaneHost* Host() const;
  CBidAskModeData* Data() const;
  // Marks a part for repainting, or the pane's deferred repaint while the page drags a bar.
  void Repaint(CWnd* part, const CRect* rect);
};
