#pragma once
// The fills grids' list of report items: newest first (by time of day), at most 300, a repeated report kept
// once. Fed with the trade messages of the order-report channels.

#include <string>
#include <vector>

#include "controls/MatchReportShowItem.h"
#include "platform/core/WinTypes.h"

class CMsgSymbol;

class CMatchReportShowList {
 public:
  // The message's changed lines go first, then each new line gives its items. FALSE for no message, or when a
  // "10" line of an unknown kind ended the batch (the items before it stay). A line whose market code is not
  // accepted gives no item.
  BOOL AddMessage(const CMsgSymbol* message);
  void Insert(const CMatchReportShowItem& item);
  BOOL GetAt(int index, CMatchReportShowItem* out) const;
  // Appends the first min(n, size) items to other.
  void CopyFirst(int n, CMatchReportShowList& other) const;
  void Clear() { items_.clear(); }
  int GetSize() const { return static_cast<int>(items_.size()); }
  const std::vector<CMatchReportShowItem>& Items() const { return items_; }

  // Removes the items of the message's channel and account whose line the message changed.
  void RemoveChangedLines(const CMsgSymbol* message);
  // An item matches when its channel is one of the channels and its account text one of the accounts: drop TRUE
  // removes the matching items, FALSE keeps only them.
  void RemoveChannelAccounts(const std::vector<std::string>& channels, const std::vector<std::string>& accounts,
                             BOOL drop);

 private:
  std::vector<CMatchReportShowItem> items_;
};
