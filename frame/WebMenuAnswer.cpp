/*
 * Parses an XML answer, finds one node by XPath and returns its first child's text trimmed; a
 * failed step gives an empty string.
 */
#include "frame/WebMenuAnswer.h"

#include <pugixml.hpp>

#include "platform/core/TextTrim.h"

namespace {

constexpr const char* kAddressNode = "/Info/Data";

}  // namespace

std::string WebMenuAnswerAddress(const std::string& xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::string();
  pugi::xml_node data;
  try {
    data = document.select_node(kAddressNode).node();
  } catch (const pugi::xpath_exception&) {
    return std::string();
  }
  // A lookup without a match gives a null node, whose first child is null too, so one test covers
  // a missing and an empty node.
  const pugi::xml_node first = data.first_child();
  if (!first) return std::string();
  // The first child is the address itself, or an element that holds it.
  const bool text = first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
  return TrimWhitespace(text ? first.value() : first.child_value());
}
