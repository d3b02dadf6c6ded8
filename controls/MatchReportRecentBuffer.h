#pragma once
// The fills marquee's two short lists: the ten newest reports, and the queue of those still to be shown. The
// marquee takes one item after another; an emptied queue starts again from the newest reports, and with none
// at all it shows the placeholder.

#include <list>

#include "controls/MatchReportShowItem.h"
#include "platform/core/WinTypes.h"

class CMatchReportShowList;
class CMsgSymbol;

// A marquee item: receives one report to draw.
class IMatchReportMarqueeItem {
 public:
  virtual void SetItem(const CMatchReportShowItem& item) = 0;

 protected:
  ~IMatchReportMarqueeItem() = default;
};

class CMatchReportRecentBuffer {
 public:
  // As the show list reads the lines (without the changed-line removal); a two-leg "11" line gives one
  // combined item. FALSE for no message or a batch ended by an unknown kind.
  BOOL AddMessage(const CMsgSymbol* message);
  // Both lists become the show list's items, in order (all of them).
  void Reset(const CMatchReportShowList& list);
  BOOL PopNext(CMatchReportShowItem* out);
  // From the last entry to the first, each takes the next item; nothing when the array is empty or holds null.
  void FillMarqueeItems(const std::vector<IMatchReportMarqueeItem*>& items);
  void AddPlaceholder();

  const std::list<CMatchReportShowItem>& Recent() const { return recent_; }
  const std::list<CMatchReportShowItem>& Queue() const { return queue_; }

 private:
  void PushFront(const CMatchReportShowItem& item);

  std::list<CMatchReportShowItem> recent_;
  std::list<CMatchReportShowItem> queue_;
};
