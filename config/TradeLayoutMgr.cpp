#include "config/TradeLayoutMgr.h"

#include <pugixml.hpp>

#include "config/XmlText.h"

namespace {

pugi::xml_node ConfigRoot(const pugi::xml_document& doc) {
  pugi::xml_node root = doc.document_element();
  return std::string(root.name()) == "YVConfig" ? root : pugi::xml_node();
}

}  // namespace

BOOL CTradeLayoutMgr::LoadGroupFromString(const std::string& xml, int id, int /*option*/) {
  if (xml.empty()) return FALSE;
  pugi::xml_document doc;
  if (!ParseXmlText(doc, xml) || !ConfigRoot(doc)) return FALSE;
  m_groups.erase(id);
  return LoadGroupFromNode(ConfigRoot(doc), id);
}

BOOL CTradeLayoutMgr::LoadGroupFromNode(const pugi::xml_node& node, int id) {
  for (pugi::xml_node section : node.children("GroupDoc")) {
    if (section.attribute("ID").as_int() != id) continue;
    auto item = std::make_unique<CTradeGroupItem>();
    item->Load(section);
    m_groups[item->id] = std::move(item);
  }
  return TRUE;
}

CTradeGroupItem* CTradeLayoutMgr::FindGroup(int id) const {
  auto it = m_groups.find(id);
  return it == m_groups.end() ? nullptr : it->second.get();
}

BOOL CTradeViewSetItem::Load(const pugi::xml_node& section) {
  pugi::xml_attribute attr = section.attribute("ID");
  id = attr ? attr.as_int() : -1;
  tradeBar = section.attribute("TradeBar").as_int() != 0 ? TRUE : FALSE;
  tradeBarType = section.attribute("TradeBarType").as_int(0);
  tradeBarLayout = section.attribute("TradeBarLayout").value();
  group = std::make_unique<CTradeGroupItem>();
  group->Load(section.child("GroupDoc"));
  return TRUE;
}

BOOL CTradeViewSetMgr::Load(const std::string& xml) {
  if (m_loaded) return FALSE;
  m_sets.clear();
  pugi::xml_document doc;
  if (!ParseXmlText(doc, xml) || !ConfigRoot(doc)) return FALSE;
  for (pugi::xml_node section : ConfigRoot(doc).children("TradeViewSet")) {
    auto item = std::make_unique<CTradeViewSetItem>();
    item->Load(section);
    int key = item->id;
    m_sets[key] = std::move(item);
  }
  m_loaded = true;
  return TRUE;
}

CTradeViewSetItem* CTradeViewSetMgr::Find(int id) const {
  auto it = m_sets.find(id);
  return it == m_sets.end() ? nullptr : it->second.get();
}
