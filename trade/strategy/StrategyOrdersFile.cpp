/*
 * Turns strategy legs into an orders document and back. Both readers parse into a local document
 * and hand it to ReadDocument, which checks the root name and passes each order through
 * IsStoredStrategyLeg. The writer gives its legs to WriteOrderFile unfiltered, so a leg without
 * the strategy flag is dropped only on reading.
 */
#include "trade/strategy/StrategyOrdersFile.h"

#include <pugixml.hpp>

#include "ext/base/XMLHelper.h"
#include "ext/trade/DealConstants.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/OrderFile.h"

bool IsStoredStrategyLeg(const COrder& order);

namespace {

bool ReadDocument(const pugi::xml_document& doc, std::vector<COrder>* legs) {
  if (std::string(doc.document_element().name()) != kOrderFileRoot) return false;
  // Legs gather here first: a wrong root leaves the caller's vector untouched, while a right root
  // with no matching order empties it.
  std::vector<COrder> read;
  for (pugi::xml_node node : doc.document_element().child(kOrdersSection).children(kOrderElement)) {
    COrder order;
    if (!ReadOrderElement(node, &order)) continue;
    if (IsStoredStrategyLeg(order)) read.push_back(std::move(order));
  }
  *legs = std::move(read);
  return true;
}

}  // namespace

bool IsStoredStrategyLeg(const COrder& order) {
  return (order.dealType == kDealTypeFutures || order.dealType == kDealTypeOption) &&
         (order.flag & kOrderFlagStrategyLeg) != 0;
}

bool ParseStrategyOrders(const std::string& text, std::vector<COrder>* legs) {
  pugi::xml_document doc;
  return legs != nullptr && CXMLHelper::ParseXMLText(text, doc) && ReadDocument(doc, legs);
}

bool ReadStrategyOrdersFile(const std::string& path, std::vector<COrder>* legs) {
  pugi::xml_document doc;
  return legs != nullptr && CXMLHelper::ParseXMLFile(path, doc) && ReadDocument(doc, legs);
}

bool WriteStrategyOrdersFile(const std::string& path, const std::vector<const COrder*>& legs) {
  return WriteOrderFile(path, legs) != FALSE;
}
