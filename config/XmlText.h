#pragma once
// Reading and writing the program's configuration XML: files may be declared in Big5 or GBK, while the program
// holds UTF-8; these helpers convert at that boundary.

#include <string>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// Parses XML bytes, converting them to UTF-8 first when the declaration names big5 or gb2312/gbk.
bool ParseXmlText(pugi::xml_document& doc, const std::string& bytes);
// Reads and parses a file; false when it is missing or does not parse.
bool LoadXmlFile(pugi::xml_document& doc, const std::string& path);
// The element's XML text (UTF-8), without a declaration.
std::string NodeXmlText(const pugi::xml_node& node);
// The UTF-8 text in the code page the header names (big5, gb2312/gbk); a character the code page lacks becomes
// an XML character reference. Any other header leaves the text as it is (taken over, not copied).
std::string EncodeAsDeclared(const std::string& header, std::string utf8);
