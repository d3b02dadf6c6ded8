/*
 * Turns the lines of a message into items and puts each at the front of both lists. PopNext eats
 * up the queue and refills it from the recent list, which it leaves whole, so the marquee can go
 * round without end.
 */
#include "controls/MatchReportRecentBuffer.h"

#include <algorithm>

#include "controls/MatchReportConstants.h"
#include "controls/MatchReportLineWalk.h"
#include "controls/MatchReportShowList.h"
#include "ext/base/RcFile.h"
#include "ext/messaging/MsgSymbol.h"

BOOL CMatchReportRecentBuffer::AddMessage(const CMsgSymbol* message) {
  if (message == nullptr) return FALSE;
  const std::string& channel = message->GetMsgID();
  const bool whole = WalkMatchReportLines(*message, [&](MatchLineKind kind, const std::string& line, int index) {
    CMatchReportShowItem item;
    BOOL parsed = FALSE;
    // Position 42 starts the second leg's symbol; a blank there means a single leg. The walk
    // passes only future lines of at least 94 characters, so the index lies inside.
    if (kind == MatchLineKind::Stock) parsed = item.ParseStockRecord(line, index, channel);
    else if (kind == MatchLineKind::StockState) parsed = item.ParseStockStateRecord(line, index, channel);
    else if (line[42] == ' ') parsed = item.ParseFutureLeg(line, 0, index, channel);
    else parsed = item.ParseFutureSpread(line, index, channel);
    if (parsed) PushFront(item);
  });
  return whole ? TRUE : FALSE;
}

void CMatchReportRecentBuffer::PushFront(const CMatchReportShowItem& item) {
  for (auto* list : {&recent_, &queue_}) {
    // One goes for each one added, so a longer list taken over by Reset keeps its length.
    if (list->size() >= kMatchRecentMax) list->pop_back();
    list->push_front(item);
  }
}

void CMatchReportRecentBuffer::Reset(const CMatchReportShowList& list) {
  recent_.assign(list.Items().begin(), list.Items().end());
  queue_ = recent_;
}

BOOL CMatchReportRecentBuffer::PopNext(CMatchReportShowItem* out) {
  if (out == nullptr) return FALSE;
  // The placeholder enters the queue alone, so reports that arrive later replace it.
  if (queue_.empty()) queue_ = recent_;
  if (queue_.empty()) AddPlaceholder();
  *out = queue_.front();
  queue_.pop_front();
  return TRUE;
}

void CMatchReportRecentBuffer::FillMarqueeItems(const std::vector<IMatchReportMarqueeItem*>& items) {
  if (items.empty() || std::find(items.begin(), items.end(), nullptr) != items.end()) return;
  // With three entries, items[2] gets the queue's front and items[0] the third report.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    CMatchReportShowItem item;
    PopNext(&item);
    (*it)->SetItem(item);
  }
}

void CMatchReportRecentBuffer::AddPlaceholder() {
  CMatchReportShowItem item;
  item.Note = LoadString(IDS_MATCH_PLACEHOLDER);
  queue_.push_front(item);
}
