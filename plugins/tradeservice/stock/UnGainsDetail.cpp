/*
 * Parsing is delegated to the shared account-page helper, whose return value becomes the outcome.
 */
#include "plugins/tradeservice/stock/UnGainsDetail.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_UnGains_Detail::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyDataElement(result, fmt);
}
