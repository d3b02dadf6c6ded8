#pragma once
// The docking kit's property exchange over an XML document: one node is a section (an element) of a shared
// document, read or written in one direction at a time. Values are attributes of their section (the kit's compact
// form, the only one the trade layouts use). Trade layout documents and the views' saved states go through it.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Size.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

class CXTPPropExchangeXMLNode {
 public:
  // A node over a new empty document whose root element is named section.
  CXTPPropExchangeXMLNode(BOOL loading, const std::string& section);
  // A node for the section named section below parent (the parent's document is shared). The section element is
  // looked up (reading) or made (writing) by OnBeforeExchange.
  CXTPPropExchangeXMLNode(BOOL loading, const CXTPPropExchangeXMLNode& parent, const std::string& section);
  virtual ~CXTPPropExchangeXMLNode();
  CXTPPropExchangeXMLNode(const CXTPPropExchangeXMLNode&) = delete;
  CXTPPropExchangeXMLNode& operator=(const CXTPPropExchangeXMLNode&) = delete;

  // Replaces the document by the XML text; the node's section becomes the root element when it has the
  // section's name. FALSE (document unchanged) for a text that does not parse or a root of another name.
  BOOL LoadFromString(const std::string& xml);
  BOOL LoadFromFile(const std::string& path);
  // The section as XML text (UTF-8, no declaration); empty when the section does not exist.
  std::string GetXML() const;
  // Writes the whole document (UTF-8 declaration) so that a crash keeps the old file.
  BOOL SaveToFile(const std::string& path) const;

  BOOL IsLoading() const { return m_loading; }
  void SetLoading(BOOL loading) { m_loading = loading; }
  const std::string& GetSectionName() const { return m_section; }

  // Makes sure the section exists before values go through: looked up when reading, made when writing. TRUE
  // when the section exists.
  virtual BOOL OnBeforeExchange();

  // A child section in the same direction; it exists once its OnBeforeExchange answered TRUE.
  std::unique_ptr<CXTPPropExchangeXMLNode> GetSection(const std::string& name) const;
  // Every existing child section of that name, in document order, in this node's direction.
  std::vector<std::unique_ptr<CXTPPropExchangeXMLNode>> GetSections(const std::string& name) const;
  // Takes the section element out of its document (with everything below it). FALSE when it does not exist.
  BOOL RemoveSelf();
  // Appends a copy of another node's section element to this section. FALSE when either section is missing.
  BOOL PutSection(const CXTPPropExchangeXMLNode& section);

  // One value each way: reading leaves the default when the attribute is missing; writing stores the value.
  // FALSE when the section cannot be reached.
  BOOL ExchangeText(const char* name, std::string& value, const std::string& fallback);
  BOOL ExchangeInt(const char* name, int& value, int fallback);
  // A size as "cx,cy"; reading, a text that is not two numbers of at least 0 reads as the default.
  BOOL ExchangeSize(const char* name, CSize& value, CSize fallback);

 protected:
  // The section element, or null before it was found or made; the parent element, null when it is missing.
  pugi::xml_node_struct* SectionNode() const { return m_node; }
  pugi::xml_node_struct* ParentNode() const { return m_parent; }
  bool HasDocument() const { return m_doc != nullptr; }
  // Looks the section up below the parent without making it.
  pugi::xml_node_struct* FindSection() const;
  void SetSectionNode(pugi::xml_node_struct* node) { m_node = node; }

 private:
  CXTPPropExchangeXMLNode(BOOL loading, std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct* parent,
                          pugi::xml_node_struct* node, const std::string& section);

  std::shared_ptr<pugi::xml_document> m_doc;
  pugi::xml_node_struct* m_parent = nullptr;
  pugi::xml_node_struct* m_node = nullptr;
  std::string m_section;
  BOOL m_loading = TRUE;
};

// The kit's exchange helpers by name.
inline BOOL PX_String(CXTPPropExchangeXMLNode* px, const char* name, std::string& value,
                      const std::string& fallback = std::string()) {
  return px && px->ExchangeText(name, value, fallback);
}
inline BOOL PX_Int(CXTPPropExchangeXMLNode* px, const char* name, int& value, int fallback = 0) {
  return px && px->ExchangeInt(name, value, fallback);
}
inline BOOL PX_Size(CXTPPropExchangeXMLNode* px, const char* name, CSize& value, CSize fallback = CSize()) {
  return px && px->ExchangeSize(name, value, fallback);
}
