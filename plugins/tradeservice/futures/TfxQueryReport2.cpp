#include "plugins/tradeservice/futures/TfxQueryReport2.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_TfxQueryReport2::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyTextBlock(result, fmt);
}
