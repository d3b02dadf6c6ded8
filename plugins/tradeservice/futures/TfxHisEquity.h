#pragma once
// The equity history of the futures account (page "efHisEquity.aspx"): the answer's figures F1 to F11 land in
// columns 2 to 12.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxHisEquity : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efHisEquity.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
