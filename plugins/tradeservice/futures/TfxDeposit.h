#pragma once
// The securities deposited as futures margin (page "efDeposit.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxDeposit : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efDeposit.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
