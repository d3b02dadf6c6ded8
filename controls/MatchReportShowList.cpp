/*
 * Keeps a bounded list of parsed report items in order of time. A message first has its changed
 * rows taken out, then its lines are parsed into items that are inserted one at a time where their
 * time puts them. All methods work on the same vector, so an index is good only until the next
 * insertion or removal.
 */
#include "controls/MatchReportShowList.h"

#include <algorithm>

#include "controls/MatchReportConstants.h"
#include "controls/MatchReportLineWalk.h"
#include "ext/messaging/MsgSymbol.h"

BOOL CMatchReportShowList::AddMessage(const CMsgSymbol* message) {
  if (message == nullptr) return FALSE;
  // Removal has to come before the walk: run afterwards, it could take out the items just parsed
  // from those same rows.
  if (!message->GetChangedRows().empty()) RemoveChangedLines(message);
  const std::string& channel = message->GetMsgID();
  const bool whole = WalkMatchReportLines(*message, [&](MatchLineKind kind, const std::string& line, int index) {
    if (kind == MatchLineKind::Future) {
      CMatchReportShowItem first;
      if (first.ParseFutureLeg(line, 0, index, channel)) Insert(first);
      // A blank at offset 42 means the line has one leg. Otherwise the line is parsed again as leg
      // 1 with the same index.
      if (line[42] == ' ') return;
      CMatchReportShowItem second;
      if (second.ParseFutureLeg(line, 1, index, channel)) Insert(second);
      return;
    }
    CMatchReportShowItem item;
    const BOOL parsed = kind == MatchLineKind::Stock ? item.ParseStockRecord(line, index, channel)
                                                     : item.ParseStockStateRecord(line, index, channel);
    if (parsed) Insert(item);
  });
  return whole ? TRUE : FALSE;
}

void CMatchReportShowList::Insert(const CMatchReportShowItem& item) {
  auto position = items_.end();
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    // Only strictly newer items are passed, so an item goes in front of those with its own time:
    // 20 put into 30, 20, 10 lands at index 1. The search for a repeat runs over the whole list,
    // but only when that time is already present.
    if (it->Time > item.Time) continue;
    if (it->Time == item.Time) {
      const std::string key = MakeMatchReportKey(item);
      const bool repeated = std::any_of(items_.begin(), items_.end(),
                                        [&](const CMatchReportShowItem& other) { return MakeMatchReportKey(other) == key; });
      if (repeated) return;
    }
    position = it;
    break;
  }
  // The item is older than everything held, or the list is empty; a full list drops it.
  if (position == items_.end()) {
    if (items_.size() < kMatchShowListMax) items_.push_back(item);
    return;
  }
  // The place is kept as a number because pop_back may invalidate the iterator, as when the item
  // belongs just before the last one.
  const auto offset = position - items_.begin();
  if (items_.size() >= kMatchShowListMax) items_.pop_back();
  items_.insert(items_.begin() + offset, item);
}

BOOL CMatchReportShowList::GetAt(int index, CMatchReportShowItem* out) const {
  if (out == nullptr || index < 0 || index >= GetSize()) return FALSE;
  *out = items_[static_cast<std::size_t>(index)];
  return TRUE;
}

void CMatchReportShowList::CopyFirst(int n, CMatchReportShowList& other) const {
  // The count is clamped at both ends: -1 copies nothing, and 10 from a list of 4 copies 4. The
  // target must be a different list, since a vector cannot insert its own range.
  const int count = std::min(std::max(n, 0), GetSize());
  other.items_.insert(other.items_.end(), items_.begin(), items_.begin() + count);
}

void CMatchReportShowList::RemoveChangedLines(const CMsgSymbol* message) {
  if (message == nullptr) return;
  const std::vector<unsigned>& changed = message->GetChangedRows();
  std::erase_if(items_, [&](const CMatchReportShowItem& item) {
    return item.Channel == message->GetMsgID() && item.AccountText == message->GetMsgKey() &&
           std::find(changed.begin(), changed.end(), static_cast<unsigned>(item.LineIndex)) != changed.end();
  });
}

void CMatchReportShowList::RemoveChannelAccounts(const std::vector<std::string>& channels,
                                                 const std::vector<std::string>& accounts, BOOL drop) {
  // An empty channel or account list matches no item, so drop FALSE then empties the whole list.
  std::erase_if(items_, [&](const CMatchReportShowItem& item) {
    const bool match = std::find(channels.begin(), channels.end(), item.Channel) != channels.end() &&
                       std::find(accounts.begin(), accounts.end(), item.AccountText) != accounts.end();
    return drop ? match : !match;
  });
}
