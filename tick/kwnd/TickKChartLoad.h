#pragma once
// The chart object's side of the small K charts (the tick pane's and the integrated information window's): a chart
// key on the pane's symbol, loading the newest records into the shown range, the main chart's drawing arguments and
// the notifications' payload.

#include <cstddef>
#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/kchart/BarWindowNumbers.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "tick/kwnd/TickKLayout.h"

class CColorSet;
class CDC;
class CFont;
class CWnd;
class CStockKey;
class CTAObj;
class CTAStockKey;
class CTickChildWnd;

class CTickKChartKey {
 public:
  // The key itself when it is a chart key; else one of the same symbol kept here (the panes keep plain keys),
  // brought up to the store's quote, trades and minutes. Null when none can be made.
  CTAStockKey* For(CStockKey* key);

 private:
  std::unique_ptr<CTAStockKey> m_own;
};

// The bar window the chart object builds for the shown range over `records` records.
BarWindowNumbers TickKNumbers(const CTAObj& obj, const CTickKRange& range, int records);
// Loads the newest records for the range's slots, builds the indicators and the bar window and anchors the range
// on the records; FALSE when the chart object has no records of the frequency or cannot build the window.
BOOL TickKLoadRange(CTAObj& obj, CColorSet* colours, CTAStockKey* key, int freq, BOOL reload, CTickKRange& range);

// The main chart's drawing arguments: the shown bars in the main area, their price labels in the price axis's
// column with the rows moved half a text row up, the given part to repaint.
KChartDrawArgs TickKMainArgs(CDC* dc, CStockKey* key, const TickKRects& rects, int halfText, const CRect& clip, int gap,
                             int first, int last, COLORREF frame, CFont* font, int lineWidth);
// A data notification's signed 16-bit value at a byte offset of its payload; -1 without one.
int TickKNotifyShort(const void* payload, size_t offset);
// Whether the mouse cursor lies inside the window's rectangle.
BOOL TickKCursorInside(const CWnd& wnd);
// Live records: the chart object takes the key's new records and the shown range follows them (tickOrMinute and
// tick as CTickKRange::OnNewRecords takes them); added is the number of new records. FALSE when the chart object
// fails.
BOOL TickKTakeNewRecords(CTAObj& obj, CTAStockKey* key, CTickKRange& range, bool tickOrMinute, bool tick, int& added);
// The newest bar's columns over the chart's height, inside the chart.
CRect TickKLatestColumn(const CTAObj& obj, const CRect& chart);
// The repaint after live records were merged (added of them; changed when the scales moved): deferred to the pane
// while it defers, the whole window when a bar came or the scales moved, FALSE for either. Otherwise only the
// newest bar changed: TRUE, with its columns (TickKLatestColumn) in column for the caller to repaint.
BOOL TickKOnlyLatestChanged(CTickChildWnd& wnd, const CTAObj& obj, const CRect& chart, BOOL changed, int added,
                            CRect& column);
