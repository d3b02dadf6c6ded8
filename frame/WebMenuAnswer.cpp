#include "frame/WebMenuAnswer.h"

#include <pugixml.hpp>

namespace {

constexpr const char* kAddressNode = "/Info/Data";
constexpr const char* kSpace = " \t\r\n";

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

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
  const pugi::xml_node first = data.first_child();
  if (!first) return std::string();
  // The first child is the address itself, or an element that holds it.
  const bool text = first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
  return Trimmed(text ? first.value() : first.child_value());
}
