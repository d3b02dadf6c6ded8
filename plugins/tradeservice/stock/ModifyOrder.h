#pragma once
// A change of one securities order (page "eModifyOrder.aspx", API "eModifyOrder"): a trade request with the
// certificate; its record appends the order's entry, with quantities in shares, to the caller's result cache.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_ModifyOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eModifyOrder.aspx"; }
  std::string GetApiName() const override { return "eModifyOrder"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
