#pragma once
// The broker's notices (page "eCaveator.aspx"): the answer's Data element is handed on whole.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Caveator : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eCaveator.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
