#pragma once
// The day's futures and options fills (page "efMatch.aspx") of one or several accounts, in the answer's order,
// with one typed fill entry per row for the caller's result cache.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxMatch : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efMatch.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
