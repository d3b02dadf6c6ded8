#include "plugins/tradeservice/account/CASignCheck.h"

#include <stdexcept>

#include "plugins/tradeservice/ParamBuffer.h"
#include "plugins/tradeservice/account/AccountPages.h"

namespace {
constexpr size_t kCertificateTexts = 7;
}  // namespace

std::string CXMLParser_CASignCheck::BuildParameters(int, const TSAccountList*, const TSTextList* certificate,
                                                    const TSParamSets*, CTarvFmt*) {
  if (!certificate || certificate->size() < kCertificateTexts) {
    throw std::invalid_argument("certificate record needs seven texts");
  }
  const TSTextList& c = *certificate;
  CParamBuffer buffer;
  buffer.Add("p0", c[3]);
  buffer.Add("p1", c[0]);
  buffer.Add("p2", c[1]);
  buffer.Add("p3", c[5]);
  return buffer.Str();
}

bool CXMLParser_CASignCheck::IsSecretParameter(const std::string& name) const {
  return name == "p0" || name == "p1" || name == "p2" || name == "p3";
}

int CXMLParser_CASignCheck::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return account::CopyDataElement(result, fmt);
}
