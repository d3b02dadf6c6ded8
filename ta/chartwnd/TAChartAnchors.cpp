// The chart window keeping the pane's stored drawing figures on their bars when the data change, and repainting
// the main chart under the figures that follow every trade.
#include <algorithm>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/PaneData.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/chartwnd/ToolAnchorSync.h"
#include "ta/kchart/TAObj.h"

namespace {

// The horizontal line: drawn across the main chart at a price, it follows every repaint of the main chart.
constexpr int kAnchorHorizontalLine = 11;
constexpr const char* kAnchorMainChartKey = "2";

}  // namespace

void CTAChartWnd::SyncToolAnchors(BOOL afterShift) {
  CStockKey* key = GetStockKey();
  if (key == nullptr || GetKModeData() == nullptr) return;
  const CStockAttr* attr = &key->GetAttr();
  ToolAnchorRules rules;
  rules.freq = CurrentFreq();
  rules.bars = m_taObj->GetBarCount();
  rules.historyBars = std::max(0, rules.bars - m_taObj->GetRealtimeBarCount());
  // The bar of a point by its date and time; TRUE with the point's index set.
  rules.place = [&](ToolPoint& point) {
    ToolPoint found;
    int status = 0;
    m_taObj->MakeToolPoint(attr, TRUE, point.nDate, point.nTimeKey, point.dPrice, found, status);
    if (status != 1) return false;
    point.nBarIndex = m_totalSlots == -1 ? m_firstVisible + found.nBarIndex
                                         : std::min(m_firstVisible + found.nBarIndex, m_totalSlots);
    return true;
  };
  rules.settle = [&](ToolPoint& point) { m_taObj->ResolveAnchorDate(attr, m_firstVisible, point); };
  SyncStoredToolAnchors(GetPaneData(), afterShift, rules);
}

void CTAChartWnd::InvalidateMainChartFigures() {
  if (m_areaRects[0].IsRectEmpty()) return;
  if (HasStoredFigureOn(GetPaneData(), kAnchorHorizontalLine, CurrentFreq(), kAnchorMainChartKey))
    InvalidateRect(&m_areaRects[0], FALSE);
}
