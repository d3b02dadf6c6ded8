#pragma once
// The money statement of the day's buys and sells (page "eTransMoney.aspx"): one Record per answer row.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TransMoney : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eTransMoney.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
