#pragma once
// The futures account's merged transaction statement (page "efmergeTrans.aspx"), handed on as one text block.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryReport : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efmergeTrans.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
