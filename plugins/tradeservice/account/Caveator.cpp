#include "plugins/tradeservice/account/Caveator.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_Caveator::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return account::CopyDataElement(result, fmt); }
