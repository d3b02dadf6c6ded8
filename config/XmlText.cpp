/*
 * Decodes configuration XML to UTF-8 before pugixml parses it, and encodes text for writing back.
 * LoadXmlFile reads the bytes and hands them to ParseXmlText; on the way out NodeXmlText prints an
 * element, and EncodeAsDeclared picks the code page from the header its caller passes.
 */
#include "config/XmlText.h"

#include <algorithm>
#include <cctype>

#include <pugixml.hpp>

#include "ext/base/StringXmlWriter.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"

bool ParseXmlText(pugi::xml_document& doc, const std::string& bytes) {
  doc.reset();
  // Without a "?>" find gives npos, npos + 2 wraps to 1, and head holds at most one character, so
  // the bytes are taken as UTF-8.
  std::string head = Lower(bytes.substr(0, std::min<size_t>(bytes.size(), bytes.find("?>") + 2)));
  std::string text = bytes;
  if (head.rfind("<?xml", 0) == 0) {
    if (head.find("big5") != std::string::npos)
      text = ToUtf8(bytes, CodePage::Big5);
    else if (head.find("gb2312") != std::string::npos || head.find("gbk") != std::string::npos)
      text = ToUtf8(bytes, CodePage::Gbk);
  }
  // The text is UTF-8 from here on, whatever the declaration says.
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  return static_cast<bool>(result);
}

bool LoadXmlFile(pugi::xml_document& doc, const std::string& path) {
  std::string bytes;
  if (!ReadFileContent(path, &bytes)) {
    doc.reset();
    return false;
  }
  return ParseXmlText(doc, bytes);
}

std::string NodeXmlText(const pugi::xml_node& node) {
  std::string text;
  StringXmlWriter writer(text);
  node.print(writer, "", pugi::format_raw);
  return text;
}

std::string EncodeAsDeclared(const std::string& header, std::string utf8) {
  const std::string lower = Lower(header);
  if (Contains(lower, "big5")) return FromUtf8(utf8, CodePage::Big5, Unmappable::XmlReference);
  if (Contains(lower, "gb2312") || Contains(lower, "gbk")) return FromUtf8(utf8, CodePage::Gbk, Unmappable::XmlReference);
  return utf8;
}
