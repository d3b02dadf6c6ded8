#pragma once
// The day's futures and options orders (page "efQueryAll.aspx"): one Record per order with one Detail per fill
// or change, and for the caller's result cache one order entry per row owning one detail entry per sub-row.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryAll : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  std::string GetPageName() const override { return "efQueryAll.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
