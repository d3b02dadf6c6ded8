#include "plugins/tradeservice/account/CAStatusCheck.h"

#include <exception>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_CAStatusCheck::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  pugi::xpath_node_set found = XmlSelectNodes(result, "/Result/Data/CA");
  if (found.empty()) return 0;
  std::string copies;
  for (const pugi::xpath_node& n : found) {
    try {
      pugi::xml_node ca = n.node();
      if (std::string(ca.attribute("Type").value()).empty()) continue;
      copies += account::OuterXml(ca);
    } catch (const std::exception&) {
      // an element that cannot be read is skipped
    }
  }
  fmt->SetInfoXml("<Info><Data>" + copies + "</Data></Info>");
  return 1;
}
