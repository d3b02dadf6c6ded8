#include "plugins/tradeservice/account/CaveatorGroup.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_CaveatorGroup::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyDataElement(result, fmt);
}
