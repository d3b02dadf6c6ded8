/*
 * Runs the tick pane's intraday chart under a mini-quote host. A new symbol has its trades
 * requested before the base chart reloads. Data notifications are turned into dirty rectangles,
 * filtered by symbol, and invalidated at once; the later paint goes through the host's context.
 * Most mouse input ends here, before the base chart sees it.
 */
#include "tick/miniquote/MQTickChartWnd.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickChartConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {
// The chart area's own colour inside the window's background.
constexpr int kMQChartAreaColor = 41;
}  // namespace

void CMQTickChartWnd::OnSymbolChanged() {
  CStockKey* key = GetStockKey();
  if (key != nullptr) key->UpdateTick(kTickFreqTrade, 0, 0);
  // The lists must be set up before the base call, whose reload then finds them. The key may still
  // be null here.
  if (FindOwnerPane() == nullptr)
    if (CTickModeData* data = GetModeData()) CTickPaneWnd::SetupBenchmarkLists(*data, key);
  CMiniQuoteView<CTickChartWnd>::OnSymbolChanged();
}

void CMQTickChartWnd::OnDataNotify(int type, const void* payload, int concerned) {
  RebuildExcludedTicks();
  CRect update;
  if (concerned != 0) {
    CRect main;
    CRect volume;
    OnStockNotify(type, payload, main, volume);
    update.UnionRect(main, volume);
  }
  // Runs even when concerned is 0, since a notification that is not about the chart's symbol can
  // still be about a benchmark.
  AddBenchmarkUpdates(type, payload, update);
  if (!update.IsRectEmpty()) InvalidateUpdate(update);
}

// Both rectangles are emptied first, so every early return leaves nothing to repaint. FALSE means
// there is no symbol; an ignored notification returns TRUE.
BOOL CMQTickChartWnd::OnStockNotify(int type, const void* payload, CRect& update, CRect& volume) {
  update.SetRectEmpty();
  volume.SetRectEmpty();
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  if (type < kHqsSymbolTable || type > kHqsListQuote) return TRUE;
  // From this type up the payload is read as a symbol string; lower types pass without a name
  // check. With ids A and B, "B" goes on to the base, while "C" or null stops here.
  if (type >= kHqsQuoteOrTick) {
    const char* named = static_cast<const char*>(payload);
    if (named == nullptr || (key->GetAttr().GetID() != named && key->GetSymbolID() != named)) return TRUE;
  }
  return CMiniQuoteView<CTickChartWnd>::OnStockNotify(type, payload, update, volume);
}

LRESULT CMQTickChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return 0;
    // DefWindowProc is not called, so the class cursor does not replace the arrow set on
    // WM_MOUSEMOVE.
    case WM_SETCURSOR:
    case WM_LBUTTONDBLCLK:
      return 0;
    case WM_SHOWWINDOW:
      // No tick pane hides the value labels with the chart: shown again, they would stand where they were.
      if (wParam == 0) {
        for (CToolYValueWnd* label : {&GetYValueWnd(), &GetXValueWnd()})
          if (label->GetSafeHwnd() != nullptr) label->ShowWindow(SW_HIDE);
      }
      return CMiniQuoteView<CTickChartWnd>::WindowProc(message, wParam, lParam);
    default:
      if (IsMiniQuoteDefaultInput(message)) return DefWindowProc(message, wParam, lParam);
      return CMiniQuoteView<CTickChartWnd>::WindowProc(message, wParam, lParam);
  }
}

void CMQTickChartWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  PaintThroughHost(dc, [this](CDC* target, const CRect& client, const CRect& /*clip*/) {
    const CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    target->FillSolidRect(client, colours->GetColor(CLR_BACKGROUND));
    TickChartLayout layout;
    // The background is already filled, so a window without a symbol or a usable layout shows as
    // blank.
    if (GetStockKey() == nullptr || !CalcInsetLayout(target, layout)) return;
    target->FillSolidRect(layout.chart, colours->GetColor(kMQChartAreaColor));
    DrawCompactChart(target, layout);
  });
}
