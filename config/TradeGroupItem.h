#pragma once
// One trade group document: which trade views a trade workspace shows, where, and each view's own settings.
// Read from a trade-layout section: properties as attributes, points as "x,y", views as child sections
// "View-0", "View-1" ...

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_node;
}  // namespace pugi

struct TradeViewPoint {
  int x = -1;
  int y = -1;
  bool operator==(const TradeViewPoint&) const = default;
};

class CTradeGroupItem {
 public:
  virtual ~CTradeGroupItem() = default;
  BOOL Load(const pugi::xml_node& section);
  // Empty outside 0 to count - 1.
  std::string GetViewDocument(int i) const;
  std::string GetViewDescription(int i) const;

  int id = 0;
  int viewCount = 0;
  int initView = -1;
  TradeViewPoint orderView, trackView, queryView, preOrderView, matchView, orderBucket;
  BOOL htmlMode = FALSE;
  BOOL preCreate = FALSE;
  std::vector<std::string> descriptions;
  std::vector<std::string> documents;
};
