#pragma once
// The margin-press records of a futures account (page "efMarginpress.aspx"), as the service gives them.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxMarginpress : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efMarginpress.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
