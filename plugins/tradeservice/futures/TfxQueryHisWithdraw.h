#pragma once
// The history of withdrawal applications of the futures account (page "efQueryHisWithdraw.aspx"), with the creation
// split, the change permission and the done flag.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryHisWithdraw : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efQueryHisWithdraw.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
