#include "config/TickModeMgr.h"

#include <pugixml.hpp>

#include "config/FullMenuKey.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kFixedModes = "1,2,3";

}  // namespace

BOOL CTickModeMgr::Load(const pugi::xml_document& doc, const std::string& fullMenuKey, bool supportKeyed) {
  Clear();
  pugi::xml_node node;
  if (!fullMenuKey.empty() && supportKeyed) {
    for (pugi::xml_node section : FindKeyedSections(doc, fullMenuKey)) {
      pugi::xml_node keyed = section.child("SymbolTickMode");
      if (keyed && keyed.first_child()) {
        node = keyed;
        break;
      }
    }
  }
  if (!node) node = ConfigurationRoot(doc).child("SymbolTickMode");
  if (!node) return FALSE;
  for (pugi::xml_node mode : node.children("TickMode")) {
    pugi::xml_attribute type = mode.attribute("SymbolType");
    if (!type) continue;
    CTickModeInfo info;
    info.symbolType = type.as_int();
    if (pugi::xml_attribute sub = mode.attribute("SubType"); sub && sub.as_int() >= 0) info.subType = sub.as_int();
    pugi::xml_node only = mode.first_child();
    if (!only || only.next_sibling()) continue;
    info.modes = StrFormat("%s,%s", kFixedModes, only.value());
    m_items.push_back(std::move(info));
  }
  return TRUE;
}

BOOL CTickModeMgr::GetTickMode(int symbolType, int subType, std::string& modes) const {
  const CTickModeInfo* found = nullptr;
  for (const CTickModeInfo& info : m_items)
    if (info.symbolType == symbolType && info.subType == subType && !info.modes.empty()) {
      found = &info;
      break;
    }
  if (found == nullptr)
    for (const CTickModeInfo& info : m_items)
      if (info.symbolType == symbolType) {
        found = &info;
        break;
      }
  if (found == nullptr) return FALSE;
  modes = found->modes;
  return modes.empty() ? FALSE : TRUE;
}

BOOL CTickModeMgr::GetDefaultTickMode(std::string& modes) {
  modes = kFixedModes;
  return TRUE;
}
