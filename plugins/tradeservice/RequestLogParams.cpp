#include "plugins/tradeservice/RequestLogParams.h"

#include "platform/core/CodePage.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XMLParser.h"

std::string DecodeForLog(const std::string& params) { return ToUtf8(UrlDecode(params), CodePage::Big5); }

namespace {

bool IsSecretField(const std::string& name) {
  if (name == "u4" || name == "t1") return true;
  return name.size() == 3 && name[0] == 'c' && name[1] == 'a' && name[2] >= '0' && name[2] <= '6';
}

}  // namespace

// Masking the decoded text alone would stop at the first blank or "&" inside a certificate value and leave the
// rest of it in the log: each field is decoded and judged by its own name.
std::string LogParams(const CXMLParser* request, const std::string& decoded, const std::string& raw) {
  if (raw.empty()) return decoded;
  std::string out;
  size_t start = 0;
  while (start <= raw.size()) {
    size_t end = raw.find('&', start);
    if (end == std::string::npos) end = raw.size();
    std::string pair = raw.substr(start, end - start);
    size_t eq = pair.find('=');
    std::string name = pair.substr(0, eq);
    if (!out.empty()) out += '&';
    out += name;
    if (eq != std::string::npos) {
      out += '=';
      out += IsSecretField(name) || (request != nullptr && request->IsSecretParameter(name)) ? std::string("***")
                                                                   : DecodeForLog(pair.substr(eq + 1));
    }
    start = end + 1;
  }
  return out;
}
