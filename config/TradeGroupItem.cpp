#include "config/TradeGroupItem.h"

#include <cstdio>

#include <pugixml.hpp>

#include "config/XmlText.h"
#include "platform/core/StrFormat.h"

namespace {

TradeViewPoint ReadPoint(const pugi::xml_node& section, const char* name) {
  TradeViewPoint point;
  pugi::xml_attribute attr = section.attribute(name);
  if (!attr) return point;
  int x = 0, y = 0;
  if (std::sscanf(attr.value(), "%d,%d", &x, &y) == 2) point = TradeViewPoint{x, y};
  return point;
}

int ReadInt(const pugi::xml_node& section, const char* name, int fallback) {
  pugi::xml_attribute attr = section.attribute(name);
  return attr ? attr.as_int() : fallback;
}

}  // namespace

BOOL CTradeGroupItem::Load(const pugi::xml_node& section) {
  id = ReadInt(section, "ID", 0);
  htmlMode = ReadInt(section, "HtmlMode", 0) == 1 ? TRUE : FALSE;
  viewCount = ReadInt(section, "ViewCount", 0);
  preCreate = ReadInt(section, "PreCreate", 0) == 1 ? TRUE : FALSE;
  initView = ReadInt(section, "InitView", -1);
  orderView = ReadPoint(section, "OrderView");
  trackView = ReadPoint(section, "TrackView");
  queryView = ReadPoint(section, "QueryView");
  preOrderView = ReadPoint(section, "PreOrderView");
  matchView = ReadPoint(section, "MatchView");
  orderBucket = ReadPoint(section, "OrderBucket");
  descriptions.clear();
  documents.clear();
  for (int v = 0; v < viewCount; ++v) {
    pugi::xml_node view = section.child(StrFormat("%s%d", "View-", v).c_str());
    documents.push_back(view ? NodeXmlText(view) : std::string());
    pugi::xml_attribute desc = view.attribute("Description");
    descriptions.push_back(desc ? desc.value() : "Unkown");
  }
  return TRUE;
}

std::string CTradeGroupItem::GetViewDocument(int i) const {
  return i >= 0 && i < static_cast<int>(documents.size()) ? documents[static_cast<size_t>(i)] : std::string();
}

std::string CTradeGroupItem::GetViewDescription(int i) const {
  return i >= 0 && i < static_cast<int>(descriptions.size()) ? descriptions[static_cast<size_t>(i)] : std::string();
}
