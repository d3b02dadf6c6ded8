#include "plugins/tradeservice/account/AccountStatusHtm.h"

#include <exception>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_AccountStatusHtm::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  try {
    pugi::xml_node node = XmlSelectNode(result, "/Result");
    if (!node) return 0;
    std::string text = pugi::xpath_query("string(.)").evaluate_string(node);
    fmt->SetInfoXml("<Info><Data>" + account::CData(text) + "</Data></Info>");
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}
