#pragma once
// The entitlements the program can name: the login service's catalogue text (an "ECCenter" document) read into
// items of the exchanges and news services, each with the ids it names, its price parts as sub-items and its
// display name. The expiry notice asks it for the name of an entitlement the service says will end.

#include <memory>
#include <string>
#include <vector>

class CEntitlementCatalogue {
 public:
  struct Item {
    std::string id;
    std::string idList;     // comma-separated entitlement ids the item names
    std::string display;    // the item's name
    std::string subIdList;  // comma-separated sub-ids
    std::string cost;
    std::string subDisplay;  // the name of the sub-item part
    std::string startDate;
    std::string endDate;
    std::vector<Item> subItems;
  };

  // Replaces the items by those of the text; an empty text, one that is not XML or one without "ECCenter" leaves
  // none. FALSE when the text gave no document.
  bool Build(const std::string& text);
  void Clear() { items_.clear(); }
  const std::vector<std::shared_ptr<Item>>& Items() const { return items_; }

  // The name of the first item, depth first, whose ids hold id and, for a sub-id, whose sub-ids hold it: its
  // display, with its sub-item part in brackets; empty when none matches or id is empty.
  std::string GetName(const std::string& id, const std::string& subId) const;

 private:
  std::vector<std::shared_ptr<Item>> items_;
};
