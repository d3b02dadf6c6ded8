#pragma once
// The check of the user's certificate signature with the broker (page "eCASignCheck.aspx"): exactly four
// certificate texts are posted, and the answer's Data element is handed on whole.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_CASignCheck : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eCASignCheck.aspx"; }
  std::string BuildParameters(int level, const TSAccountList* accounts, const TSTextList* certificate,
                              const TSParamSets* sets, CTarvFmt* fmt) override;
  // Only selects the whole-answer log of certificate requests; the parameters carry no certificate block.
  int UsesCertificate() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
  // Its four texts are the certificate fields other requests post as ca0 to ca3 (the owner's id and the signed
  // data among them): masked as those are.
  bool IsSecretParameter(const std::string& name) const override;
};
