#pragma once
// Executes an I order at once (page "eIExecute.aspx", shared with the securities market: the row carries the
// market letter).

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxIExe : public CXMLParser {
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
