#pragma once
// The money statement per trade date with its settlement dates and gains (page "eTransMoney.aspx"): one Record per
// answer row.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TransMoney2 : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eTransMoney.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
