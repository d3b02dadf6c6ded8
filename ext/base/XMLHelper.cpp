#include "ext/base/XMLHelper.h"

#include <algorithm>
#include <cctype>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"

namespace {

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";  // U+FFFD

// The length of the whole UTF-8 character at i, or 0 when the bytes there start none: a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate or a value past U+10FFFF.
std::size_t WholeCharacterAt(const std::string& bytes, std::size_t i) {
  const std::size_t len = Utf8SequenceLength(static_cast<unsigned char>(bytes[i]));
  if (i + len > bytes.size()) return 0;
  return IsWholeUtf8(std::string_view(bytes).substr(i, len)) ? len : 0;
}

// The bytes with every byte that starts no whole character replaced by U+FFFD. A file that declares no code
// page of ours is taken as UTF-8, and the program's texts are UTF-8 throughout: a broken sequence kept in a text
// would, once written back in a code page, swallow the bytes after it (a closing quote) and break the file.
std::string WholeUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t len = WholeCharacterAt(bytes, i);
    if (len == 0) {
      out += kReplacementCharacter;
      ++i;
    } else {
      out.append(bytes, i, len);
      i += len;
    }
  }
  return out;
}

}  // namespace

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
    text = WholeUtf8(bytes);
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
