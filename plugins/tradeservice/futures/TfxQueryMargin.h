#pragma once
// The margin of each futures contract (page "efQueryMargin.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryMargin : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efQueryMargin.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
