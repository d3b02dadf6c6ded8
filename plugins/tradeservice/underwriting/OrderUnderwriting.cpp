#include "plugins/tradeservice/underwriting/OrderUnderwriting.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_OrderUnderwriting::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyTextBlock(result, fmt);
}
