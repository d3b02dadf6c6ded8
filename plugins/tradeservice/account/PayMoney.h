#pragma once
// Settlement amounts of a securities account (page "ePayMoney.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_PayMoney : public CXMLParser {
 public:
  std::string GetPageName() const override { return "ePayMoney.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
