#include "plugins/tradeservice/underwriting/CancelUnderwriting.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_CancelUnderwriting::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyTextBlock(result, fmt);
}
