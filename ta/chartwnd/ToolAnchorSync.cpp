/*
 * Walks a pane's stored figures and rewrites those whose points changed bar index. Each record is
 * parsed, filtered by frequency, adjusted through the chart's callbacks and written back to its
 * own slot only if it differs. The pane is then saved once, after the walk. A separate query
 * answers whether a matching figure is stored.
 */
#include "ta/chartwnd/ToolAnchorSync.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "ext/base/KVLog.h"
#include "pages/model/PaneData.h"

namespace {

// Figures changed since the page was loaded are compared with at most this many stored copies.
constexpr size_t kAnchorStoredCopies = 10;
// A point not yet placed on a bar.
constexpr int kAnchorNoIndex = -1;

// The figure of a stored record, in whichever form the page holds it; FALSE for a text that is none.
bool ReadFigure(const std::string& text, ToolData& figure) {
  if (CPaneData::ReadToolRecord(text, figure)) return true;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "SyncStoredToolAnchors unreadable figure %s", text.c_str());
  return false;
}

}  // namespace

void SyncStoredToolAnchors(CPaneData* paneData, BOOL afterShift, const ToolAnchorRules& rules) {
  if (paneData == nullptr || !rules.place) return;
  std::vector<std::string> storedTexts;
  CPaneData::ParseToolSection(paneData->GetToolKey(), paneData->GetLoadedToolDataCommand(), storedTexts);
  // The cut comes before parsing, so an unreadable text still uses up one of the places.
  if (storedTexts.size() > kAnchorStoredCopies) storedTexts.resize(kAnchorStoredCopies);
  std::vector<ToolData> stored;
  for (const std::string& text : storedTexts) {
    ToolData copy;
    if (ReadFigure(text, copy)) stored.push_back(copy);
  }
  const std::vector<std::string> records = paneData->GetToolDataList();
  bool anyChanged = false;
  for (size_t i = 0; i < records.size(); ++i) {
    ToolData figure;
    if (!ReadFigure(records[i], figure) || figure.nFreq != rules.freq) continue;
    const ToolData before = figure;
    if (afterShift) {
      const bool asStored = std::any_of(stored.begin(), stored.end(),
                                        [&](const ToolData& copy) { return CompareToolData(copy, figure) == 0; });
      if (asStored) continue;
      for (ToolPoint& point : figure.points) {
        // The callback goes first, and the shift is only its fallback. With 300 bars, 250 of them
        // history, index 40 becomes 290, while 60 would reach 310 and stays 60.
        if (rules.place(point) || point.nBarIndex + rules.historyBars >= rules.bars) continue;
        point.nBarIndex += rules.historyBars;
        if (rules.limit >= 0) point.nBarIndex = std::min(point.nBarIndex, rules.limit);
      }
    } else {
      bool allPlaced = true;
      for (ToolPoint& point : figure.points) {
        if (point.nBarIndex != kAnchorNoIndex) continue;
        // Cleared even if placing succeeds, so a figure that had an unplaced point is not settled
        // in this pass.
        allPlaced = false;
        rules.place(point);
      }
      if (allPlaced && rules.settle)
        for (ToolPoint& point : figure.points) rules.settle(point);
    }
    if (figure == before) continue;
    // Skipped records still advance i, which keeps it the figure's position in the pane's list.
    paneData->SetToolRecord(static_cast<int>(i), figure);
    anyChanged = true;
  }
  if (anyChanged) paneData->SaveToolData();
}

bool HasStoredFigureOn(const CPaneData* paneData, int type, int freq, const std::string& areaKey) {
  if (paneData == nullptr) return false;
  for (const std::string& text : paneData->GetToolDataList()) {
    ToolData figure;
    // Parsed directly rather than through ReadFigure, so an unreadable record is passed over
    // without a log line.
    if (CPaneData::ReadToolRecord(text, figure) && figure.nType == type && figure.nFreq == freq &&
        figure.strAreaKey == areaKey)
      return true;
  }
  return false;
}
