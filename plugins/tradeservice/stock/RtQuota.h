#pragma once
// The real-time credit quotas per symbol (page "eRtQuota.aspx"): one Record per answer row.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_RtQuota : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eRtQuota.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
