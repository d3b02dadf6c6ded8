#include "plugins/tradeservice/stock/Quota.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_Quota::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return account::CopyDataElement(result, fmt); }
