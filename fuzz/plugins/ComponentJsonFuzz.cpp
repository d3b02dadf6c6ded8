// The signing component's answers as the certificate plug-in reads them: any text is read or refused, never a
// crash, an exception or a cost out of proportion to the text.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "plugins/certificate/ComponentJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Json::Value root;
  ReadComponentJson(std::string(reinterpret_cast<const char*>(data), size), root);
  return 0;
}
