#include "plugins/tradeservice/mix/MixQueryData.h"

#include <sstream>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XmlDoc.h"

int CXMLParser_MixQueryData::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  if (!result) return 0;
  std::ostringstream joined;
  for (const pugi::xpath_node& node : XmlSelectNodes(result, "Data")) {
    // pugixml writes the element well-formed again: texts escaped, CDATA split around any "]]>".
    node.node().print(joined, "", pugi::format_raw);
  }
  fmt->SetInfoXml("<Info>" + joined.str() + "</Info>");
  return 1;
}
