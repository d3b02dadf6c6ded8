#pragma once
// The futures and options order history (page "efQueryHisOrder.aspx"), newest order first.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryHisOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efQueryHisOrder.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

  // Hidden slots both history pages read.
  enum Slot { kBS, kBS2, kCond, kQcurrent, kCreate, kState, kConfirm, kOrgCond };
};
