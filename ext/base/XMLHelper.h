#pragma once
// Reading the program's XML files: a file may be declared in Big5 or GBK while the program holds UTF-8, so the
// bytes are converted at this boundary before they are parsed.

#include <string>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_document;
}  // namespace pugi

class CXMLHelper {
 public:
  // Reads and parses the file into doc; FALSE (doc emptied) when it is missing, unreadable or not well formed,
  // or when it has no root element.
  static BOOL ParseXMLFile(const std::string& path, pugi::xml_document& doc);
  // The same for bytes already read.
  static BOOL ParseXMLText(const std::string& bytes, pugi::xml_document& doc);
};
