#pragma once
// Executing a conditional order at once (page "eIExecute.aspx", API "eIExecute"): a trade request with the
// certificate; field 2 of its record is the market code sent as a letter.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_IExe : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eIExecute.aspx"; }
  std::string GetApiName() const override { return "eIExecute"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
