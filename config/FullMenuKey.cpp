/*
 * Fetches a menu key from the login values and looks up the XML elements whose tag equals it; a
 * failed fetch gives an empty key, which selects nothing.
 */
#include "config/FullMenuKey.h"

#include <vector>

#include <pugixml.hpp>

#include "ext/login/KvsProxy.h"

namespace {

constexpr int kFullMenuKeySize = 1024;

}  // namespace

std::string GetFullMenuKey() {
  std::vector<char> buffer(kFullMenuKeySize, '\0');
  if (!KVSGetUserExtraValue("", "FullMenuKey", buffer.data(), kFullMenuKeySize)) return std::string();
  // Forced to zero so that building the string stops inside the buffer even when the value fills
  // all 1024 bytes.
  buffer.back() = '\0';
  return std::string(buffer.data());
}

std::vector<pugi::xml_node> FindKeyedSections(const pugi::xml_document& doc, const std::string& key) {
  std::vector<pugi::xml_node> found;
  if (key.empty()) return found;
  pugi::xpath_variable_set vars;
  vars.set("key", key.c_str());
  pugi::xpath_query query("//*[name() = $key]", &vars);
  for (const pugi::xpath_node& node : query.evaluate_node_set(doc)) found.push_back(node.node());
  return found;
}

pugi::xml_node ConfigurationRoot(const pugi::xml_document& doc) {
  pugi::xml_node root = doc.document_element();
  return std::string(root.name()) == "Configuration" ? root : pugi::xml_node();
}
