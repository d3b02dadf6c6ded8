#include "plugins/tradeservice/XmlDoc.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {
constexpr unsigned kParseOptions = pugi::parse_default;
}

bool CXmlDoc::LoadXml(const char* text) {
  if (!text || !*text) return false;
  auto doc = std::make_unique<pugi::xml_document>();
  if (!doc->load_string(text, kParseOptions) || !doc->document_element()) return false;
  m_doc = std::move(doc);
  return true;
}

void CXmlDoc::ReleaseRoot() { m_doc.reset(); }

pugi::xml_node XmlSelectNode(pugi::xml_node node, const char* path) {
  if (!node || !path || !*path) return pugi::xml_node();
  try {
    return node.select_node(path).node();
  } catch (const pugi::xpath_exception&) {
    return pugi::xml_node();
  }
}

pugi::xpath_node_set XmlSelectNodes(pugi::xml_node node, const char* path) {
  if (!node || !path || !*path) return pugi::xpath_node_set();
  try {
    return node.select_nodes(path);
  } catch (const pugi::xpath_exception&) {
    return pugi::xpath_node_set();
  }
}

bool XmlGetText(pugi::xml_node node, const char* path, std::string& out) {
  pugi::xml_node found = XmlSelectNode(node, path);
  if (!found) return false;
  out = found.child_value();
  if (found.type() == pugi::node_element) out = found.text().get();
  return true;
}

bool XmlGetUInt(pugi::xml_node node, const char* path, unsigned long& out) {
  std::string text;
  if (!XmlGetText(node, path, text)) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  if (text.empty()) {
    out = 0;  // an empty element reads as 0, as the base-10 conversion of no digits does
    return true;
  }
  out = std::strtoul(text.c_str(), nullptr, 10);
  return true;
}

bool XmlGetAttrText(pugi::xml_node node, const char* name, std::string& out) {
  if (!node || !name || !*name || node.type() != pugi::node_element) return false;
  pugi::xml_attribute attr = node.attribute(name);
  if (!attr) return false;
  out = attr.value();
  return true;
}

std::string XmlAttrText(pugi::xml_node element, const char* name, const std::string& defaultText) {
  if (!element) throw std::invalid_argument("null element");
  std::string text;
  return XmlGetAttrText(element, name, text) ? text : defaultText;
}

std::string_view XmlAttrView(pugi::xml_node element, const char* name) {
  if (!element) throw std::invalid_argument("null element");
  return element.attribute(name).value();
}

bool XmlLoadDocument(const std::string& text, pugi::xml_document& doc) {
  return static_cast<bool>(doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8));
}

void AppendXmlEscaped(std::string& out, std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* entity = EntityOf(text[i]);
    if (!entity) continue;
    out.append(text.data() + start, i - start);
    out += entity;
    start = i + 1;
  }
  out.append(text.data() + start, text.size() - start);
}

void AppendXmlEscaped(std::string& out, const char* text) {
  for (;;) {
    const size_t plain = std::strcspn(text, "&<>\"'");
    out.append(text, plain);
    if (text[plain] == '\0') return;
    out += EntityOf(text[plain]);
    text += plain + 1;
  }
}

void XmlEscapeInPlace(std::string& text) {
  if (text.find_first_of("&<>\"'") == std::string::npos) return;
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  AppendXmlEscaped(out, text);
  text = std::move(out);
}

void XmlEscape(std::string& out, const std::string& text) {
  out = text;
  XmlEscapeInPlace(out);
}

std::string XmlEscaped(const std::string& text) {
  std::string out = text;
  XmlEscapeInPlace(out);
  return out;
}
