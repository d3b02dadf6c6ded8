#pragma once
// The amount that may be withdrawn from the futures account (page "efWithdrawAmount.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxWithdrawAmount : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efWithdrawAmount.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
