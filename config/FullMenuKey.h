#pragma once
// The user's full-menu key (login value "FullMenuKey") selects sections of the application XML named after
// it. The key is matched as a plain element name, never spliced into a query.

#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// The key from the login service; empty when there is none.
std::string GetFullMenuKey();
// Every element of the document whose name equals the key, in document order (none for an empty key).
std::vector<pugi::xml_node> FindKeyedSections(const pugi::xml_document& doc, const std::string& key);
// The "/Configuration" element (the document element named so), or an empty node.
pugi::xml_node ConfigurationRoot(const pugi::xml_document& doc);
