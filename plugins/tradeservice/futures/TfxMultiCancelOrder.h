#pragma once
// Several futures or options orders cancelled in one post (page "efMultiCancelOrder.aspx"): record i
// echoes entry i into the caller's result cache, answer row i completes it or keeps the row's error.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxMultiCancelOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efMultiCancelOrder.aspx"; }
  std::string GetApiName() const override { return "efMultiCancelOrder"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int SupportsMultiAccount() const override { return 1; }
  int HasParameterSets() const override { return 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
