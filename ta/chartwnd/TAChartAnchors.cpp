// The chart window keeping the pane's stored drawing figures on their bars when the data change, and repainting
// the main chart under the figures that follow every trade.
#include <algorithm>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/PaneData.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/TAObj.h"

namespace {

// Figures changed since the page was loaded are compared with at most this many stored copies.
constexpr size_t kAnchorStoredCopies = 10;
// The horizontal line: drawn across the main chart at a price, it follows every repaint of the main chart.
constexpr int kAnchorHorizontalLine = 11;
constexpr const char* kAnchorMainChartKey = "2";
// A point not yet placed on a bar.
constexpr int kAnchorNoIndex = -1;

// The figure of a stored record, in whichever form the page holds it; FALSE for a text that is none.
bool ReadFigure(const std::string& text, ToolData& figure) {
  if (CPaneData::ReadToolRecord(text, figure)) return true;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTAChartWnd::SyncToolAnchors unreadable figure %s", text.c_str());
  return false;
}

}  // namespace

void CTAChartWnd::SyncToolAnchors(BOOL afterShift) {
  CPaneData* paneData = GetPaneData();
  CStockKey* key = GetStockKey();
  if (paneData == nullptr || key == nullptr || GetKModeData() == nullptr) return;
  const CStockAttr* attr = &key->GetAttr();
  std::vector<std::string> storedTexts;
  CPaneData::ParseToolSection(paneData->GetToolKey(), paneData->GetLoadedToolDataCommand(), storedTexts);
  if (storedTexts.size() > kAnchorStoredCopies) storedTexts.resize(kAnchorStoredCopies);
  std::vector<ToolData> stored;
  for (const std::string& text : storedTexts) {
    ToolData copy;
    if (ReadFigure(text, copy)) stored.push_back(copy);
  }
  const int freq = CurrentFreq();
  const int bars = m_taObj->GetBarCount();
  const int historyBars = std::max(0, bars - m_taObj->GetRealtimeBarCount());
  // The bar of a point by its date and time; TRUE with the point's index set.
  const auto findBar = [&](ToolPoint& point) {
    ToolPoint found;
    int status = 0;
    m_taObj->MakeToolPoint(attr, TRUE, point.nDate, point.nTimeKey, point.dPrice, found, status);
    if (status != 1) return false;
    point.nBarIndex = m_totalSlots == -1 ? m_firstVisible + found.nBarIndex
                                         : std::min(m_firstVisible + found.nBarIndex, m_totalSlots);
    return true;
  };
  const std::vector<std::string> records = paneData->GetToolDataList();
  bool anyChanged = false;
  for (size_t i = 0; i < records.size(); ++i) {
    ToolData figure;
    if (!ReadFigure(records[i], figure) || figure.nFreq != freq) continue;
    const ToolData before = figure;
    if (afterShift) {
      // A figure as the page stored it is where the page put it.
      const bool asStored = std::any_of(stored.begin(), stored.end(),
                                        [&](const ToolData& copy) { return CompareToolData(copy, figure) == 0; });
      if (asStored) continue;
      for (ToolPoint& point : figure.points)
        if (!findBar(point) && point.nBarIndex + historyBars < bars) point.nBarIndex += historyBars;
    } else {
      bool allPlaced = true;
      for (ToolPoint& point : figure.points) {
        if (point.nBarIndex != kAnchorNoIndex) continue;
        allPlaced = false;
        findBar(point);
      }
      if (allPlaced)
        for (ToolPoint& point : figure.points) m_taObj->ResolveAnchorDate(attr, m_firstVisible, point);
    }
    if (figure == before) continue;
    paneData->SetToolRecord(static_cast<int>(i), figure);
    anyChanged = true;
  }
  if (anyChanged) paneData->SaveToolData();
}

void CTAChartWnd::InvalidateMainChartFigures() {
  CPaneData* paneData = GetPaneData();
  if (paneData == nullptr || m_areaRects[0].IsRectEmpty()) return;
  const int freq = CurrentFreq();
  for (const std::string& text : paneData->GetToolDataList()) {
    ToolData figure;
    if (!ReadFigure(text, figure)) continue;
    if (figure.nType == kAnchorHorizontalLine && figure.nFreq == freq && figure.strAreaKey == kAnchorMainChartKey) {
      InvalidateRect(&m_areaRects[0], FALSE);
      return;
    }
  }
}
