#pragma once
// XML access of the plug-in over pugixml: a holder of a loaded document's root, readers of node texts and
// element attributes, a loader for answers, and the escaping of the five XML reserved characters. Texts are
// UTF-8; answers are converted from their Big5 wire form before they get here.

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

class CXmlDoc {
 public:
  virtual ~CXmlDoc() = default;
  // False for an empty or malformed text or one without a document element; the previous root then stays.
  bool LoadXml(const char* text);
  void ReleaseRoot();
  pugi::xml_node Root() const { return m_doc ? m_doc->document_element() : pugi::xml_node(); }

 private:
  std::unique_ptr<pugi::xml_document> m_doc;
};

// Text of the first node the XPath selects from node; false (out untouched) when nothing matches.
bool XmlGetText(pugi::xml_node node, const char* path, std::string& out);
// As XmlGetText; the text must be decimal digits only.
bool XmlGetUInt(pugi::xml_node node, const char* path, unsigned long& out);
// The attribute's text; false (out untouched) for a null node, an empty name or a missing attribute.
bool XmlGetAttrText(pugi::xml_node node, const char* name, std::string& out);
// The attribute's text or the default when absent; a null element throws std::invalid_argument.
std::string XmlAttrText(pugi::xml_node element, const char* name, const std::string& defaultText);
// The attribute's text read where it lies in the document (valid while the document is), empty when absent; a
// null element throws std::invalid_argument. For the comparisons a sort makes n log n times.
std::string_view XmlAttrView(pugi::xml_node element, const char* name);
// Loads an answer text into doc; false when it is not well-formed.
bool XmlLoadDocument(const std::string& text, pugi::xml_document& doc);
// Selects the first node of an XPath, a null node when the path is invalid or matches nothing.
pugi::xml_node XmlSelectNode(pugi::xml_node node, const char* path);
pugi::xpath_node_set XmlSelectNodes(pugi::xml_node node, const char* path);

// The entity a reserved character is written as, null for any other character: the one spelling of the five
// that every writer of the plug-in's XML uses.
constexpr const char* EntityOf(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\'': return "&apos;";
    case '"': return "&quot;";
    default: return nullptr;
  }
}

// Appends text with the five reserved characters as entities, in runs (no copy of the whole text).
void AppendXmlEscaped(std::string& out, std::string_view text);
void AppendXmlEscaped(std::string& out, const char* text);
void XmlEscapeInPlace(std::string& text);
void XmlEscape(std::string& out, const std::string& text);
std::string XmlEscaped(const std::string& text);
