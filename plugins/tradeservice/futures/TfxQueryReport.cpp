#include "plugins/tradeservice/futures/TfxQueryReport.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_TfxQueryReport::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyTextBlock(result, fmt);
}
