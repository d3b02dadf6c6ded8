#pragma once
// Loads an XML file the way the program's files are written: declared big5 or gb2312 (or UTF-8), converted to
// UTF-8 before parsing.

#include <string>

#include <pugixml.hpp>

// FALSE when the file cannot be read or is not well-formed XML.
bool LoadXmlDocument(const std::string& path, pugi::xml_document& doc);
