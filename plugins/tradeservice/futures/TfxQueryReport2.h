#pragma once
// The futures account's transaction statement (page "efTrans.aspx"), handed on as one text block.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryReport2 : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efTrans.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
