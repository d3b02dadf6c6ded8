#pragma once
// The covered-call holdings of the futures account (page "efCoverCall.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxCoverCall : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efCoverCall.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
