#pragma once
// The walk over a trade message's new report lines that the show list and the marquee's buffer share: which
// lines are read, which are skipped for their length or type, and the kind character that ends a batch.

#include <string>

#include "controls/MatchReportConstants.h"
#include "ext/messaging/MsgSymbol.h"

enum class MatchLineKind { Stock, StockState, Future };

// Calls take(kind, line, index) for every new line the fills views read, in order. FALSE when a "10" line of
// an unknown kind character ended the batch (the lines after it are not read).
template <typename Take>
bool WalkMatchReportLines(const CMsgSymbol& message, Take take) {
  const std::vector<std::string>& rows = message.GetRows();
  const int first = message.GetFirstIndex();
  for (int index = first; index < first + message.GetCount(); ++index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) continue;
    const std::string& line = rows[static_cast<std::size_t>(index)];
    if (line.size() < 2) continue;
    const int type = (line[0] - '0') * 10 + (line[1] - '0');
    if (type == kMatchRecordStock) {
      if (line.size() < kMatchStockLineMin) continue;
      const char kind = line[16];
      if (kind >= '0' && kind <= '2') {
        take(MatchLineKind::Stock, line, index);
      } else if (kind == '3') {
        if (line.size() >= kMatchStockStateLineMin) take(MatchLineKind::StockState, line, index);
      } else {
        return false;
      }
    } else if (type == kMatchRecordFuture && line.size() >= kMatchFutureLineMin) {
      take(MatchLineKind::Future, line, index);
    }
  }
  return true;
}
