#pragma once
// Cancelling one conditional order (page "eIOrderCancel.aspx", API "eIOrderCancel"): a trade request with the
// certificate; field 1 of its record is the market code sent as a letter. It keeps no cache entry.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_IOrderCancel : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eIOrderCancel.aspx"; }
  std::string GetApiName() const override { return "eIOrderCancel"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
