#include "app/EntitlementCatalogue.h"

#include <pugixml.hpp>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "ext/base/XMLHelper.h"

namespace {

// The service's texts are read as its own fixed buffers held them.
constexpr size_t kCatalogueValueBytes = 1023;

std::vector<std::string> SplitParts(const std::string& value, char separator) {
  std::vector<std::string> parts;
  const std::string text = value.substr(0, kCatalogueValueBytes);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    // Leading or repeated separators count as one.
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool ListHolds(const std::string& list, const std::string& value) {
  for (const std::string& part : SplitParts(list, ',')) {
    if (part == value) return true;
  }
  return false;
}

CEntitlementCatalogue::Item ReadItem(const pugi::xml_node& node) {
  CEntitlementCatalogue::Item item;
  item.id = node.attribute("ID").as_string();
  item.idList = node.attribute("IDList").as_string();
  item.display = node.attribute("Display").as_string();
  item.subIdList = node.attribute("SubIDList").as_string();
  item.cost = node.attribute("Cost").as_string();
  item.subDisplay = node.attribute("SubDisplay").as_string();
  item.startDate = node.attribute("StartDate").as_string();
  item.endDate = node.attribute("EndDate").as_string();
  return item;
}

// The price parts after the first become sub-items of the item's own ids and dates; the sub-item names and
// sub-ids go to them in order (the item keeps the first name and no sub-ids).
void SplitSubItems(CEntitlementCatalogue::Item& item) {
  const std::vector<std::string> costs = SplitParts(item.cost, ';');
  const std::vector<std::string> names = SplitParts(item.subDisplay, ';');
  const std::vector<std::string> subIds = SplitParts(item.subIdList, ';');
  item.cost = costs.empty() ? std::string() : costs[0];
  item.subDisplay = names.empty() ? std::string() : names[0];
  item.subIdList.clear();
  for (size_t n = 1; n < costs.size(); ++n) {
    CEntitlementCatalogue::Item sub;
    sub.id = item.id;
    sub.idList = item.idList;
    sub.display = item.display;
    sub.startDate = item.startDate;
    sub.endDate = item.endDate;
    sub.cost = costs[n];
    item.subItems.push_back(sub);
  }
  for (size_t n = 1; n < names.size() && n - 1 < item.subItems.size(); ++n) item.subItems[n - 1].subDisplay = names[n];
  for (size_t n = 0; n < subIds.size() && n < item.subItems.size(); ++n) item.subItems[n].subIdList = subIds[n];
}

const CEntitlementCatalogue::Item* Match(const CEntitlementCatalogue::Item& item, const std::string& id,
                                         const std::string& subId) {
  if (ListHolds(item.idList, id) && (subId.empty() || ListHolds(item.subIdList, subId))) return &item;
  for (const CEntitlementCatalogue::Item& sub : item.subItems) {
    if (const CEntitlementCatalogue::Item* found = Match(sub, id, subId)) return found;
  }
  return nullptr;
}

}  // namespace

bool CEntitlementCatalogue::Build(const std::string& text) {
  items_.clear();
  if (text.empty()) return false;
  pugi::xml_document doc;
  if (!CXMLHelper::ParseXMLText(text, doc)) {
    // The service answers a short text for a user without a catalogue: not a fault, but nothing can be named.
    MainLog()(kLogInfo).Write("The login's catalogue text is no document: no entitlement can be named");
    return false;
  }
  const pugi::xml_node center = doc.child("ECCenter");
  for (const pugi::xml_node& group : center.children()) {
    const std::string name = group.name();
    if (name != "Exch" && name != "News") continue;
    for (const pugi::xml_node& node : group.children()) {
      if (node.type() != pugi::node_element) continue;
      Item item = ReadItem(node);
      SplitSubItems(item);
      items_.push_back(std::make_shared<Item>(std::move(item)));
    }
  }
  return true;
}

std::string CEntitlementCatalogue::GetName(const std::string& id, const std::string& subId) const {
  if (id.empty()) return {};
  for (const auto& item : items_) {
    if (const Item* found = Match(*item, id, subId))
      return found->subDisplay.empty() ? found->display : found->display + "(" + found->subDisplay + ")";
  }
  return {};
}
