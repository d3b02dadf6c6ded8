#include "trade/XmlText.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"

bool LoadXmlDocument(const std::string& path, pugi::xml_document& doc) {
  std::string bytes;
  if (!ReadFileContent(path, &bytes)) return false;
  // The declaration names the code page of the bytes; parse the UTF-8 form with the declaration dropped.
  static const std::regex kDeclaration(R"(^\s*<\?xml[^?]*encoding\s*=\s*['"]([^'"]+)['"][^?]*\?>)",
                                       std::regex::icase);
  std::smatch match;
  std::string text = bytes;
  if (std::regex_search(bytes, match, kDeclaration)) {
    std::string encoding = match[1].str();
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string body = bytes.substr(static_cast<size_t>(match.length(0)));
    if (encoding == "big5")
      text = ToUtf8(body, CodePage::Big5);
    else if (encoding == "gb2312" || encoding == "gbk")
      text = ToUtf8(body, CodePage::Gbk);
    else
      text = body;
  }
  return static_cast<bool>(doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8));
}
