/*
 * Loads the XML list of trade servers into servers_, in file order. Each call starts from an empty
 * list, so after a failed load GetServers gives no servers rather than those of an earlier call.
 */
#include "ext/trade/TradeServerList.h"

#include <filesystem>
#include <set>

#include <pugixml.hpp>

#include "platform/core/StrFormat.h"

namespace {

// Cuts a UTF-8 text to at most maxBytes bytes without splitting a character.
std::string CutUtf8(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[end] is the first byte left out; while it is a continuation byte, the cut would fall
  // inside a character and moves back. Three 3-byte characters cut to 8 bytes end at 6, which
  // keeps two whole ones.
  std::size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

BOOL CTradeServerList::Load(const std::string& path, std::string* error) {
  servers_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return TRUE;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    if (error) *error = StrFormat("%s: %s", path.c_str(), parsed.description());
    return FALSE;
  }
  pugi::xml_node root = doc.child("TradeServers");
  if (!root) {
    if (error) *error = StrFormat("%s: no TradeServers element", path.c_str());
    return FALSE;
  }
  std::set<std::string> listed;
  for (pugi::xml_node node : root.children("Server")) {
    TradeServerConfig config;
    config.tsid = CutUtf8(node.attribute("TSID").as_string(), 31);
    // The TSID is compared after the cut, so two that differ only past byte 31 count as the same
    // and the first one stays.
    if (config.tsid.empty() || !listed.insert(config.tsid).second) continue;
    config.name = CutUtf8(node.attribute("Name").as_string(), 255);
    config.server = node.attribute("Server").as_string();
    config.path = node.attribute("Path").as_string();
    for (pugi::xml_node value : node.children("Value")) {
      config.values[value.attribute("Name").as_string()] = value.text().as_string();
    }
    for (pugi::xml_node text : node.children("Text")) {
      // A Text without a Kind is kept under -1, and a repeated Kind replaces the earlier text.
      config.texts[text.attribute("Kind").as_int(-1)] = text.text().as_string();
    }
    for (pugi::xml_node branch : node.children("Branch")) {
      config.branches.push_back({CutUtf8(branch.attribute("Code").as_string(), 31),
                                 CutUtf8(branch.attribute("Name").as_string(), 255),
                                 CutUtf8(branch.attribute("Market").as_string(), 8)});
    }
    servers_.push_back(std::move(config));
  }
  return TRUE;
}
