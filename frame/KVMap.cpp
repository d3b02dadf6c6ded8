/*
 * Fills a map from a "Map" XML element, passing descriptions and page numbers to optional hooks on
 * the way, and hands out its nodes as bounds-checked copies.
 */
#include "frame/KVMap.h"

#include <cstring>
#include <stdexcept>

#include <pugixml.hpp>

CNode CKVMap::GetNode(int i) const {
  if (i < 0 || i >= GetSize()) throw std::invalid_argument("CKVMap::GetNode index outside the map");
  return m_nodes[static_cast<size_t>(i)];
}

BOOL CKVMap::Load(const pugi::xml_node& element, const MapLoadHooks& hooks) {
  if (std::strcmp(element.name(), "Map") != 0) return FALSE;
  const pugi::xml_attribute idAttr = element.attribute("ID");
  const pugi::xml_attribute nameAttr = element.attribute("Name");
  const pugi::xml_attribute colAttr = element.attribute("Col");
  // Nothing has been changed up to here, so a refused element leaves the map as it was; after
  // this, old nodes are replaced, not added to.
  if (!idAttr || !nameAttr || !colAttr) return FALSE;
  id = idAttr.as_int();
  name = nameAttr.value();
  columns = colAttr.as_int();
  m_nodes.clear();
  const std::string desc = element.attribute("Desc").value();
  if (!desc.empty() && hooks.setText) hooks.setText(name, desc);
  for (pugi::xml_node child = element.child("Node"); child; child = child.next_sibling("Node")) {
    const pugi::xml_attribute nodeName = child.attribute("Name");
    const pugi::xml_attribute url = child.attribute("Url");
    // An incomplete node is skipped without failing the whole map.
    if (!nodeName || !url) continue;
    CNode node;
    node.name = nodeName.value();
    node.link = url.value();
    const std::string nodeDesc = child.attribute("Desc").value();
    if (!nodeDesc.empty() && hooks.setText) hooks.setText(node.link, nodeDesc);
    const pugi::xml_attribute code = child.attribute("Code");
    // A Code of -1 means no page number, while 0 is passed on. The description goes along even
    // when empty.
    if (code && code.as_int(-1) != -1 && hooks.setPageNumber) hooks.setPageNumber(code.as_int(), node.link, nodeDesc);
    node.accFlag = child.attribute("AccFlag").as_int(0);
    m_nodes.push_back(node);
  }
  return TRUE;
}
