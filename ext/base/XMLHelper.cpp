#include "ext/base/XMLHelper.h"

#include <algorithm>
#include <cctype>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"

BOOL CXMLHelper::ParseXMLText(const std::string& bytes, pugi::xml_document& doc) {
  doc.reset();
  // Only the declaration decides the code page; everything after it is parsed as UTF-8.
  const size_t declEnd = bytes.find("?>");
  std::string head = bytes.substr(0, declEnd == std::string::npos ? 0 : declEnd + 2);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string text;
  if (head.rfind("<?xml", 0) == 0 && head.find("big5") != std::string::npos)
    text = ToUtf8(bytes, CodePage::Big5);
  else if (head.rfind("<?xml", 0) == 0 &&
           (head.find("gb2312") != std::string::npos || head.find("gbk") != std::string::npos))
    text = ToUtf8(bytes, CodePage::Gbk);
  else
    text = bytes;
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!result || !doc.document_element()) {
    doc.reset();
    return FALSE;
  }
  return TRUE;
}

BOOL CXMLHelper::ParseXMLFile(const std::string& path, pugi::xml_document& doc) {
  std::string bytes;
  if (!ReadFileContent(path, &bytes)) {
    doc.reset();
    return FALSE;
  }
  return ParseXMLText(bytes, doc);
}
