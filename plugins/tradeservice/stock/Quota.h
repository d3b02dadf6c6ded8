#pragma once
// The account's credit quotas (page "eQuota.aspx"): the answer's Data element is handed on whole.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Quota : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eQuota.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
