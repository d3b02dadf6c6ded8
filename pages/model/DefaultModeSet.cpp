/*
 * Builds one shared pane data on first use and gives the configuration three callbacks that reset,
 * load and save it.
 */
#include "pages/model/DefaultModeSet.h"

#include <pugixml.hpp>

#include "config/Config.h"
#include "ext/base/XmlAttrSet.h"

CPaneData& CDefaultModeSet::Get() {
  static CPaneData set = [] {
    CPaneData built;
    built.ResetAll();
    return built;
  }();
  return set;
}

void CDefaultModeSet::Install() {
  CConfig::DefaultPageHandler handler;
  handler.reset = [] { Get().ResetAll(); };
  handler.load = [](const pugi::xml_node& root, int version) {
    AttrSetPtr set = CXmlAttrSet::CreatePtr(root, false);
    // A null attribute set gives false before LoadAll runs, so the set keeps its values.
    return set && Get().LoadAll(set.get(), version) != FALSE;
  };
  handler.save = [](pugi::xml_node& root, int version) {
    AttrSetPtr set = CXmlAttrSet::CreatePtr(root, true);
    return set && Get().SaveAll(set.get(), version) != FALSE;
  };
  CConfig::SetDefaultPageHandler(std::move(handler));
}
