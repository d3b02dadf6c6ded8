#include "ext/trade/LayoutBuilder.h"

#include <cstring>
#include <sstream>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/CodePage.h"
#include "plugins/interface/ITSObj.h"

namespace {

// Positions of the plug-in's configuration texts (ITSObj::GetConfigText).
constexpr int kLayoutTextIndex = 0;
constexpr int kHomeTextIndex = 2;
constexpr int kViewSetTextIndex = 3;
constexpr int kTradeBookTextIndex = 4;
constexpr const char* kLayoutLogName = "TS";

std::string ServicePluginName(const std::string& tsid) {
  ITSObject* service = nullptr;
  if (tsid.empty() || !HVPGetTSObject(tsid.c_str(), &service, nullptr) || service == nullptr) return std::string();
  std::string module;
  ITSConfig* config = nullptr;
  if (service->GetConfig(&config) && config != nullptr) {
    config->GetValue(HVP_CONFIG_PLUGIN, &module);
    config->Release();
  }
  service->Release();
  return module;
}

// The plug-in's text at index as UTF-8, without its Big5 declaration (the text no longer is Big5).
std::string PluginLayoutText(const std::string& tsid, int index) {
  const std::string module = ServicePluginName(tsid);
  ITSObj* plugin = nullptr;
  if (module.empty() || !HVPGetTSPlugin(module.c_str(), &plugin) || plugin == nullptr) {
    KVLogLine(kLayoutLogName, KVLOG_FAILURE, "CLayoutBuilder: no trade-service plug-in for %s", tsid.c_str());
    return std::string();
  }
  if (plugin->GetConfigText(index) == nullptr) plugin->LoadConfigTexts();
  const char* text = plugin->GetConfigText(index);
  if (text == nullptr) return std::string();
  std::string utf8 = ToUtf8(text, CodePage::Big5);
  if (utf8.compare(0, 5, "<?xml") == 0) {
    size_t end = utf8.find("?>");
    utf8.erase(0, end == std::string::npos ? utf8.size() : end + 2);
  }
  return utf8;
}

bool SharesMask(const pugi::xml_node& node, int mask) {
  pugi::xml_attribute type = node.attribute("type");
  return !type || (type.as_int() & mask) != 0;
}

bool IsMenuEntry(const pugi::xml_node& node) {
  return std::strcmp(node.name(), "MenuItem") == 0 || std::strcmp(node.name(), "PopupMenu") == 0;
}

void FilterMenuChildren(pugi::xml_node parent, int mask) {
  for (pugi::xml_node child = parent.first_child(); child;) {
    pugi::xml_node next = child.next_sibling();
    if (child.type() == pugi::node_element && IsMenuEntry(child)) {
      const bool hadItems = static_cast<bool>(child.child("MenuItem"));
      if (SharesMask(child, mask)) FilterMenuChildren(child, mask);
      // An emptied popup would turn into an item that opens nothing.
      if (!SharesMask(child, mask) || (hadItems && !child.child("MenuItem"))) parent.remove_child(child);
    } else if (child.type() == pugi::node_element) {
      FilterMenuChildren(child, mask);
    }
    child = next;
  }
}

}  // namespace

std::string CLayoutBuilder::GetLayoutXML(const std::string& tsid) { return PluginLayoutText(tsid, kLayoutTextIndex); }

std::string CLayoutBuilder::GetTradeViewSetXML(const std::string& tsid) {
  return PluginLayoutText(tsid, kViewSetTextIndex);
}

std::string CLayoutBuilder::GetHomeXML(const std::string& tsid) { return PluginLayoutText(tsid, kHomeTextIndex); }

std::string CLayoutBuilder::GetTradeBookXML(const std::string& tsid) {
  return PluginLayoutText(tsid, kTradeBookTextIndex);
}

std::string CLayoutBuilder::GetMenuXML(int mask, const std::string& tsid) {
  return FilterMenuXML(GetLayoutXML(tsid), mask);
}

std::string CLayoutBuilder::FilterMenuXML(const std::string& layoutXml, int mask) {
  pugi::xml_document source;
  if (layoutXml.empty() || !source.load_buffer(layoutXml.data(), layoutXml.size(), pugi::parse_default,
                                               pugi::encoding_utf8)) {
    return std::string();
  }
  pugi::xml_document menus;
  pugi::xml_node root = menus.append_child("YVConfig");
  for (const char* section : {"TradeMenu2007", "TradeMenu"}) {
    pugi::xml_node found = source.document_element().child(section);
    if (found) FilterMenuChildren(root.append_copy(found), mask);
  }
  if (!root.first_child()) return std::string();
  std::ostringstream out;
  root.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}
