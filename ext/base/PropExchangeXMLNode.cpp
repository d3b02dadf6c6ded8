/*
 * Moves values between variables and the attributes of a pugixml element, in the direction
 * m_loading gives. Each object holds a shared document, a parent element and its own element,
 * which OnBeforeExchange finds or, when writing, creates; the Exchange methods call it themselves.
 * Sections handed out by GetSection and GetSections share the document, so it lives as long as one
 * of them does.
 */
#include "ext/base/PropExchangeXMLNode.h"

#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"

namespace {

// Wraps a stored raw pointer for use; the document, not the wrapper, owns the element.
pugi::xml_node PxNode(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

}  // namespace

CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL loading, const std::string& section)
    : m_doc(std::make_shared<pugi::xml_document>()), m_section(section), m_loading(loading) {
  // The document node itself is the parent, so the named section is its root element.
  m_parent = m_doc->internal_object();
}

// Copies the parent's element as it is now. When the parent's section was not yet found or made,
// m_parent stays null and this node's exchanges fail, so call the parent's OnBeforeExchange first.
CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL loading, const CXTPPropExchangeXMLNode& parent,
                                                 const std::string& section)
    : m_doc(parent.m_doc), m_parent(parent.m_node), m_section(section), m_loading(loading) {}

CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL loading, std::shared_ptr<pugi::xml_document> doc,
                                                 pugi::xml_node_struct* parent, pugi::xml_node_struct* node,
                                                 const std::string& section)
    : m_doc(std::move(doc)), m_parent(parent), m_node(node), m_section(section), m_loading(loading) {}

CXTPPropExchangeXMLNode::~CXTPPropExchangeXMLNode() = default;

// Parses into a new document and swaps it in only after both checks. Nodes obtained earlier keep
// the old document and do not see the new one.
BOOL CXTPPropExchangeXMLNode::LoadFromString(const std::string& xml) {
  auto doc = std::make_shared<pugi::xml_document>();
  // The text is UTF-8 whatever its declaration names: callers convert code-page texts before.
  if (!doc->load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return FALSE;
  pugi::xml_node root = doc->document_element();
  if (!root || m_section != root.name()) return FALSE;
  m_doc = std::move(doc);
  m_parent = m_doc->internal_object();
  m_node = root.internal_object();
  return TRUE;
}

BOOL CXTPPropExchangeXMLNode::LoadFromFile(const std::string& path) {
  std::string text;
  if (!ReadFileContent(path, &text)) return FALSE;
  return LoadFromString(text);
}

std::string CXTPPropExchangeXMLNode::GetXML() const {
  if (!m_node) return std::string();
  std::ostringstream out;
  PxNode(m_node).print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

BOOL CXTPPropExchangeXMLNode::SaveToFile(const std::string& path) const {
  if (!m_doc) return FALSE;
  std::ostringstream out;
  m_doc->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return WriteFileAtomic(path, out.str()) ? TRUE : FALSE;
}

pugi::xml_node_struct* CXTPPropExchangeXMLNode::FindSection() const {
  if (!m_doc || !m_parent) return nullptr;
  return PxNode(m_parent).child(m_section.c_str()).internal_object();
}

BOOL CXTPPropExchangeXMLNode::OnBeforeExchange() {
  if (!m_doc || !m_parent) return FALSE;
  if (!m_node) m_node = FindSection();
  // Only writing creates the element; when reading, a missing one ends in FALSE.
  if (!m_node && !m_loading) m_node = PxNode(m_parent).append_child(m_section.c_str()).internal_object();
  return m_node ? TRUE : FALSE;
}

std::unique_ptr<CXTPPropExchangeXMLNode> CXTPPropExchangeXMLNode::GetSection(const std::string& name) const {
  return std::unique_ptr<CXTPPropExchangeXMLNode>(new CXTPPropExchangeXMLNode(m_loading, *this, name));
}

std::vector<std::unique_ptr<CXTPPropExchangeXMLNode>> CXTPPropExchangeXMLNode::GetSections(
    const std::string& name) const {
  std::vector<std::unique_ptr<CXTPPropExchangeXMLNode>> sections;
  if (!m_node) return sections;
  for (pugi::xml_node child : PxNode(m_node).children(name.c_str())) {
    // Bound to its element at once, because a lookup by name would find the first of several
    // same-named sections each time.
    sections.emplace_back(new CXTPPropExchangeXMLNode(m_loading, m_doc, m_node, child.internal_object(), name));
  }
  return sections;
}

// Other nodes that point at the element or below it must not be used afterwards. This one forgets
// its pointer and looks the section up anew at the next exchange.
BOOL CXTPPropExchangeXMLNode::RemoveSelf() {
  if (!m_node || !m_parent) return FALSE;
  const bool removed = PxNode(m_parent).remove_child(PxNode(m_node));
  m_node = nullptr;
  return removed ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::PutSection(const CXTPPropExchangeXMLNode& section) {
  if (!m_node || !section.m_node) return FALSE;
  // A deep copy, so the source may belong to another document and stays unchanged.
  return PxNode(m_node).append_copy(PxNode(section.m_node)) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::ExchangeText(const char* name, std::string& value, const std::string& fallback) {
  if (!OnBeforeExchange()) return FALSE;
  pugi::xml_node node = PxNode(m_node);
  if (m_loading) {
    pugi::xml_attribute attr = node.attribute(name);
    value = attr ? attr.value() : fallback;
    return TRUE;
  }
  pugi::xml_attribute attr = node.attribute(name);
  // An existing attribute is reused, so writing twice leaves one of that name.
  if (!attr) attr = node.append_attribute(name);
  return attr.set_value(value.c_str()) ? TRUE : FALSE;
}

// Goes through ExchangeText as decimal text. When reading, "12abc" gives 12, since sscanf stops at
// the first character that does not fit, and "abc" gives the fallback.
BOOL CXTPPropExchangeXMLNode::ExchangeInt(const char* name, int& value, int fallback) {
  std::string text = StrFormat("%d", value);
  if (!ExchangeText(name, text, StrFormat("%d", fallback))) return FALSE;
  // A text that is no number reads as the default, as a missing one does.
  if (m_loading && std::sscanf(text.c_str(), "%d", &value) != 1) value = fallback;
  return TRUE;
}

BOOL CXTPPropExchangeXMLNode::ExchangeSize(const char* name, CSize& value, CSize fallback) {
  std::string text = StrFormat("%d,%d", value.cx, value.cy);
  if (!ExchangeText(name, text, StrFormat("%d,%d", fallback.cx, fallback.cy))) return FALSE;
  if (!m_loading) return TRUE;
  int cx = 0, cy = 0;
  // "640,480" converts two fields; "640,480x" also fills tail and makes three, "640" makes one,
  // and both of these give the default.
  char tail = 0;
  // Exactly two numbers, neither below 0: anything else (one number, a word, trailing text) is the default.
  if (std::sscanf(text.c_str(), "%d ,%d %c", &cx, &cy, &tail) != 2 || cx < 0 || cy < 0)
    value = fallback;
  else
    value = CSize(cx, cy);
  return TRUE;
}
