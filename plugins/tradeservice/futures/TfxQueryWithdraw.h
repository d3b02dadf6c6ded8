#pragma once
// The day's withdrawal applications of the futures account (page "efQueryWithdraw.aspx"), with the creation split,
// the change permission and the done flag.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryWithdraw : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efQueryWithdraw.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
