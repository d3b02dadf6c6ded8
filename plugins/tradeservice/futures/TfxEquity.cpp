#include "plugins/tradeservice/futures/TfxEquity.h"

#include "plugins/tradeservice/account/AccountPages.h"

int CXMLParser_TfxEquity::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyTextBlock(result, fmt);
}
