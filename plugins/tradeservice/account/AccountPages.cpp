#include "plugins/tradeservice/account/AccountPages.h"

#include <exception>
#include <sstream>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XmlDoc.h"

namespace account {

std::string OuterXml(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

int CopyDataElement(pugi::xml_node result, CTarvFmt* fmt) {
  pugi::xml_node data = XmlSelectNode(result, "/Result/Data");
  if (!data) return 0;
  fmt->SetInfoXml("<Info>" + OuterXml(data) + "</Info>");
  return 1;
}

int CopyTextBlock(pugi::xml_node result, CTarvFmt* fmt) {
  try {
    pugi::xml_node node = XmlSelectNode(result, "/Result");
    if (!node) return 0;
    std::string text = pugi::xpath_query("string(.)").evaluate_string(node);
    fmt->SetRecordsXml("<Info><Data>" + CData(text) + "</Data></Info>");
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string CData(const std::string& text) {
  std::string out = "<![CDATA[";
  size_t start = 0;
  for (size_t at = text.find("]]>"); at != std::string::npos; at = text.find("]]>", start)) {
    out += text.substr(start, at + 2 - start) + "]]><![CDATA[";
    start = at + 2;
  }
  return out + text.substr(start) + "]]>";
}

}  // namespace account
