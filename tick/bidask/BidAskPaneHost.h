#pragma once
// IBidAskPaneHost: what the bid/ask pane offers the chart and the table in its split window. The pane lives in
// market/, above tick/, so the windows here reach its rows, settings, key and state through this interface,
// which the pane implements; Find walks up the parents to it.

#include "platform/core/WinTypes.h"

class CBidAskModeData;
class CColorSet;
class CStockKey;
class CWnd;

class IBidAskPaneHost {
 public:
  virtual ~IBidAskPaneHost() = default;
  virtual CBidAskModeData* GetBidAskModeData() const = 0;
  // The key of the shown market; null while unbound.
  virtual CStockKey* GetBidAskKey() const = 0;
  virtual CColorSet* GetBidAskColorSet() const = 0;
  // The rows: count and cell (column 0 the time in seconds of the day); the missing value outside them.
  virtual int GetRowCount() const = 0;
  virtual int GetRowValue(int row, int column) const = 0;
  // Whether the summed series include a type (0 the whole market, 1 to 4 its parts).
  virtual BOOL HasSeriesType(int type) const = 0;
  // Set while the pane's context menu or settings sheet is open.
  virtual int IsPopupOpen() const = 0;
  // The main frame shows only its panes (bare full screen): no scroll bars or tab strips.
  virtual BOOL IsBareFullScreen() const = 0;
  // While the page drags a bar, repaints wait: the pane notes one is owed and answers TRUE, and the part does not
  // repaint now.
  virtual BOOL DeferRepaint() = 0;
  // The pane has had its first update (its parts are laid out).
  virtual BOOL IsBidAskReady() const { return TRUE; }
  // A part changed a setting the page keeps (the page is then saved with it).
  virtual void OnBidAskSettingChanged() {}

  // The first window up the parents from child (child excluded) that is a host; null when none is.
  static IBidAskPaneHost* Find(const CWnd* child);
};
