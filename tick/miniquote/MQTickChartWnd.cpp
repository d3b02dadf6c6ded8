#include "tick/miniquote/MQTickChartWnd.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickChartConstants.h"

namespace {
// The chart area's own colour inside the window's background.
constexpr int kMQChartAreaColor = 41;
}  // namespace

LRESULT CMQTickChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return 0;
    case WM_SETCURSOR:
    case WM_LBUTTONDBLCLK:
      return 0;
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
    if (GetStockKey() == nullptr || !CalcInsetLayout(target, layout)) return;
    target->FillSolidRect(layout.chart, colours->GetColor(kMQChartAreaColor));
    DrawCompactChart(target, layout);
  });
}
