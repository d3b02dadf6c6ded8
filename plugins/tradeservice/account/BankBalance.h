#pragma once
// Bank balances and transfers of a securities account (page "eBankBalance.aspx"), with the creation
// date and time of each row.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_BankBalance : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eBankBalance.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
};
