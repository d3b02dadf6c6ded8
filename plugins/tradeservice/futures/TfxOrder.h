#pragma once
// A new futures or options order (page "efOrder.aspx", API "efOrder"): a trade request with the certificate
// and, at password levels 0 and 1, the trade password. Preparing the record appends the order's entry to the
// caller's result cache and turns side and condition codes into the page's letters; the answer row completes
// the entry.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efOrder.aspx"; }
  std::string GetApiName() const override { return "efOrder"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
